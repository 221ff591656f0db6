// Predictive inference: the future data, the replication of the present
// data with its probability, and the choice of the third curve.
#include <cmath>

#include "app/means/data_conversions.h"
#include "app/means/replication.h"
#include "app/means/windows/means_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/colors.h"
#include "app/support/list_helpers.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The tag travels with the text because it holds the value belonging to that text; copying the
// text alone would leave the tag of an earlier entry.
void CopieTexteEtTag(tk::TextBox& source, tk::TextBox& cible) {
  cible.SetText(source.Text());
  cible.SetTag(source.Tag());
}

}  // namespace

// Switches the window between the final and the predictive distribution. The order of the steps
// counts: visibility and locking first, then the copied data, the captions and symbols, and the
// emptying of the results last.
void Quilvar::CasePredictive_Click() {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  const bool P = CasePredictive.Checked();
  SaisieModifiee = -1;
  E([&] { EtiPrep.SetVisible(P && LitNombre(Dl1(1)) == 1); });
  E([&] { CadrePredictive.SetVisible(P); });
  // While the test label is visible the future data are tied to the present ones and locked; the
  // second box stays open when the variance is known. Locking comes before the copies, so that
  // Futur_Change sees a disabled box and does not call Don_Change.
  E([this] {
    Futurb.SetEnabled(!EtiTest.Visible());
    FuturQ.SetEnabled(CaseOptionVariance.Checked() || !EtiTest.Visible());
  });
  E([&] {
    if (EtiTest.Visible() && P) {
      if (!Trim(Don(4).Text()).empty()) CopieTexteEtTag(Don(4), Futurb);
      Futurb.SetBackColor(tk::kButtonFace);
      if (!CaseOptionVariance.Checked()) {
        if (!Trim(Don(3).Text()).empty()) {
          FuturQ.SetText(vb::CStr(LitNombre(Don(3))));
          FuturQ.SetTag(Don(3).Tag());
        }
        FuturQ.SetBackColor(tk::kButtonFace);
      } else {
        FuturQ.SetBackColor(tk::kWindowBackground);
      }
    } else {
      Futurb.SetBackColor(tk::kWindowBackground);
      FuturQ.SetBackColor(tk::kWindowBackground);
    }
  });
  E([&] { CadreOptionPrediction.SetVisible(P); });
  E([&] {
    const bool anglais = Langue == 1;
    if (P)
      EtiFinale.SetCaption(anglais ? "predictive distribution" : "distribution prédictive");
    else
      EtiFinale.SetCaption(anglais ? "posterior distribution" : "distribution finale");
  });
  // The layout's rule, which also holds the restriction of several variables
  // and the modes without the choice: the layout runs this handler after
  // setting the frames, and must not find them shown again.
  E([this] {
    CadreDelta.SetVisible(ChoixEffetOffert(7));
    CadreDeltaCal.SetVisible(ChoixEffetOffert(6));
  });
  E([&] {
    const std::string sigma = P ? "" : "¤";
    DessineSymbole(ImageSigma(1), sigma + "s");
    DessineSymbole(ImageSigma(2), sigma + "s}2");
  });
  // The probability label has just become visible or stayed so, and the data may have been copied
  // without a change event, so the refresh is requested explicitly.
  E([this] {
    if (EtiPrep.Visible()) Don_Change(3);
  });
  E([this] { VideResultats(); });
}

// Checked, the future data become a locked copy of the present ones. Unchecked, the copied values
// stay as a starting point, the boxes open again and the probability disappears.
void Quilvar::CaseReplique_Click() {
  const bool R = CaseReplique.Checked();
  if (R) {
    CopieTexteEtTag(Don(4), Futurb);
    CopieTexteEtTag(Don(3), FuturQ);
    Futurb.SetBackColor(tk::kButtonFace);
    FuturQ.SetBackColor(tk::kButtonFace);
  } else {
    Futurb.SetBackColor(tk::kWindowBackground);
    FuturQ.SetBackColor(tk::kWindowBackground);
    EtiPrep.SetCaption("");
  }
  Futurb.SetEnabled(!R);
  FuturQ.SetEnabled(!R);
  Don_Change(3);
}

// Copies made while the box is disabled (a replication) trigger nothing.
void Quilvar::Futur_Change(tk::TextBox& box) {
  SaisieModifiee = -1;
  if (box.Enabled()) Don_Change(3);
}

void Quilvar::Futurb_LostFocus() {
  double x = LitNombre(Futurb);
  // Written as a negated comparison so that a value that is not a number enters the branch too. An
  // entry of -2 becomes 2, in the text as well as in x.
  if (!(x >= 0)) {
    x = std::fabs(x);
    Futurb.SetText(FormateNombreLibre(x));
  }
  // The form is 0 when neither display option is selected, otherwise the number of the selected
  // one; the tag is built from the text, its value and this form.
  int16_t forme = 0;
  for (int16_t i = 1; i <= 2; ++i)
    if (OptionAfficheb(i).Value()) forme = i;
  Futurb.SetTag(TagDepuisSaisie(Futurb.Text(), x, forme));
  if (SaisieModifiee != 0) VideResultats();
}

void Quilvar::FuturQ_LostFocus() {
  if (SaisieModifiee != 0) VideResultats();
}

void Quilvar::OptionPrediction_Click(int Index) {
  if (!OptionPrediction(Index).Value()) return;
  ChoixPrediction = int16_t(Index);
  if (CadreCourbe(3).Visible()) CalculeFinale(3, 0);
}

void Quilvar::ListeProba_Change() {
  // The probability matters for predictions 2 and 3 alone, so with another choice the drawn curve
  // stays.
  if (CadreCourbe(3).Visible() && (OptionPrediction(2).Value() || OptionPrediction(3).Value())) VideResultats();
}

// Brings the entry above 0.5 and below 1: 0.3 becomes 0.95, and 1 becomes 0.99999999. In between
// the spelling is unified, so that "-.9" turns into ".9", then "0.9", then "0.90", and the list
// does not receive one probability under several spellings.
void Quilvar::ListeProba_LostFocus() {
  double a = LitNombre(ListeProba);
  if (a < 0) {
    ListeProba.SetText(Trim(ListeProba.Text()).substr(1));
    a = -a;
  }
  if (a <= 0.5) {
    ListeProba.SetText("0.95");
  } else if (a >= 1) {
    ListeProba.SetText(FormateNombreLibre(1 - 1e-8));
  } else {
    std::string t = Trim(ListeProba.Text());
    if (t.empty()) return;
    if (t[0] == '.') t = "0" + t;
    if (t.size() == 3) t += "0";
    AjouteSansDoublon(ListeProba, t);
  }
}

void Quilvar::CalculePrep(double& T) {
  try {
    // Only an exact replication has a probability.
    if (LitNombre(Don(4)) != LitNombre(Futurb) || LitNombre(Don(3)) != LitNombre(FuturQ)) {
      EtiPrep.SetCaption("");
      return;
    }
    const bool connue = CaseOptionVariance.Checked();
    double q = 0;
    // With a known variance q stays 0 and the box is not read for it. Otherwise a negative entry
    // is corrected in the box too, so that the display agrees with the value used.
    if (!connue) {
      q = LitNombre(Don(3));
      if (q < 0) {
        q = -q;
        Don(3).SetText(FormateNombreLibre(q));
      }
    }
    EtiPrep.SetCaption(TexteReplication(connue, q, T, NombreDecimales));
  } catch (const vb::RuntimeError&) {
    EtiPrep.SetCaption("");
  }
}
