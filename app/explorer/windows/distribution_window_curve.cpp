// The curve side of the distribution window: the curve kind, the readout
// under the pointer, the table and sample switches, the axis options, the
// three exports with their confirmation mark, and the results button.
#include <cstdio>

#include "app/support/curve_readout.h"
#include "app/explorer/windows/axis_options_dialog.h"
#include "app/explorer/windows/distribution_window.h"
#include "app/mainwindow/main_window.h"
#include "app/output/simple_results_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/plotting/plot_window_rules.h"
#include "app/support/number_display.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {


}  // namespace

void Orvique::LieEvenementsCourbe() {
  VoirCourbe.On(&tk::OptionButton::Click, [this](int k) { VoirCourbe_Click(k); });
  // Kinds 2 and 3 have their captions in separate picture boxes, so a click there has to select
  // the option button itself; a kind already selected is left alone.
  TexteVoirCourbe.On(&tk::PictureBox::Click, [this](int k) {
    if (!VoirCourbe(k).Value()) VoirCourbe(k).SetValue(true);
  });
  Courbe.MouseMove = [this](int, int, double x, double) { LectureCourbe(x); };
  Courbe.LostFocus = [this] { CacheLecture(); };
  // The readout is hidden when the pointer reaches one of the curve's neighbours, since no handler
  // here tells that it has left the curve.
  for (tk::Control* c : std::initializer_list<tk::Control*>{&CadreLimite, &CadreMoments, &CadreVoirCourbe, &MinAbs,
                                                            &MaxAbs, &MessageCourbe, &MessageSimule})
    c->MouseMove = [this](int, int, double, double) { CacheLecture(); };
  Message.On(&tk::Control::MouseMove, [this](int, int, int, double, double) { CacheLecture(); });
  CaseTable.Click = [this] { CaseTable_Click(); };
  CaseTirer.Click = [this] {
    if (CaseTirer.Value() == tk::vbChecked) EffaceResultats(CadreCourbe.Visible() ? 2 : 1);
  };
  // Typing or choosing a number of draws also ticks the sample box; the test avoids setting a box
  // that is already ticked.
  auto coche = [this] {
    if (CaseTirer.Value() != tk::vbChecked) CaseTirer.SetValue(tk::vbChecked);
  };
  ListeTirages.Change = coche;
  ListeTirages.Click = coche;
  ListeTirages.LostFocus = [this] {
    // The negated comparison replaces zero, negative values and a NaN alike: "-5" becomes "1".
    if (!(LitNombre(ListeTirages.Text()) > 0)) ListeTirages.SetText("1");
  };
  BoutonOptions.Click = [this] { BoutonOptions_Click(); };
  BoutonPressePapier.Click = [this] { Exporte(0); };
  BoutonBitmap.Click = [this] { Exporte(1); };
  BoutonTexte.Click = [this] { Exporte(2); };
  BoutonSpecial.Click = [] {
    if (!ExisteFenetreMdi() || !FenetreMdi().MenuVisualiser.Enabled()) return;
    SortieSimpleForm& s = SortieSimple();
    EtapeSansErreur([&] { s.SetWindowState(tk::vbNormal); });
    EtapeSansErreur([&] { s.Show(); });
    EtapeSansErreur([&] { s.ZOrder(0); });
  };
  Cadre.MouseDown = [this](int button, int, double, double) {
    // Button 2 is the right button. The menu opens 90 twips in from the distribution button's left
    // and 90 below its bottom: at the designed places, 100 + 90 = 190 and 60 + 390 + 90 = 540.
    if (button != 2 || !ExisteFenetreMdi()) return;
    PopupMenu(FenetreMdi().MenuOrvique, CadreDis(0).Left() + 90, CadreDis(0).Top() + BoutonDis.Height() + 90);
  };
  BoutonSimuler.Click = [this] {
    VoirCourbe(2).SetValue(true);
    CalculeLaDistribution(23);
  };
  BoutonGenererEmpirique.Click = [this] { CalculeLaDistribution(0); };
}

void Orvique::VoirCourbe_Click(int k) {
  // A button that is losing the selection has nothing to draw. With the curve hidden or
  // BarreCourbe showing, the new kind waits for the next calculation.
  if (!VoirCourbe(k).Value()) return;
  // The plotted range is kept for the new kind.
  if (CadreCourbe.Visible() && !BarreCourbe.Visible()) {
    // The flag covers this one calculation and goes back to 0 so that later ones do not run with
    // it.
    CourbeARetracer = -1;
    CalculeLaDistribution(9);
    CourbeARetracer = 0;
  }
}

// Called at each pointer move over the curve, xs being the pointer's abscissa in the picture.
// Element 0 of ValeursLecture is unused, so a size below 2 means that there is no point to read.
void Orvique::LectureCourbe(double xs) {
  if (ValeursLecture.size() < 2) return;
  PointsLecture p{std::vector<double>(ValeursLecture.begin() + 1, ValeursLecture.end()), LectureMin, LectureMax};
  std::optional<std::string> texte;
  EtapeSansErreur([&] {
    texte = TexteLecture(p, xs, VoirCourbe(TypeCourbe).Tag(), DecimalesLimite, DecimalesProbabilite);
  });
  // The text stays unset if its step did not complete; an unchanged text is not written again at
  // each small move.
  if (!texte || *texte == DerniereLecture) return;
  DerniereLecture = *texte;
  EtapeSansErreur([&] { Message(0).SetCaption(*texte); });
  EtapeSansErreur([this] {
    // On a curve lower than 2500 twips the readout takes the height of the export buttons,
    // otherwise that of the magnifier. The designed curve, 1660 high, gives 390, and 375 for the
    // label inside.
    CadreMessage0.SetHeight(Courbe.Height() < 2500 ? CadreBoutonscourbe.Height() : BoutonLoupe.Height());
    Message(0).SetHeight(CadreMessage0.Height() - 15);
    Message(0).SetVisible(true);
    CadreMessage0.SetVisible(true);
    CadreMessage0.ZOrder(0);
  });
  EtapeSansErreur([&] { Courbe.SetToolTipText(*texte); });
}

void Orvique::CacheLecture() {
  EtapeSansErreur([this] { CadreMessage0.SetVisible(false); });
}

void Orvique::CaseTable_Click() {
  const bool table = CaseTable.Value() == tk::vbChecked;
  if (table) {
    // Kinds 5 and 6 are about to be hidden, so a selection on one of them moves to kind 1 first;
    // otherwise an option that cannot be seen would stay in force.
    if (InfSup(5).Value() || InfSup(6).Value()) InfSup(1).SetValue(true);
    EtapeSansErreur([this] {
      InfSup(5).SetEnabled(false);
      for (int k = 5; k <= 6; ++k) {
        InfSup(k).SetLeft(5000);
        InfSup(k).SetVisible(false);
        TexteOptionInfSup(k).SetVisible(false);
      }
      Prob.SetVisible(false);
      Lim(1).SetVisible(false);
      Lim(2).SetVisible(false);
      Limite(2).SetVisible(true);
      Etiqx(2).SetVisible(false);
      Etiqdensite.SetVisible(false);
    });
  } else {
    // Hidden before AfficheOptionsProbabilite runs, so that this call has the last word on the
    // second limit.
    EtapeSansErreur([this] { Limite(2).SetVisible(false); });
    EtapeSansErreur([this] { AfficheOptionsProbabilite(); });
  }
  EtapeSansErreur([this, table] {
    EtiqTable(1).SetVisible(table);
    EtiqTable(2).SetVisible(table);
    // Limite(0), the table's step, is designed at the very place of Prob, which is why table mode
    // hides one and shows the other.
    Limite(0).SetVisible(table);
    EtiqTable(0).SetVisible(table);
  });
}

void Orvique::BoutonOptions_Click() {
  // Without a current curve a calculation comes first, because the dialog is opened with the range
  // held in EtatCourbe.
  if (BarreCourbe.Visible() || !CadreCourbe.Visible()) CalculeLaDistribution(99);
  for (int k = 1; k <= 5; ++k)
    if (VoirCourbe(k).Value()) TypeCourbe = int16_t(k);
  // The dialog answers through globals: AnnulationOptions for a cancel, which is cleared once
  // read, and the three ...Option values.
  OrviqueOptions().initialiseLDOptions(*this, EtatCourbe.AbscisseMin, EtatCourbe.AbscisseMax, 0,
                                       OrdonneesMax[size_t(TypeCourbe)], TypeCourbe, DistributionDiscrete);
  if (AnnulationOptions != 0) {
    AnnulationOptions = 0;
    return;
  }
  EffaceResultats(-1);
  // Both bounds at 0 mean that no range was given; one nonzero bound is enough, so 0 to 5 is
  // accepted.
  if (AbscisseMinOption != 0 || AbscisseMaxOption != 0) {
    AbscisseMinPersonnelle = AbscisseMinOption;
    AbscisseMaxPersonnelle = AbscisseMaxOption;
    AxePersonnalise = -1;
  }
  if (OrdonneeMaxOption != 0) {
    OrdonneesMax[size_t(TypeCourbe)] = OrdonneeMaxOption;
    AxePersonnalise = -1;
  } else {
    // A maximum applies to the kind shown, but leaving it at 0 puts all kinds back to automatic.
    OrdonneesMax.fill(0);
  }
  CalculeLaDistribution(0);
}

// genre is 0 for the clipboard, 1 for a bitmap file and 2 for a text file, and also indexes the
// buttons. An empty path ends the export with neither message nor mark.
void Orvique::Exporte(int genre) {
  tk::ImageBox* boutons[] = {&BoutonPressePapier, &BoutonBitmap, &BoutonTexte};
  bool fait = false;
  if (genre == 0) {
    EtapeSansErreur([&] {
      tk::Clipboard::Clear();
      tk::Clipboard::SetData(Courbe.Image());
      // Set last, so that the mark appears only if both clipboard calls went through.
      fait = true;
    });
  } else {
    const std::string chemin = ChoisitFichier("", "", int16_t(genre == 1 ? 10 : 11), "C", "?");
    if (chemin.empty()) return;
    if (genre == 1) {
      fait = EcritImage(Courbe.Image(), chemin) == 0;
    } else {
      PointsLecture p;
      if (ValeursLecture.size() > 1)
        p = {std::vector<double>(ValeursLecture.begin() + 1, ValeursLecture.end()), LectureMin, LectureMax};
      fait = EcritFichierEntier(chemin, vb::ToWindows1252(TableTexteCourbe(p, DecimalesProbabilite)));
    }
    // The support's message for a file that could not be written.
    if (!fait) AfficheErreurExecution(75);
  }
  if (!fait) return;
  EtapeSansErreur([&] {
    // The mark lies in CadreCourbe but the buttons lie in their own strip, so the strip's left is
    // added: 840 + 100 = 940 for the text button as designed.
    BoutonOK.SetLeft(boutons[genre]->Left() + CadreBoutonscourbe.Left());
    BoutonOK.SetVisible(true);
    if (genre != 2) BoutonOK.ZOrder(0);
    Chrono.SetInterval(2000);
    Chrono.SetEnabled(true);
  });
}
