// The codes that name every distribution of the program. Routines compare the
// code in hand with these constants, never with a literal: the constant of the
// code X is CodeX ("$" spelled Dollar: CodeBetSDollar is "BetS$").
#pragma once

#include <array>
#include <string>
#include <string_view>

// Comparison with a std::string is by content and case counts: "Ph2" is a code, while its
// neighbour "ph2Inv" starts in lower case. Being constexpr, these constants are ready before any
// start-up code runs, unlike CodesBurr, which must be filled.
inline constexpr std::string_view CodeS = "S";
inline constexpr std::string_view CodeF1 = "F1";
inline constexpr std::string_view CodeF2 = "F2";
inline constexpr std::string_view CodeF3 = "F3";
inline constexpr std::string_view CodeF4 = "F4";
inline constexpr std::string_view CodeF5 = "F5";
inline constexpr std::string_view CodeBess1 = "Bess1";
inline constexpr std::string_view CodeBess2 = "Bess2";
inline constexpr std::string_view CodeBet = "Bet";
// QuantileExplicite takes the value of RepartitionBeta at p, with a and b, as this law's quantile.
inline constexpr std::string_view CodeBetC = "BetC";
inline constexpr std::string_view CodeBetMB = "BetMB";
inline constexpr std::string_view CodeBetMBN = "BetMBN";
inline constexpr std::string_view Codetivolo = "tivolo";
inline constexpr std::string_view CodeBetII = "BetII";
inline constexpr std::string_view CodeBMp = "BMp";
inline constexpr std::string_view CodeBinC = "BinC";
inline constexpr std::string_view CodeBinCF = "BinCF";
inline constexpr std::string_view CodeBinNegC = "BinNegC";
inline constexpr std::string_view CodeBinNegF = "BinNegF";
inline constexpr std::string_view CodePoiC = "PoiC";
inline constexpr std::string_view CodePoiCF = "PoiCF";
inline constexpr std::string_view CodeHGC = "HGC";
inline constexpr std::string_view CodeHGF = "HGF";
inline constexpr std::string_view CodeHGncC = "HGncC";
inline constexpr std::string_view CodeHGncF = "HGncF";
inline constexpr std::string_view CodeBNMp = "BNMp";
inline constexpr std::string_view CodeBetIIs = "BetIIs";
inline constexpr std::string_view CodeGams = "Gams";
inline constexpr std::string_view CodeBetInv = "BetInv";
inline constexpr std::string_view CodeBetP = "BetP";
inline constexpr std::string_view CodeBnc = "Bnc";
inline constexpr std::string_view CodeBdnc = "Bdnc";
inline constexpr std::string_view CodeBetJ = "BetJ";
inline constexpr std::string_view CodeBetSDollar = "BetS$";
inline constexpr std::string_view CodeBetS1Dollar = "BetS1$";
inline constexpr std::string_view CodeBetS2Dollar = "BetS2$";
inline constexpr std::string_view CodeBetMel = "BetMel";
inline constexpr std::string_view Codebbd = "bbd";
inline constexpr std::string_view Codebbr = "bbr";
inline constexpr std::string_view Codebbo = "bbo";
inline constexpr std::string_view Codebbp = "bbp";
inline constexpr std::string_view Codebdpd = "bdpd";
inline constexpr std::string_view Codebrpd = "brpd";
inline constexpr std::string_view Codebopd = "bopd";
inline constexpr std::string_view CodeBS = "BS";
inline constexpr std::string_view CodeR = "R";
inline constexpr std::string_view CodeRM = "RM";
inline constexpr std::string_view CodeR2M = "R2M";
inline constexpr std::string_view CodeDr = "Dr";
inline constexpr std::string_view CodeDrS = "DrS";
inline constexpr std::string_view CodeDp = "Dp";
inline constexpr std::string_view CodeDd = "Dd";
inline constexpr std::string_view CodeDdr1 = "Ddr1";
inline constexpr std::string_view CodeDdr2 = "Ddr2";
inline constexpr std::string_view CodeDdr12 = "Ddr12";
inline constexpr std::string_view CodeDGP = "DGP";
// The quantile is -ln(1 - p): 0.693 at p = 0.5, growing without bound as p nears 1.
inline constexpr std::string_view CodeExp = "Exp";
inline constexpr std::string_view CodeF = "F";
inline constexpr std::string_view CodeFE = "FE";
inline constexpr std::string_view CodeFnc = "Fnc";
inline constexpr std::string_view CodeFdnc = "Fdnc";
// The quantile is p^(1/c), so c = 2 and p = 0.25 give 0.5.
inline constexpr std::string_view CodeFP = "FP";
inline constexpr std::string_view CodeGamma = "Gamma";
inline constexpr std::string_view CodeErl = "Erl";
inline constexpr std::string_view CodePg = "Pg";
inline constexpr std::string_view Codekap = "kap";
inline constexpr std::string_view Codelg = "lg";
// The direct quantile ln(1 - ln(1 - p)/a) is used for a above 0 and up to 1e14. Beyond that the
// quotient becomes so small beside 1 that the addition rounds most of its digits away.
inline constexpr std::string_view CodeGom = "Gom";
inline constexpr std::string_view Codeimp = "imp";
inline constexpr std::string_view CodeIG = "IG";
inline constexpr std::string_view CodeK2 = "K2";
inline constexpr std::string_view CodeKp = "Kp";
inline constexpr std::string_view Codekhi = "khi";
// The quantile is the square root of -2 ln(1 - p), 1.177 at p = 0.5; it reads none of a, b and c.
inline constexpr std::string_view CodeRay = "Ray";
inline constexpr std::string_view CodeMax = "Max";
inline constexpr std::string_view Codekhinv = "khinv";
inline constexpr std::string_view Codekh2 = "kh2";
inline constexpr std::string_view Codekh2Inv = "kh2Inv";
inline constexpr std::string_view Codeki2nc = "ki2nc";
inline constexpr std::string_view Codek2k = "k2k";
inline constexpr std::string_view CodeL = "L";
inline constexpr std::string_view CodeL2 = "L2";
inline constexpr std::string_view CodeLp = "Lp";
// The quantile has one formula on each side of p = 0.5, where it is exactly 0: p = 0.75 gives
// 0.693 and p = 0.25 gives -0.693.
inline constexpr std::string_view CodeLa = "La";
inline constexpr std::string_view CodeLG = "LG";
inline constexpr std::string_view CodeLQ = "LQ";
// The quantile is ln(p/(1 - p)), 1.099 at p = 0.75.
inline constexpr std::string_view Codelo = "lo";
// The direct quantile needs b above 0; with b = 1 it reduces to that of Codelo.
inline constexpr std::string_view Codelo1 = "lo1";
// The direct quantile needs a above 0 and has the same form as Burr type II, with a in the place
// of b. With a = 1 it too reduces to that of Codelo.
inline constexpr std::string_view Codelo2 = "lo2";
// This code and Codelo4 have no branch in QuantileExplicite, which answers NonDisponible = -1 for
// both.
inline constexpr std::string_view Codelo3 = "lo3";
inline constexpr std::string_view Codelo4 = "lo4";
inline constexpr std::string_view CodeIno = "Ino";
inline constexpr std::string_view CodeLgt = "Lgt";
// The quantile is the exponential of c times the normal quantile, so its median is 1 whatever c
// is.
inline constexpr std::string_view CodeLno = "Lno";
inline constexpr std::string_view CodeLnoM = "LnoM";
// The quantile is the normal one at (1 + p)/2, which puts p between minus and plus that value: p =
// 0.95 reads the normal at 0.975 and gives 1.96.
inline constexpr std::string_view Codednor = "dnor";
inline constexpr std::string_view Codenor = "nor";
inline constexpr std::string_view CodenorR = "norR";
inline constexpr std::string_view CodenorRdll = "norRdll";
// The quantile is (1 - p)^(-1/a) and starts at 1 for p = 0. Codepar2 is the same law moved down by
// 1: with a = 2 and p = 0.75 the two give 2 and 1.
inline constexpr std::string_view Codepar1 = "par1";
inline constexpr std::string_view Codepar2 = "par2";
inline constexpr std::string_view Codephi = "phi";
inline constexpr std::string_view Codephinv = "phinv";
inline constexpr std::string_view CodePh2 = "Ph2";
inline constexpr std::string_view Codeph2Inv = "ph2Inv";
inline constexpr std::string_view Codeph2nc = "ph2nc";
inline constexpr std::string_view CodePh2P = "Ph2P";
inline constexpr std::string_view Codepsi = "psi";
inline constexpr std::string_view Codeps2 = "ps2";
inline constexpr std::string_view Codetg = "tg";
inline constexpr std::string_view Codetnc = "tnc";
inline constexpr std::string_view Codetdnc = "tdnc";
// The quantile is tan(pi (p - 0.5)), 1 at p = 0.75. It is taken only strictly between p = 0 and p
// = 1.
inline constexpr std::string_view Codecau = "cau";
inline constexpr std::string_view Codept = "pt";
inline constexpr std::string_view CodeptK = "ptK";
inline constexpr std::string_view CodepF = "pF";
inline constexpr std::string_view CodepFK = "pFK";
// The peak c lies within 0 to 1 and also splits the quantile, since F(c) = c. With c = 0.5 and p =
// 0.125 the lower side gives the square root of 0.0625, which is 0.25.
inline constexpr std::string_view Codetri = "tri";
inline constexpr std::string_view CodeU = "U";
// Shares a branch with Burr type I: the quantile is p itself.
inline constexpr std::string_view CodeUni = "Uni";
// The three Val quantiles all start from -ln(p). At p = 1/e that is 1, so Val1 gives 0, Val2 gives
// 1 and Val3 gives -1, whatever nonzero b the last two take.
inline constexpr std::string_view CodeVal1 = "Val1";
inline constexpr std::string_view CodeVal2 = "Val2";
inline constexpr std::string_view CodeVal3 = "Val3";
// The mirror image of CodeVal1: its quantile at p is minus that of CodeVal1 at 1 - p.
inline constexpr std::string_view CodeGum = "Gum";
// The direct quantile (-ln(1 - p))^(1/c) needs c above 0. With c = 1 it equals that of CodeExp,
// and with c = 2 it is that of CodeRay divided by the square root of 2.
inline constexpr std::string_view CodeWei = "Wei";
inline constexpr std::string_view CodeWBi = "WBi";
inline constexpr std::string_view Codeb = "b";
inline constexpr std::string_view CodeAL = "AL";
inline constexpr std::string_view CodeGN = "GN";
inline constexpr std::string_view CodeMee = "Mee";
inline constexpr std::string_view CodeSpe = "Spe";
inline constexpr std::string_view CodeEL = "EL";
// None of the codes that start with "1" has a branch in QuantileExplicite, so their quantiles must
// come from another route. The digit is part of the text compared, and leaving it out can name
// another law: "EL" and "1EL" are both codes.
inline constexpr std::string_view Code1Ber = "1Ber";
inline constexpr std::string_view Code1B = "1B";
inline constexpr std::string_view Code1BN1 = "1BN1";
inline constexpr std::string_view Code1BN2 = "1BN2";
inline constexpr std::string_view Code1BNMax1 = "1BNMax1";
inline constexpr std::string_view Code1BNMax2 = "1BNMax2";
inline constexpr std::string_view Code1BNMin = "1BNMin";
inline constexpr std::string_view Code1BB = "1BB";
inline constexpr std::string_view Code1BB1 = "1BB1";
inline constexpr std::string_view Code1BB2 = "1BB2";
inline constexpr std::string_view Code1BB3 = "1BB3";
inline constexpr std::string_view Code1BBN1 = "1BBN1";
inline constexpr std::string_view Code1BBN2 = "1BBN2";
inline constexpr std::string_view Code1G = "1G";
inline constexpr std::string_view Code1HG = "1HG";
inline constexpr std::string_view Code1HGNC = "1HGNC";
inline constexpr std::string_view Code1HGNa = "1HGNa";
inline constexpr std::string_view Code1HGN1 = "1HGN1";
inline constexpr std::string_view Code1HGN2 = "1HGN2";
inline constexpr std::string_view Code1L = "1L";
inline constexpr std::string_view Code1Pt = "1Pt";
inline constexpr std::string_view Code1P = "1P";
inline constexpr std::string_view Code1Zi = "1Zi";
inline constexpr std::string_view Code1PTWC = "1PTWC";
inline constexpr std::string_view Code1EL = "1EL";

// "Bu1" ... "Bu12", the Burr distributions of types I to XII; element 0 unused.
extern std::array<std::string, 13> CodesBurr;

// Fills CodesBurr; the other codes are constants. Runs at start-up and again
// after a change of language.
void InitialiseCodesDistributions();

// The code that InitialiseCodesDistributions gives the Burr type (1 ... 12).
std::string CodeBurrUsuel(int type);

// What a law's values are: reals, integers, or none (a heading of the
// Distributions menu).
enum class DistributionKind { Continuous, IntegerValued, None };
