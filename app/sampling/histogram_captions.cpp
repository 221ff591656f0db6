/*
 * Builds the histogram's two titles from texts and numbers alone, without touching a widget.
 */
#include "app/sampling/histogram_captions.h"

#include "app/support/text_helpers.h"

std::string TitreStatistique(int16_t statistique, bool ms, const std::string& legendeOption,
                             bool hypotheseParente, const std::string& legendeHypothese,
                             const std::string& texteHypothese, const std::string& texteNiveau) {
  std::string ajout;
  // For other statistics, and for t with m/s, the addition stays empty and the title ends with the
  // separating blank.
  if (statistique == 3 && !ms)
    ajout = "(H{0#: " + (hypotheseParente ? FormateLibelle(legendeHypothese, 0) : texteHypothese) + ")";
  else if (statistique == 4 || statistique == 5)
    ajout = texteNiveau;
  return FormateLibelle(legendeOption, 0) + " " + ajout;
}

std::string TitreTirages(int32_t N, int16_t langue, const EnonceParente* parent1, const EnonceParente* parent2) {
  auto partie = [](const EnonceParente* p) {
    return p ? p->notation + "#" + " (n=" + p->taille + ")" : std::string();
  };
  // A joining word needs both parents; a null one adds nothing, so N = 1 with a first parent "A"
  // of size 5 gives "1 sample from A# (n=5)".
  const std::string lien = parent1 && parent2 ? (langue == 0 ? "# et " : "# and ") : "";
  return std::to_string(N) + (langue == 0 ? " échantillon" : " sample") + (N > 1 ? "s" : "") +
         (langue == 0 ? " dans " : " from ") + partie(parent1) + lien + partie(parent2);
}
