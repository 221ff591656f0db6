// Page 8 of the Zadovud window: the vocabulary words inserted into the
// formulas, the boxes of hypotheses and limits, the dependencies between the
// output switches and the words of the five specific-output groups.
#include "app/express/windows/express_boxes.h"
#include "app/express/windows/express_window.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

void FExpress::InsereMotFormule(int i) {
  // The key handler raises this flag before a key moves the current item. The Click caused by that
  // move is swallowed here once, so browsing with the arrows inserts nothing.
  if (IgnoreClicListeC) {
    IgnoreClicListeC = false;
    return;
  }
  tk::ListBox& liste = ListeC(i);
  // Our list runs Click only when its item changes: the word is let go once
  // inserted, so that the same word can be clicked again.
  if (liste.ListIndex() < 0) return;
  // SetSelText replaces the selection, so the selected text is put back in front of the word: with
  // "A" selected and "B" clicked, the formula receives "AB".
  EtapeSansErreur([&] { TxtFormules.SetSelText(TxtFormules.SelText() + liste.List(liste.ListIndex())); });
  EtapeSansErreur([&] { liste.SetListIndex(-1); });
  DonneFocus(TxtFormules);
}

void FExpress::DependancesSorties(tk::CheckBox& box) {
  ExpressModifie = true;
  const bool coche = box.Value() == tk::vbChecked;
  // CaseAnova and CaseFrequentiste bring CaseUnivarie with them, and CasePartition brings
  // CaseTable. Clearing CaseTable while CasePartition is ticked puts the tick straight back.
  if ((&box == &CaseAnova || &box == &CaseFrequentiste) && coche) CaseUnivarie.SetValue(tk::vbChecked);
  else if (&box == &CaseUnivarie && box.Value() == tk::vbUnchecked) CaseAnova.SetValue(tk::vbUnchecked);
  else if (&box == &CasePartition && coche) CaseTable.SetValue(tk::vbChecked);
  else if (&box == &CaseTable && CasePartition.Value() == tk::vbChecked && box.Value() == tk::vbUnchecked)
    CaseTable.SetValue(tk::vbChecked);
}

void FExpress::LieEvenementsAnalyses() {
  ListeC.On(&tk::ListBox::Click, [this](int i) { InsereMotFormule(i); });
  ListeC.On(&tk::ListBox::KeyDown, [this](int i, int& key, int) {
    if (key == tk::vbKeyEscape) DonneFocus(TxtFormules);
    // Return and Space insert the word themselves and leave before the flag is raised, so they do
    // not cause a later Click to be ignored.
    if (key == tk::vbKeyReturn || key == tk::vbKeySpace) {
      // The current word is inserted, even when the list let it go.
      if (ListeC(i).ListIndex() >= 0) InsereMotFormule(i);
      return;
    }
    IgnoreClicListeC = true;
  });
  ListeC.On(&tk::ListBox::GotFocus, [this](int i) { ListeC(i).SetBackColor(express::kJaune); });
  ListeC.On(&tk::ListBox::LostFocus, [this](int i) { ListeC(i).SetBackColor(tk::kWindowBackground); });

  CaseHypotheses.Click = [this] {
    ExpressModifie = true;
    // Only the visibility follows the tick; the typed text is not cleared when the box is hidden.
    TxtHypotheses.SetVisible(CaseHypotheses.Value() == tk::vbChecked);
  };
  CaseLimites.Click = [this] {
    ExpressModifie = true;
    TxtLimites.SetVisible(CaseLimites.Value() == tk::vbChecked);
  };
  // The pointer is captured by value, since the loop variable is gone by the time the handler
  // runs.
  for (tk::TextBox* b : {&TxtHypotheses, &TxtLimites, &TxtRAbscisses}) b->GotFocus = [b] { SelectionneTout(*b); };
  TxtGarantie.GotFocus = [this] {
    EtapeSansErreur([this] {
      TxtGarantie.SetSelStart(0);
      // The length is taken from the Qt string because the byte count of a std::string is larger
      // when the text has accents.
      TxtGarantie.SetSelLength(int(tk::Q(TxtGarantie.Text()).size()));
    });
  };
  TxtGarantie.KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };

  tk::CheckBox* sorties[] = {&CaseBref,     &CaseDonnees,   &CaseStatistiques, &CasePartition,
                             &CaseTable,    &CaseProtocole, &CaseUnivarie,     &CaseMultivarie,
                             &CaseAnova,    &CaseFrequentiste, &CaseSpecifique, &CaseDiscriminante};
  for (tk::CheckBox* b : sorties) {
    b->Click = [this, b] { DependancesSorties(*b); };
    // CaseTable gets the Click handler above but no change of colour on focus.
    if (b == &CaseTable) continue;
    b->GotFocus = [b] { b->SetForeColor(express::kBleuFonce); };
    b->LostFocus = [b] { b->SetForeColor(tk::kWindowText); };
  }

  // The order must match the frames: group k is coloured through CadreChoixD(k).
  tk::ControlArray<tk::OptionButton>* groupes[] = {&ChoixCoeff, &ChoixStat, &ChoixCorrel, &ChoixCovar, &ChoixSCP};
  for (int k = 0; k < 5; ++k) {
    tk::ControlArray<tk::OptionButton>* g = groupes[k];
    // The Tag of element 0 holds the choice of the whole group. Clicking element 2 copies its Tag
    // there, and clicking element 0 empties it, so a reader needs to look only at element 0.
    g->On(&tk::OptionButton::Click, [this, g](int i) {
      ExpressModifie = true;
      (*g)(0).SetTag(i > 0 ? (*g)(i).Tag() : std::string());
    });
    g->On(&tk::OptionButton::GotFocus, [this, k](int) { CadreChoixD(k).SetForeColor(express::kBleuFonce); });
    g->On(&tk::OptionButton::LostFocus, [this, k](int) { CadreChoixD(k).SetForeColor(tk::kWindowText); });
  }
}
