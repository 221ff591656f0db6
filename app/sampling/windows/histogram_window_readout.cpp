// The histogram window's pointer readout, its keys, its closing and the
// decimals it hands back to the simulator window at unload.
#include "app/distributions/evaluation/curve_points.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/window_contracts.h"
#include "app/sampling/histogram_classes.h"
#include "app/sampling/windows/histogram_window.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

void EchantillonsDensite::Graphique_MouseMove(double X) {
  EtapeSansErreur([&] {
    const std::optional<std::string> texte = LectureClasse(X, Mini, Maxi, Classes, NombreDecimales, Langue);
    if (!texte) return;
    AffichePoints.SetCaption(*texte);
    AffichePoints.ZOrder(0);
    Graphique.SetToolTipText(*texte);
  });
}

void EchantillonsDensite::Touche(int& keyCode, int shift) {
  if (keyCode == 112) {
    SetHelpContextID(AideBormane);
    return;
  }
  GereToucheClavier(-1, keyCode, shift, -1);
}

void EchantillonsDensite::Fermer_Click() {
  RetientReglages();
  EtapeSansErreur([] {
    if (!FenetresSeules.Etiquettes) return;
    tarvo::tk::Form& editeur = FenetresSeules.Etiquettes();
    if (editeur.Loaded()) DechargeFeuille(editeur);
  });
  // The print options window comes with the printed plots; nothing of it is loaded before.
  DechargeFeuille(*this);
}

void EchantillonsDensite::Decharge() {
  EtapeSansErreur([this] {
    if (Feuille) Feuille->BoiteDecimales().SetText(std::to_string(NombreDecimales));
  });
}
