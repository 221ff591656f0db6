// The simulation run of the simulator window: the checks, the parameter file,
// the library call, the reading of its coordinates with the theoretical
// distribution beside them, and the histogram window.
#include <cmath>

#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/evaluation/distribution_notation.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/sampling/histogram_captions.h"
#include "app/sampling/parameter_file.h"
#include "app/sampling/sampling_theory.h"
#include "app/sampling/samplr_library.h"
#include "app/sampling/simulation_reading.h"
#include "app/sampling/windows/bormane.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// Collects the window's entries into one description, writes it to the parameter file and starts
// the run. A refused parent or sample size returns before anything is written.
void Bormane::BoutonTirer_Click() {
  DescriptionTirage d;
  // An unticked parent is skipped and its slot in d.parents stays as constructed. The slots count
  // from 0 and the controls from 1.
  for (int16_t k = 1; k <= 2; ++k) {
    if (CaseParente(k).Value() != tk::vbChecked) continue;
    DescripteurLoi loi;
    if (!LitDistributionParente(true, k, loi)) return;
    // A sample size under 3 is accepted for the mean alone, option 1. With a size of 2 the mean
    // passes, while any other statistic shows the message and returns to the size box.
    if (vb::Val(NombreEntier(k).Text()) < 3 && !OptionStats(1).Value()) {
      AfficheMessageNumero(10004, 2);
      DonneFocus(NombreEntier(k));
      return;
    }
    // The boxes are read after LitDistributionParente, so the description takes the corrected
    // parameters and not those first typed.
    d.parents[k - 1] =
        ParentTirage{BoutonDis(k).Tag(), LitNombre(Param1(k)), LitNombre(Param2(k)), NombreEntier(k).Text()};
  }
  EtapeSansErreur([&] { d.graine = Graine(); });
  // Option 5 is the fallback: the loop tests the other five and leaves 5 when none of them is
  // selected.
  d.option = 5;
  for (int16_t i : {1, 2, 3, 0, 4})
    if (OptionStats(i).Value()) {
      d.option = i;
      break;
    }
  EtapeSansErreur([&] {
    d.hypotheseParente = CaseHypothese(0).Value() == tk::vbChecked;
    d.hypothese = LitNombre(TexteHypothese);
    d.niveau = LitNombre(ListeConfiance.Text());
  });
  EtapeSansErreur([&] {
    const std::string tirages = NombreTiragesCorrige(ListeTirages.Text());
    // The corrected count goes back to the list, so the screen shows the number that is written to
    // the file.
    if (ListeTirages.Text() != tirages) ListeTirages.SetText(tirages);
    d.tirages = tirages;
  });
  const std::string path = vb::WorkingFile("!SAMPLR.TMP");
  // A file that cannot be replaced would have the library run on the last parameters.
  if (!EcritParametresTirage(path, TexteParametresTirage(d))) {
    AfficheMessageNumero(2, 2, "", "'Bormane'");
    return;
  }
  LanceSimulation(path, NumeroStatistique(d.option));
}

// Runs the library on the parameter file and passes the path of the resulting coordinates to
// LitResultatsSimulation. Whatever exception the run throws ends in the same message, and the
// pointer is restored on both ways out.
void Bormane::LanceSimulation(const std::string& parameterPath, int16_t statistic) {
  std::string coordonnees;
  try {
    // The progress object lives inside the try block, so it is destroyed before the results are
    // read, and also before the handler shows its message.
    SuiviCalcul suivi(FormateLibelle(Caption(), 0), this);
    tk::SetMousePointer(tk::vbHourglass);
    coordonnees = LanceSamplr(parameterPath, suivi.Fonction());
    tk::SetMousePointer(tk::vbDefault);
  } catch (...) {
    tk::SetMousePointer(tk::vbDefault);
    AfficheMessageNumero(2, 2, "", "'Bormane'");
    return;
  }
  // A run the user stopped leaves the window as it was, with no message: a stop is no fault.
  if (coordonnees.empty()) return;
  LitResultatsSimulation(coordonnees, statistic);
}

// Turns the coordinates into classes, adds the theoretical distribution and the titles, and hands
// it all to the histogram window. The entries are read from the controls again, so they must still
// be those the run was started with.
void Bormane::LitResultatsSimulation(const std::string& coordinatesPath, int16_t statistic) {
  try {
    const bool ms = OptionStats(0).Value();
    tk::SetMousePointer(tk::vbHourglass);
    const bool avec[3] = {false, CaseParente(1).Value() == tk::vbChecked, CaseParente(2).Value() == tk::vbChecked};
    // Gives 1 when parent 2 is unticked, 2 when parent 2 stands alone and 0 when both are ticked.
    const int16_t NumCourbe = !avec[2] ? 1 : !avec[1] ? 2 : 0;
    std::vector<double> tailles;
    for (int k = 1; k <= 2; ++k)
      if (avec[k]) tailles.push_back(LitNombre(NombreEntier(k)));
    const double S = FacteurMs(tailles);
    // Degrees of freedom: sizes 5 and 8 give 5 + 8 - 2 = 11, and a single size of 5 gives 4.
    const double degres = tailles.size() == 2 ? tailles[0] + tailles[1] - 2 : tailles.empty() ? 0 : tailles[0] - 1;

    const SimulationLue s = LitCoordonneesSimulation(coordinatesPath, ms, S);
    // If fewer samples were read than the list asks for, the list is lowered to the number read:
    // 1000 asked and 800 read shows 800.
    if (LitNombre(ListeTirages.Text()) > s.N) ListeTirages.SetText(std::to_string(s.N));
    MoyenneSimulee = s.Moyenne;
    TableCourbes classes;
    // Fills the classes, which TheorieEchantillonnage receives further down, so this has to come
    // first. The returned mode becomes the top of the histogram's vertical axis.
    const double mode = FrequencesSimulees(s, classes);

    DemandeTheorie t;
    t.statistique = statistic;
    t.ms = ms;
    for (int16_t k = 1; k <= 2; ++k) {
      DescripteurLoi loi;
      if (avec[k] && LitDistributionParente(false, k, loi)) t.parents[k - 1] = loi;
    }
    t.S = S;
    t.degres = degres;
    t.hypotheseParente = CaseHypothese(0).Value() == tk::vbChecked;
    t.h = LitNombre(TexteHypothese);
    t.niveau = LitNombre(ListeConfiance.Text());
    t.texteNiveau = ListeConfiance.Text();
    t.N = s.N;
    t.X = s.Abscisses;
    t.decimales = NombreDecimales;
    t.langue = Langue;
    const Theorie th = TheorieEchantillonnage(t, classes);

    // The m/s option can arrive as statistic 3, whose own option is Student's t. Going back to 0
    // makes the title use the caption of the option that was selected. The theory above has
    // already received the number unchanged.
    if (statistic == 3 && ms) statistic = 0;
    const std::string KK =
        TitreStatistique(statistic, ms, OptionStats(statistic).Caption(), t.hypotheseParente,
                         CaseHypothese(0).Caption(), TexteHypothese.Text(), ListeConfiance.Text());
    // Three elements, with 0 unused, so that the index is the parent number.
    EnonceParente enonces[3];
    for (int16_t k = 1; k <= 2; ++k) {
      if (!avec[k]) continue;
      const std::string code = BoutonDis(k).Tag();
      const ValeursParente v = ParametresParente(code, Param1(k).Text(), Param2(k).Text(), 0);
      DescripteurLoi propre = DescripteurParente(code, LitNombre(Param1(k)), LitNombre(Param2(k)));
      // For these two families the second value of the notation is the shape worked out by
      // ParametresParente, not the content of the second box, which is their scale.
      if (code == "Gamma" || code == "kh2") propre.p[2] = v.shape;
      const std::string balisage = NotationEnrichie({.variable = k == 1 ? "X1" : "X2",
                                                     .Tdis = code,
                                                     .ValTransPuissance = 0,
                                                     .a1 = propre.p[1],
                                                     .a2 = propre.p[2],
                                                     .a3 = propre.p[3],
                                                     .a4 = propre.p[4],
                                                     .a5 = propre.p[5],
                                                     .c = v.location,
                                                     .d = v.scale,
                                                     .decimals = NombreDecimales})
                                       .texte;
      enonces[k] = EnonceParente{TexteSimpleNotation(balisage), NombreEntier(k).Text()};
    }
    const std::string QA1 =
        TitreTirages(s.N, Langue, avec[1] ? &enonces[1] : nullptr, avec[2] ? &enonces[2] : nullptr);

    // The hourglass is still on here. The histogram window puts the normal pointer back when it
    // has finished its set-up.
    FeuilleEchantillonsDensite().initialiseEchantillonsDensite(*this, classes, s, th, QA1, KK, mode, NombreDecimales,
                                                               NumCourbe);
  } catch (const vb::RuntimeError&) {
    // The failure may have come while the histogram window was being filled, so a loaded one is
    // unloaded before the message is shown.
    EtapeSansErreur([] {
      if (FeuilleEchantillonsDensite().Loaded()) DechargeFeuille(FeuilleEchantillonsDensite());
    });
    tk::SetMousePointer(tk::vbDefault);
    AfficheMessageNumero(8, 2);
  }
}
