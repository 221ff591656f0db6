// Running the analysis of a Zadovud window: its output window closed first,
// the page shown committed, the program generated and written to the
// exchange file, and the engine run through the bridge.
#include "app/express/windows/express_window.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/shared/windows/engine_bridge.h"
#include "app/support/file_kinds.h"
#include "app/support/file_operations.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/question_dialog.h"
#include "app/support/windows/window_helpers.h"

void FExpress::ExecuterExpress() {
  const int16_t n = NumeroFenetre();
  const int16_t s = NumeroSortieExpress(n);
  auto ouverte = [s] { return EmplacementsSorties.Existe(s) && !EmplacementsSorties(s).empty(); };
  if (ouverte()) {
    EtapeSansErreur([s] { DechargeFeuille(FenetresSorties(s)); });
    if (ouverte()) {
      AfficheBandeau(Caption(), "a");
      return;
    }
  }
  EtapeSansErreur([this] { ChangerTabs(false); });
  const bool dejaIgnore = IgnoreAppelPage;
  EtapeSansErreur([this] { ChangePage(PageCourante); });
  // A commit stopped by the user (the data question cancelled, the data save
  // refused or failed) leaves the edit unsaved: running on the old data would
  // not be what was asked for.
  if (!dejaIgnore && IgnoreAppelPage) {
    AfficheBandeau(Caption(), "a");
    return;
  }

  const std::string programme = vb::WorkingFile("!ENTREES.ZEP");
  try {
    // Relative file names of the description are found beside the Zadovud file.
    ChangeDossierCourant(ExtraitDossier(FichierExpress));
    std::string texte = GenereCommandesExpress(*this, 1);
    if (texte.empty() || RefuseHorsPageMoteur(texte)) return;
    texte = PrepareCommandesMoteur(texte);
    vb::Open(programme, vb::OpenMode::Output, 1);
    vb::Print(1, {texte});
    vb::Close(1);
    const std::string listing = vb::WorkingFile("!SORTIES_X" + std::to_string(n) + ExtensionGenre[2]);
    AfficheBandeau(Caption(), "x");
    ExecuteMoteur("FEXPRESS", programme, listing, FichierExpress, this);
  } catch (const vb::RuntimeError& e) {
    vb::Close(1);
    // The program's file, and why it could not be written (a link in its place ...).
    if (e.number() >= 52 && e.number() <= 76)
      AfficheEchecFichier(5, programme, e.cause());
    else
      AfficheErreurExecution(e.number());
    SupprimeFichier(programme);
  } catch (const std::exception&) {
    vb::Close(1);
    SupprimeFichier(programme);
    // A failure without a number of its own.
    AfficheMessageFichier(520, 0, FichierExpress);
  }
}
