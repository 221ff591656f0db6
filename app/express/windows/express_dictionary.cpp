// The object dictionary of the Zadovud window (page 3): its two grids built
// from the data table, the editors that float over a cell, their key
// filters and the moves of the keys.
#include <QFontMetrics>
#include <QString>
#include <cmath>

#include "app/express/dictionary.h"
#include "app/express/windows/express_boxes.h"
#include "app/express/windows/express_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/text.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

bool Commence(const std::string& texte, char c) { return !texte.empty() && texte[0] == c; }

// A character typed, as text.
std::string Caractere(int k) { return tk::S(QString(QChar(char16_t(k)))); }

// Lower case and capital lie 32 apart both in ASCII and in the accented part of Latin-1: 233 (é)
// gives 201 (É). 247 is the division sign, not a letter, and stays. So does 255 (ÿ), whose capital
// is outside Latin-1.
int Majuscule(int k) {
  if ((k >= 'a' && k <= 'z') || (k >= 224 && k <= 254 && k != 247)) return k - 32;
  return k;
}

}  // namespace

// With Vide, blanks every cell of both grids, headers included, and stops there. Otherwise
// rebuilds them from the data table: the first grid for the objects of the file, then the second,
// which copies its headings and widths from the first and so has to come after it.
void FExpress::FaireGrilleObjets(bool Vide) {
  if (Vide) {
    for (int i = 1; i <= 2; ++i)
      EtapeSansErreur([&] {
        tk::Grid& g = Grille(i);
        for (int r = 0; r < g.Rows(); ++r)
          for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
      });
    return;
  }
  try {
    // Marks, names and values are all read from the data table, so a pending change has to be
    // built into it first.
    if (DonneesAActualiser) {
      DonneesAActualiser = false;
      int16_t erreur = 0;
      FaireGrilleDonnees(false, erreur);
    }
    tk::Grid& g1 = Grille(1);
    tk::Grid& g2 = Grille(2);
    g1.SetVisible(false);
    // Stays hidden unless there are added objects; ChangeDefautsGrille relies on this to know
    // whether the second grid is in use.
    g2.SetVisible(false);
    EtiGrille(2).SetVisible(false);
    const int e = Compte(LitNombre(TxtObjets(1).Text())), a = Compte(LitNombre(TxtObjets(2).Text()));
    // Indexed by grid column, so only 4 to 6 are filled.
    std::string defauts[7];
    defauts[4] = DefautColonne(OptionManquant(0).Value(), TexteDefautManquant(1).Text(), "1E+306");
    defauts[5] = DefautColonne(OptionMinimum(0).Value(), TexteDefautMinimum(1).Text(), "-1E+306");
    defauts[6] = DefautColonne(OptionMaximum(0).Value(), TexteDefautMaximum(1).Text(), "1E+306");

    const int H = GrandCadre(3).Height();
    // Each position depends on the one before: the label goes under the first grid, the second
    // grid under the label, and its height is what remains above the frame of the defaults. The
    // order of these lines must be kept.
    if (a > 0) {
      g1.SetHeight(H - 3500);
      EtiGrille(2).SetTop(g1.Top() + g1.Height() + 50);
      g2.SetTop(EtiGrille(2).Top() + EtiGrille(2).Height());
      const int marge = g1.Height() + g2.Top() > H ? 250 : 100;
      g2.SetHeight(H - g2.Top() - CadreDefauts.Height() - marge);
    } else {
      g1.SetHeight(H - EtiGrille(1).Height() - CadreDefauts.Height() - 100);
    }
    EtiGrille(1).SetCaption(" " + std::to_string(e) + " " +
                            (Langue == 0 ? "objets dans le fichier de données" : "objects in the data file"));
    EtiGrille(2).SetCaption(" " + std::to_string(a) + " " +
                            (Langue == 0 ? "objets ajoutés par transformation" : "objects added by transformation"));
    // The captions are longer than the labels of the design.
    for (int i = 1; i <= 2; ++i) EtapeSansErreur([&] { EtiGrille(i).SetWidth(Grille(i).Width()); });

    // At least two rows, so that a free row remains under the fixed one even when there is no
    // object.
    g1.SetRows(std::max(2, e + 1));
    g1.SetFixedRows(1);
    g1.SetCols(7);
    g1.SetFixedCols(1);
    g1.SetFixedAlignment(0, tk::flexAlignRightCenter);
    const int largeurs[] = {0, 1100, 3000, 3000};
    for (int c = 1; c <= 3; ++c) {
      g1.SetColAlignment(c, tk::flexAlignLeftCenter);
      g1.SetColWidth(c, largeurs[c]);
    }
    for (int c = 4; c <= 6; ++c) {
      g1.SetFixedAlignment(c, tk::flexAlignCenterCenter);
      g1.SetColWidth(c, 1250);
    }
    g1.SetRow(0);
    for (int c = 0; c <= 6; ++c) {
      g1.SetCol(c);
      g1.SetCellAlignment(tk::flexAlignCenterCenter);
    }

    std::vector<std::string> marques(size_t(e) + 1);
    for (int r = 1; r <= e; ++r) {
      std::string nom = GrilleDonnees.TextMatrix(2, r);
      marques[size_t(r)] = GrilleDonnees.TextMatrix(0, r);
      // An object without a name is called after its number, X3 for the third. The name goes to
      // the dictionary only; the data table keeps its blank.
      if (Trim(nom).empty()) nom = "X" + std::to_string(r);
      g1.SetTextMatrix(r, 1, nom);
      // Only blank cells receive the default, so limits entered by hand outlast a rebuild.
      for (int c = 4; c <= 6; ++c)
        if (Trim(g1.TextMatrix(r, c)).empty()) g1.SetTextMatrix(r, c, defauts[c]);
      // For a text object, columns 4 to 6 are painted green on green: the missing value and the
      // limits are still in the cells but do not show. GrilleEdit refuses to open them.
      if (Commence(marques[size_t(r)], '$')) {
        g1.SetRow(r);
        for (int c = 0; c <= 6; ++c) {
          g1.SetCol(c);
          g1.SetCellBackColor(express::kVert);
          g1.SetCellForeColor(c <= 3 ? tk::kWindowBackground : express::kVert);
        }
      }
    }
    g1.SetTextMatrix(0, 0, "");
    // Has to precede the calls of ChangeNumeroDesigne further down. That method looks for "%" in
    // column 0 before it accepts a frequency, and a "FREQ" left from the last build would make it
    // refuse the row.
    for (int r = 1; r <= e; ++r) g1.SetTextMatrix(r, 0, marques[size_t(r)]);

    const char* titres[2][7] = {
        {"Objet", "NOM", "Liste des valeurs (double clic->)", "CODES/[BORNES]/TEXTES", "MANQUANT", "MINIMUM",
         "MAXIMUM"},
        {"Object", "NAME", "List of values (double click->)", "CODES/[BOUNDS]/TEXTS", "MISSING", "MINIMUM",
         "MAXIMUM"}};
    for (int c = 0; c <= 6; ++c) g1.SetTextMatrix(0, c, titres[Langue == 0 ? 0 : 1][c]);
    if (g1.ColWidth(0) < 700) g1.SetColWidth(0, 700);

    for (int r = 1; r <= e; ++r) {
      // ListeTri is shared by all objects and refilled for each, so its items are copied out
      // before the next turn.
      TrieValeursObjet(int16_t(r));
      std::vector<std::string> valeurs;
      for (int k = 0; k < ListeTri.ListCount(); ++k) valeurs.push_back(ListeTri.List(k));
      g1.SetTextMatrix(r, 2, ListeValeursObjet(valeurs));
    }

    // The loops above wrote the plain marks back, so the designations in force are applied again.
    if (OptionLabel(1).Value()) ChangeNumeroDesigne(true);
    if (OptionFREQUENCE(1).Value()) ChangeNumeroDesigne(false);

    g1.SetRow(1);
    g1.SetCol(2);
    g1.SetVisible(true);
    if (g1.Visible()) EtapeSansErreur([&] { g1.SetFocus(); });

    if (a >= 1) {
      g2.SetRows(std::max(2, a + 1));
      g2.SetFixedRows(1);
      g2.SetCols(7);
      g2.SetFixedCols(1);
      for (int c = 0; c <= 6; ++c) {
        g2.SetTextMatrix(0, c, g1.TextMatrix(0, c));
        g2.SetFixedAlignment(c, g1.FixedAlignment(c));
        g2.SetColAlignment(c, g1.ColAlignment(c));
        g2.SetColWidth(c, g1.ColWidth(c));
        g2.SetRow(0);
        g2.SetCol(c);
        g2.SetCellAlignment(tk::flexAlignCenterCenter);
      }
      g2.SetTextMatrix(0, 2, "");
      g2.SetTextMatrix(0, 3, Langue == 0 ? "CODES/[BORNES]" : "CODES/[BOUNDS]");
      for (int K = 1; K <= a; ++K) {
        // Numbering goes on from the objects of the file: with 5 of them, the first added one is
        // ~6, and its default name is Y1.
        g2.SetTextMatrix(K, 0, "~" + std::to_string(e + K));
        if (Trim(g2.TextMatrix(K, 1)).empty()) g2.SetTextMatrix(K, 1, "Y" + std::to_string(K));
        for (int c = 4; c <= 6; ++c)
          if (Trim(g2.TextMatrix(K, c)).empty()) g2.SetTextMatrix(K, c, defauts[c]);
      }
      // Added objects have no values in the data file, so column 2 is painted in one colour, text
      // and background alike.
      g2.SetCol(2);
      for (int r = 0; r <= a; ++r) {
        g2.SetRow(r);
        g2.SetCellBackColor(g2.BackColorFixed());
        g2.SetCellForeColor(g2.BackColorFixed());
      }
      g2.SetRow(1);
      EtiGrille(2).SetVisible(true);
      g2.SetVisible(true);
    }
  } catch (const vb::RuntimeError&) {
    // The build ends at its first failure; what was done stays.
  }
}

// Opens the editor over the current cell. K is -1 for a click, 0 for a move by key, 13 for a
// double click, or the character typed. The editor writes to the current cell at each change, so
// that cell must not move while text is being entered.
void FExpress::GrilleEdit(int16_t Index, int K) {
  tk::Grid& g = Grille(Index);
  const int r = g.Row(), c = g.Col();
  const std::string entete = g.TextMatrix(r, 0);
  // A designated row lets only its name be edited, and a text object only its name and its codes.
  // Column 2 is never edited by hand.
  if (c > 1 && (entete == "LABEL" || entete == "FREQ")) return;
  if (c > 3 && Commence(entete, '$')) return;
  if (c == 2) {
    if (K == 13 && Index == 1) CopieListeValeurs();
    return;
  }
  if (c < 1) return;
  const bool codes = c == 3;
  tk::TextBox& editeur = codes ? TexteGrilleCodes(Index) : TexteGrille(Index);
  // A character above 32 replaces the content: typing "A" (65) opens the editor with "A" alone.
  // With -1, 0, 13 or a space the editor starts from the text of the cell.
  if (K < -1 || K > 32) {
    editeur.SetText(Caractere(K));
  } else {
    editeur.SetText(g.Text());
  }
  // Puts the caret at the end. The length is taken from the Qt string, since the size of a
  // std::string counts bytes and an accented letter may take more than one.
  editeur.SetSelStart(int(tk::Q(editeur.Text()).size()));
  if (codes) ChangeTexteGrilleCodes(Index);
  else ChangeTexteGrille(Index);
  EtapeSansErreur([&] {
    editeur.SetLeft(g.CellLeft() - 50);
    editeur.SetWidth(g.CellWidth() + 100);
    editeur.SetTop(g.Top() + g.CellTop() - 25);
    if (codes) editeur.SetHeight(g.CellHeight());
  });
  editeur.SetVisible(true);
  editeur.ZOrder(0);
  DonneFocus(editeur);
}

// Runs at each change of the editor, so the cell follows the typing and there is no separate step
// to confirm it. A name in the first grid also goes to row 2 of the data table, where dictionary
// row 4 is column 4; FaireGrilleDonnees can then keep it when it rebuilds with GarderNoms.
void FExpress::ChangeTexteGrille(int16_t Index) {
  tk::Grid& g = Grille(Index);
  const std::string t = NomGrilleNettoye(TexteGrille(Index).Text());
  EtapeSansErreur([&] { g.SetText(t); });
  if (Index == 1 && g.Col() == 1) EtapeSansErreur([&] { GrilleDonnees.SetTextMatrix(2, g.Row(), t); });
  EtapeSansErreur([&] { TexteGrille(Index).SetHeight(g.CellHeight()); });
}

void FExpress::ChangeTexteGrilleCodes(int16_t Index) {
  const std::string t = CodesGrilleNettoyes(TexteGrilleCodes(Index).Text());
  EtapeSansErreur([&] { Grille(Index).SetText(t); });
}

// Replaces the codes of the current row with its list of values, less the first two characters,
// and leaves the current cell on the codes. A list shorter than two characters changes nothing.
void FExpress::CopieListeValeurs() {
  tk::Grid& g = Grille(1);
  const int r = g.Row();
  g.SetCol(3);
  const std::string valeurs = g.TextMatrix(r, 2);
  if (valeurs.size() >= 2) g.SetTextMatrix(r, 3, valeurs.substr(2));
}

// Picks the key filter from the column and the kind of object: the codes of a text object go
// through the filter for names, those of the others through the filter for numbers. Names are put
// in capitals first. The result returns in KeyAscii, where 0 means that the key is dropped.
void FExpress::FiltreToucheGrille(int16_t Index, int& KeyAscii, bool depuisGrille, bool codes) {
  tk::Grid& g = Grille(Index);
  const int c = g.Col();
  const bool texte = Commence(g.TextMatrix(g.Row(), 0), '$');
  int k = KeyAscii;
  if (depuisGrille) {
    if (c == 1) {
      k = Majuscule(k);
      FiltreToucheNombre(0, k);
      k = FiltreToucheNom(k, 0, 0, 0);
    } else if (c == 2) {
      FiltreToucheNombre(0, k);
      k = FiltreToucheNom(k, -1, 0, 0);
    } else if (c == 3 && texte) {
      FiltreToucheNombre(0, k);
      k = FiltreToucheNom(k, -1, -1, 0);
    } else if (c == 3) {
      FiltreToucheNombre(-3, k);
    } else {
      FiltreToucheNombre(-1, k);
    }
  } else if (codes) {
    if (texte) {
      k = FiltreToucheNom(k, -1, -1, 0);
      FiltreToucheNombre(0, k);
    } else {
      FiltreToucheNombre(-3, k);
    }
  } else if (c == 1) {
    k = FiltreToucheNom(Majuscule(k), 0, 0, 0);
    FiltreToucheNombre(0, k);
  } else {
    FiltreToucheNombre(-1, k);
  }
  KeyAscii = k;
}

// Returns the key left for the caller to deal with. 0 comes back for Escape and tells the editor
// handlers to put back the text and caret they saved. KeyCode and Shift are also rewritten in
// place when an arrow is turned into Return.
int FExpress::NavigueGrille(int16_t Index, int& KeyCode, int& Shift, bool DepuisGrille, bool Transparent) {
  tk::DoEvents();
  tk::Grid& g = Grille(Index);
  auto fermeEditeurs = [&] {
    DonneFocus(g);
    TexteGrille(Index).SetVisible(false);
    TexteGrilleCodes(Index).SetVisible(false);
  };
  if (KeyCode == tk::vbKeyEscape) {
    g.SetRow(g.Row());
    fermeEditeurs();
    return 0;
  }
  if (KeyCode == tk::vbKeyDown || KeyCode == tk::vbKeyUp) {
    // In an enlarged codes editor the arrows move between its lines, so they are left to it.
    if (TexteGrilleCodes(Index).Height() > 300 && g.Col() == 3) return KeyCode;
    // Down becomes Return and Up becomes Return with Shift, so that CelluleSuivante needs no case
    // for them. Clearing Transparent lets them leave the codes editor too.
    Shift = KeyCode == tk::vbKeyUp ? 1 : 0;
    KeyCode = tk::vbKeyReturn;
    Transparent = false;
  }
  // The codes editor keeps its other keys, Tab and Return included.
  if (Transparent) return KeyCode;
  auto place = [&] {
    const auto [r, c] = CelluleSuivante(KeyCode, Shift, g.Row(), g.Col(), g.Rows());
    g.SetRow(r);
    g.SetCol(c);
  };
  switch (KeyCode) {
    case tk::vbKeyTab:
      fermeEditeurs();
      place();
      // Tab pressed in an editor opens the next cell for editing at once; pressed in the grid it
      // only moves.
      if (!DepuisGrille) GrilleEdit(Index, 0);
      break;
    case tk::vbKeyReturn:
      if (DepuisGrille) {
        GrilleEdit(Index, 0);
        break;
      }
      place();
      fermeEditeurs();
      break;
    case tk::vbKeyLeft:
    case tk::vbKeyRight:
      // Without Shift these keys keep their usual job of moving the caret in the text.
      if (Shift == 0) break;
      place();
      if (DepuisGrille) fermeEditeurs();
      else GrilleEdit(Index, 0);
      break;
    default: break;
  }
  return KeyCode;
}

void FExpress::LieEvenementsDictionnaire() {
  Grille.On(&tk::Grid::Click, [this](int index) { GrilleEdit(int16_t(index), -1); });
  // 13 opens the editor with the text of the cell. Column 2 is treated apart: its list is copied
  // to the codes in the first grid, and nothing happens in the second.
  Grille.On(&tk::Grid::DblClick, [this](int index) {
    const int c = Grille(index).Col();
    if (index == 1 && c == 2) CopieListeValeurs();
    else if (!(index == 2 && c == 2)) GrilleEdit(int16_t(index), 13);
  });
  Grille.On(&tk::Grid::GotFocus, [this](int index) {
    TexteGrille(index).SetVisible(false);
    TexteGrilleCodes(index).SetVisible(false);
  });
  Grille.On(&tk::Grid::KeyDown, [this](int index, int& keyCode, int shift) {
    if (keyCode == tk::vbKeyTab) keyCode = NavigueGrille(int16_t(index), keyCode, shift, true, false);
  });
  Grille.On(&tk::Grid::KeyPress, [this](int index, int& keyAscii) {
    FiltreToucheGrille(int16_t(index), keyAscii, true, false);
    if (keyAscii == 0) return;
    const int k = keyAscii;
    // The character is taken away from the grid and handed to GrilleEdit, which makes it the first
    // one in the editor.
    keyAscii = 0;
    GrilleEdit(int16_t(index), k);
  });

  TexteGrille.On(&tk::TextBox::Change, [this](int index) { ChangeTexteGrille(int16_t(index)); });
  TexteGrille.On(&tk::TextBox::KeyDown, [this](int index, int& keyCode, int shift) {
    tk::TextBox& e = TexteGrille(index);
    // Saved before the move because Escape returns 0 and the text is then put back. Since the cell
    // has followed each keystroke, Escape closes the editor without undoing what was typed.
    const std::string texte = e.Text();
    const int caret = e.SelStart();
    keyCode = NavigueGrille(int16_t(index), keyCode, shift, false, false);
    if (keyCode == 0) {
      e.SetText(texte);
      e.SetSelStart(caret);
    }
  });
  TexteGrille.On(&tk::TextBox::KeyPress,
                 [this](int index, int& keyAscii) { FiltreToucheGrille(int16_t(index), keyAscii, false, false); });
  TexteGrille.On(&tk::TextBox::LostFocus, [this](int index) { TexteGrille(index).SetVisible(false); });

  TexteGrilleCodes.On(&tk::TextBox::Change, [this](int index) { ChangeTexteGrilleCodes(int16_t(index)); });
  TexteGrilleCodes.On(&tk::TextBox::GotFocus, [this](int index) { AgranditZoneTexte(TexteGrilleCodes(index)); });
  TexteGrilleCodes.On(&tk::TextBox::KeyDown, [this](int index, int& keyCode, int shift) {
    tk::TextBox& e = TexteGrilleCodes(index);
    const std::string texte = e.Text();
    const int caret = e.SelStart();
    keyCode = NavigueGrille(int16_t(index), keyCode, shift, false, true);
    if (keyCode == 0) {
      e.SetText(texte);
      e.SetSelStart(caret);
    }
    // Above 400 the editor has already been enlarged.
    if (e.Height() > 400) return;
    const QFontMetrics mesure(e.widget()->font());
    // Qt measures in pixels while Width() is in twips, hence the factor. An editor 3100 wide grows
    // once its text passes 2700.
    const int largeur = mesure.horizontalAdvance(tk::Q(e.Text())) * tk::kTwipsPerPixel;
    if (keyCode == tk::vbKeyReturn || largeur > e.Width() - 400) {
      e.SetHeight(1500);
      AgranditZoneTexte(e);
    }
  });
  TexteGrilleCodes.On(&tk::TextBox::KeyPress,
                      [this](int index, int& keyAscii) { FiltreToucheGrille(int16_t(index), keyAscii, false, true); });
  TexteGrilleCodes.On(&tk::TextBox::DblClick, [this](int index) {
    tk::TextBox& e = TexteGrilleCodes(index);
    if (e.Height() >= 400) return;
    e.SetHeight(1500);
    ChangeTexteGrilleCodes(int16_t(index));
  });
  TexteGrilleCodes.On(&tk::TextBox::LostFocus, [this](int index) {
    TexteGrilleCodes(index).SetVisible(false);
    // The height is what tells an enlarged editor from a small one, here and in NavigueGrille, so
    // it goes back to that of the cell.
    EtapeSansErreur([&] { TexteGrilleCodes(index).SetHeight(Grille(index).CellHeight()); });
  });
}
