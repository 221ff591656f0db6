// The distribution window's reading of the dose simulations' files; its
// messages are French only.
#include "app/explorer/dose_counts.h"
#include "app/explorer/windows/distribution_window.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/number_display.h"

namespace tk = tarvo::tk;

// Reads both work files into a local result first, so a failed reading leaves ComptesSpeciaux and
// the two moments as they were; TypeCourbe alone has already changed by then.
void Orvique::TraceUneCourbeSpeciale(int16_t& CI) {
  tk::SetMousePointer(tk::vbHourglass);
  // The last ticked option wins; with none ticked TypeCourbe keeps its value.
  for (int k = 1; k <= 5; ++k)
    if (VoirCourbe.Exists(k) && VoirCourbe(k).Value()) TypeCourbe = int16_t(k);
  ComptesDoses c;
  if (!LitComptesDoses(vb::WorkingFile("!Tempo0.txt"), vb::WorkingFile("!Tempo.txt"), CI, c)) {
    tk::SetMousePointer(tk::vbDefault);
    tk::MsgBox("problème?", tk::vbOKOnly);
    return;
  }
  Moy.SetText(FormateNombre(c.moyenne, DecimalesDistribution));
  Ety.SetText(FormateNombre(c.ecartType, DecimalesDistribution));
  CadreMoments.SetVisible(true);
  // TraceTiragesDoses later builds its histogram from these counts.
  ComptesSpeciaux = std::move(c.comptes);
  tk::SetMousePointer(tk::vbDefault);
}
