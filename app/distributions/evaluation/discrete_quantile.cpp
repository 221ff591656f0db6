#include "app/distributions/evaluation/discrete_quantile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/ordinates_by_code.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/evaluation/quantile_by_code.h"
#include "app/platform/runtime/checked_math.h"

namespace {

struct Recherche {
  const std::string& code;
  int16_t tronc;
  double probaD, probaDE, min, max, D, E;
  const std::vector<double>& poids;
  const std::vector<double>* P[7];
  double c, d, a;
  LoiParCode loi = TrouveLoi(code);  // looked up once for the whole search
  // One plain component of an integer-valued law: its probabilities straight
  // from its density row, as the ordinate routine gives them at one point.
  LigneDensite ligne = nullptr;
  ComposanteDensite composante{};
  // The counting law's start and sum, from its record.
  const Famille* compte = loi.methode ? nullptr : loi.famille;
  // The integers searched stand for the law's values k + decalage (a law
  // whose values lie off the integers).
  double decalage = 0;
  // A law whose values are its list (the empirical law of its data) gives
  // each datum 1/n as its probability, whatever the point and however often
  // the datum recurs: the probability of a value is F's step there.
  const bool parSaut = loi.famille && !loi.methode && loi.famille->courbe.liste;

  // One component, untruncated, with neither position nor scale.
  bool SimpleComposante() const {
    if (poids.size() != 2 || tronc != 0 || c != 0 || d != 1) return false;
    for (const auto* v : P)
      if (v->size() < 2) return false;
    return (*P[5])[1] == 0 && (*P[6])[1] == 1;
  }

  // Neither the components nor the whole moved or scaled: the integers
  // searched are the law's own values, where its distribution function steps.
  bool ValeursPropres() const {
    if (c != 0 || d != 1 || P[5]->size() < poids.size() || P[6]->size() < poids.size()) return false;
    for (size_t i = 1; i < poids.size(); ++i)
      if ((*P[5])[i] != 0 || (*P[6])[i] != 1) return false;
    return true;
  }

  ComposantesLoi Composantes() const { return {poids, *P[0], *P[1], *P[2], *P[3], *P[4], *P[5], *P[6]}; }

  void PrepareLigne() {
    if (tronc != 0 || d == 0 || poids.size() != 2 || !(poids[1] > 0)) return;
    for (const auto* v : P)
      if (v->size() != 2) return;
    const Famille* famille = loi.methode ? nullptr : loi.famille;
    if (!famille || !famille->entiere || !famille->densite) return;
    const auto p = [this](int i) { return (*P[i])[1]; };
    if (!ComposanteAdmise(*famille, p(0), p(1), p(2), p(3), p(4), p(5), p(6))) return;
    composante.P1 = p(0);
    composante.P2 = p(1);
    composante.P3 = p(2);
    composante.P4 = p(3);
    composante.P5 = p(4);
    composante.param1 = P[0];
    composante.pas = 1;  // the integers searched lie one apart (the point mass's grid step)
    ligne = famille->densite;
  }

  // F(x), with its status in err.
  double F(double x, int16_t& err) const {
    int32_t pas = 0;
    return ValeurEtStatut(
        CalculeRepartition(loi, pas, {code, "", 1, tronc, probaD, probaDE, D, E, Composantes(), c, d}, x + decalage, 0, a),
        err);
  }

  // P(X = x); false when the ordinate routine failed.
  bool Probabilite(double x, double& q) const {
    if (parSaut) {
      int16_t e = 0, avant = 0;
      const double Fx = F(x, e), Fa = F(x - 1, avant);
      q = 0;
      if (e < 0 || avant < 0) return false;
      q = Fx - Fa;
      return true;
    }
    x += decalage;
    if (ligne) {
      q = 0;
      if (x != x) return false;
      try {
        double v = -1;
        if (x >= min && x <= max) {
          ComposanteDensite cd = composante;
          int16_t err = 0;
          v = ligne(cd, x, err);
          if (err < 0) return false;
        }
        q = v == -1 ? -1 : vb::Checked(0 + poids[1] * v);
        return true;
      } catch (const std::exception&) {
        q = 0;
        return false;
      }
    }
    TableCourbes courbes;
    TableCourbesStockees stockees;
    SurfaceSansFenetre surface;
    ResultatsOrdonnees resultats;
    const StatutLoi fait =
        CalculeOrdonnees(loi, {1, -1, 1, {code, "", 1, tronc, probaD, probaDE, D, E, Composantes(), c, d}, min, max, x,
                               min, max, 0},
                         surface, resultats, courbes, stockees);
    q = resultats.OrdonneeUnique;
    return !fait.Echoue();
  }
};

// A start near the quantile for the counting laws whose record gives their
// moments (the Poisson and negative-binomial laws, whose support is
// unbounded, and the binomial and hypergeometric laws, whose halving would
// take some log2 of the support's width): the normal approximation with its
// skewness term (Cornish–Fisher) and the half-step of the continuity
// correction. NaN where there is none (other laws, mixtures, truncation, a
// transform).
double Depart(const Recherche& s, double p) {
  const double aucun = std::nan("");
  if (!s.SimpleComposante() || !s.compte || !s.compte->departCompte) return aucun;
  double moyenne = 0, ecart = 0, asymetrie = 0;
  if (!s.compte->departCompte((*s.P[0])[1], (*s.P[1])[1], (*s.P[2])[1], moyenne, ecart, asymetrie)) return aucun;
  if (!(ecart > 0)) return aucun;
  const double z = QuantileNormaleApproche(p);
  const double k = std::ceil(moyenne + ecart * (z + asymetrie * (z * z - 1) / 6) - 0.5);
  return std::isfinite(k) ? k : aucun;
}

// The quantile of a binomial, Poisson or hypergeometric law of few values,
// summing its probabilities up from the bottom of the support by the ratio of
// neighbours. Those sums are within a relative 1e-11 of the exact ones (at most
// kTermes terms of a few roundings each, from a first term whose exponent is
// under 700), and the distribution function and single-value probabilities
// that the search compares with p are far closer still; so where p lies
// clear of the sums on both sides of an integer, by the margin, every
// comparison of the search, wherever it steps, points to that integer, which
// is its answer. NaN where it is not taken: p within the margin of a sum,
// another law or form, a support not searched from its bottom, an answer at
// the top of the range searched.
double QuantileParSomme(const Recherche& s, double p) {
  constexpr double kRelatif = 1e-11, kAbsolu = 1e-13;
  const double aucun = std::nan("");
  if (!s.SimpleComposante() || s.poids[1] != 1 || !s.compte) return aucun;
  const SommeCompte somme = s.compte->sommeCompte;
  if (!somme.debut) return aucun;
  const auto entier = [](double v) { return v == std::floor(v); };
  if (!entier(s.min) || !entier(s.max)) return aucun;
  const double a = (*s.P[0])[1], b = (*s.P[1])[1], K = (*s.P[2])[1];
  double bas = 0, haut = std::numeric_limits<double>::infinity(), premier = 0;
  if (!somme.debut(a, b, K, bas, haut, premier)) return aucun;
  if (s.min != bas || !(premier >= kPlusPetitPremier)) return aucun;
  double k = bas, P = premier, S = premier, precedente = 0;
  for (int i = 0; S < p; ++i) {
    if (i == kTermesSomme || k >= haut) return aucun;
    P *= somme.rapport(a, b, K, k);
    precedente = S;
    S += P;
    k += 1;
  }
  const double marge = kRelatif * S + kAbsolu;
  if (!(S - p > marge) || (k > bas && !(p - precedente > marge)) || !(k < s.max)) return aucun;
  return k;
}

// Below this p, 1 - p has lost the digits of p that the law's quantile at
// 1 - p would need.
constexpr double kQueueEntiere = 1e-6;

// Where the values of one component stand off the integers (0: whole values).
double OrigineComposante(const Recherche& r) {
  if (!r.loi.famille || r.loi.methode || r.poids.size() != 2) return 0;
  for (const auto* v : r.P)
    if (v->size() < 2) return 0;
  return OrigineValeurs(*r.loi.famille, (*r.P[0])[1], (*r.P[1])[1], (*r.P[2])[1], (*r.P[3])[1], (*r.P[4])[1]);
}

// The largest value k of the law with P(K >= k) >= q (> q when strict), from
// its upper tail (its complement where it has one): out from the start (the
// bottom of the range without one) by doubling steps until the tail crosses
// q, then halving; with P(K >= k) and P(K >= k + 1). The status is Echec
// where a tail fails, else that of the two tails returned (StatutCommun).
int16_t QuantileDeLaQueue(double q, bool strict, double depart, double& k, double& queueK, double& queueSuivante,
                          const std::string& Tdis, double ProbaD, double ProbaDE, double MinEntier, double MaxEntier,
                          double D, double E, const ComposantesLoi& Composantes, double Precision) {
  const auto& [Poids, Param1, Param2, Param3, Param4, NonCentre, Position, Echelle] = Composantes;
  const Recherche queue{Tdis, 0, ProbaD, ProbaDE, MinEntier, MaxEntier, D, E, Poids,
                        {&Param1, &Param2, &Param3, &Param4, &NonCentre, &Position, &Echelle}, 0, -1,
                        std::min(Precision / 10, 1e-5)};
  int16_t e = 0;
  // P(K >= k) = P(-K <= -k).
  const auto H = [&](double j) {
    e = 0;
    return j <= MinEntier ? 1.0 : (j > MaxEntier ? 0.0 : queue.F(-j, e));
  };
  const auto tient = [&](double h) { return strict ? h > q : h >= q; };
  double bas = MinEntier, haut = MaxEntier + 1;
  if (depart > MinEntier && depart <= MaxEntier) {
    const double h = H(depart);
    if (e < 0) return statut_loi::Echec;
    if (tient(h)) {
      bas = depart;
    } else {
      haut = depart;
      for (double pas = 1; haut - pas > MinEntier; pas *= 2) {
        const double g = H(haut - pas);
        if (e < 0) return statut_loi::Echec;
        if (tient(g)) {
          bas = haut - pas;
          break;
        }
        haut -= pas;
      }
    }
  }
  if (haut > MaxEntier) {
    for (double pas = 1; bas + pas <= MaxEntier; pas *= 2) {
      const double h = H(bas + pas);
      if (e < 0) return statut_loi::Echec;
      if (!tient(h)) {
        haut = bas + pas;
        break;
      }
      bas += pas;
    }
  }
  while (haut - bas > 1) {
    // Past a fractional bottom the midpoint's integer part may be the bottom itself.
    const double m = std::max(std::floor((bas + haut) / 2), std::floor(bas) + 1);
    const double h = H(m);
    if (e < 0) return statut_loi::Echec;
    (tient(h) ? bas : haut) = m;
  }
  // The law's value at or above the integer found, where the tail is the same.
  const double origine = OrigineComposante(queue);
  k = origine == 0 ? bas : origine + std::ceil(bas - origine - 1e-12 * (1 + std::fabs(bas)));
  queueK = H(k);
  const int16_t eK = e;
  queueSuivante = H(k + 1);
  return StatutCommun(eK, e);
}

// The search over the integers MinEntier … MaxEntier on the distribution
// function and the single-value probabilities: k2 the smallest integer with
// F(k2) >= p, k1 the integer below, and F at both.
double QuantileParRecherche(Recherche& s, double p, double MinEntier, double MaxEntier, double& k1, double& k2,
                            double& ProbaInf, double& ProbaSup, int16_t& Erreur) {
  auto echec = [&Erreur] {
    Erreur = -1;
    return 0.0;
  };
  try {
    if (p <= s.a || (p >= 1 - s.a && s.a > 1e-13)) s.a = 1e-13;
    Erreur = 0;
    double q = 0;
    const bool propres = s.ValeursPropres();
    // The last distribution-function value of the search, which the bounds' values take again.
    double kConnu = std::nan(""), Fconnu = 0;
    int16_t erreurConnue = 0;
    // A p however small has its quantile, which the search finds on F's own
    // lower tail: only 0 is the bottom of the range as it stands.
    if (p == 0) {
      k1 = k2 = MinEntier;
    } else if (p >= 1 - s.a) {
      k1 = MaxEntier - 1;
      k2 = MaxEntier;
    } else {
      // Where the sums settle the answer only the distribution function at its
      // two integers is left to take; a failure there leaves it to the search.
      if (const double k = QuantileParSomme(s, p); !std::isnan(k)) {
        const double avant = k > MinEntier ? k - 1 : k;
        int16_t erreurAvant = 0, erreurK = 0;
        const double Favant = s.F(avant, erreurAvant);
        const double Fk = k > avant ? s.F(k, erreurK) : 0;
        if (erreurAvant >= 0 && erreurK >= 0) {
          k1 = avant;
          k2 = k;
          ProbaInf = Favant;
          ProbaSup = Fk;
          Erreur = StatutCommun(erreurAvant, erreurK);
          return k2;
        }
      }
      s.PrepareLigne();
      // A failed single-value probability is a failure of the search, not a
      // value to search on.
      if (!s.Probabilite(MinEntier, q)) return echec();
      if (q >= p) {
        k1 = k2 = MinEntier;
      } else {
        if (!s.Probabilite(MaxEntier, q)) return echec();
        if (q >= 1 - p) {
          k1 = MaxEntier - 1;
          k2 = MaxEntier;
        } else {
          double lo = MinEntier + 1, hi = MaxEntier - 1;
          // From a start the search walks out by doubling steps until it has
          // passed the quantile, then halves; without one it halves throughout.
          const double depart = lo <= hi ? Depart(s, p) : std::nan("");
          const bool avecDepart = !std::isnan(depart);
          // The points tried are integers, as the halving's are, even where
          // the support starts at a fraction (trials of a fractional count).
          double m = std::floor(avecDepart ? std::max(lo, std::min(hi, depart)) : (lo + hi) / 2);
          double pas = avecDepart ? 1 : 0;
          int sens = 0;
          bool trouve = false;
          // Next to an end of the range the sums can point past it by a
          // rounding, where the search would try m again until it gives up:
          // there the law's own F at the end settles it when it covers p.
          const auto FinCouvre = [&](double fin) {
            int16_t e = 0;
            const double Ffin = s.F(fin, e);
            return e >= 0 && Ffin >= p;
          };
          for (int iteration = 1; iteration <= 1000 && !trouve; ++iteration) {
            int16_t err = 0;
            const double F = s.F(m, err);
            if (err < 0) return echec();
            kConnu = m;
            Fconnu = F;
            erreurConnue = err;
            int vers = 0;
            if (F >= p) {
              if (!s.Probabilite(m, q)) return echec();
              if (F - q >= p && propres && m == MinEntier + 1 && FinCouvre(MinEntier)) {
                k1 = k2 = MinEntier;
                trouve = true;
              } else if (F - q >= p) {
                hi = std::max(lo, m - 1);
                vers = -1;
              } else {
                k1 = m - 1;
                k2 = m;
                trouve = true;
              }
            } else {
              if (!s.Probabilite(m + 1, q)) return echec();
              if (F + q >= p || (propres && m == MaxEntier - 1 && FinCouvre(MaxEntier))) {
                k1 = m;
                k2 = m + 1;
                trouve = true;
              } else {
                lo = std::min(hi, m + 1);
                vers = 1;
              }
            }
            if (pas > 0 && (sens == 0 || sens == vers)) {
              sens = vers;
              m = std::floor(vers > 0 ? std::min(hi, m + pas) : std::max(lo, m - pas));
              pas *= 2;
            } else {
              pas = 0;
              m = std::floor((lo + hi) / 2);
            }
          }
          if (!trouve) return echec();
        }
      }
    }
    const auto FBorne = [&](double k, int16_t& e) {
      if (k == kConnu) {
        e = erreurConnue;
        return Fconnu;
      }
      return s.F(k, e);
    };
    // The status is that of F at both bounds returned: a failure at k1 is not
    // hidden by F at k2.
    int16_t eInf = 0, eSup = 0;
    ProbaInf = FBorne(k1, eInf);
    double Fk2 = k2 > k1 ? FBorne(k2, eSup) : ProbaInf;
    Erreur = StatutCommun(eInf, eSup);
    // The search compares p with sums of the distribution function and
    // single-value probabilities, whose roundings can put p, at a step or a few
    // ulps off it, on the other side of the distribution function's own value:
    // the answer is moved to the smallest k with F(k) >= p for the values
    // returned. The ends settled by the accuracy alone stay as they are, and so
    // does a moved or scaled law, whose steps are not at the integers. A walk
    // longer than the search's own bound is a failure, as the search's is.
    if (!(p == 0 || p >= 1 - s.a) && propres) {
      int pas = 0;
      while (Erreur >= 0 && k2 > k1 && k1 >= MinEntier && ProbaInf >= p) {
        if (++pas > 1000) return echec();
        k2 = k1;
        Fk2 = ProbaInf;
        eSup = eInf;
        if (k2 == MinEntier) break;
        k1 = k2 - 1;
        ProbaInf = s.F(k1, eInf);
        Erreur = StatutCommun(eInf, eSup);
      }
      while (Erreur >= 0 && k2 < MaxEntier && Fk2 < p) {
        if (++pas > 1000) return echec();
        k1 = k2;
        ProbaInf = Fk2;
        eInf = eSup;
        k2 = k1 + 1;
        Fk2 = s.F(k2, eSup);
        Erreur = StatutCommun(eInf, eSup);
      }
    }
    ProbaSup = k2 > k1 ? Fk2 : 0;
    return k2;
  } catch (const std::exception&) {
    return echec();
  }
}

// A law whose values are its list (the data, sorted, in Param1) with a datum
// off the integers, which the search over the integers would miss: its
// values c + d·v (the location and scale its F applies), in increasing
// order, searched by halving for the first where F reaches p; k1 the value
// before it, and F at both.
double QuantileDeLaListe(Recherche& s, double p, const std::vector<double>& donnees, double c, double d, double& k1,
                         double& k2, double& ProbaInf, double& ProbaSup, int16_t& Erreur) {
  if (!(p >= 0 && p <= 1) || !(s.a < 1)) {
    Erreur = -1;
    return 0;
  }
  std::vector<double> valeurs;
  for (size_t i = 1; i < donnees.size(); ++i) valeurs.push_back(vb::Checked(c + d * donnees[i]));
  std::sort(valeurs.begin(), valeurs.end());
  valeurs.erase(std::unique(valeurs.begin(), valeurs.end()), valeurs.end());
  if (valeurs.empty()) {
    Erreur = -1;
    return 0;
  }
  size_t bas = 0, haut = valeurs.size() - 1;
  while (bas < haut) {
    const size_t m = (bas + haut) / 2;
    int16_t e = 0;
    const double F = s.F(valeurs[m], e);
    if (e < 0) {
      Erreur = -1;
      return 0;
    }
    if (F >= p)
      haut = m;
    else
      bas = m + 1;
  }
  int16_t eInf = 0, eSup = 0;
  k2 = valeurs[bas];
  k1 = bas > 0 ? valeurs[bas - 1] : k2;
  ProbaInf = s.F(k1, eInf);
  ProbaSup = k2 > k1 ? s.F(k2, eSup) : 0;
  Erreur = eInf < 0 || eSup < 0 ? -1 : StatutCommun(eInf, eSup);
  return Erreur < 0 ? 0 : k2;
}

double QuantileEntier(double p, double& EntierInf, double& EntierSup, double& ProbaInf, double& ProbaSup,
                      const std::string& Tdis, int16_t CTronc, double ProbaD, double ProbaDE, double MinEntier,
                      double MaxEntier, double D, double E, const ComposantesLoi& Composantes, double TransPosition,
                      double TransEchelle, double Precision, int16_t& Erreur) {
  const auto& [Poids, Param1, Param2, Param3, Param4, NonCentre, Position, Echelle] = Composantes;
  {
    const LoiParCode loi = TrouveLoi(Tdis);
    const auto horsDesEntiers = [&] {
      for (size_t i = 1; i < Param1.size(); ++i)
        if (Param1[i] != std::floor(Param1[i])) return true;
      return false;
    };
    if (loi.famille && !loi.methode && loi.famille->courbe.liste && horsDesEntiers()) {
      const auto [c, d] = DeplacementDeLaLoiEntiere(Composantes, TransPosition, TransEchelle);
      Recherche s{Tdis, CTronc, ProbaD, ProbaDE, MinEntier, MaxEntier, D, E, Poids,
                  {&Param1, &Param2, &Param3, &Param4, &NonCentre, &Position, &Echelle}, TransPosition,
                  TransEchelle, std::min(Precision / 10, 1e-5)};
      try {
        return QuantileDeLaListe(s, p, Param1, c, d, EntierInf, EntierSup, ProbaInf, ProbaSup, Erreur);
      } catch (const std::exception&) {
        Erreur = -1;
        return 0;
      }
    }
  }
  // The location and scale that the distribution function applies (one
  // component's own, else those of the call). A law moved or scaled up takes
  // the values c + d·k of its own integers k, where its distribution function
  // steps: the search runs over k in the range of the law's own integers (the
  // support bounds of an integer-valued law are its own), and the answer is
  // the moved value. The truncation bounds count in steps of 1 and a negative
  // scale is left as the distribution function leaves it.
  const auto [c, d] = DeplacementDeLaLoiEntiere(Composantes, TransPosition, TransEchelle);
  if (CTronc == 0 && d > 0 && (c != 0 || d != 1) && std::isfinite(c) && std::isfinite(d)) {
    const std::vector<double> zero(Position.size(), 0.0), un(Echelle.size(), 1.0);
    QuantileEntier(p, EntierInf, EntierSup, ProbaInf, ProbaSup, Tdis, CTronc, ProbaD, ProbaDE, MinEntier, MaxEntier, D,
                   E, {Poids, Param1, Param2, Param3, Param4, NonCentre, zero, un}, 0, 1, Precision, Erreur);
    if (Erreur < 0) return 0;
    EntierInf = vb::Checked(c + d * EntierInf);
    EntierSup = vb::Checked(c + d * EntierSup);
    return EntierSup;
  }
  // Scaled by d < 0 the law takes c + d·k, falling in k: P(X <= c + d·k) =
  // P(K >= k), so its quantile at p is c + d·k for the least k with P(K > k)
  // < p: the law's own quantile at 1 - p, one integer further where its F
  // lands on 1 - p itself.
  if (CTronc == 0 && d < 0 && std::isfinite(c) && std::isfinite(d) && p > 0 && p < 1) {
    const std::vector<double> zero(Position.size(), 0.0), un(Echelle.size(), 1.0);
    if (p < kQueueEntiere) {
      double k = 0;
      Erreur = QuantileDeLaQueue(p, false, std::nan(""), k, ProbaSup, ProbaInf, Tdis, ProbaD, ProbaDE, MinEntier,
                                 MaxEntier, D, E, {Poids, Param1, Param2, Param3, Param4, NonCentre, zero, un},
                                 Precision);
      if (Erreur < 0) return 0;
      EntierInf = vb::Checked(c + d * (k + 1));
      EntierSup = vb::Checked(c + d * k);
      return EntierSup;
    }
    double k = QuantileEntier(1 - p, EntierInf, EntierSup, ProbaInf, ProbaSup, Tdis, CTronc, ProbaD, ProbaDE,
                              MinEntier, MaxEntier, D, E, {Poids, Param1, Param2, Param3, Param4, NonCentre, zero, un},
                              0, 1, Precision, Erreur);
    if (Erreur < 0) return 0;
    Recherche propre{Tdis, CTronc, ProbaD, ProbaDE, MinEntier, MaxEntier, D, E, Poids,
                     {&Param1, &Param2, &Param3, &Param4, &NonCentre, &zero, &un}, 0, 1,
                     std::min(Precision / 10, 1e-5)};
    int16_t eK = 0;
    double Fk = propre.F(k, eK);
    if (eK >= 0 && std::fabs(Fk - (1 - p)) <= 1e-14) {
      k += 1;
      Fk = propre.F(k, eK);
    }
    // P(X <= c + d·k) = 1 - F(k - 1) and, one value of X below, 1 - F(k).
    int16_t e = 0;
    const double Favant = k > MinEntier && eK >= 0 ? propre.F(k - 1, e) : 0;
    // A failed F at either value fails the quantile; their flags go out with
    // the quantile's own.
    if (StatutCommun(eK, e) < 0) {
      Erreur = -1;
      return 0;
    }
    Erreur = StatutCommun(Erreur, StatutCommun(eK, e));
    EntierInf = vb::Checked(c + d * (k + 1));
    EntierSup = vb::Checked(c + d * k);
    ProbaInf = 1 - Fk;
    ProbaSup = 1 - Favant;
    return EntierSup;
  }
  Recherche s{Tdis, CTronc, ProbaD, ProbaDE, MinEntier, MaxEntier, D, E, Poids,
              {&Param1, &Param2, &Param3, &Param4, &NonCentre, &Position, &Echelle}, TransPosition, TransEchelle,
              std::min(Precision / 10, 1e-5)};
  if (!(p >= 0 && p <= 1) || !(s.a < 1)) {
    Erreur = -1;
    return 0;
  }
  const bool propres = CTronc == 0 && s.ValeursPropres();
  try {
    // Above 1/2, F near 1 has lost the digits of 1 - p: the least k with F(k)
    // >= p is the greatest with P(K >= k) > 1 - p, on the upper tail.
    if (propres && p > 0.5 && p < 1) {
      double k = 0, queueK = 0, queueSuivante = 0;
      const int16_t eQueue = QuantileDeLaQueue(1 - p, true, Depart(s, p), k, queueK, queueSuivante, Tdis, ProbaD,
                                               ProbaDE, MinEntier, MaxEntier, D, E, Composantes, Precision);
      if (eQueue < 0) {
        Erreur = -1;
        return 0;
      }
      // A p on a step of F, as F computes it, is that step's value, where the
      // tail lies within F's roundings (a few ulps of 1) above 1 - p and F
      // still holds the digits of the tail. The values returned are F's own.
      int16_t e = 0;
      double Favant = k > MinEntier ? s.F(k - 1, e) : 0;
      if (e >= 0 && k > MinEntier && 1 - p >= kQueueEntiere && queueK - (1 - p) <= 1e-15 && Favant >= p) {
        k -= 1;
        Favant = k > MinEntier ? s.F(k - 1, e) : 0;
      }
      int16_t eK = 0;
      const double Fk = e >= 0 ? s.F(k, eK) : 0;
      // The tail's own flag (an approximated tail) goes out with F's.
      Erreur = StatutCommun(eQueue, StatutCommun(e, eK));
      EntierSup = k;
      EntierInf = k > MinEntier ? k - 1 : k;
      ProbaInf = k > MinEntier ? Favant : Fk;
      ProbaSup = k > MinEntier ? Fk : 0;
      return k;
    }
  } catch (const std::exception&) {
    Erreur = -1;
    return 0;
  }
  // A law whose values lie off the integers is searched on the integers
  // below them, each standing for the value it is moved to.
  const double origine = propres ? OrigineComposante(s) : 0;
  if (origine == 0) return QuantileParRecherche(s, p, MinEntier, MaxEntier, EntierInf, EntierSup, ProbaInf, ProbaSup,
                                                Erreur);
  s.decalage = origine - std::floor(origine);
  const double jeu = 1e-12 * (1 + std::fabs(MinEntier));
  const double k = QuantileParRecherche(s, p, std::ceil(MinEntier - s.decalage - jeu),
                                        std::floor(MaxEntier - s.decalage + jeu), EntierInf, EntierSup, ProbaInf,
                                        ProbaSup, Erreur);
  if (Erreur < 0) return k;
  EntierInf += s.decalage;
  EntierSup += s.decalage;
  return EntierSup;
}

}  // namespace

QuantileDiscretTrouve CalculeQuantileDiscret(double p, const LoiDiscreteDonnee& loi, double MinEntier, double MaxEntier,
                                             double Precision) {
  QuantileDiscretTrouve t;
  t.Resultat.valeur = QuantileEntier(p, t.EntierInf, t.EntierSup, t.ProbaInf, t.ProbaSup, loi.Tdis, loi.CTronc,
                                     loi.ProbaD, loi.ProbaDE, MinEntier, MaxEntier, loi.D, loi.E, loi.Composantes,
                                     loi.TransPosition, loi.TransEchelle, Precision, t.Resultat.statut);
  return t;
}
