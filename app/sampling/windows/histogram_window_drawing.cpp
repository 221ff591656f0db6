// The histogram window's redraw, its bar style, the clipboard, bitmap and
// text-table exports with their tick, help, the calculator, the kept settings
// and the placing of a label.

#include "app/distributions/evaluation/curve_points.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/plotting/plot_window_rules.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/sampling_histogram.h"
#include "app/sampling/histogram_classes.h"
#include "app/sampling/windows/histogram_window.h"
#include "app/support/number_display.h"
#include "app/support/windows/caught_errors.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

void EchantillonsDensite::Dessine_Click() {
  try {
    Dessine.SetEnabled(false);
    if (EtiquettesModifiees != -1) return;
    tk::SetMousePointer(tk::vbHourglass);
    const double a = LitNombre(MinAbs), b = LitNombre(MaxAbs);
    if (!(b > a)) {
      AfficheMessageNumero(9001, 1);
      DonneFocus(MinAbs);
      return;
    }
    const double H = LitNombre(Dimension(1)), W = LitNombre(Dimension(2));
    EtiquettesModifiees = 0;
    const double haut = vb::Val(MaxOrd.Text());
    Graphique.Cls();
    Graphique.SetAutoRedraw(false);
    const int16_t r = TraceHistogramme({.Classes = Classes,
                                        .Feuille = Graphique,
                                        .Hauteur = H,
                                        .Largeur = W,
                                        .Minabscisse = a,
                                        .Maxabscisse = b,
                                        .MinOrdonnee = 0,
                                        .MaxOrdonnee = haut,
                                        .MoyObs = MoyObs,
                                        .Mini = a,
                                        .Maxi = b,
                                        .DecMoyenne = NombreDecimales,
                                        .DecDistri = NombreDecimales,
                                        .Couleur = 13});
    Graphique.ZOrder(1);
    tk::SetMousePointer(tk::vbDefault);
    if (r == 0) AfficheMessageNumero(4, 1000);
  } catch (const vb::RuntimeError&) {
    tk::SetMousePointer(tk::vbDefault);
  }
}

void EchantillonsDensite::OptionStyle_Click(int) {
  // The load selects the kept style before set-up has written the bounds.
  if (loading()) return;
  EtiquettesModifiees = -1;
  Dessine_Click();
}

void EchantillonsDensite::MontreCoche(tk::Control& bouton) {
  BoutonOK.SetLeft(bouton.Left());
  BoutonOK.SetVisible(true);
  Chrono.SetEnabled(true);
}

void EchantillonsDensite::BoutonPressePapier_Click() {
  try {
    tk::Clipboard::Clear();
    tk::Clipboard::SetData(Graphique.Image());
    MontreCoche(BoutonPressePapier);
  } catch (...) {
    SignaleErreurCapturee();
  }
}

// A failed write leaves no file behind and shows the run-time error, rather than
// ending silently as if the export had never been asked for.
void EchantillonsDensite::BoutonBitmap_Click() {
  std::string chemin;
  try {
    chemin = ChoisitFichier("", "", 10, "C", "B");
  } catch (const vb::RuntimeError&) {
    return;  // the trap of this step: a run-time error ends it alone
  }
  if (chemin.empty()) return;
  const int erreur = EcritImage(Graphique.Image(), chemin);
  if (erreur != 0) {
    AfficheErreurExecution(erreur);
    return;
  }
  MontreCoche(BoutonBitmap);
}

void EchantillonsDensite::BoutonTexte_Click() {
  std::string chemin;
  try {
    chemin = ChoisitFichier("", "", 11, "C", "X");
  } catch (const vb::RuntimeError&) {
    return;  // the trap of this step: a run-time error ends it alone
  }
  if (chemin.empty()) return;
  // A table without its theoretical column, or of one row, writes nothing.
  const std::optional<std::string> texte = TableTexteClasses(Mini, Maxi, Classes);
  if (!texte) return;
  if (!EcritFichierEntier(chemin, vb::ToWindows1252(*texte + SautLigne))) {
    AfficheErreurExecution(vb::err::PathFileAccess);
    return;
  }
  MontreCoche(BoutonTexte);
}

void EchantillonsDensite::Chrono_Timer() {
  Chrono.SetEnabled(false);
  BoutonOK.SetVisible(false);
}

void EchantillonsDensite::BoutonAide_Click() {
  EtapeSansErreur([] { AfficheAide(1, AideBormane); });
}

void EchantillonsDensite::Operation_Click() { AppliqueOperation(operation, -9); }

void EchantillonsDensite::RetientReglages() {
  EtapeSansErreur([this] { HauteurRetenue = Dimension(1).Text(); });
  EtapeSansErreur([this] { LargeurRetenue = Dimension(2).Text(); });
  EtapeSansErreur([this] { StyleRetenu = OptionStyle(1).Value() ? 1 : 2; });
}

void EchantillonsDensite::CentreEtiquette(int Index) {
  const int16_t c = CentrageEtiquettes[static_cast<size_t>(Index)];
  tk::PictureBox& e = etiq(Index);
  const int G = Graphique.Width();
  if (c == 1 || c == 2) {
    e.SetWidth(static_cast<int>(PlusPetit(e.Width(), G)));
    e.SetLeft((G - e.Width()) / 2);
  } else if (c == 3) {
    e.SetWidth(static_cast<int>(PlusPetit(e.Width(), G - Graphique.Left())));
  }
}
