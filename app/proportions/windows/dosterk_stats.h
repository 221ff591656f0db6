// DosterkStats: the descriptive statistics of the 2x2 table of counts of a
// proportions window, shown modally: ten transforms of the table with its
// margins, the phi-square line and, for two independent groups, the
// two-sample list.
#pragma once

#include <cstdint>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"
#include "app/proportions/table_statistics.h"

class Dosterk;

class DosterkStats : public tarvo::tk::Form {
 public:
  DosterkStats();

  // Reads the counts and settings of F, whose design Plan is 2 or 4, and
  // shows the window modally; returns when it has closed.
  void Initialise(Dosterk& F, int16_t& Plan);

  // The display of statistic k (1 to 10).
  void OptionStats_Click(int k);

  // Kept from one opening to the next.
  int16_t LePlan = 0;
  int16_t ChoixStats = 0;
  bool Pourcent = false;
  int16_t DecimalesStats = 0;
  EffectifsTableau Effectifs{};

  tarvo::tk::Frame CadreEffectifs{this, "CadreEffectifs"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiValeur{this, "EtiValeur"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> CadreValeur{this, "CadreValeur"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageY{this, "ImageY"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Y{this, "Y"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageYLigne{this, "ImageYLigne"};
  tarvo::tk::ControlArray<tarvo::tk::Label> YLigne{this, "YLigne"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageYcolonne{this, "ImageYcolonne"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Ycolonne{this, "Ycolonne"};
  tarvo::tk::PictureBox ImageYTotal{this, "ImageYTotal"};
  tarvo::tk::Label YTotal{this, "YTotal"};
  tarvo::tk::PictureBox ImageCPhi2{this, "ImageCPhi2"};
  tarvo::tk::Label CPhi2{this, "CPhi2"};
  tarvo::tk::PictureBox CadreListe{this, "CadreListe"};
  tarvo::tk::CommandButton AgranditListeResultats{this, "AgranditListeResultats"};
  tarvo::tk::ComboBox ListeStats{this, "ListeStats"};
  tarvo::tk::Frame CadreStatistiques{this, "CadreStatistiques"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionStats{this, "OptionStats"};
  tarvo::tk::CheckBox CasePourcent{this, "CasePourcent"};
  tarvo::tk::Label EtiqDecimales{this, "EtiqDecimales"};
  tarvo::tk::TextBox Decimales{this, "Decimales"};
  tarvo::tk::HScrollBar Ascens{this, "Ascens"};
  tarvo::tk::PictureBox ImageCadreBouton{this, "ImageCadreBouton"};
  tarvo::tk::CommandButton BoutonFermer{this, "BoutonFermer"};

 protected:
  void Design() override;

 private:
  void LieEvenements();
  void Charge();
  // Selects the button of ChoixStats, or runs its update when it already is.
  void ChoisitStatistique();
  void Decimales_Change();
  void Decimales_LostFocus();
  bool dessin_ = false;
};

// The one statistics window of the program.
DosterkStats& FenetreStatistiques();

// The window's captions in English.
void TextesDosterkStats(DosterkStats& F);
