// The object lists of the Zadovud window and the group factors of page 6:
// the entries written from the dictionary, the selections from texts of
// ranks, the factor lines filled from a clicked object, their letter boxes
// and growing boxes, and the largest number of groups.
#include "app/express/dictionary.h"
#include "app/express/object_lists.h"
#include "app/express/windows/express_boxes.h"
#include "app/express/windows/express_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/text.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"

#include <QFontMetrics>
#include <cmath>

namespace tk = tarvo::tk;

namespace {

using express::ASautLigne;
using express::Deborde;
using express::kJaune;

}  // namespace

// Keeps the window's object lists in step with the dictionary and turns a ticked object into one
// of eight group factor lines. An object's rank is its list index plus 1, file objects first and
// added objects after them; a factor line stores that rank as text, and the key filter of the
// codes box uses it to find the list entry again. ClicListeG fills or frees the lines,
// VideGFacteurs resets them, and LieEvenementsGFacteurs ties both to the controls. Code that sets
// selections itself must allow for the click handlers this can run.
void FExpress::MettreAJourListes() {
  const int p = Compte(LitNombre(TxtObjets(1).Text())), q = Compte(LitNombre(TxtObjets(2).Text()));
  tk::ListBox* listes[] = {&ListeG, &ListeO, &ListeTrans, &ListeSauve};
  auto ecrit = [&](int index, const std::string& entree) {
    // Entries are replaced in place and none is added, so a list shorter than the dictionary takes
    // what fits.
    for (tk::ListBox* l : listes)
      if (index < l->ListCount()) EtapeSansErreur([&] { l->SetList(index, entree); });
  };
  tk::Grid& g1 = Grille(1);
  for (int k = 1; k <= p && k < g1.Rows(); ++k)
    ecrit(k - 1, EntreeObjetFichier(g1.TextMatrix(k, 0), g1.TextMatrix(k, 1), g1.TextMatrix(k, 2), g1.TextMatrix(k, 3)));
  // Added objects follow the p file objects: with p = 5, the first one goes to index 5, the sixth
  // entry.
  tk::Grid& g2 = Grille(2);
  for (int k = 1; k <= q && k < g2.Rows(); ++k)
    ecrit(p - 1 + k, EntreeObjetAjoute(g2.TextMatrix(k, 0), g2.TextMatrix(k, 1), g2.TextMatrix(k, 3)));
}

void FExpress::CocherListe(const std::string& T, tk::ListBox& L) {
  // Raised while the selections are set from the text, so that the list's click handler can tell
  // them from clicks by the user; it must come down again at the end.
  IgnoreClicListeO = true;
  // The blank is the mark, taken away below unless T holds a range: "3:7" keeps it, a text without
  // > or : clears it.
  L.SetTag(" ");
  std::vector<std::string> entrees;
  for (int i = 0; i < L.ListCount(); ++i) entrees.push_back(L.List(i));
  const std::vector<bool> coches = EntreesCochees(T, entrees);
  for (size_t i = 0; i < coches.size(); ++i) EtapeSansErreur([&] { L.SetSelected(int(i), coches[i]); });
  // A range cannot be shown: the list keeps its mark for the next click.
  if (T.find_first_of(">:") == std::string::npos) L.SetTag("");
  IgnoreClicListeO = false;
}

// With ClearListe the entries themselves go; without it they stay and are only unselected. Either
// way the eight lines, the group names and the maximum return to their starting state.
void FExpress::VideGFacteurs(bool ClearListe) {
  if (ClearListe) {
    ListeG.Clear();
  } else {
    for (int i = 0; i < ListeG.ListCount(); ++i) EtapeSansErreur([&] { ListeG.SetSelected(i, false); });
  }
  for (int i = 1; i <= 8; ++i)
    for (tk::ControlArray<tk::TextBox>* b : {&TxtLG, &TxtRangG, &TxtCodesG, &TxtLabelsG})
      EtapeSansErreur([&] { (*b)(i).SetText(""); });
  EtapeSansErreur([this] { CaseLabelsGroupes.SetValue(tk::vbUnchecked); });
  // A box already unchecked runs no click: the names box is hidden here.
  EtapeSansErreur([this] { TxtLabelsGroupes.SetVisible(false); });
  EtapeSansErreur([this] { TxtLabelsGroupes.SetText(""); });
  EtapeSansErreur([this] { TxtGMaximum.SetText("500"); });
}

std::string FExpress::ChercheLettreLibreG() {
  std::vector<std::string> lettres;
  for (int i = 1; i <= 8; ++i)
    if (!Trim(TxtLG(i).Text()).empty() && !Trim(TxtRangG(i).Text()).empty() && !Trim(TxtCodesG(i).Text()).empty())
      lettres.push_back(Trim(TxtLG(i).Text()));
  return LettreLibre(lettres);
}

void FExpress::ClicListeG(int index) {
  // The flag covers a single click: it is lowered here, and the next click is handled normally.
  if (IgnoreClicListeG) {
    IgnoreClicListeG = false;
    return;
  }
  tk::DoEvents();
  const int r = index + 1;
  const std::string e = ListeG.List(index);
  // Entries that begin with L or F cannot become factors, so their tick is removed at once.
  if (!e.empty() && (e[0] == 'L' || e[0] == 'F')) {
    EtapeSansErreur([&] { ListeG.SetSelected(index, false); });
    return;
  }
  const bool off = !ListeG.Selected(index);
  const std::string nom = NomEntree(e);
  const std::string rang = std::to_string(r);
  int k = 0;
  for (int i = 1; i <= 8; ++i) {
    // Called for all eight lines, before the test and even once a line is chosen or when the
    // object is being unselected; the loop must therefore not stop at the first free line.
    const bool libre = LibereLigneG(i, rang);
    if (k != 0 || !libre || off) continue;
    // An object still called X and its rank, such as X4 at rank 4, has no name of its own and gets
    // a free letter instead.
    TxtLG(i).SetText(nom == "X" + rang ? ChercheLettreLibreG() : nom);
    TxtRangG(i).SetText(rang);
    k = i;
  }
  if (!off && k != 0) {
    const std::string codes = CodesEntree(e);
    // An entry without codes leaves the codes box as it is.
    if (!codes.empty()) TxtCodesG(k).SetText(codes);
  }
}

// A factor's letter box: one capital letter, digits after it; on entry the
// letter is selected whole, or the first place when there is none.
void FExpress::LieBoitesLettres(tk::ControlArray<tk::TextBox>& boites, std::function<void(int)> apresChangement) {
  // The handlers keep a reference to the array, which must outlive them.
  boites.On(&tk::TextBox::Change, [&boites, apresChangement](int i) {
    tk::TextBox& b = boites(i);
    const int caret = b.SelStart();
    const std::string lettre = LettreFacteur(b.Text());
    // Writing the text can run this handler again; the comparison ends that, since a corrected
    // text is not written twice.
    if (lettre != b.Text()) b.SetText(lettre);
    // The correction may shorten the text: a caret at 3 in a text cut to 2 characters goes to 2.
    b.SetSelStart(std::min(caret, int(tk::Q(b.Text()).size())));
    if (apresChangement) apresChangement(i);
  });
  boites.On(&tk::TextBox::KeyPress, [&boites](int i, int& key) {
    // The capital serves the test only, and the key goes on as typed; the Change handler corrects
    // the text afterwards.
    const int c = key >= 'a' && key <= 'z' ? key - 32 : key;
    // A digit is refused at the first place, which belongs to the letter.
    const bool chiffre = c >= '0' && c <= '9' && boites(i).SelStart() > 0;
    if (!(chiffre || (c >= 'A' && c <= 'Z') || key == 8)) key = 0;
  });
  boites.On(&tk::TextBox::GotFocus, [&boites](int i) {
    tk::TextBox& b = boites(i);
    const std::string t = b.Text();
    if (t.empty() || t[0] < 'A' || t[0] > 'Z') {
      b.SetSelStart(0);
      b.SetSelLength(1);
    } else {
      SelectionneTout(b);
    }
  });
}

void FExpress::LieEvenementsGFacteurs() {
  ListeG.ItemCheck = [this](int index) { ClicListeG(index); };
  ListeG.GotFocus = [this] { ListeG.SetBackColor(kJaune); };
  ListeG.LostFocus = [this] { ListeG.SetBackColor(tk::kWindowBackground); };
  EffaceG.Click = [this] { VideGFacteurs(false); };

  LieBoitesLettres(TxtLG, nullptr);
  TxtRangG.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneTout(TxtRangG(i)); });

  // The codes and labels boxes grow while an edit needs the room.
  for (tk::ControlArray<tk::TextBox>* boites : {&TxtCodesG, &TxtLabelsG}) {
    const bool codes = boites == &TxtCodesG;
    boites->On(&tk::TextBox::GotFocus, [this, boites](int i) { AgranditZoneTexte((*boites)(i)); });
    if (codes)
      boites->On(&tk::TextBox::MouseDown,
                 [this, boites](int i, int, int, double, double) { AgranditZoneTexte((*boites)(i)); });
    boites->On(&tk::TextBox::Click, [boites, codes](int i) {
      tk::TextBox& b = (*boites)(i);
      if (codes) b.SetSelLength(0);
      // The tag holds a caret position as text, put back by one click and then erased.
      if (!b.Tag().empty()) b.SetSelStart(int(vb::Val(b.Tag())));
      b.SetTag("");
    });
    auto change = [this, boites](int i) {
      tk::TextBox& b = (*boites)(i);
      // Yellow tells the user that the box holds more than its normal size shows, or is enlarged.
      const bool jaune = Deborde(b) || b.Height() > 500 || ASautLigne(b.Text());
      b.SetBackColor(jaune ? kJaune : tk::kWindowBackground);
    };
    auto grandit = [this, boites, change](int i) {
      tk::TextBox& b = (*boites)(i);
      // Only a box still at its normal height grows, so one enlarged before keeps its size. At
      // 1500 it passes the limit of 500 and change turns it yellow.
      if (b.Height() == TxtLG(i).Height()) b.SetHeight(1500);
      change(i);
    };
    boites->On(&tk::TextBox::Change, change);
    boites->On(&tk::TextBox::DblClick, grandit);
    auto perdFocus = [this, boites, codes](int i) {
      tk::TextBox& b = (*boites)(i);
      b.SetHeight(TxtLG(1).Height());
      // The codes box goes back to the right edge of its heading, the labels box to the right edge
      // of the codes box on the same line: 2100 + 900 gives 3000.
      b.SetLeft(codes ? EtiGF(1).Left() + EtiGF(1).Width() : TxtCodesG(i).Left() + TxtCodesG(i).Width());
      const std::string propre = NettoieListeVirgules(b.Text());
      if (propre != b.Text()) b.SetText(propre);
      // Text that still overflows at normal height keeps its colour as a sign that part of it is
      // hidden.
      if (!Deborde(b)) b.SetBackColor(tk::kWindowBackground);
    };
    boites->On(&tk::TextBox::LostFocus, perdFocus);
    boites->On(&tk::TextBox::KeyDown, [boites, codes, grandit, perdFocus](int i, int& key, int) {
      // Escape shrinks and tidies the box as leaving it would, though the focus stays.
      if (key == tk::vbKeyEscape) return perdFocus(i);
      if (Deborde((*boites)(i)) || key == tk::vbKeyReturn) grandit(i);
      if (codes) (*boites)(i).ZOrder(0);
    });
  }
  TxtCodesG.On(&tk::TextBox::KeyPress, [this](int i, int& key) {
    const int rang = Compte(LitNombre(TxtRangG(i).Text()));
    // The rank is checked against the list before it is used: rank 3 reads entry 2, and a rank
    // outside the list falls to the numeric filter.
    const bool texte = rang >= 1 && rang <= ListeG.ListCount() && ListeG.List(rang - 1).rfind('$', 0) == 0;
    if (texte) {
      // For a $ entry the key passes through two filters in turn, the second receiving what the
      // first let through.
      key = FiltreToucheNom(key, -1, 0, 0);
      FiltreToucheNombre(0, key);
    } else {
      FiltreToucheNombre(-3, key);
    }
  });
  TxtLabelsG.On(&tk::TextBox::KeyPress, [](int, int& key) { key = FiltreToucheNom(key, -1, 0, 0); });
  TxtLabelsGroupes.KeyPress = [](int& key) { key = FiltreToucheNom(key, -1, 0, -1); };
  TxtGMaximum.KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };
  TxtGMaximum.LostFocus = [this] {
    const std::string corrige = GMaximumCorrige(TxtGMaximum.Text());
    if (corrige != TxtGMaximum.Text()) TxtGMaximum.SetText(corrige);
  };
  CaseLabelsGroupes.Click = [this] {
    // Set on a change made by the program too, which is why OuvrirFichier clears it at the very
    // end.
    ExpressModifie = true;
    TxtLabelsGroupes.SetVisible(CaseLabelsGroupes.Value() == tk::vbChecked);
  };
}
