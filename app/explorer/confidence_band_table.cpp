/*
 * Computes the band for a sample, formats it as text and passes that text to the results window
 * through a function pointer, so this code needs no link to the window itself.
 */
#include "app/explorer/confidence_band_table.h"

#include "app/distributions/evaluation/likelihood_band.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

void (*RemplitSortieSimple)(const std::string& text) = nullptr;

std::string TexteBandesConfiance(const std::vector<double>& sample, AvisCalcul& avis, const Avancement& avancement) {
  BandeConfiance b;
  if (!CalculeBandesConfiance(sample, b, avis, avancement)) return {};
  std::string texte;
  // Element 0 is a placeholder: a vector of n + 1 elements yields rows 1 to n.
  for (size_t i = 1; i < sample.size(); ++i)
    texte += std::to_string(i) + "\t" + FormateNombre(b.lambda[i], 10) + "\t" + FormateNombre(b.L[i], 10) + "\t" +
             FormateNombre(b.U[i], 10) + SautLigne;
  return texte;
}

void AfficheBandesConfiance(const std::vector<double>& sample, AvisCalcul& avis, const Avancement& avancement) {
  const std::string texte = TexteBandesConfiance(sample, avis, avancement);
  if (!texte.empty() && RemplitSortieSimple) RemplitSortieSimple(texte);
}
