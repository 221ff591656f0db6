/*
 * Builds the Distributions menu as plain data, rebuilt on each call for the language asked for; 0
 * selects French and any other value English. The family table is written out once, with the
 * language choices made inside its rows, then given its item indexes and sorted by family number.
 * The list of numbers is derived from that table, whereas the special-case shortcuts repeat family
 * numbers and item positions by hand. A change to a family's number or to the order of its items
 * must therefore be carried over to the shortcuts.
 */
#include "app/explorer/menu_tables.h"

#include <algorithm>
#include <set>

#include "app/distributions/codes/distribution_codes.h"
#include "app/texts/interface_words.h"

using P = PremierElement;

// A family whose number depends on the language carries langue in its second field, the others -1.
// Even with -1 the same number can stand for different codes: 110 is CodeK2 in French and CodeKp
// in English. Codes are held as views, so the texts behind them must outlive the table.
std::vector<FamilleMenu> FamillesMenuDistributions(int langue) {
  const bool fr = langue == 0;
  // Shared by two rows, because these items follow Code1P, which sits at 1120 in French and at
  // 1180 in English.
  const std::vector<std::string_view> poisson = {CodePoiC, CodePoiCF};
  std::vector<FamilleMenu> t = {
      {5, -1, "Bessel", P::Bessel, {}},
      {10, -1, CodeBet, P::Standard, {CodeBetC, CodeBetII, CodeBetInv, CodeBetP, CodeBnc, CodeBdnc}},
      {12, -1, CodeBS, P::Standard, {}},
      {13, -1, "Burr", P::Burr, {}},
      {fr ? 15 : 25, langue, MotCorrelation, P::Code, {CodeR, CodeRM, CodeR2M}},
      {fr ? 130 : 20, langue, Codek2k, P::Code,
       {Codekh2, Codekh2Inv, Codekhi, Codekhinv, Codeki2nc, "-", CodeRay, CodeMax}},
      {30, -1, CodeFE, P::Generale, {}},
      {40, -1, CodeExp, P::Standard, {}},
      {fr ? 250 : 50, langue, fr ? "Valeur extrême" : "Extreme value", P::Code,
       {CodeVal1, CodeVal2, CodeVal3, "-", CodeGum}},
      {60, -1, CodeF, P::Standard, {CodeFnc, CodeFdnc}},
      {fr ? 80 : 200, langue, CodeFP, P::Standard, {}},
      {90, -1, CodeGamma, P::Standard, {CodePg, CodeDGP, Codelg, "-", CodeErl}},
      {100, -1, CodeIG, P::Standard, {}},
      {fr ? 147 : 103, langue, CodeLG, P::Tukey, {}},
      {105, -1, Codekap, P::Standard, {}},
      {110, -1, fr ? CodeK2 : CodeKp, P::Standard, {}},
      {120, -1, fr ? CodeKp : CodeK2, P::Standard, {}},
      {140, -1, fr ? CodeL2 : CodeLp, P::Standard, {}},
      {145, -1, fr ? CodeLp : CodeL2, P::Standard, {}},
      {150, -1, CodeLa, P::Standard, {}},
      {155, -1, CodeLQ, P::Standard, {}},
      {160, -1, "", P::Code, {Codelo4, Codelo, Codelo1, Codelo2, Codelo3}},
      {170, -1, Codenor, P::Standard, {Codednor, CodeLno, CodeLgt, CodenorR, CodenorRdll}, 3},
      {175, -1, "p seuil", P::Code, {Codept, CodeptK}},
      {180, -1, "Pareto", P::Code, {Codepar1, Codepar2}},
      {190, -1, CodePh2P, P::Code, {CodePh2, Codeph2Inv, Codephi, Codephinv, Codeph2nc}},
      {210, -1, Codeps2, P::Standard, {}},
      {220, -1, Codetg, P::Standard, {Codetnc, Codetdnc, "-", Codecau}},
      {230, -1, Codetri, P::Standard, {}},
      {240, -1, CodeUni, P::Standard, {}},
      {260, -1, CodeWei, P::Standard, {}},
      {500, -1, "-", P::Trait, {}},
      {501, -1, fr ? "Cas particuliers" : "special cases", P::Speciaux, {}},
      {1000, -1, "-", P::Trait, {}},
      {1010, -1, Code1Ber, P::Standard, {}},
      {1020, -1, CodeBet, P::Code, {Code1BB, Code1BBN1, Code1BBN2}},
      {1030, -1, Code1B, P::Standard,
       {CodeBinC, CodeBinCF, Code1BN1, CodeBinNegC, CodeBinNegF, Code1BN2, Code1BNMax1, Code1BNMax2, Code1BNMin}},
      {1050, -1, Code1G, P::Standard, {}},
      {1100, -1, Code1HG, P::Standard,
       {CodeHGC, CodeHGF, Code1HGNC, CodeHGncC, CodeHGncF, Code1HGN1, Code1HGN2, Code1HGNa}},
      {1120, -1, fr ? Code1P : Code1L, P::Standard, fr ? poisson : std::vector<std::string_view>{}},
      {1170, -1, Code1Pt, P::Standard, {}},
      {1180, -1, fr ? Code1L : Code1P, P::Standard, fr ? std::vector<std::string_view>{} : poisson},
      {1190, -1, Code1Zi, P::Standard, {}},
  };
  // With P::Code the first item comes from elements itself, so numbering starts at 1. The other
  // families keep 2, or the 3 written in row 170.
  for (FamilleMenu& f : t)
    if (f.premier == P::Code) f.indexSuivant = 1;
  // The rows are not written in numeric order, since one row can have two numbers (15 or 25, 130
  // or 20). Numbers are distinct within a language, so the sort leaves no ties.
  std::sort(t.begin(), t.end(), [](const FamilleMenu& a, const FamilleMenu& b) { return a.numero < b.numero; });
  return t;
}

std::vector<int> NumerosFamillesMenu() {
  // The set merges numbers common to both languages and returns them in increasing order.
  std::set<int> all;
  for (int l : {0, 1})
    for (const FamilleMenu& f : FamillesMenuDistributions(l)) all.insert(f.numero);
  return {all.begin(), all.end()};
}

// The item counts separators too. In family 220 elements start at index 2, so Codetnc is 2,
// Codetdnc 3, the separator 4 and Codecau 5, which gives {220, 5}. Family 130 or 20 starts at 1,
// which puts CodeRay at 7 and CodeMax at 8. An index outside 1 to 4 gets the CodeRay shortcut.
RaccourciMenu RaccourciSpecial(int index, int langue) {
  const bool fr = langue == 0;
  switch (index) {
    case 1: return {220, 5};
    case 2: return {90, 6};
    case 3: return {fr ? 250 : 50, 5};
    case 4: return {fr ? 130 : 20, 8};
    default: return {fr ? 130 : 20, 7};
  }
}

std::vector<std::string_view> CodesMenuEchantillonnage(int langue) {
  if (langue == 0) return {CodeExp, CodeGamma, Codekh2, Codenor, CodeUni};
  return {Codekh2, CodeExp, CodeGamma, Codenor, CodeUni};
}
