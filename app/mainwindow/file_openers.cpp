#include "app/mainwindow/file_openers.h"

#include <sys/stat.h>

#include "app/mainwindow/options.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/support/file_kinds.h"
#include "app/support/file_operations.h"
#include "app/support/remembered_files.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

void AfficheMessage6(const std::string& file) {
  tk::SetMousePointer(tk::vbDefault);
  AfficheMessageFichier(6, 0, "", file);
}

namespace {

const char* const kGuide = "\u00A4";

// Every run-time error of an opener's body (a window that cannot be created,
// an opening method that fails) ends in message 6 for the file as it stood.
template <class F>
void Piege(const std::string& file, F body) {
  try {
    body();
  } catch (const vb::RuntimeError&) {
    AfficheMessage6(file);
  } catch (const std::exception&) {
    AfficheMessage6(file);
  }
}

struct GenreProgramme {
  const char* lettre;
  int16_t genre;        // file kind
  const char* guide;    // object letters of the guide's files
  const char* objet;    // object letters of the open dialog
  TableFenetres* fenetres;
  int16_t* numero;
};

template <class Contract>
void OuvreFichierProgramme(const GenreProgramme& g, std::string& file, int16_t& nouvelle) {
  Piege(file, [&] {
    const size_t pos = size_t(g.genre + 1);
    if (!OuvreNouvelleFenetre(g.lettre, nouvelle)) return;
    const bool nouvelleDemandee = nouvelle != 0;
    std::string oldFolder, oldFile;
    if (!nouvelleDemandee) {
      oldFolder = DossierGenre[pos];
      oldFile = FichierGenre[pos];
      if (file.empty() || file == kGuide) {
        const bool guide = file == kGuide;
        file = ChoisitFichier("", "", g.genre, "O", guide ? g.guide : g.objet);
        if (file.empty() || RefuseSiPasFichier(file)) return;
        // A name typed in the examples' dialog names an example, never a new program.
        if (guide && EstFichierAbsent(file)) {
          AfficheMessage6(file);
          return;
        }
        if (!MemoriseDossier(file, g.genre)) nouvelle = -1;
      } else if (RefuseSiPasFichier(file)) {
        return;
      } else if (!MemoriseDossier(file, g.genre)) {
        AfficheMessage6(file);
        return;
      } else {
        FichierGenre[pos] = file;
        DossierGenre[pos] = ExtraitDossier(file);
      }
    } else {
      file = NomSansNom + std::to_string(*g.numero) + ExtensionGenre[pos];
    }
    tk::Form& w = (*g.fenetres)(*g.numero);
    Contrat<Contract>(w).OuvrirFichier(nouvelle, DossierGenre[pos], file, oldFolder, oldFile);
  });
}

// The caption of a window up to and including its first apostrophe followed
// by a blank: "'Zadovud ZEP 2' - essai.xpw" gives "'Zadovud ZEP 2'".
std::string PrefixeTitre(TableFenetres& windows, int16_t number) {
  if (number < 1 || !windows.Cree(number)) return {};
  const std::string caption = windows(number).Caption();
  const size_t p = caption.find("' ");
  return p == std::string::npos ? std::string() : caption.substr(0, p + 1);
}

}  // namespace

bool RefuseSiPasFichier(const std::string& file) {
  struct stat info;
  if (file.empty() || file == kGuide || ::stat(file.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return false;
  tk::SetMousePointer(tk::vbDefault);
  AfficheEchecFichier(7, file, vb::FileCause::NotRegularFile);
  return true;
}

void OuvreFichierExpress(std::string file, int16_t& nouvelle) {
  OuvreFichierProgramme<ContratExpress>({"E", 5, "GE", "E", &FenetresExpress, &NumeroExpress}, file, nouvelle);
}

void OuvreFichierCommandes(std::string file, int16_t& nouvelle) {
  OuvreFichierProgramme<ContratCommandes>({"C", 6, "GC", "C", &FenetresCommandes, &NumeroCommandes}, file,
                                          nouvelle);
}

void OuvreFichierDonnees(std::string file, int16_t& nouvelle) {
  Piege(file, [&] {
    if (!OuvreNouvelleFenetre("D", nouvelle)) return;
    if (nouvelle) {
      file = DossierGenre[3] + NomSansNom + std::to_string(NumeroDonnees) + ExtensionGenre[3];
    } else if (!file.empty()) {
      if (RefuseSiPasFichier(file)) return;
      if (!MemoriseDossier(file, 2)) {
        AfficheMessage6(file);
        return;
      }
      FichierGenre[3] = file;
      DossierGenre[3] = ExtraitDossier(file);
    } else {
      file = ChoisitFichier("", "", 2, "O", "D");
      if (file.empty() || RefuseSiPasFichier(file)) return;
      if (!MemoriseDossier(file, 2)) nouvelle = -1;
    }
    Contrat<ContratDonnees>(FenetresDonnees(NumeroDonnees)).OuvrirFichier(nouvelle, DossierGenre[3], file);
  });
}

void OuvreFichierSortie(const std::string& origine, std::string& file, std::string& nomSauvegarde,
                        int16_t execution, int16_t nouvelle) {
  Piege(file, [&] {
    if (file.empty() && !execution) {
      if (!OuvreNouvelleFenetre("S", nouvelle)) return;
      file = ChoisitFichier("", "", 1, "V", "P");
      nomSauvegarde = file;
    }
    if (file.empty()) return;
    if (!MemoriseDossier(file, 1)) {
      AfficheMessage6(file);
      return;
    }
    FichierGenre[2] = file;
    DossierGenre[2] = ExtraitDossier(file);
    std::string entete = nomSauvegarde, genre = "V";
    auto propre = [&](int16_t numero, TableFenetres& fenetres, int16_t courant) {
      NumeroSortie = numero;
      FenetresSorties.Agrandit(numero);
      entete = PrefixeTitre(fenetres, courant) + " " + entete;
      genre = "S";
    };
    if (origine == "FEXPRESS") propre(NumeroSortieExpress(NumeroExpress), FenetresExpress, NumeroExpress);
    else if (origine == "FCOMZEP") propre(NumeroSortieCommandes(NumeroCommandes), FenetresCommandes, NumeroCommandes);
    Contrat<ContratSortie>(FenetresSorties(NumeroSortie))
        .OuvreFichierVisualiser(file, nomSauvegarde, genre, entete, execution != 0);
  });
}
