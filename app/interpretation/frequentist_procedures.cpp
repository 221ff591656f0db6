#include "app/interpretation/frequentist_procedures.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/support/number_display.h"

double EvaluateurFrequentisteParCode::Repartition(const std::string& code, double x, const ParametresLoi& p,
                                                  double precision, int16_t& statut) {
  return ValeurEtStatut(RepartitionDistribution(code, 0, 0, 0, x, p.P1, p.P2, p.P3, p.P4, p.P5, p.P6, p.P7, precision),
                        statut);
}

double EvaluateurFrequentisteParCode::Quantile(const std::string& code, double proba, double bas, double haut,
                                               const ParametresLoi& p, double precision, int16_t& statut) {
  statut = 0;
  return ValeurEtStatut(QuantileDistribution(0, {.Tdis = code, .P = p, .D = bas, .E = haut}, 0, proba, precision),
                        statut);
}

double EvaluateurFrequentisteParCode::QuantilePsi(double proba, double echelle, double dl1, double dl2,
                                                  double tiers, double precision, int16_t& statut) {
  return ValeurEtStatut(::QuantilePsi(proba, echelle, dl1, dl2, tiers, precision), statut);
}

namespace {

struct Mots {
  const char* indisponible;
  const char* intervalle;
  const char* pour;
  const char* infini;
};
// French, English.
constexpr Mots kMots[2] = {{"procédure non disponible", "intervalle de confiance", "· pour ", "infini"},
                           {"unavailable procedure", "confidence interval", "· for ", "infinity"}};
constexpr const char* kNon = "non ";
constexpr const char* kMarge = "    ";

class Procedures {
 public:
  Procedures(const DonneesEnonces& d, const ResultatsEnonces& r, const ContexteFrequentiste& c,
             EvaluateurFrequentiste& ev, ResultatsFrequentistes& f)
      : d_(d), r_(r), c_(c), ev_(ev), f_(f), mots_(kMots[c.Langue == 1 ? 1 : 0]) {
    q_ = P(d.MelangeP);
    nu_ = P(d.MelangeQ);
    a_ = P(d.MelangeA);
    obs_ = P(d.MelangeD);
    echelle_ = P(d.MelangeE);
    signe_ = q_ == 1;
    etiquette_ = signe_ ? "|" + d.EtiquetteParametre + "|" : d.EtiquetteParametre;
  }
  void Execute();

 private:
  static double P(const std::vector<double>& v) { return v.size() > 1 ? v[1] : 0; }
  double F(const std::string& code, double x, const ParametresLoi& p) {
    int16_t st = 0;
    const double v = ev_.Repartition(code, x, p, r_.Precision, st);
    if (st == -1) f_.StatutTest = -1;
    return v;
  }
  std::string Limite(double x) const {
    return FormateNombre(x / r_.FacteurExpression, c_.DecimalesLimites) + r_.UniteExpression;
  }
  std::string Proba(double p) const { return FormateNombre(p, d_.DecimalesProbabilites); }
  std::string Distribution(double x) const { return FormateNombre(x, c_.DecimalesDistribution); }
  void EffetAbsolu() { f_.EffetAbsoluObserve = signe_ ? std::fabs(obs_) : std::sqrt(a_ / q_) * echelle_; }
  // Each returns the statistic text.
  std::string TestEffet();
  std::string TestCalibre();
  void TextesTest(const std::string& statistique);
  void IntervalleEffet();
  void IntervalleCalibre();
  void TextesIntervalle();
  // min(|a|, |b|) for an interval on one side of 0, else 0.
  static double NonNegligeable(double a, double b) { return a * b > 0 ? std::min(std::fabs(a), std::fabs(b)) : 0; }

  const DonneesEnonces& d_;
  const ResultatsEnonces& r_;
  const ContexteFrequentiste& c_;
  EvaluateurFrequentiste& ev_;
  ResultatsFrequentistes& f_;
  const Mots& mots_;
  double q_ = 0, nu_ = 0, a_ = 0, obs_ = 0, echelle_ = 0;
  bool signe_ = false;
  std::string etiquette_;
};

void Procedures::Execute() {
  f_ = ResultatsFrequentistes{};
  if (d_.ModeDistribution != 1 && d_.ModeDistribution != 3) return;
  if (d_.ModeLimite) {
    TextesTest(d_.ModeDistribution == 1 ? TestEffet() : TestCalibre());
  } else {
    if (d_.ModeDistribution == 1)
      IntervalleEffet();
    else
      IntervalleCalibre();
    TextesIntervalle();
  }
}

std::string Procedures::TestEffet() {
  const double limite = r_.LimSup[1];
  EffetAbsolu();
  f_.EcartReduit = std::fabs(limite - f_.EffetAbsoluObserve) / echelle_;
  if (f_.EffetAbsoluObserve >= limite) {
    f_.LibelleTest = kNon + c_.MotNegligeable;
    f_.SigneH0 = "<";
    f_.PValeurTest = 1 - F("psi", f_.EcartReduit, {q_, nu_, 0, 0, 0, 0, 1});
  } else {
    f_.LibelleTest = c_.MotNegligeable;
    f_.SigneH0 = ">";
    f_.PValeurTest = (1 - F("psi", std::sqrt(q_) * f_.EcartReduit, {1, nu_, 0, 0, 0, 0, 1})) / 2;
  }
  return signe_ ? "t=" + Distribution(f_.EcartReduit) : "F=" + Distribution(f_.EcartReduit * f_.EcartReduit);
}

std::string Procedures::TestCalibre() {
  const double limite = r_.LimSup[1];
  const double v = signe_ ? std::fabs(a_) : std::sqrt(a_);
  const double t = signe_ ? v : v / std::sqrt(q_);
  const double G = F("Lp", limite, {1, nu_, 0, 0, v, 0, echelle_ / std::sqrt(q_)});
  double T = 0;
  if (signe_) T = F("tnc", 2 * limite / echelle_ - t, {1, nu_, 0, 0, limite / echelle_, 0, 1});
  if (v * echelle_ >= limite) {
    f_.LibelleTest = kNon + c_.MotNegligeable;
    f_.SigneH0 = "<";
    // No test of a non-negligible absolute calibrated effect.
    if (!signe_)
      f_.StatutTest = 1;
    else
      f_.PValeurTest = G + T;
  } else {
    f_.LibelleTest = c_.MotNegligeable;
    f_.SigneH0 = ">";
    f_.PValeurTest = 1 - G;
  }
  return signe_ ? "t'=" + Distribution(t) : "F'=" + Distribution(t * t);
}

void Procedures::TextesTest(const std::string& statistique) {
  const std::string texteP = f_.StatutTest == -1  ? c_.CalculImpossible
                             : f_.StatutTest == 1 ? std::string(mots_.indisponible)
                                                  : "p" + c_.SigneEchelle + Proba(f_.PValeurTest);
  const double limite = r_.LimSup[1];
  if (limite == 0) f_.SigneH0 = "=";
  f_.Freq[1] = "test: " + f_.LibelleTest + " H{0#: " + etiquette_ + f_.SigneH0 + Limite(limite);
  f_.Significatif = limite != 0 && r_.ProbaDonnee > 0.5 && f_.StatutTest != -1 &&
                    f_.PValeurTest <= 1 - r_.ProbaDonnee - r_.Precision / 2;
  f_.Freq[2] = kMarge + statistique + "  " + texteP;
  if (!signe_ || r_.Statut[2] == -1) return;
  const std::string signe = obs_ > 0 ? "<" : ">";
  f_.Freq[3] = "test: " + c_.MotNotable + " H{0#: " + d_.EtiquetteParametre + signe + Limite(r_.LimSup[2]);
  const std::string statistique2 =
      d_.ModeDistribution == 1 ? "t=" + Distribution((obs_ - r_.LimSup[2]) / echelle_) : "t'=" + Distribution(a_);
  f_.Freq[4] = kMarge + statistique2 + "  p" + c_.SigneEchelle + Proba(1 - r_.GarantieEnonce[2]);
  f_.CouleurNotable = true;
}

void Procedures::IntervalleEffet() {
  EffetAbsolu();
  // The one-sided quantile at g of Student's t.
  const double u = ev_.QuantilePsi(2 * r_.ProbaDonnee - 1, 1, 1, nu_, 0, r_.Precision, f_.StatutNegligeable);
  f_.LimiteNegligeable = u * echelle_ / std::sqrt(q_) + f_.EffetAbsoluObserve;
  f_.LimiteNonNegligeable = signe_ ? NonNegligeable(r_.LimInf[3], r_.LimSup[3])
                                   : std::max(0.0, f_.EffetAbsoluObserve - r_.LimSup[3]);
}

void Procedures::IntervalleCalibre() {
  const double v = signe_ ? a_ : std::sqrt(a_);
  const ParametresLoi lp{0, nu_, 0, 0, v, 0, echelle_ / std::sqrt(q_)};
  const double g = r_.ProbaDonnee;
  f_.LimiteNegligeable = ev_.Quantile("Lp", g, -1e100, 1e100, lp, r_.Precision, f_.StatutNegligeable);
  // Only its status serves: the non-negligible part fails with it.
  ev_.Quantile("Lp", 1 - g, -1e100, 1e100, lp, r_.Precision, f_.StatutNonNegligeable);
  f_.LimiteNonNegligeable = NonNegligeable(r_.LimInf[3], r_.LimSup[3]);
}

void Procedures::TextesIntervalle() {
  const std::string infini = mots_.infini;
  f_.Freq[1] = mots_.intervalle + std::string(" 1-¤a") + c_.SigneEchelleInverse + Proba(r_.GarantieEnonce[1]);
  f_.Freq[2] = f_.StatutNegligeable == -1 ? c_.CalculImpossible
                                          : mots_.pour + etiquette_ + ": " + c_.MotNegligeable + " [0 , " +
                                                Limite(f_.LimiteNegligeable) + "]";
  f_.Freq[3] = f_.StatutNonNegligeable == -1 ? c_.CalculImpossible
                                             : mots_.pour + etiquette_ + ": " + kNon + c_.MotNegligeable + " [" +
                                                   Limite(f_.LimiteNonNegligeable) + " , " + infini + "[";
  if (!signe_ || r_.StatutSup2 == -1) return;
  const std::string limite = Limite(r_.LimSup[2]);
  const std::string intervalle =
      obs_ >= 0 ? "[" + limite + " , " + infini + "[" : "]-" + infini + " , " + limite + "]";
  f_.Freq[4] = mots_.pour + d_.EtiquetteParametre + ": " + c_.MotNotable + " " + intervalle;
  f_.CouleurNotable = true;
}

}  // namespace

void CalculeFrequentistes(const DonneesEnonces& d, const ResultatsEnonces& r, const ContexteFrequentiste& c,
                          EvaluateurFrequentiste& ev, ResultatsFrequentistes& f) {
  Procedures(d, r, c, ev, f).Execute();
}
