// The analysis-of-variance grid: for each comparison analysed with equality
// of the variances, its line, the associated error line with the F test, and
// on request the circularity corrections and the Scheffé test.
#include "app/output/result_grids.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

namespace {

std::string N(double x, int16_t decimals) { return FormateNombre(x, decimals); }

// Gives the two corrected degrees of freedom with two decimals each, or "/" when the record
// carries no such correction.
std::string DegresCorriges(const std::optional<CorrectionGrille>& c) {
  return c ? N(c->dl1, 2) + " , " + N(c->dl2, 2) : "/";
}
// A negative p counts as no probability, so the cell shows "/" even when the correction itself
// exists.
std::string ProbabiliteCorrigee(const std::optional<CorrectionGrille>& c) {
  return c && c->p >= 0 ? "p=" + N(c->p, 4) : "/";
}

}  // namespace

// Columns 0 to 4 hold comparison, analysis, variable, source and degrees of freedom. The n
// optional columns follow, then the F ratio, its degrees and its p at n + 5, n + 6 and n + 7. Rows
// are added record by record, and columns that prove unneeded are hidden or cut off at the end.
GrilleResultats ConstruitGrilleAnova(const std::vector<EnregistrementGrille>& records, const ContexteGrille& ctx,
                                     const OptionsAnova& o) {
  const TextesGrille& t = TextesGrilles(ctx.langue);
  const int16_t dec = ctx.decimales;
  // Shifts whatever stands after column 4: with both options on, n is 2 and p lands in column 9;
  // with neither, n is 0 and p lands in column 7.
  const int n = int(o.sc) + int(o.cm);
  const bool sources = o.sc || o.cm;
  const std::string L = PremiereMajuscule(o.legendeCorrection) + ": ";
  const std::string hf = ctx.langue == 0 ? "Huynh-Feldt corrigé  " : "corrected Huynh-Feldt  ";
  const std::string gg = "Greenhouse-Geisser  ";

  GrilleResultats grid;
  grid.legende = "ANOVA";
  grid.colonnesFixes = sources ? 4 : 2;
  grid.largeurs[0] = 3300;
  grid.largeurs[1] = 1100;
  grid.largeurs[2] = 900;
  grid.largeurs[3] = 1300;
  grid.largeurs[4] = 900;
  for (int c = 5; c < 5 + n; ++c) grid.largeurs[size_t(c)] = 1650;
  grid.largeurs[size_t(n + 5)] = 1650;
  grid.largeurs[size_t(n + 6)] = 1550;
  grid.largeurs[size_t(n + 7)] = 1250;
  grid.alignements[0] = kGaucheCentre;
  for (int c = 3; c < GrilleResultats::kColonnes; ++c) grid.alignements[size_t(c)] = kCentreCentre;
  for (int c : {0, 1, 2}) grid.fusionColonnes[size_t(c)] = true;
  grid.fusionLignes[0] = true;

  grid.Cellule(0, 0).texte = t.comparaison;
  grid.Cellule(0, 0).alignement = kCentreCentre;
  grid.Cellule(0, 1).texte = t.analyse;
  grid.Cellule(0, 2).texte = t.variable;
  if (sources) {
    grid.Cellule(0, 3).texte = t.source;
    grid.Cellule(0, 4).texte = t.dl;
  }
  if (o.sc) grid.Cellule(0, 5).texte = PremiereMajuscule(o.legendeSC);
  // Moves left to column 5 when o.sc is off; the running index c in the rows below follows the
  // same rule.
  if (o.cm) grid.Cellule(0, o.sc ? 6 : 5).texte = PremiereMajuscule(o.legendeCM);
  grid.Cellule(0, n + 5).texte = t.rapportF;
  grid.Cellule(0, n + 6).texte = PremiereMajuscule(Trim(t.degres));
  grid.Cellule(0, n + 7).texte = t.seuilBilateral;
  grid.Colore(0, 0, 9, kBleuGrille, ctx.encreCadre);

  bool analyseMontree = false, lignesSupplementaires = false;
  for (const EnregistrementGrille& r : records) {
    if (!r.avecNombres) continue;
    const bool scheffe = r.scheffe.has_value() && o.scheffe;
    // With the option on, a record that has a Scheffé test is kept whatever its own E; the others
    // need E equal to 1.
    const int16_t E = scheffe ? 1 : r.E;
    if (E != 1) continue;
    std::string titre, analyse;
    if (r.K == -1) {
      titre = t.coefficientsRegression;
      analyse = "ANOCOVA";
    } else {
      titre = TitreGroupe(r.entete, false);
      analyse = r.K == 1 ? "ANOCOVA" : "ANOVA";
    }
    if (r.K == -1 || r.K == 1) analyseMontree = true;

    std::string variable = Trim(r.V);
    // A leading "&" stands for a set of variables: "&c" with K = 1 gives the covariables word and
    // "MANOCOVA". Any other "&" mark keeps its two characters and its analysis name.
    if (r.V.rfind("&", 0) == 0) {
      const std::string mark = r.V.substr(0, 2);
      if (mark == "&d" || mark == "&c" || mark == "&m") {
        variable = mark == "&d" ? t.variables : mark == "&c" ? t.covariables : t.toutes;
        analyse = "M" + analyse;
      } else {
        variable = mark;
      }
    }
    if (!(r.qO == 1 || r.C == 1) || r.variables1 != 1) continue;

    const int32_t q = r.q();
    const double nuP = r.nuPrime();
    // F is the ratio of these two squares. With d = 6, c = 0.5 and s = 4, MSc is 12 squared = 144,
    // MSe is 16 and F is 9; for q = 2 the o.sc column shows 288.
    const double MSc = vb::Checked(vb::Divide(r.d, r.c) * vb::Divide(r.d, r.c));
    const double MSe = r.s * r.s;
    // The same three texts start each row of a record, so that the merging of columns 0 to 2 can
    // join them.
    auto prefixe = [&] {
      std::vector<std::string> cells(GrilleResultats::kColonnes);
      cells[0] = titre;
      cells[1] = analyse;
      cells[2] = variable;
      return cells;
    };

    // A Scheffé record gets neither this line nor the error line below, just its correction and
    // Scheffé rows.
    if (!scheffe && sources) {
      std::vector<std::string> cells = prefixe();
      cells[3] = t.comparaison;
      cells[4] = std::to_string(q);
      int c = 5;
      if (o.sc) cells[size_t(c++)] = N(vb::Checked(q * MSc), dec);
      if (o.cm) cells[size_t(c)] = N(MSc, dec);
      grid.Ajoute(cells, r.R);
    }
    // Leaves out the corrections and the Scheffé rows as well as the error line, since they all
    // complete the F test.
    if (!o.rapportF) continue;

    {
      std::vector<std::string> cells = prefixe();
      if (sources) {
        cells[3] = t.adjointe;
        cells[4] = N(nuP, -3);
      }
      int c = 5;
      if (o.sc) cells[size_t(c++)] = N(vb::Checked(nuP * MSe), dec);
      if (o.cm) cells[size_t(c)] = N(MSe, dec);
      // The ratio needs a positive error mean square; otherwise F and p both show "/" and the
      // significance test is not called.
      if (MSe > 0) {
        const double F = vb::Divide(MSc, MSe);
        cells[size_t(n + 5)] = "F=" + N(F, dec);
        cells[size_t(n + 7)] = "p=" + N(ctx.TestSignification(r.d, r.e, F, q, nuP, r.variables1), 4);
      } else {
        cells[size_t(n + 5)] = "/";
        cells[size_t(n + 7)] = "/";
      }
      cells[size_t(n + 6)] = std::to_string(q) + " , " + N(nuP, -3);
      if (!scheffe) grid.Ajoute(cells, r.R);
    }

    // A correction row: its label spread over the cells that merge into one.
    auto correction = [&](int debut, const std::string& label, const std::string& dl, const std::string& p,
                          CouleurGrille couleur, const std::string& statistique = {}) {
      std::vector<std::string> cells = prefixe();
      // Without a statistic the label runs on through the F column, n + 5; with one it stops at n
      // + 4 and leaves that cell free. For n = 2 this means cells 4 to 7, or 3 to 6 for the
      // Scheffé row.
      for (int c = debut; c <= n + (statistique.empty() ? 5 : 4); ++c) cells[size_t(c)] = label;
      if (!statistique.empty()) cells[size_t(n + 5)] = statistique;
      cells[size_t(n + 6)] = dl;
      cells[size_t(n + 7)] = p;
      const int row = grid.Ajoute(cells);
      grid.fusionLignes[size_t(row)] = true;
      // With no optional columns the label has little room, so column 4 is widened to hold it.
      if (n == 0) grid.largeurs[4] = 3300;
      grid.Colore(row, 3, 4, couleur);
      grid.Cellule(row, 3).alignement = kDroiteCentre;
      grid.Cellule(row, 4).alignement = kDroiteCentre;
      lignesSupplementaires = true;
    };
    const bool circularite = o.correction && r.qO >= 2;
    if (circularite) {
      correction(4, L + gg, DegresCorriges(r.gg), ProbabiliteCorrigee(r.gg), kVertGrille);
      correction(4, L + hf, DegresCorriges(r.hf), ProbabiliteCorrigee(r.hf), kVertGrille);
    }
    if (scheffe) {
      const TestScheffe& s = *r.scheffe;
      correction(3, "Scheffé  ", N(s.dl1, 0) + " , " + N(s.dl2, 0), "p=" + N(s.p, 4), kJauneGrille,
                 "F=" + N(s.F, dec));
      if (circularite) {
        correction(4, "Scheffé + " + L + gg, DegresCorriges(r.scheffeGg), ProbabiliteCorrigee(r.scheffeGg),
                   kJauneGrille);
        correction(4, "Scheffé + " + L + hf, DegresCorriges(r.scheffeHf), ProbabiliteCorrigee(r.scheffeHf),
                   kJauneGrille);
      }
    }
  }

  const int x = o.rapportF ? 3 : 0;
  // When no regression or covariance analysis was met, the analysis column gets zero width and its
  // texts are emptied, heading included.
  if (!analyseMontree) {
    grid.largeurs[1] = 0;
    for (auto& row : grid.lignes) row[1].texte.clear();
  }
  // Without the F ratio the last three columns drop out: n = 2 gives 10 columns with it and 7
  // without.
  grid.colonnes = n + x + 5;
  if (!sources) {
    grid.largeurs[3] = 0;
    // Correction labels run through column 4, so it is hidden only when no such row was added.
    if (!lignesSupplementaires) grid.largeurs[4] = 0;
  }
  return grid;
}
