#include "app/mainwindow/settings_store.h"

#include <limits>

#include "app/mainwindow/options.h"
#include "app/mainwindow/recent_files.h"
#include "app/mainwindow/working_folder_setup.h"
#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/settings.h"
#include "app/support/file_operations.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

const char* const kFichiers = "Fichiers";
const char* const kAbsent = "\x01";

bool Existe(const std::string& section, const std::string& key) {
  return tk::GetSetting(section, key, kAbsent) != kAbsent;
}

void Ecrit(const std::string& section, const std::string& key, const std::string& value) {
  tk::SaveSetting(section, key, value);
}

std::string Nombre(double x) { return vb::CStr(x); }

// A stored coordinate applied when the key exists and reads as a number.
template <class Set>
void LitCoordonnee(const std::string& key, Set set) {
  if (!Existe(kSectionOptions, key)) return;
  double v = tk::GetSettingNumber(kSectionOptions, key, std::numeric_limits<double>::quiet_NaN());
  if (v == v) set(int(float(v)));
}

void LitListe(const char* letter, int last, void (*add)(const std::string&)) {
  for (int i = last; i >= 1; --i) EtapeSansErreur([&] { add(tk::GetSetting(kFichiers, letter + std::to_string(i), "")); });
}

void SauveListe(char letter, int last) {
  std::vector<std::string> paths = CheminsRecents(letter);
  for (int i = last; i >= 1; --i)
    Ecrit(kFichiers, std::string(1, letter) + std::to_string(i), size_t(i) <= paths.size() ? paths[size_t(i - 1)] : "");
}

}  // namespace

void LitEntierOption(const std::string& section, const std::string& key, int defaultValue, int16_t& var) {
  if (!Existe(section, key)) {
    var = int16_t(defaultValue);
    return;
  }
  var = int16_t(tk::GetSettingInteger(section, key, var));
}

void LitPlacement(tk::Form& f) {
  EtapeSansErreur([&] {
    int16_t state = 0;
    LitEntierOption(kSectionOptions, "WS", 0, state);
    if (state == tk::vbMinimized) state = tk::vbNormal;
    f.SetWindowState(tk::vbNormal);
    LitCoordonnee("WT", [&](int v) { f.SetTop(v); });
    LitCoordonnee("WL", [&](int v) { f.SetLeft(v); });
    LitCoordonnee("WW", [&](int v) { f.SetWidth(v); });
    LitCoordonnee("WH", [&](int v) { f.SetHeight(v); });
    if (state == tk::vbMaximized) f.SetWindowState(tk::vbMaximized);
  });
}

void LitOptions(tk::Form& cadre) {
  LitEntierOption(kSectionOptions, "R", 0, ModeRecouvrement);
  LitEntierOption(kSectionOptions, "C", 0, NotationCalculatrice);
  ColonnesImpression = tk::GetSetting(kSectionOptions, "CX", "80");

  LitPlacement(cadre);

  LitEntierOption(kSectionOptions, "OI", -1, ManuelInterne);

  // The examples are the user's copies in the working folder; the documents
  // are installed beside the program.
  const std::string program = tarvo::ProgramFolder() + "/";
  const std::string guide = ChercheDossierExistant(DossierGuide(0) + "/");
  // The command files of the examples are those of the language started in.
  const std::string guideCommandes = ChercheDossierExistant(DossierGuide(Langue) + "/");
  for (int k = -1; k <= 16; ++k) {
    const size_t at = size_t(k + 1);
    EtapeSansErreur([&] {
      std::string folder = tk::GetSetting(kFichiers, "R" + std::to_string(k), "");
      if (folder.empty()) folder = k == 13 ? ChercheDossierExistant(program + "DOC/") : k == 6 ? guideCommandes : guide;
      // A folder remembered from when the examples were used beside the
      // program is their copy now: their runs would write there.
      for (int langue : {0, 1})
        if (vb::SamePath(EnleveBarreFinale(folder), DossierGuideLivre(langue))) folder = DossierGuide(langue) + "/";
      if (k != 0) DossierGenre[at] = ChercheDossierExistant(folder);
    });
    EtapeSansErreur([&] {
      const std::string file = tk::GetSetting(kFichiers, "F" + std::to_string(k), "");
      if (!EstFichierAbsent(file)) FichierGenre[at] = file;
    });
  }

  LitListe("E", 9, AjouteRecentExpress);
  LitListe("P", 9, AjouteRecentCommandes);
  LitListe("S", 6, AjouteRecentSortie);
  LitListe("D", 6, AjouteRecentDonnees);
  LitListe("B", 6, AjouteRecentBase);
}

void SauveOptions(tk::Form& f) {
  // The conversion's temporary file, in the working folder only.
  EtapeSansErreur([] { SupprimeFichier(vb::WorkingFile("!TEMPOC")); });
  Ecrit(kSectionOptions, "R", std::to_string(ModeRecouvrement));
  Ecrit(kSectionOptions, "C", std::to_string(NotationCalculatrice));
  Ecrit(kSectionOptions, "CX", ColonnesImpression);

  EtapeSansErreur([&] {
    if (f.WindowState() == tk::vbMinimized) f.SetWindowState(tk::vbNormal);
    const int state = f.WindowState();
    Ecrit(kSectionOptions, "WS", std::to_string(state));
    if (state == tk::vbMaximized) f.SetWindowState(tk::vbNormal);
    Ecrit(kSectionOptions, "WT", Nombre(float(f.Top())));
    Ecrit(kSectionOptions, "WL", Nombre(float(f.Left())));
    Ecrit(kSectionOptions, "WW", Nombre(float(f.Width())));
    Ecrit(kSectionOptions, "WH", Nombre(float(f.Height())));
  });

  Ecrit(kSectionOptions, "OI", std::to_string(ManuelInterne));
  for (int k = -1; k <= 16; ++k) {
    Ecrit(kFichiers, "R" + std::to_string(k), DossierGenre[size_t(k + 1)]);
    // Paths keep their case: this file system tells the cases apart.
    Ecrit(kFichiers, "F" + std::to_string(k), FichierGenre[size_t(k + 1)]);
  }

  SauveListe('E', 9);
  SauveListe('P', 9);
  SauveListe('S', 6);
  SauveListe('D', 6);
  SauveListe('B', 6);
}
