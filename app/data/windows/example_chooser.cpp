#include "app/data/windows/example_chooser.h"

#include "app/data/example_data.h"
#include "app/data/windows/data_window.h"
#include "app/mainwindow/help_contexts.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/support/list_helpers.h"
#include "app/support/windows/main_window_seams.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

std::string ChargeExempleDonnees(tk::RichTextBox& target) {
  try {
    FenetreListeGene* chooser = FenetresPrincipales.ListeGene;
    if (!chooser) return {};
    const int langue = Langue == 0 ? 0 : 1;
    // The list helper leaves out what follows the last separator, so every
    // entry, the last one too, is followed by a comma.
    std::string items;
    for (int k = 1; k <= NombreExemples; ++k) items += NomExemple(k, langue) + DescriptionExemple(k, langue) + ",";
    std::string separator = ",";
    RemplitListe(chooser->Liste(), items, separator, 0, -1, 0);
    tk::Form& form = chooser->Feuille();
    form.SetCaption(langue == 0 ? "Edite les données de l'exemple" : "Edit data example");
    chooser->InitListeGene("n", AideExpressPages[1]);
    AfficheFeuille(form, 1);
    const int chosen = int(vb::Val(form.Tag()));
    DechargeFeuille(form);
    if (chosen < 1 || chosen > NombreExemples) return {};
    // An unsaved data text is not replaced without the user's word.
    if (auto* window = dynamic_cast<KDVData*>(&target.Parent()))
      if (!window->AccepteRemplacement()) return {};
    target.SetText(TexteExemple(chosen));
    return PrefixeTitreExemple(langue) + " - " + NomExemple(chosen, langue);
  } catch (const vb::RuntimeError&) {
    tk::SetMousePointer(tk::vbDefault);
    return {};
  }
}
