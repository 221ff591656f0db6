#include "app/proportions/windows/dosterk.h"

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/keys.h"
#include "app/proportions/conditional_limits.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

const char* const kTirages[] = {"1000", "5000", "10000", "50000", "100000", "500000", "1000000"};

constexpr int kLargeur = 12050;
constexpr int kHauteur = 7600;

// A size read back in twips may differ from the one set by a pixel.
bool Proche(int a, int b) { return std::abs(a - b) < 2 * tk::kTwipsPerPixel; }

}  // namespace

Dosterk::Dosterk() : Form("Dosterk", tk::FormKind::MdiChild) { LieEvenements(); }

int16_t Dosterk::Numero() const { return int16_t(vb::Val(Tag())); }

void Dosterk::SelectionneTexte(tk::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(int(box.Text().size()));
}

void Dosterk::Calcule() {
  std::string enonce;
  if (PlanCourant == 1 || PlanCourant == 2) calcul(enonce);
  else if (PlanCourant == 4) calculImpli();
}

// ---- Life cycle ----

void Dosterk::Charge() {
  EtapeSansErreur([this] { PrendNumeroFenetre(*this, "P"); });
  EtapeSansErreur([this] { SetCaption("'Dosterk " + Tag() + "'"); });
  std::string groupe = "groupe", independants = " indépendants";
  EtapeSansErreur([&] {
    if (Langue == 1) {
      groupe = "group";
      independants = "independent ";
      TitreMelangeBetaII = "Mixture of Beta II densities";
    } else {
      TitreMelangeBetaII = "Mélange de densités Beta II";
    }
  });
  EtapeSansErreur([this] { TextesDosterk(*this); });
  EtapeSansErreur([this] { TitreMelange = CapitaliseLibelle(CaseMelange.Caption()); });
  EtapeSansErreur([this] {
    float largeur = 20000;
    DessineTexteEnrichi(0, 1, largeur, 8.25f, 6.0f, "s(1-¤m)/¤m", Etiqmu);
  });
  EtapeSansErreur([&] {
    OptionPlan(1).SetCaption("1 &" + groupe);
    // The adjective goes before the noun in English, after it in French.
    OptionPlan(2).SetCaption(Langue == 1 ? "2 " + independants + groupe + "s" : "2 " + groupe + "s" + independants);
  });
  ParametreUnGroupe = 1;
  ParametreDeuxGroupes = 1;
  EtapeSansErreur([this] { OptionPlan_Click(1); });
  for (int i = 1; i <= 4; ++i) EtapeSansErreur([this, i] { valeurI(i).SetText("1/2"); });
  EtapeSansErreur([this] { Message(0).SetTag("p(x)"); });
  const char* decimales[] = {"3", "3", "2"};
  for (int k = 0; k < 3; ++k) EtapeSansErreur([&, k] { Decimales(k).SetText(decimales[k]); });
  DecimalesDistribution = 3;
  DecimalesLimite = 3;
  DecimalesProba = 2;
  EtapeSansErreur([this] { PoliceCadre = BoutonCalcule.FontName(); });
  EtapeSansErreur([this] {
    ListeTirages.Clear();
    for (const char* t : kTirages) ListeTirages.AddItem(t);
    ListeTirages.SetListIndex(2);
  });
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
}

void Dosterk::Decharge() {
  MiseEnPageFaite = 0;
  EtapeSansErreur([this] { LibereNumeroFenetre(*this, "P"); });
  NumeroProportions = 0;
}

void Dosterk::FermetureDemandee(int& cancel, int mode) {
  if (mode != tk::vbFormControlMenu) return;
  if (!ConfirmeFermeture("P", Caption())) cancel = 1;
}

void Dosterk::MiseEnPage() {
  if (WindowState() == tk::vbMinimized) return;
  const bool normal = WindowState() == tk::vbNormal;
  if (normal) {
    EtapeSansErreur([this] {
      if (!Proche(Height(), kHauteur)) SetHeight(kHauteur);
      if (!Proche(Width(), kLargeur)) SetWidth(kLargeur);
    });
    if (MiseEnPageFaite) return;
  }
  if (Height() < kHauteur - 14 || Width() < kLargeur - 14) {
    EtapeSansErreur([this] { SetWindowState(tk::vbNormal); });
    return;
  }
  const int H = ScaleHeight(), W = ScaleWidth();
  EtapeSansErreur([&] { GrandCadre.Move(0, CadreGroupes.Height(), W, H - CadreGroupes.Height()); });
  EtapeSansErreur([&] {
    CadreTirer.SetLeft(GrandCadre.Width() - CadreTirer.Width());
    CadreMoments.SetLeft(CadreTirer.Left());
  });
  EtapeSansErreur([&] {
    CadreCourbe.Move(CadreCourbe.Left(), CadreCourbe.Top(), CadreTirer.Left() - CadreCourbe.Left(),
                     GrandCadre.Height() - CadreCourbe.Top());
  });
  EtapeSansErreur([&] { Courbe.Move(0, 0, CadreCourbe.Width(), CadreCourbe.Height() - 50); });
  // The export strip keeps its designed place at the right end of the curve,
  // clear of the statement centred at the top.
  EtapeSansErreur([&] { CadreBoutonscourbe.SetLeft(Courbe.Width() - CadreBoutonscourbe.Width() - 10); });
  EtapeSansErreur([&] {
    MinAbs.SetTop(Courbe.Top() + Courbe.Height() + 75);
    MaxAbs.SetTop(MinAbs.Top());
    MinAbs.SetWidth(Courbe.Width() / 2 + 25);
    MaxAbs.SetWidth(MinAbs.Width());
    MaxAbs.SetLeft(Courbe.Width() - MaxAbs.Width() + MinAbs.Left());
  });
  EtapeSansErreur([&] { CadreMoments.SetTop(GrandCadre.Height() - CadreMoments.Height()); });
  EtapeSansErreur([&] {
    CadreGroupes.SetWidth(W - BoutonFermer.Width());
    BoutonFermer.SetLeft(W - BoutonFermer.Width());
  });
  if (CadreCourbe.Visible()) {
    EtapeSansErreur([this] { CadreCourbe.SetVisible(false); });
    CourbesCalculees.clear();
    EtapeSansErreur([this] { BoutonCalcule.Click(); });
  }
  MiseEnPageFaite = WindowState() == tk::vbNormal ? -1 : 0;
}

void Dosterk::ToucheEnfoncee(int& keyCode, int shift) {
  if (keyCode == tk::vbKeyF1) {
    SetHelpContextID(AideDosterk);
    return;
  }
  GereToucheClavier(-1, keyCode, shift, -1);
}

// ---- Events ----

void Dosterk::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  Activate = [this] { EtapeSansErreur([this] { MiseAJourFenetreActive(*this, true); }); };
  QueryUnload = [this](int& cancel, int mode) { FermetureDemandee(cancel, mode); };
  UnloadEvent = [this](int&) { Decharge(); };
  Resize = [this] { MiseEnPage(); };
  KeyDown = [this](int& keyCode, int shift) { ToucheEnfoncee(keyCode, shift); };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };
  BoutonFermer.Click = [this] { DechargeFeuille(*this); };
  BoutonCalcule.Click = [this] { Calcule(); };
  BoutonStats.Click = [this] { BoutonStats_Click(); };
  BoutonPredi.Click = [this] { BoutonPredi_Click(); };
  BoutonFigurer.Click = [this] { BoutonFigurer_Click(); };
  auto cacheAstuce = [this](int, int, double, double) {
    EtapeSansErreur([this] { Message(0).SetVisible(false); });
  };
  for (tk::Control* c : std::initializer_list<tk::Control*>{
           &BoutonCalcule, &GrandCadre, &Cadre, &CadreLimite, &CadreCourbe, &CadreGroupes, &CadreMoments,
           &CadreVoirCourbe, &NomDis, &BoutonPredi, &BoutonStats})
    c->MouseMove = cacheAstuce;
  LieEvenementsEntrees();
  LieEvenementsPlans();
  LieEvenementsEnonce();
  LieEvenementsCourbe();
}

void InstalleFenetresProportions() {
  FenetresProportions.Fabrique = [] { return std::make_unique<Dosterk>(); };
  QuestionProportions = DemandeConfirmation;
}
