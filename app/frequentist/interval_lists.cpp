#include "app/frequentist/interval_lists.h"

#include "app/texts/interface_words.h"

double ParametreU = 0;

std::string LigneIntervalle(bool failed, const std::string& lower, const std::string& upper,
                            const std::string& label) {
  const std::string interval = failed ? "/" : "[" + lower + "," + upper + "]";
  return " " + interval + "  " + label + SautLigne;
}
