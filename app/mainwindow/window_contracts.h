// What the main window's openers, menus and toolbar call on the windows of
// each kind. A window class implements the contract of its kind; the main
// window reaches the current window through the window tables and calls
// through the contract, so no window header is included here.
#pragma once

#include <QIcon>
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/distributions/evaluation/law_components.h"
#include "app/mainwindow/window_tables.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/control.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/rich_text_box.h"

class TableCourbes;  // curve_points.h

// The data window KDVData (kind "D").
class ContratDonnees {
 public:
  virtual ~ContratDonnees() = default;
  // CNouveau set: a new document under Fichier, nothing read.
  virtual void OuvrirFichier(int16_t CNouveau, const std::string& Repertoire, const std::string& Fichier) = 0;
  virtual void InitialiseConversion() = 0;
  // Annule becomes true when the user cancels.
  virtual void SauvegarderGData(int16_t& Annule) = 0;
  // The data text the window holds.
  virtual std::string TexteDonnees() const = 0;
  // The chooser puts an example's data into the window's text and returns its
  // title ("" when none was taken), which the window takes as
  // initialiseExemples does.
  virtual void ChargeExemple(const std::function<std::string(tarvo::tk::RichTextBox&)>& choix) = 0;
};

// The Zadovud window FExpress (kind "E").
class ContratExpress {
 public:
  virtual ~ContratExpress() = default;
  virtual void OuvrirFichier(int16_t CNouveau, const std::string& Repertoire, const std::string& Fichier,
                             const std::string& OldRepertoireActif, const std::string& OldFichierActif) = 0;
  virtual void SauvegarderExpress(int16_t& Annule) = 0;
  virtual void ExecuterExpress() = 0;
};

// What the database import asks of the Zadovud window that requested it (a
// form named "FExpress"); the Zadovud window implements it.
class FenetreExpressImport {
 public:
  virtual ~FenetreExpressImport() = default;
  // Choisir 0 takes Fichier as the window's data file; ChercheNombreObjets not
  // 0 then counts its objects.
  virtual void OuvrirFichierDonneesExpress(const std::string& Fichier, int16_t Choisir,
                                           int16_t ChercheNombreObjets) = 0;
};

// The command window FComZEP (kind "C").
class ContratCommandes {
 public:
  virtual ~ContratCommandes() = default;
  virtual void OuvrirFichier(int16_t CNouveau, const std::string& Repertoire, const std::string& Fichier,
                             const std::string& OldRepertoireActif, const std::string& OldFichierActif) = 0;
  virtual void SauvegarderCommandes(int16_t& Annule) = 0;
  virtual void ExecuterCommandesZEP() = 0;
  // Mode -1: interactive, with messages and error marks.
  virtual void VerifieSyntaxe(int16_t Mode) = 0;
};

// The output window Sortie (kind "S").
class ContratSortie {
 public:
  virtual ~ContratSortie() = default;
  virtual void OuvreFichierVisualiser(const std::string& Fout, const std::string& NomSauvegardeFichier,
                                      const std::string& Genre, const std::string& EnTete, bool CExecution) = 0;
  virtual void AgranditPages_Click() = 0;
  virtual void AgranditDistributions_Click() = 0;
  virtual void Go_Click() = 0;
  virtual void AffichePIFIni(int16_t I, std::string EnTete) = 0;
  virtual int16_t SauvegarderSorties(int16_t Enregistrer) = 0;
  // A control by name and index (-1 alone): CadrePages, CadreVaDistribution,
  // VaPage, VaDistribution, Go, Out; null when the window has none.
  virtual tarvo::tk::Control* Controle(const std::string& name, int index = -1) const = 0;
};

// A tutor window Melange.
class ContratMelange {
 public:
  virtual ~ContratMelange() = default;
  // Entry 1 to 5, room for Nd mixture components; shows the window.
  virtual void initialiseMelange(int16_t entree, int16_t Nd) = 0;
};

// A distribution another window hands to the plot window, and how to show
// it: the kind (1 density to 5 hazard), the code and mixture components, D and
// E its location and scale, the top of the axis, the centre marked, the
// support's bounds, the abscissa range, the interval's type and its limits,
// the decimals of the abscissas, the limits and the probabilities, and the
// texts of the four labels. The transformation, the largest ordinate and the
// fifth label, which no step reads, are left out.
struct EntreeDensite {
  int16_t DensRepartition;
  const std::string& Tdis;
  ComposantesLoi Composantes;
  double D, E, XAxeSup, DisCentre, DisMinimum, DisMaximum, Minabscisse, Maxabscisse;
  int16_t TypeInt;
  double Limite1, Limite2;
  int16_t DecDistri, Declim, DecProba;
  const std::string& M0;
  const std::string& M1;
  const std::string& M2;
  const std::string& M3;
};

// The single plot window Densite with its curve-memory file, as the menus and
// the windows that plot a distribution in it call it.
class ContratDensite {
 public:
  virtual ~ContratDensite() = default;
  // "" a new file. A cancelled list of curves sets ChoixCourbeAnnule.
  virtual void InitFichier(const std::string& Fichier) = 0;
  // The distribution of the calling window Feuille drawn and shown; -1 when
  // nothing could be drawn.
  virtual int16_t InitialiseDensite(tarvo::tk::Form& Feuille, int16_t EcranImprimante, int16_t CVarnoud_,
                                    const EntreeDensite& Entree) = 0;
  // The predictive probabilities of the sample-size window Feuille (its
  // curve Courbe), set up but not shown; -1 when nothing could be drawn.
  virtual int16_t InitialiseDensiteVarnoud(tarvo::tk::Form& Feuille, const TableCourbes& Courbe,
                                           int16_t EcranImprimante, int16_t DensRepartition, int16_t Redessine,
                                           const std::string& QA, double XAxeSup_, double Centre,
                                           double Minabscisse_, double Maxabscisse_, double MaxOrdonnee_,
                                           int16_t DecDistri_, int16_t Declim_, int16_t DecProba_) = 0;
};

// A comparison handed to a means window as its data, in typed values. The
// window shows them in its own controls, in the order its sender's route
// takes: each value runs the handler a user's entry runs, so later values
// find the earlier ones in place. A value that fails ends the route there,
// the earlier ones kept.
struct SaisieQuilvar {
  // The group window's "o&K", the regression window's hand-over, a run's
  // result opened from an output window: each route has its order and its
  // display forms.
  enum class Origine : uint8_t { Groupes, Regression, Sortie };
  Origine origine = Origine::Groupes;
  double Effet = 0;
  // The standard deviation s; none keeps the window's (a regression under
  // the approximation).
  std::optional<double> EcartType;
  // The degrees of freedom of s.
  double DlErreur = 0;
  // The constant b, or the scale e = b·s itself without equal variances.
  double Echelle = 0;
  // The degrees of freedom of the comparison on the groups and on the occasions.
  int DlGroupes = 1, DlOccasions = 1;
  // The number of variables and the second count.
  std::array<int, 2> Variables{1, 0};
  // The conditions: 1 with, 2 without, 0 neither chosen.
  int16_t Circularite = 1, Egalite = 1;
};

// The means window (kind "B") as an output window fills it: a run's result,
// then its computation.
class QuilvarSortie {
 public:
  virtual ~QuilvarSortie() = default;
  // Ticks the observations, shows the values and the screen frame.
  virtual void Recoit(const SaisieQuilvar& saisie) = 0;
  // -1 when the curves were drawn, 0 otherwise.
  virtual int16_t CalculeFinale(int16_t CLaCourbe, int16_t cPrep) = 0;
};

// The wording of a means window that the windows it opens take for their own
// controls.
struct LegendesQuilvar {
  std::string Calcule, Decimales, Finale;
  // Equal variances (and circularity) with and without; the frames of the
  // circularity and equality conditions.
  std::array<std::string, 2> Egalite, Conditions;
};

// The sizes of a means window's first curve frame, its picture and its
// message, in twips.
struct GeometrieCourbeQuilvar {
  int HauteurCadre = 0, LargeurCadre = 0, LargeurCourbe = 0, HautMessage = 0, LargeurMessage = 0;
};

// The means window (kind "B") as the group, regression and interpretation
// windows reach it.
class EntreeQuilvar {
 public:
  virtual ~EntreeQuilvar() = default;
  virtual void Recoit(const SaisieQuilvar& saisie) = 0;
  // The caption, and the decimals as the sender's box holds them.
  virtual void FixeTitre(const std::string& titre) = 0;
  virtual void FixeDecimales(const std::string& decimales) = 0;
  // The example chosen in the window's list (1 to 10 the group window's
  // presets), 0 when none.
  virtual int16_t ExempleChoisi() const = 0;
  // A regression was handed over on the structure ("g" or "o"): the next
  // "G / O" reopens the regression window.
  virtual void MarqueRegression(const std::string& structure) = 0;
  // A computation from raw data succeeded.
  virtual void MarqueDonneesBrutes() = 0;
  virtual LegendesQuilvar Legendes() const = 0;
  virtual GeometrieCourbeQuilvar GeometrieCourbe() const = 0;
  // The kind of curve that message k's curve shows ("p(x)" …); error 340
  // when there is no curve k.
  virtual std::string TypeCourbeMessage(int k) const = 0;
  virtual QIcon IconeFenetre() const = 0;
};

// The group-comparison window kgroupes that a means window hands its data
// routes to; its subsystem fills the factory of FenetresGroupes.
class ContratGroupes {
 public:
  virtual ~ContratGroupes() = default;
  // Modal unless CMode is "r"; Structure gets the confirmed structure or "".
  virtual void Initialisekgroupes(EntreeQuilvar& Feuille, const std::string& CMode, std::string& Structure,
                                  const std::string& Decim, const std::string& Titre) = 0;
  // Mode "d": an example's built-in data (Exemple, TitreExemple) or a file.
  virtual void InitialiseData(EntreeQuilvar& Feuille, const std::string& Mode, const std::string& Exemple,
                              const std::string& TitreExemple, const std::string& Fichier, std::string& Structure,
                              const std::string& Decim, const std::string& Titre) = 0;
};
// One group window per means-window number; while the factory is empty the
// data routes end as an abandon.
extern TableFenetres FenetresGroupes;

// The sample-size window Varnoud (kind "F") that BoutonVarnoud opens with the
// final distribution; its subsystem fills the factory of FenetresEffectifs.
class ContratEffectifs {
 public:
  virtual ~ContratEffectifs() = default;
  // Selects the display forms Cb and CeTy, ticks the known variance for -1,
  // fills its initial-distribution boxes (I2 and I4 into the tags) and shows
  // itself modeless.
  virtual void InitialiseQuilvar(int16_t& CVarianceConnue, int16_t& Cb, int16_t& CeTy, std::string& I1,
                                 std::string& I2c, std::string& I2, std::string& I3, std::string& I4c,
                                 std::string& I4) = 0;
};

// A curve as its window drew it: the picture, the scale it was drawn in and
// the height of its box. The means window hands its curves over so, and the
// interpretation window shows them in pictures of its own.
struct CourbeDessinee {
  QImage Image;
  double ScaleLeft = 0, ScaleTop = 0, ScaleWidth = 0, ScaleHeight = 0;
  int Hauteur = 0;
};

// One distribution of a means window as the interpretation window takes it:
// the references are the caller's, which the set-up may write (the deviation
// symbol DisLabelEcart); Loi holds the code and the one component.
struct EntreeInterpretation {
  EntreeQuilvar& Feuille;
  const CourbeDessinee& LaCourbe;
  int16_t& UnEcart;
  const CourbeDessinee& LaCourbe2;
  std::string &Titre, &TitreEcart, &DisLabel, &DisLabelEcart, &DisTag, &DisTagEcart;
  int16_t& CDistri;
  tarvo::tk::Colour& Fond;
  int16_t &Initiale, &xCorrel, &FRepartition;
  double& F;
  int16_t& VoirS;
  double& EtyS;
  int16_t &CPrediction, &CFrequentistes, &AutoCalculeEnonce;
  double &R, &VR;
  const LoiMelange& Loi;
  double &D, &E, &EffetObs, &Centre, &CentreEcart;
  double &DisMinimum, &DisMaximum, &DisMinimumE, &DisMaximumE;
  double &Minabscisse, &Maxabscisse, &MinabscisseE, &MaxabscisseE;
  Tableau<double> &Coordonnees, &Coordonnees2;
  int16_t& dec;
};

// The interpretation window PIF, one for the run, that a click on a drawn
// distribution opens; its subsystem fills the slot FenetreInterpretation.
class ContratInterpretation {
 public:
  virtual ~ContratInterpretation() = default;
  // Sets the window up for one distribution of a.Feuille without showing it;
  // E 0 leaves it unloaded.
  virtual void InitialisePIF(EntreeInterpretation& a) = 0;
  // The window the set-up leaves loaded, for its caller to show.
  virtual tarvo::tk::Form& Feuille() = 0;
};
// While it is empty a click on a distribution opens nothing.
extern std::function<ContratInterpretation*()> FenetreInterpretation;
// Set before the interpretation window opens: -1 when it may offer the
// frequentist procedures for the clicked distribution.
extern int16_t FrequentistesDisponibles;
// The signs of the scale statements ("=", or "<" and ">" for an upper bound),
// set by the means window's CaseMajorant, read by the interpretation window.
extern std::string SigneEchelle, SigneEchelleInverse;

// The mixture-prior window MelangeProp as the proportions window calls it,
// and the proportions window as that window reads it. The program registers
// the window; without one the proportions window's mixture buttons open nothing.
// The calling window: the mixture-prior window reads a few of its controls by
// name ("Courbe", "Etiqmoments", "CadreDecimales", "CaseMelange", "Decimales")
// and never changes them.
class AppelantMelangeProp {
 public:
  virtual ~AppelantMelangeProp() = default;
  // The control of that name and array index (-1 alone); null when there is none.
  virtual tarvo::tk::Control* ControleAppelant(const std::string& nom, int index) = 0;
};

// What the mixture-prior window receives and gives back: the settings of one
// call, which the caller gives afresh each time, then the rows of the prior
// and the mixture choices, which stay with the caller from one call to the
// next and which the window writes back on OK.
struct EchangeMelangeProp {
  struct Reglages {
    // 0 beta rows with binomial sampling, 1 with negative binomial, 2 gamma rows with Poisson.
    int16_t LeModele = 0;
    std::array<int16_t, 3> Voirparam{};
    int16_t VoirCadreNonCentre = 0, VoirCadrePos = 0, AutoriserPos = 0, AutoriserEch = 0;
    // The window's caption and the captions of the parameter columns.
    std::string CM{}, QParametres{}, QNonCentre{}, QPosition{}, QEchelle{};
    // The constraints of parameter columns 1 to 3.
    std::array<int16_t, 3> CPositifP{}, CEntierP{};
    std::array<double, 3> CMinimumP{}, CMaximumP{};
    int16_t CPositifNonCentre = 0;
    double CMinimumNonCentre = 0, CMaximumNonCentre = 0;
    // The number of rows.
    int16_t Nd = 0;
    // The data row's counts, written back with CChangeDonnees set when they
    // were changed and the change accepted.
    std::string A{}, B{};
    int16_t CChangeDonnees = 0;
    // Set on OK only.
    int16_t COKMel = 0;
  };
  Reglages Appel;
  // The mixture box, the rows, the ticked and the chosen rows, the chosen option.
  int16_t CLaCaseMelange = 0;
  Tableau<std::string> Param1M, Param2M, Param3M, NonCentreM, PositionM, EchelleM, PoidsM;
  Tableau<int16_t> CaseM, ChoixM;
  int16_t OptionD = 0;
};

class ContratMelangeProp {
 public:
  virtual ~ContratMelangeProp() = default;
  // Sets the window up from Feuille and the exchange, shows it modally and
  // returns when it closes.
  virtual void initialiseMelangeProp(AppelantMelangeProp& Feuille, EchangeMelangeProp& Echange) = 0;
};

// The mixture-prior window to call; empty while none is registered.
extern std::function<ContratMelangeProp*()> FenetreMelangeProp;

// The axis-bounds dialog OrviqueOptions of the distribution window, as the
// coverage window calls it. The program registers the dialog; without one the
// coverage window's options button opens nothing.
class ContratOptionsAxes {
 public:
  virtual ~ContratOptionsAxes() = default;
  // Shows the dialog modally for the window F and returns once it has closed.
  // FRepartition -1 is ordinate mode, 1 to 5 the curve kind shown.
  virtual void initialiseLDOptions(tarvo::tk::Form& F, double XMin, double XMax, double XMinOrd, double XMaxOrd,
                                   int16_t FRepartition, int16_t Discrete) = 0;
};
// The dialog to call; empty while none is registered.
extern std::function<ContratOptionsAxes*()> FenetreOptionsAxes;
// The dialog's results, read by the caller once it has closed.
extern double AbscisseMinOption, AbscisseMaxOption, OrdonneeMinOption, OrdonneeMaxOption;
// -1: cancelled (or equal bounds); the caller changes nothing and sets it back to 0.
extern int16_t AnnulationOptions;

// The integer dialog DialogueEntier of the command editor.
class ContratDialogueEntier {
 public:
  virtual ~ContratDialogueEntier() = default;
  virtual void INitEntier(int16_t Colonnes, int16_t CMini, int16_t CMaxi) = 0;
};

// The windows of one instance and the services of other subsystems that the
// menus call. Each subsystem sets its entries when it starts; while an entry
// is empty (a window tested on its own), its menu entry does nothing.
struct FenetresUniques {
  std::function<tarvo::tk::Form&()> Kaduni;
  std::function<tarvo::tk::Form&()> SortieSimple;
  // A new plot window (the form implements ContratDensite).
  std::function<tarvo::tk::Form&()> Densite;
  // The legend editor of the plot windows, which a closing plot unloads.
  std::function<tarvo::tk::Form&()> Etiquettes;
  std::function<tarvo::tk::Form&()> DialogueEntier;
  // The print options dialog Impression (its Tag the file to print).
  std::function<tarvo::tk::Form&()> Impression;
  // A new tutor window (the form implements ContratMelange).
  std::function<std::unique_ptr<tarvo::tk::Form>()> Melange;
  // The database import (Feuille, kind, file) and the example chooser, which
  // writes into the box and returns the example's title.
  std::function<void(tarvo::tk::Form&, int16_t, std::string&)> ImporteBaseDonnees;
  std::function<std::string(tarvo::tk::RichTextBox&)> ChargeExempleDonnees;
};
extern FenetresUniques FenetresSeules;

// Set by the plot window when the user cancels its list of curves.
extern int16_t ChoixCourbeAnnule;
// One-shot requests to the next means window's load (-1 set): flash mode and
// correlation mode; the method chosen in the coverage window's pop-up menu.
extern int16_t DemandeEclair, DemandeCorrelation, MethodeCouverture;
// The tutor windows by menu entry 1 to 5: -1 while entry i has its window;
// the window sets its mark back to 0 when it unloads.
extern Tableau<int16_t> EmplacementsMelange;
// Their window objects by entry (element 0 unused), made at the first opening
// of the entry and kept until the program ends.
extern std::vector<std::unique_ptr<tarvo::tk::Form>> FenetresMelange;

// The contract of a window; error 91 when the form does not implement it.
template <class C>
C& Contrat(tarvo::tk::Form& form) {
  auto* c = dynamic_cast<C*>(&form);
  if (!c) vb::Raise(91);
  return *c;
}
