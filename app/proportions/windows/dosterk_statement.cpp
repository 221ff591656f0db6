// The statement panel: the statement kind, the mode, the limit and
// probability boxes with their leaving rules, and the decimal settings.
#include <cmath>

#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/keys.h"
#include "app/proportions/windows/dosterk.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// The characters after the last decimal point; all of them without a point.
int DecimalesTapees(const std::string& t) {
  // For "12.345" the point is at index 2 of 6 characters, so 6 - 2 - 1 = 3. Without a point the
  // whole length counts: "12" gives 2.
  const size_t point = t.rfind('.');
  return int(point == std::string::npos ? t.size() : t.size() - point - 1);
}

}  // namespace

// Draws the statement CX centred on the curve in two passes: the first call gets a width of -1 and
// serves to measure, the second draws at the place worked out from that width.
void Dosterk::afficheEnonceProba(const std::string& CX) {
  try {
    Courbe.SetCurrentX(0);
    float largeur = -1;
    DessineTexteEnrichi(0, 0, largeur, 8.25f, 6.0f, CX, Courbe);
    // Centres on a horizontal scale that runs from 0 to 1: a text 0.4 wide starts at (1 - 0.4) *
    // 0.5 = 0.3.
    Courbe.SetCurrentX((1 - largeur) * 0.5);
    // At the top of the picture, clear of the distribution's caption below it.
    Courbe.SetCurrentY(Courbe.ScaleTop() + 0.02 * Courbe.ScaleHeight());
    // The colour is kept and put back after the text, so that later drawing on the curve does not
    // turn dark blue.
    const tk::Colour couleur = Courbe.ForeColor();
    Courbe.SetForeColor(tk::RGB(0, 0, 128));
    float large = 1000000;
    DessineTexteEnrichi(0, 0, large, 8.25f, 6.0f, CX, Courbe);
    Courbe.SetForeColor(couleur);
    CadreBoutonscourbe.ZOrder(0);
  } catch (const vb::RuntimeError&) {
    // A statement that cannot be drawn leaves the curve as it is.
  }
}

// Fits the boxes to the statement kind. Kinds 4 and 5 need two limits, so the second box appears
// and the caption goes plural; the other kinds have one limit and offer the probability mode. The
// visibility and caption changes are separate trapped steps, so one that fails does not stop the
// next.
void Dosterk::InfSup_Click(int k) {
  TypeEnonce = int16_t(k);
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  const std::string legende = OptionLimite(0).Caption();
  // The final "s" tells whether the caption is plural already. Going from kind 4 to kind 5
  // therefore adds no second "s", and going back removes just one.
  const bool pluriel = !legende.empty() && legende.back() == 's';
  if (k == 4 || k == 5) {
    E([this] { Limite(2).SetVisible(true); });
    if (!pluriel) E([&] { OptionLimite(0).SetCaption(legende + "s"); });
  } else {
    E([this] { OptionLimite(1).SetVisible(true); });
    E([this] { Probabilite.SetVisible(true); });
    E([this] { Limite(2).SetVisible(false); });
    if (pluriel) E([&] { OptionLimite(0).SetCaption(legende.substr(0, legende.size() - 1)); });
  }
}

// Raises the limit decimals to what was typed and does not lower them: "1.645" moves a setting of
// 2 up to 3, while "1.6" leaves it at 2.
void Dosterk::Limite_LostFocus(int i) {
  const std::string t = Trim(Limite(i).Text());
  if (t.empty()) return;
  // More than nine decimals could not be shown: the count stops there.
  const int n = std::min(9, DecimalesTapees(t));
  if (vb::Val(Decimales(1).Text()) < n) {
    Decimales(1).SetText(std::to_string(n));
    // Writing the text from code does not move the focus, so the leaving rule of the decimals box
    // is run by hand.
    Decimales_LostFocus(1);
  }
}

// Brings the typed probability under 1 and raises the probability decimals to match it. The value
// p is read once, at the start, and is not read again after the text changes.
void Dosterk::Probabilite_LostFocus() {
  const double p = LitNombre(Probabilite);
  // The trimmed text of a negative number begins with its sign, so dropping one character turns
  // "-0.05" into "0.05".
  if (p < 0) Probabilite.SetText(Trim(Probabilite.Text()).substr(1));
  if (p >= 1) {
    // A value of 1 or more becomes the largest one below 1 at the current decimals: with 4 of
    // them, "0.9999". The floor at 0 matters because a negative count converted to size_t would
    // ask for a huge string.
    Probabilite.SetText("0." + std::string(size_t(std::max<int16_t>(0, DecimalesProba)), '9'));
    return;
  }
  std::string t = Trim(Probabilite.Text());
  if (t.empty()) return;
  // From here t is a working copy, used for counting and not written back to the box. ".5" becomes
  // "0.5", then "0.50", which counts as 2 decimals, the least that Decimales_Change accepts for
  // box 2.
  if (t[0] == '.') t = "0" + t;
  if (t.size() == 3) t += "0";
  // The cap of 8 is the maximum of box 2 in Decimales_Change; a larger number would make that
  // handler empty the box.
  const int n = std::min(8, DecimalesTapees(t));
  if (vb::Val(Decimales(2).Text()) < n) {
    Decimales(2).SetText(std::to_string(n));
    Decimales_LostFocus(2);
  }
}

// Takes over a decimals setting as it is typed. Box 2, for the probabilities, accepts 2 to 8;
// boxes 0 and 1, for the distribution and the limits, accept 0 to 9.
void Dosterk::Decimales_Change(int i) {
  // A text that is no number leaves the decimals as they were.
  auto entier = [](const std::string& t) {
    if (!EstNumerique(t)) vb::Raise(vb::err::TypeMismatch);
    return vb::CInt(vb::Val(t));
  };
  try {
    int minimum = 0, maximum = 9;
    if (i == 2) {
      minimum = 2;
      maximum = 8;
      DecimalesProba = entier(Decimales(2).Text());
    } else {
      // Both boxes are converted before either member is set, so a bad text in one of them leaves
      // both settings unchanged.
      const int16_t d = entier(Decimales(0).Text()), l = entier(Decimales(1).Text());
      DecimalesDistribution = d;
      DecimalesLimite = l;
    }
    const std::string t = Decimales(i).Text();
    const double v = LitNombre(Decimales(i));
    if (v >= minimum && v <= maximum && EstNumerique(t)) {
      // "07" is rewritten as "7". The write can raise Change again; the nested call then finds the
      // text already normal, which ends the chain.
      const std::string normal = std::to_string(int(vb::Val(t)));
      if (t != normal) Decimales(i).SetText(normal);
      Ascens(i).SetValue(int(vb::Val(t)));
    } else {
      // A number out of range is erased, not brought to the nearest bound. Decimales_LostFocus
      // fills the empty box when it is left.
      Decimales(i).SetText("");
    }
  } catch (const vb::RuntimeError&) {
    // A decimals box being typed in stays as typed.
  }
}

void Dosterk::Decimales_LostFocus(int i) {
  if (vb::Val(Decimales(i).Text()) == 0) Decimales(i).SetText(i == 2 ? "2" : "0");
}

// Common key rule of the limit and probability boxes: typing in a box selects the mode it belongs
// to, option 0 for a limit and option 1 for the probability.
void Dosterk::ToucheValeur(tk::TextBox& box, int& keyCode, int shift, bool limite) {
  auto quitte = [this, &box, limite] {
    if (limite) Limite_LostFocus(IndexControle(box));
    else Probabilite_LostFocus();
  };
  if (shift == 4) quitte();
  tk::OptionButton& mode = OptionLimite(limite ? 0 : 1);
  if (!mode.Value()) EtapeSansErreur([&] { mode.SetValue(true); });
  if (keyCode == tk::vbKeyReturn) {
    EtapeSansErreur([&] { mode.SetValue(true); });
    // The leaving rule must come before the click, since Return does not take the focus out of the
    // box and the calculation would otherwise start from uncorrected text.
    quitte();
    BoutonCalcule.Click();
  }
}

void Dosterk::LieEvenementsEnonce() {
  InfSup.On(&tk::OptionButton::Click, [this](int k) { InfSup_Click(k); });
  OptionLimite.On(&tk::OptionButton::Click, [this](int i) {
    DonneFocus(i == 1 ? static_cast<tk::Control&>(Probabilite) : Limite(1));
  });
  OptionLimite.On(&tk::Control::KeyDown, [this](int i, int&, int) {
    DonneFocus(i == 1 ? static_cast<tk::Control&>(Probabilite) : Limite(1));
  });
  Limite.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneTexte(Limite(i)); });
  Limite.On(&tk::TextBox::LostFocus, [this](int i) { Limite_LostFocus(i); });
  Limite.On(&tk::Control::KeyDown, [this](int i, int& key, int shift) { ToucheValeur(Limite(i), key, shift, true); });
  Probabilite.GotFocus = [this] { SelectionneTexte(Probabilite); };
  Probabilite.LostFocus = [this] { Probabilite_LostFocus(); };
  Probabilite.KeyDown = [this](int& key, int shift) { ToucheValeur(Probabilite, key, shift, false); };
  // Ending the drag and applying the operation are trapped apart, so the operation is still tried
  // when the first step fails.
  auto depose = [](tk::TextBox& box, tk::Control& source) {
    EtapeSansErreur([&] { source.Drag(0); });
    EtapeSansErreur([&] { AppliqueOperation(box, -1); });
  };
  Limite.On(&tk::Control::DragDrop, [this, depose](int i, tk::Control& s, double, double) { depose(Limite(i), s); });
  Probabilite.DragDrop = [this, depose](tk::Control& s, double, double) { depose(Probabilite, s); };
  Decimales.On(&tk::TextBox::Change, [this](int i) { Decimales_Change(i); });
  Decimales.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneTexte(Decimales(i)); });
  Decimales.On(&tk::TextBox::LostFocus, [this](int i) { Decimales_LostFocus(i); });
  // The bar only writes the text; the box's Change handler then checks it, stores the setting and
  // sets the bar.
  Ascens.On(&tk::RangeControl::Change, [this](int i) { Decimales(i).SetText(std::to_string(Ascens(i).Value())); });
  Ascens.On(&tk::RangeControl::Scroll, [this](int i) { Decimales(i).SetText(std::to_string(Ascens(i).Value())); });
  Ascens.On(&tk::RangeControl::LostFocus, [this](int i) { Decimales_LostFocus(i); });
  AgranditListeResultats.Click = [this] {
    int16_t choisi = 0;
    EtapeSansErreur([&] {
      const std::string titre = ListeResultats.ListCount() > 0 ? ListeResultats.List(0) : "";
      AfficheListeAgrandie(ListeResultats, titre, "o", choisi, 0);
    });
  };
}
