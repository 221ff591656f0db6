// The probe fed whole tables of codes at once: each line answered, densities
// integrating to the distribution function's increments, probabilities its
// steps, quantiles inverting it, and hostile values answered with a flag.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/codes/distribution_codes.h"
#include "built_libraries.h"
#include "testing/temporary_folder.h"

namespace {

struct Reponse {
  std::string texte;
  double valeur = 0;
  int flag = 99;
};

// Runs the probe on the lines and gives one answer per line read.
std::vector<Reponse> Sonde(const std::vector<std::string>& lignes) {
  const TemporaryFolder dossier{"d20_probe"};
  const auto entree = dossier / "in.txt";
  {
    std::ofstream out(entree);
    for (const auto& l : lignes) out << l << '\n';
  }
  // The folder's path may hold blanks and apostrophes: it is quoted for the shell.
  std::string cite = "'";
  for (char c : entree.string()) cite += c == '\'' ? std::string("'\\''") : std::string(1, c);
  cite += "'";
  const std::string commande = std::string(TARVO_BIN_DIR) + "/tests/distribution_probe < " + cite;
  std::vector<Reponse> r;
  if (FILE* f = popen(commande.c_str(), "r")) {
    char tampon[256];
    while (std::fgets(tampon, sizeof tampon, f)) {
      Reponse a;
      a.texte = tampon;
      if (!a.texte.empty() && a.texte.back() == '\n') a.texte.pop_back();
      std::istringstream in(a.texte);
      std::string v;
      if (std::getline(in, v, '\t') && in >> a.flag) a.valeur = std::strtod(v.c_str(), nullptr);
      r.push_back(a);
    }
    pclose(f);
  }
  return r;
}

std::string Ligne(char K, const std::string& code, const std::array<double, 7>& p, double x) {
  std::ostringstream s;
  s.precision(17);
  s << K << ' ' << code;
  for (double v : p) s << ' ' << v;
  s << ' ' << x;
  return s.str();
}

struct Loi {
  std::string code;
  std::array<double, 7> p;
};

class DistributionProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    if (!std::filesystem::exists(std::string(TARVO_BIN_DIR) + "/tests/distribution_probe"))
      GTEST_SKIP() << "the probe is not built";
  }
};

// Fed line by line through a pipe that stays open, the probe answers each line
// before the next one comes: its buffered output is written when input runs dry.
TEST_F(DistributionProbe, AnswersALineWhileItsInputStaysOpen) {
  int versSonde[2], depuisSonde[2];
  ASSERT_EQ(pipe(versSonde), 0);
  ASSERT_EQ(pipe(depuisSonde), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(versSonde[0], 0);
    dup2(depuisSonde[1], 1);
    for (int f : {versSonde[0], versSonde[1], depuisSonde[0], depuisSonde[1]}) close(f);
    const std::string sonde = std::string(TARVO_BIN_DIR) + "/tests/distribution_probe";
    execl(sonde.c_str(), sonde.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(versSonde[0]);
  close(depuisSonde[1]);
  const std::string ligne = "F nor 0 0 0 0 0 0 1 0\n";
  ASSERT_EQ(write(versSonde[1], ligne.data(), ligne.size()), ssize_t(ligne.size()));
  pollfd reponse{depuisSonde[0], POLLIN, 0};
  const bool repondu = poll(&reponse, 1, 60000) == 1;
  char tampon[64] = {};
  if (repondu) { EXPECT_GT(read(depuisSonde[0], tampon, sizeof tampon - 1), 0); }
  close(versSonde[1]);
  close(depuisSonde[0]);
  if (!repondu) kill(pid, SIGKILL);
  int etat = 0;
  waitpid(pid, &etat, 0);
  ASSERT_TRUE(repondu) << "no answer while the input stayed open";
  EXPECT_EQ(std::string(tampon), "0.5\t0\n");
}

TEST_F(DistributionProbe, ReadsItsLines) {
  const auto r = Sonde({"# a comment", "F nor 0 0 0 0 0 0 1 0", "Q nor 0 0 0 0 0 0 1", "D nor 0 0 0 0 0 0 1 x",
                        "Z nor 0 0 0 0 0 0 1 0", "Q nor 0 0 0 0 0 0 1 0.975", "F zzz 0 0 0 0 0 0 1 0"});
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0].texte, "0.5\t0");
  for (int i : {1, 2, 3}) EXPECT_EQ(r[i].texte, "bad input");
  EXPECT_EQ(r[4].texte, "1.9599639845400536\t0");  // z 0.975 of the published tables, 1.959964
  EXPECT_EQ(r[5].flag, -1);
}

// Continuous codes with a density of their own (not the interpolated
// forms of the discrete laws, nor an approximated law or the Psi-square
// series, whose density is summed to 1e-5). Quantiles at F of the middle.
// For "pF" the integral ties the distribution function to the density's
// noncentral F, the law its notation names.
TEST_F(DistributionProbe, DensitiesIntegrateAndQuantilesInvert) {
  const std::vector<Loi> lois = {
      {"nor", {0, 0, 0, 0, 0, 0, 1}},   {"tg", {0, 5, 0, 0, 0, 1, 2}},    {"cau", {0, 0, 0, 0, 0, 0, 1}},
      {"Exp", {0, 0, 0, 0, 0, 0, 1}},   {"Gamma", {0, 3, 0, 0, 0, 0, 1}}, {"Bet", {2, 3, 0, 0, 0, 0, 1}},
      {"Uni", {0, 0, 0, 0, 0, 0, 1}},   {"tri", {0, 0, 0, 0, 0.3, 0, 1}}, {"La", {0, 0, 0, 0, 0, 0, 1}},
      {"lo4", {2, 3, 0, 0, 0, 0, 1}},   {"Lno", {0, 0, 0, 0, 0.5, 0, 1}}, {"Wei", {0, 0, 0, 0, 2, 0, 1}},
      {"Gum", {0, 0, 0, 0, 0, 0, 1}},   {"Val1", {0, 0, 0, 0, 0, 0, 1}},  {"par1", {3, 0, 0, 0, 0, 0, 1}},
      {"par2", {3, 0, 0, 0, 0, 0, 1}},  {"F", {4, 10, 0, 0, 0, 0, 1}},    {"khi", {0, 4, 0, 0, 0, 0, 1}},
      {"kh2", {0, 4, 0, 0, 0, 0, 1}},   {"Ray", {0, 0, 0, 0, 0, 0, 1}},   {"Max", {0, 0, 0, 0, 0, 0, 1}},
      {"phi", {0, 4, 0, 0, 0, 0, 1}},   {"Ph2", {0, 4, 0, 0, 0, 0, 1}},   {"BetII", {2, 3, 0, 0, 0, 0, 1}},
      {"IG", {0, 0, 0, 0, 2, 0, 1}},    {"BS", {0, 0, 0, 0, 0.5, 0, 1}},  {"FE", {0, 0, 0, 0, 1.5, 0, 1}},
      {"Fnc", {3, 10, 0, 0, 2, 0, 1}},  {"Kp", {0, 5, 10, 0, 1.5, 0, 1}}, {"tnc", {0, 5, 0, 0, 1, 0, 1}},
      {"Bu3", {2, 3, 0, 0, 0, 0, 1}},   {"Bu12", {2, 3, 0, 0, 0, 0, 1}},
      {"kap", {0.2, 0.1, 0, 0, 0, 0, 1}}, {"lg", {0, 2, 0, 0, 1, 0, 1}},  {"LG", {0.2, 0.2, 0, 0, 0, 0, 1}},
      {"FP", {0, 0, 0, 0, 2, 0, 1}},    {"DGP", {0, 2, 0, 0, 0.5, 0, 1}}, {"lo", {0, 0, 0, 0, 0, 3, 2}},
      // The unused shape of each logistic type holds 0, as the window leaves it.
      {"lo1", {0, 2, 0, 0, 0, 0, 1}},   {"lo2", {3, 0, 0, 0, 0, 0, 1}},   {"lo3", {2.5, 0, 0, 0, 0, 0, 1}},
      {"pF", {3, 0, 12, 1.5, 2.5, 0, 1}}};
  InitialiseCodesDistributions();
  std::vector<std::string> bornes;
  for (const auto& l : lois) {
    bornes.push_back(Ligne('Q', l.code, l.p, 0.05));
    bornes.push_back(Ligne('Q', l.code, l.p, 0.95));
  }
  const auto q = Sonde(bornes);
  ASSERT_EQ(q.size(), bornes.size());
  const int n = 2000;  // the triangle's kink and steep ends need a fine grid
  std::vector<std::string> lignes;
  for (size_t i = 0; i < lois.size(); ++i) {
    ASSERT_EQ(q[2 * i].flag, 0) << lois[i].code;
    ASSERT_EQ(q[2 * i + 1].flag, 0) << lois[i].code;
    const double a = q[2 * i].valeur, b = q[2 * i + 1].valeur;
    for (int k = 0; k <= n; ++k) lignes.push_back(Ligne('D', lois[i].code, lois[i].p, a + (b - a) * k / n));
    lignes.push_back(Ligne('F', lois[i].code, lois[i].p, a));
    lignes.push_back(Ligne('F', lois[i].code, lois[i].p, b));
    lignes.push_back(Ligne('F', lois[i].code, lois[i].p, (a + b) / 2));
  }
  const auto r = Sonde(lignes);
  ASSERT_EQ(r.size(), lignes.size());
  std::vector<std::string> inverses;
  size_t j = 0;
  for (size_t i = 0; i < lois.size(); ++i) {
    const double a = q[2 * i].valeur, b = q[2 * i + 1].valeur, h = (b - a) / n;
    double s = 0;
    for (int k = 0; k <= n; ++k, ++j) {
      EXPECT_EQ(r[j].flag, 0) << lois[i].code;
      s += (k == 0 || k == n ? 1 : (k % 2 ? 4 : 2)) * r[j].valeur;
    }
    const double Fa = r[j].valeur, Fb = r[j + 1].valeur, Fm = r[j + 2].valeur;
    j += 3;
    EXPECT_NEAR(Fa, 0.05, 1e-6) << lois[i].code;
    EXPECT_NEAR(Fb, 0.95, 1e-6) << lois[i].code;
    EXPECT_NEAR(s * h / 3, Fb - Fa, 1e-6) << lois[i].code;
    inverses.push_back(Ligne('Q', lois[i].code, lois[i].p, Fm));
  }
  const auto inv = Sonde(inverses);
  ASSERT_EQ(inv.size(), lois.size());
  for (size_t i = 0; i < lois.size(); ++i) {
    const double m = (q[2 * i].valeur + q[2 * i + 1].valeur) / 2;
    EXPECT_NEAR(inv[i].valeur, m, 1e-6 * std::max(1.0, std::fabs(m))) << lois[i].code;
  }
}

TEST_F(DistributionProbe, ProbabilitiesAreTheSteps) {
  const std::vector<Loi> lois = {
      {"1B", {0.3, 20, 0, 0, 0, 0, 1}},   {"1P", {4, 0, 0, 0, 0, 0, 1}},      {"1BN1", {0.3, 4, 0, 0, 0, 0, 1}},
      {"1G", {0.3, 0, 0, 0, 0, 0, 1}},    {"1HG", {30, 10, 12, 0, 0, 0, 1}},  {"1BB", {2, 3, 20, 0, 0, 0, 1}},
      {"1L", {0.6, 0, 0, 0, 0, 0, 1}},    {"1Ber", {0.3, 0, 0, 0, 0, 0, 1}},  {"1Zi", {1.5, 50, 0, 0, 0, 0, 1}},
      {"1BBN1", {4, 3, 5, 0, 0, 0, 1}},   {"1HGN1", {30, 10, 12, 0, 0, 0, 1}}};
  std::vector<std::string> lignes;
  for (const auto& l : lois)
    for (int k = 1; k <= 6; ++k) {
      lignes.push_back(Ligne('F', l.code, l.p, k));
      lignes.push_back(Ligne('F', l.code, l.p, k - 1));
      lignes.push_back(Ligne('D', l.code, l.p, k));
    }
  const auto r = Sonde(lignes);
  ASSERT_EQ(r.size(), lignes.size());
  // The quantile halfway up each step is the step's integer.
  std::vector<std::string> quantiles;
  for (size_t i = 0, j = 0; i < lois.size(); ++i)
    for (int k = 1; k <= 6; ++k, j += 3) {
      for (int t = 0; t < 2; ++t) ASSERT_EQ(r[j + t].flag, 0) << lois[i].code << " " << k;
      // Outside the support there is no probability (-1, flagged) and F does not step.
      const bool horsSupport = r[j + 2].valeur == -1;
      ASSERT_EQ(r[j + 2].flag, horsSupport ? -1 : 0) << lois[i].code << " " << k;
      const double pk = horsSupport ? 0 : r[j + 2].valeur;
      EXPECT_NEAR(r[j].valeur - r[j + 1].valeur, pk, 1e-10) << lois[i].code << " " << k;
      if (r[j + 2].valeur > 1e-6 && r[j].valeur < 1 - 1e-6) quantiles.push_back(Ligne('Q', lois[i].code, lois[i].p, r[j].valeur - r[j + 2].valeur / 2));
      else quantiles.push_back("# no step");
    }
  const auto q = Sonde(quantiles);
  size_t j = 0;
  for (size_t i = 0, l = 0; i < lois.size(); ++i)
    for (int k = 1; k <= 6; ++k, ++l) {
      if (quantiles[l][0] == '#') continue;
      ASSERT_LT(j, q.size());
      EXPECT_EQ(q[j].valeur, k) << lois[i].code;
      EXPECT_EQ(q[j].flag, 0) << lois[i].code;
      ++j;
    }
}

// Every code × NaN, ±infinity, 0, -1, 1e300 in each parameter and in x:
// every line answered, a finite value, and never NaN with the flag 0.
TEST_F(DistributionProbe, HostileValues) {
  InitialiseCodesDistributions();
  std::vector<std::string> codes;
  for (const Famille* f : LoisEnregistrees()) codes.emplace_back(f->code);
  for (int i = 1; i <= 12; ++i) codes.push_back(CodesBurr[i]);
  std::vector<std::string> lignes;
  const std::array<double, 7> base = {2, 5, 3, 1, 0.5, 0, 1};
  for (const auto& code : codes)
    for (int slot = 0; slot < 8; ++slot)
      for (double v : std::array<double, 6>{NAN, INFINITY, -INFINITY, 0.0, -1.0, 1e300})
        for (char K : {'F', 'D'}) {
          std::array<double, 7> p = base;
          double x = 0.5;
          (slot < 7 ? p[slot] : x) = v;
          lignes.push_back(Ligne(K, code, p, x));
        }
  const auto r = Sonde(lignes);
  ASSERT_EQ(r.size(), lignes.size());
  for (size_t i = 0; i < r.size(); ++i) {
    ASSERT_NE(r[i].flag, 99) << lignes[i] << " -> " << r[i].texte;
    EXPECT_TRUE(std::isfinite(r[i].valeur)) << lignes[i] << " -> " << r[i].texte;
    if (lignes[i][0] == 'F' && r[i].flag == 0) {
      EXPECT_TRUE(r[i].valeur >= 0 && r[i].valeur <= 1) << lignes[i] << " -> " << r[i].texte;
    }
  }
}


// The hypergeometric law at large counts, where P(lower) underflows, against
// exact rational sums of C(K, k) C(N - K, n - k) / C(N, n) (Python integers,
// converted with mpmath at 40 digits); its quantiles are the smallest k with
// F(k) >= p, from the same sums.
TEST_F(DistributionProbe, HypergeometricAtLargeCounts) {
  struct Cas {
    double N, n, K, x, F;
  };
  const Cas cas[] = {
      {10000, 2000, 3000, 600, 0.51175012264351169553},
      {1e6, 5000, 500000, 2350, 0.000011161154585387535735},
      {1e6, 5000, 500000, 2450, 0.080217917561413755951},
      {1e6, 5000, 500000, 2500, 0.50565577088647695546},
      {1e6, 5000, 500000, 2560, 0.95687755444434597744},
      {1e6, 100000, 200000, 19500, 0.000014996259425187575394},
      {1e6, 100000, 200000, 20000, 0.50192820878656379935},
  };
  std::vector<std::string> lignes;
  for (const Cas& c : cas) lignes.push_back(Ligne('F', "1HG", {c.N, c.n, c.K, 0, 0, 0, 1}, c.x));
  // F(2499) < 0.5 <= F(2500); F(2449) < 0.08 <= F(2450).
  lignes.push_back(Ligne('Q', "1HG", {1e6, 5000, 500000, 0, 0, 0, 1}, 0.5));
  lignes.push_back(Ligne('Q', "1HG", {1e6, 5000, 500000, 0, 0, 0, 1}, 0.08));
  const auto r = Sonde(lignes);
  ASSERT_EQ(r.size(), lignes.size());
  for (size_t i = 0; i < std::size(cas); ++i) {
    EXPECT_EQ(r[i].flag, 0) << lignes[i];
    EXPECT_NEAR(r[i].valeur, cas[i].F, 1e-12) << lignes[i];
  }
  EXPECT_EQ(r[std::size(cas)].valeur, 2500);
  EXPECT_EQ(r[std::size(cas) + 1].valeur, 2450);
  EXPECT_EQ(r[std::size(cas)].flag, 0);
}

// ln(V/(1 - V)) for V ~ Beta(a, b): type I (a = 1) has V = 1 - (1 - p)^(1/b),
// type II (b = 1) V = p^(1/a), type III at a = b = 2 the root of 3V^2 - 2V^3 = p,
// V = 1/2 + sin(asin(2p - 1)/3). The unused shapes hold 0.
TEST_F(DistributionProbe, LogisticTypesInvertToTheirClosedForms) {
  const auto logit = [](double v) { return std::log(v / (1 - v)); };
  const std::vector<double> ps = {0.001, 0.05, 0.3, 0.5, 0.7, 0.95, 0.999};
  struct Type {
    std::string code;
    std::array<double, 7> p;
    std::function<double(double)> quantile;
  };
  const Type types[] = {
      {"lo1", {0, 2, 0, 0, 0, 0, 1}, [&](double p) { return logit(1 - std::pow(1 - p, 0.5)); }},
      {"lo2", {3, 0, 0, 0, 0, 0, 1}, [&](double p) { return logit(std::cbrt(p)); }},
      {"lo3", {2, 0, 0, 0, 0, 0, 1}, [&](double p) { return logit(0.5 + std::sin(std::asin(2 * p - 1) / 3)); }},
      {"lo4", {1, 2, 0, 0, 0, 0, 1}, [&](double p) { return logit(1 - std::pow(1 - p, 0.5)); }},
  };
  std::vector<std::string> lignes;
  for (const Type& t : types)
    for (double p : ps) lignes.push_back(Ligne('Q', t.code, t.p, p));
  const auto r = Sonde(lignes);
  ASSERT_EQ(r.size(), lignes.size());
  size_t i = 0;
  for (const Type& t : types)
    for (double p : ps) {
      EXPECT_EQ(r[i].flag, 0) << lignes[i];
      EXPECT_NEAR(r[i].valeur, t.quantile(p), 1e-9) << lignes[i];
      ++i;
    }
  // Beta(1, 2) at p = 0.3, which failed with flag -1 before.
  EXPECT_NEAR(r[2].valeur, -1.6335840515295, 1e-9);
}

// The p-value functions of the test methods, reached by their codes. The
// conditional tests of the odds ratio (x1 = 3, x2 = 7, n1 = 10, n2 = 12)
// against exact rational sums of C(10, k) C(12, 10 - k) psi^k (Python
// fractions): P(X1 >= 3), P(X1 > 3) and the mid-p; Gart and Nam's corrected
// score ("GN") against mpmath from its formulas (see the frequentist tests). A
// point without a density and a method without a p-value function fail with
// the flag.
TEST_F(DistributionProbe, PValueCodesAndFailures) {
  struct Cas {
    std::string code;
    double psi, p;
  };
  const Cas cas[] = {
      {"ORI", 0.5, 0.82652034714223404951}, {"ORE", 0.5, 0.52050478963078084162},
      {"ORM", 0.5, 0.67351256838650744556}, {"ORI", 1, 0.96204878712618650699},
      {"ORE", 1, 0.81507501786139557037},   {"ORM", 1, 0.88856190249379103868},
      {"ORI", 2.5, 0.99807443932989420141}, {"ORE", 2.5, 0.9783247240103794672},
      {"ORM", 2.5, 0.9881995816701368343},   {"GN", 0.2, 0.30944620392192838353},
      {"GN", 2.5, 0.9909271400311826886},
  };
  const std::array<double, 7> table = {3, 7, 10, 12, 0, 0, 1};
  std::vector<std::string> lignes;
  for (const Cas& c : cas) lignes.push_back(Ligne('F', c.code, table, c.psi));
  // The mid-p function inverted at its value for psi = 1 gives psi = 1.
  lignes.push_back(Ligne('Q', "ORM", table, 0.88856190249379103868));
  lignes.push_back(Ligne('F', "ORB", table, 1));
  // The simulation code names no law: it has no density.
  lignes.push_back("D S 2 3 4 5 0.5 0 1 0.5");
  // The corrected function inverted at its value for psi = 0.2.
  lignes.push_back(Ligne('Q', "GN", table, 0.30944620392192838353));
  const auto r = Sonde(lignes);
  ASSERT_EQ(r.size(), lignes.size());
  for (size_t i = 0; i < std::size(cas); ++i) {
    EXPECT_EQ(r[i].flag, 0) << lignes[i];
    EXPECT_NEAR(r[i].valeur, cas[i].p, 1e-12) << lignes[i];
  }
  const size_t n = std::size(cas);
  EXPECT_EQ(r[n].flag, 0);
  EXPECT_NEAR(r[n].valeur, 1, 1e-4);
  EXPECT_EQ(r[n + 1].flag, -1) << "ORB has no p-value function";
  EXPECT_EQ(r[n + 2].flag, -1) << "no density is a failure";
  EXPECT_EQ(r[n + 3].flag, 0);
  EXPECT_NEAR(r[n + 3].valeur, 0.2, 1e-4);
}

}  // namespace
