/*
 * Writes a law's caption in markup and turns such markup into plain text. Construit formats the
 * parameters into a ValeursNotation, lets the family's own function write the law from it, then
 * adds location, scale, transformation and truncation mark around the result. It changes mode and
 * Transfo in place, which is how NotationEnrichie can return them even after an error.
 */
#include "app/distributions/evaluation/distribution_notation.h"

#include <exception>

#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/codes/notation_values.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

namespace {

// c followed by "+" when d > 0, c alone otherwise, nothing when c is 0.
std::string Prefixe(double c, double d, const std::string& C) {
  // A negative scale brings its own minus sign, so no "+" is written: 2 and -3 join as "2-3", 2
  // and 3 as "2+3".
  if (c == 0.0) return {};
  return d > 0 ? C + "+" : C;
}

std::string EchelleEcrite(double d, int16_t k) { return d == 1.0 || d == 0.0 ? std::string() : FormateNombre(d, k); }

std::string Construit(int16_t& mode, int16_t indent, std::string variable, const std::string& underlying,
                      const std::string& Tdis, std::string& Transfo, double r, int16_t CTronc, const double (&a)[6],
                      double c, double d, double cTrans, double dTrans, int16_t k) {
  ValeursNotation v{};
  // Must be noted before mode 3 becomes 2, or the family could no longer tell the two apart.
  v.varianteNormale = mode == 3;
  if (mode == 3) mode = 2;
  v.k = k;
  v.c = c;
  v.d = d;
  for (int i = 1; i <= 5; ++i) {
    v.a[i] = a[i];
    v.s[i] = FormateNombre(a[i], static_cast<int16_t>(-k));
    v.f[i] = FormateNombre(a[i], k);
  }
  // Where the text made with -k has no decimal point it replaces the other, so "3" is shown and
  // not "3.00"; this holds for the first two parameters only.
  for (int i = 1; i <= 2; ++i)
    if (v.s[i].find('.') == std::string::npos) v.f[i] = v.s[i];
  v.C = FormateNombre(c, k);
  v.D = EchelleEcrite(d, k);
  const std::string R = FormateNombre(r, static_cast<int16_t>(-k));
  const std::string prefixeTrans = Prefixe(cTrans, dTrans, FormateNombre(cTrans, k));
  const std::string DTrans = EchelleEcrite(dTrans, k);
  // The Burr codes are known by their usual spelling even before the codes are filled.
  const Famille* famille = TrouveFamilleNommee(Tdis);
  if (famille && famille->variableP) variable = "p";

  v.variable = variable;
  v.prefixe = Prefixe(c, d, v.C);
  v.repli = Tdis;
  std::string n;
  // The function gets v itself and may change it; v.repli, first the code, is read again below
  // when n stays empty.
  if (famille && famille->notation) n = famille->notation(v);
  const bool entier = famille && famille->entiere;
  // An integer law gets no prefix or scale here; its function finds both in v.
  if (!entier) n = v.prefixe + v.D + n;

  std::string transformation;
  if (!Transfo.empty()) {
    std::string variableSous = "V";
    if (!underlying.empty()) {
      Transfo = RemplaceTexte(Transfo, "V", underlying);
      variableSous = underlying;
    }
    // substr(2) drops the leading "X=" so that the variable's name can replace it: "X=V-1" for y,
    // unmoved, becomes "y=V-1". A one-character Transfo throws here and ends as an empty text.
    transformation = (variable.empty() ? "x" : variable) + "=" + prefixeTrans + DTrans + Transfo.substr(2);
    // A transformation carrying its domain in brackets is written as it stands up to the bracket,
    // without the prefix and scale just built.
    if (const size_t domaine = Transfo.find(" ["); domaine != std::string::npos)
      transformation = Transfo.substr(0, domaine + 1);
    transformation += "   /  ";
    transformation = RemplaceTexte(transformation, "^2", "}2#");
    transformation = RemplaceTexte(transformation, "^r", "}" + R + "#");
    transformation = RemplaceTexte(transformation, "sqr(|V|)", "¤Ö{ #|V|");
    // The law described is that of the underlying variable, so the caption takes its name once the
    // transformation has used the outer one.
    variable = variableSous;
  }

  std::string caption;
  if (!n.empty()) {
    caption = mode == 2 ? n : (variable.empty() ? "X" : variable) + "# ~ " + n;
  } else {
    caption = v.repli;
  }
  // Mode 2 pads the notation with trailing blanks and leaves the transformation out; the other
  // modes trim and put it in front.
  if (mode == 2) {
    caption += std::string(static_cast<size_t>(indent > 0 ? indent : 0), ' ');
  } else {
    caption = Trim(caption);
  }
  if (mode != 2 && !transformation.empty()) caption = transformation + " " + caption;
  if (CTronc != 0) caption += MotsDeNotation().tronquee;
  return caption;
}

}  // namespace

NotationLoi NotationEnrichie(const DemandeNotation& demande) {
  const DemandeNotation& n = demande;
  NotationLoi r{{}, n.mode, n.Transfo};
  try {
    const double a[6] = {0, n.a1, n.a2, n.a3, n.a4, n.a5};
    r.texte = Construit(r.mode, n.indent, n.variable, n.underlying, n.Tdis, r.Transfo, n.ValTransPuissance, n.CTronc, a,
                        n.c, n.d, n.cTrans, n.dTrans, n.decimals);
  } catch (const std::exception&) {
    r.texte.clear();
  }
  return r;
}

std::string TexteSimpleNotation(std::string_view markup) {
  const MotsNotation& mots = MotsDeNotation();
  std::string t = RemplaceTexte(markup, "\\", "");
  // The order matters: "}" and "@" become "^" before "^'" is reduced to "'", so "x}'#" ends as
  // "x'" while "x}2#" gives "x^2".
  const std::pair<const char*, const char*> remplacements[] = {
      {"¤'", "-prime"}, {"¤b", mots.beta}, {"¤c", mots.khi}, {"¤j", "Phi"}, {"¤Y", "Psi"}, {"¤L", "Lambda"},
      {"¤Ö", mots.racine}, {"#", ""}, {"{", "_"}, {"}", "^"}, {"@", "^"}, {"^'", "'"}};
  for (const auto& [cherche, mis] : remplacements) t = RemplaceTexte(t, cherche, mis);
  return t;
}
