#include "app/mainwindow/working_folder_setup.h"

#include <array>
#include <set>
#include <string_view>

#include "app/mainwindow/options.h"
#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/shipped_files.h"
#include "app/platform/runtime/working_folder.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/file_operations.h"
#include "app/support/windows/numbered_messages.h"
#include "app/texts/interface_words.h"

namespace {

namespace tk = tarvo::tk;

struct Bilingue {
  std::string_view fr, en;
};

// What the user is told, with "%1" for the usual folder and "%2" for this copy's.
constexpr Bilingue kDossierOccupe{
    "Le dossier de travail\r\n%1\r\nest utilisé par une autre copie du programme.\r\n"
    "Cette copie travaille dans\r\n%2",
    "The working folder\r\n%1\r\nis in use by another copy of the program.\r\nThis copy works in\r\n%2"};
constexpr Bilingue kDossierPartage{
    "Le dossier de travail\r\n%2\r\nn'est pas à vous ou reste ouvert aux autres utilisateurs : "
    "ils peuvent y changer les fichiers d'échange des analyses.",
    "The working folder\r\n%2\r\nis not yours or stays open to other users: they can change the exchange "
    "files of the analyses there."};
constexpr Bilingue kExemplesNonCopies{"Les exemples n'ont pas pu être copiés dans\r\n%2",
                                      "The examples could not be copied into\r\n%2"};

std::string Texte(const Bilingue& texte, const vb::WorkingFolderTaken& pris) {
  std::string out(Langue == 0 ? texte.fr : texte.en);
  for (const auto& [marque, valeur] : std::array<std::pair<std::string_view, std::string>, 2>{
           {{"%1", pris.wanted}, {"%2", pris.folder}}}) {
    const size_t at = out.find(marque);
    if (at != std::string::npos) out.replace(at, marque.size(), valeur);
  }
  return out;
}

std::string& DossierExemplesLivres() {
  static std::string folder;
  return folder;
}

// The examples shipped beside the program, in both languages, put in the
// working folder where the user may change them; each failure said once.
void CopieExemples(std::set<std::string>& dits) {
  for (int langue : {0, 1}) {
    const std::string copie = DossierGuide(langue);
    if (copie.empty()) continue;
    try {
      vb::CopyShippedFiles(DossierGuideLivre(langue), copie);
    } catch (const vb::RuntimeError& e) {
      if (!dits.insert(copie).second) continue;
      std::string message = Texte(kExemplesNonCopies, {{}, copie});
      if (const std::string cause = TexteCauseFichier(e.cause()); !cause.empty()) message += "\r\n" + cause;
      tk::MsgBox(message, tk::vbExclamation, TitreApplication());
    }
  }
}

}  // namespace

std::string PrepareDossierTravail() {
  // Said once for each folder taken, not again at each restart of the window.
  static std::set<std::string> dits;
  vb::WorkingFolderTaken pris;
  try {
    pris = vb::TakeWorkingFolder();
  } catch (const vb::RuntimeError& e) {
    // No folder could be taken: the usual one serves, unguarded, as it did.
    AfficheErreurExecution(e.number());
    CopieExemples(dits);
    return vb::WorkingFolder();
  }
  if ((pris.moved || pris.shared) && dits.insert(pris.folder).second) {
    std::string message = pris.moved ? Texte(kDossierOccupe, pris) : std::string();
    if (pris.shared) message += (message.empty() ? "" : "\r\n\r\n") + Texte(kDossierPartage, pris);
    tk::MsgBox(message, tk::vbInformation, TitreApplication());
  }
  CopieExemples(dits);
  return pris.folder;
}

void FixeDossierExemplesLivres(const std::string& folder) { DossierExemplesLivres() = folder; }

std::string DossierGuideLivre(int langue) {
  const std::string livres = DossierExemplesLivres().empty() ? tarvo::ProgramFolder() : DossierExemplesLivres();
  return livres + (langue == 1 ? "/GUIDE English" : "/GUIDE");
}
