/*
 * Runs the window in which a command program is edited, saved and sent to the engine, beside a
 * list of paragraphs and a list of their commands. Moving the cursor in the editor selects its
 * paragraph, which refills the command list, whose selection in turn updates the description.
 * One-shot flags tell changes made by code from those made by the user, and TexteModifie decides
 * whether closing asks to save. A run writes the editor's text to a working file and starts the
 * engine only if that succeeded.
 */
#include "app/commands/windows/command_window.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "app/commands/command_lists.h"
#include "app/commands/command_text.h"
#include "app/commands/windows/argument_dialogs.h"
#include "app/data/data_format.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/recent_files.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/keys.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/shared/windows/engine_bridge.h"
#include "app/support/command_help.h"
#include "app/support/file_operations.h"
#include "app/support/remembered_files.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/question_dialog.h"
#include "app/support/windows/text_loading.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

constexpr int kMarge = 50;
constexpr int kLargeurMinimum = 5000, kHauteurMinimum = 3500;
constexpr int kKeyF2 = 113, kKeyF7 = 118;
// The remembered folder and file of command files (kind 6).
constexpr size_t kGenreCommandes = 7;
const tk::Colour kJaune = tk::RGB(255, 255, 0);
const tk::Colour kFondMessage = tk::RGB(255, 255, 225);

}  // namespace

// Handlers are only connected here; the controls get their places in Design and their contents in
// Charge.
FComZEP::FComZEP() : Form("FComZEP", tk::FormKind::MdiChild) {
  LoadEvent = [this] { Charge(); };
  Activate = [this] { Active(); };
  Deactivate = [this] { Desactive(); };
  UnloadEvent = [this](int& cancel) { Decharge(cancel); };
  Resize = [this] { Redimensionne(); };
  KeyDown = [this](int& keyCode, int shift) { ToucheEnfoncee(keyCode, shift); };
  KeyUp = [this](int& keyCode, int shift) { ToucheRelachee(keyCode, shift); };
  KeyPress = [](int& keyAscii) { FiltreToucheNombre(0, keyAscii); };

  Editeur.SelChange = [this] { Editeur_SelChange(); };
  Editeur.Change = [this] { Editeur_Change(); };
  Editeur.MouseDown = [this](int button, int, double, double) {
    // Button 1 is the left one and keeps its normal use in the editor. Other buttons open the main
    // window's edit menu, provided that window exists.
    if (button == 1 || !ExisteFenetreMdi()) return;
    EtapeSansErreur([this] { PopupMenu(FenetreMdi().MenuEdition); });
  };

  Paragraphes.Click = [this] { Paragraphes_Click(); };
  Paragraphes.KeyDown = [this](int& keyCode, int shift) { Paragraphes_KeyDown(keyCode, shift); };
  Paragraphes.MouseDown = [this](int button, int, double, double) {
    // ListIndex is -1 with no selection, so the first paragraph's help stands in.
    if (button == 2) AfficheAide(1, AideParagraphe(std::max(0, Paragraphes.ListIndex())));
  };
  Paragraphes.GotFocus = [this] { CouleursListes(Paragraphes, true); };
  Paragraphes.LostFocus = [this] { CouleursListes(Paragraphes, false); };

  Commandes.Click = [this] { Commandes_Click(); };
  Commandes.DblClick = [this] { Activation(); };
  Commandes.KeyDown = [this](int& keyCode, int shift) { Commandes_KeyDown(keyCode, shift); };
  Commandes.MouseDown = [this](int button, int shift, double, double) {
    ToucheMajCommande = int16_t(shift);
    const int i = Commandes.ListIndex();
    if (button == 2 && i >= 0 && size_t(i) < AideParagraphes.size()) AfficheAide(1, AideParagraphes[size_t(i)]);
  };
  Commandes.MouseMove = [this](int, int, double, double) {
    Commandes.SetToolTipText((Langue == 0 ? "liste des commandes du paragraphe" : "list of commands") +
                             std::string(": ") + Paragraphes.Text());
  };
  Commandes.GotFocus = [this] { CouleursListes(Commandes, true); };
  Commandes.LostFocus = [this] { CouleursListes(Commandes, false); };

  // The selected command's page; with no command selected, its paragraph's.
  Message.Click = [this] {
    const int i = Commandes.ListIndex();
    if (i >= 0 && size_t(i) < AideParagraphes.size()) AfficheAide(1, AideParagraphes[size_t(i)]);
    else AfficheAide(1, AideParagraphe(std::max(0, int(ParagrapheActif))));
  };
  BoutonParagraphes.Click = [this] { DonneFocus(Paragraphes); };
  BoutonCommandes.Click = [this] { DonneFocus(Commandes); };
  // Click carries no shift state, so MouseDown, which comes before it, keeps the state for
  // Activation.
  BoutonAfficheCommande.MouseDown = [this](int, int shift, double, double) { ToucheMajCommande = int16_t(shift); };
  BoutonAfficheCommande.Click = [this] { Activation(); };
  Suivante.Click = [this] { Suivante_Click(); };
  Modifier.Click = [this] { Modifier_Click(); };
  Nouvelle.Click = [this] { Nouvelle_Click(); };
}

// These are starting sizes. Dispose later moves the controls but takes the list width and the
// heights of Message, the headings and the button box from here.
void FComZEP::Design() {
  SetKeyPreview(true);
  Move(0, 0, 11000, 7000);
  Editeur.Move(0, 0, 8000, 6000);
  Editeur.SetFontName("Courier New");
  Editeur.SetScrollBars(3);
  Message.Move(0, 6000, 8000, 500);
  Message.SetAlignment(2);
  Message.SetWordWrap(true);
  Message.SetBackStyle(1);
  Message.SetBackColor(kFondMessage);
  Message.SetBorderStyle(1);
  BoutonParagraphes.Move(8100, 0, 2800, 330);
  Paragraphes.Move(8100, 330, 2800, 1900);
  BoutonCommandes.Move(8100, 2280, 2800, 330);
  Commandes.Move(8100, 2610, 2800, 2000);
  // Four rows of 400 and two margins of 50 give 1700. The buttons start at 50, 450, 850 and 1250,
  // and the last one ends at 1630.
  ImageCadreCommandes.Move(8100, 4700, 2800, 4 * 400 + 2 * kMarge);
  ImageCadreCommandes.SetBorderStyle(0);
  const std::pair<tk::CommandButton*, int> boutons[] = {
      {&BoutonAfficheCommande, 0}, {&Modifier, 1}, {&Suivante, 2}, {&Nouvelle, 3}};
  for (const auto& [b, i] : boutons) Place(*b, ImageCadreCommandes, kMarge, kMarge + i * 400, 2700, 380);
  SetWindowState(tk::vbMaximized);
}

int16_t FComZEP::Numero() const { return int16_t(vb::Val(Tag())); }

// ---- Load, activation, closing.

void FComZEP::Charge() {
  // The button box stays hidden until the lists are filled.
  EtapeSansErreur([this] { ImageCadreCommandes.SetVisible(false); });
  EtapeSansErreur([this] { PrendNumeroFenetre(*this, "C"); });
  EtapeSansErreur([this] { Editeur.SetFontSize(10); });
  EtapeSansErreur([this] { TextesFComZEP(*this); });
  // Keeps the designed height as the upper limit for Dispose, so a list squeezed in a small window
  // can grow back.
  EtapeSansErreur([this] { HauteurParagraphes = Paragraphes.Height(); });
  EtapeSansErreur([this] {
    Paragraphes.Clear();
    for (int i = 0; i < kNombreParagraphesListe; ++i) Paragraphes.AddItem(NomParagrapheListe(i));
    // Chosen from code, so the focus is not sent to the command list.
    ParagrapheParClavier = true;
    // Selecting the first paragraph raises Paragraphes_Click, which fills the command list.
    Paragraphes.SetListIndex(0);
  });
  EtapeSansErreur([this] { ImageCadreCommandes.SetVisible(true); });
  Active();
}

// Runs on load, on activation and whenever one of the lists takes the focus, so its steps must
// bear repeating.
void FComZEP::Active() {
  EtapeSansErreur([this] { MiseAJourFenetreActive(*this, true); });
  EtapeSansErreur([this] {
    if (Trim(Editeur.Text()).empty()) Editeur.SetText(TexteNouveauProgramme());
  });
  EtapeSansErreur([this] {
    // The grey left by Desactive is the sign that colours need restoring. Without this test a
    // repeated call would wipe the yellow of a focused list.
    if (Editeur.BackColor() == tk::kButtonFace) {
      Editeur.SetBackColor(tk::kWindowBackground);
      Paragraphes.SetBackColor(tk::kWindowBackground);
      Commandes.SetBackColor(tk::kWindowBackground);
    }
  });
}

void FComZEP::Desactive() {
  EtapeSansErreur([this] {
    Editeur.SetBackColor(tk::kButtonFace);
    Paragraphes.SetBackColor(tk::kButtonFace);
    Commandes.SetBackColor(tk::kButtonFace);
  });
}

void FComZEP::CouleursListes(tk::ListBox& list, bool focus) {
  // Active comes first because it may reset both lists to the window colour, which would cover the
  // yellow set next.
  if (focus) Active();
  EtapeSansErreur([&] { list.SetBackColor(focus ? kJaune : tk::kWindowBackground); });
}

// Setting cancel keeps the window open. That happens when the user cancels the question, chooses
// no file, or the save fails.
void FComZEP::Decharge(int& cancel) {
  if (TexteModifie) {
    EtapeSansErreur([this] {
      ZOrder(0);
      MiseAJourFenetreActive(*this, true);
    });
    const int16_t reponse =
        PoseQuestionFichier(3, 0, FichierActif, Caption(), int16_t(tk::vbYesNoCancel + tk::vbQuestion));
    if (reponse == tk::vbCancel) {
      cancel = 1;
      return;
    }
    if (reponse == tk::vbYes) {
      int16_t annule = 0;
      SauvegarderCommandes(annule);
      // Both tests are needed: annule reports that no file was chosen, while a failed write leaves
      // annule at 0 and TexteModifie true.
      if (annule || TexteModifie) {
        cancel = 1;
        return;
      }
    }
  }
  TexteModifie = false;
  // The window number is given back only once closing is certain.
  EtapeSansErreur([this] { LibereNumeroFenetre(*this, "C"); });
}

// ---- Layout.

void FComZEP::Redimensionne() {
  if (WindowState() == tk::vbMinimized) return;
  if (Width() < kLargeurMinimum || Height() < kHauteurMinimum) {
    EtapeSansErreur([this] {
      // The maximized state is left first, since the minimum size is meant for a normal window.
      if (WindowState() == tk::vbMaximized) SetWindowState(tk::vbNormal);
      if (Width() < kLargeurMinimum) SetWidth(kLargeurMinimum);
      if (Height() < kHauteurMinimum) SetHeight(kHauteurMinimum);
    });
  }
  EtapeSansErreur([this] { Dispose(); });
}

// Lays out the editor on the left and the lists on the right. For a client area of 11000 by 7000
// with the designed sizes, the editor is 8150 by 6500, the right column starts at 8175 and the
// button box at 5250. The paragraph list keeps its 1900, and the command list runs from 2560 with
// a height of 2640.
void FComZEP::Dispose() {
  const int largeurListes = Paragraphes.Width();
  int largeur = ScaleWidth() - largeurListes - kMarge;
  // When less than 1000 would remain for the editor, it takes the full width and the lists fall
  // beyond the right edge.
  if (largeur < 1000) largeur = ScaleWidth();
  const int hauteurEditeur = std::max(0, ScaleHeight() - Message.Height());
  Editeur.Move(0, 0, largeur, hauteurEditeur);
  Message.Move(0, hauteurEditeur, largeur, Message.Height());
  const int gauche = largeur + kMarge / 2;
  const int hauteurBoite = ImageCadreCommandes.Height();
  const int hautBoite = std::max(0, ScaleHeight() - hauteurBoite - kMarge);
  ImageCadreCommandes.Move(gauche, hautBoite);
  const int hauteurBouton = BoutonParagraphes.Height();
  BoutonParagraphes.Move(gauche, 0);
  // The paragraph list gets at most half the space above the button box, so the command list keeps
  // a share in a low window.
  const int hauteurParagraphes = std::max(0, std::min(hautBoite / 2, HauteurParagraphes));
  Paragraphes.Move(gauche, hauteurBouton, largeurListes, hauteurParagraphes);
  BoutonCommandes.Move(gauche, Paragraphes.Top() + hauteurParagraphes);
  const int hautCommandes = BoutonCommandes.Top() + hauteurBouton;
  Commandes.Move(gauche, hautCommandes, largeurListes, std::max(0, hautBoite - hautCommandes - kMarge));
}

// ---- Keys.

void FComZEP::ToucheEnfoncee(int& KeyCode, int Shift) {
  if (KeyCode == tk::vbKeyF1) {
    SetHelpContextID(AideCommandes);
    return;
  }
  if (KeyCode == kKeyF7) {
    // The key is cleared before the run so that it is not handled a second time.
    KeyCode = 0;
    ExecuterCommandesZEP();
    return;
  }
  GereToucheClavier(0, KeyCode, Shift, 0);
}

void FComZEP::ToucheRelachee(int& KeyCode, int Shift) {
  if (KeyCode != kKeyF2) return;
  // Shift is compared as a whole: Ctrl alone (2) goes to the commands, while Ctrl with Shift (3)
  // goes to the paragraphs like plain F2.
  if (Shift == 2) DonneFocus(Commandes);
  else DonneFocus(Paragraphes);
}

// ---- Editor.

void FComZEP::Editeur_Change() {
  // While Verification is set, changes do not count as the user's and leave TexteModifie alone.
  if (Verification) return;
  // IgnorerChangement covers a single event. Whichever of Change and SelChange arrives first uses
  // it up.
  if (IgnorerChangement) IgnorerChangement = false;
  else TexteModifie = true;
}

void FComZEP::Editeur_SelChange() {
  if (Verification) return;
  if (IgnorerChangement) {
    IgnorerChangement = false;
    return;
  }
  const int index = ParagrapheDuCurseur(Editeur.Text(), Editeur.SelStart());
  // Most cursor moves stay within one paragraph; stopping here avoids refilling the command list
  // each time. A negative index means no paragraph was found, and the selection stays as it was.
  if (index < 0 || index == ParagrapheActif || index == Paragraphes.ListIndex()) return;
  ParagrapheActif = int16_t(index);
  // Set before the selection, whose Click would otherwise take the focus out of the editor while
  // the user types.
  ParagrapheParClavier = true;
  Paragraphes.SetListIndex(index);
}

// ---- Lists.

void FComZEP::Paragraphes_Click() {
  ParagrapheActif = int16_t(std::max(0, Paragraphes.ListIndex()));
  ListeCommandes();
  // The flag is read and cleared at once, so it serves one Click only and the next mouse click
  // moves the focus again. A hidden command list, as left by a paragraph without commands, gets no
  // focus.
  const bool parClavier = ParagrapheParClavier;
  ParagrapheParClavier = false;
  if (!parClavier && Commandes.Visible()) DonneFocus(Commandes);
}

void FComZEP::Paragraphes_KeyDown(int& KeyCode, int) {
  if (KeyCode == tk::vbKeyEscape) {
    DonneFocus(Editeur);
  } else if (KeyCode == tk::vbKeyReturn || KeyCode == tk::vbKeySpace) {
    if (Commandes.ListCount() > 0) Commandes.SetListIndex(0);
    DonneFocus(Commandes);
  } else {
    // Arrow keys also raise Click. The flag keeps the focus here so that the user can go on
    // through the paragraphs.
    ParagrapheParClavier = true;
  }
}

void FComZEP::ListeCommandes() {
  Commandes.Clear();
  AideParagraphes.clear();
  const std::vector<std::string> commandes = CommandesParagraphe(ParagrapheActif);
  for (size_t i = 0; i < commandes.size(); ++i) {
    Commandes.AddItem(commandes[i]);
    // AideParagraphes runs parallel to the list: entry i is the help topic of command i. With a
    // base of 300 the third command has topic 302. Adding or sorting items in one without the
    // other would open the wrong pages.
    AideParagraphes.push_back(BaseAideCommandes(ParagrapheActif) + int32_t(i));
  }
  if (commandes.empty()) {
    Commandes.SetVisible(false);
    return;
  }
  Commandes.SetVisible(true);
  ListeRemplie = true;
  // The selection raises Commandes_Click, which describes the first command, so the items and
  // their topics must already be in place.
  Commandes.SetListIndex(0);
}

void FComZEP::Commandes_Click() {
  const std::string commande = Commandes.Text();
  EtapeSansErreur([&] { Message.SetCaption(DecritCommande(commande, Paragraphes.Text(), 0)); });
  const bool francais = Langue == 0;
  const std::pair<tk::Control*, const char*> bulles[] = {
      {&Message, francais ? "syntaxe et description de la commande" : "syntax and description"},
      {&Nouvelle, francais ? "créer une nouvelle commande" : "create a new command"},
      {&Suivante, francais ? "sélectionner la commande suivante" : "select next command"},
      {&Modifier, francais ? "modifier la commande" : "modify the command"}};
  for (const auto& [control, texte] : bulles) control->SetToolTipText(std::string(texte) + ": " + commande);
}

void FComZEP::Commandes_KeyDown(int& KeyCode, int Shift) {
  if (KeyCode == tk::vbKeyReturn || KeyCode == tk::vbKeySpace) {
    ListeRemplie = false;
    Activation();
  } else if (KeyCode == tk::vbKeyEscape) {
    DonneFocus(Editeur);
  } else {
    // Only the Shift bit counts: Ctrl alone (2) gives true, Ctrl with Shift (3) gives false.
    ListeRemplie = (Shift & 1) == 0;
  }
}

// ---- Files.

void FComZEP::OuvrirFichier(int16_t CNouveau, const std::string& Repertoire, const std::string& Fichier,
                            const std::string& OldRepertoireActif, const std::string& OldFichierActif) {
  // The new names are set before the question is asked, so the old ones are kept to be put back if
  // the user refuses.
  const std::string ancienRepertoire = RepertoireActif, ancienFichier = FichierActif;
  RepertoireActif = Repertoire;
  FichierActif = Fichier;
  const std::string present = UpperCase(Trim(Editeur.Text()));
  // An empty editor, or one that still holds just the new-program text in upper or lower case, is
  // replaced without a question.
  if (!present.empty() && present != UpperCase(TexteNouveauProgramme())) {
    const int16_t reponse =
        PoseQuestionFichier(150, 0, "", Caption(), int16_t(tk::vbOKCancel + tk::vbDefaultButton2));
    if (reponse != tk::vbOK) {
      // A refusal also puts back the remembered folder and file, which the caller passes in as
      // they were before the choice.
      DossierGenre[kGenreCommandes] = OldRepertoireActif;
      FichierGenre[kGenreCommandes] = OldFichierActif;
      RepertoireActif = ancienRepertoire;
      FichierActif = ancienFichier;
      return;
    }
  }
  if (!CNouveau) {
    const int16_t charge = ChargeFichierTexte(Editeur, Fichier);
    // -1 means loaded. 0 brings up a message here, and other values end the opening without one.
    if (charge != -1) {
      if (charge == 0) AfficheMessageFichier(6, 0, "", Fichier);
      return;
    }
  } else {
    Editeur.SetText(TexteNouveauProgramme());
    // Puts the cursor at the start of the second line, just after the first keyword and its line
    // break: a keyword of 8 characters and a break of 2 give position 10.
    Editeur.SetSelStart(int(MotsCles[motcle::kProbleme].size() + SautLigne.size()));
  }
  EtapeSansErreur([this] { ActiveFenetre(*this); });
  EtapeSansErreur([&] { AfficheTitreFenetre("C", *this, Fichier); });
  VerifieSyntaxe(-1);
  EtapeSansErreur([&] { AjouteRecentCommandes(Fichier); });
  // Filling the editor can set TexteModifie through Editeur_Change, so it is cleared last.
  TexteModifie = false;
}

// Annule becomes -1 only when no file is chosen. A failed write is reported here and leaves
// TexteModifie true, which callers must check as well.
void FComZEP::SauvegarderCommandes(int16_t& Annule) {
  const std::string path = ChoisitFichier(RepertoireActif, FichierActif, 6, "E", "C");
  if (path.empty()) {
    Annule = -1;
    return;
  }
  bool ecrit = false;
  vb::FileCause cause = vb::FileCause::Unknown;
  try {
    // The backup is made before the old file is overwritten. If it throws, the write is skipped.
    if (!EstFichierAbsent(path)) CopieDeSecours(path);
    // A character that Windows-1252 cannot write refuses the save rather than
    // turning into "?" in the file.
    ecrit = EcritTexteDonnees(path, TexteCommandesSauvegarde(Editeur.Text()) + SautLigne);
  } catch (const std::exception&) {
    cause = CauseCapturee();
  }
  if (!ecrit) {
    AfficheEchecFichier(5, path, cause);
    return;
  }
  TexteModifie = false;
  // The window takes over the new folder and name only after a successful write, so a failed save
  // keeps the earlier ones.
  RepertoireActif = DossierGenre[kGenreCommandes];
  FichierActif = FichierGenre[kGenreCommandes];
  EtapeSansErreur([&] { AfficheTitreFenetre("C", *this, path); });
  EtapeSansErreur([&] { AjouteRecentCommandes(path); });
}

// ---- Running.

bool FComZEP::EcritProgramme(const std::string& path) {
  try {
    // Tabs become four spaces before long lines are cut, so that the cut counts the characters the
    // engine will read.
    std::string texte = RemplaceTexte(Editeur.Text(), "\t", "    ");
    // Refused text ends the method before the file is opened, so there is nothing to close or
    // delete.
    if (RefuseHorsPageMoteur(texte)) return false;
    texte = CoupeLignesLongues(PrepareCommandesMoteur(texte));
    vb::Open(path, vb::OpenMode::Output, 1);
    vb::Print(1, {texte});
    vb::Close(1);
    return true;
  } catch (const vb::RuntimeError& e) {
    // Channel 1 is closed on each failure path. Left open, it would block both the deletion below
    // and the next Open on the same number.
    vb::Close(1);
    // The program's file, and why it could not be written (a link in its place ...).
    if (e.number() >= 52 && e.number() <= 76)
      AfficheEchecFichier(5, path, e.cause());
    else
      AfficheErreurExecution(e.number());
  } catch (const std::exception&) {
    vb::Close(1);
    // A failure without a number of its own.
    AfficheMessageFichier(520, 0, FichierActif);
  }
  // Reached only after an exception. A half-written program is removed so that it cannot be taken
  // for a complete one.
  SupprimeFichier(path);
  return false;
}

void FComZEP::ExecuterCommandesZEP() {
  const int16_t n = Numero();
  const int16_t sortie = NumeroSortieCommandes(n);
  // A function and not a stored result, because the state is asked again after the unload. If the
  // output window is still open then, the banner is shown and the run is dropped.
  auto ouverte = [sortie] { return EmplacementsSorties.Existe(sortie) && EmplacementsSorties(sortie) == "o"; };
  if (ouverte()) {
    EtapeSansErreur([sortie] { FenetresSorties(sortie).Unload(); });
    if (ouverte()) {
      AfficheBandeau(Caption(), "a");
      return;
    }
  }
  // Data files that the program names without a folder are found there.
  ChangeDossierCourant(ExtraitDossier(FichierActif));
  // The program file has one fixed name, while the output file carries the window's number: window
  // 3 writes to !SORTIES_C3.out.
  const std::string programme = vb::WorkingFile("!ENTREES.ZEP");
  // EcritProgramme has already told the user why it failed.
  if (!EcritProgramme(programme)) return;
  AfficheBandeau(Caption(), "x");
  ExecuteMoteur("FCOMZEP", programme, vb::WorkingFile("!SORTIES_C" + std::to_string(n) + ".out"), FichierActif,
                this);
}

// Reads the text now in the editor, so a data file named in unsaved edits counts too. The cast
// relies on the factory below, which creates FComZEP windows.
std::string FichierDonneesProgramme() {
  auto& w = static_cast<FComZEP&>(FenetresCommandes(NumeroCommandes));
  return FichierDonneesTexte(w.Editeur.Text());
}

// Must run before the first command window is requested, since it supplies the factory that
// creates them.
void InstalleFenetresCommandes() {
  FenetresCommandes.Fabrique = [] { return std::make_unique<FComZEP>(); };
  SuitExecutionMoteur = [](const std::string& caption, tk::Form* appelant,
                           const std::function<void(const Avancement&)>& run) {
    // The progress object lives on the stack for the whole run, so the function handed to run
    // stays valid until run returns, and the object goes away even if run throws.
    SuiviCalcul suivi(caption, appelant);
    run(suivi.Fonction());
  };
  InstalleDialoguesArguments();
}
