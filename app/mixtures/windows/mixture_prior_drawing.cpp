// The mixture-prior window's drawing: the inputs read from its boxes, the
// computation of the proportion window's variant, the zero-parameter
// highlight, the list, the curves and the end step.
#include <cmath>

#include "app/mixtures/mixture_computation.h"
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
  ResultatsMelange r;
  int16_t D = 0;
  try {
    EntreesMelange e;
    e.Genre = 1;
    const int Nd = NombreComposantes;
    e.Famille = Famille;
    e.CodeInitiale = CodeInitiale;
    const bool melange = MelangeChoisi();
    for (int k = 1; k <= Nd; ++k) {
      LigneComposante l;
      l.choisie = melange ? CaseDistribution(k).Value() == tk::vbChecked : OptionDistribution(k).Value();
      l.poids = FixeValeurControle(Poids(k).Text(), bof);
      l.param1 = FixeValeurControle(Param1(k).Text(), bof);
      l.param2 = FixeValeurControle(Param2(k).Text(), bof);
      e.lignes.push_back(l);
    }
    e.x1 = LitNombre(Param1(Nd + 1));
    e.x2 = LitNombre(Param2(Nd + 1));
    e.Donnees = CaseDonnees.Value() == tk::vbChecked;
    e.Initiale = CaseInitiale.Value() == tk::vbChecked;
    e.Jeffreys = CaseJeffreys.Value() == tk::vbChecked;
    e.JeffreysVisible = CaseJeffreys.Visible();
    e.TypeFinale = TypeFinale;
    e.NSupplement = LitNombre(NSupplement);
    D = int16_t(std::nearbyint(LitNombre(Decimales)));
    e.Decimales = D;
    e.NombreDecimales = NombreDecimales;
    e.TypeRepartition = TypeRepartition;
    e.LibelleFinale = OptionFinale(TypeFinale).Caption();
    e.LibellePrediction = OptionFinale(1).Caption();
    e.LibelleDonnees = CaseDonnees.Caption();
    e.LibelleParametre1 = EtiqParametre(1).Caption();
    e.LibelleParametre2 = EtiqParametre(2).Caption();
    e.LibelleJeffreys = CaseJeffreys.Caption();
    e.LibelleImpropre = MessageImpropre.Caption();
    e.LibelleMoyenne = Etiqmoments(1).Caption();
    e.LibelleEcartType = Etiqmoments(2).Caption();
    r = CalculeMelange(e);
  } catch (...) {
    return;
  }
  ComposantesChoisies = r.ComposantesChoisies;
  if (r.impropre)
    EtapeSansErreur([this] {
      MessageImpropre.SetBackColor(kBleu);
      MessageImpropre.SetForeColor(tk::kWindowBackground);
    });
  MontreResultats(r, D);
}
