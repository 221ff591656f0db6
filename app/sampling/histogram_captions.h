// The two titles that the simulator window gives its histogram window: the
// statistic's caption (label 0, whose part before "(" names the window) and
// the run's statement, the samples and their parents (label 1).
#pragma once

#include <cstdint>
#include <string>

// The caption of the statistic's option in lower case without "&", a blank,
// then for Student's t (without m/s) "(H{0#: " with the parent-mean caption
// (lower case, no "&") or the typed value, and ")"; for a confidence limit
// the level's text. statistique is the library's number, ms the m/s option.
std::string TitreStatistique(int16_t statistique, bool ms, const std::string& legendeOption,
                             bool hypotheseParente, const std::string& legendeHypothese,
                             const std::string& texteHypothese, const std::string& texteNiveau);

// One parent in the statement: its notation (the "#" after it is added here) and its size's text.
struct EnonceParente {
  std::string notation, taille;
};

// N samples " échantillon(s) dans " / " sample(s) from " the parents' notations,
// each followed by "# (n=size)", joined by "# et " / "# and ".
std::string TitreTirages(int32_t N, int16_t langue, const EnonceParente* parent1, const EnonceParente* parent2);
