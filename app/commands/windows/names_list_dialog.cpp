/*
 * Asks for a command's value either as one list of names or as objects and their values, with a
 * list of choices to pick from. DemandeCommandeListe and DemandeCommandeObjetsValeurs set up the
 * same shared dialog, show it and read the boxes once it is hidden. The visibility of CadreTextes
 * tells the two modes apart, and the tag of Liste carries the pick rule from the caller to
 * Choisit. Dispose must run after the list is filled, since it sizes the window by whether there
 * are entries. OK and cancel hide the dialog without unloading it, so its texts can still be read.
 */
#include "app/commands/windows/names_list_dialog.h"

#include <QString>
#include <cstdlib>

#include "app/commands/command_text.h"
#include "app/mainwindow/help_contexts.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/command_help.h"
#include "app/support/list_helpers.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/text_loading.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

constexpr int kLargeurNoms = 9375, kHauteurNoms = 5355;

// The box loses every blank as it is typed.
void SansBlancs(tk::TextBox& box) {
  // Works on the whole text, so pasted blanks go too. It runs from the Change handlers and writes
  // only when something was removed, so a Change raised by its own SetText finds nothing left to
  // do.
  const std::string t = box.Text();
  const std::string sans = EnleveBlancs(t);
  if (sans != t) box.SetText(sans);
}

// Turns a typed lower-case letter into its capital, accented ones included: 'a' (97) becomes 'A'
// (65). Other keys pass unchanged.
void Majuscule(int& key) {
  const QChar c(key);
  if (c.isLower()) key = c.toUpper().unicode();
}

}  // namespace

DialogueListeNoms::DialogueListeNoms() : DialogueArgument("DialogueListeNoms", 5) {
  Deactivate = [this] {
    MasqueDonneesDialogue(*this, TexteD);
    // Empties the choices on leaving, so that a later request without a list finds ListCount at 0
    // and Dispose hides the band.
    EtapeSansErreur([this] { Liste.Clear(); });
  };
  // DemandeCommandeObjetsValeurs accepts only the tag "o", so an unload counts as a cancel.
  UnloadEvent = [this](int&) { TexteValeurs.SetTag(""); };
  KeyPress = [](int& key) { FiltreToucheNombre(0, key); };
  KeyDown = [this](int& keyCode, int shift) {
    if (keyCode == tk::vbKeyF1) {
      AideDialogue(AideDialogueListeNoms);
      return;
    }
    // Alt with the letter underlined in the EtiNoms caption goes to the list; Design stores that
    // letter in the tag. The test for an empty tag comes first because [0] needs a character.
    if ((shift & 4) && !EtiNoms.Tag().empty() && keyCode == EtiNoms.Tag()[0]) {
      DonneFocus(Liste);
      return;
    }
    GereToucheClavier(0, keyCode, shift, 0);
  };
  Paragraphe.KeyPress = [](int& key) { key = 0; };
  BoutonAide.Click = [this] { AideDialogue(AideDialogueListeNoms); };

  Texte.On(&tk::TextBox::Change, [this](int i) {
    // Only the single-line box loses its blanks; the multi-line one keeps its spacing.
    if (i == 0) SansBlancs(Texte(0));
  });
  Texte.On(&tk::TextBox::KeyPress, [this](int i, int& key) {
    if (i != 0) return;
    // Space confirms like Return, as a blank has no place in this box. The key is cleared first so
    // that it is not typed as well.
    if (key == tk::vbKeySpace || key == tk::vbKeyReturn) {
      key = 0;
      OK.Click();
    } else if (Texte(0).Tag() == "1") {
      Majuscule(key);
    }
  });
  Texte.On(&tk::TextBox::MouseMove, [this](int i, int, int, double, double) {
    Texte(i).SetToolTipText(DecritCommande(Message.Caption(), "", 0));
  });
  TexteObjets.Change = [this] { SansBlancs(TexteObjets); };
  TexteValeurs.Change = [this] { SansBlancs(TexteValeurs); };
  TexteObjets.KeyPress = [this](int& key) {
    // Return moves on to the values instead of confirming, since both boxes belong to the answer.
    if (key == tk::vbKeyReturn) {
      key = 0;
      DonneFocus(TexteValeurs);
      return;
    }
    Majuscule(key);
  };
  TexteObjets.GotFocus = [this] { SelectionneTout(TexteObjets); };
  TexteValeurs.GotFocus = [this] { SelectionneTout(TexteValeurs); };
  TexteObjets.MouseMove = [this](int, int, double, double) {
    TexteObjets.SetToolTipText(DecritCommande(Message.Caption(), "", 1));
  };
  TexteValeurs.MouseMove = [this](int, int, double, double) {
    TexteValeurs.SetToolTipText(DecritCommande(Message.Caption(), "", 2));
  };

  // A Click that comes from moving through the list by keyboard must not count as a pick. The
  // KeyDown handler below sets navigation_ for such keys, and the flag absorbs one Click.
  Liste.Click = [this] {
    if (navigation_) {
      navigation_ = false;
      return;
    }
    Choisit();
  };
  Liste.KeyDown = [this](int& keyCode, int) {
    // Escape only leaves the list: the caret goes back to the end of the box and the dialog stays
    // open.
    if (keyCode == tk::vbKeyEscape) {
      tk::TextBox& b = BoiteListe();
      EtapeSansErreur([&] { b.SetSelStart(tk::TextLength(b.Text())); });
      DonneFocus(b);
    } else if (keyCode == tk::vbKeySpace || keyCode == tk::vbKeyReturn) {
      keyCode = 0;
      Choisit();
    } else if (keyCode >= tk::vbKeyPageUp && keyCode <= tk::vbKeyDown) {
      navigation_ = true;
    }
  };

  OK.Click = [this] {
    CreerParagraphe = CaseCochee();
    if (ModeObjetsValeurs()) {
      DonneFocus(TexteObjets);
      // Marks the answer as confirmed; without it DemandeCommandeObjetsValeurs returns an empty
      // string.
      TexteValeurs.SetTag("o");
    } else {
      DonneFocus(BoiteListe());
    }
    Hide();
  };
  // Cancels for both modes at once: emptied boxes make DemandeCommandeListe return "", and the tag
  // "n" does the same for objects and values.
  Abandon.Click = [this] {
    Vide();
    TexteValeurs.SetTag("n");
    Hide();
  };
  Effacer.On(&tk::CommandButton::Click, [this](int) {
    Vide();
    DonneFocus(BoiteListe());
  });
  Tous.Click = [this] {
    tk::TextBox& b = BoiteListe();
    // The tag holds the full choices text, stored by DemandeCommandeListe when tousMode allows it;
    // it replaces what was typed.
    b.SetText(Tous.Tag());
    EtapeSansErreur([&] { b.SetSelStart(0); });
    DonneFocus(b);
  };
  OK.MouseDown = [this](int, int, double, double) { OK.SetToolTipText(Message.Caption() + "..."); };
  OK.MouseMove = [this](int, int, double, double) { OK.SetToolTipText(Message.Caption() + "..."); };
  Defaut.MouseDown = [this](int, int, double, double) { Defaut.SetToolTipText("x"); };
  VoirData.MouseMove = [this](int, int, double, double) { TexteD.SetToolTipText(BulleDonnees()); };
  TexteD.MouseMove = [this](int, int, double, double) { TexteD.SetToolTipText("données: " + TexteD.Text()); };
}

void DialogueListeNoms::Design() {
  Move(0, 0, kLargeurNoms, kHauteurNoms);
  DesignCadre(kLargeurNoms);
  const bool anglais = Langue == 1;
  Texte.Load(0);
  Texte.Load(1);
  Texte(1).SetMultiLine(true);
  Texte(1).SetScrollBars(3);
  // Texte(0), Texte(1) and CadreTextes share one position; the calling function shows the one it
  // needs.
  Texte(1).Move(60, 620, 9150, 1525);
  Texte(0).Move(60, 620, 9150, 300);
  CadreTextes.Move(60, 620, 9150, 1515);
  CadreTextes.SetVisible(false);
  Place(CadreObjets, CadreTextes, 60, 100, 9030, 650);
  Place(TexteObjets, CadreObjets, 15, 260, 9000, kBoite);
  Place(CadreValeurs, CadreTextes, 60, 800, 9030, 650);
  Place(TexteValeurs, CadreValeurs, 15, 260, 9000, kBoite);
  for (tk::Control* c : std::initializer_list<tk::Control*>{&Texte(0), &Texte(1), &TexteObjets, &TexteValeurs})
    c->SetFontBold(true);
  ImageCadreListe.Move(60, 2160, 9150, 1850);
  ImageCadreListe.SetBorderStyle(0);
  Place(EtiNoms, ImageCadreListe, 0, 0, 2000, 240);
  EtiNoms.SetCaption(anglais ? "lis&T" : "&Liste");
  // Must stay the letter underlined in the caption above, as KeyDown compares key codes with it.
  EtiNoms.SetTag(anglais ? "T" : "L");
  Place(Liste, ImageCadreListe, 0, 240, 9100, 1600);
  Liste.SetColumns(4);
  Liste.SetBackColor(tk::RGB(192, 192, 192));
  for (int i = 0; i <= 3; ++i) {
    ImageCadreCommandes.Load(i);
    ImageCadreCommandes(i).SetBorderStyle(0);
  }
  ImageCadreCommandes(0).Move(kLargeurNoms - 3850, 0, 3700, 420);
  // Bands 1 to 3 lie on the same spot as alternatives: erase alone, erase with Tous, erase with
  // Defaut. Their top of 0 is provisional, and Dispose puts them under the list.
  for (int i = 1; i <= 3; ++i) ImageCadreCommandes(i).Move(60, 0, 2600, 420);
  for (int i = 0; i <= 2; ++i) Effacer.Load(i);
  const std::string effacer = anglais ? "d&Elete" : "&Effacer";
  auto bouton = [](tk::CommandButton& b, tk::PictureBox& band, int left, const std::string& caption) {
    Place(b, band, left, 20, 1200, 380);
    b.SetCaption(caption);
    b.SetFontBold(true);
  };
  bouton(BoutonAide, ImageCadreCommandes(0), 0, anglais ? "&Help" : "&Aide");
  bouton(Abandon, ImageCadreCommandes(0), 1215, anglais ? "c&Ancel" : "&Annuler");
  bouton(OK, ImageCadreCommandes(0), 2430, "o&K");
  bouton(Effacer(1), ImageCadreCommandes(1), 0, effacer);
  bouton(Effacer(0), ImageCadreCommandes(2), 0, "&Effacer");
  bouton(Tous, ImageCadreCommandes(2), 1215, anglais ? "al&L" : "&Tous");
  bouton(Effacer(2), ImageCadreCommandes(3), 0, effacer);
  bouton(Defaut, ImageCadreCommandes(3), 1215, anglais ? "&Default" : "&Défaut");
  for (int i = 0; i <= 2; ++i) Effacer(i).SetToolTipText("effacer tout");
  Abandon.SetToolTipText("annuler");
  AppliquePoliceFixe(TexteD);
}

void DialogueListeNoms::Vide() {
  EtapeSansErreur([this] {
    // The test matters because BoiteListe falls back to Texte(0) when Texte(1) is hidden, even in
    // the objects mode, where that box is not in use.
    if (!ModeObjetsValeurs()) BoiteListe().SetText("");
    TexteObjets.SetText("");
    TexteValeurs.SetText("");
  });
}

// With entries the command bands start at 2160 + 1850 + 100 = 4110 and the window is 4110 + 420 +
// 550 = 5080 high; without, they move up to 2260 and the height is 2810.
void DialogueListeNoms::Dispose() {
  const bool liste = Liste.ListCount() > 0;
  ImageCadreListe.SetVisible(liste);
  EtiNoms.SetVisible(liste);
  const int haut = ImageCadreListe.Top() + (liste ? ImageCadreListe.Height() : 0) + 100;
  for (int i = 0; i <= 3; ++i) ImageCadreCommandes(i).SetTop(haut);
  SetHeight(haut + ImageCadreCommandes(1).Height() + 550);
}

// Puts the selected entry into the answer by the rule in the tag of Liste. In the objects mode it
// goes to TexteObjets, replacing the text when the kind is -1 and otherwise following a comma:
// "X1" and a pick of "X2" give "X1,X2".
void DialogueListeNoms::Choisit() {
  if (Liste.ListIndex() < 0) return;
  const std::string choix = Liste.Text();
  const int genre = int(vb::Val(Liste.Tag()));
  if (ModeObjetsValeurs()) {
    std::string objets = TexteObjets.Text();
    NettoieFinTexte(objets);
    if (objets.empty() || genre == -1) {
      TexteObjets.SetText(choix);
      DonneFocus(TexteValeurs);
    } else {
      TexteObjets.SetText(objets + "," + choix);
    }
    EtapeSansErreur([this] { TexteObjets.SetSelStart(tk::TextLength(TexteObjets.Text())); });
    return;
  }
  tk::TextBox& b = BoiteListe();
  std::string t = b.Text();
  NettoieFinTexte(t);
  if (t.empty() || genre == 1) {
    b.SetText(choix);
  } else if (genre == 2) {
    // The selection is replaced by itself plus the choice, so selected text survives with the
    // choice after it; with nothing selected the choice goes in at the caret.
    b.SetSelText(b.SelText() + choix);
  } else {
    const size_t saut = t.rfind('\n');
    const std::string derniere = saut == std::string::npos ? t : t.substr(saut + 1);
    // A line break precedes the choice once the last line, measured without the new comma, has
    // more than 50 characters: at 50 the choice stays on the line, at 51 it starts a new one.
    b.SetText(t + "," + (tk::TextLength(derniere) > 50 ? SautLigne : std::string()) + choix);
  }
  EtapeSansErreur([&] { b.SetSelStart(genre == 2 ? tk::TextLength(b.Text()) : tk::TextLength(choix)); });
  DonneFocus(b);
}

DialogueListeNoms& FeuilleDialogueListeNoms() {
  static DialogueListeNoms dialog;
  return dialog;
}

std::string DemandeCommandeListe(tk::ListBox& paragraphList, const std::string& captionKeyword,
                                 const std::string& keyword, const std::string& currentValue, int16_t listKind,
                                 int16_t, const std::string& choices, int16_t upperCaseChoices, int16_t& tousMode,
                                 int16_t boxTag, int16_t boxChoice) {
  DialogueListeNoms& d = FeuilleDialogueListeNoms();
  // Kept because a request of kind 1 narrows the box of this shared dialog; the width is put back
  // after the showing.
  const int largeur = d.Texte(0).Width();
  d.CadreTextes.SetVisible(false);
  d.Texte(1).SetVisible(boxChoice != 0);
  d.Texte(0).SetVisible(boxChoice != -1);
  d.Tous.SetTag("");
  if (listKind != 0) {
    if (choices.empty()) {
      // tousMode is the caller's variable: with no choices to offer, the caller gets 0 back and
      // the band with Tous stays hidden.
      tousMode = 0;
    } else {
      std::string texte = choices, separateur = ",";
      RemplitListeDernierCompris(d.Liste, texte, separateur, upperCaseChoices, -1, 0);
      if (tousMode != 0) d.Tous.SetTag(choices);
    }
  }
  // tousMode 0 shows the band with erase alone, and -1 the one that adds Tous.
  d.ImageCadreCommandes(1).SetVisible(tousMode != -1);
  d.ImageCadreCommandes(2).SetVisible(tousMode != 0);
  d.ImageCadreCommandes(3).SetVisible(false);
  d.Dispose();
  d.Texte(0).SetTag(std::to_string(boxTag));
  d.Liste.SetTag(std::to_string(listKind));
  d.Prepare(paragraphList.Text(), keyword);
  d.SetCaption(paragraphList.Text() + ": " + captionKeyword);
  if (listKind == 1) d.Texte(0).SetWidth(largeur / 3);
  // abs turns boxChoice into an index: 0 gives the single-line box, -1 the multi-line one.
  tk::TextBox& boite = d.Texte(std::abs(boxChoice));
  boite.SetText(currentValue);
  AfficheFeuille(d, 1);
  if (!d.Loaded()) {
    // Closed through its frame: a new dialog, its box unticked, nothing typed.
    CreerParagraphe = false;
    return {};
  }
  d.Texte(0).SetWidth(largeur);
  // Read from the box itself, so it is set after a cancel too; the text returned is then empty
  // because Vide has cleared it.
  CreerParagraphe = d.Paragraphe.Value() == tk::vbChecked;
  return boite.Text();
}

std::string DemandeCommandeObjetsValeurs(tk::ListBox& paragraphList, const std::string& captionKeyword,
                                         const std::string& keyword, const std::string& objectsCaption,
                                         const std::string& objects, const std::string& values, int16_t,
                                         const std::string& choices, int16_t upperCaseChoices, int16_t listKind,
                                         int16_t eraseMode) {
  DialogueListeNoms& d = FeuilleDialogueListeNoms();
  d.CadreTextes.SetVisible(true);
  d.Texte(0).SetVisible(false);
  d.Texte(1).SetVisible(false);
  d.Prepare(paragraphList.Text(), keyword);
  d.CadreObjets.SetCaption(objectsCaption);
  d.CadreValeurs.SetCaption(captionKeyword);
  d.Liste.SetTag(std::to_string(listKind));
  // Clears what an earlier request may have left, before the new choices go in.
  d.Liste.Clear();
  std::string texte = choices, separateur = ",";
  RemplitListeDernierCompris(d.Liste, texte, separateur, upperCaseChoices, -1, 0);
  // eraseMode 0 shows erase alone, -1 the band that pairs it with Defaut.
  d.ImageCadreCommandes(1).SetVisible(eraseMode != -1);
  d.ImageCadreCommandes(2).SetVisible(false);
  d.ImageCadreCommandes(3).SetVisible(eraseMode != 0);
  d.SetCaption(paragraphList.Text() + ": " + captionKeyword);
  d.TexteObjets.SetText(objects);
  d.TexteValeurs.SetText(values);
  d.Dispose();
  AfficheFeuille(d, 1);
  if (!d.Loaded() || d.TexteValeurs.Tag() != "o") return {};
  // Objects "X1,X2" and values "3" give "(X1,X2) = 3".
  return "(" + Trim(d.TexteObjets.Text()) + ") = " + Trim(d.TexteValeurs.Text());
}
