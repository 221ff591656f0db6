#include "app/means/data_conversions.h"

#include <cmath>

#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/student.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/numeric_constants.h"

namespace {
constexpr double kBorne = 1e100;
}  // namespace

double TestDepuisProbabilite(double p, double d, double df1, double q, int16_t& erreur) {
  erreur = 0;
  if (df1 == 1) {
    const double t = ValeurEtStatut(
        QuantileDistribution(0, {.Tdis = "tg", .P = {.P2 = q, .P5 = 1}, .D = -kBorne, .E = kBorne}, 0, p / 2, 1e-10),
        erreur);
    return d >= 0 ? -t : t;
  }
  const double y = ValeurEtStatut(
      QuantileDistribution(0, {.Tdis = "ps2", .P = {.P1 = df1, .P2 = q}, .D = -kBorne, .E = kBorne}, 0, 1 - p, 1e-10),
      erreur);
  return std::sqrt(y);
}

double ProbabiliteDepuisTest(double t, double df1, double q, int16_t& erreur) {
  erreur = 0;
  if (df1 == 1) return 2 * (1 - RepartitionStudent(std::fabs(t), q, 0, erreur));
  return 1 - ValeurEtStatut(RepartitionDistribution("ps2", 0, 0, kBorneInfinie, t * t, df1, q, 0, 0, 0, 0, 1, 1e-16),
                            erreur);
}

double FormeAffichee(double x, int16_t forme) {
  switch (forme) {
    case 1:
      return x * x;
    case 2:
      return 1 / (x * x);
    default:
      return x;
  }
}

double ValeurGardee(double affichee, int16_t forme) {
  switch (forme) {
    case 1:
      return std::sqrt(affichee);
    case 2:
      return affichee == 0 ? kEchelleInfinie : 1 / std::sqrt(affichee);
    default:
      return affichee;
  }
}

std::string TagDepuisSaisie(const std::string& texte, double affichee, int16_t forme) {
  if (forme == 0) return texte;
  if (forme == 2 && affichee == 0) return vb::CStr(kEchelleInfinie);
  return FormateNombreLibre(ValeurGardee(affichee, forme));
}

std::string TexteForme(double x, int16_t forme) {
  if (x == 0) return "";
  return FormateNombre(FormeAffichee(x, forme), -20);
}
