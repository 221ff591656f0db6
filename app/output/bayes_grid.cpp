// The Bayesian inference grid: for each one-degree-of-freedom comparison, the
// fiducial-Bayesian distributions of the effect and of the calibrated effect,
// with the usual, notable and negligible limits at the guarantee and the
// Bayesian reading of the usual one-sided test.
#include <algorithm>

#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/output/result_grids.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

namespace {

constexpr double kPrecision = 1e-4;

std::string N(double x, int16_t decimals) { return FormateNombre(x, decimals); }

// The quantile, or nothing when the routine failed.
std::optional<double> Psi(double p, double scale, double df1, double df2, double third) {
  const ResultatLoi x = QuantilePsi(p, scale, df1, df2, third, kPrecision);
  // A value of exactly -1 counts as a failure too, beside the status; the cell then shows "/".
  if (x.Echoue() || x.valeur == -1) return std::nullopt;
  return x.valeur;
}

}  // namespace

// Columns 0 to 5 are fixed and the optional ones are numbered from 6 in the order they are
// switched on. Under a heading row per title, each record kept adds up to two rows, one for the
// effect and one for the calibrated effect.
GrilleResultats ConstruitGrilleBayes(const std::vector<EnregistrementGrille>& records, const ContexteGrille& ctx,
                                     const OptionsBayes& o) {
  const TextesGrille& t = TextesGrilles(ctx.langue);
  const double g = ctx.g;
  const int16_t dec = ctx.decimales;

  GrilleResultats grid;
  grid.legende = t.legendeBayes;
  grid.largeurs = {3300, 900, 1400, 1650, 1650, 900, 1450, 1450, 1250, 1250};
  grid.alignements[0] = kGaucheCentre;
  for (int c = 1; c < GrilleResultats::kColonnes; ++c) grid.alignements[size_t(c)] = kCentreCentre;
  grid.fusionColonnes[1] = true;
  grid.fusionLignes[0] = true;

  grid.Cellule(0, 0).texte = t.comparaison;
  for (int c : {3, 4, 5}) grid.Cellule(0, c).texte = t.distributionFB;
  grid.Colore(0, 3, 5, kCyanGrille);

  // An index of -1 means that the column is not shown, and the rows test it before writing. With
  // all options on the optional columns are 6 to 9; with only the notable limit it is column 6.
  int colonne = 6;
  const int cSeuil = o.seuil ? colonne++ : -1;
  if (cSeuil >= 0) grid.largeurs[size_t(cSeuil)] = 1100;
  int cIC = -1, cNT = -1, cNG = -1;
  std::vector<std::string> sousTitres;
  if (o.effet || o.effetCalibre) {
    const std::string GT = std::string(t.garantie) + " = " + N(g, 4);
    // Allots the next column and stores its subtitle in the same step, so sousTitres stays in
    // column order and can be appended to a heading row as it is.
    auto limite = [&](bool on, int& c, const char* sousTitre, int largeur) {
      if (!on) return;
      c = colonne++;
      // Each decimal adds 100 to the width: two decimals and 1900 give 2100.
      grid.largeurs[size_t(c)] = dec * 100 + largeur;
      grid.Cellule(0, c).texte = GT;
      grid.Colore(0, c, c, kCyanGrille);
      sousTitres.push_back(sousTitre);
    };
    limite(o.intervalle, cIC, t.sousIntervalle, 1900);
    limite(o.notable, cNT, t.notable, 1400);
    limite(o.negligeable, cNG, t.negligeable, 1400);
  }
  grid.colonnes = colonne;

  std::string dernierTitre;
  for (const EnregistrementGrille& r : records) {
    // Forgetting the last title makes a new problem show its heading again even when the text is
    // the same.
    if (r.apresProbleme) dernierTitre.clear();
    if (!r.avecNombres || r.variables1 != 1 || r.q() != 1) continue;
    const int32_t q = r.q();
    const double nuP = r.nuPrime();
    const std::string entete = Trim(r.entete);

    if (r.E == 1 && entete != dernierTitre) {
      dernierTitre = entete;
      if (r.qO == 1 || r.C == 1) {
        // Placed in columns 1 and 2 so that the row merging joins them into one cell.
        const std::string G = std::string("1") + t.unDegre;
        std::vector<std::string> cells = {TitreGroupe(entete, true), G, G, t.valeurObservee, t.echelle, t.dl};
        // The heading names the side of the observed effect, which is what lets the rows below
        // show 1 - p / 2 whatever the sign of d.
        if (o.seuil) cells.push_back(r.d >= 0 ? "Pr(delta>0)" : "Pr(delta<0)");
        cells.insert(cells.end(), sousTitres.begin(), sousTitres.end());
        const int row = grid.Ajoute(cells);
        grid.fusionLignes[size_t(row)] = true;
        grid.Colore(row, 0, grid.colonnes - 1, kBleuGrille, ctx.encreCadre);
      }
    }

    // E is used as an index into the inference options just below, so any value but 0 and 1 has to
    // stop here.
    if (r.E != 0 && r.E != 1) vb::Raise(340, "CaseBayesInference");  // no such box
    if (!o.inference[r.E]) continue;
    auto etiquettes = [&] {
      std::vector<std::string> cells(GrilleResultats::kColonnes);
      cells[0] = "   " + PremiereMajuscule(o.legendeInference[r.E]);
      cells[1] = Trim(r.V);
      return cells;
    };
    grid.colonnesFixes = std::min(3, grid.colonnes - 1);

    std::string Pr;
    if (o.seuil) {
      // Stays at -1, shown as "/", when the scale e is not positive and F cannot be formed.
      double p = -1;
      if (r.e > 0) {
        const double F = vb::Checked(vb::Divide(r.d, r.e) * vb::Divide(r.d, r.e));
        p = ctx.TestSignification(r.d, r.e, F, q, nuP, r.variables1);
      }
      // Turns the two-sided p into the probability of the observed side: p = 0.04 gives 0.98.
      Pr = p == -1 ? "/" : N(1 - p / 2, 4);
      // The two rows of a comparison share the cell.
      grid.fusionColonnes[size_t(cSeuil)] = true;
    }

    if (o.effet) {
      std::vector<std::string> cells = etiquettes();
      cells[2] = LowerCase(ctx.motEffet);
      cells[3] = N(r.d, dec);
      cells[4] = N(r.e, dec);
      cells[5] = N(nuP, -3);
      if (cSeuil >= 0) cells[size_t(cSeuil)] = Pr;
      if (cIC >= 0) {
        // The quantile is taken with scale 1 and multiplied by e afterwards: d = 5, e = 2 and a
        // quantile of 1.5 give 2<delta<8.
        const auto u = r.e > 0 ? Psi(g, 1, 1, nuP, 0) : std::nullopt;
        cells[size_t(cIC)] = u ? N(r.d - r.e * *u, dec) + "<delta<" + N(r.d + r.e * *u, dec) : "/";
      }
      if (cNT >= 0) {
        // A one-sided limit drawn from a two-sided quantile: a guarantee of 0.9 asks for 0.8,
        // which leaves 0.1 in each tail. The scale e is already in the result, so w is subtracted
        // from d directly.
        auto w = r.e > 0 ? Psi(1 - 2 * std::min(g, 1 - g), r.e, 1, nuP, 0) : std::nullopt;
        // Flips the side of d on which the limit falls. With d = -5, a guarantee of 0.9 and w = 2,
        // w becomes -2 and the cell reads delta below -3.
        if (w && ((r.d < 0 && g > 0.5) || (r.d >= 0 && g < 0.5))) *w = -*w;
        cells[size_t(cNT)] = w ? std::string("delta") + (r.d >= 0 ? ">" : "<") + N(r.d - *w, dec) : "/";
      }
      if (cNG >= 0) {
        // This limit bounds the absolute effect, so d enters through the last argument, q times (d
        // / e) squared, and is not added to the quantile.
        const auto x = r.e > 0 ? Psi(g, r.e, q, nuP, q * vb::Divide(r.d, r.e) * vb::Divide(r.d, r.e))
                               : std::nullopt;
        cells[size_t(cNG)] = x ? "|delta|<" + N(*x, dec) : "/";
      }
      grid.Ajoute(cells, r.R);
    }

    if (o.effetCalibre && r.E == 1) {
      std::vector<std::string> cells = etiquettes();
      cells[2] = LowerCase(t.effetCalibre);
      cells[3] = r.s > 0 ? N(vb::Divide(r.d, r.s), dec) : "/";
      cells[4] = N(r.c, dec);
      cells[5] = N(nuP, -3);
      if (cSeuil >= 0) cells[size_t(cSeuil)] = Pr;
      auto lambdaPrime = [&](double p) {
        // Dividing by s requires it to be positive; otherwise each limit built on this shows "/".
        return r.s > 0 ? QuantileEffetCalibre(p, nuP, r.d, r.s, r.c, kPrecision) : std::nullopt;
      };
      if (cIC >= 0) {
        // The two tails share what the guarantee leaves: 0.95 gives the quantiles at 0.025 and
        // 0.975.
        const auto a = lambdaPrime((1 - g) / 2), b = lambdaPrime(g / 2 + 0.5);
        cells[size_t(cIC)] = a && b ? N(*a, dec) + "<deltacal<" + N(*b, dec) : "/";
      }
      // With a guarantee of 0.9, a non-negative effect takes the 0.1 quantile as its lower limit
      // and a negative one the 0.9 quantile as its upper limit.
      if (cNT >= 0) {
        // Below 0.5 on the negative side the other tail is taken, as on the positive side.
        const auto x = lambdaPrime(r.d < 0 && g > 0.5 ? g : 1 - g);
        cells[size_t(cNT)] = x ? std::string("deltacal") + (r.d >= 0 ? ">" : "<") + N(*x, dec) : "/";
      }
      if (cNG >= 0) {
        std::optional<double> x;
        // Without a scale of the effect the noncentrality is undefined.
        if (r.s > 0 && r.e > 0) {
          const double nc = q * vb::Divide(r.d, r.e) * vb::Divide(r.d, r.e);
          const ResultatLoi v = QuantileLambda(g, nc, r.c, q, nuP, kPrecision);
          if (!v.Echoue() && v.valeur != -1) x = v.valeur;
        }
        cells[size_t(cNG)] = x ? "|deltacal|<" + N(*x, dec) : "/";
      }
      grid.Ajoute(cells, r.R);
    }
  }
  return grid;
}
