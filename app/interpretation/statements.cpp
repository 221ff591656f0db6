/*
 * Turns a distribution and the typed inputs into guarantees for given limits, or into limits for a
 * given guarantee. CalculeEnonces builds a Run over the caller's objects and executes it once.
 * Execute resets the results, settles the unit factor, then takes the limit or the guarantee path,
 * and each path branches on ModeDistribution. Evaluations go through F and Q, which read
 * r_.Precision at the moment of the call, so it must be set before them. The statement methods
 * pass values on through the result arrays and a few members of Run, which makes their order
 * significant.
 */
#include "app/interpretation/statements.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/quantile_by_code.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

double EvaluateurParCode::Repartition(const LoiMelange& l, double x, int16_t symetrie, double precision,
                                      int16_t& statut) {
  int32_t pas = 0;
  return ValeurEtStatut(
      CalculeRepartition(pas, {l.Code, "", 0, 0, 0, 1, 0, 1, l.Composantes(), 0, 1}, x, symetrie, precision), statut);
}

double EvaluateurParCode::Quantile(const LoiMelange& l, double p, int16_t symetrie, double precision,
                                   int16_t& statut) {
  int32_t pas = 0;
  statut = 0;
  return ValeurEtStatut(
      CalculeQuantile(pas, {l.Code, "", 0, 0, 0, 1, 0, 1, l.Composantes(), 0, 1}, symetrie, p, precision), statut);
}

namespace {

// The status of a value made of two evaluations.
int16_t Combine(int16_t a, int16_t b) {
  // Failure outranks approximation: 22 with -1 gives -1, 0 with 22 gives 22.
  if (a == -1 || b == -1) return -1;
  return a == 22 || b == 22 ? 22 : 0;
}

class Run {
 public:
  // The three arguments are held by reference and must outlive the Run, while loi_ copies its
  // arrays.
  Run(const DonneesEnonces& d, EvaluateurEnonces& ev, ResultatsEnonces& r) : d_(d), ev_(ev), r_(r) {
    loi_ = {d.CodesDistri[1], d.MelangePoids, d.MelangeP, d.MelangeQ, d.MelangeR, d.MelangeS, d.MelangeA,
            d.MelangeD, d.MelangeE};
    aEcart_.assign(d.MelangeAEcart.begin(), d.MelangeAEcart.end());
    zeros_.assign(4, 0.0);
    // An empty MelangeP reads as 0 and can leave both flags false, so !signe_ does not imply
    // absolu_.
    signe_ = P(d.MelangeP) == 1;
    absolu_ = P(d.MelangeP) > 1 || d.ModeDistribution == 2;
  }
  void Execute();

 private:
  // Element 1 of the array, or 0 when the array is too short to have one.
  static double P(const std::vector<double>& v) { return v.size() > 1 ? v[1] : 0; }
  // The interpreted distribution under another code or with the
  // noncentralities and the locations replaced.
  LoiMelange Variante(int code, const std::vector<double>* nonCentre, const std::vector<double>* position) const {
    // Works on a copy, so loi_ stays as built; a null pointer keeps the corresponding array.
    LoiMelange l = loi_;
    l.Code = d_.CodesDistri[size_t(code)];
    if (nonCentre) l.NonCentre = *nonCentre;
    if (position) l.Position = *position;
    return l;
  }
  double F(const LoiMelange& l, double x, int16_t& st, int16_t sym = 0) {
    return ev_.Repartition(l, x, sym, r_.Precision, st);
  }
  double F(double x, int16_t& st, int16_t sym = 0) { return F(loi_, x, st, sym); }
  double Q(const LoiMelange& l, double p, int16_t& st, int16_t sym = 0) {
    return ev_.Quantile(l, p, sym, r_.Precision, st);
  }
  double Q(double p, int16_t& st, int16_t sym = 0) { return Q(loi_, p, st, sym); }

  bool Facteur();
  void ModeLimite();
  void LimiteEffet();
  void LimiteEcartType();
  void LimiteCalibre();
  // Statement 3 on a distribution with replaced arrays, less its value at
  // the lower limit when two limits are given.
  void Intervalle(const LoiMelange& haut, const LoiMelange& bas);
  // Both limits given, statement 2 evaluated: statement 3 between them.
  void DeuxLimites();
  // An absolute parameter: statement 2 is beyond the limit (the complement
  // of statement 1 with one limit), then statement 3.
  void EnonceAbsolu(const LoiMelange& haut, const LoiMelange& bas);
  // With the deviation distribution statement 3 runs from 0 to |L3| on it.
  void IntervalleEcart(const LoiMelange& haut, const LoiMelange& bas);
  void ModeGarantie();

  const DonneesEnonces& d_;
  EvaluateurEnonces& ev_;
  ResultatsEnonces& r_;
  LoiMelange loi_;
  std::vector<double> aEcart_, zeros_;
  bool signe_ = false, absolu_ = false, deuxLimites_ = false;
  // Set once statement 2 has filled the probabilities below and above its limit; only then can
  // DeuxLimites take the middle part out of one of them.
  bool sousLimitePose_ = false;
  // The larger signed limit, kept because LimSup[3] may be replaced by a mirror limit before
  // IntervalleEcart needs it.
  double L3_ = 0;
};

// Sets the multiplier and the unit text for typed limits; false means a zero factor and ends the
// run.
bool Run::Facteur() {
  r_.FacteurExpression = 1;
  if (!d_.Exprimer) return true;
  if (d_.Fonction == 1) {
    r_.FacteurExpression = LitNombre(d_.FonctionX);
    if (absolu_ && r_.FacteurExpression < 0) {
      r_.FacteurExpression = -r_.FacteurExpression;
      r_.FonctionX = FormateNombreLibre(r_.FacteurExpression);
    }
    r_.UniteExpression = "x";
  } else if (d_.Fonction == 2) {
    r_.FacteurExpression = d_.EcartTypeS;
    const std::string& e = d_.EtiquetteParametre;
    r_.UniteExpression = std::string("s") + (e == "¤s}2#" ? "^2#" : e == "s}2#" ? "@2{0#" : "");
  }
  if (r_.FacteurExpression == 0) {
    r_.FacteurNul = true;
    return false;
  }
  // With s = 2 and percent the factor is 0.02, so a typed 50 stands for 1.
  if (d_.Pourcent) {
    r_.FacteurExpression /= 100;
    r_.UniteExpression = "%" + r_.UniteExpression;
  }
  return true;
}

void Run::Execute() {
  r_ = ResultatsEnonces{};
  r_.Limite1 = d_.Limite1;
  r_.Limite2 = d_.Limite2;
  r_.FonctionX = d_.FonctionX;
  r_.DeuxLimites = d_.DeuxLimites;
  // Two decimals give 0.01; ModeGarantie replaces this with a finer value.
  r_.Precision = std::pow(10.0, -d_.DecimalesProbabilites);
  if (!Facteur()) return;
  r_.ProbaDonnee = LitNombre(d_.Proba);
  if (d_.ModeLimite)
    ModeLimite();
  else
    ModeGarantie();
  const bool q1 = P(d_.MelangeP) <= 1;
  if (q1 && d_.ModeDistribution == 1 && P(d_.MelangeD) < 0) r_.SigneEnonce2 = "<";
  // Must follow the mode call above, which decides EnonceComplementaire.
  if (q1 && d_.ModeDistribution == 3 && !r_.EnonceComplementaire) r_.SigneEnonce2 = "<";
  r_.Enonces12 = d_.ParametreVR == 1 || d_.ModeCorrelation > 0;
  // A failed evaluation leaves its statement without a guarantee.
  for (int k = 1; k <= 3; ++k)
    if (r_.Statut[size_t(k)] == -1) r_.GarantieEnonce[size_t(k)] = -1;
}

void Run::ModeLimite() {
  // -1 marks a probability that has not been obtained; the branches below overwrite only those
  // they can give.
  r_.ProbaSousLimite = r_.ProbaSurLimite = r_.ProbaEntreLimites = -1;
  auto lit = [this](std::string& texte) {
    double x = LitNombre(texte);
    if (absolu_ && x < 0) {
      x = -x;
      texte = FormateNombreLibre(x);
    }
    return x;
  };
  double x1 = lit(r_.Limite1);
  if (r_.DeuxLimites && Trim(r_.Limite2).empty()) r_.DeuxLimites = false;
  deuxLimites_ = r_.DeuxLimites;
  // With a single limit x2 repeats x1, so the minimum and maximum formulas below serve both cases.
  double x2 = deuxLimites_ ? lit(r_.Limite2) : x1;
  if (d_.Exprimer) {
    x1 *= r_.FacteurExpression;
    x2 *= r_.FacteurExpression;
  }
  auto& inf = r_.LimInf;
  auto& sup = r_.LimSup;
  inf[3] = std::min(x1, x2);
  sup[3] = std::max(x1, x2);
  // A single absolute limit makes the interval start at the distribution's minimum.
  if (absolu_ && x1 == x2) inf[3] = d_.MinimaDistri[1];
  L3_ = sup[3];
  // Statement 1 takes the limit nearer 0, statement 2 the one farther from it. For a signed
  // parameter, limits -3 and 2 give statement 1 from -2 to 2, statement 2 at -3 and statement 3
  // from -3 to 2.
  sup[1] = std::min(std::fabs(x1), std::fabs(x2));
  inf[1] = absolu_ ? d_.MinimaDistri[1] : -sup[1];
  const bool premier = std::fabs(x1) >= std::fabs(x2);
  sup[2] = premier ? x1 : x2;
  inf[2] = premier ? x2 : x1;

  if (d_.ModeDistribution == 1)
    LimiteEffet();
  else if (d_.ModeDistribution == 2)
    LimiteEcartType();
  else if (d_.ModeDistribution == 3)
    LimiteCalibre();
}

void Run::Intervalle(const LoiMelange& haut, const LoiMelange& bas) {
  auto& g = r_.GarantieEnonce;
  auto& st = r_.Statut;
  g[3] = F(haut, r_.LimSup[3], st[3]);
  if (!deuxLimites_ || st[3] == -1) return;
  // Equal limits enclose nothing, so guarantee and status are both set to 0 without a second
  // evaluation.
  if (r_.LimInf[3] != r_.LimSup[3]) {
    int16_t s = 0;
    g[3] -= F(bas, r_.LimInf[3], s);
    st[3] = Combine(st[3], s);
  } else {
    g[3] = 0;
    st[3] = 0;
  }
}

// Relies on RepartitionLimite2 already holding the distribution function at LimSup[2], so only the
// other end of the interval is evaluated.
void Run::DeuxLimites() {
  auto& g = r_.GarantieEnonce;
  auto& st = r_.Statut;
  auto& inf = r_.LimInf;
  auto& sup = r_.LimSup;
  if (st[2] == -1) {
    st[3] = -1;
    return;
  }
  if (inf[2] == sup[2]) {
    g[3] = 0;
    return;
  }
  // Picks the end that is not LimSup[2]: with limits -3 and 2, LimSup[2] is -3 and xo becomes 2.
  const double xo = inf[3] != sup[2] ? inf[3] : sup[3];
  r_.LimiteBasse = inf[3];
  r_.LimiteHaute = sup[3];
  const double Fo = F(xo, st[3]);
  g[3] = std::fabs(r_.RepartitionLimite2 - Fo);
  if (st[3] == -1) return;
  r_.ProbaEntreLimites = g[3];
  if (!sousLimitePose_) return;
  // If the other limit lies higher, the middle part comes out of the upper probability, otherwise
  // out of the lower one. With 0.1 at -3 and 0.7 at 2, the middle is 0.6, the upper part drops
  // from 0.9 to 0.3 and the three still add up to 1.
  if (Fo > r_.ProbaSousLimite)
    r_.ProbaSurLimite -= g[3];
  else
    r_.ProbaSousLimite -= g[3];
}

void Run::LimiteEffet() {
  auto& g = r_.GarantieEnonce;
  auto& st = r_.Statut;
  auto& inf = r_.LimInf;
  auto& sup = r_.LimSup;
  // Flag -1 asks directly for the probability between -x and x.
  g[1] = signe_ ? F(sup[1], st[1], -1) : F(sup[1], st[1]);
  const LoiMelange ecart = Variante(2, &aEcart_, &zeros_), bas = Variante(1, &aEcart_, &zeros_);
  if (!signe_) {
    EnonceAbsolu(ecart, bas);
    return;
  }
  inf[2] = d_.MinimaDistri[1];
  const double p = F(sup[2], st[2]);
  r_.RepartitionLimite2 = p;
  if (st[2] != -1) {
    r_.ProbaSousLimite = p;
    r_.ProbaSurLimite = 1 - p;
    sousLimitePose_ = true;
  }
  r_.LimiteBasse = r_.LimiteHaute = sup[2];
  // The side follows the sign of the observed effect: above the limit when it is 0 or positive,
  // below it when negative.
  g[2] = P(d_.MelangeD) >= 0 ? 1 - p : p;
  if (!deuxLimites_) {
    // The interval symmetric about the observed effect, one end at the limit.
    const double x1 = sup[3];
    // An effect of 1.2 with limit 0.5 mirrors to 1.9, so the interval is 0.5 to 1.9; a value of
    // 0.1 at the limit gives it a guarantee of 0.8.
    inf[3] = 2 * P(d_.MelangeD) - x1;
    if (inf[3] > x1) {
      sup[3] = inf[3];
      inf[3] = x1;
    }
    g[3] = std::fabs(1 - 2 * r_.RepartitionLimite2);
    st[3] = st[2];
  } else {
    DeuxLimites();
  }
  // Replaces statement 3 only; the summary probabilities already set stay as they are.
  if (d_.AvecEcart) IntervalleEcart(ecart, bas);
}

void Run::LimiteEcartType() {
  auto& g = r_.GarantieEnonce;
  auto& st = r_.Statut;
  auto& inf = r_.LimInf;
  auto& sup = r_.LimSup;
  const int16_t s = P(d_.MelangeP) == 1 ? -1 : 0;
  g[1] = F(sup[1], st[1], s);
  if (st[1] != -1) {
    r_.ProbaSousLimite = g[1];
    r_.ProbaSurLimite = 1 - g[1];
  }
  r_.LimiteBasse = r_.LimiteHaute = sup[1];
  if (!deuxLimites_) {
    st[2] = st[1];
    g[2] = 1 - g[1];
    g[3] = std::fabs(1 - 2 * g[2]);
    st[3] = st[1];
    // The mirror limit, whose distribution function is 1 - F(x).
    int16_t inutile = 0;
    // With g[1] = 0.9 the mirror is the 0.1 quantile, which leaves the 0.8 stored in g[3] between
    // the two limits. Its status is dropped.
    inf[3] = Q(g[2], inutile);
    if (sup[3] < inf[3]) std::swap(sup[3], inf[3]);
    return;
  }
  const double p = F(sup[2], st[2], s);
  // The lower probability stays the one under the smaller limit, while the upper one now counts
  // from the larger limit.
  if (st[2] != -1) {
    r_.LimiteHaute = sup[2];
    r_.ProbaSurLimite = 1 - p;
  }
  if (sup[1] != sup[2]) {
    st[3] = st[2];
    g[3] = std::fabs(p - g[1]);
    if (st[3] != -1) r_.ProbaEntreLimites = g[3];
  } else {
    g[3] = 0;
  }
  g[2] = 1 - p;
}

void Run::LimiteCalibre() {
  auto& g = r_.GarantieEnonce;
  auto& st = r_.Statut;
  auto& inf = r_.LimInf;
  auto& sup = r_.LimSup;
  g[1] = F(sup[1], st[1], -1);
  const LoiMelange ecart = Variante(1, &aEcart_, &d_.MelangeD);
  const bool correlation = d_.ModeCorrelation >= 1;
  if (!correlation && !signe_) {
    EnonceAbsolu(ecart, ecart);
    return;
  }
  const double p = F(sup[2], st[2]);
  r_.RepartitionLimite2 = p;
  if (!correlation) {
    inf[2] = d_.MinimaDistri[1];
    if (st[2] != -1) {
      r_.ProbaSousLimite = p;
      r_.ProbaSurLimite = 1 - p;
      sousLimitePose_ = true;
    }
    r_.LimiteBasse = r_.LimiteHaute = sup[2];
    const std::string tete = d_.EtiquetteParametre.substr(0, 2);
    g[2] = p;
    // The first two characters of the label take precedence; the sign of the first MelangeA
    // decides only when they match neither prefix.
    if (tete == "L{" || (tete != "L}" && P(d_.MelangeA) >= 0)) {
      g[2] = 1 - p;
      r_.EnonceComplementaire = true;
    }
  } else if (p < 0.5) {
    // A correlation reports the larger side: p = 0.2 becomes 0.8 and is flagged as the complement.
    g[2] = 1 - p;
    r_.EnonceComplementaire = true;
  } else {
    g[2] = p;
  }
  if (!deuxLimites_) {
    inf[3] = Q(1 - r_.RepartitionLimite2, r_.StatutSup2);
    if (sup[3] < inf[3]) std::swap(sup[3], inf[3]);
    st[3] = st[2] == -1 || r_.StatutSup2 == -1 ? -1 : st[2];
    // Unaffected by the complement taken above, since 0.2 and 0.8 both give 0.6.
    g[3] = std::fabs(1 - 2 * g[2]);
  } else {
    DeuxLimites();
  }
  if (d_.AvecEcart) IntervalleEcart(ecart, ecart);
}

void Run::EnonceAbsolu(const LoiMelange& haut, const LoiMelange& bas) {
  auto& g = r_.GarantieEnonce;
  auto& st = r_.Statut;
  if (deuxLimites_) {
    g[2] = 1 - F(r_.LimSup[2], st[2]);
  } else {
    // With one limit statements 1 and 2 share it, so the first evaluation is reused and a failure
    // stays -1 instead of becoming 2.
    st[2] = st[1];
    g[2] = st[1] == -1 ? -1 : 1 - g[1];
  }
  Intervalle(haut, bas);
}

void Run::IntervalleEcart(const LoiMelange& haut, const LoiMelange& bas) {
  // With two limits, Intervalle subtracts the value at this 0; with one, it keeps the value at
  // |L3_| alone.
  r_.LimInf[3] = 0;
  r_.LimSup[3] = std::fabs(L3_);
  r_.Statut[3] = 0;
  Intervalle(haut, bas);
}

void Run::ModeGarantie() {
  r_.Precision = 1e-9;
  const double g = r_.ProbaDonnee;
  for (int k = 1; k <= 3; ++k) r_.GarantieEnonce[size_t(k)] = g;
  auto& inf = r_.LimInf;
  auto& sup = r_.LimSup;
  const auto& mini = d_.MinimaDistri;
  auto egale = [&] {
    // Equal tails: g = 0.9 takes the 0.05 and 0.95 quantiles.
    inf[3] = Q((1 - g) / 2, r_.StatutInf3);
    sup[3] = Q((1 + g) / 2, r_.StatutSup3);
  };
  if (d_.ModeDistribution == 1) {
    // With flag -1 the quantile is the x for which the interval from -x to x holds probability g.
    sup[1] = d_.ModeCorrelation > 0 || signe_ ? Q(g, r_.StatutSup1, -1) : Q(g, r_.StatutSup1);
    inf[1] = -sup[1];
    const LoiMelange ecart = Variante(2, &aEcart_, &zeros_);
    inf[2] = mini[1];
    if (!signe_) {
      sup[2] = Q(1 - g, r_.StatutSup2);
      inf[3] = mini[2];
      sup[3] = Q(ecart, g, r_.StatutSup3);
      return;
    }
    // For g = 0.9 a positive effect takes the 0.1 quantile, leaving 0.9 above it; a negative one
    // takes the 0.9 quantile, leaving 0.9 below.
    sup[2] = Q(P(d_.MelangeD) >= 0 ? 1 - g : g, r_.StatutSup2);
    if (!d_.AvecEcart) {
      egale();
    } else {
      inf[3] = mini[2];
      sup[3] = Q(ecart, g, r_.StatutSup3);
    }
  } else if (d_.ModeDistribution == 2) {
    inf[1] = mini[1];
    sup[1] = Q(g, r_.StatutSup1);
    inf[2] = mini[2];
    sup[2] = Q(1 - g, r_.StatutSup2);
    const LoiMelange l = Variante(2, nullptr, nullptr);
    inf[3] = Q(l, (1 - g) / 2, r_.StatutInf3);
    sup[3] = Q(l, (1 + g) / 2, r_.StatutSup3);
  } else if (d_.ModeDistribution == 3) {
    sup[1] = signe_ ? Q(g, r_.StatutSup1, -1) : Q(g, r_.StatutSup1);
    inf[1] = -sup[1];
    inf[2] = mini[1];
    if ((!signe_ || d_.AvecEcart) && d_.ModeCorrelation < 1) {
      sup[2] = Q(1 - g, r_.StatutSup2);
      LoiMelange l = Variante(2, &aEcart_, &d_.MelangeD);
      // Changes the local copy only, after Variante has replaced the noncentralities and
      // locations.
      l.Param1 = l.Param2 = d_.MelangeP;
      sup[3] = Q(l, g, r_.StatutSup3);
      // Returns before the label test, so EnonceComplementaire stays false on this path.
      return;
    }
    double p = g;
    const std::string tete = d_.EtiquetteParametre.substr(0, 2);
    if (tete == "L{" || (tete != "L}" && P(d_.MelangeA) >= 0)) {
      p = 1 - g;
      r_.EnonceComplementaire = true;
    }
    sup[2] = Q(p, r_.StatutSup2);
    egale();
  }
}

}  // namespace

void CalculeEnonces(const DonneesEnonces& d, EvaluateurEnonces& ev, ResultatsEnonces& r) { Run(d, ev, r).Execute(); }
