/*
 * Calls a catalogue function for the method numbers 1 to 30 and keeps either the labels alone or
 * one formatted line per interval, with an empty label marking a number to leave out.
 */
#include "app/frequentist/interval_lists.h"

#include <exception>

#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

double ParametreU = 0;

std::string LigneIntervalle(bool failed, const std::string& lower, const std::string& upper,
                            const std::string& label) {
  const std::string interval = failed ? "/" : "[" + lower + "," + upper + "]";
  return " " + interval + "  " + label + SautLigne;
}

void ListeMethodesDeuxProportions(CatalogueDeuxProportions* catalogue, std::vector<std::string>& labels) {
  // Slot 0 stays empty so that labels can be indexed directly by method number.
  labels.assign(31, "");
  for (int16_t k = 1; k <= 30; ++k) {
    double lower = 0, upper = 0;
    int16_t errLower = 0, errUpper = 0;
    catalogue(k, 0.05, 1, 2, 1, 2, 2, 0, 0, labels[k], lower, upper, errLower, errUpper);
  }
}

std::string ListeIntervallesDeuxProportions(CatalogueDeuxProportions* catalogue, double a, double b, double c, double d,
                                            double alpha, int16_t side, int16_t decimals,
                                            const Avancement& avancement) {
  std::string result;
  try {
    for (int16_t k = 1; k <= 30; ++k) {
      // A stop discards the lines already built, so the caller gets a complete list or nothing.
      if (!Poursuivre(avancement, double(k - 1) / 30.0)) return "";
      std::string label;
      double lower = 0, upper = 0;
      int16_t errLower = 0, errUpper = 0;
      const int16_t r = catalogue(k, alpha, side, a, b, c, d, 0, 0, label, lower, upper, errLower, errUpper);
      if (label.empty()) continue;
      const std::string bas = DemandeInferieure(side) ? FormateNombre(lower, decimals) : "0";
      const std::string haut = !DemandeSuperieure(side) || upper >= 1e50 ? "inf" : FormateNombre(upper, decimals);
      // One failed limit is enough to replace the whole interval by the failure sign, even if the
      // other limit was found.
      result += LigneIntervalle(r != 0 || errLower != 0 || errUpper != 0, bas, haut, label);
    }
  } catch (const std::exception&) {
    return "";
  }
  return result;
}
