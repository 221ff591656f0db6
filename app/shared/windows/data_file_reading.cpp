/*
 * Turns a data file's name into a path, then reads it for a destination chosen by kind or loads it
 * straight into a box. Both routes stop with 0 when no path is found, and only the first updates
 * the remembered file and folder.
 */
#include "app/shared/windows/data_file_reading.h"

#include "app/commands/command_text.h"
#include "app/platform/toolkit/application.h"
#include "app/support/file_operations.h"
#include "app/support/remembered_files.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/text_loading.h"

namespace tk = tarvo::tk;

std::function<tk::RichTextBox*(int16_t kind)> VueDonneesDialogue;

namespace {

// The destructor restores the pointer on every return and on an exception.
struct Sablier {
  Sablier() { tk::SetMousePointer(tk::vbHourglass); }
  ~Sablier() { tk::SetMousePointer(tk::vbDefault); }
};

}  // namespace

int16_t LitFichierDonnees(int16_t kind, const std::string& name, std::string& firstLine) {
  Sablier sablier;
  const std::string path = CheminFichierDonnees(name);
  if (path.empty()) return 0;
  const LectureDonnees read = LitLignesDonnees(path);
  if (!read.lu) {
    AfficheErreurExecution(read.erreur);
    return 0;
  }
  firstLine = read.premiereLigne;
  if (read.controle) AfficheMessageFichier(541, 0, "", path);
  if (kind >= 2 && kind <= 6) {
    tk::RichTextBox* view = VueDonneesDialogue ? VueDonneesDialogue(kind) : nullptr;
    if (!view) return 0;
    // Kind 6 shows the text already read, while kinds 2 to 5 load the file again from its path.
    if (kind == 6) view->SetText(read.texte);
    else if (ChargeFichierTexte(*view, path) != -1) return 0;
  } else if (kind == 7 && read.tabulations) {
    AfficheMessageFichier(8, 0, "", path);
  }
  // Failed reads return earlier and leave these two unchanged, though firstLine may already be
  // overwritten.
  FichierGenre[3] = path;
  DossierGenre[3] = ExtraitDossier(path);
  return -1;
}

int16_t ChargeFichierDonnees(int16_t, const std::string& name, tk::RichTextBox& box) {
  Sablier sablier;
  const std::string path = CheminFichierDonnees(name);
  if (path.empty()) return 0;
  return ChargeFichierTexte(box, path) == -1 ? -1 : 0;
}
