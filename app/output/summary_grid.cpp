// The summary grid: for each univariate comparison, the descriptive line, the
// interval estimates at the guarantee and the usual null-effect test, for the
// inference with and without equality of the variances.
#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/distributions/evaluation/quantile_routines.h"
#include "app/output/result_grids.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

namespace {

constexpr double kPrecision = 1e-10;

// A quantile routine that fails gives the grids' own mark of a value that
// cannot be computed, never its failure value.
bool Echoue(ResultatLoi r) { return r.Echoue() || r.valeur == -1; }

}  // namespace

GrilleResultats ConstruitGrilleResume(const std::vector<EnregistrementGrille>& records, const ContexteGrille& ctx,
                                      const OptionsResume& o) {
  const TextesGrille& t = TextesGrilles(ctx.langue);
  const double g = ctx.g;
  const int16_t dec = ctx.decimales;
  auto N = [](double x, int16_t decimals) { return FormateNombre(x, decimals); };

  const bool montre = o.descriptive || o.intervalles;
  const bool colEffet = o.effet && montre, colCal = o.effetCalibre && montre, colEty = o.ecartType && montre;
  const int k = int(colEffet) + int(colCal) + int(colEty);
  const int cEffet = colEffet ? 3 : -1;
  const int cCal = colCal ? 3 + int(colEffet) : -1;
  const int cEty = colEty ? 3 + int(colEffet) + int(colCal) : -1;
  const int m = 3 + k;
  const bool sansInference = !o.descriptive && !o.inference[0] && !o.inference[1];

  GrilleResultats grid;
  grid.legende = t.legendeResume;
  grid.largeurs = {3300, k >= 1 ? 900 : 1750, k >= 1 ? 1400 : 0, 1650, 1650, 1650, 1450, 1450, 1250, 1250};
  if (o.intervalles)
    for (int c : {cEffet, cCal, cEty})
      if (c >= 0) grid.largeurs[size_t(c)] = dec * 100 + 1900;
  grid.alignements[0] = kGaucheCentre;
  for (int c = 1; c < GrilleResultats::kColonnes; ++c) grid.alignements[size_t(c)] = kCentreCentre;
  grid.fusionColonnes[1] = true;
  grid.fusionLignes[0] = true;

  grid.Cellule(0, 0).texte = t.comparaison;
  if (cEffet >= 0) grid.Cellule(0, cEffet).texte = ctx.motEffet;
  if (cCal >= 0) grid.Cellule(0, cCal).texte = t.effetCalibre;
  if (cEty >= 0) grid.Cellule(0, cEty).texte = t.ecartType;
  for (int c = m; c <= m + 3; ++c) grid.Cellule(0, c).texte = t.testEffetNul;

  std::string dernierTitre;
  int ligneEntetesTests = 0;
  bool unilateral = false;
  for (const EnregistrementGrille& r : records) {
    if (r.apresProbleme) dernierTitre.clear();
    if (!r.avecNombres || r.variables1 != 1) continue;
    const int32_t q = r.q();
    const double nuP = r.nuPrime();
    const bool montreLignes = r.qO == 1 || r.C == 1;
    const std::string G = std::to_string(q) + (q == 1 ? t.unDegre : t.degres);
    const std::string V = Trim(r.V);

    if (r.E == 1) {
      std::string entete = r.entete;
      if (r.K == -1) entete += std::string(" - ") + t.coeffRegression;
      if (r.K == 1) entete += t.ajustee;
      if (r.K == -1 || r.K == 1) dernierTitre.clear();
      if (entete != dernierTitre) {
        dernierTitre = entete;
        if (montreLignes) {
          std::vector<std::string> cells = {TitreGroupe(entete, true), G};
          if (k >= 1) cells.push_back(G);
          const int row = grid.Ajoute(cells);
          grid.fusionLignes[size_t(row)] = true;
          grid.Colore(row, 0, 9, kBleuGrille, ctx.encreCadre);
        }
      }

      std::vector<std::string> cells(GrilleResultats::kColonnes);
      if (o.descriptive && k >= 1) {
        const std::string sym = q == 1 ? "d" : "l";
        cells[0] = std::string("   ") + t.descriptive;
        cells[1] = V;
        cells[2] = t.valeurObservee;
        if (cEffet >= 0) cells[size_t(cEffet)] = sym + "=" + N(r.d, dec);
        if (cCal >= 0) cells[size_t(cCal)] = r.s > 0 ? sym + "/s=" + N(vb::Divide(r.d, r.s), dec) : "/";
        if (cEty >= 0) cells[size_t(cEty)] = "s=" + N(r.s, dec);
      }
      cells[size_t(m)] = t.statistiqueTest;
      cells[size_t(m + 1)] = t.degres;
      cells[size_t(m + 2)] = t.seuilBilateral;
      if (q == 1) {
        cells[size_t(m + 3)] = t.seuilUnilateral;
        unilateral = true;
      }
      if (montreLignes && (o.descriptive || o.tests) && !sansInference) ligneEntetesTests = grid.Ajoute(cells);
    }

    if (r.E != 0 && r.E != 1) vb::Raise(340, "CaseInference");  // no such box
    if (!o.inference[r.E]) continue;
    std::vector<std::string> cells(GrilleResultats::kColonnes);
    cells[0] = "   " + PremiereMajuscule(o.legendeInference[r.E]);
    cells[1] = V;
    if (o.intervalles) {
      grid.colonnesFixes = 3;
      if (k >= 1) cells[2] = t.intervalle;
      if (cEffet >= 0) {
        std::string& cell = cells[size_t(cEffet)];
        if (r.e <= 0) {
          cell = "/";
        } else if (q != 1) {
          const ResultatLoi u = QuantilePsi(g, r.e, q, nuP, 0, kPrecision);
          cell = Echoue(u) ? "/" : "[0 , " + N(u.valeur, dec) + "]";
        } else {
          const ResultatLoi u = QuantilePsi(g, 1, 1, nuP, 0, kPrecision);
          cell = Echoue(u) ? "/"
                           : "[" + N(r.d - r.e * u.valeur, dec) + " , " + N(r.d + r.e * u.valeur, dec) + "]";
        }
      }
      if (cCal >= 0 && r.E == 1) {
        std::string& cell = cells[size_t(cCal)];
        if (q != 1) {
          const ResultatLoi u = r.e > 0 ? QuantilePhi(g, r.c, q, kPrecision) : ResultatLoi{};
          cell = r.e <= 0 || Echoue(u) ? "/" : "[0 , " + N(u.valeur, dec) + "]";
        } else if (r.s > 0) {
          const auto a = QuantileEffetCalibre((1 - g) / 2, nuP, r.d, r.s, r.c, kPrecision);
          const auto b = QuantileEffetCalibre(g / 2 + 0.5, nuP, r.d, r.s, r.c, kPrecision);
          cell = a && b ? "[" + N(*a, dec) + " , " + N(*b, dec) + "]" : "/";
        } else {
          cell = "/";
        }
      }
      if (cEty >= 0 && r.E == 1 && r.s > 0) {
        const ResultatLoi a = QuantilePhiInverse((1 - g) / 2, r.s, nuP, kPrecision);
        const ResultatLoi b = QuantilePhiInverse(g / 2 + 0.5, r.s, nuP, kPrecision);
        cells[size_t(cEty)] =
            Echoue(a) || Echoue(b) ? "/" : "[" + N(a.valeur, dec) + " , " + N(b.valeur, dec) + "]";
      }
    }
    if (o.tests) {
      double p = -1, F = 0;
      if (r.e > 0) {
        F = vb::Checked((r.d / r.e) * (r.d / r.e));
        p = ctx.TestSignification(r.d, r.e, F, q, nuP, r.variables1);
      }
      if (q != 1) {
        cells[size_t(m)] = r.e > 0 ? "F=" + N(F, dec) : "/";
        cells[size_t(m + 1)] = nuP > 0 ? std::to_string(q) + " , " + N(nuP, -3) : "/";
        cells[size_t(m + 2)] = p == -1 ? "/" : "p=" + N(p, 4);
      } else {
        cells[size_t(m)] = r.e > 0 ? "t=" + N(vb::Divide(r.d, r.e), dec) : "/";
        cells[size_t(m + 1)] = r.nu > 0 ? N(r.nu, -3) : "/";
        cells[size_t(m + 2)] = p == -1 ? "/" : "p=" + N(p, 4);
        cells[size_t(m + 3)] = p == -1 ? "/" : "p=" + N(p / 2, 4);
      }
    }
    if ((o.intervalles || o.tests) && montreLignes) {
      grid.Ajoute(cells, r.R);
      grid.Colore(ligneEntetesTests, m, m + 3, kCyanGrille);
    }
  }

  grid.colonnes = m + 3 + (o.seuil && unilateral ? 1 : 0);
  if (!o.tests || (!o.inference[0] && !o.inference[1])) grid.colonnes = m;
  if (sansInference) grid.colonnes = 3;
  return grid;
}
