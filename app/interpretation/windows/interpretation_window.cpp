// The interpretation window's set-up for one distribution of a means window,
// its load and unload with the inputs kept for the next opening, and the
// options that show and hide its parts.
#include "app/interpretation/windows/interpretation_window.h"

#include <exception>

#include "app/distributions/codes/distribution_codes.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/application.h"
#include "app/support/list_helpers.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/caught_errors.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/significance_panel.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

constexpr const char* kProbabilites = "0.90,0.95,0.975,0.99,0.999";

// A marked-up text drawn to fit its picture, which keeps it as its tag.
void Dessine(tk::PictureBox& p, const std::string& texte, float largeur) {
  DessineTexteEnrichi(0, 1, largeur, kTailleEnrichi, kIndiceEnrichi, texte, p);
}

// The picture, image and scale of the caller's curve.
void CopieCourbe(tk::PictureBox& cible, tk::PictureBox& source) {
  cible.SetPicture(source.Image());
  cible.SetScaleLeft(source.ScaleLeft());
  cible.SetScaleTop(source.ScaleTop());
  cible.SetScaleWidth(source.ScaleWidth());
  cible.SetScaleHeight(source.ScaleHeight());
}

}  // namespace

PIF& FenetrePIF() {
  static PIF fenetre;
  return fenetre;
}

void InstalleFenetreInterpretation() {
  FenetreInterpretation = []() -> ContratInterpretation* { return &FenetrePIF(); };
}

PIF::PIF() : Form("PIF", tk::FormKind::Dialog) { LieEvenements(); }

void PIF::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) { Decharge(); };
  Fermer.Click = [this] { DechargeFeuille(*this); };
  BoutonCalcule.Click = [this] { CalculeEnonces(); };
  CaseOptionIntervalle.Click = [this] { CaseOptionIntervalle_Click(); };
  CaseOptionNegligeable.Click = [this] { CaseOptionNegligeable_Click(); };
  CaseOptionNotable.Click = [this] { CaseOptionNotable_Click(); };
  CaseTest.Click = [this] { CaseTest_Click(); };
  CaseFrequentistes.Click = [this] { CaseFrequentistes_Click(); };
  CaseLimites.Click = [this] { CaseLimites_Click(); };
  Lim.On(&tk::OptionButton::Click, [this](int i) { Lim_Click(i); });
  LieEvenementsCourbes();
  LieEvenementsExports();
  LieEvenementsSaisie();
}

void PIF::CacheMessages() {
  for (int k = 1; k <= 3; ++k) EtapeSansErreur([this, k] { Message(k).SetVisible(false); });
}

// ---- Life cycle ----

void PIF::Charge() {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  chargement_ = true;
  E([this] { PlaceFeuille(*this); });
  E([this] {
    if (Langue == 1) TextesPIF(*this);
  });
  E([this] { BoutonAide.SetCaption(FenetreMdi().M_Aide(1).Tag()); });
  E([this] { CaseFrequentistes.SetVisible(FrequentistesDisponibles != 0); });
  E([this] {
    if (VoirFrequentistes) CaseFrequentistes.SetValue(tk::vbChecked);
  });
  E([this] { CaseFrequentistes_Click(); });
  E([this] { CadreFrequentistes.SetVisible(FrequentistesDisponibles != 0); });
  E([this] {
    if (DeuxLimites) CaseLimites.SetValue(tk::vbChecked);
  });
  E([this] { CaseOptionNotable.SetCaption("no&Table?"); });
  E([this] {
    CaseOptionNegligeable.SetTag(CaseOptionNegligeable.Caption());
    CaseOptionNotable.SetTag(CaseOptionNotable.Caption());
  });
  if (ListeProbabilites.empty()) {
    ListeProbabilites = kProbabilites;
    ProbabiliteChoisie = "0.90";
  }
  E([this] {
    // The kept list ends with its last item, which the fill adds only
    // when a separator ends it.
    std::string texte = ListeProbabilites + ",", separateur = ",";
    RemplitListe(Proba, texte, separateur, 0, -1, 0);
  });
  E([this] { Proba.SetText(ProbabiliteChoisie); });
  E([this] { Limite(1).SetText(TexteLimite1); });
  E([this] { Limite(2).SetText(TexteLimite2); });
  E([this] {
    if (ChoixLimGarantie > 0) Lim(ChoixLimGarantie).SetValue(true);
  });
  E([this] { Fonction(ChoixFonctionX ? 1 : 2).SetValue(true); });
  E([this] { FonctionX.SetText(TexteFonctionX); });
  if (DecimalesLimites == 0) DecimalesLimites = 3;
  if (DecimalesProbabilites == 0) DecimalesProbabilites = 2;
  E([this] { Decimales(2).SetText(std::to_string(DecimalesLimites)); });
  E([this] { Decimales(1).SetText(std::to_string(DecimalesProbabilites)); });
  E([this] { Etoiles.SetForeColor(0x800000); });
  chargement_ = false;
}

void PIF::Decharge() {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([this] {
    std::string liste;
    for (int i = 0; i < Proba.ListCount(); ++i) liste += (i > 0 ? "," : "") + Proba.List(i);
    ListeProbabilites = liste;
  });
  E([this] { ProbabiliteChoisie = Proba.Text(); });
  E([this] {
    TexteLimite1 = Limite(1).Text();
    TexteLimite2 = Limite(2).Text();
  });
  E([this] { DeuxLimites = CaseLimites.Checked(); });
  E([this] { ChoixLimGarantie = Lim(1).Value() ? 1 : 2; });
  E([this] { ChoixFonctionX = Fonction(1).Value(); });
  E([this] { TexteFonctionX = FonctionX.Text(); });
  E([this] {
    if (CaseFrequentistes.Visible()) VoirFrequentistes = CadreFrequentistes.Visible();
  });
  OrdonneesCourbes.clear();
}

// ---- The set-up ----

void PIF::InitialisePIF(EntreeQuilvar& Feuille, tk::PictureBox& LaCourbe, int16_t& UnEcart, tk::PictureBox& LaCourbe2,
                        std::string& Titre, std::string& TitreEcart, std::string& DisLabel,
                        std::string& DisLabelEcart, std::string& DisTag, std::string& DisTagEcart, int16_t& CDistri,
                        tk::Colour& Fond, int16_t& Initiale, int16_t& xCorrel, int16_t& FRepartition, double& F,
                        int16_t& VoirS, double& EtyS, int16_t& CPrediction, int16_t& CFrequentistes,
                        int16_t& AutoCalculeEnonce, double& R, double& VR, std::string& Tdis,
                        std::span<double> XPoids, std::span<double> XP,
                        std::span<double> XQ, std::span<double> xr, std::span<double> XS, std::span<double> Xa,
                        std::span<double> Xd, std::span<double> Xe, double& D, double& E, double& EffetObs,
                        double& Centre, double& CentreEcart, double& DisMinimum, double& DisMaximum,
                        double& DisMinimumE, double& DisMaximumE, double& Minabscisse, double& Maxabscisse,
                        double& MinabscisseE, double& MaxabscisseE, Tableau<double>& Coordonnees,
                        Tableau<double>& Coordonnees2, int16_t& dec) {
  try {
    TypesIntervalle = {};
    Limites1 = {};
    Limites2 = {};
    MinimaDistri = {};
    MaximaDistri = {};
    CourbeEcartPresente = false;
    ModeCorrelation = xCorrel;

    if (!Loaded()) Load();
    if (ExisteFenetreMdi()) {
      SetTop(FenetreMdi().Top() + 250);
      SetLeft(FenetreMdi().Left() + 200);
    }
    CadreListe.SetVisible(false);
    ListeResultats.Clear();

    // The curve frames take the caller's sizes and are stacked, frame 3 on
    // top, each below the gap of its option.
    const int g = CadreCourbe(3).Top();
    const int h = Feuille.Lit(ChampQuilvar::CadreCourbe, 1).Height(), l = Feuille.Lit(ChampQuilvar::CadreCourbe, 1).Width();
    SetHeight(3 * g + 3 * h + Height() - ScaleHeight());
    for (int k = 1; k <= 3; ++k) {
      CadreCourbe(k).SetHeight(h);
      CadreCourbe(k).SetWidth(l);
      Courbe(k).SetHeight(LaCourbe.Height());
      Courbe(k).SetWidth(Feuille.Lit(ChampQuilvar::Courbe, 1).Width());
      Message(k).SetTop(Feuille.Lit(ChampQuilvar::Message, 1).Top());
      Message(k).SetWidth(Feuille.Lit(ChampQuilvar::Message, 1).Width());
    }
    SetWidth(CadreCourbe(1).Left() + l + Width() - ScaleWidth());
    SetIcon(Feuille.FeuilleQuilvar().Icon());
    BoutonCalcule.SetCaption(Feuille.Legende(ChampQuilvar::BoutonCalcule));
    EtiDeci.SetCaption(Feuille.Legende(ChampQuilvar::EtiDeci));
    EtiDeci.ZOrder(0);
    CadreCourbe(1).SetTop(g + CadreCourbe(3).Height() + g);
    CadreCourbe(2).SetTop(CadreCourbe(1).Top() + CadreCourbe(1).Height() + g);
    CaseOptionNegligeable.SetTop(g + CadreCourbe(3).Height());
    CaseOptionNotable.SetTop(CadreCourbe(1).Top() + CadreCourbe(1).Height());
    CadreBoutonscourbe(1).SetTop(CadreCourbe(1).Top());
    CadreBoutonscourbe(2).SetTop(CadreCourbe(2).Top());
    IntEnonce(1).SetTop(CaseOptionNegligeable.Top());
    IntEnonce(2).SetTop(CaseOptionNotable.Top());
    for (int k = 1; k <= 3; ++k)
      IntEnonce(k).SetLeft(CadreCourbe(k).Left() + CadreCourbe(k).Width() - IntEnonce(k).Width() - 50);
    CadreBoutons.SetTop(ScaleHeight() - CadreBoutons.Height() - 75);
    CadreOperations.SetTop(CadreBoutonscourbe(1).Top() +
                           (CadreBoutonscourbe(2).Top() - CadreBoutonscourbe(1).Top() - CadreOperations.Height()) / 2);
    if (ExisteFenetreMdi()) {
      operation.SetPicture(FenetreMdi().operation(0).Picture());
      operation.SetDragIcon(FenetreMdi().operation(0).DragIcon());
    }

    if (xCorrel == 0) DisLabelEcart = DisLabel;
    ModeRepartition = FRepartition;
    ModeDistribution = CDistri;
    AvecEcart = UnEcart != 0;
    EtiquetteParametre = DisLabel;
    EtiquetteEcart = DisLabelEcart;
    EffetObserve = EffetObs;
    EcartTypeS = EtyS;
    DecimalesDistribution = dec;

    const size_t n = XPoids.size();
    for (auto* m : {&MelangePoids, &MelangeP, &MelangeQ, &MelangeR, &MelangeS, &MelangeA, &MelangeD, &MelangeE})
      m->assign(n + 1, 0.0);
    MelangeAEcart = {};
    MelangeQEcart = {};
    for (size_t i = 1; i <= n; ++i) {
      MelangePoids[i] = XPoids[i - 1];
      MelangeP[i] = XP[i - 1];
      MelangeQ[i] = XQ[i - 1];
      MelangeR[i] = xr[i - 1];
      MelangeS[i] = XS[i - 1];
      MelangeA[i] = Xa[i - 1];
      MelangeD[i] = Xd[i - 1];
      MelangeE[i] = Xe[i - 1];
      MelangeAEcart.at(i) = Xa[i - 1];
      MelangeQEcart.at(i) = XQ[i - 1];
    }
    for (int i = 1; i <= 2; ++i) {
      CodesDistri[size_t(i)] = Tdis;
      DistriD[size_t(i)] = D;
      DistriE[size_t(i)] = E;
      CentresDistri[size_t(i)] = Centre;
      MinimaDistri[size_t(i)] = DisMinimum;
      MaximaDistri[size_t(i)] = DisMaximum;
    }
    StatistiqueF = F;
    ParametreR = R;
    ParametreVR = VR;

    if (Initiale != 0)
      SetCaption(Feuille.Legende(ChampQuilvar::EtiFinale));
    else
      SetCaption(Langue == 1 ? "fiducial Bayesian distribution" : "distribution fiducio-bayésienne");
    if (E == 0) {
      DechargeFeuille(*this);
      return;
    }
    tk::SetMousePointer(tk::vbHourglass);

    CaseFrequentistes.SetVisible(Tdis != CodeR && CPrediction == 0 && CFrequentistes != 0);
    // The box of the procedures goes with their option, which a prediction hides too.
    if (!CaseFrequentistes.Visible()) CadreFrequentistes.SetVisible(false);
    if (CPrediction != 0 || ModeDistribution == 2) {
      CaseTest.SetVisible(false);
      CaseTest.SetValue(tk::vbUnchecked);
    }
    if (ModeDistribution == 3) Fonction(1).SetValue(true);

    for (int k = 1; k <= 2; ++k) {
      Distribution(k).SetAutoRedraw(true);
      EtiDis(k).SetAutoRedraw(true);
      Distribution(k).Cls();
      Distribution(k).SetTag("");
    }
    for (int k = 1; k <= 4; ++k) Freq(k).SetAutoRedraw(true);
    for (int k = 1; k <= 2; ++k) test1(k).SetAutoRedraw(true);
    for (int k = 1; k <= 3; ++k) Courbe(k).SetAutoRedraw(true);
    EtiDis(1).Cls();
    if (VR == 1 || UnEcart == 0) {
      Dessine(EtiDis(2), Titre, 20000);
      Dessine(Distribution(2), DisTag, 20000);
    }

    CaseOptionNegligeable.SetValue(tk::vbChecked);
    CaseOptionNegligeable_Click();
    CaseOptionNotable.SetValue(tk::vbChecked);
    CaseOptionNotable_Click();
    CaseOptionNegligeable.SetVisible(true);
    CaseOptionNotable.SetVisible(true);
    Courbe(1).SetTag("o");
    Courbe(2).SetTag("o");
    CaseOptionIntervalle.SetValue(tk::vbChecked);
    CaseOptionIntervalle_Click();
    CaseOptionNegligeable.SetCaption(CaseOptionNegligeable.Tag());
    CaseOptionNotable.SetCaption(CaseOptionNotable.Tag());
    for (int k = 1; k <= 2; ++k) IntEnonce(k).SetForeColor(tk::kWindowText);
    CaseOptionNegligeable.SetForeColor(tk::kWindowText);
    CaseOptionNotable.SetForeColor(tk::kWindowText);

    for (int k = 1; k <= 4; ++k) Freq(k).Cls();
    CaseExprimer.SetValue(tk::vbUnchecked);
    CaseExprimer.SetVisible(xCorrel == 0);
    CadreExprimer.SetVisible(false);
    Fonction(2).SetVisible(ModeDistribution != 3 && VoirS != 0);
    const std::string u = DisLabel == "¤s}2#" ? "}2#" : DisLabel == "s}2#" ? "@2{0#" : "";
    Dessine(EtiFonction(0), "s" + u + "=" + FormateNombre(EtyS, dec), 2150);
    EtiFonction(1).Cls();
    EtiFonction(2).Cls();

    for (int k = 1; k <= 3; ++k) {
      MinAbscisses[size_t(k)] = Minabscisse;
      MaxAbscisses[size_t(k)] = Maxabscisse;
    }
    const int m = Coordonnees.UBound();
    OrdonneesCourbes.resize(size_t(std::max(m, 0) + 1), std::array<double, 4>{});
    for (int i = 1; i <= m; ++i) OrdonneesCourbes[size_t(i)][1] = Coordonnees(i);

    auto ecart = [&](const std::string& code) {
      PrepareEcart(code, LaCourbe, LaCourbe2, DisMinimumE, DisMaximumE, MinabscisseE, MaxabscisseE, CentreEcart,
                   Coordonnees2, TitreEcart, DisTagEcart);
    };
    if (ModeDistribution == 2) {
      test1(1).Cls();
      test1(2).Cls();
      Etoiles.SetCaption("");
    } else {
      AfficheTest();
    }
    if (ModeDistribution == 1 || ModeDistribution == 3) {
      if (UnEcart != 0) {
        if (ModeDistribution == 3) MelangeQEcart[1] = XP[0];
        ecart(ModeDistribution == 1 ? "psi" : "phi");
      } else if (VR > 1) {
        EtiquetteEcart = EtiquetteParametre;
        RetireNegligeableNotable();
      }
    }

    for (int k = 1; k <= 3; ++k) {
      IntEnonce(k).SetCaption("");
      if (!(k == 3 && CourbeEcartPresente)) {
        Courbe(k).SetBackColor(Fond);
        CadreCourbe(k).SetBackColor(Fond);
        Dis(k).SetBackColor(Fond);
        Message(k).SetBackColor(Fond);
        CopieCourbe(Courbe(k), LaCourbe);
      }
      Message(k).SetTag(Feuille.Lit(ChampQuilvar::Message, CDistri).Tag());
    }
    const bool anglais = Langue == 1;
    CaseOptionIntervalle.SetCaption(CourbeEcartPresente ? (anglais ? "de&Viation" : "éca&Rt")
                                                        : (anglais ? "inter&Val" : "inter&Valle"));
    BoutonCalcule.SetTag("");
    IntEnonce(1).SetTag("n");
    IntEnonce(2).SetTag("n");
    if (Initiale != 0) CaseTest.SetCaption(std::string("\"") + (anglais ? "Baye&Sian test" : "te&St bayésien") + "\"");
    if (D == 0 && ModeCorrelation > 0) {
      CaseTest.SetCaption(RemplaceTexte(CaseTest.Caption(), "usuel ", ""));
      CaseTest.SetCaption(RemplaceTexte(CaseTest.Caption(), "usual ", ""));
    }
    const int k = Courbe(2).Visible() ? 2 : 1;
    Enonces.SetBackColor(Courbe(k).BackColor());
    CadreEnonces.SetBackColor(Courbe(k).BackColor());
    ListeResultats.SetBackColor(Courbe(k).BackColor());
    if (AutoCalculeEnonce != 0) CalculeEnonces();
    tk::SetMousePointer(tk::vbDefault);
  } catch (const std::exception& e) {
    tk::SetMousePointer(tk::vbDefault);
    AfficheErreurExecution(NumeroErreur(e));
  }
}

void PIF::PrepareEcart(const std::string& code, tk::PictureBox& LaCourbe, tk::PictureBox& LaCourbe2,
                       double DisMinimumE, double DisMaximumE, double MinabscisseE, double MaxabscisseE,
                       double CentreEcart, Tableau<double>& Coordonnees2, const std::string& TitreEcart,
                       const std::string& DisTagEcart) {
  CodesDistri[2] = code;
  MelangeAEcart[1] = 0;
  MinimaDistri[2] = DisMinimumE;
  MaximaDistri[2] = DisMaximumE;
  MinAbscisses[3] = MinabscisseE;
  MaxAbscisses[3] = MaxabscisseE;
  CentresDistri[2] = CentreEcart;
  CourbeEcartPresente = true;
  Courbe(3).SetTag("");
  Courbe(3).SetPicture(LaCourbe2.Image());
  Courbe(3).SetScaleLeft(LaCourbe2.ScaleLeft());
  Courbe(3).SetScaleWidth(LaCourbe2.ScaleWidth());
  Courbe(3).SetScaleTop(LaCourbe2.ScaleTop());
  Courbe(3).SetScaleHeight(LaCourbe.ScaleHeight());
  for (int i = 1; i <= Coordonnees2.UBound() && size_t(i) < OrdonneesCourbes.size(); ++i)
    OrdonneesCourbes[size_t(i)][2] = Coordonnees2(i);
  if (ParametreVR > 1) RetireNegligeableNotable();
  Dessine(EtiDis(1), TitreEcart, 20000);
  Dessine(Distribution(1), DisTagEcart, 20000);
}

void PIF::RetireNegligeableNotable() {
  CaseOptionNegligeable.SetValue(tk::vbUnchecked);
  CaseOptionNegligeable_Click();
  CaseOptionNotable.SetValue(tk::vbUnchecked);
  CaseOptionNotable_Click();
  CaseOptionNegligeable.SetVisible(false);
  CaseOptionNotable.SetVisible(false);
  Courbe(1).SetTag("");
  Courbe(2).SetTag("");
}

// ---- The options ----

void PIF::CaseOptionIntervalle_Click() {
  const bool v = CaseOptionIntervalle.Checked();
  CadreCourbe(3).SetVisible(v);
  IntEnonce(3).SetVisible(v);
}

void PIF::CaseOptionNegligeable_Click() {
  const bool v = CaseOptionNegligeable.Checked();
  CadreCourbe(1).SetVisible(v);
  IntEnonce(1).SetVisible(v);
}

void PIF::CaseOptionNotable_Click() {
  const bool v = CaseOptionNotable.Checked();
  CadreCourbe(2).SetVisible(v);
  IntEnonce(2).SetVisible(v);
}

void PIF::CaseTest_Click() {
  const bool v = CaseTest.Checked();
  for (int i = 0; i <= 2; ++i) test1(i).SetVisible(v);
  Etoiles.SetVisible(v);
}

void PIF::CaseFrequentistes_Click() {
  CadreFrequentistes.SetVisible(CaseFrequentistes.Checked());
  VoirFrequentistes = true;
  // Ticked after a computation, the procedures of that computation fill
  // their box at once rather than waiting for the next one.
  if (CaseFrequentistes.Checked() && CaseFrequentistes.Visible() && BoutonCalcule.Tag() == "1") CalculeEnonces();
}

void PIF::CaseLimites_Click() {
  const bool v = CaseLimites.Checked();
  EtapeSansErreur([&] {
    if (v) Lim(1).SetValue(true);
  });
  EtapeSansErreur([&] {
    Limite(2).SetVisible(CaseLimites.Value() != tk::vbUnchecked);
    EtiFonction(2).SetVisible(CaseLimites.Value() != tk::vbUnchecked);
  });
  EtapeSansErreur([&] {
    CadreFrequentistes.SetVisible(CaseFrequentistes.Checked() && CaseFrequentistes.Visible() && VoirFrequentistes &&
                                  FrequentistesDisponibles != 0);
  });
  DonneFocus(Limite(1));
  DonneFocus(Limite(2));
}

void PIF::Lim_Click(int Index) {
  if (Index == 1) {
    DonneFocus(Limite(1));
  } else {
    EtapeSansErreur([this] { CaseLimites.SetValue(tk::vbUnchecked); });
    DonneFocus(Proba);
  }
}
