// The hidden viewing menu: free output viewers, the list of output windows,
// the recent outputs and the conversion of a listing's DOS characters.
#include <fstream>
#include <sstream>

#include "app/mainwindow/file_openers.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/menu_handlers.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/dos_text.h"
#include "app/support/file_operations.h"
#include "app/support/remembered_files.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/text_loading.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

void OuvreVisualiseur(const std::string& origine, std::string file) {
  std::string name = file;
  OuvreFichierSortie(origine, file, name, 0, 0);
}

// Writes the file's lines, each read as DOS text, to target with CR LF ends.
void ConvertitFichierDos(const std::string& source, const std::string& target) {
  std::ifstream in(source, std::ios::binary);
  if (!in) vb::Raise(vb::err::PathFileAccess, source);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  std::string converted;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    converted += ConvertitTexteDos(std::string_view(text).substr(start, end - start)) + "\r\n";
    start = end + 1;
    if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  const std::string octets = vb::ToWindows1252(converted);
  const int error = RemplaceFichierEntier(target, [&](const std::string& nouveau) {
    std::ofstream out(nouveau, std::ios::binary | std::ios::trunc);
    out << octets;
    out.close();
    if (!out) vb::Raise(vb::err::PathFileAccess, target);
  });
  if (error != 0) vb::Raise(error, target);
}

// The text before the conversion and the converted text go to two files, so
// that Cancel can bring the first one back.
void MenuConvertirSortie_Click() {
  const std::string avant = DossierGenre[1] + "!TEMPOC1", apres = DossierGenre[1] + "!TEMPOC2";
  try {
    tk::SetMousePointer(tk::vbHourglass);
    if (!EmplacementsSorties.Existe(NumeroSortie) || EmplacementsSorties(NumeroSortie).empty()) vb::Raise(91);
    tk::Form& viewer = FenetresSorties(NumeroSortie);
    auto* out = dynamic_cast<tk::RichTextBox*>(Contrat<ContratSortie>(viewer).Controle("Out"));
    if (!out) vb::Raise(91);
    DonneFocusFeuille(viewer);
    out->SaveFile(avant, tk::rtfText);
    ConvertitFichierDos(avant, apres);
    if (ChargeFichierTexte(*out, apres) != -1) vb::Raise(vb::err::PathFileAccess, apres);
    tk::SetMousePointer(tk::vbDefault);
    if (DemandeConfirmation(9, 0, "", viewer.Caption(), 33) == tk::vbOK) return;
    if (ChargeFichierTexte(*out, avant) != -1) AfficheMessageFichier(539, 22, "", "\"");
    return;
  } catch (const vb::RuntimeError&) {
    // Every failure is said below ("unable to convert").
  }
  tk::SetMousePointer(tk::vbDefault);
  SupprimeFichier(avant);
  SupprimeFichier(apres);
  AfficheMessageFichier(540, 22, "", "");
}

}  // namespace

void InstalleMenuVisualiser(frmMdi& f) {
  // Their keys do not act: the menu is never shown.
  f.MenuvisualiserFichiers.On(&tk::Menu::Click, [](int i) {
    static const char* const kOrigines[] = {"R", "D", "C", "F", ""};
    if (i >= 1 && i <= 5) OuvreVisualiseur(kOrigines[i - 1], "");
  });
  f.MenuvisualiserFichiersEncours.On(&tk::Menu::Click, [](int i) {
    if (i >= 1) EtapeMenu([i] { ActiveFenetre(FenetresSorties(i)); });
  });
  f.MenuConvertirSortie.On(&tk::Menu::Click, [](int i) {
    if (i == 1) MenuConvertirSortie_Click();
  });
  f.MenuListeFichiersVisualiser.On(&tk::Menu::Click, [&f](int i) {
    OuvreVisualiseur("", CheminRecent(f.MenuListeFichiersVisualiser(i)));
  });
}
