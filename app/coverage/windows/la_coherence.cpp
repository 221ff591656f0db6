/*
 * Shows the coherence table of one interval method and computes it on request. InitCoherence
 * stores the model, method, sizes and level and must come before a computation; it computes
 * nothing itself. The button, or Enter in a value box, then gathers these with the choices on the
 * form and passes them to TableCoherence, which reports its growing text through a callback. That
 * callback fills the box, writes the log and lets events run, so the flags enCalcul_ and arret_
 * guard against a second start and carry the request to stop.
 */
#include "app/coverage/windows/la_coherence.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "app/coverage/coherence_tables.h"
#include "app/mainwindow/help_contexts.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// The texts that change with the model: its name, the captions of the two frames and those of the
// buttons that fix a value.
struct TextesModele {
  const char *nom, *cadrea, *optionx, *cadren, *optionn;
};
// The rows follow the model numbers, from 1: model 3 reads kModeles[2], Poisson.
const TextesModele kModeles[] = {{"Binomial", "a ou b fixe?", "a", "n fixe?", "oui &n ="},
                                 {"Binomial négatif", "b fixe?", "b", "a fixe?", "oui &a ="},
                                 {"Poisson", "s fixe?", "s", "n fixe?", "oui &n ="},
                                 {"Hypergéométrique", "a fixe?", "a", "n fixe?", "oui &n ="}};

// A value box as a whole number, halves to the even one.
double Arrondi(const tk::TextBox& b) { return std::nearbyint(LitNombre(b)); }

}  // namespace

LaCoherence::LaCoherence() : Form("LaCoherence", tk::FormKind::Dialog) {
  // F1: the page of the coverage window it belongs to.
  SetHelpContextID(kAideCouvertureUnEchantillon);
  LieEvenements();
}

void LaCoherence::Design() {
  Move(0, 0, 11925, 9525);
  ImageCadreBoutons.Move(0, 0, 1600, 705);
  ImageCadreBoutons.SetBorderStyle(0);
  Place(BoutonCalculer, ImageCadreBoutons, 0, 0, 1550, 650);
  BoutonCalculer.SetCaption("&Calculer");
  Cadrea.Move(1600, 0, 3200, 675);
  Cadrea.SetCaption(" a ou b fixe? ");
  Place(Optionx.Load(1), Cadrea, 100, 240, 500, 330);
  Optionx(1).SetCaption("&a");
  Place(Textex.Load(1), Cadrea, 550, 300, 1000, kBoite);
  Place(Optionx.Load(0), Cadrea, 1650, 275, 500, 330);
  Optionx(0).SetCaption("&b");
  Place(Textex.Load(0), Cadrea, 2100, 300, 1000, kBoite);
  Textex(0).SetVisible(false);
  Optionx(1).SetValue(true);
  Cadren.Move(4800, 0, 5200, 675);
  Cadren.SetCaption("n fixe? ");
  Place(Optionn.Load(0), Cadren, 100, 275, 650, 330);
  Optionn(0).SetCaption("&non");
  Place(Optionn.Load(1), Cadren, 800, 275, 950, 330);
  Optionn(1).SetCaption("oui &n =");
  Optionn(0).SetValue(true);
  Place(Texten, Cadren, 1680, 300, 1000, kBoite);
  Texten.SetVisible(false);
  Place(CaseIntervalles, Cadren, 2900, 225, 2200, 400);
  CaseIntervalles.SetCaption("&Tous les intervalles");
  CaseIntervalles.SetValue(tk::vbChecked);
  CaseIntervalles.SetVisible(false);
  Texte.Move(0, 700, 10000, 6135);
  // The loop takes the address of array elements, so it must follow the loads above.
  for (tk::Control* c : std::initializer_list<tk::Control*>{
           &BoutonCalculer, &Cadrea, &Optionx(0), &Optionx(1), &Textex(0), &Textex(1), &Cadren, &Optionn(0),
           &Optionn(1), &Texten, &CaseIntervalles, &Texte}) {
    c->SetFontName("MS Sans Serif");
    c->SetFontSize(8.25);
    c->SetFontBold(true);
  }
}

// Enter in a value box starts the computation like the button; both lead to the same method and
// its guard against a second start.
void LaCoherence::LieEvenements() {
  LoadEvent = [this] {
    Form_Resize();
    EtapeSansErreur([this] { CentreFeuille(*this); });
  };
  Resize = [this] { Form_Resize(); };
  // Closing while the hypergeometric table runs stops it after the current a.
  UnloadEvent = [this](int&) { arret_ = true; };
  Optionn.On(&tk::OptionButton::Click, [this](int i) { Optionn_Click(i); });
  Optionx.On(&tk::OptionButton::Click, [this](int i) { Optionx_Click(i); });
  Textex.On(&tk::TextBox::GotFocus, [this](int i) { EtapeSansErreur([&] { SelectionneTout(Textex(i)); }); });
  Textex.On(&tk::TextBox::KeyDown, [this](int, int& keyCode, int) {
    if (keyCode == tk::vbKeyReturn) BoutonCalculer_Click();
  });
  BoutonCalculer.Click = [this] { BoutonCalculer_Click(); };
}

void LaCoherence::Form_Resize() {
  EtapeSansErreur([this] {
    Texte.SetWidth(ScaleWidth());
    Texte.SetHeight(ScaleHeight() - Texte.Top());
  });
}

void LaCoherence::InitCoherence(int16_t modele, const std::string& xFreq, int16_t yFreq, int32_t n, int32_t nn,
                                double xAlpha) {
  // A table of another method is cleared, while one of the same method stays even if the level or
  // the sizes changed. The comparison must come before XFreq is overwritten below.
  if (xFreq != XFreq) EtapeSansErreur([this] { Texte.SetText(""); });
  // A model outside 1 to 4 gives no row: the captions stay as they are and the title starts
  // without a name.
  const TextesModele* t = modele >= 1 && modele <= 4 ? &kModeles[modele - 1] : nullptr;
  if (t) {
    Cadrea.SetCaption(t->cadrea);
    Optionx(1).SetCaption(t->optionx);
    Cadren.SetCaption(t->cadren);
    Optionn(1).SetCaption(t->optionn);
  }
  // Only model 1 offers the second choice, b, beside a.
  Optionx(0).SetVisible(modele == 1);
  Textex(0).SetVisible(modele == 1);
  SetCaption(std::string(t ? t->nom : "") + " - " + xFreq + " ¤ alpha = " + FormateNombre(xAlpha, -6) +
             " (unilatéral)");
  Modele = modele;
  XFreq = xFreq;
  YFreq = yFreq;
  N = n;
  NN = nn;
  XAlpha = xAlpha;
  Texten.SetText(std::to_string(n));
}

void LaCoherence::Optionn_Click(int) {
  // The state of button 1 decides, whichever of the two was clicked, so the index is not needed.
  const bool fixe = Optionn(1).Value();
  EtapeSansErreur([&] { CaseIntervalles.SetVisible(fixe); });
  EtapeSansErreur([&] { Texten.SetVisible(fixe); });
  DonneFocus(Texten);
}

void LaCoherence::Optionx_Click(int Index) {
  const bool choisi = Optionx(Index).Value();
  EtapeSansErreur([&] { Textex(Index).SetVisible(choisi); });
  // The two boxes take turns: 1 - Index is the other one, so choosing 0 shows Textex(0) and hides
  // Textex(1).
  EtapeSansErreur([&] { Textex(1 - Index).SetVisible(!choisi); });
  DonneFocus(choisi ? Textex(Index) : Textex(1 - Index));
}

void LaCoherence::BoutonCalculer_Click() {
  // A second press, or Enter, while the hypergeometric table lets events through.
  if (enCalcul_) return;
  enCalcul_ = true;
  // Cleared at each start, because closing the window sets it and the same form can be shown
  // again.
  arret_ = false;
  tk::SetMousePointer(tk::vbHourglass);
  std::FILE* journal = nullptr;
  // The log is optional: if it cannot be opened, journal stays null and the table is computed
  // without it.
  EtapeSansErreur([&] { journal = vb::OpenForWriting(vb::WorkingFile("!x.txt"), false); });
  std::string texte;
  try {
    DemandeCoherence d;
    d.Modele = Modele;
    d.Titre = Caption();
    d.YFreq = YFreq;
    d.NN = NN;
    d.XAlpha = XAlpha;
    d.nFixe = Optionn(1).Value();
    d.premiere = Optionx(1).Value();
    d.tousIntervalles = CaseIntervalles.Value() == tk::vbChecked;
    d.x1 = Arrondi(Textex(1));
    d.x0 = Arrondi(Textex(0));
    d.n = Arrondi(Texten);
    // The text grows at its end: only the new rows are added to the box.
    std::string montre;
    texte = TableCoherence(d, Catalogues ? *Catalogues : CataloguesIntervalles(), [&](const std::string& t) {
      EtapeSansErreur([&] {
        // When the box already holds the start of t, the rest is added: "ab" followed by "abcd"
        // inserts "cd". Any other text replaces the whole.
        if (!montre.empty() && t.compare(0, montre.size(), montre) == 0) {
          Texte.SetSelStart(std::numeric_limits<int>::max());
          Texte.SetSelText(t.substr(montre.size()));
        } else {
          Texte.SetText(t);
        }
        // Reached only if the box took the text, so the next comparison is made with what it
        // really shows.
        montre = t;
      });
      // Events run here, so a click or the closing of the window can take effect between two
      // reports; the return value below then ends the table.
      tk::DoEvents();
      if (journal) {
        const std::string ligne = vb::ToWindows1252(t) + "\r\n";
        std::fwrite(ligne.data(), 1, ligne.size(), journal);
        // Flushed at each report, so the file can be read while the table is still running.
        std::fflush(journal);
      }
      return !arret_ && Loaded();
    });
  } catch (const vb::RuntimeError&) {
    // The table stays as far as it was computed.
  }
  if (journal) std::fclose(journal);
  tk::SetMousePointer(tk::vbDefault);
  // The window may have been unloaded while events ran, so its controls are touched only if it is
  // still loaded.
  if (Loaded()) {
    EtapeSansErreur([&] { Texte.SetText(texte); });
    EtapeSansErreur([this] { ZOrder(0); });
  }
  enCalcul_ = false;
}
