// The Zadovud file of a window: every control written as a pair in a fixed
// order, with the command program saved beside it, and a file read back one
// pair at a time so that the window's own handlers run as for a user's edits.
#include <functional>

#include "app/data/data_format.h"
#include "app/express/express_file.h"
#include "app/express/windows/express_window.h"
#include "app/mainwindow/recent_files.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/file_kinds.h"
#include "app/support/file_operations.h"
#include "app/support/remembered_files.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// Saves the window's description as key and value pairs and rebuilds the window from such a file.
// SauvegarderExpress writes the pairs through EcritFichierExpress, then the command program beside
// them; OuvrirFichier empties the window and hands the pairs one by one to AppliqueCleExpress. The
// order of the pairs is part of the format: FIC leaves the data file's name in FichierDonneesLu,
// MAN opens that file and clears the name, and the grid columns come after it. A key written here
// needs its counterpart in AppliqueCleExpress, or its value is lost on reading.
std::string FichierDonneesLu;

namespace {

constexpr size_t kGenreExpress = 6, kGenreCommandes = 7;  // kinds 5 and 6

// The pairs of the window in file order; a control that cannot be read
// leaves its pair out.
class EcrivainExpress {
 public:
  EcrivainExpress(FExpress& w, SortieExpress& s) : w_(w), s_(s) {}

  // The control is read before anything is written, so a failed read leaves no half pair behind.
  // Only vb::RuntimeError is absorbed; another exception goes up to SauvegarderExpress, which
  // reports the save as failed.
  void Paire(const char* cle, const std::function<std::string()>& lecture) {
    try {
      const std::string valeur = lecture();
      s_.EcritCleExpress(cle, valeur);
    } catch (const vb::RuntimeError&) {
      // Skipped on purpose: a value that cannot be read leaves its key out of the file.
    }
  }
  void Texte(const char* cle, const tk::TextBox& b) {
    Paire(cle, [&] { return b.Text(); });
  }
  void Case(const char* cle, const tk::CheckBox& b) {
    Paire(cle, [&] { return std::to_string(b.Value()); });
  }
  // The key carries the index of the selected button, the value its state.
  void Options(const char* tete, tk::ControlArray<tk::OptionButton>& g, int boutons) {
    try {
      // Button 0 is the fallback and is not tested here; its own state is read below like that of
      // the others.
      int k = 0;
      // Button 2 is looked at only in groups declared with three buttons, as the others may have
      // no such index.
      if (g(1).Value()) k = 1;
      else if (boutons == 3 && g(2).Value()) k = 2;
      const bool etat = g(k).Value();
      // With button 1 of OptionLabel on, the pair is OLB1 with Vrai or True, depending on Langue.
      // The reader selects the button from the index in the key and does not look at this word, so
      // a file written in one language opens in the other.
      s_.EcritCleExpress(tete + std::to_string(k), Langue == 0 ? (etat ? "Vrai" : "Faux") : (etat ? "True" : "False"));
    } catch (const vb::RuntimeError&) {
      // Skipped on purpose: a value that cannot be read leaves its key out of the file.
    }
  }
  // The cells of one column, each closed by a bar; a bar inside a cell is
  // written as a blank, so that the cell stays one cell.
  void Liste(const char* cle, tk::Grid& g, int col) {
    std::string valeur;
    int rows = 0;
    try {
      // When the row count cannot be read, the key is left out altogether; a grid with no row
      // below its titles still writes the key, with an empty value.
      rows = g.Rows();
    } catch (const vb::RuntimeError&) {
      return;  // the trap of this step: a run-time error ends it alone
    }
    for (int r = 1; r < rows; ++r) {
      try {
        // Cells AGE and A|B give the value "AGE|A B|", which ListeGrille cuts again at the bars to
        // fill rows 1 and 2.
        valeur += RemplaceTexte(g.TextMatrix(r, col), "|", " ") + "|";
      } catch (const vb::RuntimeError&) {
        // Skipped on purpose: a cell that cannot be read is written empty.
      }
    }
    s_.EcritCleExpress(cle, valeur);
  }

  // AppliqueCleExpress replays the pairs in this order, so moving one can change the result of a
  // reading. Some keys share their letters: LAB alone is TexteLabel while LAB1 to LAB8 are the
  // group labels, told apart by the length of the key.
  void Tout() {
    Texte("TIT", w_.TxtTitre);
    Texte("FIC", w_.TxtFichier);
    Texte("OBJ", w_.TxtObjets(1));
    Texte("ADD", w_.TxtObjets(2));
    Case("SAU", w_.CaseSauvegarde(0));
    Case("TRA", w_.CaseTransformations(0));
    // Written empty on purpose: on reading, this key opens the data file named by FIC. It also
    // selects button 0 of OptionManquant and empties the default text, so OMN and DMN must follow
    // it to restore their own values.
    s_.EcritCleExpress("MAN", "");
    Options("OLB", w_.OptionLabel, 2);
    Texte("LAB", w_.TexteLabel);
    Options("OFQ", w_.OptionFREQUENCE, 2);
    Texte("FRE", w_.TexteFREQUENCE);
    Case("COM", w_.CaseComplets);
    Options("OMN", w_.OptionManquant, 2);
    Texte("DMN", w_.TexteDefautManquant(1));
    Options("OMI", w_.OptionMinimum, 2);
    Texte("DMI", w_.TexteDefautMinimum(1));
    Options("OMX", w_.OptionMaximum, 2);
    Texte("DMX", w_.TexteDefautMaximum(1));
    // Stays false when the grid cannot be read, so the AI3 to AI6 keys are left out.
    bool ajoutes = false;
    try {
      ajoutes = w_.Grille(2).Cols() > 2;
    } catch (const vb::RuntimeError&) {
      // A grid not loaded has no added columns.
    }
    Liste("DI1", w_.Grille(1), 1);
    Liste("AI1", w_.Grille(2), 1);
    // Column 2 of the two grids is not saved; the digit in the key is the column number itself.
    for (int col = 3; col <= 6; ++col) {
      Liste(("DI" + std::to_string(col)).c_str(), w_.Grille(1), col);
      if (ajoutes) Liste(("AI" + std::to_string(col)).c_str(), w_.Grille(2), col);
    }
    Paire("TTR", [&] { return w_.TexteTransformations.Text(); });
    Texte("SFI", w_.TexteFichierSauvegarde(1));
    Texte("SLI", w_.TexteObjetsSauvegarde);
    Texte("SFD", w_.TexteFichierSauvegarde(2));
    for (int i = 1; i <= 8; ++i) {
      const std::string n = std::to_string(i);
      Texte(("LGN" + n).c_str(), w_.TxtLG(i));
      Texte(("RGN" + n).c_str(), w_.TxtRangG(i));
      Texte(("COD" + n).c_str(), w_.TxtCodesG(i));
      Texte(("LAB" + n).c_str(), w_.TxtLabelsG(i));
    }
    Texte("GMA", w_.TxtGMaximum);
    Texte("GLA", w_.TxtLabelsGroupes);
    Case("CGL", w_.CaseLabelsGroupes);
    Case("CON", w_.CaseONoms);
    Case("CPO", w_.CasePoidsOccasions);
    for (int i = 1; i <= 8; ++i) {
      const std::string n = std::to_string(i);
      Texte(("LON" + n).c_str(), w_.TxtLO(i));
      Texte(("OST" + n).c_str(), w_.TxtOStructure(i));
      Texte(("ONO" + n).c_str(), w_.TxtNomsOccasions(i));
    }
    Texte("OPD", w_.TxtOPoids);
    Texte("DEP", w_.TxtVariables(1));
    Texte("COV", w_.TxtVariables(2));
    Texte("OCC", w_.TxtOccasions);
    Texte("OLA", w_.TxtLabelsOccasions);
    Texte("NSV", w_.TxtNomsVariables(1));
    Texte("NSC", w_.TxtNomsVariables(2));
    Texte("RGO", w_.TxtRangsOccasions);
    Texte("FOR", w_.TxtFormules);
    Texte("RAB", w_.TxtRAbscisses);
    Paire("GAR", [&] { return w_.TxtGarantie.Text(); });
    Texte("HYP", w_.TxtHypotheses);
    Texte("LIM", w_.TxtLimites);
    // FRE is used twice in the file, first for TexteFREQUENCE and here for CaseFrequentiste. The
    // reader recognises this second use by the ANO pair just before it, so the two entries must
    // stay side by side in this order.
    const std::pair<const char*, tk::CheckBox*> cases[] = {
        {"DON", &w_.CaseDonnees},   {"BRE", &w_.CaseBref},          {"STA", &w_.CaseStatistiques},
        {"PAR", &w_.CasePartition}, {"TAB", &w_.CaseTable},         {"PRO", &w_.CaseProtocole},
        {"DIS", &w_.CaseDiscriminante}, {"SPE", &w_.CaseSpecifique}, {"ANO", &w_.CaseAnova},
        {"FRE", &w_.CaseFrequentiste},  {"UNI", &w_.CaseUnivarie},   {"MUL", &w_.CaseMultivarie},
        {"CHY", &w_.CaseHypotheses},    {"CLI", &w_.CaseLimites}};
    for (const auto& [cle, b] : cases) Case(cle, *b);
    Options("CCO", w_.ChoixCoeff, 2);
    Options("CST", w_.ChoixStat, 3);
    Options("CCR", w_.ChoixCorrel, 3);
    Options("CCV", w_.ChoixCovar, 2);
    Options("CCP", w_.ChoixSCP, 2);
  }

 private:
  FExpress& w_;
  SortieExpress& s_;
};

void Case(tk::CheckBox& b, const std::string& valeur) {
  // A text that EtatCaseExpress cannot turn into a state leaves the box as it is.
  if (const auto etat = EtatCaseExpress(valeur)) b.SetValue(*etat);
}

template <class T>
void Element(tk::ControlArray<T>& a, int k, const std::function<void(T&)>& f) {
  // The index comes from the file, so a key whose number has no control in the array is passed
  // over.
  if (a.Exists(k)) f(a(k));
}

// Piece i of the list to row i of the column; for the names, also to the
// data table's row of names.
void ListeGrille(FExpress& w, tk::Grid& g, int col, const std::string& valeur, bool noms) {
  // DecoupeEnMots works on these local variables, which leaves the value received from the file
  // unchanged.
  std::string texte = valeur, separateur = "|";
  int16_t statut = 0;
  DecoupeEnMots(texte, separateur, statut);
  if (statut == 1) return;
  // MotsDecoupes is shared, so the pieces are copied: a handler run by a cell below could split
  // another text and replace them.
  const std::vector<std::string> pieces = MotsDecoupes;
  // The pieces count from 1, like the rows under the titles.
  for (size_t i = 1; i < pieces.size(); ++i) {
    EtapeSansErreur([&] {
      // Pieces beyond the last row, or for a column the grid lacks, are dropped; the grid is not
      // enlarged for them.
      if (int(i) < g.Rows() && col < g.Cols()) g.SetTextMatrix(int(i), col, pieces[i]);
    });
    if (noms)
      EtapeSansErreur([&] {
        // The names lie down a column in the dictionary but along row 2 in the data table: from
        // "AGE|SEX|", SEX goes to row 2 of the dictionary and to column 2 of the data table.
        if (w.GrilleDonnees.Rows() > 2 && int(i) < w.GrilleDonnees.Cols()) w.GrilleDonnees.SetTextMatrix(2, int(i), pieces[i]);
      });
  }
}

}  // namespace

bool EcritFichierExpress(FExpress& w, const std::string& path) {
  SortieExpress sortie;
  EcrivainExpress(w, sortie).Tout();
  // The path is first given here, so the controls have been read before the file itself is
  // touched. The result of Ferme tells the caller whether the file was written.
  return sortie.Ferme(path);
}

// Applies one pair to its control; a key that matches nothing is ignored. A key of three
// characters names a single control, another length means a head of three letters and an index:
// LGN4 fills TxtLG(4). The argument precedente is the key read just before and serves only to tell
// the two uses of FRE apart.
void AppliqueCleExpress(FExpress& w, const std::string& cle, const std::string& valeur, const std::string& precedente) {
  auto texte = [&](tk::TextBox& b) { b.SetText(valeur); };
  if (cle.size() != 3) {
    const std::string tete = cle.substr(0, 3);
    const int k = IndexCleExpress(cle);
    auto option = [&](tk::ControlArray<tk::OptionButton>& g) {
      // The presence of the key is what selects the button; its value is not read.
      Element<tk::OptionButton>(g, k, [](tk::OptionButton& b) { b.SetValue(true); });
    };
    auto choix = [&](tk::ControlArray<tk::OptionButton>& g) {
      Element<tk::OptionButton>(g, k, [](tk::OptionButton& b) {
        // Turned off first, so that turning it on is a change even for a button already selected,
        // and the handlers tied to that change can run.
        b.SetValue(false);
        b.SetValue(true);
      });
    };
    auto boite = [&](tk::ControlArray<tk::TextBox>& a) { Element<tk::TextBox>(a, k, texte); };
    if (tete == "OLB") option(w.OptionLabel);
    else if (tete == "OFQ") option(w.OptionFREQUENCE);
    else if (tete == "OMN") option(w.OptionManquant);
    else if (tete == "OMI") option(w.OptionMinimum);
    else if (tete == "OMX") option(w.OptionMaximum);
    else if (tete == "LGN") boite(w.TxtLG);
    else if (tete == "RGN") boite(w.TxtRangG);
    else if (tete == "COD") boite(w.TxtCodesG);
    else if (tete == "LAB") boite(w.TxtLabelsG);
    else if (tete == "LON") boite(w.TxtLO);
    else if (tete == "OST") boite(w.TxtOStructure);
    else if (tete == "ONO") boite(w.TxtNomsOccasions);
    else if (tete == "CCO") choix(w.ChoixCoeff);
    else if (tete == "CST") choix(w.ChoixStat);
    else if (tete == "CCR") choix(w.ChoixCorrel);
    else if (tete == "CCV") choix(w.ChoixCovar);
    else if (tete == "CCP") choix(w.ChoixSCP);
    return;
  }
  if (cle == "TIT") texte(w.TxtTitre);
  else if (cle == "FIC") {
    texte(w.TxtFichier);
    // Kept until MAN arrives, since the data file is opened there and not here.
    FichierDonneesLu = valeur;
  } else if (cle == "OBJ") texte(w.TxtObjets(1));
  else if (cle == "ADD") texte(w.TxtObjets(2));
  else if (cle == "SAU") Case(w.CaseSauvegarde(0), valeur);
  else if (cle == "TRA") Case(w.CaseTransformations(0), valeur);
  else if (cle == "MAN") {
    // An empty value or 1E+35 selects button 0, another text button 1. Tout writes this key empty,
    // so its files go through button 0 and let OMN decide.
    w.OptionManquant(!valeur.empty() && valeur != "1E+35" ? 1 : 0).SetValue(true);
    texte(w.TexteDefautManquant(1));
    // A file that names no data file opens none.
    if (!FichierDonneesLu.empty()) w.OuvrirFichierDonneesExpress(FichierDonneesLu, 0, 0);
    // Cleared once used, so that a second MAN does not open the same data again.
    FichierDonneesLu.clear();
  } else if (cle == "LAB") texte(w.TexteLabel);
  else if (cle == "FRE") {
    // The key before decides: after ANO this is the check box, anywhere else the frequency text.
    if (precedente == "ANO") Case(w.CaseFrequentiste, valeur);
    else texte(w.TexteFREQUENCE);
  } else if (cle == "DMN") texte(w.TexteDefautManquant(1));
  else if (cle == "DMI") texte(w.TexteDefautMinimum(1));
  else if (cle == "DMX") texte(w.TexteDefautMaximum(1));
  else if ((cle.rfind("DI", 0) == 0 || cle.rfind("AI", 0) == 0) && std::string("13456").find(cle[2]) != std::string::npos) {
    // DI4 goes to column 4 of grid 1 and AI4 to column 4 of grid 2; only DI1 carries names on to
    // the data table. DIS begins with DI too, but its third character is no column digit, so it
    // reaches the table of check boxes below.
    const bool dictionnaire = cle[0] == 'D';
    ListeGrille(w, w.Grille(dictionnaire ? 1 : 2), cle[2] - '0', valeur, dictionnaire && cle[2] == '1');
  } else if (cle == "COM") Case(w.CaseComplets, valeur);
  else if (cle == "TTR") w.TexteTransformations.SetText(valeur);
  else if (cle == "SFI") texte(w.TexteFichierSauvegarde(1));
  else if (cle == "SFD") texte(w.TexteFichierSauvegarde(2));
  else if (cle == "SLI") texte(w.TexteObjetsSauvegarde);
  else if (cle == "GMA") texte(w.TxtGMaximum);
  else if (cle == "GLA") texte(w.TxtLabelsGroupes);
  else if (cle == "CGL") Case(w.CaseLabelsGroupes, valeur);
  else if (cle == "RGO") texte(w.TxtRangsOccasions);
  else if (cle == "OPD") texte(w.TxtOPoids);
  else if (cle == "DEP") texte(w.TxtVariables(1));
  else if (cle == "COV") texte(w.TxtVariables(2));
  else if (cle == "OCC") texte(w.TxtOccasions);
  else if (cle == "OLA") texte(w.TxtLabelsOccasions);
  else if (cle == "NSV") texte(w.TxtNomsVariables(1));
  else if (cle == "NSC") texte(w.TxtNomsVariables(2));
  else if (cle == "CON") Case(w.CaseONoms, valeur);
  else if (cle == "CPO") Case(w.CasePoidsOccasions, valeur);
  else if (cle == "FOR") texte(w.TxtFormules);
  else if (cle == "RAB") texte(w.TxtRAbscisses);
  else if (cle == "GAR") w.TxtGarantie.SetText(valeur);
  else if (cle == "HYP") texte(w.TxtHypotheses);
  else if (cle == "LIM") texte(w.TxtLimites);
  else if (cle == "INF") {
    // One value sets two boxes here; Tout writes them apart, as UNI and MUL.
    Case(w.CaseUnivarie, valeur);
    Case(w.CaseMultivarie, valeur);
  } else {
    // FRE is missing from this table because it was dealt with above, with the help of the key
    // before it.
    const std::pair<const char*, tk::CheckBox*> cases[] = {
        {"DON", &w.CaseDonnees},   {"BRE", &w.CaseBref},          {"STA", &w.CaseStatistiques},
        {"PAR", &w.CasePartition}, {"TAB", &w.CaseTable},         {"PRO", &w.CaseProtocole},
        {"DIS", &w.CaseDiscriminante}, {"SPE", &w.CaseSpecifique}, {"ANO", &w.CaseAnova},
        {"UNI", &w.CaseUnivarie},  {"MUL", &w.CaseMultivarie},    {"CLI", &w.CaseLimites},
        {"CHY", &w.CaseHypotheses}};
    for (const auto& [c, b] : cases)
      if (cle == c) Case(*b, valeur);
  }
}

// Saves in two stages, the description first and then the command program generated from the
// window. Annule becomes -1 only when the choice of a file is cancelled; a failed write is
// reported by a message and leaves Annule as it was.
void FExpress::SauvegarderExpress(int16_t& Annule) {
  const std::string path = ChoisitFichier(DossierExpress, FichierExpress, 5, "E", "E");
  if (path.empty()) {
    Annule = -1;
    return;
  }
  const std::string souche = SoucheExpress(path, ExtensionGenre[kGenreExpress]);
  const std::string commandes =
      CheminCommandesExpress(path, ExtensionGenre[kGenreExpress], ExtensionGenre[kGenreCommandes]);
  bool ecrit = false;
  vb::FileCause cause = vb::FileCause::Unknown;
  try {
    CopieDeSecours(path);
    ecrit = EcritFichierExpress(*this, path);
  } catch (const std::exception&) {
    // The cause stays Unknown when the writer returns false without an exception.
    cause = CauseCapturee();
  }
  if (!ecrit) {
    AfficheEchecFichier(5, souche, cause);
    return;
  }
  // From here the description counts as saved, whatever happens to the command program: a failure
  // below gives a message but does not bring the modified mark back.
  ExpressModifie = false;
  FichierExpress = path;
  DossierExpress = ExtraitDossier(path);
  EtapeSansErreur([&] { AfficheTitreFenetre("E", *this, path); });
  EtapeSansErreur([&] { AjouteRecentExpress(path); });
  const std::string programme = GenereCommandesExpress(*this, 0);
  try {
    CopieDeSecours(commandes);
    ecrit = EcritTexteDonnees(commandes, programme + SautLigne);
  } catch (const std::exception&) {
    // Still true from the first file, so a failed backup or write of the commands must reset it.
    ecrit = false;
    cause = CauseCapturee();
  }
  if (!ecrit) {
    AfficheEchecFichier(5, souche, cause);
    return;
  }
  EtapeSansErreur([&] { AjouteRecentCommandes(commandes); });
}

void FExpress::OuvrirFichier(int16_t CNouveau, const std::string& Repertoire, const std::string& Fichier,
                             const std::string& OldRepertoireActif, const std::string& OldFichierActif) {
  // Kept because the two members change before the question is put, and a refusal has to restore
  // them.
  const std::string ancienDossier = DossierExpress, ancienFichier = FichierExpress;
  DossierExpress = Repertoire;
  FichierExpress = Fichier;
  if (!Trim(TxtFichier.Text()).empty()) {
    // Asked only when the window already names a data file. Cancel is the default button, so a
    // hasty Enter keeps the present description.
    const int16_t reponse =
        PoseQuestionFichier(150, 0, "", Caption(), int16_t(tk::vbOKCancel + tk::vbDefaultButton2 + tk::vbQuestion));
    if (reponse != tk::vbOK) {
      // The last folder and file of this kind go back to the values the caller passed in, apart
      // from the window's own pair below.
      DossierGenre[kGenreExpress] = OldRepertoireActif;
      FichierGenre[kGenreExpress] = OldFichierActif;
      // The window keeps its own description, and its own file.
      DossierExpress = ancienDossier;
      FichierExpress = ancienFichier;
      return;
    }
  }
  tk::SetMousePointer(tk::vbHourglass);
  if (CNouveau) {
    EtapeSansErreur([this] { InitExpress(); });
    EtapeSansErreur([this] { InitGeneralites(2); });
  } else {
    EtapeSansErreur([this] { VideCommandes(false, true); });
    // Each reading starts afresh: a file without FIC opens no earlier file's data.
    FichierDonneesLu.clear();
    std::vector<PaireExpress> paires;
    const LectureExpress lecture = LitFichierExpress(Fichier, paires);
    std::string precedente;
    for (const PaireExpress& p : paires) {
      // Each pair is a step of its own: one that fails does not stop those after it.
      EtapeSansErreur([&] { AppliqueCleExpress(*this, p.cle, p.valeur, precedente); });
      // Updated even when the pair failed, since FRE depends on the order in the file and not on
      // success.
      precedente = p.cle;
    }
    // Tested after the loop, so pairs obtained before a failed reading have been applied. The
    // pointer is reset here because this return skips the end of the method.
    if (lecture != LectureExpress::Lue) {
      tk::SetMousePointer(tk::vbDefault);
      AfficheMessageFichier(6, 0, "", Fichier);
      return;
    }
    EtapeSansErreur([this] { InitGeneralites(1); });
    EtapeSansErreur([this] { AfficheDonnees(); });
  }
  EtapeSansErreur([this] { ActiveFenetre(*this); });
  EtapeSansErreur([&] { AfficheTitreFenetre("E", *this, Fichier); });
  EtapeSansErreur([&] { AjouteRecentExpress(Fichier); });
  // Cleared last, because the handlers run by the pairs can set it as they do for a user's edits.
  ExpressModifie = false;
  tk::SetMousePointer(tk::vbDefault);
}
