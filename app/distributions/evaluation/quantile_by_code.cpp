#include "app/distributions/evaluation/quantile_by_code.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>

#include "app/distributions/evaluation/closed_form_quantiles.h"
#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/special/guarded_functions.h"
#include "app/distributions/special/hyperbolic_functions.h"
#include "app/distributions/evaluation/support_bounds.h"
#include "app/distributions/evaluation/variable_transformations.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"

double QuantileNormaleApproche(double p) {
  const double q = p > 0.5 ? 1 - p : p;
  // -2 ln q where q² underflows (below 1e-154), which refused every
  // probability beyond it.
  const double t = q < 1e-150 ? vb::Sqr(-2 * vb::Log(q)) : vb::Sqr(vb::Log(vb::Divide(1.0, q * q)));
  const double z = t - (2.515517 + 0.802853 * t + 0.010328 * t * t) /
                           (1 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
  return p <= 0.5 ? -z : z;
}

namespace {

struct EchecQuantile {};

// Below this probability in either tail the search stops in relative terms.
constexpr double kQueue = 1e-3;

// The stages of the bracketing steps, 101 steps each; past them a heavy tail
// (an inverse chi-square's 1e-10 lies at 1e40) is walked a decade a stage, one
// step each, to the end of the doubles.
constexpr int kEtages = 32;
constexpr int kEtagesDecades = 310;

bool ALaPrecision(const Famille* enregistrement) { return enregistrement && enregistrement->rechercheALaPrecision; }

// The search's accuracy in probability: the one asked for a law whose record
// keeps it, a hundredth of it (at most 1e-5) for the others.
double PrecisionRecherche(const Famille* enregistrement, double Precision) {
  return ALaPrecision(enregistrement) ? Precision : std::min(Precision / 100, 1e-5);
}

// p outside [0, 1], or a search accuracy of 1 or more: refused even where a
// closed form would answer. Only a law that keeps the accuracy asked can
// search at that one (the others search at 1e-5 at most), so a closed form
// pays no division here.
bool DemandeRefusee(const Famille* enregistrement, double p, double Precision) {
  return !(p >= 0 && p <= 1) || (ALaPrecision(enregistrement) && Precision >= 1);
}

// Every weighted component has parameters of its law, as the distribution
// function asks: the closed form and the ends of the range answer without it.
bool ComposantesAdmises(const Famille* famille, const ComposantesLoi& Composantes) {
  const auto& [Poids, Param1, Param2, Param3, Param4, NonCentre, Position, Echelle] = Composantes;
  if (!famille) return true;
  for (size_t i = 1; i < Poids.size(); ++i) {
    if (!(Poids[i] > 0)) continue;
    if (!ComposanteAdmise(*famille, Param1.at(i), Param2.at(i), Param3.at(i), Param4.at(i), NonCentre.at(i),
                          Position.at(i), Echelle.at(i)))
      return false;
  }
  return true;
}

// The double halfway between a and b (a < b) in the order of the doubles:
// a bracket between two doubles closes in at most 64 halvings.
double MilieuDoubles(double a, double b) {
  auto rang = [](double x) {
    const int64_t i = std::bit_cast<int64_t>(x);
    return i < 0 ? -(i & INT64_MAX) : i;
  };
  const int64_t ra = rang(a), rb = rang(b);
  const int64_t m = (ra >> 1) + (rb >> 1) + (ra & rb & 1);
  return m < 0 ? std::bit_cast<double>((-m) | INT64_MIN) : std::bit_cast<double>(m);
}

// A closed-form quantile q of the standard form, carried to the component.
double SurComposant(double q, double echelle, double position) { return vb::Checked(q * echelle + position); }

// X from the solved v.
double VersX(const std::string& t, double v, double r, double p0, double L) {
  if (t == "X=double(V) (V>ZERO)") return p0 < 0.5 ? -v : v;
  if (t == "X=sqr(|V|)") return vb::Sqr(v);
  if (t == "X=V^2") return vb::Checked(v * v);
  if (t == "X=|V|^r") return vb::Power(v, r);
  if (t == "X=log(|V|)") return v == 0 ? L : vb::Log(v);
  if (t == "X=exp(V)") return v < kBorneExpInf ? 0 : (v > kBorneExpSup ? kBorneInfinie : std::exp(v));
  if (t == "X=arcsinus(V) [-1<=V<=1]") return ArcSinus(v);
  if (t == "X=arcsin(sqr(|V|)) [-1<=V<=1]") return ArcSinus(vb::Sqr(v));
  if (t == "X=|V|/(1+|V|)") return vb::Divide(v, v + 1);
  if (t == "X=|V|/(1-|V|) [-1<=V<=1]") return vb::Divide(v, 1 - v);
  if (t == "X=1-V") return 1 - v;
  if (t == "X=V-1") return v - 1;
  if (t == "X=(V-1)/(V+1)") return vb::Divide(v - 1, v + 1);
  if (t == "X=2(V-1)/(V+1)") return vb::Divide(2 * (v - 1), v + 1);
  if (t == "X=1/(1+V)") return vb::Divide(1.0, 1 + vb::Checked(r * v));
  if (t == "X=exp(V)/(1+exp(V))")
    return v < kBorneExpInf ? 0 : (v > kBorneExpSup ? 1 : std::exp(v) / (std::exp(v) + 1));
  if (t == "X=log(V)/(1-|V|) [-1<=V<=1]") return v == 0 ? -kBorneInfinie : vb::Log(v) - vb::Log(1 - v);
  if (t == "X=log[(1-sqr(1-V))/(1+sqr(1-V))] [-1<=V<=1]") {
    const double s = vb::Sqr(1 - v);
    return vb::Log(vb::Divide(1 - s, 1 + s));
  }
  return v;
}

// What a search at one law shares whatever p, kept per thread for the last
// law searched at each depth of nesting (a law's distribution function may
// search another law's quantile), keyed by the code and every bit of the
// arguments it depends on: the quantiles of one law in a row find its record,
// its support, its moments and its steps once. Each value is computed by the
// same expression as before, only not again.
struct LoiCherchee {
  // The key.
  bool valide = false;
  std::string code, transformation;
  int16_t modeIntervalle = 0, troncature = 0;
  std::array<uint64_t, 6> scalaires{};  // r, ProbaD, ProbaDE, D, E, the scale
  std::array<std::vector<double>, 8> composantes;

  // The record, the support and whether every component is admitted.
  const Famille* enregistrement = nullptr;
  int16_t statutBornes = 0, Linf = 0, Uinf = 0;
  double L = 0, U = 0;
  bool admises = false;
  // The search's start: the mean, the step and whether the variance exists.
  bool departPret = false, varianceDisponible = false;
  double mu = 0, h = 0;
  // The steps of the stages made so far, one bit per stage: 32 stages reach
  // the Student quantile of ν = 5 at 1e-100, near -1e20.
  uint32_t pasPrets = 0;
  std::array<double, kEtages> pas{};
  // The distribution function's look-up, made at the first point that needs
  // it, and its component records.
  uint64_t versionLoi = 0;
  bool loiPrete = false;
  LoiParCode loi;
  ComposantesPreparees preparees;
};

bool MemesBits(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::bit_cast<uint64_t>(a[i]) != std::bit_cast<uint64_t>(b[i])) return false;
  return true;
}

// The record kept for this depth, made anew unless the law and its arguments
// are those of the last call at this depth.
class LoiDeProfondeur {
 public:
  LoiDeProfondeur() : etat_(Etat()) {
    if (etat_.profondeur == etat_.lois.size()) etat_.lois.push_back(std::make_unique<LoiCherchee>());
    loi_ = etat_.lois[etat_.profondeur++].get();
  }
  ~LoiDeProfondeur() { --etat_.profondeur; }
  LoiDeProfondeur(const LoiDeProfondeur&) = delete;
  LoiDeProfondeur& operator=(const LoiDeProfondeur&) = delete;

  LoiCherchee& Pour(const std::string& Tdis, const std::string& Transfo, int16_t ModeIntervalle, int16_t CTronc,
                    const std::array<uint64_t, 6>& scalaires, const ComposantesLoi& c) {
    LoiCherchee& l = *loi_;
    const std::vector<double>* v[8] = {&c.Poids, &c.Param1, &c.Param2, &c.Param3,
                                       &c.Param4, &c.NonCentre, &c.Position, &c.Echelle};
    bool meme = l.valide && l.modeIntervalle == ModeIntervalle && l.troncature == CTronc &&
                l.scalaires == scalaires && l.code == Tdis && l.transformation == Transfo;
    for (size_t i = 0; meme && i < 8; ++i) meme = MemesBits(l.composantes[i], *v[i]);
    if (!meme) {
      l.valide = false;
      l.code = Tdis;
      l.transformation = Transfo;
      l.modeIntervalle = ModeIntervalle;
      l.troncature = CTronc;
      l.scalaires = scalaires;
      for (size_t i = 0; i < 8; ++i) l.composantes[i].assign(v[i]->begin(), v[i]->end());
      l.enregistrement = nullptr;
      l.departPret = false;
      l.pasPrets = 0;
      l.loiPrete = false;
      l.preparees.composantes.clear();
    }
    return l;
  }

 private:
  struct Lois {
    std::vector<std::unique_ptr<LoiCherchee>> lois;
    size_t profondeur = 0;
  };
  static Lois& Etat() {
    thread_local Lois etat;
    return etat;
  }
  Lois& etat_;
  LoiCherchee* loi_;
};

// The law's own first guess at the quantile of a plain component (one of
// weight 1, searched on the law itself) and Newton steps on its density from
// there: where the guess is close, a few evaluations of F meet the accuracy
// that the stepping from the mean takes a dozen or more to reach. Each step
// stays inside the bracket that the points so far give, or halves it.
class DepartNewton {
 public:
  DepartNewton(const Famille* famille, const std::string& tPasse, int16_t mode, const ComposantesLoi& c)
      : famille_(famille), c_(c) {
    utilisable_ = famille && famille->departQuantile && famille->densite &&
                  tPasse.empty() && mode == 0 && c.Poids.size() == 2 && c.Poids[1] == 1 && c.Echelle.at(1) != 0;
  }

  bool Utilisable() const { return utilisable_; }

  // The guess at p, on the component's scale; false where the law has none.
  // Under a negative scale the lower tail is the law's upper one, given by
  // its exact size p. A run-time error inside only leaves the search without
  // a guess.
  bool Depart(double p, double& x) const {
    try {
      double q = 0;
      const bool miroir = c_.Echelle[1] < 0;
      if (!famille_->departQuantile(miroir ? 1 - p : p, miroir ? p : 1 - p, c_.Param1[1], c_.Param2[1], c_.Param3[1],
                                    c_.Param4[1], c_.NonCentre[1], q))
        return false;
      x = SurComposant(q, c_.Echelle[1], c_.Position[1]);
      return std::isfinite(x);
    } catch (const std::exception&) {
      return false;
    }
  }

  // The density at x; false where the law gives none there (a run-time
  // error inside too: the search goes on without its steps).
  bool Densite(double x, double& f) const {
    ComposanteDensite cd;
    cd.P1 = c_.Param1[1]; cd.P2 = c_.Param2[1]; cd.P3 = c_.Param3[1]; cd.P4 = c_.Param4[1]; cd.P5 = c_.NonCentre[1];
    cd.param1 = &c_.Param1;
    const double echelle = c_.Echelle[1];
    cd.x = x, cd.P6 = c_.Position[1], cd.P7 = echelle;
    int16_t err = 0;
    try {
      // The density row reads its moment-matched approximation, as on a curve.
      if (famille_->approximation)
        famille_->approximation(cd.P1, cd.P2, cd.P3, cd.P4, cd.P5, cd.A1, cd.A2, cd.A3, cd.var);
      f = famille_->densite(cd, (x - c_.Position[1]) / echelle, err) / std::fabs(echelle);
    } catch (const std::exception&) {
      return false;
    }
    return err >= 0 && f > 0 && std::isfinite(f);
  }

 private:
  const Famille* famille_;
  const ComposantesLoi& c_;
  bool utilisable_ = false;
};

// The most Newton steps before the search starts again from the mean.
constexpr int kPasNewton = 6;
// Below this tail a law on the half-line takes its Newton steps in logarithms.
constexpr double kQueueLogarithmique = 0.1;

// The bracketing search on the distribution function, for p strictly inside
// (eps, 1) and [L, U] the bounds; kept out of CalculeQuantile so that a closed
// form does not set up its state.
[[gnu::noinline]] double QuantileCherche(int32_t& NombrePas, const std::string& Tdis, const std::string& tPasse,
                                         double r, int16_t mode, int16_t CTronc, double ProbaD, double ProbaDE,
                                         double D, double E, double p, double eps, LoiCherchee& cherchee,
                                         double d, const ComposantesLoi& Composantes, int16_t& Erreur,
                                         const Avancement& avancement) {
  const double L = cherchee.L, U = cherchee.U;
  const int16_t Linf = cherchee.Linf, Uinf = cherchee.Uinf;
  // The kept records point at this call's arrays, which hold the same values;
  // the form is told again at the first point, as in a call of its own.
  ComposantesPreparees& preparees = cherchee.preparees;
  if (cherchee.loiPrete && cherchee.versionLoi != VersionMethodesPValeur()) {
    cherchee.loiPrete = false;
    preparees.composantes.clear();
  }
  preparees.forme = ComposantesPreparees::Forme::Inconnue;
  for (ComposantePreparee& c : preparees.composantes) {
    c.modele.poids = &Composantes.Poids;
    c.modele.param1 = &Composantes.Param1;
    c.modele.param2 = &Composantes.Param2;
  }
  // Deep in the upper tail the search works on the complement G = P(X > x)
  // and its target t = 1 - p, elsewhere on G = F and t = p; in the tails it
  // stops in relative terms, within eps·t/kQueue of t.
  const bool superieure = 1 - p < kQueue;
  const double t = superieure ? 1 - p : p;
  const bool queue = t < kQueue;
  // The truncation is the caller's: the search runs on the law untruncated.
  const LoiDonnee loiCherchee{Tdis, tPasse, r, 0, 0, 1, D, E, Composantes, 0, 1};
  auto G = [&](double x) {
    if (x <= -1e300) return superieure ? 1.0 : 0.0;
    if (x >= 1e300) return superieure ? 0.0 : 1.0;
    if (!Poursuivre(avancement, 0)) throw EchecQuantile{};
    if (!cherchee.loiPrete) {
      cherchee.versionLoi = VersionMethodesPValeur();
      cherchee.loi = TrouveLoi(Tdis);
      cherchee.loiPrete = true;
    }
    const ResultatLoi g = CalculeRepartition(cherchee.loi, preparees, NombrePas, loiCherchee, x, mode, eps, superieure);
    // A failure is the step's; an approximate F leaves the quantile
    // approximate whatever the later steps give.
    if (g.statut != 0 || Erreur < 0) Erreur = g.statut;
    return g.valeur;
  };
  auto Gsur = [&](double x) {
    const double v = G(x);
    if (Erreur < 0) throw EchecQuantile{};
    return v;
  };
  // eps may be relaxed after the first point, the accuracy asked of F; a
  // tail is still met in the relative terms of the start (relaxed, the
  // Lambda-prime's tail of 1e-16 was met 2e-7 off).
  const double epsQueue = eps;
  auto atteint = [&](double g) { return std::fabs(t - g) <= (queue ? epsQueue * t / kQueue : eps); };
  // x lies above the quantile.
  auto audessus = [&](double g) { return superieure ? g < t : t < g; };
  const double GL = superieure ? 1.0 : 0.0, GU = 1 - GL;

  double v = 0;
  // The tail at an answer accepted within eps of p, for its digits below.
  double gv = std::numeric_limits<double>::quiet_NaN();
  double xLo = L, GLo = GL, xHi = U, GHi = GU, x = 0, Gx = 0;
  bool resolu = false, affine = false;
  const DepartNewton newton(FamilleEvaluee(cherchee.enregistrement), tPasse, mode, Composantes);
  if (double xn = 0; newton.Utilisable() && newton.Depart(p, xn)) {
    xn = std::clamp(xn, L, std::max(L, U));
    double xAvant = 0, fAvant = 0;
    bool lineaire = false;  // the last step was on G against x
    for (int k = 0; k <= kPasNewton && !resolu; ++k) {
      if (!(xn > xLo && xn < xHi)) {
        // Outside the bracket: its middle once both its ends are points, in
        // its logarithm where it spans decades above 0.
        if (!(xLo > -1e300 && xHi < 1e300)) break;
        xn = xLo >= 0 && xHi > 4 * xLo ? (xLo == 0 ? xHi / 1024 : std::sqrt(xLo) * std::sqrt(xHi)) : (xLo + xHi) / 2;
      }
      Gx = G(xn);
      if (Erreur < 0) break;
      x = xn;
      if (atteint(Gx)) {
        v = x;
        gv = Gx;
        resolu = true;
      } else {
        if (audessus(Gx)) { xHi = x; GHi = Gx; }
        else { xLo = x; GLo = Gx; }
        double f = 0;
        if (!newton.Densite(x, f)) break;
        const double pente = superieure ? -f : f;
        if (t < kQueueLogarithmique && L >= 0 && x > 0 && Gx > 0) {
          // A small tail of a law on the half-line is near a power of x:
          // the step on ln G against ln x, exact for a power.
          xn = x * std::exp(-(std::log(Gx) - std::log(t)) * Gx / (x * pente));
          lineaire = false;
        } else {
          double u = (Gx - t) / pente;
          // After a step of this kind, Halley's correction with the density's
          // slope from the last two points: one evaluation less in most cases.
          if (lineaire && x != xAvant) {
            const double r = (f - fAvant) / ((x - xAvant) * f);
            if (std::fabs(u * r) < 1) u /= 1 - u * r / 2;
          }
          xAvant = x;
          fAvant = f;
          lineaire = true;
          xn = x - u;
        }
      }
    }
    // Unmet after its steps, the search starts again from the mean, as
    // without a guess: a bracket already narrower than the refinement's
    // width far below 1 (a gamma quantile near 1e-28) would end it at once.
    if (!resolu) {
      xLo = L; GLo = GL; xHi = U; GHi = GU;
    }
  }
  if (!resolu) {
    if (!cherchee.departPret) {
      double mu, h;
      bool varianceDisponible;
      // A law searched at the accuracy asked ("imp") starts from the moments
      // its caller gives: the middle of its range, (-1e308 + 1)/2, could never
      // be bracketed.
      if (ALaPrecision(cherchee.enregistrement) && ProbaDE != 0) {
        varianceDisponible = true;
        mu = ProbaD;
        h = ProbaDE;
      } else {
        SortiesMoments s;
        MomentsMelangeValeurs(Tdis, tPasse, CTronc, Composantes, 0, 1, s);
        const bool moyenneDisponible = s.moyenne.statut == statut_loi::Succes;
        varianceDisponible = s.variance.statut == statut_loi::Succes;
        mu = s.moyenne.valeur;
        h = 0;
        if (varianceDisponible && s.variance.valeur != 0) h = vb::Sqr(s.variance.valeur);
        if (h == 0 || !varianceDisponible)
          h = mu != 0 && moyenneDisponible ? std::fabs(mu) * std::fabs(d) : std::fabs(d);
        if (!moyenneDisponible) {
          h = std::fabs(d);
          mu = !Linf && !Uinf ? (L + U) / 2 : std::fabs(h) * std::fabs(d);
        }
      }
      cherchee.mu = mu;
      cherchee.h = h;
      cherchee.varianceDisponible = varianceDisponible;
      cherchee.departPret = true;
    }
    const double mu = cherchee.mu, h = cherchee.h;
    const bool varianceDisponible = cherchee.varianceDisponible;
    double x0 = mu;
    if (varianceDisponible) x0 = vb::Checked(mu + h * QuantileNormaleApproche(p));
    x0 = std::clamp(x0, L, std::max(L, U));
    double G0;
    if (x0 <= -1e300) G0 = GL;
    else if (x0 >= 1e300) G0 = GU;
    else {
      G0 = G(x0);
      if (Erreur < 0 && eps < 1e-8) {
        eps = 1e-8;
        G0 = G(x0);
      }
      if (Erreur < 0) throw EchecQuantile{};
    }
    // The stage k steps by the larger of (10·h)^k and h·10^k: (10·h)^k alone
    // shrinks when h < 0.1 and the search could never bracket.
    auto pasEtage = [&cherchee, h](int k) {
      if (k >= kEtages) return std::max(std::pow(10 * h, k), h * std::pow(10.0, k));
      if (!(cherchee.pasPrets & (1u << k))) {
        cherchee.pas[k] = k == 0 ? h : std::max(std::pow(10 * h, k), h * std::pow(10.0, k));
        cherchee.pasPrets |= 1u << k;
      }
      return cherchee.pas[k];
    };
    if (atteint(G0)) {
      v = x0;
      gv = G0;
      resolu = true;
    } else if (audessus(G0)) {
      xHi = x0;
      GHi = G0;
      xLo = L;
      GLo = GL;
      x = mu;
      for (int k = 0; !resolu && !affine; ++k) {
        if (k >= kEtagesDecades) throw EchecQuantile{};
        const double pas = pasEtage(k);
        for (int i = 0; i < (k < kEtages ? 101 : 1); ++i) {
          // A step below the last digit of x (a component scaled by 1e160) or
          // at the bound moves it no more: the next stage, not 101 evaluations
          // at one point.
          const double suivant = std::max(x - pas, L);
          if (suivant == x) break;
          // The search takes a point beyond 1e300 for the end of the line: a
          // quantile the decades have not met before it is out of reach.
          if (k >= kEtages && suivant <= -1e300) throw EchecQuantile{};
          x = suivant;
          Gx = G(x);
          if (Erreur < 0) {
            if (Linf) throw EchecQuantile{};
            xLo = L;
            GLo = GL;
            affine = true;
            break;
          }
          if (atteint(Gx)) { v = x; gv = Gx; resolu = true; break; }
          if (!audessus(Gx)) { xLo = x; GLo = Gx; affine = true; break; }
        }
      }
    } else {
      xLo = x0;
      GLo = G0;
      xHi = U;
      GHi = U >= 1e300 ? GU : Gsur(U);
      if (atteint(GHi)) {
        v = U;
        gv = GHi;
        resolu = true;
      } else if ((GHi == t || audessus(GHi)) && !Uinf) {
        affine = true;
      } else {
        x = mu;
        for (int k = 0; !resolu && !affine; ++k) {
          if (k >= kEtagesDecades) throw EchecQuantile{};
          const double pas = pasEtage(k);
          for (int i = 0; i < (k < kEtages ? 101 : 1); ++i) {
            const double suivant = vb::Checked(x + pas);
            if (suivant == x) break;
            if (k >= kEtages && suivant >= 1e300) throw EchecQuantile{};
            x = suivant;
            Gx = Gsur(x);
            if (atteint(Gx)) { v = x; gv = Gx; resolu = true; break; }
            if (Gx == t || audessus(Gx)) { xHi = x; GHi = Gx; affine = true; break; }
          }
        }
      }
    }
  }
  // A quantile within a double of a finite end of the support is that end
  // (the mass of a gamma of shape 0.01 within a double of its end at 1.5, a
  // beta of ½, ½ at 1e-30 near its end at -0.5): F rises there too steeply for
  // the bracket to meet p. The side of the bracket where F is still at its
  // value beyond the end (0 below the support, 1 above it) is narrowed to its
  // neighbour, halving in the order of the doubles, while the other side
  // passes p; false when a point between lands short of p. An integer law's
  // steps are its atoms, not ends of a continuous support: left as they are.
  const bool continue_ = !(cherchee.enregistrement && cherchee.enregistrement->entiere);
  auto VersBorne = [&](double& fin) {
    if (!continue_) return false;
    const bool basse = !Linf && GLo == GL && audessus(GHi);
    const bool haute = !basse && !Uinf && GHi == GU && !audessus(GLo) && GLo != t;
    if (!basse && !haute) return false;
    double a = xLo, b = xHi, ga = GLo, gb = GHi;
    for (;;) {
      const double m = MilieuDoubles(a, b);
      if (m == a || m == b) break;
      const double g = Gsur(m);
      const bool dehors = g == (basse ? GL : GU);  // still beyond the end
      const bool passe = basse ? audessus(g) : !audessus(g) && g != t;
      if (!dehors && !passe) return false;
      if (dehors == basse) {
        a = m;
        ga = g;
      } else {
        b = m;
        gb = g;
      }
    }
    // All the mass between two doubles is a point, not the end of a support.
    if (ga == GL && gb == GU) return false;
    fin = basse ? a : b;
    // The law's own map of x rounds the last doubles before a bound onto it
    // (1.5 - 2·v is -0.5 for the double below 1): the bound itself.
    const double borne = basse ? L : U;
    if (std::fabs(fin - borne) <= 4 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(fin)))
      fin = borne;
    return true;
  };
  if (!resolu) {
    auto garde = [&](double xn) {
      Gx = Gsur(xn);
      x = xn;
      if (atteint(Gx)) return true;
      if (audessus(Gx)) { xHi = x; GHi = Gx; }
      else { xLo = x; GLo = Gx; }
      return false;
    };
    // In a tail, a bracket of one sign spanning decades (a quantile near 0 of
    // a law on the half-line) halves in its logarithm, where halving x would
    // take a step per bit.
    bool relatif = queue;
    auto milieu = [&] {
      if (relatif && xLo >= 0 && xHi > 4 * xLo) return xLo == 0 ? xHi / 1024 : std::sqrt(xLo) * std::sqrt(xHi);
      if (relatif && xHi <= 0 && xLo < 4 * xHi) return xHi == 0 ? xLo / 1024 : -std::sqrt(-xLo) * std::sqrt(-xHi);
      return (xLo + xHi) / 2;
    };
    // 1e-14 wide; in a tail less below 1, or the last digits of a large x,
    // or of one among the subnormals (a quantile near 1e-302 still has its
    // digits: a bracket 1e-300 wide left it 20 times off).
    auto serre = [&] {
      const double m = std::max(std::fabs(xLo), std::fabs(xHi)), l = std::fabs(xHi - xLo);
      if (!relatif) return l < 1e-14;
      return l < 1e-14 * std::min(1.0, m) || l <= 4e-16 * m || l < 1e-320;
    };
    int passes = 50;
    auto resserre = [&] {
      for (int it = 0; it < passes && !resolu; ++it) {
        if (garde(xLo + (xHi - xLo) * vb::Divide(t - GLo, GHi - GLo))) { v = x; gv = Gx; resolu = true; break; }
        if (garde(milieu())) { v = x; gv = Gx; resolu = true; break; }
        if (serre()) break;
      }
    };
    resserre();
    // A bracket 1e-14 wide across 0 that F still crosses (a law whose density
    // is infinite at 0, the quantile at ½ of a two-sided gamma power being 0
    // and at 0.499 some -3e-17): 0 itself splits it, and the side that holds
    // the quantile goes on in relative terms.
    if (!resolu && !queue && !atteint(Gx) && xLo < 0 && xHi > 0) {
      if (garde(0.0)) {
        v = x;
        gv = Gx;
        resolu = true;
      } else {
        relatif = true;
        resserre();
      }
    }
    // A body quantile far below 1 (the median of a gamma law of shape 0.02 is
    // 9e-16) is still unmet in a bracket 1e-14 wide: the bracket goes on in
    // relative terms, as in a tail.
    if (!resolu && !queue && std::fabs(t - Gx) > 1e-6 && (xLo >= 0 || xHi <= 0)) {
      relatif = true;
      // A body quantile near 1e-305 (a chi-square of 0.01 degree at 0.03) lies
      // 97 divisions by 1024 below the bracket: more passes than its 50.
      passes = 200;
      resserre();
    }
    // The end of the bracket nearer p in the tail.
    auto plusProche = [&] {
      if (std::fabs(t - GLo) < std::fabs(t - Gx)) {
        x = xLo;
        Gx = GLo;
      }
      if (std::fabs(t - GHi) < std::fabs(t - Gx)) {
        x = xHi;
        Gx = GHi;
      }
    };
    // A closed bracket answers within 1e-6 of p; in a tail within 1e-6 of
    // the tail, by its nearer end on a step of F larger than the tail, or by
    // the nearer of two neighbouring doubles of a continuous law (below).
    bool admis = std::fabs(t - Gx) <= 1e-6;
    if (!resolu && queue) {
      plusProche();
      admis = std::fabs(t - Gx) <= 1e-6 * t;
      // Elsewhere in a tail the doubles may be too sparse for its digits:
      // next to a finite end other than 0 (a difference of betas at 1e-100
      // lies 50 doubles above -1) or where one double moves F by more than
      // that (a continuous hypergeometric at 1 - 1e-16, 5e-11 below its end
      // at 10), a bracket 1e-14 wide still spans dozens of doubles. It closes
      // to two neighbouring doubles, between whose tails p lies, and the
      // nearer is the answer, in the logarithm of the tail where both tails
      // are above 0 (a tail like a power of the distance from the end, 10·d⁴
      // at 1e-62, has its nearer double there). A failing point leaves the
      // bracket as it is.
      if (!admis && continue_) {
        const int16_t avant = Erreur;
        try {
          for (double m = MilieuDoubles(xLo, xHi); m != xLo && m != xHi; m = MilieuDoubles(xLo, xHi))
            if (garde(m)) {
              v = x;
              resolu = true;
              break;
            }
        } catch (const EchecQuantile&) {
          Erreur = avant;
        }
        if (!resolu) {
          plusProche();
          if (GLo > 0 && GHi > 0 && MilieuDoubles(xLo, xHi) == xLo) {
            const bool bas = std::fabs(std::log(t / GLo)) <= std::fabs(std::log(t / GHi));
            x = bas ? xLo : xHi;
            Gx = bas ? GLo : GHi;
          }
        }
      }
      const double m = MilieuDoubles(xLo, xHi);
      admis = admis || std::fabs(GHi - GLo) >= t || (continue_ && (m == xLo || m == xHi));
    }
    if (!resolu) {
      if ((serre() || std::fabs(xHi - xLo) < 1e-14) && admis) {
        v = x;
        gv = Gx;
        // A tail met by the side of the bracket where F is still 0 (or 1)
        // lies at the end of the support, which that side may miss by a few
        // doubles (a beta placed at 1.5, whose lower bound says 1).
        const int16_t avant = Erreur;
        if (queue && ((x == xLo && GLo == GL) || (x == xHi && GHi == GU))) {
          try {
            if (!VersBorne(v)) {
              v = x;
              Erreur = avant;
            }
          } catch (const EchecQuantile&) {
            v = x;
            Erreur = avant;
          }
        }
        if (eps > 1e-7) Erreur = statut_loi::Approche;
      } else if (!VersBorne(v)) {
        throw EchecQuantile{};
      }
    }
  }
  // In the body an answer within eps of p is free by eps over the density,
  // far more than its digits where the density is small for the answer's
  // size (near 0, or the double power-gamma's median, where it vanishes): it
  // stands when the point 100·eps of its size nearer the quantile passes p.
  // Otherwise the quantile lies beyond that point: the step from the answer
  // grows fourfold until F passes p, and the bracket so made closes by
  // secant and halving steps to eps of the answer's size. A failing point
  // leaves the answer as it was.
  if (!queue && continue_ && !std::isnan(gv) && gv != t && v != 0 && std::isfinite(v)) {
    const int16_t avant = Erreur;
    const bool dessus = audessus(gv);
    const double taille = std::fabs(v), haut = std::max(L, U);
    auto pres = [&](double d) { return std::clamp(dessus ? v - d : v + d, L, haut); };
    try {
      double a = pres(100 * eps * taille);
      double ga = a == v ? t : Gsur(a);
      if (ga == t || audessus(ga) != dessus) {
        Erreur = avant;
      } else {
        double b = a, gb = ga;
        for (double d = 400 * eps * taille;; d *= 4) {
          if (b == L || b == haut || d > taille) throw EchecQuantile{};
          b = pres(d);
          gb = Gsur(b);
          if (gb == t || audessus(gb) != dessus) break;
          a = b;
          ga = gb;
        }
        for (int it = 0; it < 100 && gb != t && std::fabs(b - a) > eps * taille; ++it) {
          double m = it % 2 == 0 ? a + (b - a) * ((t - ga) / (gb - ga)) : a + (b - a) / 2;
          if (!(m > std::min(a, b) && m < std::max(a, b))) m = a + (b - a) / 2;
          if (m == a || m == b) break;
          const double gm = Gsur(m);
          if (gm == t || audessus(gm) != dessus) {
            b = m;
            gb = gm;
          } else {
            a = m;
            ga = gm;
          }
        }
        const double x1 = std::fabs(t - gb) <= std::fabs(t - ga) ? b : a;
        const double g1 = x1 == b ? gb : ga;
        if (std::fabs(t - g1) <= std::fabs(t - gv)) v = x1;
        else Erreur = avant;
      }
    } catch (const EchecQuantile&) {
      Erreur = avant;
    }
  }
  // A body quantile met near 0, far inside the law's spread, where F passes p
  // at 0 itself (the median of a symmetric law whose density vanishes there):
  // the accuracy in probability leaves x free by far more than its size, and
  // 0 is the answer.
  if (!queue && v != 0 && L < 0 && U > 0 && std::fabs(v) < 1e-6 * (cherchee.departPret ? cherchee.h : 1.0)) {
    const int16_t avant = Erreur;
    const double g0 = G(0.0);
    if (Erreur == avant && g0 == t) v = 0;
    else Erreur = avant;
  }
  return v;
}

}  // namespace

ResultatLoi CalculeQuantile(int32_t& NombrePas, const LoiDonnee& Loi, int16_t ModeIntervalle, double Proba,
                            double Precision, const Avancement& avancement) {
  const auto& [Tdis, Transfo, ValTransPuissance, CTronc, ProbaD, ProbaDE, D, E, Composantes, TransPosition,
               TransEchelle] = Loi;
  const auto& [Poids, Param1, Param2, Param3, Param4, NonCentre, Position, Echelle] = Composantes;
  int16_t Erreur = statut_loi::Succes;
  try {
    const double d = TransEchelle;
    double p = Proba;
    double r = ValTransPuissance;
    const bool transforme = !Transfo.empty();
    const bool inverse = transforme && Transfo == "X=1/V";
    if (transforme && d < 0) p = 1 - p;
    const std::string& tPasse = inverse ? Transfo : kSansTransformation;
    double p0 = p;
    if (transforme) {
      if (Transfo == "X=double(V) (V>ZERO)") p = std::fabs(2 * p - 1);
      if (Transfo == "X=1-V" || Transfo == "X=1/(1+V)") p = 1 - p;
      if (Transfo == "X=|V|^r" && r < 0) p = 1 - p;
    }
    LoiDeProfondeur profondeur;
    LoiCherchee& cherchee =
        profondeur.Pour(Tdis, Transfo, ModeIntervalle, CTronc,
                        {std::bit_cast<uint64_t>(r), std::bit_cast<uint64_t>(ProbaD), std::bit_cast<uint64_t>(ProbaDE),
                         std::bit_cast<uint64_t>(D), std::bit_cast<uint64_t>(E), std::bit_cast<uint64_t>(d)},
                        Composantes);
    if (!cherchee.valide) {
      double rBornes = r;
      const Famille* enregistrement = TrouveEnregistrement(Tdis);
      cherchee.statutBornes = BornesDistribution(enregistrement, ModeIntervalle, tPasse, rBornes, CTronc, D, E, Composantes,
                                                 0, 1, cherchee.L, cherchee.Linf, cherchee.U, cherchee.Uinf);
      cherchee.admises = ComposantesAdmises(FamilleEvaluee(enregistrement), Composantes);
      cherchee.enregistrement = enregistrement;
      cherchee.valide = true;
    }
    const Famille* enregistrement = cherchee.enregistrement;
    const double L = cherchee.L, U = cherchee.U;
    const int16_t Linf = cherchee.Linf, Uinf = cherchee.Uinf;
    if (cherchee.statutBornes != 0) throw EchecQuantile{};
    Erreur = 0;
    if (!cherchee.admises) throw EchecQuantile{};
    int16_t mode = transforme && TransformationDeuxCotes(Transfo) ? -1 : ModeIntervalle;
    if (CTronc != 0) p = p * ProbaDE + ProbaD;
    if (DemandeRefusee(enregistrement, p, Precision)) throw EchecQuantile{};
    auto enX = [&](double v) {
      return transforme ? TransformationAffine(VersX(Transfo, v, r, p0, L), TransPosition, d) : v;
    };

    if (Poids.size() == 2 && mode != -1 && !inverse) {
      int16_t nonDisponible = 0;
      const double q = QuantileExplicite(p, nonDisponible, FamilleEvaluee(enregistrement), Param1.at(1), Param2.at(1), NonCentre.at(1),
                                         Echelle.at(1), Erreur);
      if (nonDisponible == 0) return {enX(SurComposant(q, Echelle.at(1), Position.at(1))), Erreur};
    }
    double eps = PrecisionRecherche(enregistrement, Precision);
    if ((p >= 1 - eps && eps > 1e-13) || p <= eps) eps = 1e-13;
    double v;
    // The search answers every p inside (0, 1), in relative terms.
    if (p <= 0) {
      v = L;
      if (Linf) Erreur = -1;
    } else if (p >= 1) {
      // At p = 1 the start point would divide by 0: the upper bound is the
      // answer, as the lower bound is at p = 0.
      v = U;
      if (Uinf) Erreur = -1;
    } else {
      // A component placed or scaled by an infinite number has no finite
      // quantile: each step of the search would see the same F. The search
      // takes every point beyond 1e300 for an infinite bound, so a location or
      // scale that far is refused too, before thousands of steps that cannot
      // reach it.
      for (size_t i = 1; i < Poids.size(); ++i)
        if (!(std::fabs(Position.at(i)) < 1e300) || !(std::fabs(Echelle.at(i)) < 1e300)) throw EchecQuantile{};
      v = QuantileCherche(NombrePas, Tdis, tPasse, r, mode, CTronc, ProbaD, ProbaDE, D, E, p, eps, cherchee, d, Composantes,
                          Erreur, avancement);
    }
    return {enX(v), Erreur};
  } catch (const EchecQuantile&) {
  } catch (const std::exception&) {
  }
  return {0, statut_loi::Echec};
}

namespace {

// What a closed form at one component asks whatever p, kept per thread for
// the last code and parameters (a law's quantile may ask another's: then it
// is found again): the law's record, whether its support rules fail and
// whether it admits the parameters.
struct ComposanteQuantile {
  bool valide = false;
  std::string code;
  int16_t modeIntervalle = 0;
  std::array<uint64_t, 7> parametres{};
  const Famille* loi = nullptr;
  bool reglesEchouent = false, admise = false;
  // The first two parameters as the support rules read them (a sample's list,
  // a special beta's bounds), in arrays of one component.
  std::vector<double> P1{0, 0}, P2{0, 0};
};

}  // namespace

std::optional<ResultatLoi> QuantileUnComposant(const std::string& Tdis, int16_t ModeIntervalle, double Proba,
                                               double P1, double P2, double P3, double P4, double P5, double P6,
                                               double P7, double Precision) {
  thread_local ComposanteQuantile k;
  const std::array<uint64_t, 7> parametres{std::bit_cast<uint64_t>(P1), std::bit_cast<uint64_t>(P2),
                                           std::bit_cast<uint64_t>(P3), std::bit_cast<uint64_t>(P4),
                                           std::bit_cast<uint64_t>(P5), std::bit_cast<uint64_t>(P6),
                                           std::bit_cast<uint64_t>(P7)};
  if (!k.valide || k.modeIntervalle != ModeIntervalle || k.parametres != parametres || k.code != Tdis) {
    k.valide = false;
    k.loi = FamilleEvaluee(TrouveEnregistrement(Tdis));
    k.code = Tdis;
    k.modeIntervalle = ModeIntervalle;
    k.parametres = parametres;
    if (ModeIntervalle != -1 && k.loi && k.loi->quantile) {
      // Without a transformation or a truncation the bounds serve the search
      // alone: here they can only fail.
      k.P1[1] = P1;
      k.P2[1] = P2;
      double L = kBorneInfinie, U = -kBorneInfinie;
      k.reglesEchouent = false;
      try {
        ReglesUnComposant(*k.loi, {P1, P2, P3, P4, P5, P6, P7, ModeIntervalle, &k.P1, &k.P2, true, &L}, L, U);
      } catch (const std::exception&) {
        k.reglesEchouent = true;
      }
      try {
        k.admise = ComposanteAdmise(*k.loi, P1, P2, P3, P4, P5, P6, P7);
      } catch (const std::exception&) {
        k.admise = false;
      }
    }
    k.valide = true;
  }
  const Famille* loi = k.loi;
  if (ModeIntervalle == -1 || !loi || !loi->quantile) return std::nullopt;
  const bool reglesEchouent = k.reglesEchouent, admise = k.admise;
  const ResultatLoi refus{0, statut_loi::Echec};
  try {
    if (reglesEchouent || DemandeRefusee(loi, Proba, Precision) || !admise) return refus;
    int16_t nonDisponible = 0, statut = statut_loi::Succes;
    const double v = QuantileExplicite(Proba, nonDisponible, loi, P1, P2, P5, P7, statut);
    if (nonDisponible != 0) return std::nullopt;
    return ResultatLoi{SurComposant(v, P7, P6), statut};
  } catch (const std::exception&) {
    return refus;
  }
}
