/*
 * Runs one dialog for two kinds of question: a FORMAT answer (a reading kind or a typed notation)
 * and a DESCRIPTION answer (a level or a list of items). Design builds the controls of both, and
 * InitFormatDescription then shows one layout and sizes the window to it. The buttons pass their
 * answer to Repond, which leaves it in the tag of Ok(0) and hides the dialog; an empty tag means
 * cancelled or closed. SousMode steers the FORMAT layout and must be set before
 * InitFormatDescription is called.
 */
#include "app/commands/windows/format_dialog.h"

#include <QString>
#include <array>

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/command_help.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// The English captions, set when the dialog loads in English.
static void TextesDialogueFormatDescription(DialogueFormatDescription& form);

namespace {

constexpr int kLargeurFormats = 9195, kHauteurFormats = 5565;
constexpr int kHautFormat = 705, kHautCadreFormat = 1500, kHautDescription = 720;
// Text that the Defaut button puts in TexteFormat. In Fortran notation it reads eight characters,
// then numbers from column 9 on, four G15.7 fields to a record.
const char* const kDefaut = "( A8 , (T9,4G15.7) )";

// The reading kinds by button index: libre, binaire, dbinaire, sbinaire.
constexpr std::array<int, 4> kGenres = {motcle::kLibre, motcle::kBinaire, motcle::kDbinaire, motcle::kSbinaire};
// The levels of CDescription(1) to (5).
constexpr std::array<int, 5> kNiveaux = {motcle::kRien, 64, motcle::kNormal, motcle::kDetail, motcle::kTout};

using Groupe = tk::ControlArray<tk::OptionButton>;

}  // namespace

DialogueFormatDescription::DialogueFormatDescription() : DialogueArgument("DialogueFormatDescription", 4) {
  LoadEvent = [this] {
    EtapeSansErreur([this] { PlaceFeuille(*this); });
    if (Langue == 1) TextesDialogueFormatDescription(*this);
    // Copied after the translation, which changes Abandon(1) alone, so that both cancel buttons
    // carry the same word.
    Abandon(2).SetCaption(Abandon(1).Caption());
  };
  Deactivate = [this] { MasqueDonneesDialogue(*this, TexteD); };
  // Unloaded through its frame: the next use reads an empty answer.
  UnloadEvent = [this](int&) { Ok(0).SetTag(""); };
  KeyPress = [](int& key) { FiltreToucheNombre(0, key); };
  KeyDown = [this](int& keyCode, int shift) {
    if (keyCode == tk::vbKeyF1) {
      // The help topic follows the layout on screen; CadreDescription is visible in the
      // DESCRIPTION layout only.
      AideDialogue(CadreDescription.Visible() ? AideDialogueDescription : AideDialogueFormat);
      return;
    }
    GereToucheClavier(0, keyCode, shift, 0);
  };
  BoutonAide.On(&tk::CommandButton::Click,
                [this](int i) { AideDialogue(i == 1 ? AideDialogueFormat : AideDialogueDescription); });
  // Buttons 0 to 3 answer with their caption and close. Button 4 keeps the dialog open and lays it
  // out again for typing a notation; the tag it writes is replaced as soon as Repond or an unload
  // sets the final one.
  CFormat.On(&tk::CommandButton::Click, [this](int i) {
    if (i == 4) {
      Ok(0).SetTag(CapitaliseLibelle(CFormat(4).Caption()));
      // Must be set before the next call, because DisposeFormat reads it to decide whether the
      // notation frame shows.
      SousMode = "F";
      InitFormatDescription("0");
      return;
    }
    CreerParagraphe = CaseCochee();
    Repond(CapitaliseLibelle(CFormat(i).Caption()));
  });
  // Built at each mouse move because the captions of buttons 0 to 3 are set by DisposeFormat,
  // after this handler is wired.
  CFormat.On(&tk::CommandButton::MouseMove, [this](int i, int, int, double, double) {
    CFormat(i).SetToolTipText("FORMAT = " + FormateLibelle(CFormat(i).Caption(), -1) + ";");
  });
  CDescription.On(&tk::CommandButton::Click, [this](int i) {
    CreerParagraphe = CaseCochee();
    // The level code is read from three unaccented letters.
    Repond(i == 4 ? "DETAIL" : FormateLibelle(CDescription(i).Caption(), -1));
  });
  CDescription.On(&tk::CommandButton::MouseMove, [this](int i, int, int, double, double) {
    CDescription(i).SetToolTipText("DESCRIPTION = " + FormateLibelle(CDescription(i).Caption(), -1) + ";");
  });
  Defaut.Click = [this] { TexteFormat.SetText(kDefaut); };
  Ok.On(&tk::CommandButton::Click, [this](int i) {
    CreerParagraphe = CaseCochee();
    // Ok(0) sits in the notation frame and Ok(1) in the DESCRIPTION frame, so the index tells
    // which answer to build.
    Repond(i == 0 ? TexteFormatEntoure() : MotsDescription());
  });
  Ok.On(&tk::CommandButton::MouseMove, [this](int i, int, int, double, double) {
    if (i == 0) {
      std::string t = TexteFormat.Text();
      const size_t saut = t.find_first_of("\r\n");
      // Only the first line goes into the tip: a text "(A8," followed by a line break and more
      // shows as "(A8,...)".
      if (saut != std::string::npos) t = t.substr(0, saut) + "...)";
      Ok(0).SetToolTipText(Message.Caption() + " = " + t);
    } else {
      std::string mots = MotsDescription();
      // MotsDescription leaves a comma at its end, which the sentence shown here should not carry;
      // the click on Ok(1) answers with the list as it is.
      NettoieFinTexte(mots);
      Ok(1).SetToolTipText("DESCRIPTION = " + mots + ";");
    }
  });
  Abandon.On(&tk::CommandButton::Click, [this](int) { Repond(""); });
  TexteFormat.MouseMove = [this](int, int, double, double) {
    TexteFormat.SetToolTipText(DecritCommande(Message.Caption(), "", 0));
  };
  VoirData.MouseMove = [this](int, int, double, double) {
    VoirData.SetToolTipText(BulleDonnees());
    TexteD.SetToolTipText(BulleDonnees());
  };
  // Option 0 of each group keeps the word of the option chosen.
  for (Groupe* g : {&ChoixCoeff, &ChoixStat, &ChoixCovar, &ChoixCorrel, &ChoixSCP}) {
    // g is captured by value, so each handler keeps its own group after the loop moves on.
    // Clicking ChoixStat(2) copies "GSTAT" to the tag of ChoixStat(0), and clicking option 0
    // empties that tag; MotsDescription then needs to read index 0 alone.
    g->On(&tk::OptionButton::Click, [g](int i) { (*g)(0).SetTag(i == 0 ? std::string() : (*g)(i).Tag()); });
  }
}

// Elements of a control array are loaded before they are placed or captioned. Captions left empty
// here are filled from MotsCles when a layout is chosen.
void DialogueFormatDescription::Design() {
  Move(0, 0, kLargeurFormats, kHauteurFormats);
  DesignCadre(kLargeurFormats);
  const bool anglais = Langue == 1;
  auto bouton = [](tk::CommandButton& b, tk::Control& band, int left, int width, const std::string& caption) {
    Place(b, band, left, 20, width, 380);
    b.SetCaption(caption);
    b.SetFontBold(true);
  };
  ImageCadreFormat.Move(60, kHautFormat, kLargeurFormats - 120, 420);
  ImageCadreFormat.SetBorderStyle(0);
  BoutonAide.Load(0);
  BoutonAide.Load(1);
  for (int i = 0; i <= 4; ++i) CFormat.Load(i);
  Abandon.Load(1);
  Abandon.Load(2);
  Ok.Load(0);
  Ok.Load(1);
  // Left-to-right order of the row, which differs from the index order of CFormat. The widths add
  // up to 6 x 1250 + 1400 = 8900, within the band's 9075; a wider button or a further one has to
  // fit in what is left.
  const std::pair<tk::CommandButton*, int> rangee[] = {{&BoutonAide(1), 1250}, {&CFormat(2), 1250},
                                                        {&CFormat(3), 1250},   {&CFormat(1), 1250},
                                                        {&CFormat(4), 1250},   {&CFormat(0), 1250},
                                                        {&Abandon(1), 1400}};
  int gauche = 0;
  for (const auto& [b, largeur] : rangee) {
    bouton(*b, ImageCadreFormat, gauche, largeur, "");
    gauche += largeur;
  }
  BoutonAide(1).SetCaption("&Aide");
  CFormat(4).SetCaption(anglais ? "edit &Format" : "&Format d'édition");
  Abandon(1).SetCaption("&Annuler");
  Abandon(1).SetToolTipText("annuler");
  CadreFormatFORTRAN.Move(60, kHautCadreFormat, 8895, 1850);
  CadreFormatFORTRAN.SetCaption(anglais ? "format &Notation" : "&Notation du format");
  Place(TexteFormat, CadreFormatFORTRAN, 90, 260, 8700, 850);
  TexteFormat.SetMultiLine(true);
  TexteFormat.SetScrollBars(2);
  TexteFormat.SetFontBold(true);
  for (int i = 1; i <= 2; ++i) {
    ImageCadreCommandes.Load(i);
    ImageCadreCommandes(i).SetBorderStyle(0);
  }
  ImageCadreCommandes(1).Move(8895 - 2700, 1250, 2600, 420);
  ImageCadreCommandes(1).SetContainer(CadreFormatFORTRAN);
  bouton(Defaut, ImageCadreCommandes(1), 0, 1250, "défau&T");
  bouton(Ok(0), ImageCadreCommandes(1), 1300, 1250, "o&K");
  CadreDescription.Move(60, kHautDescription, 7200, 3495);
  CadreDescription.SetCaption("DESCRIPTION");
  // These buttons count from 1, hence i - 1 in the position: button 1 starts at 100 and button 5
  // at 5700, ending at 7100 in a frame 7200 wide.
  for (int i = 1; i <= 5; ++i) {
    CDescription.Load(i);
    bouton(CDescription(i), CadreDescription, 100 + (i - 1) * 1400, 1400, "");
    CDescription(i).SetTop(260);
  }
  const char* legendes[] = {"coe&Fficients", "&Statistiques", "c&Ovariances", "corréla&Tions", "so&Mmes-des-carrés"};
  // Same order as legendes and cadreOptions. Each word becomes the tag of the option at its index;
  // index 0 is the "no" choice and adds no word.
  const std::pair<Groupe*, std::vector<std::string>> groupes[] = {
      {&ChoixCoeff, {"", "COEFF"}},  {&ChoixStat, {"", "STAT", "GSTAT"}}, {&ChoixCovar, {"", "COVAR"}},
      {&ChoixCorrel, {"", "CORREL", "GCORREL"}}, {&ChoixSCP, {"", "SCP"}}};
  for (int k = 0; k < 5; ++k) {
    cadreOptions.Load(k);
    Place(cadreOptions(k), CadreDescription, 100 + k * 1400, 800, 1380, 1450);
    cadreOptions(k).SetCaption(legendes[k]);
    const auto& [g, mots] = groupes[k];
    for (int i = 0; i < int(mots.size()); ++i) {
      g->Load(i);
      Place((*g)(i), cadreOptions(k), 80, 260 + i * 360, 1250, 330);
      (*g)(i).SetTag(mots[size_t(i)]);
    }
  }
  // Only this group gets captions here; DisposeDescription copies them to the four others.
  ChoixStat(0).SetCaption("non");
  ChoixStat(1).SetCaption("oui");
  ChoixStat(2).SetCaption("par groupe");
  ImageCadreCommandes(2).Move(7200 - 3800, 2950, 3700, 420);
  ImageCadreCommandes(2).SetContainer(CadreDescription);
  bouton(BoutonAide(0), ImageCadreCommandes(2), 0, 1200, "&Aide");
  bouton(Abandon(2), ImageCadreCommandes(2), 1215, 1200, "&Annuler");
  bouton(Ok(1), ImageCadreCommandes(2), 2430, 1200, "o&K");
  Abandon(2).SetToolTipText("annuler");
  if (anglais) {
    BoutonAide(0).SetCaption("&Help");
    BoutonAide(1).SetCaption("&Help");
  }
  // Both frames start hidden, and InitFormatDescription shows what the request needs.
  CadreDescription.SetVisible(false);
  CadreFormatFORTRAN.SetVisible(false);
}

// Overrides captions that Design has set. The yes and no words are translated in ChoixStat alone,
// since DisposeDescription copies them from there to the other groups.
static void TextesDialogueFormatDescription(DialogueFormatDescription& form) {
  form.VoirData.SetCaption("sho&W data");
  form.cadreOptions(1).SetCaption("&Statistics");
  form.cadreOptions(3).SetCaption("correla&Tions");
  form.cadreOptions(4).SetCaption("su&M of squares");
  form.ChoixStat(2).SetCaption("by groups");
  form.ChoixStat(0).SetCaption("no");
  form.ChoixStat(1).SetCaption("yes");
  form.Abandon(1).SetCaption("c&Ancel");
}

// Adds whichever outer parenthesis is missing, looking only at the first and last characters: "A8"
// gives "(A8)" and "(A8" gives "(A8)". An empty box gives "()".
std::string DialogueFormatDescription::TexteFormatEntoure() const {
  std::string t = TexteFormat.Text();
  if (t.empty() || t.front() != '(') t = "(" + t;
  // The line above leaves at least "(" in t, so back() has a character to read even when the box
  // was empty.
  if (t.back() != ')') t += ")";
  return t;
}

// Joins the tags of the five option 0 buttons, each followed by a comma, then drops leading
// commas. With no coefficients and every other group on its first word, ",STAT,CORREL,COVAR,SCP,"
// becomes "STAT,CORREL,COVAR,SCP,". Correlations come before covariances here, unlike on screen.
std::string DialogueFormatDescription::MotsDescription() const {
  std::string t;
  for (const Groupe* g : {&ChoixCoeff, &ChoixStat, &ChoixCorrel, &ChoixCovar, &ChoixSCP}) t += (*g)(0).Tag() + ",";
  t = RemplaceTexte(UpperCase(t), ",,", ",");
  while (!t.empty() && t.front() == ',') t.erase(0, 1);
  return t;
}

// The tag is written before Hide, so the answer is in place once the dialog has gone. An empty
// answer stands for a cancel.
void DialogueFormatDescription::Repond(const std::string& answer) {
  Ok(0).SetTag(answer);
  Hide();
}

void DialogueFormatDescription::DisposeDescription() {
  EtapeSansErreur([this] {
    CadreDescription.SetVisible(true);
    ImageCadreFormat.SetVisible(false);
    CadreFormatFORTRAN.SetVisible(false);
  });
  EtapeSansErreur([this] {
    // kNiveaux counts from 0 while the buttons count from 1.
    for (int i = 1; i <= 5; ++i) CDescription(i).SetCaption(MotsCles[size_t(kNiveaux[size_t(i - 1)])]);
  });
  EtapeSansErreur([this] {
    for (Groupe* g : {&ChoixCoeff, &ChoixCovar, &ChoixSCP, &ChoixCorrel}) {
      (*g)(0).SetCaption(ChoixStat(0).Caption());
      (*g)(1).SetCaption(ChoixStat(1).Caption());
    }
    // Correlations are the only other group with a third option, "by group".
    ChoixCorrel(2).SetCaption(ChoixStat(2).Caption());
    // Replaces the "SCP" given in Design by the word from the MotsCles table, so the answer uses
    // the table's spelling.
    ChoixSCP(1).SetTag(MotsCles[motcle::kScp]);
  });
  // With the sizes from Design this gives 720 + 3495 + 550 = 4765.
  EtapeSansErreur([this] { SetHeight(CadreDescription.Top() + CadreDescription.Height() + 550); });
  EtapeSansErreur([this] {
    // The defaults are set only while neither coefficient option is chosen, that is on a first
    // showing; later showings of the same loaded dialog keep the user's choices.
    if (ChoixCoeff(0).Value() || ChoixCoeff(1).Value()) return;
    ChoixCoeff(0).SetValue(true);
    ChoixStat(1).SetValue(true);
    ChoixCovar(0).SetValue(true);
    ChoixCorrel(1).SetValue(true);
    ChoixSCP(0).SetValue(true);
  });
}

void DialogueFormatDescription::DisposeFormat() {
  EtapeSansErreur([this] {
    ImageCadreFormat.SetVisible(true);
    CadreDescription.SetVisible(false);
  });
  EtapeSansErreur([this] {
    for (int i = 0; i < 4; ++i) CFormat(i).SetCaption(MotsCles[size_t(kGenres[size_t(i)])]);
  });
  if (!SousMode.empty()) {
    EtapeSansErreur([this] {
      CadreFormatFORTRAN.SetVisible(true);
      // Room for the data text below the frame, or nothing when it is hidden; the height is then
      // 1500 + 1850 + 0 + 450 = 3800.
      const int vue = TexteD.Visible() ? TexteD.Height() + 100 : 0;
      SetHeight(CadreFormatFORTRAN.Top() + CadreFormatFORTRAN.Height() + vue + 450);
      // Done after SetHeight, because ScaleHeight has to be that of the resized window for the
      // text to sit on its bottom edge.
      if (TexteD.Visible()) TexteD.SetTop(ScaleHeight() - TexteD.Height());
    });
    EtapeSansErreur([this] {
      // A text already typed is kept; an empty box gets a pair of parentheses to fill in.
      if (TexteFormat.Text().empty()) TexteFormat.SetText("(   )");
    });
  } else {
    EtapeSansErreur([this] {
      CadreFormatFORTRAN.SetVisible(false);
      SetHeight(ImageCadreFormat.Top() + ImageCadreFormat.Height() + 550);
    });
  }
  // Puts the caret just after the opening parenthesis.
  EtapeSansErreur([this] { TexteFormat.SetSelStart(1); });
}

// An empty mode leaves the dialog untouched, "1" lays out DESCRIPTION and any other value FORMAT.
// SousMode is not reset here: after a click on CFormat(4) it stays "F" until it is set again.
void DialogueFormatDescription::InitFormatDescription(const std::string& mode) {
  if (mode.empty()) return;
  if (mode == "1") DisposeDescription();
  else DisposeFormat();
  EtapeSansErreur([this] {
    // In sub-mode "G" the answer is a typed notation, so the whole row of reading kinds is
    // disabled.
    for (int i = 0; i <= 4; ++i) CFormat(i).SetEnabled(SousMode != "G");
  });
  // Comes after the layout, which changes the height that centring depends on.
  EtapeSansErreur([this] { CentreFeuille(*this); });
  DonneFocus(TexteFormat);
}

// One instance is created at the first call and reused, so its options and texts last from one use
// to the next while it stays loaded.
DialogueFormatDescription& FeuilleDialogueFormatDescription() {
  static DialogueFormatDescription dialog;
  return dialog;
}
