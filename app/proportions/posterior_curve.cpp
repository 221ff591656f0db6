/*
 * Supplies the parts around a posterior curve: a fallback range, end labels, the marks showing a
 * statement's limits, the table of ordinates and the list of frequentist intervals. The first four
 * are short computations on their arguments. The last chooses a catalogue from the model, number
 * of groups and parameter, passes it the tail probability and the progress callback, and puts a
 * heading before the lines it gets back.
 */
#include "app/proportions/posterior_curve.h"

#include <algorithm>

#include "app/distributions/codes/distribution_codes.h"
#include "app/frequentist/binomial_catalogue.h"
#include "app/frequentist/negative_binomial_catalogue.h"
#include "app/frequentist/odds_ratio_catalogue.h"
#include "app/frequentist/poisson_catalogue.h"
#include "app/frequentist/poisson_ratio_catalogue.h"
#include "app/frequentist/proportion_difference_catalogue.h"
#include "app/frequentist/proportion_ratio_catalogue.h"
#include "app/support/curve_readout.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

// Takes three standard deviations on either side of the mean, cut where the support ends: for
// Codebbd, m = 0.9 and s = 0.1 give [0.6, 1]. Other codes leave Min and Max untouched, so the
// caller must have set them.
void EtendueRepli(const std::string& code, double m, double s, double Inf, double& Min, double& Max) {
  if (code == CodeBet) {
    Min = 0;
    Max = 1;
  } else if (code == Codebbd) {
    Min = std::max(-1.0, m - 3 * s);
    Max = std::min(1.0, m + 3 * s);
  } else if (code == Codebbr || code == Codebbo) {
    Min = std::max(Inf, m - 3 * s);
    Max = m + 3 * s;
  }
}

std::string LibelleExtremite(double valeur, double borne, int16_t DecimalesLimite) {
  int16_t d = std::clamp<int16_t>(DecimalesLimite, 0, 15);
  // Adds decimals until the value no longer reads like the bound. For 0.9996 against 1, starting
  // at 2 decimals, it stops at 4. A value equal to the bound never differs and is written with 15.
  for (; d < 15; ++d)
    if (FormateNombre(valeur, int16_t(-d)) != FormateNombre(borne, int16_t(-d))) break;
  return FormateNombre(valeur, int16_t(-d));
}

std::vector<std::pair<double, double>> MarquesEnonce(double a, double b, bool exterieur, double Min, double Max) {
  std::vector<std::pair<double, double>> marques;
  const double etendue = Max - Min;
  // The negated test also rejects a NaN range, and it protects the divisions below from a zero
  // width.
  if (!(etendue > 0)) return marques;
  a = std::clamp(a, Min, Max);
  // Uses the a already clamped, which keeps b from falling below a and gives std::clamp ordered
  // bounds.
  b = std::clamp(b, a, Max);
  const double f1 = (a - Min) / etendue, f2 = (b - Min) / etendue;
  // Marks are fractions of the axis. On [0, 10] with a = 2 and b = 5, the inside is (0.2, 0.5) and
  // the outside is (0, 0.2) and (0.5, 1). Pieces of zero width are left out.
  if (exterieur) {
    if (f1 != 0) marques.emplace_back(0, f1);
    if (f2 != 1) marques.emplace_back(f2, 1);
  } else if (f1 != f2) {
    marques.emplace_back(f1, f2);
  }
  return marques;
}

std::string TableTexteCourbe(double Min, double Max, const std::vector<double>& ordonnees, int16_t DecimalesProba) {
  // The ordinates count from element 1, so element 0 is dropped below; subspan(1) on an empty list
  // would be undefined, hence this return.
  if (ordonnees.empty()) return {};
  return TableTexteCourbe(std::span(ordonnees).subspan(1), Min, Max, -20, "  ", std::max<int16_t>(6, DecimalesProba));
}

std::string ListeIntervallesFrequentistes(const ChoixIntervalles& choix, int16_t s, double p,
                                          const std::array<double, 4>& d, int16_t DecimalesLimite,
                                          int16_t DecimalesProba, bool anglais, const Avancement& avancement) {
  const bool deuxLimites = s == 4 || s == 5;
  // A probability of 0 counts as not given and becomes 0.95.
  const double niveau = p != 0 ? p : 0.95;
  // A level of 0.95 leaves 0.025 in each tail with two limits, and 0.05 in the single tail
  // otherwise.
  const double queue = deuxLimites ? (1 - niveau) / 2 : 1 - niveau;
  const int16_t dl = DecimalesLimite;
  const int16_t k = choix.parametre;
  std::string lignes;
  // Stays true unless the model and parameter have no catalogue, which tells that case apart from
  // a catalogue that returned no text.
  bool liste = true;
  if (choix.unGroupe) {
    if (choix.modele == 0 && k == 1)
      lignes = ListeIntervallesBinomiale(d[0], d[1], queue, s, dl, avancement);
    else if (choix.modele == 1 && k == 1)
      lignes = ListeIntervallesBinomialeNegative(d[0], d[1], queue, s, dl, avancement);
    else if (choix.modele == 2)
      lignes = ListeIntervallesPoisson(k == 2 ? -1 : 0, d[0], d[1], queue, s, dl, avancement);
    else liste = false;
  } else if (choix.modele == 0) {
    // Parameters 1 and 2 concern one group and take just its pair of numbers, d[0], d[1] or d[2],
    // d[3]; 5, 6 and 7 compare the groups and need the four.
    switch (k) {
      case 1:
        lignes = ListeIntervallesBinomiale(d[0], d[1], queue, s, dl, avancement);
        break;
      case 2:
        lignes = ListeIntervallesBinomiale(d[2], d[3], queue, s, dl, avancement);
        break;
      case 5:
        lignes = ListeIntervallesDifferenceBinomiales(d[0], d[1], d[2], d[3], queue, s, 0, dl, avancement);
        break;
      case 6:
        lignes = ListeIntervallesRapportBinomiales(d[0], d[1], d[2], d[3], queue, s, dl, avancement);
        break;
      case 7:
        lignes = ListeIntervallesOddsRatio(d[0], d[1], d[2], d[3], queue, s, dl, avancement);
        break;
      default: liste = false;
    }
  } else if (choix.modele == 1) {
    if (k == 1)
      lignes = ListeIntervallesBinomialeNegative(d[0], d[1], queue, s, dl, avancement);
    else if (k == 2)
      lignes = ListeIntervallesBinomialeNegative(d[2], d[3], queue, s, dl, avancement);
    else liste = false;
  } else {
    if (k == 1)
      lignes = ListeIntervallesPoisson(0, d[0], d[1], queue, s, dl, avancement);
    else if (k == 2)
      lignes = ListeIntervallesPoisson(0, d[2], d[3], queue, s, dl, avancement);
    else if (k == 6)
      lignes = ListeIntervallesRapportPoisson(d[0], d[1], d[2], d[3], queue, s, dl, avancement);
    else liste = false;
  }
  // The callback is consulted once more after the catalogue has run, and a refusal discards the
  // lines already built.
  if (!liste || !Poursuivre(avancement, 1)) return "";
  std::string entete;
  // Statements other than 0, 1, 4 and 5 get no wording before the level.
  if (deuxLimites) entete = anglais ? "two-sided " : "bilatéraux ";
  else if (s == 0) entete = anglais ? "one-sided (upper limit) " : "unilatéraux (limite supérieure) ";
  else if (s == 1) entete = anglais ? "one-sided (lower limit) " : "unilatéraux (limite inférieure) ";
  return entete + FormateNombre(niveau, DecimalesProba) + SautLigne + lignes;
}
