// What the command program generator reads of a Zadovud window: its controls
// by name and index, as the window holds them. The window implements it; the
// generator's tests use a plain stand-in.
#pragma once

#include <cstdint>
#include <string>

class ControlesExpress {
 public:
  virtual ~ControlesExpress() = default;

  // The window's caption and the caption of its data-file frame.
  virtual std::string Caption() = 0;
  virtual std::string CadreFichier() = 0;

  // Page 1. A text of an index the window lacks is "".
  virtual std::string TxtFichier() = 0;
  virtual std::string TxtTitre() = 0;
  virtual std::string TxtObjets(int i) = 0;

  // Page 3: the dictionary grids (1 the file's objects, 2 the added ones) and the defaults.
  virtual std::string Grille(int i, int row, int col) = 0;
  virtual int GrilleRows(int i) = 0;
  virtual std::string TexteDefautManquant(int i) = 0;
  virtual std::string TexteDefautMinimum(int i) = 0;
  virtual std::string TexteDefautMaximum(int i) = 0;
  virtual bool OptionManquant(int i) = 0;
  virtual bool OptionMinimum(int i) = 0;
  virtual bool OptionMaximum(int i) = 0;
  // Check boxes answer their Value: 0 unchecked, 1 checked, 2 grey.
  virtual int CaseComplets() = 0;

  // Pages 4 and 5.
  virtual int CaseSauvegarde(int i) = 0;
  virtual std::string TexteFichierSauvegarde(int i) = 0;
  virtual std::string TexteObjetsSauvegarde() = 0;
  virtual int CaseTransformations(int i) = 0;
  virtual std::string TexteTransformations() = 0;

  // Page 6.
  virtual std::string TxtRangG(int i) = 0;
  virtual std::string TxtLG(int i) = 0;
  virtual std::string TxtCodesG(int i) = 0;
  virtual std::string TxtLabelsG(int i) = 0;
  virtual int CaseLabelsGroupes() = 0;
  virtual std::string TxtLabelsGroupes() = 0;
  virtual std::string TxtGMaximum() = 0;
  virtual void SetTxtGMaximum(const std::string& text) = 0;

  // Page 7.
  virtual std::string TxtOccasions() = 0;
  virtual std::string TxtRangsOccasions() = 0;
  virtual std::string TxtLabelsOccasions() = 0;
  virtual int CasePoidsOccasions() = 0;
  virtual std::string TxtOPoids() = 0;
  virtual std::string TxtLO(int i) = 0;
  virtual std::string TxtOStructure(int i) = 0;
  virtual std::string TxtNomsOccasions(int i) = 0;
  virtual int CaseONoms() = 0;
  virtual std::string TxtVariables(int i) = 0;
  virtual void SetTxtVariables(int i, const std::string& text) = 0;
  virtual std::string TxtNomsVariables(int i) = 0;

  // Page 8.
  virtual std::string TxtFormules() = 0;
  virtual std::string TxtRAbscisses() = 0;
  virtual std::string TxtGarantie() = 0;
  virtual void SetTxtGarantie(const std::string& text) = 0;
  virtual int CaseHypotheses() = 0;
  virtual std::string TxtHypotheses() = 0;
  virtual int CaseLimites() = 0;
  virtual std::string TxtLimites() = 0;
  virtual int CaseBref() = 0;
  virtual int CaseDonnees() = 0;
  virtual int CaseStatistiques() = 0;
  virtual int CasePartition() = 0;
  virtual int CaseTable() = 0;
  virtual int CaseProtocole() = 0;
  virtual int CaseDiscriminante() = 0;
  virtual int CaseUnivarie() = 0;
  virtual int CaseMultivarie() = 0;
  virtual int CaseSpecifique() = 0;
  virtual int CaseAnova() = 0;
  virtual int CaseFrequentiste() = 0;
  // The Tag of element i of each group of specific outputs.
  virtual std::string ChoixCoeffTag(int i) = 0;
  virtual std::string ChoixStatTag(int i) = 0;
  virtual std::string ChoixCorrelTag(int i) = 0;
  virtual std::string ChoixCovarTag(int i) = 0;
  virtual std::string ChoixSCPTag(int i) = 0;
};
