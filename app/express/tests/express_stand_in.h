// A Zadovud window without widgets: each control a named value, "" or 0 when unset.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/express/express_controls.h"

// Backs the controls of ControlesExpress with three maps, so that code reading the window through
// that interface can run without a toolkit. A test fills controls through T, V or Ligne, and the
// overrides look up the same entries under the same keys. The setters write to the same map, so a
// test can also read back what the code under it stored. Looking up an unknown name creates an
// empty entry instead of failing, so a misspelt name reads as "" or 0 and raises no error.
class FenetreExpressTest : public ControlesExpress {
 public:
  // The key is the bare name for a single control and the name with its index in brackets for an
  // element of a control array.
  std::map<std::string, std::string> textes;  // "TxtLG(3)", "TxtTitre", "ChoixStat(0)" (its Tag) ...
  std::map<std::string, int> valeurs;         // check boxes and option buttons
  // Rows may differ in length, since Ligne stores whatever cells it is given. Grille therefore
  // checks the column against the row it reads, not against the heading.
  std::map<int, std::vector<std::vector<std::string>>> grilles;  // rows of cells, row 0 the heading

  // Returns a reference into the map, so the same call reads or assigns: T("TxtLG", 3) = "A" sets
  // the entry "TxtLG(3)". References into a std::map stay valid when other keys are added.
  std::string& T(const std::string& name, int i = -1) { return textes[Cle(name, i)]; }
  // An entry made by a first lookup starts at 0, which the option getters turn into false.
  int& V(const std::string& name, int i = -1) { return valeurs[Cle(name, i)]; }
  // Row r of grid g: mark, name, (column 2), codes, missing, minimum, maximum.
  void Ligne(int g, int r, std::vector<std::string> cells) {
    // This must be a reference: with a copy, the new row would be lost on return.
    auto& grid = grilles[g];
    // The grid only grows, so rows can be given in any order. Writing row 3 of an empty grid makes
    // rows 0 to 3 and leaves 0 to 2 without cells. Here r must be zero or more, because the cast
    // turns a negative value into a huge index.
    if (grid.size() <= size_t(r)) grid.resize(size_t(r) + 1);
    // A second call for the same row replaces all its cells; nothing is merged.
    grid[size_t(r)] = std::move(cells);
  }

  std::string Caption() override { return T("Caption"); }
  std::string CadreFichier() override { return T("CadreFichier"); }
  std::string TxtFichier() override { return T("TxtFichier"); }
  std::string TxtTitre() override { return T("TxtTitre"); }
  std::string TxtObjets(int i) override { return T("TxtObjets", i); }
  std::string Grille(int g, int row, int col) override {
    auto& grid = grilles[g];
    // The signs are tested before the casts, and the row before its cells are reached. Outside the
    // grid the result is "": in a row of two cells, column 2 reads as empty.
    if (row < 0 || size_t(row) >= grid.size() || col < 0 || size_t(col) >= grid[size_t(row)].size()) return {};
    return grid[size_t(row)][size_t(col)];
  }
  // The heading counts as a row: a heading and two objects give 3, and a grid that was not filled
  // gives 0.
  int GrilleRows(int g) override { return int(grilles[g].size()); }
  std::string TexteDefautManquant(int i) override { return T("TexteDefautManquant", i); }
  std::string TexteDefautMinimum(int i) override { return T("TexteDefautMinimum", i); }
  std::string TexteDefautMaximum(int i) override { return T("TexteDefautMaximum", i); }
  bool OptionManquant(int i) override { return V("OptionManquant", i) != 0; }
  bool OptionMinimum(int i) override { return V("OptionMinimum", i) != 0; }
  bool OptionMaximum(int i) override { return V("OptionMaximum", i) != 0; }
  int CaseComplets() override { return V("CaseComplets"); }
  int CaseSauvegarde(int i) override { return V("CaseSauvegarde", i); }
  std::string TexteFichierSauvegarde(int i) override { return T("TexteFichierSauvegarde", i); }
  std::string TexteObjetsSauvegarde() override { return T("TexteObjetsSauvegarde"); }
  int CaseTransformations(int i) override { return V("CaseTransformations", i); }
  std::string TexteTransformations() override { return T("TexteTransformations"); }
  std::string TxtRangG(int i) override { return T("TxtRangG", i); }
  std::string TxtLG(int i) override { return T("TxtLG", i); }
  std::string TxtCodesG(int i) override { return T("TxtCodesG", i); }
  std::string TxtLabelsG(int i) override { return T("TxtLabelsG", i); }
  int CaseLabelsGroupes() override { return V("CaseLabelsGroupes"); }
  std::string TxtLabelsGroupes() override { return T("TxtLabelsGroupes"); }
  std::string TxtGMaximum() override { return T("TxtGMaximum"); }
  // Writes the entry that TxtGMaximum reads, so a corrected value shows at the next read.
  void SetTxtGMaximum(const std::string& t) override { T("TxtGMaximum") = t; }
  std::string TxtOccasions() override { return T("TxtOccasions"); }
  std::string TxtRangsOccasions() override { return T("TxtRangsOccasions"); }
  std::string TxtLabelsOccasions() override { return T("TxtLabelsOccasions"); }
  int CasePoidsOccasions() override { return V("CasePoidsOccasions"); }
  std::string TxtOPoids() override { return T("TxtOPoids"); }
  std::string TxtLO(int i) override { return T("TxtLO", i); }
  std::string TxtOStructure(int i) override { return T("TxtOStructure", i); }
  std::string TxtNomsOccasions(int i) override { return T("TxtNomsOccasions", i); }
  int CaseONoms() override { return V("CaseONoms"); }
  std::string TxtVariables(int i) override { return T("TxtVariables", i); }
  void SetTxtVariables(int i, const std::string& t) override { T("TxtVariables", i) = t; }
  std::string TxtNomsVariables(int i) override { return T("TxtNomsVariables", i); }
  std::string TxtFormules() override { return T("TxtFormules"); }
  std::string TxtRAbscisses() override { return T("TxtRAbscisses"); }
  std::string TxtGarantie() override { return T("TxtGarantie"); }
  void SetTxtGarantie(const std::string& t) override { T("TxtGarantie") = t; }
  int CaseHypotheses() override { return V("CaseHypotheses"); }
  std::string TxtHypotheses() override { return T("TxtHypotheses"); }
  int CaseLimites() override { return V("CaseLimites"); }
  std::string TxtLimites() override { return T("TxtLimites"); }
  int CaseBref() override { return V("CaseBref"); }
  int CaseDonnees() override { return V("CaseDonnees"); }
  int CaseStatistiques() override { return V("CaseStatistiques"); }
  int CasePartition() override { return V("CasePartition"); }
  int CaseTable() override { return V("CaseTable"); }
  int CaseProtocole() override { return V("CaseProtocole"); }
  int CaseDiscriminante() override { return V("CaseDiscriminante"); }
  int CaseUnivarie() override { return V("CaseUnivarie"); }
  int CaseMultivarie() override { return V("CaseMultivarie"); }
  int CaseSpecifique() override { return V("CaseSpecifique"); }
  int CaseAnova() override { return V("CaseAnova"); }
  int CaseFrequentiste() override { return V("CaseFrequentiste"); }
  // The key leaves out the Tag ending of the method: ChoixCoeffTag(0) reads "ChoixCoeff(0)". The
  // four getters below do the same.
  std::string ChoixCoeffTag(int i) override { return T("ChoixCoeff", i); }
  std::string ChoixStatTag(int i) override { return T("ChoixStat", i); }
  std::string ChoixCorrelTag(int i) override { return T("ChoixCorrel", i); }
  std::string ChoixCovarTag(int i) override { return T("ChoixCovar", i); }
  std::string ChoixSCPTag(int i) override { return T("ChoixSCP", i); }

 private:
  static std::string Cle(const std::string& name, int i) {
    // A negative index means no index, so 0 remains a real element: ("ChoixStat", 0) gives
    // "ChoixStat(0)", while ("CaseBref", -1) gives "CaseBref".
    return i < 0 ? name : name + "(" + std::to_string(i) + ")";
  }
};
