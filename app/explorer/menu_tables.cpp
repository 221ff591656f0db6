#include "app/explorer/menu_tables.h"

#include <algorithm>
#include <set>

#include "app/texts/interface_words.h"

using P = PremierElement;

std::vector<FamilleMenu> FamillesMenuDistributions(int langue) {
  const bool fr = langue == 0;
  const std::vector<std::string> poisson = {"PoiC", "PoiCF"};
  std::vector<FamilleMenu> t = {
      {5, -1, "Bessel", P::Bessel, {}},
      {10, -1, "Bet", P::Standard, {"BetC", "BetII", "BetInv", "BetP", "Bnc", "Bdnc"}},
      {12, -1, "BS", P::Standard, {}},
      {13, -1, "Burr", P::Burr, {}},
      {fr ? 15 : 25, langue, MotCorrelation, P::Code, {"R", "RM", "R2M"}},
      {fr ? 130 : 20, langue, "k2k", P::Code, {"kh2", "kh2Inv", "khi", "khinv", "ki2nc", "-", "Ray", "Max"}},
      {30, -1, "FE", P::Generale, {}},
      {40, -1, "Exp", P::Standard, {}},
      {fr ? 250 : 50, langue, fr ? "Valeur extrême" : "Extreme value", P::Code,
       {"Val1", "Val2", "Val3", "-", "Gum"}},
      {60, -1, "F", P::Standard, {"Fnc", "Fdnc"}},
      {fr ? 80 : 200, langue, "FP", P::Standard, {}},
      {90, -1, "Gamma", P::Standard, {"Pg", "DGP", "lg", "-", "Erl"}},
      {100, -1, "IG", P::Standard, {}},
      {fr ? 147 : 103, langue, "LG", P::Tukey, {}},
      {105, -1, "kap", P::Standard, {}},
      {110, -1, fr ? "K2" : "Kp", P::Standard, {}},
      {120, -1, fr ? "Kp" : "K2", P::Standard, {}},
      {140, -1, fr ? "L2" : "Lp", P::Standard, {}},
      {145, -1, fr ? "Lp" : "L2", P::Standard, {}},
      {150, -1, "La", P::Standard, {}},
      {155, -1, "LQ", P::Standard, {}},
      {160, -1, "", P::Code, {"lo4", "lo", "lo1", "lo2", "lo3"}},
      {170, -1, "nor", P::Standard, {"dnor", "Lno", "Lgt", "norR", "norRdll"}, 3},
      {175, -1, "p seuil", P::Code, {"pt", "ptK"}},
      {180, -1, "Pareto", P::Code, {"par1", "par2"}},
      {190, -1, "Ph2P", P::Code, {"Ph2", "ph2Inv", "phi", "phinv", "ph2nc"}},
      {210, -1, "ps2", P::Standard, {}},
      {220, -1, "tg", P::Standard, {"tnc", "tdnc", "-", "cau"}},
      {230, -1, "tri", P::Standard, {}},
      {240, -1, "Uni", P::Standard, {}},
      {260, -1, "Wei", P::Standard, {}},
      {500, -1, "-", P::Trait, {}},
      {501, -1, fr ? "Cas particuliers" : "special cases", P::Speciaux, {}},
      {1000, -1, "-", P::Trait, {}},
      {1010, -1, "1Ber", P::Standard, {}},
      {1020, -1, "Bet", P::Code, {"1BB", "1BBN1", "1BBN2"}},
      {1030, -1, "1B", P::Standard,
       {"BinC", "BinCF", "1BN1", "BinNegC", "BinNegF", "1BN2", "1BNMax1", "1BNMax2", "1BNMin"}},
      {1050, -1, "1G", P::Standard, {}},
      {1100, -1, "1HG", P::Standard, {"HGC", "HGF", "1HGNC", "HGncC", "HGncF", "1HGN1", "1HGN2", "1HGNa"}},
      {1120, -1, fr ? "1P" : "1L", P::Standard, fr ? poisson : std::vector<std::string>{}},
      {1170, -1, "1Pt", P::Standard, {}},
      {1180, -1, fr ? "1L" : "1P", P::Standard, fr ? std::vector<std::string>{} : poisson},
      {1190, -1, "1Zi", P::Standard, {}},
  };
  for (FamilleMenu& f : t)
    if (f.premier == P::Code) f.indexSuivant = 1;
  std::sort(t.begin(), t.end(), [](const FamilleMenu& a, const FamilleMenu& b) { return a.numero < b.numero; });
  return t;
}

std::vector<int> NumerosFamillesMenu() {
  std::set<int> all;
  for (int l : {0, 1})
    for (const FamilleMenu& f : FamillesMenuDistributions(l)) all.insert(f.numero);
  return {all.begin(), all.end()};
}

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

std::vector<std::string> CodesMenuEchantillonnage(int langue) {
  if (langue == 0) return {"Exp", "Gamma", "kh2", "nor", "Uni"};
  return {"kh2", "Exp", "Gamma", "nor", "Uni"};
}
