// The domains of the registry's laws: for each law a set of parameters inside
// its domain and, for each bound, a value just outside it. Shared by the
// tests that walk the laws at and beyond the edges of their domains.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "law_operations.h"

namespace domaines_loi {

using operations_loi::Parametres;

// One step out of a law's domain: a single parameter moved to a refused value, read against the
// admis set of the same row with the other six left as they are. That pairing matters because some
// bounds depend on another parameter. In the first "LQ" row, {1, 0.2} is outside only because P1
// is 0.2 there, and in "HGC" the 30 of 30 + kJusteHors is that row's P1.
struct HorsDomaine {
  // A plain subscript into Parametres, so it must stay within 0 to 6; nothing in the struct checks
  // it. Subscript 5 is the location and 6 the scale, the two that the consistency test negates to
  // get the law of -X. The rows below use only 0 to 4, and the scale has its own entry,
  // kEchelleNulle, rather than a copy in each row.
  int i;  // 0 for P1 … 6 for P7
  // The value the parameter takes, not an offset from the admitted one: -kJusteHors puts it at
  // -1e-9, and an upper bound has to be written out, as 1 + kJusteHors. Where the bound itself is
  // refused the value is the bound, as 0 for P1 of "Bet"; where the bound is admitted the value
  // lies a little past it, as -kJusteHors for P2 of the same law.
  double v;
};

// A starting point in the domain with the ways out of it. A law may have several rows when its
// domain is not one simple range. "LQ" has two: from (0.2, 0.9), a P2 of 1 + 1e-9 is outside, yet
// (1, 2.7) is inside, because P2 may pass 1 only once P1 has reached 1. The second row therefore
// tests P1 at 1 - 1e-9 and P2 at 1. Code that looks up a row by its code must not stop at the
// first match.
struct DomaineLoi {
  // Case matters: "lg" has a row in this table while "LG" is a different law, listed in
  // kLoisSansDomaine. Being a char pointer, it has to be compared by content, for instance through
  // std::string, since == would compare addresses.
  const char* code;
  // Inside includes an edge that belongs to the domain: the second "LQ" row has P1 at exactly 1.
  // Change these numbers together with hors, as several of its values are derived from them. If P1
  // of "1HG" went from 30 to 40, the 31 given for P2 and P3 would no longer lie beyond it. Each
  // row keeps location 0 and scale 1, so that only the shape parameters vary between laws.
  Parametres admis;  // P1 … P7, inside the domain
  // The same subscript may come up more than once, for the two ends of a range or for a value that
  // is not whole: "BinC" tries P1 below 0 and above 1, then P2 at -1 and at 10.5. The length
  // varies by law, hence a vector, and its heap storage is why the table is inline const while
  // kEchelleNulle can be constexpr.
  std::vector<HorsDomaine> hors;
};

// An absolute step, so it has to survive being added to the largest bound it is used with, 30 in
// "HGC". Doubles near 30 are about 3.6e-15 apart, which leaves 1e-9 well clear; a step under about
// 1.8e-15 would round back to 30 and the value would no longer be outside. Parameters that must be
// whole are moved by a half or a unit instead, as 10.5 or -1 for P2 of "1B".
inline constexpr double kJusteHors = 1e-9;  // how far outside a bound

// A scale of 0 makes every law a single point, which no law here is; an
// integer-valued law once took it for a scale of 1.
inline constexpr HorsDomaine kEchelleNulle{6, 0};

// clang-format off
inline const DomaineLoi kDomainesLois[] = {
    {"Bess1", {0, 4, 0, 0, 0.3, 0, 1}, {{1, 0}, {1, -kJusteHors}}},
    {"Bess2", {0, 4, 0, 0, 0.3, 0, 1}, {{1, 0}}},
    {"imp", {10, 20, 15, 50, 0, 0, 1}, {{0, 0}, {1, 0}, {2, -1}, {3, 0}}},
    {"Bet", {2, 3, 0, 0, 0, 0, 1}, {{0, 0}, {1, -kJusteHors}}},
    {"BetC", {2, 3, 0, 0, 0, 0, 1}, {{0, -kJusteHors}, {1, 0}}},
    {"BetII", {2, 3, 0, 0, 0, 0, 1}, {{0, 0}, {1, 0}}},
    {"BetInv", {2, 3, 0, 0, 0, 0, 1}, {{0, 0}, {1, 0}}},
    {"BetP", {2, 3, 0, 0, 2, 0, 1}, {{0, 0}, {1, 0}}},
    {"BetJ", {2, 3, 10, 5, 3, 0, 1}, {{0, 0}, {1, -kJusteHors}, {2, 0}, {3, 0}, {4, -kJusteHors}}},
    {"Bnc", {2, 3, 0, 0, 1, 0, 1}, {{0, 0}, {1, 0}, {4, -kJusteHors}}},
    {"Bdnc", {2, 3, 0, 1, 1, 0, 1}, {{0, 0}, {1, 0}, {3, -kJusteHors}, {4, -kJusteHors}}},
    {"BMp", {2, 3, 0, 0, 0, 0, 1}, {{0, -kJusteHors}, {1, -kJusteHors}}},
    {"BetIIs", {2, 3, 0, 0, 0, 0, 1}, {{0, -kJusteHors}, {1, -kJusteHors}}},
    {"BNMp", {2, 3, 0, 0, 0, 0, 1}, {{0, 0}, {1, -kJusteHors}}},
    {"Gams", {2, 3, 0, 0, 0, 0, 1}, {{0, -kJusteHors}, {1, 0}}},
    {"BinC", {0.3, 10, 0, 0, 0, 0, 1}, {{0, -kJusteHors}, {0, 1 + kJusteHors}, {1, -1}, {1, 10.5}}},
    {"BinNegC", {0.3, 2, 0, 0, 0, 0, 1}, {{0, 0}, {0, 1 + kJusteHors}, {1, 0}}},
    {"PoiC", {2.5, 0, 0, 0, 0, 0, 1}, {{0, -kJusteHors}}},
    {"BinCF", {3, 5, 0.5, 0, 0, 0, 1}, {{0, -kJusteHors}, {1, -kJusteHors}, {2, -kJusteHors}, {2, 1 + kJusteHors}}},
    {"BinNegF", {2, 5, 0.5, 0, 0, 0, 1}, {{0, 0}, {1, -kJusteHors}, {2, 1 + kJusteHors}}},
    {"PoiCF", {3, 0.5, 0, 0, 0, 0, 1}, {{0, -kJusteHors}, {1, -kJusteHors}, {1, 1 + kJusteHors}}},
    {"HGC", {30, 10, 12, 0, 0, 0, 1}, {{1, -kJusteHors}, {1, 30 + kJusteHors}, {2, -kJusteHors}, {2, 30 + kJusteHors}}},
    {"HGncC", {30, 10, 12, 0, 2, 0, 1}, {{1, 30 + kJusteHors}, {2, -kJusteHors}, {4, -kJusteHors}}},
    {"BS", {0, 0, 0, 0, 0.5, 0, 1}, {{4, 0}, {4, -1}}},
    {"IG", {0, 0, 0, 0, 2, 0, 1}, {{4, 0}, {4, -1}}},
    {"Lno", {0, 0, 0, 0, 0.5, 0, 1}, {{4, 0}, {4, -0.5}}},
    {"FE", {0, 0, 0, 0, 1.5, 0, 1}, {{4, -kJusteHors}}},
    {"FP", {0, 0, 0, 0, 2, 0, 1}, {{4, 0}}},
    {"Wei", {0, 0, 0, 0, 2, 0, 1}, {{4, 0}}},
    {"tri", {0, 0, 0, 0, 0.3, 0, 1}, {{4, -kJusteHors}, {4, 1 + kJusteHors}}},
    {"lg", {0, 2, 0, 0, 1, 0, 1}, {{1, 0}, {4, 0}}},
    {"DGP", {0, 2, 0, 0, 1.5, 0, 1}, {{1, 0}}},
    {"Pg", {0, 2, 0, 0, 2, 0, 1}, {{1, 0}}},
    {"Gamma", {0, 2.5, 0, 0, 0, 0, 1}, {{1, 0}, {1, -kJusteHors}}},
    {"Erl", {0, 3, 0, 0, 0, 0, 1}, {{1, 0}, {1, 2.5}}},
    {"Val2", {0, 4, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"Val3", {0, 2, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"Gom", {1.5, 0, 0, 0, 0, 0, 1}, {{0, 0}, {0, -1}}},
    {"khi", {0, 3, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"khinv", {0, 3, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"kh2", {0, 3, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"kh2Inv", {0, 3, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"phi", {0, 3, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"phinv", {0, 3, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"Ph2", {0, 3, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"ph2Inv", {0, 3, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"ki2nc", {3, 0, 0, 0, 2, 0, 1}, {{0, 0}, {4, -kJusteHors}}},
    {"ph2nc", {3, 0, 0, 0, 2, 0, 1}, {{0, 0}, {4, -kJusteHors}}},
    {"F", {3, 5, 0, 0, 0, 0, 1}, {{0, 0}, {1, 0}}},
    {"Fnc", {3, 10, 0, 0, 2, 0, 1}, {{0, 0}, {1, 0}, {4, -2}, {4, -kJusteHors}}},
    {"Fdnc", {3, 5, 0, 1, 2, 0, 1}, {{0, 0}, {1, 0}, {3, -kJusteHors}, {4, -kJusteHors}}},
    {"psi", {3, 4, 0, 0, 1, 0, 1}, {{0, 0}, {1, 0}, {4, -kJusteHors}}},
    {"ps2", {3, 4, 0, 0, 1, 0, 1}, {{0, 0}, {1, 0}, {4, -kJusteHors}}},
    {"L", {3, 4, 0, 0, 1, 0, 1}, {{0, 0}, {1, 0}, {4, -kJusteHors}}},
    {"L2", {3, 4, 0, 0, 1, 0, 1}, {{0, 0}, {1, 0}, {4, -kJusteHors}}},
    {"Lp", {0, 5, 0, 0, 1, 0, 1}, {{1, 0}}},
    {"tnc", {0, 5, 0, 0, 1, 0, 1}, {{1, 0}}},
    {"tdnc", {0, 5, 0, 1, 1, 0, 1}, {{1, 0}, {3, -kJusteHors}}},
    {"AL", {0, 5, 0, 0, 1, 0, 1}, {{1, 0}}},
    {"b", {0, 5, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"K2", {3, 4, 5, 0, 1, 0, 1}, {{0, 0}, {1, 0}, {2, 0}, {4, -kJusteHors}}},
    {"Kp", {0, 5, 6, 0, 1, 0, 1}, {{1, 0}, {2, 0}}},
    {"tg", {0, 5, 0, 0, 0, 0, 1}, {{1, 0}, {1, -kJusteHors}}},
    {"lo1", {0, 2, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"lo2", {3, 0, 0, 0, 0, 0, 1}, {{0, 0}}},
    {"lo3", {2.5, 0, 0, 0, 0, 0, 1}, {{0, 0}}},
    {"lo4", {2, 3, 0, 0, 0, 0, 1}, {{0, 0}, {1, 0}}},
    {"LQ", {0.2, 0.9, 0, 0, 0, 0, 1}, {{0, -kJusteHors}, {1, 0.2}, {1, 1 + kJusteHors}}},
    {"LQ", {1, 2.7, 0, 0, 0, 0, 1}, {{0, 1 - kJusteHors}, {1, 1}}},
    {"Lgt", {0.5, 1, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"par1", {3, 0, 0, 0, 0, 0, 1}, {{0, 0}}},
    {"par2", {3, 0, 0, 0, 0, 0, 1}, {{0, 0}}},
    {"R", {0, 2, 1, 0, 0.4, 0, 1}, {{1, 0}, {2, 0}, {4, 1}, {4, -1}}},
    {"RM", {2, 3, 0, 0, 0.4, 0, 1}, {{0, 1}, {1, 2}, {4, 1}, {4, -1}}},
    {"R2M", {2, 3, 0, 0, 0.4, 0, 1}, {{0, 1}, {1, 2}, {4, 1}, {4, -kJusteHors}}},
    {"U", {2, 3, 10, 0, 0, 0, 1}, {{0, 0}, {1, 0}, {2, 0}}},
    {"pt", {0, 0, 10, 1, 1, 0, 1}, {{2, 0}}},
    {"ptK", {0, 5, 10, 1, 1, 0, 1}, {{1, 0}, {2, 0}}},
    {"pF", {2, 0, 10, 1, 1, 0, 1}, {{0, 0}, {2, 0}}},
    {"pFK", {2, 5, 10, 1, 1, 0, 1}, {{0, 0}, {1, 0}, {2, 0}}},
    {"bbd", {2, 3, 4, 5, 0, 0, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    {"bbr", {2, 3, 4, 5, 0, 0, 1}, {{0, 0}, {3, 0}}},
    {"bbo", {2, 3, 4, 5, 0, 0, 1}, {{1, 0}, {2, 0}}},
    {"bbp", {2, 3, 4, 5, 0, 0, 1}, {{0, 0}, {3, 0}}},
    {"bdpd", {2, 3, 4, 1, 0, 0, 1}, {{0, -kJusteHors}, {1, 0}, {2, 0}, {3, -kJusteHors}}},
    {"brpd", {2, 3, 4, 0, 0, 0, 1}, {{0, -kJusteHors}, {1, 0}, {2, 0}}},
    {"bopd", {2, 3, 4, 5, 0, 0, 1}, {{1, 0}, {3, -kJusteHors}}},
    {"Dr", {2, 3, 4, 0, 0, 0, 1}, {{0, 0}, {1, 0}}},
    {"DrS", {2, 3, 4, 0, 0, 0, 1}, {{0, 0}, {1, 0}}},
    {"Dp", {2, 3, 4, 0, 0, 0, 1}, {{0, 0}}},
    {"Dd", {2, 3, 4, 0, 0, 0, 1}, {{1, 0}}},
    {"Ddr1", {2, 3, 4, 0, 0, 0, 1}, {{0, 0}}},
    {"Ddr2", {2, 3, 4, 0, 0, 0, 1}, {{1, 0}}},
    {"Ddr12", {2, 3, 4, 0, 0, 0, 1}, {{0, 0}}},
    {"Bu2", {0, 2, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"Bu3", {2, 3, 0, 0, 0, 0, 1}, {{0, 0}, {1, 0}}},
    {"Bu4", {2, 3, 0, 0, 0, 0, 1}, {{0, 0}, {1, 0}}},
    {"Bu5", {2, 3, 0, 0, 0, 0, 1}, {{0, 0}, {1, 0}}},
    {"Bu6", {2, 3, 0, 0, 0, 0, 1}, {{0, 0}, {1, 0}}},
    {"Bu7", {0, 2, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"Bu8", {0, 2, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"Bu9", {2, 3, 0, 0, 0, 0, 1}, {{0, 0}, {1, 0}}},
    {"Bu10", {0, 2, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"Bu11", {0, 2, 0, 0, 0, 0, 1}, {{1, 0}}},
    {"Bu12", {2, 3, 0, 0, 0, 0, 1}, {{0, 0}, {1, -3}}},
    {"1Ber", {0.3, 0, 0, 0, 0, 0, 1}, {{0, -kJusteHors}, {0, 1 + kJusteHors}}},
    {"1B", {0.3, 10, 0, 0, 0, 0, 1}, {{0, -kJusteHors}, {0, 1 + kJusteHors}, {1, -1}, {1, 10.5}}},
    {"1BN1", {0.3, 4, 0, 0, 0, 0, 1}, {{0, 0}, {0, 1 + kJusteHors}, {1, 0}, {1, -4}}},
    {"1BN2", {0.3, 4, 0, 0, 0, 0, 1}, {{0, 0}, {0, 1 + kJusteHors}, {1, 0}}},
    {"1BNMax1", {0.3, 4, 0, 0, 0, 0, 1}, {{0, -kJusteHors}, {0, 1 + kJusteHors}, {1, -1}, {1, 2.5}}},
    {"1BNMax2", {0.3, 4, 0, 0, 0, 0, 1}, {{0, 1 + kJusteHors}, {1, 2.5}}},
    {"1BNMin", {0.3, 4, 0, 0, 0, 0, 1}, {{0, -kJusteHors}, {1, 2.5}}},
    {"1G", {0.3, 0, 0, 0, 0, 0, 1}, {{0, 0}, {0, 1.5}}},
    {"1P", {4, 0, 0, 0, 0, 0, 1}, {{0, -kJusteHors}}},
    {"1L", {0.5, 0, 0, 0, 0, 0, 1}, {{0, 0}, {0, 1}}},
    {"1Zi", {1.5, 10, 0, 0, 0, 0, 1}, {{1, 0}, {1, 2.5}}},
    {"1BB", {2, 3, 20, 0, 0, 0, 1}, {{0, 0}, {1, 0}, {2, -1}, {2, 20.5}}},
    {"1BB1", {2, 3, 9, 0, 0.4, 0, 1}, {{0, 0}, {1, 0}, {2, 9.5}, {4, -kJusteHors}, {4, 1 + kJusteHors}}},
    {"1BB2", {2, 3, 9, 0, 0.4, 0, 1}, {{0, 0}, {1, 0}, {2, -1}}},
    {"1BB3", {2, 3, 9, 0, 0, 0, 1}, {{0, 0}, {2, 9.5}}},
    {"1BBN1", {2, 3, 3, 0, 0, 0, 1}, {{0, 0}, {1, 0}, {2, 0}}},
    {"1BBN2", {2, 3, 3, 0, 0, 0, 1}, {{0, 0}, {1, 0}, {2, 0}}},
    {"1HG", {30, 10, 12, 0, 0, 0, 1}, {{1, -1}, {1, 31}, {2, -1}, {2, 31}}},
    {"1HGNC", {20, 7, 9, 0, 2.5, 0, 1}, {{0, 20.5}, {1, 21}, {2, -1}, {4, -kJusteHors}}},
    {"1HGNa", {20, 3, 7, 0, 0, 0, 1}, {{0, 20.5}, {1, -1}, {2, 7.5}}},
    {"1HGN1", {20, 3, 7, 0, 0, 0, 1}, {{1, 0}, {1, 8}, {2, 21}, {2, 7.5}}},
    {"1HGN2", {20, 3, 7, 0, 0, 0, 1}, {{1, 0}, {1, 3.5}, {2, 21}}},
};
// clang-format on

// The laws that take every finite value of the parameters they read: no
// parameter (the location and scale only), signed shapes or locations
// ("kap", "LG", "Lgt"'s mean, "1Pt"), or data that the law holds whole ("EL",
// "1EL", "BetMel"), and the laws whose domain another check already gives
// (the M-binomial Beta, the normal ratios,
// the play-the-winner law, the p-value functions of the odds ratio and the
// heading codes).
inline const std::set<std::string> kLoisSansDomaine = {
    "nor", "dnor", "La", "lo", "cau", "Uni", "Bu1", "Exp", "Val1", "Gum", "Ray", "Max", "kap", "LG", "1Pt", "EL", "1EL",
    "BetMel", "BetMB", "BetMBN", "norR", "norRdll", "1PTWC", "GN", "HGF", "HGncF", "S", "F1", "F2",
    "F3", "F4", "F5", "Spe", "BetS$", "BetS1$", "BetS2$", "LnoM", "WBi", "Ino", "Mee", "tivolo"};

}  // namespace domaines_loi
