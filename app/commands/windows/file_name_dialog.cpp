#include "app/commands/windows/file_name_dialog.h"

#include <QString>

#include "app/mainwindow/help_contexts.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/file_operations.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

bool Probleme(const std::string& paragraph) { return paragraph.substr(0, 3) == "$PR"; }

}  // namespace

DialogueFichier::DialogueFichier() : DialogueArgument("DialogueFichier", 6) {
  LoadEvent = [this] { confirme_ = false; };
  Activate = [this] {
    EtapeSansErreur([this] { TexteFichier.SetSelStart(int(QString::fromStdString(TexteFichier.Text()).size())); });
    DonneFocus(TexteFichier);
  };
  // The view stays open: the dialog is unloaded after every use.
  Deactivate = [this] {
    ChoisirFichier.SetTag("");
    DonneFocus(TexteFichier);
  };
  UnloadEvent = [this](int&) {
    if (!confirme_) FichierDialogueFichier.clear();
  };
  KeyPress = [](int& key) { FiltreToucheNombre(0, key); };
  KeyDown = [this](int& keyCode, int shift) {
    if (keyCode == tk::vbKeyF1) {
      AideDialogue(AideDialogueFichier);
    } else if (keyCode == tk::vbKeyReturn) {
      keyCode = 0;
      Confirme();
    } else {
      GereToucheClavier(-1, keyCode, shift, 0);
    }
  };
  Paragraphe.KeyPress = [](int& key) { key = 0; };
  BoutonAide.Click = [this] { AideDialogue(AideDialogueFichier); };
  ChoisirFichier.Click = [this] { Choisit(); };
  OK.Click = [this] { Confirme(); };
  Abandon.Click = [this] {
    FichierDialogueFichier.clear();
    DechargeFeuille(*this);
  };
  VoirData.Click = [this] { AfficheDonneesDialogue(Probleme(ChoisirFichier.Tag()), *this, TexteD, 6); };
}

void DialogueFichier::Design() {
  Move(0, 0, 8880, 2010);
  DesignCadre(8880);
  const bool anglais = Langue == 1;
  TexteFichier.Move(60, 680, 8640, 360);
  TexteFichier.SetFontBold(true);
  ChoisirFichier.Move(60, 1150, 1300, 380);
  ChoisirFichier.SetCaption("c&Hoisir");
  ImageCadreCommandes.Move(8880 - 3800, 1130, 3700, 420);
  ImageCadreCommandes.SetBorderStyle(0);
  RangeeBoutons(ImageCadreCommandes, {
      {&BoutonAide, anglais ? "&Help" : "&Aide"}, {&Abandon, anglais ? "c&Ancel" : "&Annuler"}, {&OK, "o&K"}});
  ChoisirFichier.SetFontBold(true);
}

void DialogueFichier::Choisit() {
  const std::string tete = ChoisirFichier.Tag().substr(0, 3);
  int16_t genre = 0;
  std::string action, objet;
  if (tete == "$PR") genre = 2, action = "O", objet = "D";
  else if (tete == "$SA") genre = 8, action = "C", objet = "S";
  else if (tete == "$CO") genre = 9, action = "C", objet = "H";
  const std::string chemin = ChoisitFichier(DossierDialogueFichier, FichierDialogueFichier, genre, action, objet);
  if (!chemin.empty()) {
    TexteFichier.SetText(chemin);
    FichierDialogueFichier = chemin;
    DossierDialogueFichier = ExtraitDossier(chemin);
    if (TexteD.Visible()) AfficheDonneesDialogue(true, *this, TexteD, 6);
    EtapeSansErreur([&] { TexteFichier.SetSelStart(int(QString::fromStdString(chemin).size())); });
  }
  DonneFocus(TexteFichier);
}

void DialogueFichier::Confirme() {
  confirme_ = true;
  FichierDialogueFichier = Trim(TexteFichier.Text());
  if (!FichierDialogueFichier.empty()) {
    std::string extension;
    DecomposeChemin(FichierDialogueFichier, DossierDialogueFichier, extension);
  }
  CreerParagraphe = CaseCochee();
  DechargeFeuille(*this);
}

void DialogueFichier::InitKDVFichier(const std::string& Rep, const std::string& Fichier) {
  DossierDialogueFichier = Rep;
  FichierDialogueFichier = Fichier;
  AfficheFeuille(*this, 1);
}

DialogueFichier& FeuilleDialogueFichier() {
  static DialogueFichier dialog;
  return dialog;
}
