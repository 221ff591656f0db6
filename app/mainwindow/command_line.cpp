#include "app/mainwindow/command_line.h"

#include <sys/stat.h>

#include "app/mainwindow/file_openers.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/file_operations.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"

OuvreursFichiers OuvertureParGenre;

namespace {

std::string& TexteLigneCommande() {
  static std::string text;
  return text;
}

}  // namespace

void FixeLigneCommande(int argc, const char* const* argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) text += (i > 1 ? " " : "") + std::string(argv[i]);
  TexteLigneCommande() = text;
}

std::string CheminLigneCommande(const std::string& text) {
  std::string path = Trim(text);
  // A path with blanks comes quoted: the quotes are not part of the name.
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
  return path;
}

std::string GenreFichierLigneCommande(const std::string& path) {
  if (path.size() < 3 || EstFichierAbsent(path)) return {};
  const std::string ending = UpperCase(path.substr(path.size() - 3));
  if (ending == "ZEP") return "C";
  if (ending == "XPW") return "E";
  return {};
}

void OuvreFichierLigneCommande() {
  if (TexteLigneCommande().empty()) return;
  const std::string path = CheminLigneCommande(TexteLigneCommande());
  if (path.empty()) return;
  // Named by the user, so a name that opens nothing is told, never passed over.
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    AfficheEchecFichier(6, path, vb::FileCause::NotFound);
    return;
  }
  if (RefuseSiPasFichier(path)) return;
  const std::string kind = GenreFichierLigneCommande(path);
  if (kind == "C" && OuvertureParGenre.Commandes) OuvertureParGenre.Commandes(path, false);
  if (kind == "E" && OuvertureParGenre.Express) OuvertureParGenre.Express(path, false);
}
