/*
 * Searches a text control for a word and reports the outcome with a tick or a cross. The buttons,
 * Return and F3 lead to Cherche, which puts the word and the direction in globals and runs
 * ChercheTexte on the control that InitFCherche stored. ChercheTexte takes its word from
 * MotCherche, so a caller that bypasses the dialog needs that global set first. Loading fills the
 * word box, unloading stores its words, and a flag keeps an abandoned load from overwriting them.
 */
#include "app/mainwindow/find_dialog.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>

#include "app/mainwindow/help_access.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/platform/toolkit/text.h"
#include "app/platform/toolkit/text_box.h"
#include "app/support/list_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

int16_t SensRecherche = 0;

namespace {

constexpr int kToucheF3 = 114;

// The keywords of an output window's listing, French then English, with the word shown first.
struct MotsSorties {
  const char* liste;
  const char* defaut;
};
const MotsSorties kMotsSorties[] = {
    {"analyse,ANOVA,coefficients,comparaison,corrélation,corrélation,covariance,DESCRIPTION DU PROTOCOLE,"
     "D I C T I O N N A I R E,écart-type,écarts-types,effet,erreur,INTERPRETATION DU PLAN,moyenne,partition,"
     "protocole,rapport F,régression,sommes-des-carrés,STATISTIQUES DE BASE,t student,variable",
     "analyse"},
    {"analysis,ANOVA,BASIC STATISTICS,coefficients,comparison,correlation,covariance,D I C T I O N N A R Y,"
     "effect,error,INTERPRETATION OF DESIGN,mean,partition,protocol,regression,standard deviation,"
     "sum of squares,t stat,variable",
     "analysis"},
};

// Lower case one character at a time, so that every position stays where it was.
QString Minuscules(const QString& text) {
  QString out = text;
  // QString::toLower on the whole text may change its length (U+0130 becomes two units), which
  // would shift every later hit against the control's own text.
  for (QChar& c : out) c = c.toLower();
  return out;
}

// What the search needs of a text box or a rich-text box.
struct Zone {
  tk::TextBox* box = nullptr;
  tk::RichTextBox* rich = nullptr;
  // A control of neither kind leaves both pointers null: its text reads as empty and the search
  // ends as not found.
  explicit Zone(tk::Control& c)
      : box(dynamic_cast<tk::TextBox*>(&c)), rich(dynamic_cast<tk::RichTextBox*>(&c)) {}
  std::string Text() const { return box ? box->Text() : rich ? rich->Text() : std::string(); }
  int SelStart() const { return box ? box->SelStart() : rich ? rich->SelStart() : 0; }
  int SelLength() const { return box ? box->SelLength() : rich ? rich->SelLength() : 0; }
  void Select(int start, int length) const {
    if (box) {
      box->SetSelStart(start);
      box->SetSelLength(length);
    } else if (rich) {
      rich->SetSelStart(start);
      rich->SetSelLength(length);
    }
  }
};

// Marks of the dialog, only while it is open: a search from the Edit menu does not load it.
void Marque(bool trouve) {
  FCherche& f = Recherche();
  if (!f.Loaded()) return;
  EtapeSansErreur([&] {
    f.IconeOK(1).SetVisible(trouve);
    f.IconeOK(0).SetVisible(!trouve);
  });
}

// A mark speaks of the word last searched, so it goes as soon as another word is typed or picked.
void CacheMarques(FCherche& f) {
  EtapeSansErreur([&] {
    f.IconeOK(0).SetVisible(false);
    f.IconeOK(1).SetVisible(false);
  });
}

QPixmap DessineMarque(bool trouve) {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(trouve ? QColor(0, 140, 0) : QColor(200, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
  if (trouve) {
    p.drawLine(6, 17, 13, 25);
    p.drawLine(13, 25, 26, 7);
  } else {
    p.drawLine(8, 8, 24, 24);
    p.drawLine(24, 8, 8, 24);
  }
  return picture;
}

// Null without a frame, an MDI area or a current child window. Charge then closes the dialog, and
// PrendIcone keeps the icon it had.
tk::Form* FenetreFilleActive() {
  tk::Form* frame = tk::MdiFrame();
  if (!frame || !frame->mdiArea()) return nullptr;
  QMdiSubWindow* sub = frame->mdiArea()->currentSubWindow();
  // The frame keeps the sub-window of a child just unloaded, which then leads to the frame itself.
  tk::Form* child = sub ? tk::FormOf(sub->widget()) : nullptr;
  return child && child->Kind() == tk::FormKind::MdiChild ? child : nullptr;
}

std::string Minuscule(const std::string& text) { return tk::S(Minuscules(tk::Q(text))); }

}  // namespace

FCherche& Recherche() {
  static FCherche dialog;
  return dialog;
}

void ChercheTexte(tk::Control& C, int16_t direction) {
  // Every string contains the empty one, so an empty word would count as found; here it leaves the
  // selection and the marks alone.
  if (MotCherche.empty()) return;
  try {
    const Zone zone(C);
    const QString T = Minuscules(tk::Q(zone.Text()));
    const QString mot = Minuscules(tk::Q(MotCherche));
    const int n = int(mot.size());
    // Settles that the word occurs somewhere, so the search that wraps round further down cannot
    // come back empty.
    if (!T.contains(mot)) {
      Marque(false);
      return;
    }
    const int s = zone.SelStart();
    auto selectionne = [&](int p, bool trouve) {
      zone.Select(p - 1, n);
      Marque(trouve);
      DonneFocus(C);
    };
    // Positions count from 1; 0 is no hit.
    int p = 0;
    if (direction == 0) {
      // A selection holds the previous hit, which is passed over; with none the
      // search starts at the caret, so that a word right at the caret is found.
      const int from = s + (zone.SelLength() > 0 ? n : 0);
      p = int(T.indexOf(mot, from)) + 1;
    } else if (s >= 2) {
      p = int(T.lastIndexOf(mot, s - 2)) + 1;
    }
    if (p > 0) return selectionne(p, true);
    // Nothing further that way: the selection shrinks to a caret at its start before the search
    // wraps.
    zone.Select(s, 0);
    // From the very start there is no wrapping. As the selection is now gone, the next forward
    // search begins at 0 again and can find a word standing there.
    if (s == 0) {
      Marque(false);
      DonneFocus(C);
      return;
    }
    // Wraps round: forward takes the first occurrence of the text, backward the last.
    p = int(direction == 0 ? T.indexOf(mot) : T.lastIndexOf(mot)) + 1;
    // Back on the occurrence the caret was on: there is no other.
    selectionne(p, p != s + 1);
  } catch (const vb::RuntimeError&) {
    Marque(false);
  }
}

FCherche::FCherche() : Form("FCherche") {
  SetKeyPreview(true);
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) { Decharge(); };
  Activate = [this] { Active(); };
  // It stays in front of the windows it searches.
  Deactivate = [this] { EtapeSansErreur([&] { ZOrder(0); }); };
  KeyDown = [](int& keyCode, int shift) { GereToucheClavier(-1, keyCode, shift, 0); };
  KeyPress = [](int& key) { FiltreToucheNombre(0, key); };
  ListeMots.Change = [this] { CacheMarques(*this); };
  ListeMots.Click = [this] { CacheMarques(*this); };
  ListeMots.KeyDown = [this](int& keyCode, int) { ListeMotsKeyDown(keyCode); };
  ListeMots.LostFocus = [this] { ListeMotsPerdFocus(); };
  // Button 0 searches forward; button 1 passes -1, which counts as backward because ChercheTexte
  // tests only for 0.
  OK.On(&tk::CommandButton::Click, [this](int i) { Cherche(int16_t(i == 0 ? 0 : -1)); });
  Abandon.Click = [this] { Unload(); };
  BoutonAide.Click = [] { AfficheAide(1, 0); };
}

void FCherche::Design() {
  SetFixedBorder(true);
  SetShowInTaskbar(false);
  // The French captions set here stand until TextesFCherche, called at each load that finds a
  // child window, puts those of the interface language.
  SetCaption("rechercher");
  Move(0, 0, 4335, 1200);
  ListeMots.Move(50, 100, 3700, 315);
  ListeMots.SetSorted(true);
  ImageCadreCommandes.Move(50, 550, 4250, 450);
  ImageCadreCommandes.SetBorderStyle(0);
  Place(BoutonAide, ImageCadreCommandes, 0, 0, 1050, 400);
  Place(Abandon, ImageCadreCommandes, 1050, 0, 1050, 400);
  Abandon.SetCaption("&Fermer");
  Place(OK.Load(1), ImageCadreCommandes, 2100, 0, 1050, 400);
  OK(1).SetCaption("&Précédent");
  Place(OK.Load(0), ImageCadreCommandes, 3150, 0, 1050, 400);
  OK(0).SetCaption("&Suivant");
  for (tk::Control* c : {static_cast<tk::Control*>(&ListeMots), static_cast<tk::Control*>(&BoutonAide),
                         static_cast<tk::Control*>(&Abandon), static_cast<tk::Control*>(&OK(0)),
                         static_cast<tk::Control*>(&OK(1))})
    c->SetFontBold(true);
  // Both marks share one place and start hidden; Marque shows one and hides the other.
  for (int i : {1, 0}) {
    tk::ImageBox& mark = IconeOK.Load(i);
    mark.Move(3800, 25, 480, 480);
    mark.SetPicture(DessineMarque(i == 1));
    mark.SetVisible(false);
  }
}

// The QPointer turns null when the widget is destroyed, so a dialog left open after its text
// window closes does not reach a dead control.
tk::Control* FCherche::Cible() const { return cible_ ? tk::ControlOf(cible_) : nullptr; }

void FCherche::InitFCherche(tk::Form& /*active*/, tk::Control& C) {
  // On a dialog already loaded, this changes the control searched and leaves the word and the list
  // as they are.
  EtapeSansErreur([&] { cible_ = C.widget(); });
  EtapeSansErreur([&] {
    if (!Loaded()) Load();
    // It closed itself at its load: there was no window to search.
    if (!Loaded()) return;
    Show(0);
  });
}

void FCherche::PrendIcone() {
  if (tk::Form* child = FenetreFilleActive()) SetIcon(child->Icon());
}

void FCherche::Charge() {
  // The same object is loaded again and again: a flag left from an abandoned load would make the
  // next Decharge keep nothing.
  fermeAuChargement_ = false;
  tk::Form* child = nullptr;
  EtapeSansErreur([&] { child = FenetreFilleActive(); });
  if (!child) {
    // Set before Unload, because Decharge runs during it and would replace the stored words with
    // those of a box not yet filled.
    fermeAuChargement_ = true;
    Unload();
    return;
  }
  EtapeSansErreur([&] { SetIcon(child->Icon()); });
  EtapeSansErreur([&] {
    tk::Form* frame = tk::MdiFrame();
    // Near the right edge of the frame: with the frame at 0, 15000 wide, and the dialog 4335 wide,
    // the left side is 15000 - 4335 - 500 = 10165.
    Move(frame->Left() + frame->Width() - Width() - 500, frame->Top() + 2000);
  });
  // The former owner is kept so that Decharge can give it back.
  EtapeSansErreur([&] { AncienProprietaire = SetOwner(tk::ActiveWindowForm()); });
  EtapeSansErreur([&] { TextesFCherche(*this); });
  size_t liste = 0;
  EtapeSansErreur([&] {
    liste = NomFenetreActive() == "SORTIE" ? 1 : 0;
    // The output words are filled in once, in the language in force at that moment, and kept for
    // later loads.
    if (liste == 1 && ListesMots[1].empty()) {
      const MotsSorties& mots = kMotsSorties[Langue == 0 ? 0 : 1];
      ListesMots[1] = mots.liste;
      MotsDefaut[1] = mots.defaut;
    }
  });
  EtapeSansErreur([&] {
    std::string text = ListesMots[liste], separator = ",";
    RemplitListeDernierCompris(ListeMots, text, separator, 0, -1, 0);
    ListeMots.SetText(MotsDefaut[liste]);
  });
  EtapeSansErreur([&] {
    DonneFocus(ListeMots);
    Refresh();
    ListeMots.Refresh();
  });
}

void FCherche::Active() {
  EtapeSansErreur([&] { PrendIcone(); });
  DonneFocus(ListeMots);
  EtapeSansErreur([&] { ListeMots.Refresh(); });
}

void FCherche::Decharge() {
  if (fermeAuChargement_) return;
  EtapeSansErreur([&] { SetOwner(AncienProprietaire); });
  EtapeSansErreur([&] {
    std::string mots;
    // Joined in the comma-separated form that Charge reads: "effet" and "erreur" give
    // "effet,erreur", and an empty list gives "".
    for (int i = 0; i < ListeMots.ListCount(); ++i) mots += (i ? "," : "") + ListeMots.List(i);
    ListesMots[0] = mots;
    MotsDefaut[0] = ListeMots.Text();
  });
}

void FCherche::Cherche(int16_t sens) {
  // Stored globally so that the find-next menu entries repeat this word.
  MotCherche = ListeMots.Text();
  SensRecherche = sens;
  // When the control is gone, a word gets the not-found mark and an empty box changes nothing.
  if (tk::Control* cible = Cible()) ChercheTexte(*cible, SensRecherche);
  else if (!MotCherche.empty()) Marque(false);
}

void FCherche::ListeMotsKeyDown(int& keyCode) {
  // Both keys search forward, whatever the direction of the last search.
  if (keyCode == tk::vbKeyReturn || keyCode == kToucheF3) {
    Cherche(0);
  } else if (keyCode == tk::vbKeyEscape) {
    Unload();
  }
}

void FCherche::ListeMotsPerdFocus() {
  EtapeSansErreur([&] {
    const std::string mot = ListeMots.Text();
    // The search ignores case, so "Plan" and "plan" are both offered to the list as "plan".
    if (!mot.empty()) AjouteSansDoublon(ListeMots, Minuscule(mot));
  });
}
