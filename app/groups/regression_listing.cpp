/*
 * Writes a finished regression as text for the result frame, the detailed listing and the values
 * handed on for further analysis. The three public functions share Comparaison and Dl, which pick
 * either the regression or its residual, so one code path serves both. An empty or filled
 * texteCondition in the chosen effect decides between the exact and the approximate presentation.
 * The functions expect a fit that ended without a message, since they divide by k - 1 and by
 * degrees of freedom that a stopped fit may leave at 0.
 */
#include "app/groups/regression_listing.h"

#include <algorithm>
#include <cmath>

#include "app/support/list_helpers.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace {

using Effet = AjustementRegression::Effet;

const Effet& Comparaison(const AjustementRegression& r, bool residuelle) {
  return residuelle ? r.residuelle : r.regression;
}
int Dl(const AjustementRegression& r, bool residuelle) { return residuelle ? r.dlResiduelle : r.nbComposantes; }

// The listing's lines as a list for RemplitListe.
struct ListeLignes {
  // Refers to the caller's vector, so added items follow the lines already there; ListCount counts
  // those too, and Clear would remove them.
  std::vector<std::string>& lignes;
  void AddItem(const std::string& item) { lignes.push_back(item); }
  void Clear() { lignes.clear(); }
  int ListCount() const { return int(lignes.size()); }
  std::string List(int i) const { return lignes[size_t(i)]; }
};

// From the degrees-of-freedom line to the second sum of squares; the
// residual's degrees-of-freedom lines have no blank after "=".
void LignesComparaison(int16_t D, const AjustementRegression& r, bool residuelle, const std::string& tag,
                       std::vector<std::string>& l) {
  // dl must not be 0, because the first mean square divides by it. The regression has at least one
  // component after a successful fit, and the caller skips a residual without degrees of freedom.
  const Effet& c = Comparaison(r, residuelle);
  const int dl = Dl(r, residuelle);
  const int16_t E = std::max<int16_t>(D, 6);
  auto FN = [D](double x) { return FormateNombre(x, D); };
  auto FE = [E](double x) { return FormateNombre(x, E); };
  // One degree of freedom is presented as a t test on a signed effect, more as an F test on an
  // overall size, with its own letter and an extra number of degrees of freedom.
  const bool un = dl == 1;
  const bool approx = !c.texteCondition.empty();
  const std::string suffixe = approx ? " [approximation]" : "";
  const double rapport = approx ? c.rapportApproximation : 1.0;
  const std::string lettre = un ? NotationObservee : "l";
  const std::string dlTest = FormateNombre(c.dlTest, c.decimalesDl);
  const std::string blanc = residuelle ? "" : " ";
  const double d = c.effet, s = c.ecartTypeCommun, e = c.ecartTypeEffet;
  // Error mean square on the scale of the sums of squares. Without the approximation, s = 2.5 and
  // a = 0.5 give 25, and 28 degrees of freedom then give a second sum of 700.
  const double m2 = std::pow(s / c.a, 2) * rapport;
  const double sc = residuelle ? r.scResiduelle : r.scRegression;
  const bool fr = Langue == 0;

  l.push_back(std::string(fr ? "degré" : "degree") + (fr ? "s de liberté " : "s of freedom ") + (un ? "t: " : "F: ") +
              (un ? "" : std::to_string(dl) + " " + MotEt + " ") + dlTest + suffixe);
  if (un) l.push_back("t=" + NotationObservee + "/e=" + FN(d / e));
  l.push_back(lettre + "=" + FN(d));
  l.push_back("s=" + FN(s));
  l.push_back(lettre + "/s=" + FN(d / s));
  l.push_back("e=" + std::string(approx ? "" : "bs=") + FN(e) + suffixe);
  l.push_back("a=" + FE(c.a));
  l.push_back("b=" + FE(c.b));
  l.push_back("ab=" + FE(c.a * c.b));
  l.push_back("===ANOVA===");
  l.push_back(tag + (un ? " (F=t^2)" : ""));
  l.push_back(AbregeDegresLiberte + "1=" + blanc + std::to_string(dl));
  l.push_back(AbregeDegresLiberte + "2=" + blanc + dlTest + suffixe);
  const std::string cm = fr ? "cm" : "ms", prefixeSc = fr ? "sc" : "ss";
  l.push_back(cm + "1=(" + lettre + "/ab)^2=" + FN(sc / dl));
  l.push_back(cm + "2=(s/a)^2=" + FN(m2) + suffixe);
  l.push_back(prefixeSc + "1=" + FN(sc));
  l.push_back(prefixeSc + "2=" + FN(c.dlTest * m2) + suffixe);
}

}  // namespace

CadreResultatRegression TextesCadreRegression(const EntreesRegression& e, const AjustementRegression& r,
                                              bool residuelle) {
  const Effet& c = Comparaison(r, residuelle);
  const int dl = Dl(r, residuelle);
  const int16_t D = e.decimales;
  CadreResultatRegression t;
  const std::string grandeur = dl > 1 ? MotGrandeur : "";
  t.EtiEffet = FormateLibelle(Langue == 0 ? "effet" : "effect", 0) + grandeur;
  t.EtiCal = (Langue == 0 ? "effet cal." : "cal. effect") + grandeur;
  // Without degrees of freedom there is no effect to show, and leaving here avoids dividing by a
  // common deviation that may be 0.
  if (dl == 0) {
    t.GrandeurEffet = t.EcartType = t.EffetCal = "/";
    return t;
  }
  t.GrandeurEffet = FormateNombre(c.effet, D);
  t.EcartType = FormateNombre(c.ecartTypeCommun, D);
  // The effect in units of the common deviation, so 3 with a deviation of 2 is shown as 1.5.
  t.EffetCal = FormateNombre(c.effet / c.ecartTypeCommun, D);
  return t;
}

std::vector<std::string> LignesListeRegression(const EntreesRegression& e, const AjustementRegression& r,
                                               const LibellesListeRegression& libelles, const std::string& tag1,
                                               const std::string& tag2) {
  const bool fr = Langue == 0;
  const int16_t D = e.decimales, E = std::max<int16_t>(D, 6);
  const int k = int(e.y.size());
  auto FN = [D](double x) { return FormateNombre(x, D); };
  auto FE = [E](double x) { return FormateNombre(x, E); };
  const std::string variance = fr ? " proportion de variance expliquée" : " proportion of explain variance";
  const std::string forme = fr ? "forme linéaire:" : "linear form:";

  std::vector<std::string> l{fr ? "plus..." : "more..."};
  // The straight line gets a section of its own for comparison, unless the model is already that
  // line: option 1, or option 22 with component 1 as its sole choice.
  const bool degreUnSeul = e.option == 22 && r.composante[1] == 1 && r.nbComposantesChoisies == 1;
  if (e.option != 1 && !degreUnSeul) {
    const double a0 = std::fabs(r.ordonneeOrigineDroite) < 1e-14 ? 0.0 : r.ordonneeOrigineDroite;
    l.push_back("+++ " + libelles.Lineaire + " (" + (fr ? "droite de régression" : "regression line") + ")" + " +++");
    l.push_back(" y = " + std::string(r.ordonneeOrigineDroite > 0 ? "+" : "") + FE(a0));
    l.push_back("      +" + FE(r.penteDroite) + (fr ? "z" : "x"));
    l.push_back(std::string(" coefficient ") + (fr ? "de corrélation linéaire" : "of linear correlation"));
    l.push_back("  r = " + FN(r.correlationLineaire));
    l.push_back(variance);
    l.push_back("  r^2 = " + FN(r.correlationLineaire * r.correlationLineaire));
  }
  l.push_back("+++ " + r.titreModele + " +++");
  // The intercept option has no fitted means, so its equation, variances and correlation are left
  // out.
  if (e.option != 8) {
    l.push_back(r.premiereLigneEquation);
    // The equation's later terms are stored in one text, each ended by a comma. The adapter lets
    // RemplitListe add them straight after the first line of the equation.
    ListeLignes termes{l};
    std::string texte = r.termesEquation, virgule = ",";
    RemplitListe(termes, texte, virgule, 0, 0, 6);
    l.push_back("- " + libelles.Observees);
    l.push_back("   " + libelles.Moyenne + " = " + FN(r.moyennePonderee));
    // Weighted sum of squares over k - 1; a successful fit has at least two groups, so the divisor
    // is not 0.
    l.push_back("   variance = " + FN(r.scMoyennes / (k - 1)) + " (v)");
    l.push_back("- " + libelles.Ajustees);
    l.push_back("   " + libelles.Moyenne + " = " + FN(r.moyenneAjusteePonderee));
    l.push_back("   variance = " + FN(r.scAjustees / (k - 1)) + " (v')");
    l.push_back(std::string("- corr") + (fr ? "é" : "e") + "lation r = " + FN(r.correlationAjustement));
    // Without a constant in the model the ratio v'/v is no longer the square of the correlation,
    // so it loses the r^2 label and the caption on explained variance.
    const bool proportionnelle = e.option == 9;
    if (!proportionnelle) l.push_back(variance);
    l.push_back(std::string("  ") + (proportionnelle ? "" : "r^2 = ") + "v'/v = " + FN(r.rapportVariances));
  }
  LignesComparaison(D, r, false, tag1, l);
  if (r.nbComposantes == 1) {
    l.push_back(forme);
    // These coefficients applied to the means give the estimate of the component, before the
    // hypothesis is deducted.
    for (int g = 1; g <= k; ++g) l.push_back(FormateNombre(r.contraste[g][size_t(r.degre)], 9));
  }
  if (r.dlResiduelle != 0) {
    l.push_back("+++ " + libelles.Residuelle + " +++");
    LignesComparaison(D, r, true, tag2, l);
    if (r.dlResiduelle == 1) {
      l.push_back(forme);
      const size_t c = size_t(r.composanteResiduelle);
      // The contrast is rescaled so that, applied to the means, it gives the residual effect with
      // its sign. An estimate of -2 and an effect of 1.5 multiply the coefficients by -0.75.
      for (int g = 1; g <= k; ++g)
        l.push_back(FormateNombre(r.residuelle.effet / r.estimation[c] * r.contraste[g][c], 9));
    }
  }
  return l;
}

TransmissionRegression TransmetRegression(const AjustementRegression& r, bool residuelle,
                                          const std::string& libelleResiduelle) {
  const Effet& c = Comparaison(r, residuelle);
  const bool approx = !c.texteCondition.empty();
  TransmissionRegression t;
  t.ChoixEgalite = approx ? 2 : 1;
  // With the approximation no common deviation is passed on, so the field keeps its default.
  // Echelle then carries the whole deviation of the effect instead of b, the factor to apply to
  // the common deviation.
  if (!approx) t.EcartType = c.ecartTypeCommun;
  t.Echelle = approx ? c.ecartTypeEffet : c.b;
  t.DlGroupes = c.dlGroupes;
  t.DlOccasions = c.dlOccasions;
  t.Effet = c.effet;
  t.DlErreur = c.dlErreur;
  const std::string dl = " (" + std::to_string(Dl(r, residuelle)) + " " + AbregeDegresLiberte + ")" + c.texteCondition;
  // The residual is named in front of the model it is left over from; the regression is described
  // by the model's title alone. Both end with their degrees of freedom and the variance condition,
  // if there is one.
  t.Description = residuelle ? libelleResiduelle + "/" + r.titreModele + dl : r.titreModele + dl;
  return t;
}
