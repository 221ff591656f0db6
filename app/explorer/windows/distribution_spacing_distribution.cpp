// The distribution window's study of a simulated spacing statistic; its texts
// are French in both languages.
#include <exception>

#include "app/explorer/spacing_distribution.h"
#include "app/explorer/windows/distribution_window.h"
#include "app/mainwindow/main_window.h"
#include "app/output/simple_results_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/plotting/abscissa_helpers.h"
#include "app/support/number_display.h"

namespace tk = tarvo::tk;

namespace {

// Both public entries end here and differ only in the flag handed to CalculeDistributionHn. Fewer
// than two draws return without a message.
void TraceDistributionHn(Orvique& w, int32_t N, int16_t CLog, double SM1, double SMLog1, bool ancienne) {
  if (N < 2) return;
  tk::SetMousePointer(tk::vbHourglass);
  try {
    EchantillonHn e;
    e.n = w.TailleHn;
    e.tirages = w.TiragesHn;
    e.N = N;
    e.logarithmes = CLog != 0;
    // The mean has to be on the same scale as the statistic: that of the logarithms when CLog is
    // not zero, the plain one otherwise.
    e.moyenneSimulee = e.logarithmes ? SMLog1 : SM1;
    e.limite = w.LimiteHistogrammeHn;
    DistributionHn d = CalculeDistributionHn(e, ancienne);
    AjouteTexteResultats(w, d.texte);
    if (ExisteFenetreMdi()) FenetreMdi().MenuVisualiser.SetEnabled(true);

    int option = 0;
    for (int k = 1; k <= 5; ++k)
      if (w.VoirCourbe.Exists(k) && w.VoirCourbe(k).Value()) option = k;
    // Reshapes the classes in place for the ticked curve, or for option 0 when none is ticked, so
    // it must come before they are handed to ValeursLecture.
    FormeCourbeHn(d.classes, option, N, d.largeur);

    EtatCourbeDistribution& etat = w.EtatCourbe;
    etat.AbscisseMin = w.AbscisseMinCourbe = 0;
    etat.AbscisseMax = w.AbscisseMaxCourbe = d.haut;
    // The tags hold the bounds unrounded, while the texts are rounded to DecimalesLimite.
    w.MinAbs.SetTag(vb::CStr(0));
    w.MaxAbs.SetTag(vb::CStr(d.haut));
    w.MinAbs.SetText(FormateNombre(0, w.DecimalesLimite));
    w.MaxAbs.SetText(FormateNombre(d.haut, w.DecimalesLimite));
    w.Courbe.Cls();
    PlaceValeurAbscisse(1, w.Courbe, e.moyenneSimulee, "", 0, d.haut, w.DecimalesLimite);
    w.CadreCourbe.SetVisible(true);
    w.CadreBoutonscourbe.SetEnabled(true);
    w.BoutonLoupe.SetEnabled(true);
    w.CadreBoutonscourbe.ZOrder(0);
    // Entry 0 is cleared just before the classes move into the window, which then owns them;
    // d.classes must not be read after that.
    d.classes[0] = 0;
    w.ValeursLecture = std::move(d.classes);
    w.LectureMin = 0;
    w.LectureMax = d.haut;
  } catch (const std::exception&) {
    // Whatever was written before the failure stays, the results text included.
    tk::SetMousePointer(tk::vbDefault);
    tk::MsgBox("problème fichier?", tk::vbOKOnly);
    return;
  }
  tk::SetMousePointer(tk::vbDefault);
}

}  // namespace

void Orvique::TraceCourbeSGamma(int16_t, int32_t& NTirages, int16_t& CLog, double& SM1, double& SMLog1) {
  TraceDistributionHn(*this, NTirages, CLog, SM1, SMLog1, false);
}

void Orvique::TraceCourbeSGammaBak(int16_t, int32_t& NTirages, int16_t& CLog, double& SM1, double& SMLog1) {
  TraceDistributionHn(*this, NTirages, CLog, SM1, SMLog1, true);
}
