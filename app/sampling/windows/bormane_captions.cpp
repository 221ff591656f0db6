// The simulator window's English captions; the French ones are its design's.
#include "app/sampling/windows/bormane.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

// Charge calls this before it copies captions to the second parent, so Etiqmoments 3 and 4,
// EtiEntier 2 and Message 2 are absent here on purpose. The ampersands mark access keys, and the
// letters chosen here all differ; a new caption should keep to a free one.
void TextesBormane(Bormane& F) {
  // In any other language the design's captions stay.
  if (Langue != 1) return;
  Legende(F.Calcule, "display the &Curves");
  Legende(F.BoutonFermer, "cl&Ose");
  Legende(F.BoutonTirer, "s&Ample");
  Legende(F.EtiDeci, " deci&Mals");
  Legende(F.EtiEntier(1), "     sample si&ze");
  Legende(F.Message(1), "non available curve");
  Legende(F.EtiEntier(3), " &Number of samples");
  Legende(F.Etiqmoments(1), "mean");
  Legende(F.Etiqmoments(2), "standard deviation");
  Legende(F.CadreOptions, "&Statistic");
  Legende(F.OptionStats(2), "corrected standard deviation s");
  Legende(F.OptionStats(3), "Student's test statististic t");
  Legende(F.OptionStats(4), "lower confidence limit");
  Legende(F.OptionStats(5), "upper confidence limit");
  Legende(F.CaseParente(1), "parent distribution &1");
  Legende(F.CaseParente(2), "parent distribution &2");
  Legende(F.CadreHypothese, "null &Hypothesis");
  Legende(F.CadreConfiance, "con&Fidence");
}
