/*
 * Builds the data window, loads a file or an example into its text box, saves the text and drives
 * the conversion panel. The constructor connects the events, Design lays out the controls, and
 * Charge takes a window number and shows the current conversion modes. DonneesModifiees links the
 * rest: the box's Change event sets it to -1, a completed opening or save clears it, and closing
 * or replacing the text asks about saving while it is set. Repertoire and Fichier are what the
 * save dialog starts from. The panel shares the window's height with the text, so showing, hiding
 * and resizing all recompute the text's height.
 */
#include "app/data/windows/data_window.h"

#include <algorithm>
#include <cmath>

#include "app/data/data_conversion.h"
#include "app/data/data_format.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/recent_files.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/keys.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/shared/windows/conversion_panel.h"
#include "app/support/file_operations.h"
#include "app/support/number_display.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/text_loading.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The option frames start at 25 and are 1300 high, so they end at 1325, inside the panel.
constexpr int kHauteurPanneau = 1350;

}  // namespace

KDVData::KDVData() : Form("KDVData", tk::FormKind::MdiChild) {
  LoadEvent = [this] { Charge(); };
  Activate = [this] { EtapeSansErreur([this] { MiseAJourFenetreActive(*this, true); }); };
  UnloadEvent = [this](int& cancel) { Decharge(cancel); };
  Resize = [this] { Dispose(); };
  KeyDown = [this](int& keyCode, int shift) {
    // F1 only sets the help context; it returns before the general key handling sees it.
    if (keyCode == tk::vbKeyF1) {
      SetHelpContextID(AideDonnees);
      return;
    }
    GereToucheClavier(0, keyCode, shift, 0);
  };
  KeyPress = [](int& key) { FiltreToucheNombre(0, key); };
  // This does not tell typing from text set by code, so whoever fills the box must clear the flag
  // afterwards, not before.
  Texte.Change = [this] { DonneesModifiees = -1; };
  // Only typed commas become points here; those of a loaded text are left to the conversion.
  Texte.KeyPress = [](int& key) {
    if (key == ',') key = '.';
  };
  // The index of the chosen button is itself the mode passed to ConvertitDonnees, so the indices
  // given in Design cannot be renumbered freely.
  OptionVirgule.On(&tk::OptionButton::Click, [this](int i) { ModeVirgule = int16_t(i); });
  OptionCaractere.On(&tk::OptionButton::Click, [this](int i) { ModeCaractere = int16_t(i); });
  BoutonConvertir.On(&tk::CommandButton::Click, [this](int i) {
    if (i == 1)
      Convertit();
    else
      AnnuleConversion();
  });
  BoutonFermerConversion.Click = [this] { FermeConversion(); };
  NombreEntier.Change = [this] { NombreEntierChange(); };
  NombreEntier.GotFocus = [this] { SelectionneTout(NombreEntier); };
  NombreEntier.KeyPress = [](int& key) { FiltreToucheLignes(key); };
  CaseEntete.Click = [this] { CaseEntete_Click(); };
  Ascenseur.Change = [this] { IncrementeParAscenseur(Ascenseur, NombreEntier, 0); };
}

void KDVData::Design() {
  SetKeyPreview(true);
  Move(0, 0, 10000, 6000);
  // A data file may run to hundreds of megabytes.
  Texte.SetLargeTexts(true);
  Texte.Move(0, 0, 9900, 5500);
  Texte.SetFontName("Courier New");
  Texte.SetFontSize(8.25);
  Texte.SetFontBold(true);
  Texte.SetScrollBars(3);

  CadreConversion.Move(0, 4000, 9800, kHauteurPanneau);
  CadreConversion.SetCaption("");
  CadreConversion.SetBorderStyle(0);
  CadreConversion.SetVisible(false);
  // Each frame starts 50 after the one before ends: 50 + 2200 + 50 = 2300, then 4550. The last
  // ends at 6350, just left of the buttons at 6400.
  const int lefts[] = {50, 2300, 4550}, widths[] = {2200, 2200, 1800};
  const char* titles[] = {" virgule ", " non numérique ", " en-tête "};
  for (int i = 0; i < 3; ++i) {
    Place(cadreOptions.Load(i), CadreConversion, lefts[i], 25, widths[i], 1300);
    cadreOptions(i).SetCaption(titles[i]);
  }
  struct Option {
    int index;
    const char* caption;
  };
  // The order of the entries is the order on screen; the index is the mode, which is why 0 can
  // come last.
  const Option virgules[] = {{1, "convertir en &Point"}, {2, "convertir en e&Space"}, {0, "&Ne pas convertir"}};
  int top = 300;
  for (const Option& o : virgules) {
    Place(OptionVirgule.Load(o.index), cadreOptions(0), 120, top, 1980, kBoite);
    OptionVirgule(o.index).SetCaption(o.caption);
    top += 315;
  }
  const Option caracteres[] = {{0, "ne pas conver&Tir"},
                               {2, "convertir en esp&Ace"},
                               {3, "convertir en &Zéro"},
                               {1, "s&Upprimer"}};
  // Four options need the tighter step of 255: the last starts at 1015 and ends at 1270, within
  // the frame's 1300. The step of 315 used for the commas would run past it.
  top = 250;
  for (const Option& o : caracteres) {
    Place(OptionCaractere.Load(o.index), cadreOptions(1), 120, top, 1980, 255);
    OptionCaractere(o.index).SetCaption(o.caption);
    top += 255;
  }
  Place(CaseEntete, cadreOptions(2), 120, 280, 1600, kBoite);
  CaseEntete.SetCaption("suppri&Mer");
  Place(NombreEntier, cadreOptions(2), 120, 640, 800, 315);
  NombreEntier.SetText("0");
  Place(Ascenseur, cadreOptions(2), 940, 640, 700, 315);
  // Resting at 0 in the middle of its range, the bar can move both ways from the start.
  Ascenseur.SetMin(-100);
  Ascenseur.SetMax(100);
  Ascenseur.SetSmallChange(1);
  Ascenseur.SetLargeChange(10);
  Ascenseur.SetValue(0);
  Place(EtiLignes, cadreOptions(2), 120, 990, 1500, 255);
  EtiLignes.SetCaption("lignes");

  Place(BoutonConvertir.Load(1), CadreConversion, 6400, 50, 1650, 600);
  BoutonConvertir(1).SetCaption("con&Vertir");
  Place(BoutonConvertir.Load(0), CadreConversion, 6400 + 1700, 50, 1650, 600);
  BoutonConvertir(0).SetCaption("&Annuler convertir");
  // There is nothing to undo until a conversion has succeeded; Convertit enables the button then.
  BoutonConvertir(0).SetEnabled(false);
  Place(BoutonAideConversion, CadreConversion, 6400, 700, 1650, 600);
  BoutonAideConversion.SetCaption("&Aide");
  Place(BoutonFermerConversion, CadreConversion, 6400 + 1700, 700, 1650, 600);
  BoutonFermerConversion.SetCaption("&Fermer");
  SetWindowState(tk::vbMaximized);
}

// The data window's captions: the panel's in English.
static void TextesKDVData(KDVData& form) {
  // Design has already written the French captions, so the other case has nothing to replace.
  if (Langue == 1) TextesConversion(form);
}

void KDVData::Charge() {
  EtapeSansErreur([this] { PrendNumeroFenetre(*this, "D"); });
  EtapeSansErreur([this] { TextesKDVData(*this); });
  EtapeSansErreur([this] {
    // The help button takes its caption from the main window's menu. Without a main window, the
    // caption set before stays.
    if (ExisteFenetreMdi()) BoutonAideConversion.SetCaption(FenetreMdi().M_Aide(1).Tag());
  });
  // Comma mode 0 is replaced by 1 at each load, so the panel starts on conversion to a point.
  // Character mode 0 is kept and means no conversion.
  if (ModeVirgule == 0) ModeVirgule = 1;
  EtapeSansErreur([this] { OptionVirgule(ModeVirgule).SetValue(true); });
  EtapeSansErreur([this] { OptionCaractere(ModeCaractere).SetValue(true); });
}

// The number is kept as text in Tag. It selects the undo copy, so Convertit and AnnuleConversion
// must read the same one.
int16_t KDVData::Numero() const { return int16_t(vb::Val(Tag())); }

// Runs at each resize and gives the text whatever the panel leaves. With an inner height of 6000
// and the panel open, the panel's top and the text's height are both 4650; with the panel hidden
// the text takes all 6000.
void KDVData::Dispose() {
  if (WindowState() == tk::vbMinimized) return;
  EtapeSansErreur([this] { Texte.SetVisible(false); });
  EtapeSansErreur([this] { CadreConversion.SetTop(ScaleHeight() - CadreConversion.Height()); });
  EtapeSansErreur([this] {
    const int panel = CadreConversion.Visible() ? CadreConversion.Height() : 0;
    // A window lower than the panel would give a negative height, so 0 is the floor.
    Texte.Move(0, 0, ScaleWidth(), std::max(0, ScaleHeight() - panel));
  });
  EtapeSansErreur([this] { Texte.SetVisible(true); });
}

// Setting cancel to 1 keeps the window open. That happens when the question is cancelled, and also
// when the save is cancelled or fails.
void KDVData::Decharge(int& cancel) {
  if (DonneesModifiees) {
    EtapeSansErreur([this] {
      ZOrder(0);
      MiseAJourFenetreActive(*this, true);
    });
    const int16_t answer =
        PoseQuestionFichier(3, 0, Fichier, Caption(), int16_t(tk::vbYesNoCancel + tk::vbQuestion));
    if (answer == tk::vbCancel) {
      cancel = 1;
    } else if (answer == tk::vbYes) {
      int16_t annule = 0;
      // A save that fails keeps the window, with its text, open.
      if (!Sauvegarde(annule)) cancel = 1;
    } else {
      // Discarded: the window object is reused, and must not ask for this text again.
      DonneesModifiees = 0;
    }
  }
  // A window that stays open must keep its number, so the number is released only past this point.
  if (cancel) return;
  EtapeSansErreur([this] { LibereNumeroFenetre(*this, "D"); });
}

bool KDVData::AccepteRemplacement() {
  if (!DonneesModifiees) return true;
  const int16_t answer =
      PoseQuestionFichier(3, 0, Fichier, Caption(), int16_t(tk::vbYesNoCancel + tk::vbQuestion));
  // The flag stays set after No: OuvrirFichier clears it once the new text is in, and a load that
  // is stopped leaves the old changes still marked as unsaved.
  if (answer == tk::vbNo) return true;
  if (answer != tk::vbYes) return false;
  int16_t annule = 0;
  return Sauvegarde(annule);
}

void KDVData::OuvrirFichier(int16_t CNouveau, const std::string& Repertoire_, const std::string& Fichier_) {
  // An unsaved text is not replaced without the user's word.
  if (!AccepteRemplacement()) return;
  // Kept because the new names are put in place before the load, which the user may stop.
  const std::string dossierAvant = Repertoire, fichierAvant = Fichier;
  Repertoire = Repertoire_;
  Fichier = Fichier_;
  if (!CNouveau) {
    // A long load shows the progress window, whose Stop ends it.
    SuiviCalcul suivi(Langue == 0 ? "Lecture du fichier" : "Reading the file", this);
    // -1 means the text is loaded and 0 brings a message. Whatever the failure, the function
    // returns before the flag, the title and the recent list are touched.
    const int16_t charge = ChargeFichierTexte(Texte, Fichier, suivi.Fonction());
    if (charge != -1) {
      if (charge == 0) AfficheMessageFichier(6, 0, "", Fichier);
      // Stopped by the user, the window is as it was, its file's name too.
      if (suivi.Arrete()) {
        Repertoire = dossierAvant;
        Fichier = fichierAvant;
      }
      return;
    }
  }
  // Cleared after the load, since filling the box can itself raise Change.
  DonneesModifiees = 0;
  EtapeSansErreur([this] { ActiveFenetre(*this); });
  EtapeSansErreur([this] { AfficheTitreFenetre("D", *this, Fichier); });
  EtapeSansErreur([this] { AjouteRecentDonnees(Fichier); });
}

void KDVData::SauvegarderGData(int16_t& Annule) { Sauvegarde(Annule); }

// Nothing in the window changes until the file is written: a cancelled or failed save leaves the
// flag and both names as they were, so the text still counts as unsaved. Only a cancelled dialog
// sets Annule.
bool KDVData::Sauvegarde(int16_t& Annule) {
  const std::string path = ChoisitFichier(Repertoire, Fichier, 2, "E", "D");
  if (path.empty()) {
    Annule = -1;
    return false;
  }
  bool written = false;
  // Stays Unknown when the write reports failure by returning false instead of throwing.
  vb::FileCause cause = vb::FileCause::Unknown;
  try {
    // The backup must come before the write, while the old file still has its content. If it
    // throws, the write is skipped and the save counts as failed.
    CopieDeSecours(path);
    // A character that Windows-1252 cannot write refuses the save: nothing is changed silently.
    written = EcritTexteDonnees(path, Texte.Text());
  } catch (const std::exception&) {
    cause = CauseCapturee();
  }
  if (!written) {
    AfficheEchecFichier(5, path, cause);
    return false;
  }
  DonneesModifiees = 0;
  Fichier = path;
  Repertoire = ExtraitDossier(path);
  EtapeSansErreur([&] { AfficheTitreFenetre("D", *this, path); });
  EtapeSansErreur([&] { AjouteRecentDonnees(path); });
  return true;
}

void KDVData::initialiseExemples(const std::string& Titre) {
  // A child window loaded here is not shown by its load: the example's window
  // is shown as an opened file's is, chosen or not.
  EtapeSansErreur([this] { ActiveFenetre(*this); });
  EtapeSansErreur([&] { AfficheTitreFenetre("D", *this, Titre); });
  // The title stands in as the file name, which the save dialog then receives; Repertoire is not
  // changed.
  Fichier = Titre;
  // The example's text as it came is no change of the user's: closing asks nothing.
  if (!Titre.empty()) DonneesModifiees = 0;
}

void KDVData::InitialiseConversion() {
  // A maximized window keeps its size; only the others are adjusted to make room for the panel.
  if (WindowState() != tk::vbMaximized) {
    EtapeSansErreur([this] {
      if (Width() < 11000) SetWidth(10000);
    });
    EtapeSansErreur([this] {
      if (Height() < 4000) SetHeight(4000);
    });
  }
  EtapeSansErreur([this] {
    CadreConversion.SetTop(ScaleHeight() - CadreConversion.Height());
    CadreConversion.SetVisible(true);
  });
  // Showing the panel need not resize the window, so Dispose cannot be relied on to shorten the
  // text; the same height is computed here.
  EtapeSansErreur([this] { Texte.Move(0, 0, ScaleWidth(), std::max(0, ScaleHeight() - CadreConversion.Height())); });
}

void KDVData::Convertit() {
  EtapeSansErreur([this] {
    // Halves to even, as the number boxes round.
    const double lines = std::nearbyint(LitNombre(NombreEntier));
    // The limits are applied before the cast, because a double outside the range of int16_t has no
    // defined conversion: 40000 becomes 32767.
    const int16_t headerLines = int16_t(std::clamp(lines, -32768.0, 32767.0));
    if (ConvertitDonnees(Fichier, Texte, ModeVirgule, ModeCaractere, CaseEntete.Value() == tk::vbChecked ? -1 : 0,
                         headerLines, CopieAvantConversion("D", Numero())))
      BoutonConvertir(0).SetEnabled(true);
  });
}

// Reloads the text kept before the last conversion, as plain text. The button is then disabled
// whether or not the copy was found, so a conversion can be undone once.
void KDVData::AnnuleConversion() {
  EtapeSansErreur([this] {
    const std::string copy = CopieAvantConversion("D", Numero());
    if (!EstFichierAbsent(copy)) Texte.LoadFile(copy, tk::rtfText);
  });
  EtapeSansErreur([this] { BoutonConvertir(0).SetEnabled(false); });
}

void KDVData::FermeConversion() {
  EtapeSansErreur([this] { CadreConversion.SetVisible(false); });
  // Only the height changes, as the panel lies below the text and takes none of its width.
  EtapeSansErreur([this] { Texte.SetHeight(ScaleHeight()); });
}

// Typing a count above 0 ticks the header box, so the lines are not entered without being removed.
// A count of 0 or less leaves the box alone.
void KDVData::NombreEntierChange() {
  if (LitNombre(NombreEntier) > 0 && CaseEntete.Value() != tk::vbChecked) CaseEntete.SetValue(tk::vbChecked);
}

// The counterpart of NombreEntierChange: a count of 0 becomes 1, so that a ticked box has a line
// to remove. The focus moves to the count only when the box is ticked.
void KDVData::CaseEntete_Click() {
  if (LitNombre(NombreEntier) == 0) NombreEntier.SetText("1");
  if (CaseEntete.Value() == tk::vbChecked) DonneFocus(NombreEntier);
}

// Must run before the table makes its first window. Callers cast the table's entries to KDVData,
// which holds because this factory makes nothing else.
void InstalleFenetresDonnees() {
  FenetresDonnees.Fabrique = [] { return std::make_unique<KDVData>(); };
}
