// The exports of the means window's curve pictures: a picture to the
// clipboard, the enlarged view as a bitmap file or as a text table of its
// points, each confirmed by a mark that the window's timer hides.
#include <algorithm>

#include "app/means/windows/means_window.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/surface.h"
#include "app/platform/runtime/number_text.h"
#include "app/plotting/plot_window_rules.h"
#include "app/support/curve_readout.h"
#include "app/support/windows/caught_errors.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"

namespace tk = tarvo::tk;

// The exports end silently on any failure: no message and no mark.
void Quilvar::MarqueExport(int k, int gauche) {
  BoutonOK(k).SetLeft(gauche);
  BoutonOK(k).SetVisible(true);
  Chrono.SetTag(" " + std::to_string(k));
  Chrono.SetEnabled(true);
  BoutonOK(k).ZOrder(0);
}

void Quilvar::BoutonPressePapier_Click(int k) {
  try {
    tk::Clipboard::Clear();
    tk::Clipboard::SetData(k != 0 ? Courbe(k).Image() : CourbeTempo.Image());
    MarqueExport(k, BoutonPressePapier(k).Left());
  } catch (...) {
    SignaleErreurCapturee();
  }
}

void Quilvar::BoutonBitmap_Click() {
  try {
    const std::string chemin = ChoisitFichier("", "", 10, "C", "?");
    if (chemin.empty()) return;
    if (const int erreur = EcritImage(CourbeTempo.Image(), chemin); erreur != 0) {
      AfficheErreurExecution(erreur);
      return;
    }
    MarqueExport(0, BoutonBitmap.Left());
  } catch (...) {
    SignaleErreurCapturee();
  }
}

std::string Quilvar::TableTexteLoupe() const {
  const int p = int(vb::Val(Courbe(0).Tag()));
  return TableTexteColonnes(TableLoupe, AbscisseMinTrace.at(size_t(p)), AbscisseMaxTrace.at(size_t(p)), -20, " ",
                            std::max<int16_t>(6, DecimalesOrdonnee));
}

void Quilvar::BoutonTexte_Click() {
  try {
    const std::string chemin = ChoisitFichier("", "", 11, "C", "?");
    if (chemin.empty()) return;
    // Written beside the target and renamed over it once complete, so that a
    // failed write leaves the file the user chose to replace as it was.
    if (!EcritFichierEntier(chemin, TableTexteLoupe())) {
      AfficheErreurExecution(vb::err::PathFileAccess);
      return;
    }
    MarqueExport(0, BoutonTexte.Left());
  } catch (...) {
    SignaleErreurCapturee();
  }
}

void Quilvar::LieEvenementsExports() {
  BoutonPressePapier.On(&tk::ImageBox::Click, [this](int k) { BoutonPressePapier_Click(k); });
  BoutonPressePapier.On(&tk::Control::MouseMove, [this](int k, int, int, double, double) { MontreMessage(k); });
  BoutonBitmap.Click = [this] { BoutonBitmap_Click(); };
  BoutonTexte.Click = [this] { BoutonTexte_Click(); };
}
