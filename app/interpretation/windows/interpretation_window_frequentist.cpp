// The interpretation window's frequentist procedures: after the statements,
// their tests or intervals drawn into Freq(1) to Freq(4).
#include "app/interpretation/frequentist_procedures.h"
#include "app/interpretation/windows/interpretation_window.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/typeset_label.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

void PIF::AfficheFrequentistes(const DonneesEnonces& d, const ResultatsEnonces& r) {
  if (CaseFrequentistes.Value() != tk::vbChecked || !CaseFrequentistes.Visible()) return;
  ContexteFrequentiste c;
  c.Langue = Langue;
  c.DecimalesDistribution = DecimalesDistribution;
  c.DecimalesLimites = DecimalesLimites;
  // The tags hold the options' captions with their "?".
  c.MotNegligeable = FormateLibelle(CaseOptionNegligeable.Tag(), 0);
  c.MotNotable = FormateLibelle(CaseOptionNotable.Tag(), 0);
  c.SigneEchelle = SigneEchelle;
  c.SigneEchelleInverse = SigneEchelleInverse;
  c.CalculImpossible = CalculImpossible;
  ResultatsFrequentistes f;
  EvaluateurFrequentisteParCode parCode;
  CalculeFrequentistes(d, r, c, parCode, f);
  if (f.Significatif) Freq(2).SetForeColor(0x800000);
  if (f.CouleurNotable) Freq(4).SetForeColor(CaseOptionNotable.ForeColor());
  for (int k = 1; k <= 4; ++k) {
    const std::string& texte = f.Freq[size_t(k)];
    // A text not written this run leaves no tag for the results list.
    if (texte.empty()) {
      Freq(k).SetTag("");
      continue;
    }
    float largeur = 20000;
    DessineTexteEnrichi(0, -1, largeur, 8.25f, 6.0f, texte, Freq(k));
  }
}
