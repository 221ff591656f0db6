/*
 * Turns a help request into a page of the help viewer. AfficheAide finds the folder of the
 * interface language through DossierPages, then asks the viewer for the contents, a topic, the
 * index or a search. FixeFichierAide has to run first, since FichierAide starts empty.
 * InstalleAide routes F1 to the same function, and ContexteAideFenetreActive works out the number
 * that suits the active child window.
 */
#include "app/mainwindow/help_access.h"

#include <filesystem>

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

static void RechercheAide(const std::string& file, const std::string& window);

// window: a window type of the viewer, after ">" in the file argument.
static void AfficheIndexAide(const std::string& file, const std::string& window);

std::string FichierAide;

namespace {

// The query of the full-text search, run at once.
const char* const kRequeteRecherche = "TEST";

// The pages of the interface language in the help folder that the file
// argument names; empty, after the warning, when the folder is missing.
std::string DossierPages(const std::string& file) {
  // Cuts off the window type: "x/aide>main" gives "x/aide", then "x/aide/fr" in French. Without a
  // ">" the whole text is kept.
  std::string folder = Trim(file.substr(0, file.find('>')));
  folder += Langue == 0 ? "/fr" : "/en";
  std::error_code error;
  // With the error code, a folder that cannot be examined counts as missing instead of throwing.
  if (!std::filesystem::is_directory(folder, error)) {
    AfficheMessageFichier(6, 22, "", folder);
    return {};
  }
  // Only French replaces the labels that HelpLabels starts with. They are set at each display, so
  // a change of language shows at the next one.
  tk::HelpLabels labels;
  if (Langue == 0) labels = {"Sommaire", "Index", "Rechercher", "Lister les rubriques", "Précédent", "Suivant"};
  tk::Help().SetLabels(labels);
  return folder;
}

// The file argument of the viewer: the file, then ">" and the window type when one is named.
std::string Cible(const std::string& file, const std::string& window) {
  return Trim(window).empty() ? Trim(file) : Trim(file) + ">" + Trim(window);
}

}  // namespace

void FixeFichierAide() { FichierAide = tarvo::ProgramFolder() + "/aide"; }

void AfficheAide(int16_t mode, int32_t context) {
  EtapeSansException([&] {
    switch (mode) {
      case 1: {
        const std::string folder = DossierPages(FichierAide);
        if (folder.empty()) return;
        // A section number has no page of its own and is looked up before the plain case: 6003
        // opens page 6000 at the anchor "statistiques", while 6000 goes straight to its page.
        if (context == 0) tk::Help().DisplayContents(folder);
        else if (const SectionAide* section = SectionDAide(context))
          tk::Help().DisplayContext(folder, section->page, section->ancre);
        else tk::Help().DisplayContext(folder, context);
        break;
      }
      case 2: AfficheIndexAide(FichierAide, ""); break;
      case 3: RechercheAide(FichierAide, ""); break;
      default: break;
    }
  });
}

static void AfficheIndexAide(const std::string& file, const std::string& window) {
  const std::string folder = DossierPages(Cible(file, window));
  if (!folder.empty()) tk::Help().DisplayIndex(folder);
}

static void RechercheAide(const std::string& file, const std::string& window) {
  const std::string folder = DossierPages(Cible(file, window));
  if (!folder.empty()) tk::Help().DisplaySearch(folder, kRequeteRecherche, true);
}

void InstalleAide() {
  tk::SetContextHelpHandler([](int id) { AfficheAide(1, id); });
}

int16_t ContexteAideFenetreActive() {
  // Stays 0 for a window not named below, and AfficheAide shows the contents for 0.
  int16_t context = 0;
  EtapeSansException([&] {
    const std::string name = NomFenetreActive();
    if (name == "KDVDATA") context = AideDonnees;
    else if (name == "FEXPRESS") {
      // Pages 0 to 7 give 501 to 508, the numbers in AideExpressPages; a window without the
      // PageActiveExpress interface leaves 0.
      if (auto* w = dynamic_cast<PageActiveExpress*>(&FenetresExpress(NumeroExpress)))
        context = int16_t(501 + w->RetournePageActive());
    } else if (name == "FCOMZEP") context = AideCommandes;
    else if (name == "QUILVAR") {
      // A number above MaxFenetresAnalyse takes its own topic and is never used as an index into
      // FenetresMoyennes.
      if (NumeroMoyennes > MaxFenetresAnalyse) {
        context = AideQuilvar;
      } else {
        auto* w = dynamic_cast<CorrelationQuilvar*>(&FenetresMoyennes(NumeroMoyennes));
        // With the correlation frame visible the topic is 5020 in French and 5021 for language 1;
        // otherwise it is 5000, also for a window without the interface.
        context = int16_t(w && w->CadreCorrelVisible() ? kAideCorrelation + Langue : kAideMoyennes);
      }
    } else if (name == "KADUNI") context = int16_t(kAideKaduni + Langue);
    else if (name == "DOSTERK") context = AideDosterk;
    else if (name == "VARNOUD") context = AideVarnoud;
    else if (name == "BORMANE") context = AideBormane;
    else if (name == "ORVIQUE") context = AideOrvique;
    else if (name == "MELANGE") context = kAideMelange;
  });
  return context;
}
