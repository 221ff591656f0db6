// The histogram window EchantillonsDensite of the sampling simulator: the
// simulated sampling distribution of a statistic (a table of classes, row
// then column: 1 simulated relative frequency, 2 theoretical value) drawn as a
// histogram against its theoretical values, with titles, the statistics list,
// the plot size, the bar style, the exports and the pointer readout. One
// window serves the whole run, shown modally; its settings outlive its unload.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"
#include "app/sampling/sampling_theory.h"
#include "app/sampling/simulation_reading.h"
#include "app/sampling/statistics_list.h"

class LiaisonEchantillons;

// What the histogram window needs of the simulator window that opens it: its
// form (icon and caption) and its decimals box, which receives the window's
// decimals when it unloads. The simulator window implements it.
class AppelantEchantillons {
 public:
  virtual ~AppelantEchantillons() = default;
  virtual tarvo::tk::Form& Fenetre() = 0;
  virtual tarvo::tk::TextBox& BoiteDecimales() = 0;
};

class EchantillonsDensite : public tarvo::tk::Form {
 public:
  EchantillonsDensite();
  ~EchantillonsDensite() override;

  // Shows the simulated distribution of the table Classes_; returns when the
  // user has closed the window. s is the sample read, th its theoretical law
  // with its moments; Mode the largest ordinate.
  void initialiseEchantillonsDensite(AppelantEchantillons& Feuille_, const TableCourbes& Classes_,
                                     const SimulationLue& s, const Theorie& th,
                                     const std::string& QA1, const std::string& KK, double Mode, int16_t DecDistri,
                                     int16_t NumCourbe_);
  // CDensite 0 remembers the values; any other value lists those remembered.
  void AfficheListeStats(int16_t CDensite, const StatistiquesListe& valeurs);
  void RetientReglages();
  // Places label etiq(Index) by its entry of CentrageEtiquettes.
  void CentreEtiquette(int Index);

  // Handlers that the tests run.
  void Dessine_Click();
  void OptionStyle_Click(int i);
  void BoutonPressePapier_Click();
  void BoutonBitmap_Click();
  void BoutonTexte_Click();
  void Chrono_Timer();
  void BoutonAide_Click();
  void Operation_Click();
  void Fermer_Click();
  void Graphique_MouseMove(double X);

  // The window's values, kept from one opening to the next.
  AppelantEchantillons* Feuille = nullptr;
  // The classes shown: the window draws them again on a resize or a new
  // style, reads them under the pointer and writes them as a text table.
  TableCourbes Classes;
  double Mini = 0, Maxi = 0;
  double MoyObs = 0, EtyObs = 0, M3 = 0;
  double ThM1 = 0, ThM2 = 0, ThM3 = 0;
  int16_t ErreurthM1 = 0, ErreurthM2 = 0, ErreurthM3 = 0;
  int16_t NumCourbe = 0, tcentre = 0, Varegales = 0;
  double XM2 = 0, XM21 = 0, XM22 = 0;
  std::string CDexact;
  int16_t NombreDecimales = 0;
  int16_t StyleRetenu = 0;
  std::string HauteurRetenue, LargeurRetenue;
  int16_t SansRedessin = 0;

  tarvo::tk::Frame CadreHaut{this, "CadreHaut"};
  tarvo::tk::Label AffichePoints{this, "AffichePoints"};
  tarvo::tk::ImageBox BoutonOK{this, "BoutonOK"};
  tarvo::tk::ImageBox operation{this, "operation"};
  tarvo::tk::ImageBox BoutonTexte{this, "BoutonTexte"};
  tarvo::tk::ImageBox BoutonBitmap{this, "BoutonBitmap"};
  tarvo::tk::ImageBox BoutonPressePapier{this, "BoutonPressePapier"};
  tarvo::tk::PictureBox Graphique{this, "Graphique"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> etiq{this, "etiq"};
  tarvo::tk::Frame Trait{this, "Trait"};
  tarvo::tk::ListBox ListeStats{this, "ListeStats"};
  tarvo::tk::Frame cadreDec{this, "cadreDec"};
  tarvo::tk::Label EtiDecimales{this, "EtiDecimales"};
  tarvo::tk::TextBox Decimales{this, "Decimales"};
  tarvo::tk::HScrollBar Ascens{this, "Ascens"};
  tarvo::tk::Frame CadreStyle{this, "CadreStyle"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionStyle{this, "OptionStyle"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreOptions{this, "CadreOptions"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Dimension{this, "Dimension"};
  tarvo::tk::HScrollBar AscHauteur{this, "AscHauteur"};
  tarvo::tk::HScrollBar AscLargeur{this, "AscLargeur"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiDim{this, "EtiDim"};
  tarvo::tk::Label EtiMin{this, "EtiMin"};
  tarvo::tk::Label EtiMax{this, "EtiMax"};
  tarvo::tk::TextBox MinAbs{this, "MinAbs"};
  tarvo::tk::TextBox MaxAbs{this, "MaxAbs"};
  tarvo::tk::TextBox MaxOrd{this, "MaxOrd"};
  tarvo::tk::CheckBox AutoMode{this, "AutoMode"};
  tarvo::tk::PictureBox ImageCadreActions{this, "ImageCadreActions"};
  tarvo::tk::CommandButton Fermer{this, "Fermer"};
  tarvo::tk::CommandButton Imprime{this, "Imprime"};
  tarvo::tk::CommandButton Dessine{this, "Dessine"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::Timer Chrono{this, "Chrono"};
  tarvo::tk::Frame EtatLegende{this, "EtatLegende"};

 protected:
  void Design() override;

 private:
  void Charge();
  void Decharge();
  void Disposition();
  void Touche(int& keyCode, int shift);
  void Decimales_Change();
  void Decimales_KeyPress(int& key);
  void Dimension_Change(int i);
  void Dimension_LostFocus(int i);
  void Ascenseur_Change(int i);
  void MontreCoche(tarvo::tk::Control& bouton);
  void ListeStatistiques();
  void SauveEchelle();
  void RetablitEchelle();
  tarvo::tk::RangeControl& Ascenseur(int i);

  StatistiquesListe statistiques_;
  struct Echelle {
    int mode = 0;
    double left = 0, top = 0, width = 1, height = 1;
  } echelle_;
  // Set while a size box moves its bar, so that the bar leaves the box's text alone.
  bool synchro_[3] = {false, false, false};
  std::unique_ptr<LiaisonEchantillons> liaison_;
};

// The program's one histogram window, made at its first use.
EchantillonsDensite& FeuilleEchantillonsDensite();

// Sets the English captions and tool tips of the histogram window.
void TextesEchantillonsDensite();
