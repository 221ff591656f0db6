// Steps C3 to C6 of the director.
#include "engine/analyses/comparison_steps.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/analysis_state.h"
#include "engine/analyses/bayes_results.h"
#include "engine/analyses/description_codes.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/runtime/format.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

namespace {

// Length of the blank title that replaces popts.cmptit after each formula, so a title does not
// carry over to the next one.
constexpr std::size_t kTitleLength = 72;
constexpr std::size_t kFormulaLength = 255;

// An empty text counts as blank too, since the search then finds nothing either.
bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Each record written is added to linesUsed, which keeps the page's line count in step with the
// listing.
void writeListing(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) WriteRecord(lstunt, line);
  lstctl.linesUsed += static_cast<int32_t>(lines.size());
}

// C3: the problem record and its report in the log.
void problemRecord(ComparisonCarry& carry) {
  // With bayrew at zero the record is written once per carry; a nonzero bayrew forces it again
  // even if it was already written.
  if (popts.bayfl == 0 || (popts.bayrew == 0 && carry.problemRecordWritten)) return;
  WriteProblemRecord();
  carry.problemRecordWritten = true;
  auto& log = fio::units()[lstctl.logUnit];
  WriteRecord(lstctl.logUnit, kMessageStart);
  log.write("(A,I4)", {Tr({" Unit\xe9 de sauvegarde \"Bay\xe9sienne\" ................",
                           " \"Bayesian\" save unit ............................"}),
                       runst.bayunt});
  WriteRecord(lstctl.logUnit,
              std::string(Tr({" Rembobinage du fichier .......................... ",
                              " Rewind \"Bayesian\" file .......................... "})) +
                  std::string(popts.bayrew != 0 ? Tr({"Oui", "Yes"}) : Tr({"Non", "No "})));
  if (!blank(runst.bayfil)) {
    WriteRecord(lstctl.logUnit, Tr({" Nom du fichier de sauvegarde:", " Save file name:"}));
    // The test for a blank name above guarantees that both searches find a character, so the
    // substring bounds are valid.
    const std::string_view name(runst.bayfil);
    const std::size_t first = name.find_first_not_of(' '), last = name.find_last_not_of(' ');
    const std::string_view trimmed = name.substr(first, last - first + 1);
    // One column goes to the leading blank: a width of 80 gives pieces of 79 characters. The width
    // must exceed 1, or the loop would not advance.
    const auto piece = static_cast<std::size_t>(lstctl.width - 1);
    for (std::size_t at = 0; at < trimmed.size(); at += piece)
      WriteRecord(lstctl.logUnit, " " + std::string(trimmed.substr(at, piece)));
  }
  // The rewind request is used up here, after the log has shown it; later calls then depend on
  // problemRecordWritten alone.
  popts.bayrew = 0;
}

// C4: the abscissae of a regression must be distinct.
bool distinctAbscissae() {
  const DirectorState& d = dirst;
  if (d.frmmod == 0 || d.nrabs >= kMostAbscissae) return true;
  // rabsc is filled from index 1. A copy is sorted so that equal values become neighbours (3, 1, 3
  // gives 1, 3, 3) while the original order stays intact. The comparison is exact, without
  // tolerance.
  std::vector<double> sorted(d.rabsc.begin() + 1, d.rabsc.begin() + 1 + d.nrabs);
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) return true;
  // The report shows the values in their original order, five to a line.
  std::vector<fio::Value> values(d.rabsc.begin() + 1, d.rabsc.begin() + 1 + d.nrabs);
  std::vector<std::string> lines{std::string(kMessageStart),
                                 std::string(Tr({" *** ERREUR. Des coefficients de r\xe9gression (RABS)",
                                                 " *** ERROR. Some x-axis coefficients (XCO)"})),
                                 std::string(Tr({" sont identiques:", " are identical:"}))};
  for (std::string& line : fio::FormatRecords(fio::Format("(5G15.7)"), values)) lines.push_back(std::move(line));
  LogError(lines);
  return false;
}

void notTreated() {
  // The literal is split after \xe9 because a following "e" would be read as another hexadecimal
  // digit of the escape.
  LogError({kMessageStart, Tr({" ==> Cette comparaison n'est pas trait\xe9" "e.", " ==> This comparison was not processed."})});
}

std::string_view weightingName(int32_t weighting, bool groups) {
  static constexpr Bilingual kEqual{"Equipond\xe9ration", "Equal weights"};
  static constexpr Bilingual kSizes{"Pond\xe9ration Effectifs", "Size weights"};
  static constexpr Bilingual kGiven{"Liste de poids", "User given weights"};
  return Tr(weighting == 1 ? kEqual : groups ? kSizes : kGiven);
}

// The part common to both kinds of comparison (step C5e): the weightings,
// the description codes, the comparison record and the analysis.
void analyse(ComparisonCarry& carry, int32_t df, const FormulaWork& work, const double* wgrp, const double* wocc) {
  dirst.newdes = 0;
  NEWPAG(3, 0);
  // The 21 blanks added to each name make it longer than its A21 field, which then keeps the
  // leftmost 21 characters. The names come out left-aligned instead of right-aligned.
  std::string weights = fio::FormatText(
      Tr({"(' ... Groupes  : ',A21,'     Occasions: ',A21)", "(' ... Groups   : ',A21,'     Occasions: ',A21)"}),
      {std::string(weightingName(runst.gpond, true)) + std::string(21, ' '),
       std::string(weightingName(runst.opond, false)) + std::string(21, ' ')});
  writeListing({kMessageStart, weights});
  ZepDsc(df == 1 ? 1 : 0);
  WriteComparisonRecord();
  // same is 1 only if the previous analysis was of a product comparison, ended without error and
  // had the same ncocc.
  int32_t same = carry.previousProduct != 0 && carry.previousNcocc == cmpst.ncocc ? 1 : 0;
  int32_t err = 0;
  if (analysisSeams.ZepY)
    analysisSeams.ZepY(df, dirst.frmmod, work, wgrp, wocc, same, carry.listed, err);
  popts.psave = 0;
  // A failed analysis clears the flag, so the next comparison gets same = 0.
  carry.previousProduct = popts.prodfl != 0 && err == 0 ? 1 : 0;
  carry.previousNcocc = cmpst.ncocc;
}

// The listing's heading of a comparison: " --- " and how it was given.
std::string givenBy(std::string_view how) {
  return std::string(Tr({" --- Comparaison entr\xe9" "e par ", " --- Comparison specified by "})) + std::string(how);
}

// C5: each formula of the table, once.
void formulas(ComparisonCarry& carry) {
  // The product is formed in 64 bits so that large designs do not overflow; one allocation serves
  // all the formulas.
  AllocateArray(part, std::int64_t{dsgn.noccas} * ngroup, 0, "ZepDir");
  const int32_t width = lstctl.width;
  for (int32_t l = 1; l <= static_cast<int32_t>(runst.frmtab.size()); ++l) {
    std::string& line = runst.frmtab[static_cast<std::size_t>(l - 1)];
    // A '#' ends the table. Lines already treated carry it too, so a second pass over the same
    // table stops at its first line.
    if (line[0] == '#') break;
    // Blanks and closing parentheses go before the length is taken: "G1 (T2) " becomes "G1(T2",
    // with n = 6.
    std::erase_if(line, [](char c) { return c == ' ' || c == ')'; });
    const auto n = static_cast<int32_t>(line.size());
    // The padding may move the string's storage, so the view on the formula is taken only
    // afterwards.
    line.resize(kFormulaLength, ' ');

    NEWPAG((n - 1) / width + 17, 0);
    WriteRecord(lstunt, kMessageStart);
    WriteRecord(lstunt, givenBy(Tr({"formule: ", "formula: "})));
    const std::string_view formula(line.data(), static_cast<std::size_t>(n));
    const auto piece = static_cast<std::size_t>(width - 1);
    std::size_t at = 0;
    // The test comes last so that an empty formula still gets its one line.
    do {
      WriteRecord(lstunt, " " + std::string(formula.substr(at, piece)));
      at += piece;
    } while (at < formula.size());
    lstctl.linesUsed += (n - 1) / width + 3;

    FormulaWork work;
    int32_t err = 0;
    cmpst.nwcols = ngroup;
    if (analysisSeams.ZepFor) analysisSeams.ZepFor(l, n, work, err);
    // Marked as treated only after ZepFor has had the line, since this overwrites its first
    // character, and before the error test, so a failed formula is not taken up again.
    line[0] = '#';
    // A failed formula is reported and skipped without raising cmpcnt; the following ones are
    // still treated.
    if (err != 0) {
      popts.cmptit.assign(kTitleLength, ' ');
      notTreated();
      continue;
    }
    ++popts.cmpcnt;
    // The qualified name is needed because the local position "at" hides the array of that name.
    analyse(carry, work.df, work, runst.gpond == 1 ? vec1.data() : ag.data(),
            runst.opond == 1 ? vec1.data() : tarvo::at.data());
    popts.cmptit.assign(kTitleLength, ' ');
  }
}

// C6: the one comparison given by its coefficient vectors.
void vectors(ComparisonCarry& carry) {
  ++popts.cmpcnt;
  NEWPAG(9, 0);
  const bool fr = engineLanguage == EngineLanguage::French;
  const std::string kind = fr ? (popts.prodfl != 0 ? "PRODUIT   " : "QUELCONQUE")
                              : (popts.prodfl != 0 ? "PRODUCT" : "GENERAL");
  const std::string degrees = fio::FormatText(
      fr ? "(20X,'et a',I4,' degr\xe9(s) de liberte.')" : "(20X,'and has',I4,' degree(s) of freedom.')",
      {dirst.cmpdl});
  writeListing({kMessageStart, givenBy(Tr({"vecteurs.", "vectors. "})), kMessageStart,
                fr ? " ... La comparaison est de type " + kind : " ... The comparison is of the " + kind + " type",
                degrees});
  if (popts.prodfl != 0 && popts.specfl == 0)
    writeListing({Tr({" ... N.B. La comparaison ADJOINTE met en jeu l'ENSEMBLE des GROUPES.",
                      " ... Note. The ASSOCIATED comparison involves ALL GROUPS."})});
  // Without at least one degree of freedom nothing is analysed, and the carry is cleared so that
  // no later comparison is matched with this one.
  if (dirst.cmpdl < 1) {
    notTreated();
    carry.previousProduct = carry.previousNcocc = 0;
    return;
  }
  analyse(carry, dirst.cmpdl, FormulaWork{}, ag.data(), vec1.data());
}

}  // namespace

// False means only that abscissae coincide, and no comparison is then attempted, though the
// problem record may already be written. A comparison that fails by itself is reported and still
// gives true.
bool RunComparisons(ComparisonCarry& carry) {
  problemRecord(carry);
  if (!distinctAbscissae()) return false;
  if (dirst.frmmod != 0)
    formulas(carry);
  else
    vectors(carry);
  return true;
}

}  // namespace tarvo
