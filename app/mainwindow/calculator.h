// The calculator Calc: algebraic or reverse Polish notation over a stack of
// ten levels, a list of functions, memories A and B, ten registers behind the
// digit keys, and the display handed back to whoever opened it. One instance
// lives for the whole run, so its stack, memories and registers outlast a closing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/text_box.h"

class Calc : public tarvo::tk::Form {
 public:
  Calc();

  // 0 algebraic, 1 reverse Polish: the keys of the notation, the stack kept.
  void ChoisitNotation(int16_t notation);

  // 0 the display read at the last operator key; 1 to 10 the levels, 1 the top.
  std::array<double, 11> Pile{};
  // "NUMS", "OPS", "ENTER" or "NONE".
  std::string EtatSaisie = "NONE";
  bool PointDecimal = false;
  bool OperationEnAttente = false;
  std::string Operateur = " ";
  double Accumulateur = 0;
  int16_t ModeStoRcl = 0;
  std::array<std::string, 10> Registres;
  std::array<std::string, 2> MemoiresSauvees;
  bool SauteClic = false;
  tarvo::tk::Form* AncienProprietaire = nullptr;

  // x; its Tag is the last x.
  tarvo::tk::TextBox ReadOut{this, "ReadOut"};
  // 1 y, 2 z.
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Pile1{this, "Pile1"};
  tarvo::tk::Label Etiy{this, "Etiy"};
  tarvo::tk::Label Etix{this, "Etix"};
  tarvo::tk::Frame CadreNotations{this, "CadreNotations"};
  // A pair of check boxes kept as options; their Tags are the captions of Operator(0).
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> OptionNotations{this, "OptionNotations"};
  // 0 equals or enter, 1 to 12 the operations (no 7), 13 the last function of the list.
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> Operator{this, "Operator"};
  tarvo::tk::ComboBox ListeOpe{this, "ListeOpe"};
  // 0 to 9 the digits, whose Tags hold the registers; 10 "E+", 11 "E-".
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> Number{this, "Number"};
  tarvo::tk::CommandButton Decimal{this, "Decimal"};
  // 0 backspace, 1 "Cl x", 2 "Cl y".
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> CancelEntry{this, "CancelEntry"};
  // "Sto", "Sto+", "Sto-", "Rcl", dragged onto a digit key.
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> StoRcl{this, "StoRcl"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> Memoire1{this, "Memoire1"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> Memoire2{this, "Memoire2"};
  tarvo::tk::TextBox M1{this, "M1"};
  tarvo::tk::TextBox M2{this, "M2"};
  tarvo::tk::CommandButton LastX{this, "LastX"};
  // 0 push, 1 drop.
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BougePile{this, "BougePile"};
  tarvo::tk::CommandButton BoutonCopier{this, "BoutonCopier"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton Cancel{this, "Cancel"};
  tarvo::tk::CommandButton Abandonner{this, "Abandonner"};
  tarvo::tk::CommandButton OK{this, "OK"};

 protected:
  void Design() override;

 private:
  void Charge();
  // Load steps 2 to 11, run again by "&Effacer tout".
  void Initialise();
  void Decharge();
  void EffaceTout();
  void OperatorClick(int k);
  void OperateurPolonais(int k);
  void OperateurAlgebrique(int k);
  void Echec();
  void NumberClick(int d);
  void DecimalClick();
  void CancelEntryClick(int i);
  void BougePileClick(int i);
  void MemoireClick(tarvo::tk::TextBox& box, int i, bool memoireB);
  void NumberDragDrop(int d, tarvo::tk::Control& source);
  void ListeOpeClick();
  void ListeOpeKeyDown(int& keyCode);
  void OptionNotationsClick(int i);
  void ReadOutChange();
  void ReadOutKeyPress(int& key);
  void FormKeyDown(int& keyCode, int shift);
  void RemplitFonctions();
  void AfficheSelection();
  void AfficheFin();
};

// The program's one calculator.
Calc& Calculatrice();
// Plugs it into the seam through which AppliqueOperation opens it.
void InstalleCalculatrice();
// The calculator on the number selected in the active control or held by the
// clipboard, without waiting: what the Options menu's calculator entry (F9) runs.
void LanceCalculatrice();

// The calculator's captions in the interface language.
void TextesCalc();
