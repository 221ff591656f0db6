// PIF: the fiducial-Bayesian interpretation window. A means window hands it
// one of its distributions (of an effect, a standard deviation, a calibrated
// effect or a correlation) with the curve it drew; the window shows three
// copies of the curve, for the negligible effect, the notable effect and the
// interval, with the significance-test panel and the calculation inputs.
// One window serves the whole run: the inputs its unload keeps come back at
// its next load.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/mainwindow/window_tables.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class EvaluateurEnonces;
struct TextesEnonces;
struct DonneesEnonces;
struct ResultatsEnonces;

class PIF : public tarvo::tk::Form, public ContratInterpretation {
 public:
  PIF();

  // Hides the three read-outs Message(1) to Message(3).
  void CacheMessages();
  void InitialisePIF(EntreeInterpretation& a) override;
  tarvo::tk::Form& Feuille() override { return *this; }
  // The statements computed from the boxes and shown on the curves, with
  // the summary box, the results list and the interval marks.
  void CalculeEnonces();
  // Adds the plain form of a marked-up text to the results list.
  void ResultatAscii(const std::string& Q);
  // A statement at the foot of curve picture C, a guarantee at its top.
  void AfficheEnonce(tarvo::tk::PictureBox& C, const std::string& CX);
  void afficheGarantie(tarvo::tk::PictureBox& C, const std::string& CX);
  // The evaluations of the statements; null for the distributions' own.
  EvaluateurEnonces* Evaluateur = nullptr;

  // Kept from one opening to the next.
  std::string ListeProbabilites, ProbabiliteChoisie, TexteLimite1, TexteLimite2, TexteFonctionX;
  bool DeuxLimites = false, ChoixFonctionX = false, VoirFrequentistes = false, RefaireTest = false;
  int16_t ChoixLimGarantie = 0, DecimalesLimites = 0, DecimalesProbabilites = 0;

  // Set up at each opening. Arrays run from 1 (element 0 unused); the
  // mixture arrays hold one element per component.
  int16_t ModeDistribution = 0, ModeCorrelation = 0, ModeRepartition = 0, DecimalesDistribution = 0;
  bool AvecEcart = false, CourbeEcartPresente = false;
  std::string EtiquetteParametre, EtiquetteEcart;
  double EffetObserve = 0, EcartTypeS = 0, StatistiqueF = 0, ParametreR = 0, ParametreVR = 0;
  std::array<std::string, 3> CodesDistri;
  std::array<double, 3> DistriD{}, DistriE{}, CentresDistri{}, MinimaDistri{}, MaximaDistri{};
  std::vector<double> MelangePoids, MelangeP, MelangeQ, MelangeR, MelangeS, MelangeA, MelangeD, MelangeE;
  std::array<double, 3> MelangeAEcart{}, MelangeQEcart{};
  std::array<double, 4> MinAbscisses{}, MaxAbscisses{};
  // OrdonneesCourbes[i][c]: point i (from 1) of column c; column 1 the
  // curve, 2 its deviation, 0 and 3 stay 0.
  std::vector<std::array<double, 4>> OrdonneesCourbes;
  // By curve 1 to 3: the kind of shaded interval and its limits.
  std::array<int16_t, 4> TypesIntervalle{};
  std::array<double, 4> Limites1{}, Limites2{};

  // The left column.
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> EtiDis{this, "EtiDis"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> Distribution{this, "Distribution"};
  tarvo::tk::Frame CadreCalcul{this, "CadreCalcul"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Limite{this, "Limite"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> EtiFonction{this, "EtiFonction"};
  tarvo::tk::CheckBox CaseLimites{this, "CaseLimites"};
  tarvo::tk::ComboBox Proba{this, "Proba"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> Lim{this, "Lim"};
  tarvo::tk::CommandButton BoutonCalcule{this, "BoutonCalcule"};
  tarvo::tk::CheckBox CaseExprimer{this, "CaseExprimer"};
  tarvo::tk::Frame CadreExprimer{this, "CadreExprimer"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> Fonction{this, "Fonction"};
  tarvo::tk::TextBox FonctionX{this, "FonctionX"};
  tarvo::tk::CheckBox CasePourcent{this, "CasePourcent"};
  tarvo::tk::Frame CadreEnonces{this, "CadreEnonces"};
  tarvo::tk::PictureBox Enonces{this, "Enonces"};
  tarvo::tk::CheckBox CaseFrequentistes{this, "CaseFrequentistes"};
  tarvo::tk::Frame CadreFrequentistes{this, "CadreFrequentistes"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> Freq{this, "Freq"};
  tarvo::tk::CheckBox CaseTest{this, "CaseTest"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> test1{this, "test1"};
  tarvo::tk::Label Etoiles{this, "Etoiles"};
  tarvo::tk::Frame CadreListe{this, "CadreListe"};
  tarvo::tk::ComboBox ListeResultats{this, "ListeResultats"};
  tarvo::tk::CommandButton AgranditListeResultats{this, "AgranditListeResultats"};

  // The middle column.
  tarvo::tk::Frame CadreControle{this, "CadreContrôle"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Decimales{this, "Decimales"};
  tarvo::tk::ControlArray<tarvo::tk::HScrollBar> Ascens{this, "Ascens"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Etiq{this, "Etiq"};
  tarvo::tk::Label EtiDeci{this, "EtiDeci"};
  tarvo::tk::PictureBox CadreIntervalle{this, "CadreIntervalle"};
  tarvo::tk::CheckBox CaseOptionIntervalle{this, "CaseOptionIntervalle"};
  tarvo::tk::CheckBox CaseOptionNegligeable{this, "CaseOptionNegligeable"};
  tarvo::tk::CheckBox CaseOptionNotable{this, "CaseOptionNotable"};
  tarvo::tk::ControlArray<tarvo::tk::Label> IntEnonce{this, "IntEnonce"};
  tarvo::tk::PictureBox CadreOperations{this, "CadreOperations"};
  tarvo::tk::ImageBox operation{this, "operation"};
  tarvo::tk::PictureBox CadreBoutons{this, "CadreBoutons"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton Imprimer{this, "Imprimer"};
  tarvo::tk::CommandButton Fermer{this, "Fermer"};

  // The curves, at the right: 3 the interval on top, 1 the negligible
  // effect, 2 the notable effect.
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> CadreCourbe{this, "CadreCourbe"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> Courbe{this, "Courbe"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> Dis{this, "Dis"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Message{this, "Message"};
  tarvo::tk::ControlArray<tarvo::tk::Label> MaxAbs{this, "MaxAbs"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> CadreBoutonscourbe{this, "CadreBoutonscourbe"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EnonceProba{this, "EnonceProba"};
  // The exports of each curve and the mark that confirms one; the timer
  // hides the marks.
  tarvo::tk::ControlArray<tarvo::tk::ImageBox> BoutonTexte{this, "BoutonTexte"};
  tarvo::tk::ControlArray<tarvo::tk::ImageBox> BoutonBitmap{this, "BoutonBitmap"};
  tarvo::tk::ControlArray<tarvo::tk::ImageBox> BoutonPressePapier{this, "BoutonPressePapier"};
  tarvo::tk::ControlArray<tarvo::tk::ImageBox> BoutonOK{this, "BoutonOK"};
  tarvo::tk::Timer Chrono{this, "Chrono"};

  // The show-and-hide handlers of the options.
  void CaseOptionIntervalle_Click();
  void CaseOptionNegligeable_Click();
  void CaseOptionNotable_Click();
  void CaseTest_Click();
  void CaseFrequentistes_Click();
  void CaseLimites_Click();
  void Lim_Click(int Index);

  // The read-out of curve Index at the pointer's X, 0 at its left edge and 1
  // at its right.
  void Courbe_MouseMove(int Index, double X);
  void BoutonTexte_Click(int Index);
  void BoutonBitmap_Click(int Index);
  void BoutonPressePapier_Click(int Index);
  void Chrono_Timer();
  void Imprimer_Click();
  void BoutonAide_Click();
  void AgranditListeResultats_Click();

  // The typed inputs: decimals, probability, limits and their unit.
  void Decimales_Change(int Index);
  void Decimales_LostFocus(int Index);
  void Limite_LostFocus(int Index);
  void Proba_LostFocus();
  void CaseExprimer_Click();
  void Fonction_Click(int Index);
  // Draws the unit beside the two limit boxes.
  void AfficheUnites();

 protected:
  void Design() override;

 private:
  void LieEvenements();
  void LieEvenementsSaisie();
  void Charge();
  // While the load restores the inputs, before any distribution is set up.
  bool chargement_ = false;
  // Depth of the decimals change rules running.
  int changeDecimales_ = 0;
  void Decharge();
  // The steps of the set-up, in its order.
  void OuvrePIF(int16_t xCorrel);
  void DimensionneCadres(EntreeInterpretation& a);
  void PrendValeurs(EntreeInterpretation& a);
  void PrepareOptions(EntreeInterpretation& a);
  void PrepareCourbes(EntreeInterpretation& a);
  void PrepareModes(EntreeInterpretation& a);
  void PrepareFonds(EntreeInterpretation& a);
  void PrepareLegendes(EntreeInterpretation& a);
  // Curve 3 becomes the distribution of the deviation of the given code.
  void PrepareEcart(const std::string& code, EntreeInterpretation& a);
  // Only the interval curve stays.
  void RetireNegligeableNotable();
  // The significance-test panel of the distribution.
  void AfficheTest();
  void AfficheEnonces(const TextesEnonces& x);
  void AfficheResume(const TextesEnonces& x);
  void RemplitListeResultats(const TextesEnonces& x);
  void MarqueIntervalles(const TextesEnonces& x);
  void LieEvenementsCourbes();
  void LieEvenementsExports();
  // Opens curve k in the plot window, the road to printing it too.
  void OuvreCourbe(int k);
  void MarqueExport(int k, const tarvo::tk::ImageBox& bouton, bool devant);
  // The frequentist tests or intervals of the run into Freq(1) to Freq(4).
  void AfficheFrequentistes(const DonneesEnonces& d, const ResultatsEnonces& r);
};

// The program's one interpretation window, made at its first use.
PIF& FenetrePIF();
// The point sizes of the window's marked-up texts and of their indices.
inline constexpr float kTailleEnrichi = 8.25f, kIndiceEnrichi = 6.0f;

// Fills the means windows' slot with it.
void InstalleFenetreInterpretation();

// The window's English captions.
void TextesPIF(PIF& F);
