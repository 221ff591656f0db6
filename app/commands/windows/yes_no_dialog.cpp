#include "app/commands/windows/yes_no_dialog.h"

#include "app/mainwindow/help_contexts.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/command_help.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

DialogueBinaire::DialogueBinaire() : DialogueArgument("DialogueBinaire", 2) {
  Deactivate = [this] { MasqueDonneesDialogue(*this, TexteD); };
  // Unloaded through its frame: the next use reads an empty answer.
  UnloadEvent = [this](int&) { Message.SetTag(""); };
  KeyDown = [this](int& keyCode, int) {
    if (keyCode == tk::vbKeyF1) AideDialogue(AideDialogueBinaire);
  };
  BoutonAide.Click = [this] { AideDialogue(AideDialogueBinaire); };
  Oui.Click = [this] { Repond("1"); };
  Non.Click = [this] { Repond("2"); };
  Abandon.Click = [this] {
    Message.SetTag("");
    Hide();
  };
  Oui.MouseMove = [this](int, int, double, double) {
    Oui.SetToolTipText(Message.Caption() + ";" + DecritCommande(Message.Caption(), "", 0));
  };
  Non.MouseMove = [this](int, int, double, double) { Non.SetToolTipText("NO" + Message.Caption() + ";"); };
  VoirData.MouseMove = [this](int, int, double, double) {
    VoirData.SetToolTipText(BulleDonnees());
    TexteD.SetToolTipText(BulleDonnees());
  };
}

void DialogueBinaire::Design() {
  Move(0, 0, 8385, 1515);
  DesignCadre(8385);
  const bool anglais = Langue == 1;
  const int largeur = 4 * 1200 + 50;
  ImageCadreCommandes.Move((ScaleWidth() - largeur) / 2, 650, largeur, 420);
  ImageCadreCommandes.SetBorderStyle(0);
  RangeeBoutons(ImageCadreCommandes, {
      {&BoutonAide, anglais ? "&Help" : "&Aide"}, {&Abandon, anglais ? "c&Ancel" : "&Annuler"},
      {&Non, anglais ? "&No" : "&Non"}, {&Oui, anglais ? "&Yes" : "&Oui"}});
  Abandon.SetToolTipText("annuler");
}

void DialogueBinaire::Repond(const char* tag) {
  CreerParagraphe = CaseCochee();
  Message.SetTag(tag);
  Hide();
}

DialogueBinaire& FeuilleDialogueBinaire() {
  static DialogueBinaire dialog;
  return dialog;
}

std::string DemandeCommandeBinaire(tk::ListBox&, const std::string& selection, const std::string& paragraph,
                                   const std::string& keyword, int16_t showParagraphBox) {
  if (!selection.empty()) return UpperCase(selection).rfind("NO", 0) == 0 ? keyword : "NO " + keyword;
  DialogueBinaire& d = FeuilleDialogueBinaire();
  d.cadreParagraphe.SetVisible(showParagraphBox != 0);
  d.Prepare(paragraph, keyword);
  AfficheFeuille(d, 1);
  if (!d.Loaded()) return {};
  const std::string tag = d.Message.Tag();
  if (tag == "1") return keyword;
  if (tag == "2") return "NO " + keyword;
  return {};
}
