/*
 * Copies one group's counts, prior and limits from the proportions window into hidden boxes, then
 * turns them into a predictive listing on request. initialisePredi fills the boxes before the
 * modal show, Charge restores the last entries as the form loads, and Calcule reads the boxes and
 * hands the numbers to CalculePrediction. A changed input runs EffacePrediction, so results do not
 * stay beside inputs they were not computed from. The form is one static object, so what the
 * unload handler stores is still there at the next opening.
 */
#include "app/proportions/windows/predi.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/proportions/predictive_listing.h"
#include "app/proportions/windows/dosterk.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// A listing box holds at most this many characters; a longer listing shows
// its beginning.
constexpr size_t kCapaciteTexte = 65535;
// Far below kCapaciteTexte, so the shortened text still fits once its closing mark is added.
constexpr size_t kDebutMontre = 32000;
constexpr int kHauteurDetails = 7200;
constexpr int kLargeurMinimale = 9500;

}  // namespace

Predi& FenetrePrediction() {
  static Predi fenetre;
  return fenetre;
}

Predi::Predi() : Form("Predi", tk::FormKind::Dialog) {
  // F1: its section of the proportions window's page.
  SetHelpContextID(kAideDosterkPrediction);
  LieEvenements();
}

// Reads the text copied by initialisePredi, not the live box of the proportions window.
int16_t Predi::Decimales() const { return vb::CInt(vb::Val(DecimalesPrediction)); }

void Predi::Charge() {
  EtapeSansErreur([this] { PlaceFeuille(*this); });
  // The listing needs a fixed-width font for its columns; Courier is tried when the first call
  // does not leave ok at -1.
  EtapeSansErreur([this] {
    int16_t ok = 0;
    AppliquePolice(-1, Texte, "Courier New", ok);
    if (ok != -1) AppliquePolice(-1, Texte, "Courier", ok);
  });
  if (Langue == 1) {
    SetCaption("prediction (binomial model)");
    BoutonDetail.SetCaption("&Details");
    BoutonFermer.SetCaption("cl&Ose");
    EtiPredi.SetCaption("prediction about");
    OptionPredi(1).SetCaption("&Whole set");
    OptionPredi(2).SetCaption("&Future data");
    EtiSupp.SetCaption("additional &Size");
    EtiGar.SetCaption("required &Guarantee");
  }
  // The height must be noted before the click below, which sets the window to it. The tag "a"
  // means "details open", so that simulated click takes the closing branch and the window starts
  // folded.
  HauteurReduite = Height();
  // IndexPrediction is 0 until an option is clicked; the choice made in Design then stands.
  if (IndexPrediction == 1 || IndexPrediction == 2) OptionPredi(IndexPrediction).SetValue(true);
  BoutonDetail.SetTag("a");
  BoutonDetail_Click();
  if (!Trim(GarantieMemorisee).empty()) Garantie.SetText(GarantieMemorisee);
  if (!Trim(EffectifMemorise).empty()) {
    NSupplement.SetText(EffectifMemorise);
  } else if (FeuilleProportions) {
    // With no remembered size, the group's present size is proposed: counts 7 and 13 give 20.
    EtapeSansErreur([this] {
      const double n = LitNombre(FeuilleProportions->valeurD(1)) + LitNombre(FeuilleProportions->valeurD(2));
      NSupplement.SetText(FormateNombreLibre(n));
    });
  }
  for (const char* g : {"0.90", "0.95", "0.975", "0.99", "0.999"}) Garantie.AddItem(g);
}

// Feuille is kept by pointer as well as copied: Calcule reads its option buttons at each run, so
// it must outlive the window's use. The Init indexes run backwards: Init(1) takes the first prior
// value and Init(0) the second.
void Predi::initialisePredi(Dosterk& Feuille, const std::string& CEnonceProba) {
  FeuilleProportions = &Feuille;
  BoutonCalcule.SetCaption(Feuille.BoutonCalcule.Caption());
  DecimalesPrediction = Feuille.Decimales(2).Text();
  neffectif.SetText(Feuille.valeurD(1).Text());
  nobs.SetText(Feuille.valeurD(2).Text());
  Init(1).SetText(Feuille.valeurI(1).Text());
  Init(0).SetText(Feuille.valeurI(2).Text());
  // The statement becomes a range from Limites(1) to Limites(2). With InfSup(0) and a limit of 0.4
  // it is 0 to 0.4, with InfSup(1) it is 0.4 to 1, and two limits typed as 0.6 and 0.2 are stored
  // as 0.2 and 0.6.
  if (Feuille.InfSup(0).Value()) {
    Limites(1).SetText("0");
    Limites(2).SetText(Feuille.Limite(1).Text());
  } else if (Feuille.InfSup(1).Value()) {
    Limites(1).SetText(Feuille.Limite(1).Text());
    // The odds have no top: an empty upper limit stands for it.
    Limites(2).SetText(Feuille.OptionInf(3).Value() ? "" : "1");
  } else {
    const double l1 = LitNombre(Feuille.Limite(1)), l2 = LitNombre(Feuille.Limite(2));
    Limites(1).SetText(FormateNombreLibre(PlusPetit(l1, l2)));
    Limites(2).SetText(FormateNombreLibre(PlusGrand(l1, l2)));
  }
  EtapeSansErreur([&] {
    float largeur = 20000;
    DessineTexteEnrichi(0, -1, largeur, 8.25f, 6, CEnonceProba, EnonceProba);
  });
  // The call comes back after the window has closed, so the boxes must be filled before it.
  AfficheFeuille(*this, 1);
}

void Predi::Calcule() {
  tk::SetMousePointer(tk::vbHourglass);
  try {
    // Both leaving rules run again here, as a calculation can start while the focus is still in
    // one of the boxes.
    QuitteEffectif();
    QuitteGarantie();
    const double a0 = LitNombre(Init(1)), b0 = LitNombre(Init(0)), x1 = LitNombre(neffectif);
    // nobs holds the second count, not the total, hence the sum. Counts 7 and 13 give n = 20, and
    // a prior of 1 and 1 becomes a1 = 8, b1 = 14.
    const double n = LitNombre(nobs) + x1;
    const int16_t N = EffectifFutur(NSupplement.Text());
    Dosterk& F = *FeuilleProportions;
    const int16_t mode = F.OptionInf(3).Value() ? 1 : 0;
    const int16_t complement = F.InfSup(5).Value() || F.InfSup(7).Value() ? 1 : 0;
    const double L1 = LitNombre(Limites(1));
    // An empty upper limit means infinity for the odds alone, matching what initialisePredi writes
    // for them.
    const double L2 = mode == 1 && Trim(Limites(2).Text()).empty() ? std::numeric_limits<double>::infinity()
                                                                   : LitNombre(Limites(2));
    const double G = LitNombre(Garantie.Text());
    const double a1 = a0 + x1, b1 = b0 + n - x1;
    const bool ensemble = OptionPredi(1).Value();
    // The whole set passes the updated pair twice; future data passes the prior pair first. In the
    // example above that is 8, 14, 8, 14 against 1, 1, 8, 14.
    const ResultatPrediction r = CalculePrediction(mode, N, L1, L2, complement, G, ensemble ? a1 : a0,
                                                   ensemble ? b1 : b0, a1, b1, Decimales(), Langue == 1);
    const bool coupe = r.listing.size() > kCapaciteTexte;
    Texte.SetText(coupe ? r.listing.substr(0, kDebutMontre) + SautLigne + SautLigne + "!!! etc." : r.listing);
    bornes.SetCaption(r.ensemble);
    Imagebornes.SetVisible(r.ensembleVisible);
    Probpre.SetCaption(r.total);
    Imageprobpre.SetVisible(!coupe);
  } catch (const std::exception&) {
    // The pointer is restored before the message, so that it does not appear under an hourglass.
    tk::SetMousePointer(tk::vbDefault);
    AfficheMessageNumero(3, 22);
    return;
  }
  tk::SetMousePointer(tk::vbDefault);
}

void Predi::EffacePrediction() {
  // Design and initialisePredi write into boxes whose Change leads here; there is nothing to erase
  // at that stage.
  if (dessin_ || !Loaded()) return;
  bornes.SetCaption("");
  Probpre.SetCaption("");
  Imagebornes.SetVisible(false);
  Imageprobpre.SetVisible(false);
  Texte.SetText("");
}

void Predi::QuitteEffectif() {
  const std::string t = RegleEffectifFutur(NSupplement.Text());
  // Written back only when the rule altered it: a needless write could fire Change and erase the
  // results just because the focus moved.
  if (t != NSupplement.Text()) NSupplement.SetText(t);
}

void Predi::QuitteGarantie() {
  const std::string t = RegleGarantie(Garantie.Text(), Decimales());
  if (t != Garantie.Text()) Garantie.SetText(t);
}

void Predi::BoutonDetail_Click() {
  // The tag holds the state: empty for folded, "a" for open.
  if (BoutonDetail.Tag().empty()) {
    SetHeight(kHauteurDetails);
    Redimensionne();
    BoutonDetail.SetTag("a");
  } else {
    SetHeight(HauteurReduite);
    BoutonDetail.SetTag("");
  }
}

void Predi::Redimensionne() {
  if (WindowState() == tk::vbMinimized) return;
  EtapeSansErreur([this] {
    // Setting the width may raise Resize again; that second pass finds the width sufficient and
    // does not set it again.
    if (Width() < kLargeurMinimale) SetWidth(kLargeurMinimale);
  });
  // When folded, the listing starts below the visible area and the difference is negative; the
  // floor of 0 keeps the height valid.
  EtapeSansErreur([this] { Texte.Move(0, Texte.Top(), ScaleWidth(), std::max(0, ScaleHeight() - Texte.Top())); });
}

void Predi::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) {
    EffectifMemorise = NSupplement.Text();
    GarantieMemorisee = Garantie.Text();
  };
  Activate = [this] {
    if (WindowState() == tk::vbMinimized) SetWindowState(tk::vbNormal);
  };
  Resize = [this] { Redimensionne(); };
  KeyDown = [](int& keyCode, int shift) { GereToucheClavier(-1, keyCode, shift, -1); };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };
  BoutonCalcule.Click = [this] { Calcule(); };
  BoutonDetail.Click = [this] { BoutonDetail_Click(); };
  BoutonFermer.Click = [this] { DechargeFeuille(*this); };
  auto efface = [this] { EffacePrediction(); };
  for (tk::TextBox* b : {&neffectif, &nobs}) b->Change = efface;
  Init.On(&tk::TextBox::Change, [this](int) { EffacePrediction(); });
  Limites.On(&tk::TextBox::Change, [this](int) { EffacePrediction(); });
  NSupplement.Change = [this] {
    if (dessin_) return;
    EffacePrediction();
    // The bar serves as a relative step, so it goes back to 0 after each change of the number. The
    // event this raises is ignored by the bar's own handler, which ends the loop.
    if (Ascenseur.Value() != 0) Ascenseur.SetValue(0);
  };
  NSupplement.LostFocus = [this] { QuitteEffectif(); };
  NSupplement.GotFocus = [this] { SelectionneTout(NSupplement); };
  auto ascenseur = [this] {
    if (!dessin_ && Ascenseur.Value() != 0) IncrementeParAscenseur(Ascenseur, NSupplement, 0);
  };
  Ascenseur.Change = ascenseur;
  Ascenseur.Scroll = ascenseur;
  Garantie.Change = efface;
  Garantie.Click = efface;
  Garantie.LostFocus = [this] { QuitteGarantie(); };
  Garantie.GotFocus = [this] {
    Garantie.SetSelStart(0);
    Garantie.SetSelLength(int(Garantie.Text().size()));
  };
  OptionPredi.On(&tk::OptionButton::Click, [this](int k) {
    // Without this test, Design selecting option 2 would overwrite the remembered choice.
    if (dessin_) return;
    IndexPrediction = int16_t(k);
    EffacePrediction();
  });
  // The listing is read only.
  Texte.KeyPress = [](int& key) { key = 0; };
}
