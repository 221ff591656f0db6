// Reg: the polynomial regression of the group window's means over abscissae.
// Row by row the abscissa, the observed and fitted means and the deviation;
// beside them the chosen model, the regression and residual comparisons with
// their tests, the analysis-of-variance list and the graphs. "o&K régression"
// and "ok &Résiduelle" hand one comparison to the means window. One window
// serves the whole run; its choices are kept per means window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/groups/group_regression.h"
#include "app/mainwindow/window_tables.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class kgroupes;
class EntreeQuilvar;

// The choices remembered for one means window.
struct MemoireRegression {
  std::array<std::string, 8> TextesAbscisses;
  std::string TexteHypo;
  int16_t ChoixEgalite = 0;
  bool NonSpecifique = false;
  // The index of the model option plus 1; 0 until a model was chosen.
  int16_t ChoixModele = 0;
  int16_t DegreComposante = 0, DegreMax = 0;
};

class Reg : public tarvo::tk::Form {
 public:
  Reg();

  // Shows the window modal for the group window's k rows; returns when it
  // has been unloaded.
  void InitialiseReg(kgroupes& LaFeuilleGroupes, EntreeQuilvar& LaFeuillePif, const std::string& Lekstruc,
                     const int16_t& LeNGrOccasions, const std::vector<double>& LaCCov, const std::string& Ety,
                     const std::string& HypNul, const std::string& Egal1, const std::string& Egal2,
                     const std::string& Specif, const std::string& CCondition1, const std::string& CCondition2,
                     const int16_t& dec);

  // Mode -1 keeps the fitted means, the deviations and the result frames.
  void VideResultatsReg(int16_t Mode);
  void MemoriseChoixRegression();
  // 0 computes and shows; 1 hands the regression over, 2 the residual.
  bool CalculeRegression(int16_t Mode);
  // Refuses the first box the fit reads that is no number, naming its
  // field: true when one was refused.
  bool RefuseIllisible();

  // Handlers.
  void OptionDeg_Click(int Index);
  void CaseDegre_Click(int Index);
  void Nombre_Change(int Index);
  void Nombre_LostFocus(int Index);
  void Decimales_Change();
  void DefautAbscisses_Click(int Index);
  void Hypo_Change();
  void OptionEgalite_Click(int Index);
  void CaseSpecifique_Click();
  void BoutonGo_Click(int Index);
  void AgranditANOVA_Click();
  // The graphs and their exports.
  void TraceGraphesRegression();
  void BoutonLoupe_Click();
  void Graphe_Click(int Index);
  void Graphe_MouseMove(int Index, double X);
  void BoutonPressePapier_Click();
  void BoutonBitmap_Click();
  void BoutonTexte_Click();
  void Chrono_Timer();

  // The model options in the order the title examines them, for k rows.
  std::vector<int> OrdreModeles() const;

  // The window's state, kept for the run.
  kgroupes* FeuilleGroupes = nullptr;
  EntreeQuilvar* FeuillePif = nullptr;
  std::string kstruc;
  int16_t NGrOccasions = 0;
  std::vector<double> CCov;
  int16_t NombreDecimales = 0;
  std::string TitreModele;
  std::string MotSpecifique, MotNon;
  Tableau<MemoireRegression> Memoire;
  // The last computation's inputs and fit, read by the graphs.
  EntreesRegression Entrees;
  AjustementRegression Ajustement;
  // The large graph's ordinates, kept for the read-out and the text table
  // until the next computation; empty until it is drawn.
  std::vector<double> OrdonneesGraphe;

  // The first control that takes the focus is OptionDeg(0).
  tarvo::tk::Frame CadreComparaison{this, "CadreComparaison"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionDeg{this, "OptionDeg"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> CaseDegre{this, "CaseDegre"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Nombre{this, "Nombre"};
  tarvo::tk::ControlArray<tarvo::tk::HScrollBar> Ascens{this, "Ascens"};

  // The abscissae and means panel, and the large graph in its place.
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageCadreGraphe{this, "ImageCadreGraphe"};
  tarvo::tk::Frame CadreAbscisse{this, "CadreAbscisse"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Etig{this, "Etig"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> zg{this, "zg"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreMoy{this, "CadreMoy"};
  tarvo::tk::ControlArray<tarvo::tk::Label> yg{this, "yg"};
  tarvo::tk::ControlArray<tarvo::tk::Label> AJ{this, "AJ"};
  tarvo::tk::ControlArray<tarvo::tk::Label> yd{this, "yd"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> DefautAbscisses{this, "DefautAbscisses"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> Graphe{this, "Graphe"};
  tarvo::tk::CommandButton BoutonLoupe{this, "BoutonLoupe"};
  tarvo::tk::PictureBox BoutonPressePapier{this, "BoutonPressePapier"};
  tarvo::tk::PictureBox BoutonBitmap{this, "BoutonBitmap"};
  tarvo::tk::PictureBox BoutonTexte{this, "BoutonTexte"};
  tarvo::tk::PictureBox BoutonOK{this, "BoutonOK"};
  tarvo::tk::Label Message{this, "Message"};
  tarvo::tk::Timer Chrono{this, "Chrono"};

  tarvo::tk::Frame CadreDeci{this, "CadreDeci"};
  tarvo::tk::Label EtiDeci{this, "EtiDeci"};
  tarvo::tk::TextBox Decimales{this, "Decimales"};
  tarvo::tk::HScrollBar AscensDecimales{this, "AscensDecimales"};
  tarvo::tk::Frame CadreHypo{this, "CadreHypo"};
  tarvo::tk::Label EtiH{this, "EtiH"};
  tarvo::tk::TextBox Hypo{this, "Hypo"};

  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreConditions{this, "CadreConditions"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionCircularite{this, "OptionCircularite"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionEgalite{this, "OptionEgalite"};
  tarvo::tk::CheckBox CaseSpecifique{this, "CaseSpecifique"};
  tarvo::tk::Label EtiApprox{this, "EtiApprox"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Etidl{this, "Etidl"};

  // The results: the regression (1) and the residual (2).
  tarvo::tk::Frame CadreCalculs{this, "CadreCalculs"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreResultats{this, "CadreResultats"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiEffet{this, "EtiEffet"};
  tarvo::tk::ControlArray<tarvo::tk::Label> GrandeurEffet{this, "GrandeurEffet"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiEty{this, "EtiEty"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EcartType{this, "EcartType"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiCal{this, "EtiCal"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EffetCal{this, "EffetCal"};
  tarvo::tk::ControlArray<tarvo::tk::Label> test1{this, "test1"};
  tarvo::tk::PictureBox ImageCadreANOVA{this, "ImageCadreANOVA"};
  tarvo::tk::ComboBox ListeANOVA{this, "ListeANOVA"};
  tarvo::tk::CommandButton AgranditANOVA{this, "AgranditANOVA"};

  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton BoutonAbandon{this, "BoutonAbandon"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonGo{this, "BoutonGo"};
  tarvo::tk::CommandButton BoutonCalcule{this, "BoutonCalcule"};

 protected:
  void Design() override;

 private:
  void LieEvenements();
  void Charge();
  void ToucheEnfoncee(int& keyCode, int shift);
  // The window number's element of the memory.
  MemoireRegression& MemoireCourante();
  // The first selected model option in the title's order; -1 for none.
  int ModeleChoisi() const;
  // "composantes de degrés:" and the ticked visible boxes.
  std::string TitreComposantes() const;
  // The title of the model option x, its degree box read as the title reads it.
  std::string TitreOption(int x) const;
  // Selects OptionDeg(x), running its click also when it already was.
  void ChoisitModele(int x);
  void EcritTransmission(int16_t Mode);
  void EffaceEcartsEtEffets();
  void LieEvenementsGraphe();
  void MarqueMoyennes(tarvo::tk::PictureBox& graphe);
  void MontreCoche(tarvo::tk::PictureBox& bouton);
};

// The one regression window of the program.
Reg& FenetreRegression();

// The English captions of the window.
void TextesReg(Reg& F);
