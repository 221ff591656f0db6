/*
 * Turns the texts of the parameter boxes into the five numbers of a distribution. Each text is
 * first brought within its box's rules, then the values are read, and the record of the law may
 * correct or refuse them. Refusals travel as a private exception that LitParametres turns into a
 * result, so the caller gets one structure for success, refusal and run-time error. Texts already
 * rewritten stay rewritten even when the reading is refused.
 */
#include "app/explorer/parameter_rules.h"

#include <cmath>

#include "app/distributions/codes/parameter_boxes.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

namespace {

std::string Texte(double x) { return FormateNombre(x, -20); }

}  // namespace

// The order matters: a too large integer first becomes 0 and is then raised to the minimum, and
// the maximum comes last, so it wins over a conflicting minimum. A bound of 0 means no bound.
std::string QuitteParametre(std::string text, bool entier, bool signe, double minimum, double maximum) {
  if (entier && !text.empty()) {
    // Drops the sign as well as the fraction: -3.7 gives 3.
    const double n = std::floor(std::fabs(LitNombre(text)));
    // Beyond the 32-bit range the integer cannot be formed: the box reads 0.
    text = n > 2147483647.0 ? "0" : FormateNombre(n, 0);
  }
  if (!signe && LitNombre(text) < 0) text = Texte(std::fabs(LitNombre(text)));
  if (text.empty()) text = "1";
  // The negated comparison would also replace a NaN by the minimum.
  if (minimum != 0 && !(LitNombre(text) >= minimum)) text = Texte(minimum);
  if (maximum != 0 && LitNombre(text) > maximum) text = Texte(maximum);
  return text;
}

std::string QuitteNonCentre(std::string text, bool positif, double minimum, double maximum) {
  if (positif && LitNombre(text) < 0) text = Texte(std::fabs(LitNombre(text)));
  // Here -1e300 stands for no minimum, so that 0 can be a real bound for a box that takes negative
  // values.
  if ((minimum > 0 || (!positif && minimum > -1e300)) && LitNombre(text) < minimum) text = Texte(minimum);
  if (maximum != 0 && LitNombre(text) > maximum) text = Texte(maximum);
  return text;
}

namespace {

// Carries the number of the box to mend from a check to the handler in LitParametres.
struct Refus {
  int boite;
};

// The law's own corrections and refusals, from its record.
void ReglesDeLaLoi(const std::string& code, std::array<double, 6>& v, BoitesParametres& b, LectureParametres& out) {
  // A code without a record, or whose record has no reading function, is accepted as read.
  const Famille* famille = TrouveEnregistrement(code);
  if (!famille || !famille->lecture) return;
  BoitesLoi boites{v, b.Param, b.NonCentre, out.NomVariable};
  // A result of 0 means accepted, so a law cannot refuse with box 0, which is kept for r.
  if (const int boite = famille->lecture(boites)) throw Refus{boite};
}

}  // namespace

LectureParametres LitParametres(const std::string& code, const std::string& transformation, double r,
                                const ReglesParametres& regles, BoitesParametres& b) {
  LectureParametres out;
  try {
    for (int i = 1; i <= 7; ++i) {
      // QuitteParametre replaces only a truly empty text, so one made of blanks is turned into 1
      // here, for unsigned boxes.
      if (!regles.ParametreSigne[size_t(i)] && Trim(b.Param[size_t(i)]).empty()) b.Param[size_t(i)] = "1";
      b.Param[size_t(i)] = QuitteParametre(b.Param[size_t(i)], regles.ParametreEntier[size_t(i)],
                                           regles.ParametreSigne[size_t(i)], regles.ParametreMinimum[size_t(i)],
                                           regles.ParametreMaximum[size_t(i)]);
    }
    b.NonCentre[1] = QuitteNonCentre(b.NonCentre[1], regles.NonCentrePositif[1], regles.NonCentreMinimum[1],
                                     regles.NonCentreMaximum[1]);
    auto& v = out.valeurs;
    v[1] = LitNombre(b.Param[1]);
    v[2] = LitNombre(b.Param[2]);
    // Values and boxes are not numbered alike: the third value comes from box 3 or, when that is
    // hidden, box 4, and the fourth from box 5.
    v[3] = LitNombre(b.ParamVisible[3] ? b.Param[3] : b.Param[4]);
    v[4] = LitNombre(b.Param[5]);
    v[5] = LitNombre(b.NonCentre[1]);
    ReglesDeLaLoi(code, v, b, out);
    if (transformation == "X=|V|^r" && r == 0) throw Refus{0};
  } catch (const Refus& refus) {
    out.resultat = -1;
    out.boite = refus.boite;
  } catch (const vb::RuntimeError&) {
    out.resultat = -1;
    out.erreur = true;
  }
  return out;
}
