#include "app/distributions/evaluation/one_component_evaluation.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/discrete_quantile.h"
#include "app/distributions/evaluation/quantile_by_code.h"
#include "app/distributions/evaluation/variable_transformations.h"

namespace {

// The weight and seven parameter arrays of one component, kept from one call
// to the next so that a quantile or a probability allocates nothing. A law
// evaluated through another calls in again before the outer call is done: each
// depth of nesting has a set of its own.
class ArraysUnComposant {
 public:
  ArraysUnComposant(double P1, double P2, double P3, double P4, double P5, double P6, double P7)
      : etat_(Etat()) {
    jeu_ = etat_.profondeur < etat_.jeux.size() ? etat_.jeux[etat_.profondeur].get() : Nouveau(etat_);
    ++etat_.profondeur;
    const double valeurs[8] = {1, P1, P2, P3, P4, P5, P6, P7};
    for (size_t i = 0; i < 8; ++i) (*jeu_)[i][1] = valeurs[i];
  }
  ~ArraysUnComposant() { --etat_.profondeur; }
  ArraysUnComposant(const ArraysUnComposant&) = delete;
  ArraysUnComposant& operator=(const ArraysUnComposant&) = delete;

  const std::vector<double>& operator[](size_t i) const { return (*jeu_)[i]; }

 private:
  struct Jeu : std::array<std::vector<double>, 8> {
    Jeu() { fill({0, 0}); }
  };
  struct Jeux {
    std::vector<std::unique_ptr<Jeu>> jeux;
    size_t profondeur = 0;
  };
  // The set of a depth of nesting not reached before.
  [[gnu::noinline]] static Jeu* Nouveau(Jeux& etat) {
    etat.jeux.push_back(std::make_unique<Jeu>());
    return etat.jeux.back().get();
  }
  // One thread-local access per call.
  static Jeux& Etat() {
    thread_local Jeux etat;
    return etat;
  }
  Jeux& etat_;
  Jeu* jeu_;
};

}  // namespace

namespace {

// The calls that fill the arrays: the general one, and the plain one of a law
// that reads them. Out of line, so that the plain call of any other law keeps
// its arguments in registers.
[[gnu::noinline]] ResultatLoi RepartitionParTableaux(const LoiParCode& loi, bool simple, const std::string& Tdis,
                                                     int16_t ModeIntervalle, double D, double E, double x,
                                                     const double (&P)[7], double Precision) {
  int32_t pas = 0;
  const ArraysUnComposant a(P[0], P[1], P[2], P[3], P[4], P[5], P[6]);
  const ComposantesLoi tableaux{a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]};
  if (simple) return RepartitionUnComposant(loi, pas, x, P, &tableaux, Precision);
  return CalculeRepartition(loi, pas, {Tdis, kSansTransformation, 1, 0, 0, 0, D, E, tableaux, 0, 1}, x,
                            ModeIntervalle, Precision);
}

// Both ways of the call, each with its own copy of the steps.
[[gnu::always_inline]] inline ResultatLoi Repartition(const LoiParCode& loi, const std::string& Tdis,
                                                      int16_t ModeIntervalle, double D, double E, double x, double P1,
                                                      double P2, double P3, double P4, double P5, double P6, double P7,
                                                      double Precision) {
  const double P[7] = {P1, P2, P3, P4, P5, P6, P7};
  const bool simple = RepartitionUnComposantSimple(loi, ModeIntervalle);
  // Only a law that reads the arrays has them filled.
  if (simple && !loi.famille->litTableaux) {
    int32_t pas = 0;
    return RepartitionUnComposant(loi, pas, x, P, nullptr, Precision);
  }
  return RepartitionParTableaux(loi, simple, Tdis, ModeIntervalle, D, E, x, P, Precision);
}

}  // namespace

ResultatLoi RepartitionDistribution(const std::string& Tdis, int16_t ModeIntervalle, double D, double E, double x,
                                    double P1, double P2, double P3, double P4, double P5, double P6, double P7,
                                    double Precision) {
  return Repartition(TrouveLoi(Tdis), Tdis, ModeIntervalle, D, E, x, P1, P2, P3, P4, P5, P6, P7, Precision);
}

ResultatLoi RepartitionDistribution(const LoiParCode& loi, const std::string& Tdis, int16_t ModeIntervalle, double D,
                                    double E, double x, double P1, double P2, double P3, double P4, double P5,
                                    double P6, double P7, double Precision) {
  return Repartition(loi, Tdis, ModeIntervalle, D, E, x, P1, P2, P3, P4, P5, P6, P7, Precision);
}

ResultatLoi QuantileDistribution(int32_t NombrePas, const LoiUnComposant& loi, int16_t ModeIntervalle, double p,
                                 double Precision, const Avancement& avancement) {
  const ParametresLoi& P = loi.P;
  if (const auto q =
          QuantileUnComposant(loi.Tdis, ModeIntervalle, p, P.P1, P.P2, P.P3, P.P4, P.P5, P.P6, P.P7, Precision))
    return *q;
  // The search, or no closed form at these parameters: the whole routine
  // answers, from the bounds on.
  const ArraysUnComposant a(P.P1, P.P2, P.P3, P.P4, P.P5, P.P6, P.P7);
  return CalculeQuantile(
      NombrePas,
      {loi.Tdis, kSansTransformation, 1, 0, 0, 0, loi.D, loi.E, {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]}, 0, 1},
      ModeIntervalle, p, Precision, avancement);
}

ResultatLoi QuantileDiscretDistribution(double p, double& ProbaInf, double& ProbaSup, const std::string& Tdis,
                                        double MinEntier, double MaxEntier, double P1, double P2, double P3, double P4,
                                        double P5, double Precision) {
  const ArraysUnComposant a(P1, P2, P3, P4, P5, 0, 1);
  const QuantileDiscretTrouve t = CalculeQuantileDiscret(
      p, {Tdis, 0, 0, 0, MinEntier, MaxEntier, {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]}, 0, 1}, MinEntier,
      MaxEntier, Precision);
  ProbaInf = t.ProbaInf;
  ProbaSup = t.ProbaSup;
  return t.Resultat;
}
