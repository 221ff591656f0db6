// Quilvar: the means window (kind "B"). The summary of a comparison of means
// is typed or sent into its data frame; its curve frames show the
// distributions of the true effect. Other windows hand it their values as
// one typed entry, which it shows in its own controls.
#pragma once

#include <QIcon>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>
#include <string>

#include "app/mainwindow/help_access.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_tables.h"
#include "app/means/curve_ranges.h"
#include "app/means/final_distribution.h"
#include "app/means/windows/curve_title.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/shown_state.h"
#include "app/platform/toolkit/text_box.h"

// The flash sign that the flash windows and the scale dialog carry.
QIcon IconeEclair();

// Program-wide words that each means window's load sets in the interface
// language.
extern std::string LibelleEffet, MotEffetMoyennes, MotPar, MotEcart, LibelleDegresLiberte;

// The French list of the examples, items separated by ",".
extern const char* const ExemplesFrancais;

// What the scale dialog sends back to its window: the effect and its scale,
// one as the user typed it and the other derived, the degrees of freedom as
// typed (trimmed).
struct RetourEchelle {
  std::string DlGroupes, DlErreur, Effet, Echelle;
  // Derived from an upper bound of p when set; unset leaves the box.
  std::optional<bool> Majorant;
  tarvo::tk::Colour CouleurMajorant = 0;
  // s itself, in the complete mode.
  std::optional<double> EcartType;
  // The t of the effect and scale written, for a window that takes its scale
  // from its test box.
  std::optional<double> TestEffetEchelle;
};

// The window's distribution state (DistributionsEffet) is read by the
// display of the final parameters, the statements and the curve plotter; the
// plotter leaves the supports and ranges of its pictures (PlagesCourbes).
class Quilvar : public tarvo::tk::Form,
                public DistributionsEffet,
                public PlagesCourbes,
                public QuilvarSortie,
                public EntreeQuilvar,
                public CorrelationQuilvar {
 public:
  Quilvar();

  bool CadreCorrelVisible() override { return CadreCorrel.Visible(); }

  // What other windows hand over: the window shows it in its own controls.
  void Recoit(const SaisieQuilvar& saisie) override;
  void FixeTitre(const std::string& titre) override { SetCaption(titre); }
  void FixeDecimales(const std::string& decimales) override { Decimales.SetText(decimales); }
  int16_t ExempleChoisi() const override;
  void MarqueRegression(const std::string& structure) override;
  void MarqueDonneesBrutes() override;
  LegendesQuilvar Legendes() const override;
  GeometrieCourbeQuilvar GeometrieCourbe() const override;
  std::string TypeCourbeMessage(int k) const override;
  QIcon IconeFenetre() const override { return Icon(); }
  // Shows what the scale dialog derived; "o" in BoutonOptions' tag says it came.
  void RecoitEchelle(const RetourEchelle& r);

  void CEntree(int16_t& Index, const std::string& Exemple, const std::string& Titre, const std::string& Fichier);
  void InitialiseModeEclair(int16_t& Mode, int16_t& NEntree);
  // Checks the inputs, computes the final distribution, shows its parameters
  // and hands the curves to the plotter: −1 when handed, else 0. cPrep asks
  // for the replication probability only.
  int16_t CalculeFinale(int16_t CLaCourbe, int16_t cPrep) override;
  void AfficheValeursFinales();
  void CalculePrep(double& T);
  void CalculeTestrho();
  // The curve plotter. NumeroCourbe 0 draws every requested curve whose
  // frame is hidden, 1 to 3 that curve, -1 to -5 picture 1 to 5 enlarged in
  // Courbe(0) (rewritten to the curve drawn); TitresSeuls (-1) refreshes the
  // titles of the curves shown without drawing.
  void TraceDistributionsEffet(int16_t& NumeroCourbe, int16_t TitresSeuls);
  void CacheMessages();
  void Form_Resize();
  // The title of a curve picture, for the plotter.
  void AfficheIntituleDis(tarvo::tk::PictureBox& C, std::string& Q) { ::AfficheIntituleDis(C, Q); }

  void AfficheCadres();
  void VideResultats();
  void CacheCourbe(int16_t k);

  // The data boxes keep t, s and b (or e) in their tags and show the chosen
  // forms; these rewrite one from the other.
  void MiseAJourEchelle(int16_t Index);
  void MiseAJourDon(int16_t Index);
  void MiseAJourDonTest();
  void MiseAJourEchelleTest();
  void MiseAJourTest(int16_t Index);

  // Handlers that the layout binds to the controls.
  void CaseInitiale_Click();
  void CaseDonnees_Click();
  void CasePredictive_Click();
  void CaseReplique_Click();
  void Futur_Change(tarvo::tk::TextBox& box);
  void Futurb_LostFocus();
  void FuturQ_LostFocus();
  void OptionPrediction_Click(int Index);
  void ListeProba_Change();
  void ListeProba_LostFocus();
  void Decimales_Change();
  void Decimales_LostFocus();
  void TexteCorrel_Change();
  void TexteEffectif_Change();
  void TexteEffectif_KeyPress(int& KeyAscii);
  void TexteEffectif_LostFocus();
  void TexteHypoR_Change();
  void Caseb_Click();
  void CaseEchelle_Click();
  void CaseTest_Click();
  void OptionAfficheTest_Click(int Index);
  void OptionAfficheb_Click(int Index);
  void OptionAfficheEchelle_Click(int Index);
  void OptionAfficheEty_Click(int Index);
  void ImageEty_Click(int Index);
  void CaseMajorant_Click();
  void Don_Change(int Index);
  void Don_DragDrop(int Index, tarvo::tk::Control& Source);
  void Don_LostFocus(int Index);
  void Init_Change(int Index);
  void Init_LostFocus(int Index);
  void Init_GotFocus(int Index);
  void Init_KeyPress(int Index, int& KeyAscii);
  void Init_DragDrop(int Index, tarvo::tk::Control& Source);
  void CaseOptionVariance_Click();
  void BoutonFinaleInitiale_Click();
  void OptionDelta_Click(int Index);
  void OptionDeltaCal_Click(int Index);
  void OptionSigma_Click(int Index);
  void OptionRepartition_Click(int Index);
  void CaseDistribution_Click(int Index);
  void CaseTirer_Click();
  void BoutonOptions_Click();
  void BoutonVarnoud_Click();
  // The read-out under the mouse at X (the plotted range runs from 0 to 1).
  void Courbe_MouseMove(int Index, double X);
  // The magnifier of frame Index (0 the enlarged one).
  void BoutonLoupe_Click(int Index);
  // Picture k (0 the enlarged view's copy) to the clipboard; the enlarged
  // view as a bitmap file or as a text table of its points.
  void BoutonPressePapier_Click(int k);
  void BoutonBitmap_Click();
  void BoutonTexte_Click();
  // Opens the interpretation window for the distribution of picture Index
  // (4 and 5 become 1 and 3 in the caller's variable).
  void AffichePIF(int16_t& Index);

  void BoutonExemples_Click();
  void Entree_Click(int Index);
  void OptionEclair_Click(int Index);
  void OptionCircularite_Click(int Index);
  void OptionEgalite_Click(int Index);
  void Dl1_Change(int Index);
  void Variables_Change(int Index);
  void AscDl1_Change(int Index);
  void AscVariables_Change(int Index);

  int16_t Numero() const;

  // Window state.
  int16_t SaisieModifiee = -1;
  int16_t FenetreAutonome = -1;
  int16_t ModeCorrelation = 0;
  int16_t ModeEclair = 0;
  int16_t EntreeEclair = 0;
  int16_t DispositionFaite = 0;
  int16_t NombreDecimales = 3;
  int16_t DecimalesAbscisse = 3;
  int16_t DecimalesOrdonnee = 2;
  int16_t TypeCourbe = 1;
  int16_t ChoixPrediction = 0;
  int16_t ChangementAffichage = 0;
  int16_t FormeEchelle = 0;
  int16_t AffichageTest = 0;
  std::string SuffixeEffet;
  std::string MotEcartType;
  std::string MotVariance = "variance";
  // The plotter's flags of the drawn deviation under frames 1 and 3.
  std::array<int16_t, 6> SecondeCourbeTracee{};
  int16_t ModeEntree = 0;
  std::string StructureDonnees;
  std::string ModeComparaison;
  std::array<bool, 4> CourbesDisponibles{};
  int16_t TirageDisponible = 0;
  // The ordinates of the clicked curve and of its deviation handed to the
  // interpretation window (1 to n; zeros without a drawn deviation).
  Tableau<double> CoordonneesCourbe, CoordonneesEcart;
  // The last press on a curve picture was with the right button (-1).
  int16_t AutoCalculeEnonce = 0;
  // The layout's last several-variable restriction of the effect choice.
  bool DeltaRestreint = false;
  // By curve slot 1 to 5: the notations shown as titles.
  std::array<std::string, 6> Titres;
  // What the plotter leaves for the read-out, the exports and the statements:
  // by picture the range of the stored points, TableCourbes(p, i) the final
  // distribution's ordinate at point i of picture p, TableLoupe(i, j) that of
  // curve j of the enlarged picture (element 0 of every index unused).
  std::array<double, 6> AbscisseMinTrace{}, AbscisseMaxTrace{};
  std::vector<std::vector<double>> TableCourbes, TableLoupe;
  // The drawing services' last ordinates: Ordonnees[c][i] of curve c (1 drawn
  // alone, 1 to m superimposed), OrdonneesSecondes[i] of a second picture.
  std::vector<std::vector<double>> Ordonnees;
  std::vector<double> OrdonneesSecondes;
  // The kept sample of the single-distribution drawings.
  std::vector<double> ValeursTirees;
  // A run has filled the descriptors since the window opened.
  bool CalculFait = false;

  // The window.
  tarvo::tk::PictureBox CadreBoutons{this, "CadreBoutons"};
  tarvo::tk::PictureBox CadreFermer{this, "CadreFermer"};
  tarvo::tk::PictureBox GrandCadre{this, "GrandCadre"};
  tarvo::tk::Frame CadreEcran{this, "CadreEcran"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> Entree{this, "Entree"};
  tarvo::tk::CommandButton BoutonExemples{this, "BoutonExemples"};
  tarvo::tk::CommandButton BoutonDonnees{this, "BoutonDonnees"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonFermer{this, "BoutonFermer"};
  tarvo::tk::Frame CadreEclair{this, "CadreEclair"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionEclair{this, "OptionEclair"};
  tarvo::tk::Label EtiEclair{this, "EtiEclair"};
  tarvo::tk::Frame CadreTirer{this, "CadreTirer"};
  tarvo::tk::CheckBox CaseTirer{this, "CaseTirer"};
  tarvo::tk::ComboBox ListeTirages{this, "ListeTirages"};
  tarvo::tk::Label EtiDeci{this, "EtiDeci"};
  tarvo::tk::TextBox Decimales{this, "Decimales"};
  tarvo::tk::HScrollBar Ascens{this, "Ascens"};
  tarvo::tk::CommandButton BoutonCalcule{this, "BoutonCalcule"};
  tarvo::tk::CommandButton BoutonOptions{this, "BoutonOptions"};
  tarvo::tk::CommandButton BoutonVarnoud{this, "BoutonVarnoud"};
  tarvo::tk::CommandButton BoutonFinaleInitiale{this, "BoutonFinaleInitiale"};
  tarvo::tk::TextBox TexteTempo{this, "TexteTempo"};
  tarvo::tk::Timer Chrono{this, "Chrono"};

  // The data table: rows 1, 4, 2, 3 and the test row; the observations
  // column is CadreDonnees, the initial one CadreInitiale, the final one Fin.
  tarvo::tk::Frame CadreDonnees{this, "CadreDonnees"};
  tarvo::tk::CheckBox CaseDonnees{this, "CaseDonnees"};
  tarvo::tk::Label EtiObservations{this, "EtiObservations"};
  tarvo::tk::CheckBox CaseInitiale{this, "CaseInitiale"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> CaseDistribution{this, "CaseDistribution"};
  tarvo::tk::Label EtiEff{this, "EtiEff"};
  tarvo::tk::Label Etib{this, "Etib"};
  tarvo::tk::Label EtiEchelle{this, "EtiEchelle"};
  tarvo::tk::Label EtiEty{this, "EtiEty"};
  tarvo::tk::Label Etidl{this, "Etidl"};
  tarvo::tk::Label EtiTest{this, "EtiTest"};
  tarvo::tk::CheckBox Caseb{this, "Caseb"};
  tarvo::tk::CheckBox CaseEchelle{this, "CaseEchelle"};
  tarvo::tk::CheckBox CaseTest{this, "CaseTest"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Don{this, "Don"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Init{this, "Init"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Fin{this, "Fin"};
  tarvo::tk::Label EtiFinale{this, "EtiFinale"};
  tarvo::tk::Label EtiValeursAjustees{this, "EtiValeursAjustées"};
  tarvo::tk::Label EtiApprox{this, "EtiApprox"};
  // Each form group is its own container, so that its options exclude only each other.
  tarvo::tk::PictureBox GroupeAfficheTest{this, "GroupeAfficheTest"};
  tarvo::tk::PictureBox GroupeAfficheEty{this, "GroupeAfficheEty"};
  tarvo::tk::PictureBox GroupeAfficheb{this, "GroupeAfficheb"};
  tarvo::tk::PictureBox GroupeAfficheEchelle{this, "GroupeAfficheEchelle"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionAfficheTest{this, "OptionAfficheTest"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionAfficheEty{this, "OptionAfficheEty"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageEty{this, "ImageEty"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionAfficheb{this, "OptionAfficheb"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> Imageb{this, "Imageb"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionAfficheEchelle{this, "OptionAfficheEchelle"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageEchelle{this, "ImageEchelle"};
  tarvo::tk::Frame CadreInitiale{this, "CadreInitiale"};
  tarvo::tk::Frame CadreMajorant{this, "CadreMajorant"};
  tarvo::tk::CheckBox CaseMajorant{this, "CaseMajorant"};

  // The design inputs.
  tarvo::tk::Frame CadreDegres{this, "CadreDegres"};
  tarvo::tk::Frame CadreVariables{this, "CadreVariables"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiParametres{this, "EtiParamètres"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Dl1{this, "Dl1"};
  tarvo::tk::ControlArray<tarvo::tk::HScrollBar> AscDl1{this, "AscDl1"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Variables{this, "Variables"};
  tarvo::tk::ControlArray<tarvo::tk::HScrollBar> AscVariables{this, "AscVariables"};
  tarvo::tk::Label EtiDlv{this, "EtiDlv"};
  tarvo::tk::Label EtiDlw{this, "EtiDlw"};
  tarvo::tk::Label EtiDlg{this, "EtiDlg"};
  tarvo::tk::Label EtiDlo{this, "EtiDlo"};
  tarvo::tk::Label EtiR{this, "EtiR"};
  tarvo::tk::Label EtiC{this, "EtiC"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiVar{this, "EtiVar"};
  tarvo::tk::Frame VoirConditions{this, "VoirConditions"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreConditions{this, "CadreConditions"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionCircularite{this, "OptionCircularite"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionEgalite{this, "OptionEgalite"};

  // Options below the data frame.
  tarvo::tk::Frame CadreVariance{this, "CadreVariance"};
  tarvo::tk::CheckBox CaseOptionVariance{this, "CaseOptionVariance"};
  tarvo::tk::Frame CadreSigma{this, "CadreSigma"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionSigma{this, "OptionSigma"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageSigma{this, "ImageSigma"};
  tarvo::tk::Frame CadreDelta{this, "CadreDelta"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionDelta{this, "OptionDelta"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageDelta{this, "ImageDelta"};
  tarvo::tk::Frame CadreDeltaCal{this, "CadreDeltaCal"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionDeltaCal{this, "OptionDeltaCal"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageDeltaCal{this, "ImageDeltaCal"};
  tarvo::tk::CheckBox CasePredictive{this, "CasePredictive"};
  tarvo::tk::Frame CadrePredictive{this, "CadrePredictive"};
  tarvo::tk::Label EtiFutur{this, "EtiFutur"};
  tarvo::tk::TextBox Futurb{this, "Futurb"};
  tarvo::tk::TextBox FuturQ{this, "FuturQ"};
  tarvo::tk::CheckBox CaseReplique{this, "CaseReplique"};
  tarvo::tk::Label EtiPrep{this, "EtiPrep"};
  tarvo::tk::Frame CadreOptionPrediction{this, "CadreOptionPrediction"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionPrediction{this, "OptionPrediction"};
  tarvo::tk::ComboBox ListeProba{this, "ListeProba"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionRepartition{this, "OptionRepartition"};
  tarvo::tk::Label Enonces{this, "Enonces"};

  // The correlation frame.
  tarvo::tk::Frame CadreCorrel{this, "CadreCorrel"};
  tarvo::tk::ControlArray<tarvo::tk::Label> SSPanel1{this, "SSPanel1"};
  tarvo::tk::Label SSPanel2{this, "SSPanel2"};
  tarvo::tk::TextBox TexteCorrel{this, "TexteCorrel"};
  tarvo::tk::TextBox TexteEffectif{this, "TexteEffectif"};
  tarvo::tk::HScrollBar AscTexteEffectif{this, "AscTexteEffectif"};
  tarvo::tk::Frame CadreHypo{this, "CadreHypo"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiH{this, "EtiH"};
  tarvo::tk::TextBox TexteHypoR{this, "TexteHypoR"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionH{this, "OptionH"};
  tarvo::tk::Label testRho{this, "testRho"};

  // The curve frames: 1 to 3 side by side, 0 the enlarged view.
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> CadreCourbe{this, "CadreCourbe"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> Courbe{this, "Courbe"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> Dis{this, "Dis"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Message{this, "Message"};
  tarvo::tk::ControlArray<tarvo::tk::Label> MessageCourbe{this, "MessageCourbe"};
  // Over the ends of each picture's axis; their tags hold the range's ends.
  tarvo::tk::ControlArray<tarvo::tk::Label> MinAbs{this, "MinAbs"};
  tarvo::tk::ControlArray<tarvo::tk::Label> MaxAbs{this, "MaxAbs"};
  tarvo::tk::ControlArray<tarvo::tk::ImageBox> BoutonLoupe{this, "BoutonLoupe"};
  tarvo::tk::ControlArray<tarvo::tk::ImageBox> BoutonOK{this, "BoutonOK"};
  tarvo::tk::ControlArray<tarvo::tk::ImageBox> BoutonPressePapier{this, "BoutonPressePapier"};
  tarvo::tk::ImageBox BoutonBitmap{this, "BoutonBitmap"};
  tarvo::tk::ImageBox BoutonTexte{this, "BoutonTexte"};
  tarvo::tk::PictureBox CourbeTempo{this, "CourbeTempo"};

 protected:
  void Design() override;

 private:
  // The steps of the design, in its order.
  void DesigneBandeau();
  void DesigneTableau();
  void DesigneBoitesPlan();
  void DesigneOptions();
  void DesigneCorrelation();
  void DesigneCourbes();
  // Handlers stay quiet while the design sets the initial values.
  bool dessin_ = false;
  void LieEvenements();
  void Charge();
  void Decharge();
  void ToucheEnfoncee(int& keyCode, int shift);
  void DessineSymbole(tarvo::tk::PictureBox& picture, const std::string& text);
  // The design box's leading number as the layout reads it.
  double Grandeur(tarvo::tk::TextBox& box);
  // A kept value: the tag read as a typed number.
  static double Gardee(const tarvo::tk::Control& box);
  void ChangeBoiteDesign(tarvo::tk::TextBox& box);
  // The layout's rule for the effect-choice frames: CadreDelta is offered
  // outside mode 7, CadreDeltaCal outside mode 6.
  bool ChoixEffetOffert(int16_t ModeExclu);
  // The steps of the layout, in its order; MiseEnPage holds one run's
  // design quantities and conditions.
  struct MiseEnPage;
  void OuvreMiseEnPage();
  void LitPlan(MiseEnPage& m);
  void CadresCorrelation();
  void CadresPlusieursVariables(MiseEnPage& m);
  void CadresPlusieursDegres(MiseEnPage& m);
  void CadresUnDegre(MiseEnPage& m);
  void CadresTestUnDegre(MiseEnPage& m);
  void CadresVariancesEgales(MiseEnPage& m);
  void LignesValeurs(const MiseEnPage& m);
  void CadresEffetEtDispersion(const MiseEnPage& m);
  void CadresPredictive(const MiseEnPage& m);
  void LignesPlan(const MiseEnPage& m);
  // The symbols of the effect-choice options: OptionDelta's, OptionDeltaCal's.
  void DessineSymbolesEffet(const std::string& d1, const std::string& d2, const std::string& c1, const std::string& c2);
  void CacheDistributions();
  // Shown when both the data and the initial distribution are asked for.
  void DistributionsSelonCases();
  // With a known variance, the one s of both columns.
  void CopieEcartConnu();
  // q of the test conversions: infinite with a known variance, else Don(3)
  // with a negative entry written back as its absolute value.
  double DegresLiberteTest();
  void LieEvenementsDonnees();
  void LieEvenementsResultats();
  void LieEvenementsOptions();
  void LieEvenementsCourbes();
  void LieEvenementsExports();
  void LieEvenementsGeometrie();
  void LieEvenementsEnonces();
  // The export's mark k shown at the button's place, for the timer to hide.
  void MarqueExport(int k, int gauche);
  // The enlarged view's points: the abscissa, then each curve's ordinate.
  std::string TableTexteLoupe() const;
  // Message(Index) shown, the others of 1 to 3 hidden.
  void MontreMessage(int Index);
  // True, after its message unless prep, when a shown effect box holds no
  // number (an empty initial effect takes its default).
  bool RefuseNombresIllisibles(bool prep);
  // One run of CalculeFinale inside its trap of run-time errors.
  int16_t ExecuteCalcul(int16_t& CLaCourbe, bool prep);
  int16_t CalculeCorrelation(int16_t& CLaCourbe);
  // The refusal of a check: its message and the box given the focus.
  void RefuseCalcul(const Echec& echec, bool prep);
  // Texts drawn on a curve picture write their text into its tag; the
  // plotter's mark there (drawn "" or not "n", the enlarged picture's number)
  // is kept across them.
  class TagGarde {
   public:
    explicit TagGarde(tarvo::tk::Control& c) : c_(c), tag_(c.Tag()) {}
    ~TagGarde() { c_.SetTag(tag_); }
    TagGarde(const TagGarde&) = delete;
    TagGarde& operator=(const TagGarde&) = delete;

   private:
    tarvo::tk::Control& c_;
    std::string tag_;
  };
  // The plotter's stages; TraceEnCours holds one call's working values.
  struct TraceEnCours;
  void PrepareTrace(int16_t& NumeroCourbe, TraceEnCours& t);
  void TraiteCourbe(int j, TraceEnCours& t);
  void TitresCourbe(int j, int a, TraceEnCours& t);
  void DessineCourbe(int j, int a, const PlageCourbe& c, TraceEnCours& t);
  void DessineUne(tarvo::tk::PictureBox& cible, const DistributionTracee& d, const MomentsTraces& m, int p, int j,
                  std::vector<double>& ordonnees, TraceEnCours& t);
  void DessineSuperposees(tarvo::tk::PictureBox& cible, int j, const PlageCourbe& c, TraceEnCours& t);
  void StockeCourbe(int j, int a, TraceEnCours& t);
  void EcritEnteteLoupe(const TraceEnCours& t);
  void SortieEchec(int erreur);
  // What the window shows and what its read-out, exports and statements read
  // of the last computation: kept before a computation and put back whole
  // when it fails, so that only a computation that succeeded changes them.
  struct ResultatsGardes {
    tarvo::tk::ShownState ecran;
    DistributionsEffet distributions;
    PlagesCourbes plages;
    int16_t saisieModifiee, tirageDisponible;
    bool calculFait;
    std::array<int16_t, 6> secondeCourbeTracee;
    std::array<bool, 4> courbesDisponibles;
    Tableau<double> coordonneesCourbe, coordonneesEcart;
    std::array<std::string, 6> titres;
    std::array<double, 6> abscisseMinTrace, abscisseMaxTrace;
    std::vector<std::vector<double>> tableCourbes, tableLoupe, ordonnees;
    std::vector<double> ordonneesSecondes, valeursTirees;
  };
  std::unique_ptr<ResultatsGardes> GardeResultats();
  // Puts the kept results back, then tells the failure erreur (none: no
  // word): the final distribution's failure, or the run-time error for a
  // lack of memory.
  void TermineEchec(const ResultatsGardes& avant, std::optional<int> erreur);
  // The curve plotter proper, inside TraceDistributionsEffet's keeping.
  void TraceDistributions(int16_t& NumeroCourbe, int16_t TitresSeuls);
  // The failure of the computation under way: 0, or the run-time error that
  // ended it; told once the window is put back.
  std::optional<int> echec_;
  // A computation keeps the results: the plotter inside it leaves the
  // putting back and the message to it.
  bool resultatsGardes_ = false;
  // resultatsGardes_ set for the life of such a computation.
  struct CalculGarde {
    bool& garde;
    explicit CalculGarde(bool& g) : garde(g) { garde = true; }
    ~CalculGarde() { garde = false; }
  };
  // The inputs the enlarged curve view holds off while it is shown.
  void ActiveSaisies(bool on);
  // The kept s (Index 2) or b or scale (Index 4) of a data or initial box
  // from its text in the shown form; a negative entry is written back positive.
  void GardeValeur(tarvo::tk::TextBox& box, int16_t Index);
};

// The means window's captions in the interface language.
void TextesQuilvar(Quilvar& F);

// Registers the factory of FenetresMoyennes.
void InstalleFenetresMoyennes();
