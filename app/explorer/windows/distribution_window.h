// Orvique: the distribution window (kind "L"). It shows one distribution of the
// catalogue with its parameters, location and scale, transformation and
// truncation, a statement panel, and the curve panel that its computations fill.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/evaluation/law_components.h"
#include "app/explorer/parameter_rules.h"
#include "app/mainwindow/distribution_handover.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/grid.h"
#include "app/platform/toolkit/line.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class Orvique;

// The window's computations and the curve's zoom, which the explorer's
// computations provide; until they are installed the window computes nothing.
class CalculsOrvique {
 public:
  virtual ~CalculsOrvique() = default;
  virtual void CalculeLaDistribution(Orvique& fenetre, int16_t mode) = 0;
  virtual void ZoomCourbeDistribution(Orvique& fenetre) = 0;
};
extern CalculsOrvique* CalculsDistribution;

// The values kept for the curve between calculations.
struct EtatCourbeDistribution {
  double AbscisseMin = 0, AbscisseMax = 0;
  double Mediane = 0;
  // The median and quartiles found with the range, and whether each was found.
  double MedianeTrouvee = 0, Quartile1 = 0, Quartile3 = 0;
  bool MedianeConnue = false, Quartile1Connu = false, Quartile3Connu = false;
  int32_t NombreTirages = 0;
  std::string TexteResultats;
  bool EchecBornes = false;
  // The last dose run: 0 done, -1 failed, -2 draws not available; its draws.
  int16_t EtatTirage = 0;
  int32_t TiragesEffectues = 0;
};

// The one-component description of the distribution shown.
struct DescriptionFenetre {
  std::vector<double> PoidsMelange, ValeursParam1, ValeursParam2, ValeursParam3, ValeursParam4, ValeursParam5,
      ValeursPosition, ValeursEchelle;
  // The vectors as the evaluation by code takes them.
  ComposantesLoi Composantes() const {
    return {PoidsMelange,  ValeursParam1, ValeursParam2,   ValeursParam3,
            ValeursParam4, ValeursParam5, ValeursPosition, ValeursEchelle};
  }
};

class Orvique : public tarvo::tk::Form, public ChoixDistribution {
 public:
  Orvique();

  // Sets the window up for a Distributions-menu item.
  void ChangeLaDistribution(tarvo::tk::Menu& M2) override;
  void CalculeLaDistribution(int16_t mode);
  void ZoomCourbeDistribution();
  // The confidence bands of the empirical distribution's sorted sample, in the
  // simple results window.
  void Cbandes(int16_t CSimule);
  // The fixed-width band study of the sample: one pass drawn on the curve, or
  // 1000 on simulated samples; its report goes to the simple results window.
  void KSbandes(int16_t CSimule);
  // The spacing mode: the action named by CaseTest's Tag ("H", "E", "I", "T") on
  // DonneesHn, and the tables of the gamma approximation to the results window.
  void SpecialEspacement();
  void FaireTableGamma();
  void FaireTablePhi2();
  // Returns 0: no threshold is formed from the shape yet; Vn is not read.
  double SeuilPhi2(int32_t& LN, double Vn);
  // Column CI of the dose simulations' files: its mean and deviation in the
  // moment boxes, its values in ComptesSpeciaux.
  void TraceUneCourbeSpeciale(int16_t& CI);
  // The dose simulations run under the progress window, then the histogram of
  // ComptesSpeciaux drawn as the curve kind GenreCourbe (1 .. 5); "Special"
  // runs nothing and draws the counts held.
  void TraceTiragesDoses(int16_t& GenreCourbe, std::string& CodeDis, int32_t& NTirages, double MuMoyenne,
                         double MuEcartType, double BetaMoyenne, double BetaEcartType, double Sigma, double Repere,
                         int16_t OptionTrace, double& BorneInf, double& BorneSup, int16_t& NClasses,
                         double& PasClasse);
  // The simulated spacing statistic TiragesHn against its exact moments and
  // approximations, in the results window, and its histogram as the curve's
  // values; CLog 0 takes the values as G = exp(-μ S). CLire is not read.
  void TraceCourbeSGamma(int16_t CLire, int32_t& NTirages, int16_t& CLog, double& SM1, double& SMLog1);
  // The older form: no beta law, no exact quantile.
  void TraceCourbeSGammaBak(int16_t CLire, int32_t& NTirages, int16_t& CLog, double& SM1, double& SMLog1);

  std::string CodeDistributionCourante();
  // Reads the five values of the distribution and the empirical data typed;
  // 0 accepted, -1 refused (the message shown and the focus on the box to mend).
  int16_t LitParametresDistribution(const std::string& code, const std::string& transformation, double& r,
                                    double& p1, double& p2, double& p3, double& p4, double& p5,
                                    std::vector<double>& donnees);
  void EffaceResultats(int16_t niveau);
  void AfficheOptionsProbabilite();
  void DisposeCadreCourbe(int16_t demande);
  void MarqueCourbePerimee(tarvo::tk::PictureBox& image);
  void CacheGrille();
  void BasculeGrille();
  void SelectionneContenu(tarvo::tk::TextBox& box);
  // The leaving rules of the boxes, also run by the reading.
  void QuitteParam(int i);
  void QuitteNonCentre(int j);

  // Window state.
  int16_t CalculSuspendu = 0;
  int16_t EnChargement = 0;
  int16_t TailleNormaleFaite = 0;
  int16_t DecimalesDistribution = 3, DecimalesLimite = 3, DecimalesProbabilite = 3;
  int16_t TypeEnonce = 1;
  int16_t TypeCourbe = 1;
  EtatCourbeDistribution EtatCourbe;
  // The ordinate maximum of each curve kind 1 to 5; 0 is automatic.
  std::array<double, 6> OrdonneesMax{};
  int16_t AxePersonnalise = 0;
  double AbscisseMinPersonnelle = 0, AbscisseMaxPersonnelle = 0;
  // The abscissa range of the picture as last drawn, and its support.
  double AbscisseMinCourbe = 0, AbscisseMaxCourbe = 0;
  double BorneInf = 0, BorneSup = 0;
  // The readout points of the last curve drawn (1 to n).
  std::vector<double> ValeursLecture;
  double LectureMin = 0, LectureMax = 0;
  std::string DerniereLecture;
  // The curves computed for the picture, reused while the inputs stay.
  TableCourbesStockees CourbesStockees;
  int16_t CourbeARetracer = 0;
  int16_t ZoomInterne = 0;
  std::vector<double> TirageCourant;
  std::vector<double> ValeursTirees;
  int16_t TirageDisponible = 0;
  std::vector<double> ComptesSpeciaux;
  // Set by a caller of TraceCourbeSGamma: the size of the samples the spacing
  // statistic was computed on, its simulated values (1 .. N), and the upper
  // limit of their histogram.
  int32_t TailleHn = 0;
  std::vector<double> TiragesHn;
  double LimiteHistogrammeHn = 0;
  int16_t DistributionDiscrete = 0;
  std::string TransformationCourante;
  DescriptionFenetre DistributionFenetre;
  ReglesParametres Regles;
  int16_t NonCentreVisible = 0;
  int16_t PositionEchelleVisible = -1;
  int16_t PositionModifiable = -1;
  int16_t EchelleModifiable = -1;
  int16_t ModeMelange = 0;
  int16_t EmpiriqueDiscrete = 0;
  std::string NomVariable = "X";
  std::string CodeCourant;
  double MarqueDebut = 0, MarqueFin = 0;

  // The window itself.
  tarvo::tk::PictureBox GrandCadre{this, "GrandCadre"};
  tarvo::tk::Frame CadreGrille{this, "CadreGrille"};
  tarvo::tk::Grid Grille{this, "Grille"};
  tarvo::tk::CommandButton BoutonMoins{this, "BoutonMoins"};
  tarvo::tk::ImageBox BoutonGrilleMoins{this, "BoutonGrilleMoins"};
  tarvo::tk::Timer Chrono{this, "Chrono"};
  tarvo::tk::TextBox Bof{this, "Bof"};
  tarvo::tk::TextBox TexteChangeLaDistribution{this, "TexteChangeLaDistribution"};

  // The top panel: the distribution and its inputs.
  tarvo::tk::PictureBox Cadre{this, "Cadre"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> CadreDis{this, "CadreDis"};
  tarvo::tk::CommandButton BoutonDis{this, "BoutonDis"};
  tarvo::tk::CommandButton BoutonType{this, "BoutonType"};
  tarvo::tk::PictureBox NomDis{this, "NomDis"};
  tarvo::tk::TextBox TexteListeDistributions{this, "TexteListeDistributions"};
  tarvo::tk::PictureBox CadreEntrees{this, "CadreEntrees"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreParametres{this, "CadreParametres"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Param{this, "Param"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiParam{this, "EtiParam"};
  tarvo::tk::Frame CadreEchelle{this, "CadreEchelle"};
  tarvo::tk::Frame CadreNonCentre{this, "CadreNonCentre"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> NonCentre{this, "NonCentre"};
  tarvo::tk::PictureBox CadreOperations{this, "CadreOperations"};
  tarvo::tk::ControlArray<tarvo::tk::ImageBox> operation{this, "operation"};
  tarvo::tk::PictureBox CadrePosition{this, "CadrePosition"};
  tarvo::tk::TextBox Position{this, "Position"};
  tarvo::tk::TextBox Echelle{this, "Echelle"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiqPosition{this, "EtiqPosition"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiqEchelle{this, "EtiqEchelle"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> Cadre01{this, "Cadre01"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> Bouton01{this, "Bouton01"};
  tarvo::tk::PictureBox CadreStandardiser{this, "CadreStandardiser"};
  tarvo::tk::CheckBox CaseStandardiser{this, "CaseStandardiser"};
  tarvo::tk::PictureBox CadreTransforma{this, "CadreTransforma"};
  tarvo::tk::CheckBox CaseTransformation{this, "CaseTransformation"};
  tarvo::tk::PictureBox CadreTransformation{this, "CadreTransformation"};
  tarvo::tk::ComboBox ListeTrans{this, "ListeTrans"};
  tarvo::tk::TextBox TexteTrans{this, "TexteTrans"};
  tarvo::tk::Label Etiqr{this, "Etiqr"};
  tarvo::tk::TextBox TransPosition{this, "TransPosition"};
  tarvo::tk::TextBox TransEchelle{this, "TransEchelle"};
  tarvo::tk::CommandButton AgranditListeTrans{this, "AgranditListeTrans"};
  tarvo::tk::PictureBox CadreTronca{this, "CadreTronca"};
  tarvo::tk::CheckBox CaseTroncature{this, "CaseTroncature"};
  tarvo::tk::PictureBox CadreTroncature{this, "CadreTroncature"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> CaseTronquer{this, "CaseTronquer"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TexteTronquer{this, "TexteTronquer"};
  tarvo::tk::PictureBox CadrePositionEchelle{this, "CadrePositionEchelle"};
  tarvo::tk::CheckBox CasePositionEchelle{this, "CasePositionEchelle"};
  tarvo::tk::TextBox TexteEmpirique{this, "TexteEmpirique"};
  tarvo::tk::CommandButton BoutonGenererEmpirique{this, "BoutonGenererEmpirique"};
  tarvo::tk::CheckBox CaseTest{this, "CaseTest"};
  tarvo::tk::CommandButton BoutonSimuler{this, "BoutonSimuler"};

  // The statement panel.
  tarvo::tk::PictureBox CadreLimite{this, "CadreLimite"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> InfSup{this, "InfSup"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> TexteOptionInfSup{this, "TexteOptionInfSup"};
  tarvo::tk::PictureBox CadreLim{this, "CadreLim"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> Lim{this, "Lim"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Limite{this, "Limite"};
  tarvo::tk::TextBox Prob{this, "Prob"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Etiqx{this, "Etiqx"};
  tarvo::tk::Label Etiqdensite{this, "Etiqdensite"};
  tarvo::tk::PictureBox CadreCalculer{this, "CadreCalculer"};
  tarvo::tk::CommandButton Calcule{this, "Calcule"};
  tarvo::tk::PictureBox CadreVoirR{this, "CadreVoirR"};
  tarvo::tk::CommandButton BoutonSpecial{this, "BoutonSpecial"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Message{this, "Message"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Decimales{this, "Decimales"};
  tarvo::tk::ControlArray<tarvo::tk::HScrollBar> Ascens{this, "Ascens"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiDec{this, "EtiDec"};
  tarvo::tk::Label EtiDecimales{this, "EtiDecimales"};
  tarvo::tk::PictureBox CadreTable{this, "CadreTable"};
  tarvo::tk::CheckBox CaseTable{this, "CaseTable"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiqTable{this, "EtiqTable"};
  tarvo::tk::ComboBox ListePlus{this, "ListePlus"};

  // The curve and its neighbours.
  tarvo::tk::Frame CadreVoirCourbe{this, "CadreVoirCourbe"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> VoirCourbe{this, "VoirCourbe"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> TexteVoirCourbe{this, "TexteVoirCourbe"};
  tarvo::tk::CommandButton BoutonOptions{this, "BoutonOptions"};
  tarvo::tk::PictureBox CadreCourbe{this, "CadreCourbe"};
  tarvo::tk::PictureBox Courbe{this, "Courbe"};
  tarvo::tk::CommandButton BoutonLoupe{this, "BoutonLoupe"};
  tarvo::tk::PictureBox CadreBoutonscourbe{this, "CadreBoutonscourbe"};
  tarvo::tk::ImageBox BoutonPressePapier{this, "BoutonPressePapier"};
  tarvo::tk::ImageBox BoutonBitmap{this, "BoutonBitmap"};
  tarvo::tk::ImageBox BoutonTexte{this, "BoutonTexte"};
  tarvo::tk::ImageBox BoutonOK{this, "BoutonOK"};
  tarvo::tk::TextBox MinAbs{this, "MinAbs"};
  tarvo::tk::TextBox MaxAbs{this, "MaxAbs"};
  tarvo::tk::PictureBox CadreMessage0{this, "CadreMessage0"};
  tarvo::tk::Label MessageCourbe{this, "MessageCourbe"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> CadreMarqueTronquer{this, "CadreMarqueTronquer"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> MessageInt{this, "MessageInt"};
  tarvo::tk::LineControl BarreCourbe{this, "BarreCourbe"};
  tarvo::tk::PictureBox CadreEnonce{this, "CadreEnonce"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> EnonceProba{this, "EnonceProba"};
  tarvo::tk::PictureBox CadreMoments{this, "CadreMoments"};
  tarvo::tk::TextBox Moy{this, "Moy"};
  tarvo::tk::TextBox Ety{this, "Ety"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Etiqmoments{this, "Etiqmoments"};
  tarvo::tk::CommandButton BoutonGrillePlus{this, "BoutonGrillePlus"};
  tarvo::tk::ImageBox ImageLoupePlus{this, "ImageLoupePlus"};
  tarvo::tk::PictureBox CadreTirer{this, "CadreTirer"};
  tarvo::tk::CheckBox CaseTirer{this, "CaseTirer"};
  tarvo::tk::ComboBox ListeTirages{this, "ListeTirages"};
  tarvo::tk::Label MessageSimule{this, "MessageSimule"};

 protected:
  void Design() override;

 private:
  void DessineCadre();
  void DessineLimite();
  void DessineCourbe();
  void Charge();
  void Decharge();
  void Redimensionne();
  void LieEvenements();
  void LieBoiteNombre(tarvo::tk::TextBox& box);
  void ChoisitDistribution(bool famille);
  void OublieLoiPrecedente();
  // The client area (twips) the last layout was made for.
  std::pair<int, int> clientDispose_{0, 0};
  void InfSup_Click(int k);
  void CaseTronquer_Click(int i);
  void AgranditTransformations();
  void QuitteLimite(int k);
  void QuitteProb();
  void ToucheChamp(int& keyCode, int shift, int cote, const std::function<void()>& quitte,
                   tarvo::tk::TextBox& champ);
  void Decimales_Change(int k);
  // The curve side: its kind, readout, table and sample switches, axis
  // options, exports and the results button.
  void LieEvenementsCourbe();
  void VoirCourbe_Click(int k);
  void LectureCourbe(double xs);
  void CacheLecture();
  void CaseTable_Click();
  void BoutonOptions_Click();
  void Exporte(int genre);
  void QuitteDecimales(int k);
  // Set while the form is designed: the values given there run no handler.
  bool dessin_ = false;
};

// Gives the spacing computations their message box and the results window.
void InstalleModeEspacement();

// The window's captions in the interface language.
void TextesOrvique(Orvique& form);

// Writes a text only when it changes, so that a box's Change runs for real changes only.
void Ecrit(tarvo::tk::TextBox& box, const std::string& text);
// The main window's Visualise item tells that the results window holds results.
void ActiveVisualiser();
