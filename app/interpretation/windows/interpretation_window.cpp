// The interpretation window's set-up for one distribution of a means window,
// its load and unload with the inputs kept for the next opening, and the
// options that show and hide its parts.
#include "app/interpretation/windows/interpretation_window.h"

#include <algorithm>
#include <exception>

#include "app/distributions/codes/distribution_codes.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/application.h"
#include "app/shared/windows/significance_panel.h"
#include "app/support/list_helpers.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/caught_errors.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// Used by Charge only when no list was kept. It has no final comma because Charge adds one before
// the fill.
constexpr const char* kProbabilites = "0.90,0.95,0.975,0.99,0.999";

// A marked-up text drawn to fit its picture, which keeps it as its tag.
void Dessine(tk::PictureBox& p, const std::string& texte, float largeur) {
  DessineTexteEnrichi(0, 1, largeur, kTailleEnrichi, kIndiceEnrichi, texte, p);
}

// The caller's curve shown in one of this window's pictures, in its scale.
void MontreCourbe(tk::PictureBox& cible, const CourbeDessinee& source) {
  cible.SetPicture(source.Image);
  cible.SetScaleLeft(source.ScaleLeft);
  cible.SetScaleTop(source.ScaleTop);
  cible.SetScaleWidth(source.ScaleWidth);
  cible.SetScaleHeight(source.ScaleHeight);
}

}  // namespace

// The form is built at the first call and the same object is returned by later ones. Loading and
// unloading therefore act on one lasting object, and whatever belongs to one distribution has to
// be reset at each set-up.
PIF& FenetrePIF() {
  static PIF fenetre;
  return fenetre;
}

void InstalleFenetreInterpretation() {
  // The hook holds a function and not the window, so installing it does not build the form; that
  // waits until the hook is first called.
  FenetreInterpretation = []() -> ContratInterpretation* { return &FenetrePIF(); };
}

PIF::PIF() : Form("PIF", tk::FormKind::Dialog) { LieEvenements(); }

// Called once, from the constructor, so the handlers stay linked through later loads and unloads.
// They capture this, which remains valid because the form is a static object.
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
  // True from here to the last line, so that code run by the SetText and SetValue calls below can
  // tell a restored value from a typed one.
  chargement_ = true;
  E([this] { PlaceFeuille(*this); });
  E([this] {
    if (Langue == 1) TextesPIF(*this);
  });
  E([this] { BoutonAide.SetCaption(FenetreMdi().M_Aide(1).Tag()); });
  E([this] { CaseFrequentistes.SetVisible(FrequentistesDisponibles != 0); });
  // The kept VoirFrequentistes has to be read before CaseFrequentistes_Click is called, because
  // that handler sets it to true whatever the box holds.
  E([this] {
    if (VoirFrequentistes) CaseFrequentistes.SetValue(tk::vbChecked);
  });
  E([this] { CaseFrequentistes_Click(); });
  E([this] { CadreFrequentistes.SetVisible(FrequentistesDisponibles != 0); });
  E([this] {
    if (DeuxLimites) CaseLimites.SetValue(tk::vbChecked);
  });
  E([this] { CaseOptionNotable.SetCaption("no&Table?"); });
  // The tags keep the original captions, from which PrepareCourbes restores them for each
  // distribution. This must follow the translation and the caption set just above, or the tags
  // would hold the wrong texts.
  E([this] {
    CaseOptionNegligeable.SetTag(CaseOptionNegligeable.Caption());
    CaseOptionNotable.SetTag(CaseOptionNotable.Caption());
  });
  // An empty list means that nothing was kept, so the chosen probability starts again together
  // with the list.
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
  // 0 means that no choice was kept, and the buttons stay as they are. Decharge stores 1 or 2,
  // which are the indexes used here.
  E([this] {
    if (ChoixLimGarantie > 0) Lim(ChoixLimGarantie).SetValue(true);
  });
  E([this] { Fonction(ChoixFonctionX ? 1 : 2).SetValue(true); });
  E([this] { FonctionX.SetText(TexteFonctionX); });
  // A count of 0 is read as none kept: the limits then start with 3 decimals and the probabilities
  // with 2. Box 1 belongs to the probabilities and box 2 to the limits.
  if (DecimalesLimites == 0) DecimalesLimites = 3;
  if (DecimalesProbabilites == 0) DecimalesProbabilites = 2;
  E([this] { Decimales(2).SetText(std::to_string(DecimalesLimites)); });
  E([this] { Decimales(1).SetText(std::to_string(DecimalesProbabilites)); });
  E([this] { Etoiles.SetForeColor(0x800000); });
  chargement_ = false;
}

// The counterpart of Charge: a kept input needs a line in both, or it is lost between two
// openings.
void PIF::Decharge() {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  // The items are joined without a final comma, so 0.90 and 0.95 give "0.90,0.95". An empty list
  // gives an empty text, which makes Charge go back to the starting list.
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
  // When the distribution did not offer the procedures their option is hidden, and the frame's
  // state says nothing about the user's choice. The kept value is then left alone.
  E([this] {
    if (CaseFrequentistes.Visible()) VoirFrequentistes = CadreFrequentistes.Visible();
  });
  // PrepareCourbes resizes this table, and a resize fills only the rows it adds. Emptying it here
  // makes the next opening start from zeros.
  OrdonneesCourbes.clear();
}

// ---- The set-up ----

void PIF::InitialisePIF(EntreeInterpretation& a) {
  try {
    OuvrePIF(a.xCorrel);
    DimensionneCadres(a);
    PrendValeurs(a);
    if (a.Initiale != 0)
      SetCaption(a.Feuille.Legendes().Finale);
    else
      SetCaption(Langue == 1 ? "fiducial Bayesian distribution" : "distribution fiducio-bayésienne");
    // A scale of 0 gives no distribution to state anything about. The return comes before the
    // hourglass is set, so the pointer needs no restoring, and the unload still keeps the inputs
    // through Decharge.
    if (a.E == 0) {
      DechargeFeuille(*this);
      return;
    }
    tk::SetMousePointer(tk::vbHourglass);
    PrepareOptions(a);
    PrepareCourbes(a);
    PrepareModes(a);
    PrepareFonds(a);
    PrepareLegendes(a);
    if (a.AutoCalculeEnonce != 0) CalculeEnonces();
    tk::SetMousePointer(tk::vbDefault);
  } catch (const std::exception& e) {
    // Restored before the message is shown, so the user does not answer it under an hourglass.
    tk::SetMousePointer(tk::vbDefault);
    AfficheErreurExecution(NumeroErreur(e));
  }
}

// The kept results cleared, the window loaded and placed, its list emptied.
void PIF::OuvrePIF(int16_t xCorrel) {
  // These results belong to the previous distribution. CourbeEcartPresente in particular must fall
  // back to false, since only PrepareEcart raises it and both PrepareFonds and PrepareLegendes
  // read it.
  TypesIntervalle = {};
  Limites1 = {};
  Limites2 = {};
  MinimaDistri = {};
  MaximaDistri = {};
  CourbeEcartPresente = false;
  ModeCorrelation = xCorrel;

  // A window that is already open is not loaded again, so Charge does not run and the inputs on
  // screen stay.
  if (!Loaded()) Load();
  if (ExisteFenetreMdi()) {
    SetTop(FenetreMdi().Top() + 250);
    SetLeft(FenetreMdi().Left() + 200);
  }
  CadreListe.SetVisible(false);
  ListeResultats.Clear();
}

// The curve frames take the caller's sizes and are stacked, frame 3 on top,
// each below the gap of its option.
void PIF::DimensionneCadres(EntreeInterpretation& a) {
  EntreeQuilvar& Feuille = a.Feuille;
  const GeometrieCourbeQuilvar geometrie = Feuille.GeometrieCourbe();
  // The top of frame 3 also serves as the gap between frames. Frame 3 is not moved here, so a
  // second set-up finds the same gap.
  const int g = CadreCourbe(3).Top();
  const int h = geometrie.HauteurCadre, l = geometrie.LargeurCadre;
  // Height() - ScaleHeight() is what the border and title take, added to the inner height wanted.
  // With a gap of 100 and frames of 2000 the tops are 100, 2200 and 4300, and the last frame ends
  // at 6300, exactly 3 gaps plus 3 frames.
  SetHeight(3 * g + 3 * h + Height() - ScaleHeight());
  for (int k = 1; k <= 3; ++k) {
    CadreCourbe(k).SetHeight(h);
    CadreCourbe(k).SetWidth(l);
    Courbe(k).SetHeight(a.LaCourbe.Hauteur);
    Courbe(k).SetWidth(geometrie.LargeurCourbe);
    Message(k).SetTop(geometrie.HautMessage);
    Message(k).SetWidth(geometrie.LargeurMessage);
  }
  SetWidth(CadreCourbe(1).Left() + l + Width() - ScaleWidth());
  SetIcon(Feuille.IconeFenetre());
  const LegendesQuilvar legendes = Feuille.Legendes();
  BoutonCalcule.SetCaption(legendes.Calcule);
  EtiDeci.SetCaption(legendes.Decimales);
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
  // Centred in the stretch between the tops of the two button frames: with tops at 2200 and 4300
  // and a height of 500 it goes to 3000, leaving 800 on each side.
  CadreOperations.SetTop(CadreBoutonscourbe(1).Top() +
                         (CadreBoutonscourbe(2).Top() - CadreBoutonscourbe(1).Top() - CadreOperations.Height()) / 2);
  if (ExisteFenetreMdi()) {
    operation.SetPicture(FenetreMdi().operation(0).Picture());
    operation.SetDragIcon(FenetreMdi().operation(0).DragIcon());
  }
}

// The distribution's values and mixture copied into the window's own.
void PIF::PrendValeurs(EntreeInterpretation& a) {
  // Outside the correlation mode the deviation takes the effect's label. The argument is a
  // reference, so the caller's structure changes as well.
  if (a.xCorrel == 0) a.DisLabelEcart = a.DisLabel;
  ModeRepartition = a.FRepartition;
  ModeDistribution = a.CDistri;
  AvecEcart = a.UnEcart != 0;
  EtiquetteParametre = a.DisLabel;
  EtiquetteEcart = a.DisLabelEcart;
  EffetObserve = a.EffetObs;
  EcartTypeS = a.EtyS;
  DecimalesDistribution = a.dec;

  // The arrays count from 1 and their element 0 is unused, hence n + 1 places. A negative number
  // of components counts as none.
  const size_t n = size_t(std::max(a.Loi.K(), 0));
  for (auto* m : {&MelangePoids, &MelangeP, &MelangeQ, &MelangeR, &MelangeS, &MelangeA, &MelangeD, &MelangeE})
    m->assign(n + 1, 0.0);
  MelangeAEcart = {};
  MelangeQEcart = {};
  for (size_t i = 1; i <= n; ++i) {
    MelangePoids[i] = a.Loi.Poids[i];
    MelangeP[i] = a.Loi.Param1[i];
    MelangeQ[i] = a.Loi.Param2[i];
    MelangeR[i] = a.Loi.Param3[i];
    MelangeS[i] = a.Loi.Param4[i];
    MelangeA[i] = a.Loi.NonCentre[i];
    MelangeD[i] = a.Loi.Position[i];
    MelangeE[i] = a.Loi.Echelle[i];
    // at() checks the index: a mixture with more components than these arrays hold throws, which
    // InitialisePIF catches, instead of writing past their end.
    MelangeAEcart.at(i) = a.Loi.NonCentre[i];
    MelangeQEcart.at(i) = a.Loi.Param2[i];
  }
  // Place 1 is for the effect and place 2 for the deviation. Both start with the effect's values,
  // so place 2 is usable even when there is no deviation; otherwise PrepareEcart replaces its
  // code, centre and bounds.
  for (int i = 1; i <= 2; ++i) {
    CodesDistri[size_t(i)] = a.Loi.Code;
    DistriD[size_t(i)] = a.D;
    DistriE[size_t(i)] = a.E;
    CentresDistri[size_t(i)] = a.Centre;
    MinimaDistri[size_t(i)] = a.DisMinimum;
    MaximaDistri[size_t(i)] = a.DisMaximum;
  }
  StatistiqueF = a.F;
  ParametreR = a.R;
  ParametreVR = a.VR;
}

// The frequentist procedures, the test and the function of the parameter,
// as the distribution allows them.
void PIF::PrepareOptions(EntreeInterpretation& a) {
  CaseFrequentistes.SetVisible(a.Loi.Code != CodeR && a.CPrediction == 0 && a.CFrequentistes != 0);
  // The box of the procedures goes with their option, which a prediction hides too.
  if (!CaseFrequentistes.Visible()) CadreFrequentistes.SetVisible(false);
  if (a.CPrediction != 0 || ModeDistribution == 2) {
    CaseTest.SetVisible(false);
    CaseTest.SetValue(tk::vbUnchecked);
  }
  // PrepareCourbes hides the other function in this mode, so the first one must be the selected
  // one.
  if (ModeDistribution == 3) Fonction(1).SetValue(true);
}

// The pictures cleared and kept, the titles, the three curves' options and
// the function's inputs; then the abscissa ranges and the curve's ordinates.
void PIF::PrepareCourbes(EntreeInterpretation& a) {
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
  // With VR above 1 and a deviation, the effect's title and distribution are not drawn;
  // PrepareEcart then draws the deviation's in the pictures of index 1.
  if (a.VR == 1 || a.UnEcart == 0) {
    Dessine(EtiDis(2), a.Titre, 20000);
    Dessine(Distribution(2), a.DisTag, 20000);
  }

  // Undoes what RetireNegligeableNotable may have left from an earlier distribution. The handlers
  // are called outright so that the frames follow even if setting the value raises no click, for
  // instance when the box was already ticked.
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
  CaseExprimer.SetVisible(a.xCorrel == 0);
  CadreExprimer.SetVisible(false);
  Fonction(2).SetVisible(ModeDistribution != 3 && a.VoirS != 0);
  // The suffix of the label is carried over to s: "¤s}2#" makes the text begin with "s}2#=",
  // "s}2#" makes it begin with "s@2{0#=", and other labels leave a plain "s=".
  const std::string u = a.DisLabel == "¤s}2#" ? "}2#" : a.DisLabel == "s}2#" ? "@2{0#" : "";
  Dessine(EtiFonction(0), "s" + u + "=" + FormateNombre(a.EtyS, a.dec), 2150);
  EtiFonction(1).Cls();
  EtiFonction(2).Cls();

  // All three curves start with the effect's range; PrepareEcart replaces that of curve 3.
  for (int k = 1; k <= 3; ++k) {
    MinAbscisses[size_t(k)] = a.Minabscisse;
    MaxAbscisses[size_t(k)] = a.Maxabscisse;
  }
  const int m = a.Coordonnees.UBound();
  // Row i holds point i, with the effect in column 1 and the deviation in column 2, filled by
  // PrepareEcart. With 200 points there are 201 rows, row 0 being unused; with none, a single row
  // remains and the loop does not run.
  OrdonneesCourbes.resize(size_t(std::max(m, 0) + 1), std::array<double, 4>{});
  for (int i = 1; i <= m; ++i) OrdonneesCourbes[size_t(i)][1] = a.Coordonnees(i);
}

// By mode: the significance test, and the deviation's distribution on
// curve 3 or the interval curve alone.
void PIF::PrepareModes(EntreeInterpretation& a) {
  if (ModeDistribution == 2) {
    test1(1).Cls();
    test1(2).Cls();
    Etoiles.SetCaption("");
  } else {
    AfficheTest();
  }
  if (ModeDistribution == 1 || ModeDistribution == 3) {
    if (a.UnEcart != 0) {
      // In mode 3 the deviation's parameter is the first one of the mixture, not the second that
      // PrendValeurs copied.
      if (ModeDistribution == 3) MelangeQEcart[1] = a.Loi.Param1[1];
      PrepareEcart(ModeDistribution == 1 ? "psi" : "phi", a);
    } else if (a.VR > 1) {
      EtiquetteEcart = EtiquetteParametre;
      RetireNegligeableNotable();
    }
  }
}

// The curves take the caller's picture and background, but for the
// deviation's curve 3.
void PIF::PrepareFonds(EntreeInterpretation& a) {
  for (int k = 1; k <= 3; ++k) {
    IntEnonce(k).SetCaption("");
    // PrepareEcart has already put the deviation's picture and scale in curve 3, which this copy
    // would overwrite. The test relies on PrepareModes having run first.
    if (!(k == 3 && CourbeEcartPresente)) {
      Courbe(k).SetBackColor(a.Fond);
      CadreCourbe(k).SetBackColor(a.Fond);
      Dis(k).SetBackColor(a.Fond);
      Message(k).SetBackColor(a.Fond);
      MontreCourbe(Courbe(k), a.LaCourbe);
    }
    Message(k).SetTag(a.Feuille.TypeCourbeMessage(a.CDistri));
  }
}

// The captions and marks left for the computation, and the statements'
// background.
void PIF::PrepareLegendes(EntreeInterpretation& a) {
  const bool anglais = Langue == 1;
  CaseOptionIntervalle.SetCaption(CourbeEcartPresente ? (anglais ? "de&Viation" : "éca&Rt")
                                                      : (anglais ? "inter&Val" : "inter&Valle"));
  // CaseFrequentistes_Click computes only when this tag is "1", so emptying it keeps a tick from
  // starting a computation on a distribution not yet computed.
  BoutonCalcule.SetTag("");
  IntEnonce(1).SetTag("n");
  IntEnonce(2).SetTag("n");
  if (a.Initiale != 0) CaseTest.SetCaption(std::string("\"") + (anglais ? "Baye&Sian test" : "te&St bayésien") + "\"");
  if (a.D == 0 && ModeCorrelation > 0) {
    CaseTest.SetCaption(RemplaceTexte(CaseTest.Caption(), "usuel ", ""));
    CaseTest.SetCaption(RemplaceTexte(CaseTest.Caption(), "usual ", ""));
  }
  // Reads the backgrounds given by PrepareFonds, so it must come after it.
  const int k = Courbe(2).Visible() ? 2 : 1;
  Enonces.SetBackColor(Courbe(k).BackColor());
  CadreEnonces.SetBackColor(Courbe(k).BackColor());
  ListeResultats.SetBackColor(Courbe(k).BackColor());
}

void PIF::PrepareEcart(const std::string& code, EntreeInterpretation& a) {
  CodesDistri[2] = code;
  // Replaces the noncentrality copied from the effect by PrendValeurs: the deviation's
  // distribution is taken without one.
  MelangeAEcart[1] = 0;
  MinimaDistri[2] = a.DisMinimumE;
  MaximaDistri[2] = a.DisMaximumE;
  MinAbscisses[3] = a.MinabscisseE;
  MaxAbscisses[3] = a.MaxabscisseE;
  CentresDistri[2] = a.CentreEcart;
  CourbeEcartPresente = true;
  Courbe(3).SetTag("");
  // The deviation's curve keeps the height of the effect's scale.
  CourbeDessinee ecart = a.LaCourbe2;
  ecart.ScaleHeight = a.LaCourbe.ScaleHeight;
  MontreCourbe(Courbe(3), ecart);
  // The table was sized on the effect's points, so extra points of the deviation are dropped: with
  // 200 for the effect and 250 here, only the first 200 are stored.
  for (int i = 1; i <= a.Coordonnees2.UBound() && size_t(i) < OrdonneesCourbes.size(); ++i)
    OrdonneesCourbes[size_t(i)][2] = a.Coordonnees2(i);
  if (ParametreVR > 1) RetireNegligeableNotable();
  Dessine(EtiDis(1), a.TitreEcart, 20000);
  Dessine(Distribution(1), a.DisTagEcart, 20000);
}

// The boxes are unticked before they are hidden, because it is their handlers that hide the frames
// and statements; hiding the boxes alone would leave those on show.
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
  // Set on an untick as well. CaseLimites_Click reads it, and Decharge replaces it with the
  // frame's real state when the option is visible.
  VoirFrequentistes = true;
  // Ticked after a computation, the procedures of that computation fill
  // their box at once rather than waiting for the next one.
  if (CaseFrequentistes.Checked() && CaseFrequentistes.Visible() && BoutonCalcule.Tag() == "1") CalculeEnonces();
}

void PIF::CaseLimites_Click() {
  const bool v = CaseLimites.Checked();
  // Two limits only make sense when the limits are the input, so ticking selects that mode.
  // Lim_Click unticks this box for the other mode, and since an untick selects nothing here, the
  // two handlers do not call each other endlessly.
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
  // The second limit is asked last, so with two limits typing goes on there; with one limit its
  // box has just been hidden.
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
