/*
 * Computes the moments of Hn, words its test result and estimates a parameter by minimising it.
 * EstimeHn sorts when asked, gathers the sample figures, picks a start from the kind and the
 * global ParametreHn, runs RechercheSectionDoree and turns the score back into Hn. ParametreHn is
 * shared state that an interval run overwrites. Exceptions from the calculations are caught here
 * and come back as err -1, so callers have to test err.
 */
#include "app/explorer/spacing_test_texts.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "app/distributions/families/beta_moment_fit.h"
#include "app/distributions/special/special_functions.h"
#include "app/explorer/spacing_statistic.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/number_display.h"
#include "app/support/numeric_constants.h"
#include "app/texts/interface_words.h"

std::vector<double> DonneesHn;
std::string ParametreHn;
void (*ResultatsEspacement)(const std::string& text) = nullptr;

namespace {


void Message(const std::string& text) {
  if (MessageRechercheEspacement) MessageRechercheEspacement(text, "");
}

// Straight insertion of elements 1 .. n.
void TrieValeurs(std::vector<double>& u) {
  for (std::size_t i = 2; i < u.size(); ++i) {
    const double v = u[i];
    std::size_t j = i;
    // Stopping at j = 1 keeps element 0 in place, which StatistiqueHn reads as the lower end of
    // the first gap.
    while (j > 1 && u[j - 1] > v) {
      u[j] = u[j - 1];
      --j;
    }
    u[j] = v;
  }
}

std::string F5(double x) { return FormateNombre(x, -5); }

}  // namespace

double MomentsHn(int32_t n, double& shape, double& scale, double& momentShape, double& variance, int16_t& err) {
  try {
    double H1 = 0, H2 = 0;
    for (int32_t i = 1; i <= n; ++i) {
      H1 += 1.0 / i;
      H2 += 1.0 / (static_cast<double>(i) * i);
    }
    const double m = n + 1.0;
    const double mu = H1 - vb::Log(m);
    const double s2 = H2 - (n / m) * kPiEcrit * kPiEcrit / 6;
    double EG[5] = {};
    // EG[j] is the mean of exp(-j Hn), built from logarithms because the gamma values themselves
    // overflow for large n. For n = 1, m is 2 and EG[1] = 2 Γ(2) Γ(1.5)² / Γ(3) = π/4, about
    // 0.7854.
    for (int j = 1; j <= 4; ++j)
      EG[j] = vb::Exp(j * vb::Log(m) + LnGamma(m) + m * LnGamma(1 + j / m) - LnGamma(m + j));
    double theta = vb::Divide(s2, mu);
    double k = vb::Divide(mu, theta);
    double x0 = k, inutile = 0, a = 0, b = 0;
    // The moment-matched pair set above stands unless the solver succeeds.
    if (ResoutExposant(x0, inutile, a, b, EG[1], EG[2])) {
      k = a;
      theta = b;
    }
    shape = k;
    scale = theta;
    momentShape = vb::Divide(mu * mu, s2);
    variance = s2;
    return ValeurTexte(FormateNombre(EG[1], 10));
  } catch (const std::exception&) {
    err = -1;
    return 0;
  }
}

std::string TexteTestHn(double Hn, int32_t, double p1, double p2, int16_t& err) {
  try {
    return "Hn  = " + FormateNombre(Hn, 8) + " -> p= " + F5(p1) + "\t" + SautLigne + "-log(Hn) = " +
           FormateNombre(-vb::Log(Hn), 8) + " -> p= " + F5(p2);
  } catch (const std::exception&) {
    err = -1;
    return "Test impossible";
  }
}

std::string TesteHn(std::vector<double>& values, int16_t sortFlag, int16_t& err) {
  // Only -1 sorts here, while EstimeHn sorts on any nonzero flag. The sort runs even when err is
  // already set on entry.
  if (sortFlag == -1) TrieValeurs(values);
  if (err != 0) {
    err = -1;
    Message("Test impossible");
    return "";
  }
  const int32_t n = values.empty() ? 0 : static_cast<int32_t>(values.size() - 1);
  return TexteTestHn(StatistiqueHn(values), n, 0, 0, err);
}

EstimationHn EstimeHn(const DemandeEstimationHn& demande, std::vector<double>& values) {
  const auto& [kindDonne, sortFlag, position, scaleValue, level, pValue, BasDonne, HautDonne, loiDonnee] = demande;
  EstimationHn r{.Bas = BasDonne, .Haut = HautDonne};
  // This binding and the one on demande go by position, so the names must keep the field order of
  // the two structs. These names refer into r, so an early return hands back whatever has been
  // filled so far.
  auto& [texte, tolerance, estimate, lower, upper, Bas, Haut, err] = r;
  try {
    const bool silencieux = kindDonne == "IA";
    const std::string kind = silencieux ? "I" : kindDonne;
    if (sortFlag != 0) TrieValeurs(values);
    const std::size_t n = values.empty() ? 0 : values.size() - 1;
    if (n == 0) throw std::domain_error("no value");
    double somme = 0, carres = 0;
    for (std::size_t i = 1; i <= n; ++i) {
      somme += values[i];
      carres += values[i] * values[i];
    }
    const double moyenne = somme / n;
    // Values 1 and 3 give (5 - 4) * 2 / 1 = 2 and so 1.41421; a single value gives 0 instead of
    // dividing by 0.
    const double ecart = n > 1 ? vb::Sqr((carres / n - moyenne * moyenne) * n / (n - 1.0)) : 0.0;
    // Picks the middle by index, as the minimum and maximum are picked later, so with sortFlag 0
    // the values must already be in order.
    const double mediane = n % 2 == 1 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2;

    std::string etiquette;
    double depart = 0;
    if (kind == "E") {
      if (ParametreHn.empty()) return r;
      etiquette = ParametreHn == "d" ? "position" : "échelle";
      depart = 1;
      tolerance = 1e-7;
    } else if (kind == "I") {
      const bool position_ = ParametreHn == "d";
      etiquette = position_ ? "position" : "échelle";
      depart = position_ ? position : scaleValue;
      // Comes after the label and the start have been chosen, since it overwrites the choice they
      // read; the change outlasts the call.
      ParametreHn = "e";
      tolerance = 1e-8;
    } else {
      return r;
    }
    double seuil = 0.999999;
    LoiEspacement loi = loiDonnee;
    loi.valeurs = values;
    // The objective accepts no kind but "E", so an interval run passes it too. Bas and Haut are
    // fields of r and come back as the search moved them.
    const double critere = RechercheSectionDoree("E", Bas, depart, Haut, seuil, tolerance, estimate, ParametreHn,
                                                 loi, position, scaleValue, err);
    if (err != 0) throw std::runtime_error("search failed");
    // The search's criterion is 1 - exp(-Hn).
    const double Hn = -std::log1p(-critere);
    if (kind == "I" && pValue < level) {
      lower = 99999999;
      upper = -9999999;
      texte = "Il est vraisemblable que l'intervalle recouvre toutes les valeurs du paramètre";
      return r;
    }
    if (silencieux) return r;
    std::string resultat = "Données: " + SautLigne + "  minimum = " + F5(values[1]) + "     maximum = " + F5(values[n]) +
                           SautLigne + "  moyenne = " + F5(moyenne) + "     écart-type-corrigé = " + F5(ecart) +
                           SautLigne + "  médiane = " + F5(mediane) + SautLigne + "Estimation [" + etiquette + "]: " + SautLigne + "  " +
                           F5(estimate) + " -> Hn =" + F5(Hn) + "  (p = " + F5(pValue) + ")";
    if (kind == "I")
      resultat += SautLigne + "Intervalle de confiance [" + etiquette + "]: " + SautLigne + "  [" + F5(lower) + " , " + F5(upper) + "]";
    if (ResultatsEspacement) ResultatsEspacement(SautLigne + resultat);
    texte = resultat;
    return r;
  } catch (const std::exception&) {
    err = -1;
    Message("Estimation impossible");
    return r;
  }
}
