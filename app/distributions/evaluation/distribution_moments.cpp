/*
 * Finds the moments of one law or of a finite mixture, and those of a sample file. Melange sends a
 * single component straight to MomentsBruts; for more, it adds the components' raw moments by
 * weight, turns the sums into central moments, and only then has DeplaceMoments apply the whole's
 * c and d. The two public mixture calls differ in whether texts are formed. MomentsDistribution
 * skips the mixture and works in static storage kept from call to call.
 */
#include "app/distributions/evaluation/distribution_moments.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>

#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/paths.h"
#include "app/support/number_display.h"

namespace {

// Moments are formed only for an untruncated law, either untransformed or with one of the two
// transformations named here.
bool Refuse(const std::string& transformation, int16_t troncature) {
  return troncature != 0 || (!transformation.empty() && transformation != "X=1-V" && transformation != "X=V-1");
}

// With several components, Echec comes back on refusal alone; a moment that does not exist shows
// in the statuses inside s, so the caller must read those too. poids must hold at least its unused
// element 0, since m is its size less one.
int16_t Melange(const std::string& code, const std::string& transformation, int16_t troncature,
                const ComposantesLoi& composantes, double c, double d, int16_t decimales, SortiesMoments& s,
                bool avecTextes) {
  const auto& [poids, P1, P2, P3, P4, P5, P6, P7] = composantes;
  s.textes[46].clear();
  const size_t m = poids.size() - 1;
  // A single component with a scale of its own is moved by that scale and location in place of c
  // and d, so MomentsBruts has one move to make.
  if (m == 1 && P7[1] != 0 && d == 1) {
    c = P6[1];
    d = P7[1];
  }
  if (Refuse(transformation, troncature)) {
    s.moyenne.statut = statut_loi::Refus;
    s.variance = {1, statut_loi::Refus};
    return statut_loi::Echec;
  }
  if (m == 1)
    return MomentsBruts(code, transformation, troncature, P1[1], P2[1], P3[1], P4[1], P5[1], c, d, P1, decimales, s,
                        avecTextes);

  std::array<double, 5> M{};
  std::array<bool, 5> present{false, true, true, true, true};
  int positifs = 0;
  for (size_t i = 1; i <= m; ++i) {
    if (!(poids[i] > 0)) continue;
    ++positifs;
    MomentsBruts(code, transformation, troncature, P1[i], P2[i], P3[i], P4[i], P5[i], P6[i], P7[i], poids, decimales,
                 s, avecTextes);
    // Without a mean in one weighted component the mixture has none, nor any higher moment, so the
    // sum stops here with that status left in s.bruts[1].
    if (s.bruts[1].statut != statut_loi::Succes) return statut_loi::Succes;
    // A sum that leaves the doubles makes its order unavailable, where its
    // failure left the last component's moments with their statuses.
    for (int k = 1; k <= 4; ++k) {
      // Once false, present[k] stays false: a component lacking order 4 costs the mixture that
      // order and leaves the lower ones.
      if (s.bruts[k].statut != statut_loi::Succes) present[k] = false;
      if (present[k]) M[k] += poids[i] * s.bruts[k].valeur;
      if (!std::isfinite(M[k])) present[k] = false;
    }
  }
  // The mixture's own texts only: a component's values are not the mixture's.
  for (int i = 24; i <= 45; ++i) s.textes[i].clear();
  // The median and texts 46 to 50 are the last component's by now; they may stay only when a
  // single component has weight.
  if (positifs >= 2) {
    for (int i = 46; i <= 50; ++i) s.textes[i].clear();
    s.mediane = 0;
  }
  // Raw to central moments. For 0 and 2 at weight 1/2 each, M is 1, 2, 4, 8, giving va = 1 and m3
  // = 4 - 6 + 2 = 0.
  double mo = M[1], va = 0, m3 = 0, m4 = 0;
  if (present[2]) va = M[2] - M[1] * M[1];
  if (present[3]) m3 = M[3] - 3 * M[1] * M[2] + 2 * M[1] * M[1] * M[1];
  if (present[4]) {
    // k4 is the fourth cumulant, and adding three squared variances gives the central moment: in
    // the same case 8 - 12 - 16 + 24 - 6 = -2, then m4 = -2 + 3 = 1.
    const double k4 = M[4] - 3 * M[2] * M[2] - 4 * M[1] * M[3] + 12 * M[1] * M[1] * M[2] - 6 * std::pow(M[1], 4);
    m4 = k4 + 3 * (M[2] - M[1] * M[1]) * (M[2] - M[1] * M[1]);
  }
  // Each order needs all the lower ones, as its formula uses their sums: without order 2, orders 3
  // and 4 fail as well. The chain starts from f[0], left at zero, and so counts on Succes being 0.
  std::array<int16_t, 5> f{};
  for (int k = 1; k <= 4; ++k)
    f[k] = present[k] && f[k - 1] == statut_loi::Succes ? statut_loi::Succes : statut_loi::Echec;
  for (int k = 1; k <= 4; ++k) s.bruts[k].valeur = M[k];
  DeplaceMoments(f, mo, va, m3, m4, c, d, decimales, s, avecTextes);
  return statut_loi::Succes;
}

// A whole token read as a number, as the sample file's reader takes it.
bool LitValeur(const std::string& t, double& v) {
  if (t.empty()) return false;
  char* end = nullptr;
  v = vb::StrtodC(t.c_str(), &end);
  return end == t.c_str() + t.size() && std::isfinite(v);
}

}  // namespace

int16_t MomentsMelange(const std::string& code, const std::string& transformation, int16_t troncature,
                       const ComposantesLoi& composantes, double c, double d, int16_t decimales, SortiesMoments& s) {
  return Melange(code, transformation, troncature, composantes, c, d, decimales, s, true);
}

// Texts already in s do not all survive this call: entry 46 at least is cleared.
int16_t MomentsMelangeValeurs(const std::string& code, const std::string& transformation, int16_t troncature,
                              const ComposantesLoi& composantes, double c, double d, SortiesMoments& s) {
  return Melange(code, transformation, troncature, composantes, c, d, 0, s, false);
}

MomentsLoi MomentsDistribution(const std::string& code, const std::string& transformation, int16_t troncature,
                               double p1, double p2, double p3, double p4, double p5, double c, double d) {
  // One component with parameters 6 and 7 at 0 is MomentsBruts on c and d; the
  // noncentral families call this at every evaluation, so nothing is allocated.
  static SortiesMoments s;
  // Shared by all calls, so two calls must not overlap. Element 0 is unused, as in the component
  // arrays.
  static std::vector<double> donnees(2);
  donnees[1] = p1;
  // s still holds the previous law's moments, which must not pass for this one's.
  for (ResultatLoi* r : {&s.moyenne, &s.variance, &s.mu3, &s.asymetrie, &s.aplatissement}) r->valeur = 0;
  s.mediane = 0;
  const int16_t r = MomentsBruts(code, transformation, troncature, p1, p2, p3, p4, p5, c, d, donnees, 0, s, false);
  return {r, s.moyenne, s.variance, s.mu3, s.asymetrie};
}

// The two outputs are written only on success; at -1 they keep what the caller had in them.
int16_t MomentsTirage(const std::string& nom, double& moyenne, double& ecartType) {
  try {
    std::ifstream in(vb::WorkingFile("!Tirage-" + nom + ".tmp"), std::ios::binary);
    if (!in) return -1;
    std::string ligne, premiere;
    if (!std::getline(in, premiere)) return -1;
    if (!premiere.empty() && premiere.back() == '\r') premiere.pop_back();
    double compte = 0;
    std::istringstream tete(premiere);
    std::string jeton;
    if (!(tete >> jeton) || !LitValeur(jeton, compte)) return -1;
    std::getline(in, ligne);  // the line after the count is not read
    double s1 = 0, s2 = 0;
    int64_t n = 0;
    while (std::getline(in, ligne)) {
      // A comma separates values and is no decimal mark: "1,5" counts as the two values 1 and 5.
      for (char& ch : ligne)
        if (ch == ',' || ch == '\r' || ch == '\t') ch = ' ';
      std::istringstream valeurs(ligne);
      while (valeurs >> jeton) {
        double v = 0;
        if (!LitValeur(jeton, v)) return -1;
        ++n;
        s1 += v;
        s2 += v * v;
      }
    }
    if (n == 0) return -1;  // a read past the end
    if (static_cast<double>(n) != std::round(compte)) return -1;
    const double m = s1 / static_cast<double>(n);
    // For 1, 2, 3: s1 = 6 and s2 = 14, so m = 2 and e is the root of 14/3 - 4, about 0.816.
    const double e = vb::Sqr(s2 / static_cast<double>(n) - m * m);
    moyenne = m;
    ecartType = e;
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}

// The threshold itself is excluded: shape 3 against 1, 2, 3, 4 gives 0, 0, -1, -1.
void ExistenceMoments(double forme, double t1, double t2, double t3, double t4, int16_t& f1, int16_t& f2, int16_t& f3,
                      int16_t& f4) {
  f1 = forme <= t1 ? -1 : 0;
  f2 = forme <= t2 ? -1 : 0;
  f3 = forme <= t3 ? -1 : 0;
  f4 = forme <= t4 ? -1 : 0;
}
