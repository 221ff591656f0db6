#include "app/frequentist/poisson_ratio_coverage_table.h"

#include <array>
#include <exception>
#include <string_view>
#include <vector>

#include "app/distributions/families/beta_transform_distributions.h"
#include "app/frequentist/coverage_common.h"
#include "app/frequentist/poisson_ratio_catalogue.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

// Slots 1 .. 18; 3 and 4 have no method. Slots 1, 2, 5, 6 are decided by the
// beta-prime tests, the others by the code's limits.
struct Methode {
  std::string_view french, english, code;
};
constexpr std::array<Methode, 19> kMethodes = [] {
  std::array<Methode, 19> t{};
  t[1] = {"Bayes Jeffreys", "Bayes Jeffreys", ""};
  t[2] = {"Bayes 0000", "Bayes 0000", ""};
  t[5] = {"'exact incluant'", "'exact including'", ""};
  t[6] = {"'exact excluant'", "'exact excluding'", ""};
  t[7] = {"'exact mid-p'", "'exact mid-p'", "CPM"};
  t[8] = {"Wilson score", "Wilson score", "W"};
  t[9] = {"Agresti-Coul", "Agresti-Coul", "AC"};
  t[10] = {"Sahai-Khurshid", "Sahai-Khurshid", "SK"};
  t[11] = {"log-linéaire", "log-linear", "LL"};
  t[12] = {"Arc sinus", "Arc sine", "AS"};
  t[13] = {"Arc sinus corrigé", "Arc sine corrected", "ASC"};
  t[14] = {"Logit", "Logit", "LO"};
  t[15] = {"Logit corrigé", "Logit corrected", "LOC"};
  t[16] = {"Second ordre corrigé", "Second order corrected", "SO"};
  t[17] = {"Approximation normale", "Normal approximation", "AN"};
  t[18] = {"Blyth-Still-Casella", "Blyth-Still-Casella", "BSC"};
  return t;
}();

// Length in characters, as the padding counts them (UTF-8 continuation bytes aside).
size_t Longueur(std::string_view texte) {
  size_t n = 0;
  for (unsigned char c : texte) n += (c & 0xC0) != 0x80;
  return n;
}

// The probabilities of the counts of each group; false when either list
// needs more than the counts 0 .. 10000.
bool Probabilites(double n1, double n2, double lambda1, double lambda2, std::vector<double>& p1,
                  std::vector<double>& p2) {
  return ProbabilitesPoissonCumulees(n1 * lambda1, p1) && ProbabilitesPoissonCumulees(n2 * lambda2, p2);
}

}  // namespace

std::optional<QuestionCalcul> QuestionCouvertureRapportPoisson(double n1, double n2, double lambda1, double lambda2) {
  std::vector<double> p1, p2;
  try {
    if (Probabilites(n1, n2, lambda1, lambda2, p1, p2) && double(p1.size()) * double(p2.size()) > 1e6)
      return QuestionCalcul{5, 400, 292};
  } catch (const std::exception&) {
    // The table meets the same failure and tells it.
  }
  return std::nullopt;
}

std::string TableCouvertureRapportPoisson(double n1, double n2, double lambda1, double lambda2, double AlphaTotal,
                                          int16_t Couverture, AvisCalcul& avis, const Avancement& avancement) {
  try {
    const double alpha = AlphaTotal / 2, tau = vb::Divide(lambda1, lambda2);
    std::vector<double> p1, p2;
    if (!Probabilites(n1, n2, lambda1, lambda2, p1, p2)) vb::Raise(vb::err::Subscript);
    FixeMotInfini();
    const double x0 = vb::Divide(n1, n2) * tau;
    std::array<double, 19> eL{}, eU{};
    auto teste = [&](int slot, double Fbas, double Fhaut, double p) {
      if (Fbas < alpha) eL[size_t(slot)] += p;
      if (Fhaut > 1 - alpha) eU[size_t(slot)] += p;
    };
    const double paires = double(p1.size()) * double(p2.size());
    for (size_t k = 0; k < p1.size(); ++k) {
      for (size_t l = 0; l < p2.size(); ++l) {
        // Each new total count of a pair fills the Casella table of that count,
        // five library calls: the first pairs of a fresh program take seconds.
        const PasSuivi paire(avancement, (double(k) * double(p2.size()) + double(l)) / paires);
        const double p = p1[k] * p2[l], K = double(k), Lc = double(l);
        int16_t err = 0;  // not read
        auto F = [&](double a, double b) { return RepartitionBetaTypeII(x0, a, b, err); };
        const double F1 = F(K + 0.5, Lc + 0.5);
        teste(1, F1, F1, p);
        const double F2 = F(PlusGrand(K, 0.25), PlusGrand(Lc, 0.25));
        teste(2, F2, F2, p);
        // The upper test of the including limit is that of the catalogue's "CP"
        // upper limit, F(k + 1, max(l, 1/4)): with max(l, 1/4) + 1 it measured
        // another interval and the two error rates of λ1 = λ2 differed.
        teste(5, F(PlusGrand(K, 0.25), Lc + 1), F(K + 1, PlusGrand(Lc, 0.25)), p);
        teste(6, F(K + 1, PlusGrand(Lc, 0.25)), F(PlusGrand(K, 0.25), Lc + 1), p);
        for (size_t m = 7; m <= 18; ++m) {
          int16_t indicateur = 0, erreur = 0;
          double rapport = 0.0;
          const std::string code(kMethodes[m].code);
          const double L =
              LimiteRapportPoisson(indicateur, rapport, code, -1, n1, K, n2, Lc, alpha, erreur, paire.Suivi());
          const double U =
              LimiteRapportPoisson(indicateur, rapport, code, -1, n1, K, n2, Lc, 1 - alpha, erreur, paire.Suivi());
          if (L > tau) eL[m] += p;
          if (U < tau) eU[m] += p;
        }
        paire.Fin();
      }
    }
    const double s = Couverture == 0 ? 1 : -1, t = Couverture == 0 ? 0 : 1;
    std::string texte = "Calcul exact : Intervalle de confiance " + FormateNombre(1 - 2 * alpha, -4) + SautLigne +
                        "lambda1 = " + FormateNombre(lambda1, -5) + " / lambda2 = " + FormateNombre(lambda2, -5) +
                        " -> Tau = " + FormateNombre(tau, -5) + "   n1 = " + vb::CStr(n1) + " / n2 = " +
                        vb::CStr(n2) + SautLigne + (Couverture == 0 ? "Taux d'erreur" : "Taux de couverture") +
                        " - Intervalle bilatéral | Limite inférieure - Limite supérieure" + SautLigne;
    for (size_t m = 1; m <= 18; ++m) {
      const std::string_view label = Langue == 0 ? kMethodes[m].french : kMethodes[m].english;
      if (label.empty()) continue;
      const size_t blancs = Longueur(label) < 20 ? 21 - Longueur(label) : 1;
      texte += "   " + std::string(label) + std::string(blancs, ' ') + "\t\t" +
               FormateNombre((eL[m] + eU[m]) * s + t, 4) + " | " + FormateNombre(eL[m] * s + t, 4) + " - " +
               FormateNombre(eU[m] * s + t, 4) + SautLigne;
    }
    return texte;
  } catch (const ArretCouverture&) {
    return {};
  } catch (const std::exception&) {
    avis.push_back(Avis::Numero(2, 2));
    return {};
  }
}
