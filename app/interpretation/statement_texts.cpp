#include "app/interpretation/statement_texts.h"

#include <algorithm>

#include "app/support/number_display.h"

namespace {

double Premier(const std::vector<double>& v) { return v.size() > 1 ? v[1] : 0; }

class Ecriture {
 public:
  Ecriture(const DonneesEnonces& d, const ResultatsEnonces& r, const DonneesTextes& t) : d_(d), r_(r), t_(t) {
    st_ = r.Statut;
    inf3_ = r.StatutInf3;
    sup3_ = r.StatutSup3;
    sup1_ = r.StatutSup1;
    sup2_ = r.StatutSup2;
  }
  TextesEnonces Execute();

 private:
  std::string Lim(double v) const {
    return FormateNombre(v / r_.FacteurExpression, t_.DecimalesLimites) + r_.UniteExpression;
  }
  std::string Pr(double p) const { return FormateNombre(p, d_.DecimalesProbabilites); }
  void Approximations();
  void Enonces();
  void Resume();
  void Intervalles();
  // The mark of curve k from a to b, kept inside the plotted range.
  void Marque(int k, double a, double b);

  const DonneesEnonces& d_;
  const ResultatsEnonces& r_;
  const DonneesTextes& t_;
  std::array<int16_t, 4> st_{};
  int16_t inf3_ = 0, sup3_ = 0, sup1_ = 0, sup2_ = 0;
  std::array<std::string, 4> approx_;
  TextesEnonces x_;
};

TextesEnonces Ecriture::Execute() {
  Approximations();
  Enonces();
  Resume();
  Intervalles();
  return x_;
}

// An approximate evaluation marks its statement and then counts as a success.
void Ecriture::Approximations() {
  auto approche = [](std::initializer_list<int16_t*> statuts) {
    bool a = false;
    for (int16_t* s : statuts)
      if (*s == 22) {
        a = true;
        *s = 0;
      }
    return a;
  };
  if (approche({&st_[1], &sup1_})) approx_[1] = t_.MarqueApproximation;
  if (approche({&st_[2], &sup2_})) approx_[2] = t_.MarqueApproximation;
  if (approche({&st_[3], &inf3_, &sup3_})) approx_[3] = t_.MarqueApproximation;
}

void Ecriture::Enonces() {
  const auto& g = r_.GarantieEnonce;
  const auto& inf = r_.LimInf;
  const auto& sup = r_.LimSup;
  const std::string& e = d_.EtiquetteParametre;
  const bool mode13 = d_.ModeDistribution == 1 || d_.ModeDistribution == 3;
  auto garantie = [&](int k) { return t_.MotGarantie + t_.SigneEchelleInverse + Pr(g[k]) + approx_[k]; };

  // A statement fails with its evaluation or with the quantile of one of
  // its limits; it then shows no guarantee.
  const bool echec3 = g[3] < 0 || st_[3] == -1 || inf3_ == -1 || sup3_ == -1;
  std::string& e3 = x_.Enonce[3];
  if (echec3) {
    e3 = t_.CalculImpossible;
  } else if (mode13 && d_.ModeCorrelation <= 0 && (Premier(d_.MelangeP) != 1 || d_.AvecEcart)) {
    e3 = t_.EtiquetteEcart + "<" + Lim(sup[3]);
    if (!d_.AvecEcart && r_.DeuxLimites) e3 = Lim(inf[3]) + "<" + e3;
  } else if (mode13) {
    e3 = Lim(inf[3]) + "<" + e + "#<" + Lim(sup[3]);
  } else if (d_.ModeDistribution == 2) {
    e3 = Lim(inf[3]) + "<" + e + "<" + Lim(sup[3]);
  }
  if (!echec3) x_.Garantie[3] = garantie(3);
  if (!r_.Enonces12) return;

  const bool echec1 = g[1] < 0 || st_[1] != 0 || sup1_ == -1, echec2 = g[2] < 0 || st_[2] != 0 || sup2_ == -1;
  if (!echec1) x_.Garantie[1] = garantie(1);
  if (!echec2) x_.Garantie[2] = garantie(2);
  std::string absolu = e;
  if (mode13 && Premier(d_.MelangeP) <= 1) absolu = "|" + e + "|";
  x_.Enonce[2] = echec2 ? t_.CalculImpossible : e + r_.SigneEnonce2 + Lim(sup[2]);
  x_.Enonce[1] = echec1 ? t_.CalculImpossible : absolu + "<" + Lim(sup[1]);
}

void Ecriture::Resume() {
  double bas = r_.LimiteBasse, haut = r_.LimiteHaute;
  if (d_.Exprimer) {
    bas /= r_.FacteurExpression;
    haut /= r_.FacteurExpression;
  }
  const std::string& e = d_.EtiquetteParametre;
  const std::string b = FormateNombre(bas, t_.DecimalesLimites) + r_.UniteExpression;
  const std::string h = FormateNombre(haut, t_.DecimalesLimites) + r_.UniteExpression;
  if (r_.ProbaSousLimite > 0) x_.Resume[1] = "Pr(" + e + "<" + b + ") = " + Pr(r_.ProbaSousLimite);
  if (r_.ProbaEntreLimites > 0) x_.Resume[2] = "Pr(" + b + "<" + e + "<" + h + ") = " + Pr(r_.ProbaEntreLimites);
  if (r_.ProbaSurLimite > 0) x_.Resume[3] = "Pr(" + e + ">" + h + ") = " + Pr(r_.ProbaSurLimite);
}

void Ecriture::Marque(int k, double a, double b) {
  const size_t i = size_t(k);
  const double mini = t_.MinAbscisses[i], maxi = t_.MaxAbscisses[i];
  double etendue = maxi - mini;
  if (etendue == 0) etendue = 1;
  const double u = (std::max(a, mini) - mini) / etendue, v = (std::max(a, std::min(b, maxi)) - mini) / etendue;
  // A mark reduced to a point at either end would show as a dot on the axis.
  if (u == v && (u == 0 || u == 1)) return;
  x_.Marque[i] = true;
  x_.MarqueDebut[i] = u;
  x_.MarqueFin[i] = v;
}

void Ecriture::Intervalles() {
  auto& l1 = x_.Limites1;
  auto& l2 = x_.Limites2;
  auto& types = x_.TypesIntervalle;
  const auto& mini = d_.MinimaDistri;
  const auto& maxi = d_.MaximaDistri;
  for (size_t k = 1; k <= 3; ++k) {
    l1[k] = r_.LimInf[k];
    l2[k] = r_.LimSup[k];
  }
  l1[1] = std::max(l1[1], mini[1]);
  l2[1] = std::min(l2[1], maxi[1]);
  l1[3] = std::max(l1[3], mini[2]);
  l2[3] = std::min(l2[3], maxi[2]);

  if (r_.Enonces12) {
    if (sup2_ != -1) {
      double a = t_.MinAbscisses[2], b = r_.LimSup[2];
      if (r_.SigneEnonce2 != ">") {
        types[2] = 1;
      } else {
        a = r_.LimSup[2];
        b = t_.MaxAbscisses[2];
        types[2] = 2;
        l1[2] = l2[2];
        l2[2] = t_.MaxAbscisses[2];
      }
      l1[2] = std::max(l1[2], mini[1]);
      l2[2] = std::min(l2[2], maxi[1]);
      Marque(2, a, b);
    }
    if (sup1_ != -1) {
      types[1] = Premier(d_.MelangeP) != 1 || d_.ModeDistribution == 2 ? 1 : 3;
      Marque(1, r_.LimInf[1], r_.LimSup[1]);
    }
  }
  if (inf3_ != -1 && sup3_ != -1) {
    types[3] = 3;
    Marque(3, r_.LimInf[3], r_.LimSup[3]);
  }
}

}  // namespace

TextesEnonces EcritTextesEnonces(const DonneesEnonces& d, const ResultatsEnonces& r, const DonneesTextes& t) {
  return Ecriture(d, r, t).Execute();
}
