#include "app/support/windows/file_choice.h"

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/surface.h"
#include "app/support/file_kinds.h"
#include "app/support/file_operations.h"
#include "app/support/remembered_files.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

// "|*" & extension & "|*" & extension.
static std::string EntreeFiltre(const std::string& extension);

std::array<int16_t, 21> IndicesFiltreGenre{};
std::array<std::string, 3> DernieresExtensions;

namespace {

// How many times a dialog that fails is shown again before it counts as a cancel.
constexpr int kDialogRetries = 3;

bool KnownKind(int kind) { return kind >= -1 && kind <= 18; }
std::string& Remembered(std::array<std::string, 20>& table, int kind) { return table[static_cast<size_t>(kind + 1)]; }

struct Words {
  const char* key;
  const char* french;
  const char* english;
};

constexpr Words kVerbs[] = {
    {"C", "créer ", "create "},    {"S", "créer ", "create "},         {"E", "enregistrer ", "save "},
    {"IE", "enregistrer ", "save "}, {"G", "ajouter au fichier", "add to the file"},
    {"I", "importer ", "import "}, {"EI", "importer ", "import "},       {"O", "ouvrir ", "open "},
    {"V", "visualiser ", "display "}, {"X", "exécuter ", "run "},
};

constexpr Words kObjects[] = {
    {"B", "un fichier Bitmap", "a Bitmap file"},
    {"C", "un fichier de commandes ZEP", "a file of ZEP commands"},
    {"D", "un fichier de données", "a file of data"},
    {"DB", "/ importer un fichier de données au format ZEP", "/ import a file of data at ZEP format"},
    {"DAT", "un fichier de données au format ZEP", "a file of data at ZEP format"},
    {"DLM", "un fichier de données DLM", "a file of data DLM"},
    // The save verb comes with the action.
    {"XC", "un fichier Excel au format ZEP", "an Excel file at ZEP format"},
    {"D1", "[Dbase IV]", "[Dbase IV]"},
    {"D2", "[Dbase III]", "[Dbase III]"},
    {"D9", "[texte]", "[text]"},
    {"E", "un fichier de commandes Zadovud", "a file of Zadovud commands"},
    {"F", "un fichier RTF", "an RTF file"},
    {"GE", "un fichier de  DORIZ ODEZODO", "a file of  DORIZ ODEZODO"},
    {"GC", "un fichier de  GUIDE COMMANDES", "a file of  GUIDE COMMANDES"},
    {"H", "un fichier de sauvegarde du protocole dérivé", "a save file of the derived protocol"},
    {"L", "un fichier de sauvegarde du protocole dérivé", "a save file of the derived protocol"},
    {"P", "un fichier de sorties", "a file of outcomes"},
    {"S", "un fichier de sauvegarde", "a save file"},
    {"U", "un fichier de courbes", "a file of curves"},
    {"X", "un fichier texte", "a text file"},
};

template <size_t N>
std::string Lookup(const Words (&table)[N], const std::string& key) {
  for (const Words& w : table)
    if (key == w.key) return Langue == 0 ? w.french : w.english;
  return {};
}

std::string Entries(std::initializer_list<const char*> extensions) {
  std::string filter;
  for (const char* e : extensions) filter += EntreeFiltre(e);
  return filter;
}

// The filter as the toolkit takes it: description and pattern pairs without
// the closing separator.
std::string ToolkitFilter(std::string filter) {
  if (!filter.empty() && filter.back() == '|') filter.pop_back();
  return filter;
}

std::string LastThree(const std::string& path) {
  return LowerCase(path.size() > 3 ? path.substr(path.size() - 3) : path);
}

}  // namespace

static std::string EntreeFiltre(const std::string& extension) { return "|*" + extension + "|*" + extension; }

// Remembers the folder of the path for the kind.
static void FixeDossierGenre(int16_t kind, const std::string& path) {
  if (KnownKind(kind)) Remembered(DossierGenre, kind) = ExtraitDossier(path);
}

bool MemoriseDossier(const std::string& path, int16_t kind) {
  if (EstFichierAbsent(path) || kind == 0 || path.find_first_of("/\\") == std::string::npos) return false;
  FixeDossierGenre(kind, path);
  return true;
}

namespace {
std::string MontreDialogueFichier(std::string folder, std::string file, int16_t kind, const std::string& action,
                                  const std::string& title, const std::string& filter, int16_t resetIndex);
}  // namespace

std::string ChoisitFichier(const std::string& folder, const std::string& file, int16_t kind, std::string action,
                           const std::string& object) {
  const std::string verb = Lookup(kVerbs, action);
  if (action == "EI") action = "E";
  const std::string title = verb + Lookup(kObjects, object);

  std::string filter;
  int16_t resetIndex = 0;
  if (kind == -1) {
    filter = EntreeFiltre(".*");
  } else if (kind == -2 || kind == 2) {
    filter = Entries({".don", ".dat", ".der", ".txt", ".*"}) + "|";
  } else if (kind == 3) {
    filter = action == "O" ? Entries({".dlm", ".dbt", ".don", ".dat", ".der", ".txt", ".*"}) + "|" : EntreeFiltre(".dlm");
  } else if (kind == 14) {
    if (object == "D3") {
      filter = "Excel [*.xls;*.xlsx]|*.xls;*.xlsx|";
      const std::string last = LowerCase(Remembered(FichierGenre, 14));
      if (!last.ends_with("xls") && !last.ends_with("xlsx")) Remembered(FichierGenre, 14).clear();
    } else if (object == "D9") {
      filter = EntreeFiltre(".*");
    }
  } else if (KnownKind(kind)) {
    filter = EntreeFiltre(ExtensionGenre[static_cast<size_t>(kind + 1)]) + "|";
    if (object == "GE") kind = 17;
    if (object == "GC") kind = 18;
  }
  if (kind == 1 && !DernieresExtensions[0].empty()) {
    const std::string entry = EntreeFiltre(DernieresExtensions[0]);
    if (filter.find(entry + "|") == std::string::npos) filter = entry + filter;
    resetIndex = -1;
  }
  if (filter.starts_with("|")) filter.erase(0, 1);

  tk::SetMousePointer(tk::vbDefault);
  const std::string path = MontreDialogueFichier(folder, file, kind, action, title, filter, resetIndex);
  if (!path.empty() && KnownKind(kind)) {
    Remembered(FichierGenre, kind) = path;
    FixeDossierGenre(kind, path);
    if (kind >= 1 && kind <= 3) DernieresExtensions[static_cast<size_t>(kind - 1)] = LowerCase(ExtraitExtension(path));
  }
  return path;
}

namespace {

// Shows the dialog with the filter ("|*.don|*.don" entries); the chosen path or "".
std::string MontreDialogueFichier(std::string folder, std::string file, int16_t kind, const std::string& action,
                                  const std::string& title, const std::string& filter, int16_t resetIndex) {
  int16_t dummyIndex = 1;
  int16_t& index = kind >= -2 && kind <= 18 ? IndicesFiltreGenre[static_cast<size_t>(kind + 2)] : dummyIndex;
  const int16_t before = index;
  if (index == 0 || resetIndex) index = 1;

  tk::FileDialogRequest request;
  request.flags = tk::cdlOFNHideReadOnly + 32768 + 2097152;
  if (action == "C" || action == "E" || action == "IE" || action == "S") {
    request.save = true;
    request.flags += tk::cdlOFNOverwritePrompt;
  } else if (action == "O" || action == "X") {
    request.flags += tk::cdlOFNCreatePrompt;
  } else if (action == "V") {
    request.flags += tk::cdlOFNFileMustExist;
  }
  if (file.empty() && KnownKind(kind)) {
    file = Remembered(FichierGenre, kind);
    folder = Remembered(DossierGenre, kind);
  }
  request.title = title;
  request.filter = ToolkitFilter(filter);
  request.filterIndex = index;
  request.initialFolder = folder;
  request.fileName = file;

  tk::FileDialogAnswer answer;
  for (int shown = 0;; ++shown) {
    try {
      answer = tk::ShowFileDialog(request);
      break;
    } catch (const vb::RuntimeError&) {
      // A file name the dialog cannot take: shown again with "*.*", a few times.
      if (shown == kDialogRetries) {
        index = before;
        return {};
      }
      request.fileName = "*.*";
    }
  }
  if (answer.cancelled || answer.path.empty()) {
    index = before;  // a cancel leaves every memory of the kind as it was
    return {};
  }

  const std::string path = answer.path;
  const std::string e3 = LastThree(path);
  if (kind == -2 || kind == 2)
    index = e3 == "dat" ? 2 : e3 == "der" ? 3 : e3 == "don" ? 1 : e3 == "txt" ? 4 : 5;
  else if (kind == -1)
    index = e3 == "kdr" || e3 == "out" ? 3 : e3 == "txt" ? 5 : 1;
  if (KnownKind(kind)) Remembered(FichierGenre, kind) = path;
  return path;
}

}  // namespace

int EcritImage(const QImage& picture, const std::string& path) {
  return RemplaceFichierEntier(path, [&picture](const std::string& nouveau) { tarvo::tk::SavePicture(picture, nouveau); });
}

bool EnregistreImageChoisie(const QImage& picture) {
  const std::string chemin = ChoisitFichier("", "", 10, "C", "?");
  if (chemin.empty()) return false;
  const int erreur = EcritImage(picture, chemin);
  if (erreur == 0) return true;
  EtapeSansErreur([erreur] { AfficheErreurExecution(erreur); });
  return false;
}
