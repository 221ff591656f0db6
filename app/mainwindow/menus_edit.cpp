/*
 * Ties the edit and options menus of the frame to their actions. Opening the edit menu runs
 * MenuEdition_Click, which enables entries to suit the active window, the focused control and the
 * current output window. Undo, cut, copy and paste work on the active child's control, while
 * select all and the searches follow the focus, which may lie in a window outside the frame. The
 * output window's context menu clicks the same entries.
 */
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/mainwindow/calculator.h"
#include "app/mainwindow/find_dialog.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/menu_handlers.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/platform/toolkit/text_box.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// The active control of the main window's active child, or null.
tk::Control* ControleEnfantActif() {
  tk::Form* frame = tk::MdiFrame();
  if (!frame || !frame->mdiArea() || !frame->mdiArea()->currentSubWindow()) return nullptr;
  tk::Form* child = tk::FormOf(frame->mdiArea()->currentSubWindow()->widget());
  // The frame itself is ruled out, so a caller gets a control of a child or null, which SurTexte
  // passes over.
  return child && child != frame ? child->ActiveControl() : nullptr;
}

// The focused window (a dialog or a window outside the frame included) and its active control.
tk::Form* FenetreFocus() { return tk::ActiveForm(); }
tk::Control* ControleFocus() {
  tk::Form* f = FenetreFocus();
  return f ? f->ActiveControl() : nullptr;
}

bool EstTexte(tk::Control* c) {
  return dynamic_cast<tk::TextBox*>(c) != nullptr || dynamic_cast<tk::RichTextBox*>(c) != nullptr;
}

// The text operations of a text box and a rich-text box; other controls have none.
template <class F>
void SurTexte(tk::Control* c, F op) {
  if (auto* t = dynamic_cast<tk::TextBox*>(c)) op(*t);
  else if (auto* r = dynamic_cast<tk::RichTextBox*>(c)) op(*r);
}

// 1 cuts, 2 copies, 3 pastes. Cutting is a copy followed by emptying the selection, so the
// clipboard must be filled before SetSelText.
void CouperColler(int i) {
  SurTexte(ControleEnfantActif(), [i](auto& box) {
    if (i == 1 || i == 2) {
      tk::Clipboard::Clear();
      tk::Clipboard::SetText(box.SelText());
    }
    if (i == 1) box.SetSelText("");
    if (i == 3) box.SetSelText(tk::Clipboard::GetText());
  });
}

bool CadreVisible(ContratSortie& out, const char* name) {
  tk::Control* c = out.Controle(name);
  // A control that the window does not have counts as visible, so its absence does not by itself
  // disable an entry.
  return !c || c->Visible();
}

void MenuEdition_Click(frmMdi& f) {
  bool pages = false, distributions = false;
  const bool sortieActive = NomFenetreActive() == "SORTIE";
  if (NumeroSortie > 0) {
    if (EmplacementsSorties.Existe(NumeroSortie) && !EmplacementsSorties(NumeroSortie).empty()) {
      // Both start as true and keep that value if the contract step fails before reaching them.
      pages = distributions = true;
      EtapeMenu([&] {
        auto& out = Contrat<ContratSortie>(FenetresSorties(NumeroSortie));
        pages = CadreVisible(out, "CadrePages");
        distributions = CadreVisible(out, "CadreVaDistribution");
      });
    }
    // The lists start from the opposite side: an error in the step leaves false and so disables
    // the entry.
    auto listeVisible = [](const char* name) {
      bool visible = false;
      EtapeMenu([&] { visible = CadreVisible(Contrat<ContratSortie>(FenetresSorties(NumeroSortie)), name); });
      return visible;
    };
    if (pages) f.MenuBayes(1).SetEnabled(sortieActive && listeVisible("VaPage"));
    if (distributions) f.MenuBayes(2).SetEnabled(sortieActive && listeVisible("VaDistribution"));
    // While an output window is active, cut and paste are off and copy stays as it was. With no
    // output window numbered, these states are left alone.
    f.MenuCouperColler(1).SetEnabled(!sortieActive);
    f.MenuCouperColler(3).SetEnabled(!sortieActive);
  }
  // With no open output window both flags are still false here, and the two entries go grey.
  f.MenuChercher(5).SetEnabled(pages);
  f.MenuChercher(6).SetEnabled(distributions);
  const bool texte = EstTexte(ControleFocus());
  for (int i : {1, 2, 3}) f.MenuChercher(i).SetEnabled(texte);
  f.MenuSyntaxe(1).SetEnabled(NomFenetreActive() == "FCOMZEP");
}

void Chercher(int i) {
  switch (i) {
    case 1: {
      tk::Form* form = FenetreFocus();
      tk::Control* c = ControleFocus();
      if (form && EstTexte(c)) Recherche().InitFCherche(*form, *c);
      break;
    }
    case 2:
    case 3:
      // Entry 2 (F3) passes 0 and entry 3 (Shift+F3) passes 1.
      if (tk::Control* c = ControleFocus()) ChercheTexte(*c, int16_t(i - 2));
      break;
    case 5: Contrat<ContratSortie>(FenetresSorties(NumeroSortie)).AgranditPages_Click(); break;
    case 6: {
      auto& out = Contrat<ContratSortie>(FenetresSorties(NumeroSortie));
      out.AgranditDistributions_Click();
      // MenuBayes_Click skips Go_Click when it finds "n" in this tag, so it is emptied here and no
      // leftover carries over.
      if (tk::Control* list = out.Controle("VaDistribution")) list->SetTag("");
      break;
    }
  }
}

}  // namespace

void InstalleMenusEdition(frmMdi& f) {
  f.MenuEdition.Click = [&f] { MenuEdition_Click(f); };
  // The box's own undo: the menu's Ctrl+Z is taken by the frame and never
  // reaches the box a second time.
  f.MenuAnnuler(0).SetShortcut("Ctrl+Z");
  f.MenuAnnuler.On(&tk::Menu::Click, [](int i) {
    if (i == 0) SurTexte(ControleEnfantActif(), [](auto& box) { box.Undo(); });
  });
  const char* keys[] = {"", "Ctrl+X", "Ctrl+C", "Ctrl+V"};
  for (int i : {1, 2, 3}) f.MenuCouperColler(i).SetShortcut(keys[i]);
  f.MenuCouperColler.On(&tk::Menu::Click, [](int i) { EtapeMenu([i] { CouperColler(i); }); });
  f.MenuSelectionner(1).SetShortcut("Ctrl+A");
  f.MenuSelectionner.On(&tk::Menu::Click, [](int i) {
    if (i != 1) return;
    SurTexte(ControleFocus(), [](auto& box) {
      // The length counts from the start, so the start goes to 0 first.
      box.SetSelStart(0);
      box.SetSelLength(int(box.Text().size()));
    });
  });
  f.MenuChercher(1).SetShortcut("Ctrl+F");
  f.MenuChercher(2).SetShortcut("F3");
  f.MenuChercher(3).SetShortcut("Shift+F3");
  f.MenuChercher.On(&tk::Menu::Click, [](int i) { EtapeMenu([i] { Chercher(i); }); });
  f.MenuSyntaxe(1).SetShortcut("Ctrl+Y");
  f.MenuSyntaxe.On(&tk::Menu::Click, [](int i) {
    if (i == 1) EtapeMenu([] { Contrat<ContratCommandes>(FenetresCommandes(NumeroCommandes)).VerifieSyntaxe(-1); });
  });
  // The output window's context menu calls the edit entries.
  f.MenuOut.On(&tk::Menu::Click, [&f](int i) {
    // Entries 4, 5 and 6 become searches 1, 2 and 3 through i - 3; calling Click runs the handlers
    // tied above.
    switch (i) {
      case 0: f.MenuCouperColler(2).Click(); break;
      case 2: f.MenuSelectionner(1).Click(); break;
      case 4: case 5: case 6: f.MenuChercher(i - 3).Click(); break;
      case 8: f.MenuChercher(5).Click(); break;
      case 9: f.MenuChercher(6).Click(); break;
    }
  });

  f.MenuOptionSortiesZEP.Click = [] {
    if (!FenetresSeules.DialogueEntier) return;
    EtapeMenu([] { Contrat<ContratDialogueEntier>(FenetresSeules.DialogueEntier()).INitEntier(-1, 79, 256); });
  };
  f.MenuAfficheManuel.On(&tk::Menu::Click, [&f](int i) {
    if (i != 1) return;
    tk::Menu& entry = f.MenuAfficheManuel(1);
    entry.SetChecked(!entry.Checked());
    // ManuelInterne runs against the mark: 0 when the entry is now checked, -1 when it is not.
    ManuelInterne = int16_t(entry.Checked() ? 0 : -1);
  });
  f.MenuCalculatrice(1).SetShortcut("F9");
  f.MenuCalculatrice.On(&tk::Menu::Click, [](int i) {
    if (i == 1) LanceCalculatrice();
  });
}
