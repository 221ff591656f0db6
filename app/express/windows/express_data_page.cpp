// The data page of the Zadovud window: the table view of the data file, the
// raw view, the object counts and the sorted values of an object.
#include <cmath>

#include "app/data/data_conversion.h"
#include "app/data/data_format.h"
#include "app/express/data_page.h"
#include "app/express/windows/express_window.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/shared/windows/conversion_panel.h"
#include "app/shared/windows/data_file_reading.h"
#include "app/support/file_operations.h"
#include "app/support/number_display.h"
#include "app/support/remembered_files.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

constexpr tk::Colour kVertTexte = tk::RGB(0, 128, 0);

// Two of the notices bring up a message and every other value, Aucun among them, passes silently,
// so callers hand over each notice without testing it first.
void AfficheAvis(AvisDecoupage avis) {
  if (avis == AvisDecoupage::ApostrophesNonEquilibrees)
    AfficheMessageFichier(MessageApostrophes, 22);
  else if (avis == AvisDecoupage::ErreurDonnees)
    tk::MsgBox(TexteErreurDonnees, tk::vbOKOnly);
}

}  // namespace

// Brings the list to exactly N items. Items already there keep their text and new ones start
// empty. Removal runs from the end, because taking out an item shifts those after it: with 5 items
// and N = 3, index 4 goes first, then 3. An N below zero empties the list.
void FExpress::AjusteListe(tk::ListBox& L, int N) {
  while (L.ListCount() < N) L.AddItem("");
  for (int k = L.ListCount() - 1; k >= N && k >= 0; --k) L.RemoveItem(k);
}

// Rebuilds the table from the file named in TxtFichier and the count in TxtObjets(1). ErreurNObj
// starts at -1 and becomes 0 once the table is filled or the file is found absent. It stays -1
// when reading or filling throws, and also for a count of 0, which reads nothing; both end with
// message 710.
void FExpress::FaireGrilleDonnees(bool GarderNoms, int16_t& ErreurNObj) {
  tk::SetMousePointer(tk::vbHourglass);
  ErreurNObj = -1;
  const std::string chemin = Trim(TxtFichier.Text());
  const int16_t n = Compte(LitNombre(TxtObjets(1).Text()));
  TypesObjets.clear();
  if (n >= 0) {
    // One empty entry for each object of the file. Chaine_Objets passes this same vector on when
    // it splits a line, so the types of the previous file must not remain in it.
    TypesObjets.assign(size_t(n), {});
    std::vector<std::string> noms(size_t(std::max(1, GrilleDonnees.Cols() - 1)));
    // The names are copied out before Clear() wipes them. Column 0 holds the row headers, so
    // column i goes to noms[i - 1]; the test on Rows() makes sure that row 2, where the names are,
    // exists.
    if (GarderNoms)
      for (int i = 1; i < GrilleDonnees.Cols() && GrilleDonnees.Rows() > 2; ++i)
        noms[size_t(i - 1)] = GrilleDonnees.TextMatrix(2, i);
    GrilleDonnees.Clear();
    // The four lists hold one entry per object, those of the file plus those added by
    // transformation: 5 and 3 give 8 entries.
    const int total = Compte(double(n) + LitNombre(TxtObjets(2).Text()));
    for (tk::ListBox* l : {&ListeG, &ListeO, &ListeTrans, &ListeSauve}) AjusteListe(*l, total);
    if (n > 0) {
      if (EstFichierAbsent(chemin)) {
        AfficheMessageFichier(6, 22, Langue == 0 ? "fichier de données" : "data file", chemin);
        // Message 6 has already told the user about the absent file; leaving -1 here would add
        // message 710 to it.
        ErreurNObj = 0;
      } else {
        try {
          RempliGrilleDonnees(LitTexteDonnees(chemin), n, noms);
          ErreurNObj = 0;
        } catch (const vb::RuntimeError&) {
          // The rows built so far stay; message 710 below tells the build failed.
        }
      }
    }
  }
  // Cleared after a failed build as well, so that leaving the count box does not repeat the same
  // failure; the next change sets it again.
  DonneesAActualiser = false;
  tk::SetMousePointer(tk::vbDefault);
  if (ErreurNObj == -1) AfficheMessageFichier(710, 0, {}, chemin);
}

// The text is split into a table before the grid is resized, so a failure in the splitting leaves
// the grid as the caller cleared it. Object i is column i of the grid but entry i - 1 of the
// table. Rows 0 to 2 take the mark, the type and the name, and subject k goes to row k + 3.
void FExpress::RempliGrilleDonnees(const std::string& texte, int16_t n,
                                   const std::vector<std::string>& noms) {
  const TableDonnees table = FaitTableDonnees(texte, n, noms, Langue);
  for (AvisDecoupage avis : table.avis) AfficheAvis(avis);
  // Four rows to begin with, so that the three fixed rows leave a free one while the header is set
  // up; the real count follows.
  GrilleDonnees.SetRows(4);
  GrilleDonnees.SetCols(n + 1);
  GrilleDonnees.SetFixedRows(3);
  GrilleDonnees.SetFixedCols(1);
  GrilleDonnees.SetRows(int(table.sujets.size()) + 3);
  GrilleDonnees.SetFormatString(EntetesLignesDonnees(table.sujets.size(), Langue));
  for (size_t k = 0; k < table.sujets.size(); ++k)
    for (int i = 1; i <= n; ++i) GrilleDonnees.SetTextMatrix(int(k) + 3, i, table.sujets[k][size_t(i - 1)]);
  for (int i = 1; i <= n; ++i) {
    const ColonneDonnees& c = table.colonnes[size_t(i - 1)];
    // Alignment and colours apply to the current cell and take no coordinates, hence the moves of
    // the current row and column before each of them.
    GrilleDonnees.SetCol(i);
    for (int r = 0; r <= 2; ++r) {
      GrilleDonnees.SetRow(r);
      GrilleDonnees.SetCellAlignment(tk::flexAlignCenterCenter);
    }
    GrilleDonnees.SetTextMatrix(0, i, c.marque);
    GrilleDonnees.SetTextMatrix(1, i, c.type);
    GrilleDonnees.SetTextMatrix(2, i, c.nom);
    if (c.genre == GenreObjet::Texte)
      for (int r = 3; r < GrilleDonnees.Rows(); ++r) {
        GrilleDonnees.SetRow(r);
        GrilleDonnees.SetCellBackColor(kVertTexte);
        GrilleDonnees.SetCellForeColor(tk::kWindowBackground);
      }
  }
  EtiALPHA.SetVisible(table.alpha);
}

// Both views stay filled and only their visibility changes, so switching reads nothing again. When
// neither option is set, the page stays as it is.
void FExpress::AfficheDonnees() {
  if (OptionAffichedonnees(1).Value()) {
    GrilleDonnees.SetVisible(true);
    TexteDonnees.SetVisible(false);
  } else if (OptionAffichedonnees(2).Value()) {
    TexteDonnees.SetVisible(true);
    GrilleDonnees.SetVisible(false);
  }
}

// Takes the values from the table on screen, not from the file, and leaves them in ListeTri, where
// FaireGrilleObjets collects them. A number outside the object columns passes no values to the
// sort.
void FExpress::TrieValeursObjet(int16_t Objet) {
  tk::SetMousePointer(tk::vbHourglass);
  std::vector<std::vector<std::string>> valeurs;
  if (Objet >= 1 && Objet < GrilleDonnees.Cols())
    for (int r = GrilleDonnees.FixedRows(); r < GrilleDonnees.Rows(); ++r)
      valeurs.push_back({GrilleDonnees.TextMatrix(r, Objet)});
  // A sorted list would order "10" before "2": the order here is by value.
  ListeTri.SetSorted(false);
  ListeTri.Clear();
  // The leading :: is needed: without it the name would find this method, not the free function
  // that sorts.
  for (const std::string& v : ::TrieValeursObjet(valeurs, 0)) ListeTri.AddItem(v);
  tk::SetMousePointer(tk::vbDefault);
}

// Lends the free function of the same name the TypesObjets of this window and shows the notice it
// gives back. Chaine is passed by reference, so a caller that needs its text unchanged gives a
// copy.
void FExpress::Chaine_Objets(std::string& Chaine, int16_t CDebut, int16_t& Nombre, int16_t& Erreur) {
  AvisDecoupage avis = AvisDecoupage::Aucun;
  ::Chaine_Objets(Chaine, CDebut, Nombre, Erreur, TypesObjets, avis);
  AfficheAvis(avis);
}

int16_t FExpress::NumeroFenetre() const { return int16_t(vb::Val(Tag())); }

// Choisir 0 opens Fichier, 1 asks the user for a file, 2 goes to the import window and 3 starts
// empty data under a proposed name. With ChercheNombreObjets other than 0 the objects are counted
// on the first line; with 0 the count already in TxtObjets(1) is used and the dictionary is
// rebuilt too.
void FExpress::OuvrirFichierDonneesExpress(const std::string& Fichier, int16_t Choisir,
                                           int16_t ChercheNombreObjets) {
  std::string nom;
  if (Choisir == 0) {
    nom = Fichier;
  } else if (Choisir == 1) {
    nom = ChoisitFichier(DossierDonnees, FichierDonnees, 2, "O", "D");
    // Leaving before the assignments below keeps the current file, its folder and the flags
    // untouched.
    if (nom.empty()) return;
  } else if (Choisir == 2) {
    // The import window opens the file it writes through Choisir 0.
    std::string fichier;
    if (FenetresSeules.ImporteBaseDonnees) EtapeSansErreur([&] { FenetresSeules.ImporteBaseDonnees(*this, 3, fichier); });
    return;
  } else if (Choisir == 3) {
    nom = NomProposeDonnees(NumeroFenetre());
  }
  TxtFichier.SetText(nom);
  FichierDonnees = nom;
  DossierDonnees = ExtraitDossier(nom);
  DonneesAActualiser = true;
  ExpressModifie = true;
  // An edit kept on page 2 belonged to the data replaced here.
  EditionGardee = false;
  if (Choisir == 0) TexteDonnees.SetText("");
  if (Choisir < 0) return;
  if (Choisir == 0 || Choisir == 1) {
    std::string chemin = nom;
    // A name without a folder is tried a second time in DossierGenre[6]. The two are joined
    // without a separator, so the folder has to end with its own.
    if (EstFichierAbsent(nom) && DossierDonnees.empty()) {
      chemin = DossierGenre[6] + nom;
      if (DossierGenre[6].empty() || EstFichierAbsent(chemin)) {
        AfficheMessageFichier(6, 22, Langue == 0 ? "fichier de données" : "data file", nom);
        return;
      }
      TxtFichier.SetText(chemin);
    }
    const bool charge = ChargeFichierDonnees(0, chemin, TexteDonnees) == -1;
    if (!charge) AfficheMessageFichier(EstFichierAbsent(chemin) ? 6 : 7, 22, "", chemin);
    bool convertir = false;
    if (charge && ChercheNombreObjets != 0) {
      const std::string texte = TexteDonnees.Text();
      // The answer is only kept here; the conversion waits until the table is built. "No" is the
      // default button, so Enter alone converts nothing.
      if (DemandeConversionDonnees(texte))
        convertir = PoseQuestionFichier(-199, -99, "", chemin,
                                        int16_t(tk::vbYesNoCancel + tk::vbQuestion + tk::vbDefaultButton2)) ==
                    tk::vbYes;
      VideCommandes(true, false);
      std::string premiere = PremiereLigneDonnees(texte);
      int16_t nombre = 0, erreur = 0;
      Chaine_Objets(premiere, 1, nombre, erreur);
      // Must come before FaireGrilleDonnees, which reads the number of columns from this box.
      TxtObjets(1).SetText(std::to_string(nombre));
    }
    if (charge) {
      int16_t erreur = 0;
      // false, because names typed for the previous file must not pass to the new one.
      FaireGrilleDonnees(false, erreur);
      AfficheDonnees();
      if (ChercheNombreObjets == 0) FaireGrilleObjets(false);
    }
    if (ChercheNombreObjets != 0) TxtObjets(2).SetText("0");
    if (convertir) ConvertitDansEditeur();
    return;
  }
  if (Choisir == 3) {
    TexteDonnees.SetText("");
    GrilleDonnees.Clear();
    VideCommandes(true, false);
    DonneesOuvertes = true;
    EtiDonnees.SetCaption(nom);
    ChangeGrandCadre(2);
  }
}

// The converted text goes to the editor as unsaved data; the file stays as it is.
void FExpress::ConvertitDansEditeur() {
  ChangeGrandCadre(2);
  EtiDonnees.SetCaption(TxtFichier.Text());
  // Filling the editor is not a change by the user, so the flag gets back the value it had before.
  const bool modifie = ExpressModifie;
  TexteEditeur.SetText(TexteDonnees.Text());
  ExpressModifie = modifie;
  if (ConvertitDonnees(FichierDonnees, TexteEditeur, -1, 0, 0, 0, CopieConversion()))
    BoutonConvertir(0).SetEnabled(true);
  EditeurModifie = -1;
  BoutonEditeurDonnees(1).SetEnabled(true);
  DonneFocus(TexteEditeur);
}

void FExpress::TxtObjets_Change(int index) {
  DonneesAActualiser = index == 1;
  tk::TextBox& boite = TxtObjets(index);
  // A corrected text must itself need no correction, or the handler would go on calling itself.
  if (auto corrige = CompteObjetsCorrige(int16_t(index), boite.Text())) {
    boite.SetText(*corrige);
    return;  // the new text runs this handler again
  }
  if (index == 2 && LitNombre(boite.Text()) > 0) {
    CaseTransformations(0).SetValue(1);
    CaseTransformations(1).SetValue(1);
  }
}

// Typing a count rebuilds nothing by itself: the change only sets DonneesAActualiser, and the
// rebuild waits for Enter, the button, or the loss of focus by the box or its scroll bar. The
// handlers keep a bare pointer to this window, which must therefore outlive them.
void FExpress::LieEvenementsDonnees() {
  auto actualise = [this] {
    if (!DonneesAActualiser) return;
    int16_t erreur = 0;
    FaireGrilleDonnees(true, erreur);
  };
  BoutonActualiserDonnees.Click = actualise;
  TxtObjets.On(&tk::TextBox::Change, [this](int index) { TxtObjets_Change(index); });
  TxtObjets.On(&tk::TextBox::GotFocus, [this](int index) { SelectionneTout(TxtObjets(index)); });
  TxtObjets(1).LostFocus = actualise;
  TxtObjets(1).KeyDown = [actualise](int& keyCode, int) {
    if (keyCode == 13) actualise();
  };
  Ascens(1).LostFocus = actualise;
  Ascens.On(&tk::VScrollBar::Change,
            [this](int index) { IncrementeParAscenseur(Ascens(index), TxtObjets(index), index == 1 ? 1 : 0); });
  OptionAffichedonnees.On(&tk::OptionButton::Click, [this](int) { AfficheDonnees(); });
  // The index of the button is used directly as Choisir, so the order of the buttons and the cases
  // of OuvrirFichierDonneesExpress must stay in step.
  BoutonChoisirFichierDonnees.On(&tk::CommandButton::Click,
                                 [this](int index) { OuvrirFichierDonneesExpress("", int16_t(index), -1); });
  TxtFichier.GotFocus = [this] { DonneFocus(BoutonChoisirFichierDonnees(1)); };
  TxtFichier.MouseDown = [this](int, int, double, double) { DonneFocus(BoutonChoisirFichierDonnees(1)); };
  TexteDonnees.MouseMove = [this](int, int, double, double) {
    TexteDonnees.SetToolTipText("données: " + Trim(TxtFichier.Text()));
  };
  TexteDonnees.Change = [this] { DonneesAActualiser = true; };
  // A key code of 0 drops the character, so the raw view cannot be typed in.
  TexteDonnees.KeyPress = [](int& keyAscii) { keyAscii = 0; };
}
