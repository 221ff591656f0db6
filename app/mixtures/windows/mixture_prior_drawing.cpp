// The mixture-prior window's drawing: the inputs read from its boxes, the
// computation of the proportion window's variant, the zero-parameter
// highlight, the list, the curves and the end step.
#include <cmath>

#include "app/mixtures/mixture_computation.h"
#include "app/mixtures/windows/mixture_inputs.h"
#include "app/mixtures/windows/mixture_prior_window.h"
#include "app/platform/toolkit/colors.h"
#include "app/support/number_display.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

constexpr tk::Colour kBleu = 0xFF0000;

}  // namespace

void MelangeProp::dessinecourbe() {
  if (ResultatsAffiches != 0 || EnInitialisation != 0) return;
  // A box that is no number is refused where it is typed, never read as 0.
  if (BoiteIllisible()) return;
  const AvantDessin avant = GardeDessin();
  ResultatsMelange r;
  int16_t D = 0;
  try {
    D = int16_t(std::nearbyint(LitNombre(Decimales)));
    EntreesMelange e = LitEntreesMelange(*this, MelangeChoisi(), D);
    e.Genre = 1;
    r = CalculeMelange(e);
  } catch (const vb::RuntimeError&) {
    EchecDessin(avant);
    return;
  }
  ComposantesChoisies = r.ComposantesChoisies;
  MontreResultats(r, D, avant);
  // Told after the results, so that a drawing put back still shows it.
  if (r.impropre)
    EtapeSansErreur([this] {
      MessageImpropre.SetBackColor(kBleu);
      MessageImpropre.SetForeColor(tk::kWindowBackground);
    });
}

std::vector<tk::TextBox*> MelangeProp::BoitesLues() { return BoitesMelange(*this, MelangeChoisi()); }

std::string MelangeProp::NomChamp(const tk::TextBox& box) { return ChampMelange(*this, box); }
