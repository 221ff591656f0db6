// The plot window Densite: one distribution's curve as a density, a
// distribution function or a survival function, at a size chosen in cm, with
// six movable labels, the pointer readout and the clipboard, bitmap and text
// exports. One window lives for the whole run and keeps its values across
// closings; its controls come back as designed at each load.
#pragma once

#include <QPixmap>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/evaluation/law_components.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/menus.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"
#include "app/plotting/windows/legend_editor.h"

class LiaisonDensite;

struct EnregistrementCourbe;

class Densite : public tarvo::tk::Form, public ContratDensite, public GraphiqueEtiquettes {
 public:
  Densite();
  ~Densite() override;

  // The legend editor's reach into the plot.
  float LargeurGraphique() override;
  int EcritEtiquette(int k, const std::string& texte) override;
  void MontreEtatLegende(const std::string& caption) override;
  void RangeEtiquette(int k) override;
  std::string TitreValeurs() override;
  double AbscisseMinimale() override;
  double AbscisseMaximale() override;

  // Public methods, in the order of the window's interface.
  int16_t DessineDensite(int16_t EcranImprimante, int16_t DensRepartition, int16_t Redessine);
  void PlaceEtiquette(int16_t CGraphique, tarvo::tk::Control& Source, float X, float Y);
  void InitDessine(int16_t Valeur);
  // Lists the curve file Fichier, or one chosen first when it is empty; a
  // cancelled choice sets ChoixCourbeAnnule to -1.
  void InitFichier(const std::string& Fichier) override;
  int16_t InitialiseDensite(tarvo::tk::Form& Feuille, int16_t EcranImprimante, int16_t CVarnoud_,
                            const EntreeDensite& Entree) override;
  int16_t InitialiseDensiteVarnoud(tarvo::tk::Form& Feuille, const TableCourbes& Courbe, int16_t EcranImprimante,
                                   int16_t DensRepartition, int16_t Redessine, const std::string& QA,
                                   double XAxeSup_, double Centre, double Minabscisse_, double Maxabscisse_,
                                   double MaxOrdonnee_, int16_t DecDistri_, int16_t Declim_,
                                   int16_t DecProba_) override;

  // Handlers that other windows and the tests run.
  void Dessine_Click();
  void Fermer_Click();
  void Chrono_Timer();
  void M_PressePapier_Click(int j);
  void MenuDensFichier_Click();
  void M_Valeurs_Click();
  void M_Options_Click();
  void Imprime_Click();
  void Graphique_MouseMove(double X);
  void Etiq_MouseDown(int i, int button, double X, double Y);
  void Operation_Click();
  // The "&Courbes" menu and the "&Table" button.
  void M_Distributions_Click();
  void M_ChoisirDistribution_Click();
  void M_Enregistre_Click();
  void M_Lire_Click();
  void M_Fichier_Click();
  void M_Sauve_Click();
  void M_VideMemoire_Click();
  void M_Supprime_Click(int Index);
  void BoutonListe_Click(int Index);
  // Appends the shown curve's record to the curve file; nothing while
  // NumeroCourbe is 0. A failed write leaves the file whole and says so.
  void EnregistreCourbe(const std::string& chemin);

  // Values of the window, kept across closings.
  int16_t NumeroCourbe = 0;
  int16_t CVarnoud = 0;
  int16_t DensRepartitionCourante = 1;
  int16_t DisDiscrete = 0;
  std::string Tdis;
  double DisMinimum = 0, DisMaximum = 0;
  std::vector<double> XPoids, XP, XQ, xr, XS, Xa, Xd, Xe;
  double D = 0, E = 0, XAxeSup = 0, DisCentre = 0;
  int16_t TypeInt = 0;
  double Limite1 = 0, Limite2 = 0, Minabscisse = 0, Maxabscisse = 0, MaxOrdonnee = 0;
  int16_t DecDistri = 0, Declim = 0, DecProba = 0;
  std::vector<double> OrdonneesCourbe1;  // from 1
  // The sample-size window's curve: it is given once and drawn again at each
  // redraw, print or export of that mode, until the window is unloaded.
  TableCourbes CourbeVarnoud;
  int16_t EtatChargement = 0, BornesModifiees = 0, SynchroHauteur = 0, SynchroLargeur = 0;
  int EtatFenetreMemorise = 0;
  std::string HauteurMemorisee, LargeurMemorisee;

  tarvo::tk::PictureBox Graphique{this, "Graphique"};
  tarvo::tk::PictureBox Tempo{this, "Tempo"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> etiq{this, "etiq"};
  tarvo::tk::Frame CadreHaut{this, "CadreHaut"};
  tarvo::tk::Label AffichePoints{this, "AffichePoints"};
  tarvo::tk::ImageBox BoutonOK{this, "BoutonOK"};
  tarvo::tk::ImageBox operation{this, "operation"};
  tarvo::tk::ImageBox BoutonTexte{this, "BoutonTexte"};
  tarvo::tk::ImageBox BoutonBitmap{this, "BoutonBitmap"};
  tarvo::tk::ImageBox BoutonPressePapier{this, "BoutonPressePapier"};
  tarvo::tk::Frame Trait{this, "Trait"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreOptions{this, "CadreOptions"};
  tarvo::tk::Label EtiMin{this, "EtiMin"};
  tarvo::tk::Label EtiMax{this, "EtiMax"};
  tarvo::tk::TextBox MinAbs{this, "MinAbs"};
  tarvo::tk::TextBox MaxAbs{this, "MaxAbs"};
  tarvo::tk::CheckBox CaseAutoMode{this, "CaseAutoMode"};
  tarvo::tk::TextBox MaxiOrd{this, "MaxiOrd"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Dimension{this, "Dimension"};
  tarvo::tk::VScrollBar AscHauteur{this, "AscHauteur"};
  tarvo::tk::HScrollBar AscLargeur{this, "AscLargeur"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiDim{this, "EtiDim"};
  tarvo::tk::Frame CadreRepartition{this, "CadreRepartition"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionRepartition{this, "OptionRepartition"};
  tarvo::tk::PictureBox CadreActions{this, "CadreActions"};
  tarvo::tk::CommandButton Dessine{this, "Dessine"};
  tarvo::tk::CommandButton Imprime{this, "Imprime"};
  tarvo::tk::CommandButton Fermer{this, "Fermer"};
  tarvo::tk::PictureBox CadreTable{this, "CadreTable"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonListe{this, "BoutonListe"};
  tarvo::tk::ComboBox Liste{this, "Liste"};
  tarvo::tk::Label EtatLegende{this, "EtatLegende"};
  tarvo::tk::Timer Chrono{this, "Chrono"};

  tarvo::tk::Menu M_Valeurs{this, "M_Valeurs"};
  tarvo::tk::Menu M_Distributions{this, "M_Distributions"};
  tarvo::tk::Menu M_ChoisirDistribution{&M_Distributions, "M_ChoisirDistribution"};
  tarvo::tk::Menu M_Enregistre{&M_Distributions, "M_Enregistre"};
  tarvo::tk::MenuArray M_PressePapier{&M_Distributions, "M_PressePapier"};
  tarvo::tk::Menu MenuDensFichier{&M_Distributions, "MenuDensFichier"};
  tarvo::tk::Menu M_Lire{&M_Distributions, "M_Lire"};
  tarvo::tk::Menu M_Fichier{&M_Distributions, "M_Fichier"};
  tarvo::tk::Menu M_Sauve{&M_Distributions, "M_Sauve"};
  tarvo::tk::Menu M_VideMemoire{&M_Distributions, "M_VideMemoire"};
  tarvo::tk::MenuArray M_Supprime{&M_Distributions, "M_Supprime"};
  tarvo::tk::Menu M_Options{this, "M_Options"};
  tarvo::tk::MenuArray MenuRepartition{&M_Options, "MenuRepartition"};
  tarvo::tk::Menu MenuAide{this, "MenuAide"};

 protected:
  void Design() override;

 private:
  friend class LiaisonDensite;
  void Charge();
  void Decharge();
  void Disposition();
  void OptionRepartition_Click(int i);
  void MenuRepartition_Click(int i);
  void PrepareFermeture();
  void AjusteEtiquette(int Index);
  void SauveOrdonnees(const TableCourbes& courbes);
  void BrancheCourbes();
  EnregistrementCourbe CourbeAffichee();
  void Touche(int& keyCode, int shift);
  int16_t ContexteAide() const;
  // Parks label k, spaced by the height of label modele.
  void ParqueEtiquette(int k, int modele);
  void RegleBornes();
  void Dimension_Change(int i);
  void Dimension_LostFocus(int i);
  void Ascenseur_Change(bool hauteur, bool toujours);
  void Depot(tarvo::tk::Control& source, int16_t CGraphique, double X, double Y);
  void DepotOperation(tarvo::tk::Control& source);
  void MontreCoche(tarvo::tk::Control& bouton);
  void SauveEchelle();
  void RetablitEchelle();
  struct Echelle {
    int mode = 0;
    double left = 0, top = 0, width = 1, height = 1;
  } echelle_;
  std::unique_ptr<LiaisonDensite> liaison_;
  // The working folder's file that the ordinate routine writes its own table to.
  std::string tableTemporaire_;
  bool enTable_ = false;
};

// The program's one plot window, made at its first use.
Densite& FeuilleDensite();
// Gives the main window the plot window, for its curve-file entries.
void InstalleDensite();
// The memory of the curves stored in this run: FichierCourbesTemporaire in
// the working folder; "" before the start-up names it.
std::string MemoireCourbes();

// Sets the English captions of the plot window (any Langue but 0).
void TextesDensite();
