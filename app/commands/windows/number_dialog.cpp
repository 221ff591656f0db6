/*
 * Asks for a whole number or a level picked from a short list, as the value of a command or as the
 * print-column option. DemandeCommandeEntier fills the dialog and calls INitEntier, which sets the
 * limits and shows it; a non-zero Colonnes shows the option form instead. Borne holds the number
 * within the limits before Confirme accepts it. For a command the dialog is hidden and its text
 * read afterwards, while for the option Confirme stores ColonnesImpression itself and unloads the
 * dialog.
 */
#include "app/commands/windows/number_dialog.h"

#include <algorithm>

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/options.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/command_help.h"
#include "app/support/list_helpers.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

DialogueEntier::DialogueEntier() : DialogueArgument("DialogueEntier", 3) {
  LoadEvent = [this] {
    std::string garanties = "0.90,0.95,0.975,0.99,0", separateur = ",";
    RemplitListeDernierCompris(ListeGaranties, garanties, separateur, 0, -1, 0);
    ListeGaranties.SetListIndex(0);
  };
  Deactivate = [this] {
    MasqueDonneesDialogue(*this, TexteD);
    // Goes back to the command layout on leaving, so the option heading does not stay for the next
    // request.
    ModeCommandes();
  };
  KeyPress = [](int& key) { FiltreToucheNombre(0, key); };
  KeyDown = [this](int& keyCode, int shift) {
    if (keyCode == tk::vbKeyF1) {
      AideDialogue(ModeOptions() ? AideDialogueEntier : AideDialogueEntierCommande);
      return;
    }
    GereToucheClavier(-1, keyCode, shift, 0);
  };
  Paragraphe.KeyPress = [](int& key) { key = 0; };
  BoutonAide.Click = [this] { AideDialogue(ModeOptions() ? AideDialogueEntier : AideDialogueEntierCommande); };
  NombreEntier.KeyPress = [this](int& key) {
    if (key == tk::vbKeyReturn || key == tk::vbKeySpace) {
      key = 0;
      Confirme();
      return;
    }
    if (key == tk::vbKeyEscape) {
      key = 0;
      Annule();
      return;
    }
    if (key == 'd' || key == 'e') key -= 32;
    // Lets through control codes up to Return, the characters from '/' to ':' (the digits and
    // those two signs), D and E. A minus (45) or a point (46) falls outside and is dropped.
    if (!(key <= 13 || (key >= '/' && key <= ':') || key == 'D' || key == 'E')) key = 0;
  };
  NombreEntier.LostFocus = [this] { EtapeSansErreur([this] { Borne(); }); };
  NombreEntier.Change = [this] { Ascenseur.SetValue(0); };
  Ascenseur.Change = [this] {
    // 0 is the rest position, to which a Change of the number returns the bar; reacting to it
    // would treat that reset as a step.
    if (Ascenseur.Value() == 0) return;
    EtapeSansErreur([this] { IncrementeParAscenseur(Ascenseur, NombreEntier, 0); });
    EtapeSansErreur([this] { Borne(); });
  };
  NombreEntier.MouseMove = [this](int, int, double, double) {
    NombreEntier.SetToolTipText(DecritCommande(Message.Caption(), "", 0));
  };
  OK.MouseMove = [this](int, int, double, double) {
    if (ModeOptions()) {
      const std::string c = CadreM.Caption();
      // Keeps the caption up to the bracket that opens the limits, or all of it when there is
      // none.
      OK.SetToolTipText(c.substr(0, c.find('[')) + " = " + NombreEntier.Text());
    } else {
      const std::string v = ImageCadreEntier.Visible() ? NombreEntier.Text() : ListeGaranties.Text();
      OK.SetToolTipText(Message.Caption() + " = " + v + ";");
    }
  };
  VoirData.MouseMove = [this](int, int, double, double) { VoirData.SetToolTipText(BulleDonnees()); };
  OK.Click = [this] { Confirme(); };
  Abandon.Click = [this] { Annule(); };
}

void DialogueEntier::Design() {
  Move(0, 0, 8880, 1410);
  DesignCadre(8880);
  const bool anglais = Langue == 1;
  ImageCadreEntier.Move(60, 650, 4600, 480);
  ImageCadreEntier.SetBorderStyle(0);
  Place(NombreEntier, ImageCadreEntier, 0, 0, 3200, 450);
  Place(Ascenseur, ImageCadreEntier, 3250, 60, 1200, 330);
  // Lies exactly over ImageCadreEntier.
  ImageCadreGarantie.Move(60, 650, 4600, 480);
  ImageCadreGarantie.SetBorderStyle(0);
  ImageCadreGarantie.SetVisible(false);
  Place(ListeGaranties, ImageCadreGarantie, 0, 0, 3200, 450);
  for (tk::Control* c : std::initializer_list<tk::Control*>{&NombreEntier, &ListeGaranties}) {
    c->SetFontSize(13.5);
    c->SetFontBold(true);
  }
  ImageCadreCommandes.Move(8880 - 3800, 700, 3700, 420);
  ImageCadreCommandes.SetBorderStyle(0);
  RangeeBoutons(ImageCadreCommandes, {
      {&BoutonAide, anglais ? "&Help" : "&Aide"}, {&Abandon, anglais ? "c&Ancel" : "&Annuler"}, {&OK, "o&K"}});
  Abandon.SetToolTipText("annuler");
  CadreM.Move(60, 0, 8700, 600);
  CadreM.SetVisible(false);
  ModeCommandes();
}

void DialogueEntier::ModeCommandes() {
  EtapeSansErreur([this] {
    CadreM.SetVisible(false);
    CadreMessage.SetVisible(true);
  });
  EtapeSansErreur([this] {
    // The range is symmetrical about the rest value 0, so the bar can step both up and down.
    Ascenseur.SetMin(-100);
    Ascenseur.SetMax(100);
    Ascenseur.SetSmallChange(1);
    Ascenseur.SetLargeChange(10);
  });
}

// Reads the box, brings the number into the limits and writes it back: with limits 0 and
// 2147483647, -5 becomes 0. minimum_ must not exceed maximum_, as std::clamp requires.
double DialogueEntier::Borne() {
  const double x = std::clamp(LitNombre(NombreEntier.Text()), minimum_, maximum_);
  NombreEntier.SetText(vb::CStr(x));
  return x;
}

void DialogueEntier::Confirme() {
  if (ModeOptions()) {
    EtapeSansErreur([this] { ColonnesImpression = Trim(vb::CStr(Borne())); });
    EtapeSansErreur([this] { DonneFocus(NombreEntier); });
    // The option is stored by now, so the dialog can be unloaded. The command path below only
    // hides it, because DemandeCommandeEntier still has to read the text.
    DechargeFeuille(*this);
    return;
  }
  EtapeSansErreur([this] { Borne(); });
  CreerParagraphe = CaseCochee();
  DonneFocus(ListeGaranties);
  Hide();
}

// Empties both entries, so the caller reads "" whichever one it asked for. In the option form
// ColonnesImpression stays as it was.
void DialogueEntier::Annule() {
  EtapeSansErreur([this] {
    NombreEntier.SetText("");
    ListeGaranties.SetText("");
  });
  Hide();
}

// Colonnes only selects the form; the limits CMini and CMaxi apply to the option form alone. A
// command gets 0 to 2147483647, the largest 32-bit signed integer.
void DialogueEntier::INitEntier(int16_t Colonnes, int16_t CMini, int16_t CMaxi) {
  if (Colonnes == 0) {
    ModeCommandes();
    minimum_ = 0;
    maximum_ = 2147483647;
  } else {
    minimum_ = CMini;
    maximum_ = CMaxi;
    EtapeSansErreur([this] { SetCaption("Options"); });
    EtapeSansErreur([this] { CadreMessage.SetVisible(false); });
    EtapeSansErreur([&] {
      const std::string menu = ExisteFenetreMdi() ? FenetreMdi().MenuOptionSortiesZEP.Caption() : "";
      CadreM.SetCaption(FormateLibelle(menu, 0) + " [" + std::to_string(CMini) + "<= nombre <= " +
                        std::to_string(CMaxi) + "]");
      CadreM.SetVisible(true);
    });
    EtapeSansErreur([this] {
      // An earlier command may have left the list of levels showing in this shared dialog.
      ImageCadreEntier.SetVisible(true);
      ImageCadreGarantie.SetVisible(false);
    });
    // Raises a stored value below CMini to CMini; the upper limit is applied by Borne on
    // confirming.
    EtapeSansErreur([&] { NombreEntier.SetText(vb::CStr(std::max<double>(CMini, vb::Val(ColonnesImpression)))); });
  }
  AfficheFeuille(*this, 1);
}

DialogueEntier& FeuilleDialogueEntier() {
  static DialogueEntier dialog;
  return dialog;
}

std::string DemandeCommandeEntier(tk::ListBox& paragraphList, int16_t mode, const std::string& keyword,
                                  const std::string& currentValue) {
  DialogueEntier& d = FeuilleDialogueEntier();
  d.Prepare(paragraphList.Text(), keyword);
  // mode 0 shows the list alone and -1 the number alone.
  d.ImageCadreEntier.SetVisible(mode != 0);
  d.ImageCadreGarantie.SetVisible(mode != -1);
  d.NombreEntier.SetText(currentValue);
  // A current value that is empty or zero leaves the list on its present entry.
  if (vb::Val(currentValue) != 0) d.ListeGaranties.SetText(currentValue);
  d.INitEntier(0, 0, 0);
  // Closed through its frame: unloaded, nothing answered.
  if (!d.Loaded()) return {};
  return mode != 0 ? d.NombreEntier.Text() : d.ListeGaranties.Text();
}
