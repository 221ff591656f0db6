// Dosterk: the proportions window (kind "P"). One window holds one analysis of
// one group, two independent groups or a 2x2 table read as implications.
// Other windows read its controls by name, so the names are its contract.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/shown_state.h"
#include "app/platform/toolkit/text_box.h"
#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/evaluation/law_components.h"
#include "app/mainwindow/window_tables.h"
#include "app/mainwindow/window_contracts.h"
#include "app/proportions/posterior_mixtures.h"

// The implications design's cells: the code "imp", the posterior cells P1..P4
// and the counts D1..D4 ordered for the chosen implication, and the unordered
// posterior cells A11, A10, A01, A00.
struct Implication {
  std::string Code;
  std::array<double, 4> P{}, D{}, A{};
};

// The posterior as the curve's steps read it: the description's code and
// transformation, its scale, support and precision, and its moments.
struct DescriptionCourbe {
  std::string code, transfo;
  double paramTransfo = 0, facteur = 1, Inf = 0, Sup = 0, precision = 0.00001;
  double moyenne = 0, ecartType = 0;
  bool moyenneDisponible = false, ecartDisponible = false;
  // The mean taken from the 1000 draws of the range search.
  bool moyenneSimulee = false;
};

class Dosterk : public tarvo::tk::Form, public AppelantMelangeProp {
 public:
  Dosterk();

  // The controls that the mixture-prior window reads.
  tarvo::tk::Control* ControleAppelant(const std::string& nom, int index) override;

  int16_t Numero() const;
  // The computation of BoutonCalcule, by design.
  void Calcule();
  // Select-all of a text control, run by the boxes' GotFocus.
  void SelectionneTexte(tarvo::tk::TextBox& box);

  // The posterior analysis of designs 1 and 2; CEnonceProba receives the
  // statement text, unchanged when the computation stopped before it.
  void calcul(std::string& CEnonceProba);
  // The implications design: the labels of eta and H, and the computation.
  void CalculeEta(double a1b1, double a1b0, double a0b1, double a0b0, std::string& IndiceEta, std::string& IndiceH);
  void calculImpli();

  // Draws the statement text centred at the top of Courbe.
  void afficheEnonceProba(const std::string& CX);
  void InfSup_Click(int k);
  void Limite_LostFocus(int i);
  void Probabilite_LostFocus();
  void Decimales_Change(int i);
  void Decimales_LostFocus(int i);

  // Clears the results: Mode -1 (an input changed), 1 or 2 (the sample box).
  void EffaceResultats(int16_t Mode);
  Implication PrepareImplication();
  // The window's sample file, "!Tirage-P<number>.tmp" in the working folder.
  std::string FichierTirage() const;

  // Designs, models and parameters.
  void OptionPlan_Click(int Index);
  void OptionModele_Click(int Index);
  void OptionInf_Click(int Index);
  void OptionInfG_Click(int Index);
  void EtiqYule_Click();
  void OptionEta_Click(int Index);

  // Data and prior entry.
  void valeurD_Change();
  void Boite_LostFocus(tarvo::tk::TextBox& box);
  void CaseDonnees_Click();
  void BoutonI_Click(int b);
  void BoutonPermute_Click(int Index);
  void BoutonFinaleInitiale_Click();
  void CaseMelange_Click();
  // Opens the mixture-prior window for group g (1 or 2).
  void BoutonApriori_Click(int g);

  // The curve panel.
  void VoirCourbe_Click(int k);
  // X: the abscissa in the picture's scale, 0 to 1 over the curve's range.
  void Courbe_MouseMove(double X);
  void BoutonPressePapier_Click();
  void BoutonBitmap_Click();
  void BoutonTexte_Click();
  void CaseTirer_Click();
  void ListeTirages_LostFocus();

  // The observed rates in the enlarged list, or the 2x2-table statistics
  // window for two binomial groups and the implications design.
  void BoutonStats_Click();
  // Runs the computation, then opens the predictive window on its statement.
  void BoutonPredi_Click();
  // Opens the limit-curve window with the group sizes as weights.
  void BoutonFigurer_Click();

  // Window state; flags hold -1 for True.
  int16_t MiseEnPageFaite = 0;
  int16_t PlanCourant = 0;
  int16_t ChangementPlan = 0;
  int16_t ModeleCourant = 0;
  int16_t ModelePrecedent = 0;
  int16_t ParametreUnGroupe = 0;
  int16_t ParametreDeuxGroupes = 0;
  int16_t ImplicationChoisie = 0;
  int16_t TypeEnonce = 0;
  int16_t CourbeChoisie = 0;
  std::array<int16_t, 8> TirageParPlan{};
  std::array<int16_t, 8> EnonceParPlan{};
  std::array<int16_t, 5> CourbeParPlan{};
  int16_t DecimalesDistribution = 0, DecimalesLimite = 0, DecimalesProba = 0;
  int16_t NouvelleCourbe = 0;
  double MinAbscisse = 0, MaxAbscisse = 0, CentreAbscisse = 0, BorneInfEnonce = 0;
  double MinAbscisseTrace = 0, MaxAbscisseTrace = 0;
  std::vector<double> OrdonneesCourbe;
  std::vector<double> ValeursTirees;
  TableCourbesStockees CourbesCalculees;
  int16_t TirageFait = 0;
  int16_t EtatTirage = 0;
  // The count of the sample last drawn with the curve, and its statistics.
  int32_t DernierNombreTirages = 0, DernierNombreTiragesImpli = 0;
  double MoyenneTirage = 0, EcartTypeTirage = 0;
  // The value tip last shown.
  std::string DerniereAstuce;
  std::string TitreMelange, TitreMelangeBetaII;
  // The exchange with the mixture-prior window: its ten rows, mixture choice
  // and option survive from one opening to the next.
  EchangeMelangeProp EchangeMelange;
  // Never filled: the conversion's column beside the three parameters.
  Tableau<std::string> ParamSupMelange;
  int16_t GroupeMelange = 0;
  std::array<int16_t, 3> MelangeGroupe{};
  MelangeApriori Apriori;   // PoidsApriori, PApriori, QApriori, AApriori
  DescriptionFinale Finale;  // PoidsFinale ... EchelleFinale
  std::vector<double> PoidsDis, Param1Dis, Param2Dis, Param3Dis, Param4Dis, Param5Dis, PositionDis, EchelleDis;
  // PoidsDis ... EchelleDis as the evaluations by code take them.
  ComposantesLoi ComposantesDis() const {
    return {PoidsDis, Param1Dis, Param2Dis, Param3Dis, Param4Dis, Param5Dis, PositionDis, EchelleDis};
  }

  // The top strip.
  tarvo::tk::PictureBox CadreGroupes{this, "CadreGroupes"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionPlan{this, "OptionPlan"};
  tarvo::tk::CommandButton BoutonFermer{this, "BoutonFermer"};
  tarvo::tk::PictureBox GrandCadre{this, "GrandCadre"};

  // Choices and inputs.
  tarvo::tk::PictureBox Cadre{this, "Cadre"};
  tarvo::tk::PictureBox CadreModele{this, "CadreModele"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionModele{this, "OptionModele"};
  tarvo::tk::Label EtiqModele{this, "EtiqModele"};
  tarvo::tk::Frame CadreUnGroupe{this, "CadreUnGroupe"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionInf{this, "OptionInf"};
  tarvo::tk::PictureBox Etiqmu{this, "Etiqmu"};
  tarvo::tk::Frame CadreGroupesIndependants{this, "CadreGroupesIndependants"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionInfG{this, "OptionInfG"};
  tarvo::tk::Label EtiqYule{this, "EtiqYule"};
  tarvo::tk::Label EtiqPhiZero{this, "EtiqPhiZero"};
  tarvo::tk::Frame CadreImplication{this, "CadreImplication"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionEta{this, "OptionEta"};
  tarvo::tk::ControlArray<tarvo::tk::Label> CadreI{this, "CadreI"};
  tarvo::tk::PictureBox EtiEta{this, "EtiEta"};
  tarvo::tk::CheckBox CaseMelange{this, "CaseMelange"};
  tarvo::tk::Frame CadreMelange{this, "CadreMelange"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonApriori{this, "BoutonApriori"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> EtiMelange{this, "EtiMelange"};
  tarvo::tk::ControlArray<tarvo::tk::ComboBox> ListeBetas{this, "ListeBetas"};

  // The data and prior tables.
  tarvo::tk::PictureBox CadreD{this, "CadreD"};
  tarvo::tk::CheckBox CaseDonnees{this, "CaseDonnees"};
  tarvo::tk::PictureBox CadreDonnees{this, "CadreDonnees"};
  tarvo::tk::Frame CadreLesDonnees{this, "CadreLesDonnees"};
  tarvo::tk::PictureBox CadreInitiale{this, "CadreInitiale"};
  tarvo::tk::Frame CadreLInitiale{this, "CadreLInitiale"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> valeurD{this, "valeurD"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> valeurI{this, "valeurI"};
  tarvo::tk::ControlArray<tarvo::tk::Label> CadreValeur{this, "CadreValeur"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Etiqg{this, "Etiqg"};
  tarvo::tk::Label Etiqng1{this, "Etiqng1"};
  tarvo::tk::Label Etiqng2{this, "Etiqng2"};
  tarvo::tk::Label Etiqn1{this, "Etiqn1"};
  tarvo::tk::Label Etiqn0{this, "Etiqn0"};
  tarvo::tk::Label Etiqn{this, "Etiqn"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> CadreBoutons{this, "CadreBoutons"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonI{this, "BoutonI"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonPermute{this, "BoutonPermute"};
  tarvo::tk::CommandButton BoutonFinaleInitiale{this, "BoutonFinaleInitiale"};

  tarvo::tk::PictureBox NomDis{this, "NomDis"};
  tarvo::tk::ComboBox ListeBetasFinale{this, "ListeBetasFinale"};
  tarvo::tk::PictureBox EtiIndice{this, "EtiIndice"};
  tarvo::tk::TextBox bof{this, "bof"};
  tarvo::tk::ListBox ListeStats{this, "ListeStats"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Message{this, "Message"};

  // Statement, limits and probabilities.
  tarvo::tk::PictureBox CadreLimite{this, "CadreLimite"};
  tarvo::tk::Frame CadreEnonces{this, "CadreEnonces"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> InfSup{this, "InfSup"};
  tarvo::tk::Frame CadreL{this, "CadreL"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionLimite{this, "OptionLimite"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Limite{this, "Limite"};
  tarvo::tk::TextBox Probabilite{this, "Probabilite"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Proba{this, "Proba"};
  tarvo::tk::PictureBox CadreCalculer{this, "CadreCalculer"};
  tarvo::tk::CommandButton BoutonCalcule{this, "BoutonCalcule"};
  tarvo::tk::CommandButton BoutonPredi{this, "BoutonPredi"};
  tarvo::tk::CommandButton BoutonStats{this, "BoutonStats"};
  tarvo::tk::CommandButton BoutonFigurer{this, "BoutonFigurer"};
  tarvo::tk::Frame CadreIntegation{this, "CadreIntegation"};
  tarvo::tk::Slider PointsIntegre{this, "PointsIntegre"};
  tarvo::tk::Label EtiqPrecision{this, "EtiqPrecision"};
  tarvo::tk::Frame CadreDecimales{this, "CadreDecimales"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Decimales{this, "Decimales"};
  tarvo::tk::ControlArray<tarvo::tk::HScrollBar> Ascens{this, "Ascens"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiDec{this, "EtiDec"};
  tarvo::tk::Frame CadreListe{this, "CadreListe"};
  tarvo::tk::ListBox ListeResultats{this, "ListeResultats"};
  tarvo::tk::CommandButton AgranditListeResultats{this, "AgranditListeResultats"};

  // The curve, its exports, the sample and the moments.
  tarvo::tk::Frame CadreVoirCourbe{this, "CadreVoirCourbe"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> VoirCourbe{this, "VoirCourbe"};
  tarvo::tk::PictureBox CadreCourbe{this, "CadreCourbe"};
  tarvo::tk::PictureBox Courbe{this, "Courbe"};
  tarvo::tk::Label MinAbs{this, "MinAbs"};
  tarvo::tk::Label MaxAbs{this, "MaxAbs"};
  tarvo::tk::PictureBox CadreBoutonscourbe{this, "CadreBoutonscourbe"};
  tarvo::tk::ImageBox BoutonOK{this, "BoutonOK"};
  tarvo::tk::ImageBox BoutonPressePapier{this, "BoutonPressePapier"};
  tarvo::tk::ImageBox BoutonBitmap{this, "BoutonBitmap"};
  tarvo::tk::ImageBox BoutonTexte{this, "BoutonTexte"};
  tarvo::tk::PictureBox EnonceProba{this, "EnonceProba"};
  tarvo::tk::Frame CadreTirer{this, "CadreTirer"};
  tarvo::tk::CheckBox CaseTirer{this, "CaseTirer"};
  tarvo::tk::ComboBox ListeTirages{this, "ListeTirages"};
  tarvo::tk::Frame CadreMoments{this, "CadreMoments"};
  tarvo::tk::TextBox Moy{this, "Moy"};
  tarvo::tk::TextBox Ety{this, "Ety"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Etiqmoments{this, "Etiqmoments"};
  tarvo::tk::Label MessageSimule{this, "MessageSimule"};
  tarvo::tk::Label MessageCourbe{this, "MessageCourbe"};
  tarvo::tk::PictureBox CadreEnonce{this, "CadreEnonce"};
  tarvo::tk::Timer Chrono{this, "Chrono"};

 protected:
  void Design() override;

 private:
  // The steps of the design, in its order.
  void DesigneBandeau();
  void DesigneTableaux();
  void DesigneUnGroupe();
  void DesigneDeuxGroupes();
  void DesigneImplications();
  void DesigneMelange();
  void DesigneEnonce();
  void DesigneCourbe();
  void LieEvenements();
  void Charge();
  void Decharge();
  void MiseEnPage();
  void ToucheEnfoncee(int& keyCode, int shift);
  void FermetureDemandee(int& cancel, int mode);
  void LieEvenementsEntrees();
  void LieEvenementsPlans();
  // Selects a model button, or runs its handler when it is already selected.
  void AppliqueModele(int16_t m);
  void CouleurCourbe(tarvo::tk::Colour c);
  // The steps of the posterior analysis, in its order; CalculPosterieur holds
  // one computation's description and statement. A step that stops throws.
  struct CalculPosterieur;
  void EtapesCalcul(std::string& CEnonceProba);
  void EffaceCalcul();
  void DecritPosterieure(CalculPosterieur& c);
  void MomentsPosterieure(CalculPosterieur& c);
  void MontreMoments(const CalculPosterieur& c);
  void LegendePosterieure(CalculPosterieur& c);
  void LitEnonce(CalculPosterieur& c);
  void EffaceEnonce(const CalculPosterieur& c);
  void ProbabiliteDeLimite(CalculPosterieur& c);
  void LimiteDeProbabilite(CalculPosterieur& c);
  void MarqueIntervalleEnonce(const CalculPosterieur& c);
  void MontreEnonce(const CalculPosterieur& c, std::string& CEnonceProba);
  // The posterior's distribution function and quantile; their error flags
  // gather in c.err.
  double RepartitionPosterieure(CalculPosterieur& c, double v);
  double QuantilePosterieur(CalculPosterieur& c, double prob, int16_t mode);
  void AfficheNomDis(const std::string& code, const std::string& transfo, double paramTransfo, double facteur);
  // The curve's range; then, over a range that is not empty, its drawing with
  // the caption and the axis labels.
  void RechercheEtendue(DescriptionCourbe& d);
  void PlaceEtTraceCourbe(DescriptionCourbe& d, bool melangeListe);
  // Draws the curve, with the sample when asked, or keeps the stored one;
  // moments: the sample's mean and deviation may stand for the posterior's.
  // Neither curve nor sample drawn throws CalculEchoue.
  void TraceCourbe(DescriptionCourbe& d, int32_t& dernierNombre, bool moments);
  // Draws the text centred over the range at the ordinate y, in navy; the
  // plotter leaves the picture's abscissas running from 0 to 1 over the range.
  void CentreEnHaut(const std::string& texte, double y);
  // Marks the statement's interval [a, b], or its outside, on the axis.
  void MarqueEnonce(double a, double b, bool exterieur);
  // The frequentist list of the posterior analysis at probability p, under
  // the progress window; none when the user stopped it.
  std::optional<std::string> TexteIntervalles(double p);
  // Shows the list's heading and its text.
  void ListeIntervalles(const std::string& texte);
  void EtapesImpli();
  // What the window shows and what its read-out, exports and companion
  // windows read of the last computation: kept before a computation and put
  // back whole when it fails, so that only a computation that succeeded
  // changes them.
  struct ResultatsGardes {
    tarvo::tk::ShownState ecran;
    std::array<double, 8> abscisses;  // MinAbscisse ... EcartTypeTirage
    std::vector<double> ordonnees, tirees;
    TableCourbesStockees courbes;
    std::array<int16_t, 3> etats;  // NouvelleCourbe, TirageFait, EtatTirage
    std::array<int32_t, 2> nombres;
    std::array<int16_t, 3> melange;
    DescriptionFinale finale;
    std::array<std::vector<double>, 8> dis;
    std::array<double, 17> valeursCourbe;
  };
  ResultatsGardes GardeResultats();
  // The computation failed: the window as it was, no statement for the
  // predictive window, and "calcul impossible" in its message.
  void EchecCalcul(const ResultatsGardes& avant);
  // Thrown by a step whose computation failed.
  struct CalculEchoue {};
  void LieEvenementsEnonce();
  void LieEvenementsCourbe();
  void RemplitListeStats();
  // The mixture table turned into PoidsDis ... EchelleDis: the number of
  // components, derniere the row of the last one.
  int16_t ConvertitMelange(int16_t& derniere);
  // Column g of the prior mixture from PoidsDis ... EchelleDis.
  void GardeApriori(int g);
  // Shows the tick over the export button just used, for 2000 ms.
  void MontreCoche(tarvo::tk::Control& bouton);
  // Typing in a value box switches to the limit-given mode; Enter computes.
  void ToucheValeur(tarvo::tk::TextBox& box, int& keyCode, int shift, bool limite);
};

// The window's captions and tool tips in the interface language.
void TextesDosterk(Dosterk& F);

// Registers the factory of FenetresProportions.
void InstalleFenetresProportions();
