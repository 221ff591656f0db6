// The interpretation window's exports of a curve (text table, bitmap,
// clipboard) with the mark that confirms each, printing a chosen curve
// through the plot window, the help button and the enlarged results list.
#include <string>
#include <utility>
#include <vector>

#include "app/interpretation/curve_ordinates.h"
#include "app/interpretation/windows/interpretation_window.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/surface.h"
#include "app/plotting/plot_window_rules.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/caught_errors.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/main_window_seams.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// Wires the export, print, help and list buttons to their handlers. The three exports share one
// path: produce the curve's table or image, deliver it, then call MarqueExport, which shows the
// curve's mark and starts the timer that hides it again. Printing instead settles on one curve
// number and hands it to OuvreCourbe.
void PIF::LieEvenementsExports() {
  BoutonTexte.On(&tk::ImageBox::Click, [this](int k) { BoutonTexte_Click(k); });
  BoutonBitmap.On(&tk::ImageBox::Click, [this](int k) { BoutonBitmap_Click(k); });
  BoutonPressePapier.On(&tk::ImageBox::Click, [this](int k) { BoutonPressePapier_Click(k); });
  Chrono.TimerEvent = [this] { Chrono_Timer(); };
  Imprimer.Click = [this] { Imprimer_Click(); };
  BoutonAide.Click = [this] { BoutonAide_Click(); };
  AgranditListeResultats.Click = [this] { AgranditListeResultats_Click(); };
}

// Shown only after an export that succeeded; the exports end silently on
// any failure.
void PIF::MarqueExport(int k, const tk::ImageBox& bouton, bool devant) {
  // Each curve has a single mark, moved over the button just used: by the design, left 175 for
  // text, 525 for bitmap, 875 for clipboard.
  BoutonOK(k).SetLeft(bouton.Left());
  BoutonOK(k).SetVisible(true);
  if (devant) BoutonOK(k).ZOrder(0);
  Chrono.SetEnabled(true);
}

void PIF::BoutonTexte_Click(int Index) {
  try {
    const std::string chemin = ChoisitFichier("", "", 11, "C", "?");
    if (chemin.empty()) return;
    const size_t k = size_t(Index);
    // The at() calls throw for an index above 3; the catch below takes it, before any file is
    // written.
    const std::string table =
        TableCourbe(PointsCourbe(OrdonneesCourbes, ColonneCourbe(Index, CourbeEcartPresente), MinAbscisses.at(k),
                                 MaxAbscisses.at(k)),
                    DecimalesProbabilites);
    // The table is whole before the file is touched, and it replaces the
    // chosen file only once written: a failure leaves that file as it was.
    if (!EcritFichierEntier(chemin, table)) {
      AfficheErreurExecution(vb::err::PathFileAccess);
      return;
    }
    MarqueExport(Index, BoutonTexte(Index), false);
  } catch (...) {
    SignaleErreurCapturee();
  }
}

void PIF::BoutonBitmap_Click(int Index) {
  try {
    const std::string chemin = ChoisitFichier("", "", 10, "C", "?");
    if (chemin.empty()) return;
    // EcritImage returns 0 on success; another value is shown as the error, and the return skips
    // the mark.
    if (const int erreur = EcritImage(Courbe(Index).Image(), chemin); erreur != 0) {
      AfficheErreurExecution(erreur);
      return;
    }
    MarqueExport(Index, BoutonBitmap(Index), true);
  } catch (...) {
    SignaleErreurCapturee();
  }
}

void PIF::BoutonPressePapier_Click(int Index) {
  try {
    tk::Clipboard::Clear();
    tk::Clipboard::SetData(Courbe(Index).Image());
    MarqueExport(Index, BoutonPressePapier(Index), true);
  } catch (...) {
    SignaleErreurCapturee();
  }
}

void PIF::Chrono_Timer() {
  // Stopped at its first tick, or it would fire again at each interval. One timer serves the three
  // curves, so all their marks go together.
  Chrono.SetEnabled(false);
  for (int k = 1; k <= 3; ++k) BoutonOK(k).SetVisible(false);
}

void PIF::Imprimer_Click() {
  FenetreListeGene* liste = FenetresPrincipales.ListeGene;
  if (!liste) return;
  // 0 means no curve: it stays so if no option is ticked, the choice is out of range or a step
  // fails.
  int courbe = 0;
  EtapeSansErreur([&] {
    // The shown curves, the interval first.
    const std::pair<tk::CheckBox*, int> options[] = {
        {&CaseOptionIntervalle, 3}, {&CaseOptionNegligeable, 1}, {&CaseOptionNotable, 2}};
    // Filled in step with the list, so row n of the list is courbes[n - 1]. With interval and
    // notable ticked it holds {3, 2}, and choice 2 gives curve 2.
    std::vector<int> courbes;
    liste->Liste().Clear();
    for (const auto& [option, k] : options) {
      if (option->Value() != tk::vbChecked) continue;
      liste->Liste().AddItem(FormateLibelle(option->Caption(), 0));
      courbes.push_back(k);
    }
    if (courbes.size() == 1) {
      courbe = courbes[0];
    } else if (courbes.size() > 1) {
      liste->Liste().SetListIndex(0);
      liste->Feuille().SetCaption(Langue == 1 ? "select the curve to print" : "choisissez la courbe à imprimer");
      AideListe = kAideInterpretation;
      liste->InitListeGene("n", 0);
      AfficheFeuille(liste->Feuille(), 1);
      // Val gives 0 for an empty or non-numeric tag, which the range test below rejects.
      const int choix = int(vb::Val(liste->Feuille().Tag()));
      if (choix >= 1 && size_t(choix) <= courbes.size()) courbe = courbes[size_t(choix - 1)];
    }
  });
  // Outside the guarded step, so the list form is unloaded even after an error, and before the
  // plot window opens.
  DechargeFeuille(liste->Feuille());
  if (courbe > 0) OuvreCourbe(courbe);
}

void PIF::BoutonAide_Click() { AfficheAide(1, kAideInterpretation); }

void PIF::AgranditListeResultats_Click() {
  EtapeSansErreur([this] {
    int16_t choisi = -1;
    // An empty list gets an empty title, as it has no row 0 to read.
    const std::string titre = ListeResultats.ListCount() > 0 ? ListeResultats.List(0) : std::string();
    AfficheListeAgrandie(ListeResultats, titre, "o", choisi, 0);
  });
}
