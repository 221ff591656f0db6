#include "app/distributions/families/library_distributions.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "app/distributions/families/continuous_densities.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/distributions/special/special_numerics.h"

namespace {

// The library's value with the flag it calls for; a library that cannot be
// loaded, or a value that is no number, gives -1 with the flag -1.
template <class Echec>
double Appel(int16_t& err, Echec echec, int32_t code, double x1, double x2 = 0, double x3 = 0) {
  int16_t status = 0;
  const double v = SousPiege(status, -1, -1.0, [&] {
    const ElemfnResult r = AppelleElemfn(code, 0, x1, x2, x3);
    status = echec(r.status) ? -1 : 0;
    return r.value;
  });
  err = status;
  return v;
}

bool StatutPositif(int32_t s) { return s > 0; }
bool StatutUn(int32_t s) { return s == 1; }

}  // namespace

double RepartitionNormale(double x, int16_t& err) { return Appel(err, StatutPositif, 9, x); }

double RepartitionStudent(double t, double df, double /*unused*/, int16_t& err) {
  return Appel(err, StatutPositif, 18, t, df, 1e10);
}

namespace {

// Past the library's normal approximation: its error, some 4e-9 at 2e6 degrees
// of freedom and 1e-5 relative in the far tails, is above the accuracy asked,
// where the uniform expansion of the incomplete gamma holds every digit.
constexpr double kSansApproximationNormale = 1e308;

}  // namespace

double RepartitionKhiDeux(double x, double df, int16_t& err) {
  return Appel(err, StatutUn, 3, x, df, kSansApproximationNormale);
}

double RepartitionKhiDeuxComplement(double x, double df, int16_t& err) {
  return Appel(err, StatutUn, 19, x, df, kSansApproximationNormale);
}

double QuantileNormale(double p, int16_t& err) { return Appel(err, StatutPositif, 13, p); }

namespace {

void Momentsnor(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p6 = parametres.p6;
  L.Mediane(p6);
  L.Mode(p6);
  L.Central(0, 1, 0, 3, 4);
}

void Momentstg(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p2 = parametres.p2, p6 = parametres.p6, p7 = parametres.p7;
  const double nu = p2;
  L.Mediane(p6);
  L.Mode(p6);
  const double s = std::sqrt(nu / (nu + 2));
  L.aInflexion = true, L.inflexion1 = p6 - p7 * s, L.inflexion2 = p6 + p7 * s;
  L.forme = FormeMoments::Centree;
  L.moyenne = 0;
  if (nu > 1) L.f[1] = 0;
  L.variance = vb::Exp(vb::Log(nu) - vb::Log(nu - 2));
  L.mu3 = 0;
  L.f[2] = L.f[3] = 0;
  L.mu4 = vb::Exp(std::log(3.0) + 2 * vb::Log(nu) - vb::Log(nu - 2) - vb::Log(nu - 4));
  L.f[4] = 0;
}

void Momentsb(const ParametresMoments&, EtatMoments& L, const std::vector<double>&, int16_t&) {
  L.Central(1.5707963267949, 0, 0, 0, 1);
  L.f[2] = L.f[3] = -2;
}

double Tiragecau(TirageFamille& t) { return std::tan((t.U() - 0.5) * kPi); }

double Tiragetg(TirageFamille& t) {
  if (t.P[2] == 1) return std::tan((t.U() - 0.5) * kPi);
  const double c = t.RacineKhiReduit(t.P[2]);
  return vb::Divide(t.Z(), c);
}

double Tiragenor(TirageFamille& t) { return t.Z(); }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesBibliotheque() {
  static const Famille kFamilles[] = {
      {.code = Codenor,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionNormale(c.z, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteNormale(v, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t& Erreur) {
             q = QuantileNormale(p, Erreur);
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation =
           [](ValeursNotation& v) {
             if (!v.varianteNormale) return std::string("N(0,1)");
             // The mean and the variance hold the location and the scale.
             const std::string n = "N(" + v.C + "," + v.fixe(v.d) + "}2#)";
             v.prefixe.clear();
             v.D.clear();
             return n;
           },
       .noms = {"Normale", "Normal"},
       .moments = Momentsnor,
       .tirage = Tiragenor},
      {.code = Codetg,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionStudent(c.z, c.P2, c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteStudent(v, c.P2, e);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation& v) { return "t#{" + v.s[2]; },
       .noms = {"t", "t"},
       .moments = Momentstg,
       .tirage = Tiragetg},
      {.code = Codecau,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionStudent(c.z, 1, c.acc, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteStudent(v, 1, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t&) {
             if (!(p > 0 && p < 1)) return false;
             q = std::tan(std::numbers::pi * (p - 0.5));
             return true;
           },
       .quantileSansEchelleNulle = true,
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation&) { return std::string("Cauchy (t#{1#)"); },
       .noms = {"t - Cauchy", "t - Cauchy"},
       .moments = SansMoments,
       .tirage = Tiragecau},
      {.code = Codeb,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionAngleStudent(c.v, c.P2, e);
           },
       .borneInf = BorneZero,
       .borneSup = [](const ComposanteBorne& r) { r.v(kPi); },
       .notation = [](ValeursNotation& v) { return "Berger_Hsu#{" + v.s[2]; },
       .noms = {"Berger_Hsu", "Berger_Hsu"},
       .moments = Momentsb},
      {.code = CodeIno, .noms = {"Normale - Inverse", "Normal - Inverse"}},
  };
  return kFamilles;
}
