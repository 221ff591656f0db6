// The analysis-stage director and the per-run and per-problem settings.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/analysis_state.h"
#include "engine/analyses/bayes_paragraph.h"
#include "engine/analyses/comparison_processing.h"
#include "engine/analyses/comparison_steps.h"
#include "engine/analyses/companion_file.h"
#include "engine/analyses/design_paragraph.h"
#include "engine/analyses/preparation.h"
#include "engine/language/comm_paragraph.h"
#include "engine/language/file_opening.h"
#include "engine/language/listing.h"
#include "engine/language/object_table.h"
#include "engine/language/paragraph_reader.h"
#include "engine/language/paragraph_text.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/settings.h"
#include "engine/numlib/algebra/text_utilities.h"
#include "engine/numlib/probability/statement_callbacks.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

// Runs the analysis stage: ZepIni sets the state of a run, ZepDef the defaults of a problem, and
// ZepDir reads blocks of paragraphs in a loop until a problem or stop paragraph, the end of the
// commands or a failure. A block sits in the shared partxt up to parlen, and the helpers find
// paragraphs in it by position and blank their names. Within a block the design is read first,
// then the Bayes paragraph, then the design is prepared and the comparisons run. Comparisons need
// a design read earlier in the same call of ZepDir. Stage offers these functions through the
// AnalysisStage interface.
AnalysisSeams analysisSeams{};

namespace {

// A paragraph's full name and the prefix that finds it (and names it in the log).
struct ParagraphName {
  Bilingual name;
  Bilingual prefix;
};
constexpr ParagraphName kComm{{"COMM", "COMM"}, {"COMM", "COMM"}};
constexpr ParagraphName kDesign{{"PLAN", "DESIGN"}, {"PLAN", "DESIGN"}};
constexpr ParagraphName kBayes{{"BAYES", "BAYES"}, {"BAY", "BAY"}};
// The prefix is shorter than the name, so "$COMP" finds the paragraph in both languages; PREFLN is
// then given both to locate the end of the name.
constexpr ParagraphName kComparisons{{"COMPARAISONS", "COMPARISONS"}, {"COMP", "COMP"}};

constexpr std::string_view kEndWord = "$/";
// reportIgnored searches for one paragraph more than this, so that skipping the comparisons
// paragraph still leaves nine to show.
constexpr int32_t kMostIgnored = 9;
constexpr int32_t kIgnoredShown = 11;

void heading(const ParagraphName& paragraph) { TraceParagraph(Tr(paragraph.prefix)); }

// Both ends of the span are inclusive, hence the - 1: a four-letter word at 5 is compared with
// positions 5 to 8.
bool startsWith(int32_t at, std::string_view word) {
  return ParagraphSpan(at, at + static_cast<int32_t>(word.size()) - 1) == word;
}

// The first "$" outside quotes from `from` on; parlen + 1 when none.
int32_t nextParagraph(int32_t from) {
  int32_t hits = 0, at = 0;
  FNDDLM("$", from, parlen, 0, 1, hits, std::span<int32_t>(&at, 1));
  // With parlen + 1 for "none", a caller gets the last position of a paragraph by subtracting 1,
  // whether or not another paragraph follows.
  return hits != 0 ? at : parlen + 1;
}

// The first occurrence of "$" + prefix outside quotes; 0 when none.
int32_t findParagraph(const ParagraphName& paragraph) {
  const std::string pattern = "$" + std::string(Tr(paragraph.prefix));
  int32_t hits = 0, at = 0;
  // The search covers the block from position 1, so the order in which the paragraphs were typed
  // does not matter. Positions start at 1, which leaves 0 free for "none".
  FNDDLM(pattern, 1, parlen, 0, 1, hits, std::span<int32_t>(&at, 1));
  return hits != 0 ? at : 0;
}

// The paragraph whose "$" is at mark, named in the log; its "$" and name
// become blanks ending in a terminator. Returns its text's range.
std::array<int32_t, 2> openParagraph(const ParagraphName& paragraph, int32_t mark) {
  const std::string_view name = Tr(paragraph.name);
  const int32_t nameEnd = PREFLN(ParagraphSpan(1, parlen), name, static_cast<int32_t>(name.size()),
                                 static_cast<int32_t>(Tr(paragraph.prefix).size()), mark + 1);
  heading(paragraph);
  // Blanking the "$" also hides the paragraph from later searches, so reportIgnored does not list
  // a paragraph that was opened.
  BlankParagraph(mark, nameEnd - 1);
  partxt[nameEnd] = specials.terminator;
  // The range starts on the terminator just stored and stops right before the next "$", or at
  // parlen.
  return {nameEnd, nextParagraph(nameEnd) - 1};
}

// The paragraphs left in from .. endMark - 1 but the comparisons paragraph's.
void reportIgnored(int32_t from, int32_t endMark, int32_t comparisonsMark) {
  std::array<int32_t, kMostIgnored + 1> found{};
  int32_t count = 0;
  FNDDLM("$", from, endMark - 1, 0, kMostIgnored + 1, count, found);
  std::vector<std::array<int32_t, 2>> shown;
  for (int32_t k = 0; k < count && static_cast<int32_t>(shown.size()) < kMostIgnored; ++k) {
    const int32_t at = found[k];
    if (at == comparisonsMark) continue;
    // At most 11 characters are shown, cut at the next paragraph or the end word. With at = 20 and
    // the next "$" at 26 the range is 20 to 25; with the next "$" at 50 it is 20 to 30.
    shown.push_back({at, std::min(at + kIgnoredShown - 1, std::min(nextParagraph(at + 1), endMark) - 1)});
  }
  ReportIgnoredParagraphs(shown);
}

void fatalStop(int32_t& status) {
  status = -1;
  LogError({kMessageStart, Tr(kRunStoppedLine)});
}

// Per call of the director.
struct CallState {
  // Kept from one block to the next, so a comparisons paragraph may come in a later block than its
  // design.
  bool planSeen = false;
  int32_t baycntAtStart = 0;
  ComparisonCarry comparisons;
};

void endOfStage(const CallState& call) {
  if (popts.bayfl != 0) {
    auto& log = fio::units()[lstctl.logUnit];
    WriteRecord(lstctl.logUnit, kMessageStart);
    WriteRecord(lstctl.logUnit, kMessageStart);
    WriteRecord(lstctl.logUnit, Tr({" Nombre de distributions sauv\xe9" "es sur le fichier \"Bay\xe9sien\"",
                                    " Number of distributions saved in \"Bayesian\" file"}));
    // The counter runs over the whole run, so the count at the start of the call is taken off: 7
    // now and 4 then gives 3 for this problem.
    log.write("(A,I4)", {Tr({" pour ce probl\xe8me ........................................",
                             " for this problem ........................................"}),
                         runst.baycnt - call.baycntAtStart});
  }
  // Swapping with an empty vector gives the memory back, which clear() would not do.
  std::vector<int32_t>().swap(dirst.usv);
  std::vector<int32_t>().swap(part);
}

// Step g of the scan: the preparation of the design just read.
bool prepareDesign(int32_t& status) {
  int32_t complete = 0, err = 0;
  // Must succeed before the flags below are set; on error the status is set here and the caller
  // only has to return.
  ZepX(complete, err);
  if (err != 0) {
    fatalStop(status);
    return false;
  }
  dirst.newdes = 1;
  AllocateArray(vec1, std::max(ngroup, dsgn.noccas), 1.0, "ZepDir");
  // Elements 1 to n are compared exactly with v[1]; element 0 is not looked at. One element or
  // none counts as equal.
  const auto allEqual = [](const std::vector<double>& v, int32_t n) {
    return n <= 1 || std::all_of(v.begin() + 2, v.begin() + n + 1, [&](double x) { return x == v[1]; });
  };
  dirst.eqsize = allEqual(ag, ngroup) ? 1 : 0;
  dirst.eqwgt = allEqual(at, dsgn.noccas) ? 1 : 0;
  if (dirst.kdrfil.find_first_not_of(' ') != std::string::npos) ZepKdr();
  return true;
}

}  // namespace

void ZepIni(int32_t& err) {
  err = 0;
  runst.gpond = 1;
  runst.opond = 2;
  popts.prunit = -999;
  runst.bayunt = -999;
  runst.baycnt = 0;
  popts.bayfl = 0;
  popts.psave = 0;
  for (int32_t unit : {2, 3, 4}) {
    // The first unit that can't be opened ends the initialisation with err set, leaving the
    // settings below untouched.
    OPENCK(unit, " ", "SCRATCH", "UNFORMATTED", 0, err);
    if (err != 0) return;
  }
  zeptol = 1e-10;
  zepitm = 4000;
  runst.aovsw = 0;
  runst.frmchr = "/.*,&_+(#";
  runst.frmcod = {'0', 'A', 'Z', ' '};
  // Codes 0 to 3 are set above, 4 to 11 take the first eight characters of frmchr, and 12 is a
  // closing zero. The cast keeps a character code from becoming negative.
  for (int32_t k = 0; k < 8; ++k) runst.frmcod[4 + k] = static_cast<unsigned char>(runst.frmchr[k]);
  runst.frmcod[12] = 0;
  runst.gpdtxt = "EQU" + std::string(13, ' ');
  runst.opdtxt = "EFF" + std::string(13, ' ');
  runst.bayfil.assign(kFileNameLength, ' ');
  for (std::string& line : runst.frmtab) line = "#" + std::string(254, ' ');
  letfac.fill(0);
}

void ZepDef() {
  dsgn = DesignCounts{500, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  popts.cmpcnt = 0;
  popts.prunit = -999;
  popts.prodfl = 1;
  popts.bayfl = 0;
  popts.bayrew = 0;
  popts.prstat = bref != 0 ? 0 : 1;
  popts.psave = 0;
  popts.prewnd = 1;
  popts.specfl = 1;
  popts.limfl = popts.freqfl = popts.anovfl = 0;
  popts.univfl = popts.multfl = 1;
  popts.discfl = popts.partfl = 0;
  popts.tablfl = 1;
  popts.protfl = 0;
  popts.cmptit.assign(72, ' ');
  popts.prfile.assign(kFileNameLength, ' ');
  popts.prform = "(A8,(T9,4G15.7))";
  // Padded with blanks to a fixed length of 640, as the title and the file name above are padded
  // to theirs.
  popts.prform.resize(640, ' ');
}

// A nonzero pending on entry means that partxt already holds a block, which is used before
// anything is read. On return status is 0 when a problem paragraph was met, 1 for a stop
// paragraph, and -1 after an error or the end of the commands.
void ZepDir(char* line, int32_t& pending, int32_t& first, int32_t echo, int32_t warnign, int32_t& status,
            int32_t linelen) {
  status = 0;
  CallState call;
  call.baycntAtStart = runst.baycnt;
  AllocateArray(dirst.glabin, dsgn.ngrmax, MakeName(""), "ZepDir");
  std::vector<int32_t>().swap(usev);
  std::vector<ObjectName>().swap(nomv);
  dirst.desccd.fill(MakeName(""));
  dirst.desccd[1] = MakeName(bref != 0 ? "BREF" : "NORMAL");
  dirst.ndesc = 1;
  dirst.garlev = 0.9;
  dsgn.nobjut = datcnt.nused;
  // The product is formed in 64 bits so that a large number of variables can't overflow it. The
  // first nobjut entries then become the list 1, 2, 3 and so on.
  AllocateArray(dirst.usv, std::int64_t{100} * dsgn.nobjut, 0, "ZepDir");
  for (int32_t i = 1; i <= dsgn.nobjut; ++i) dirst.usv[static_cast<std::size_t>(i)] = i;
  dirst.rabsc.resize(kMostAbscissae + 1);
  for (int32_t k = 1; k <= kMostAbscissae; ++k) dirst.rabsc[static_cast<std::size_t>(k)] = k;
  dirst.nrabs = dirst.cmpdl = dirst.frmmod = 0;
  ResetFormulaReuse();

  const auto endlen = static_cast<int32_t>(kEndWord.size());
  bool afterComm = false;
  for (;;) {
    if (pending != 0) {
      pending = 0;
    } else {
      if (!afterComm) NEWPAG(0, 1);
      afterComm = false;
      // The buffer restarts with its own "$", so the text read may add a second one; the loop
      // after the reading skips both.
      partxt[1] = '$';
      parlen = 1;
      int32_t next = 0, nlines = 0, eof = 0, err = 0;
      RDPARA(line, first, echo != 0 && interm == 0 ? 1 : 0, kEndWord, '$', next, nlines, eof, err);
      // The caller's flag holds for the first reading only.
      first = 0;
      // The comma operator runs fatalStop first, then returns the void result of endOfStage, so
      // the status is set and the stage is still closed.
      if (err != 0) return fatalStop(status), endOfStage(call);
      if (eof != 0) {
        status = -1;
        LogError({kMessageStart, Tr(kWarningLine),
                  Tr({" La fin du fichier de commandes a \xe9t\xe9 atteinte", " End of command file was reached"}),
                  Tr({" sans que soit trouv\xe9 de paragraphe de fin.", " but no end paragraph was found."}),
                  Tr({" ARRET DU PROGRAMME.", " PROGRAM WAS STOPPED."})});
        return endOfStage(call);
      }
    }

    int32_t p = 1;
    while (p <= parlen && partxt[p] == '$') ++p;
    INSSEP('$', specials.terminator, p);
    // Must come before the name tests below, which compare with upper-case words.
    UPCASQ(&partxt[p], &parmrk[p], '=', specials.terminator, parlen - p + 1);

    if (startsWith(p, "COMM")) {
      heading(kComm);
      // Blanks the first three letters and turns the fourth into the terminator: with p = 2,
      // positions 2 to 4 are blanked and 5 is overwritten. The range given to GmpCmm stops before
      // the end word.
      BlankParagraph(p, p + 2);
      partxt[p + 3] = specials.terminator;
      int32_t err = 0;
      GmpCmm(p + 3, parlen - endlen, err, linelen);
      if (err != 0) return fatalStop(status), endOfStage(call);
      afterComm = true;
      continue;
    }
    // Nothing but the end word: go on to the next block.
    if (partxt[p] == '/') continue;
    if (startsWith(p, "PROB")) {
      // The block stays in partxt for the caller, and status stays 0.
      pending = 1;
      return endOfStage(call);
    }
    if (startsWith(p, "STOP")) {
      status = 1;
      return endOfStage(call);
    }

    int32_t comparisonsMark = 0;
    if (startsWith(p, Tr(kComparisons.prefix))) {
      comparisonsMark = p - 1;
    } else {
      bool designRead = false, failed = false, found = false;
      if (const int32_t mark = findParagraph(kDesign); mark != 0) {
        auto text = openParagraph(kDesign, mark);
        int32_t err = 0;
        ZepPla(text[0], text[1], err);
        // A rejected design does not stop the block at once: the Bayes paragraph is still read and
        // the ignored ones reported, so the user sees those messages too.
        failed |= err != 0;
        designRead = found = call.planSeen = true;
      }
      if (const int32_t mark = findParagraph(kBayes); mark != 0) {
        auto text = openParagraph(kBayes, mark);
        found = true;
        int32_t err = 0;
        RDBAYS(text[0], text[1], err);
        failed |= err != 0;
      }
      // Looked up only after the two readings above, because ZepPla can remove text and so move
      // what follows.
      comparisonsMark = findParagraph(kComparisons);
      found |= comparisonsMark != 0;
      if (warnign != 0) {
        // Position of the "$" of the end word: with parlen = 100 it is 99.
        const int32_t endMark = parlen - endlen + 1;
        const int32_t comparisonsLength =
            comparisonsMark != 0 ? nextParagraph(comparisonsMark + 1) - comparisonsMark : 0;
        // From the block's own "$": a first paragraph of an unknown name is reported too.
        if (endMark - p > comparisonsLength) reportIgnored(std::max(p - 1, 1), endMark, comparisonsMark);
      }
      if (failed) return fatalStop(status), endOfStage(call);
      if (!found) continue;
      if (designRead && !prepareDesign(status)) return endOfStage(call);
      if (comparisonsMark == 0) continue;
    }

    // C1: a comparisons paragraph needs the design of the problem.
    if (!call.planSeen) {
      LogError({kMessageStart, Tr({" *** ERREUR. Aucun paragraphe PLAN n'a \xe9t\xe9 donn\xe9.",
                                   " *** ERROR. Missing DESIGN paragraph."})});
      return fatalStop(status), endOfStage(call);
    }
    // Without a registered comparisons reader the paragraph is skipped and reading goes on.
    if (!analysisSeams.ZepCom) continue;
    auto text = openParagraph(kComparisons, comparisonsMark);
    int32_t err = 0;
    analysisSeams.ZepCom(text[0], text[1], err);
    if (err != 0 || !RunComparisons(call.comparisons)) return fatalStop(status), endOfStage(call);
  }
}

namespace {

class Stage final : public AnalysisStage {
 public:
  // The tarvo:: qualification is needed: the bare name would find this member and call itself
  // without end.
  void ZepBan(int32_t unit, int32_t& count) override { tarvo::ZepBan(unit, count); }
  void ZepIni(int32_t& err) override { tarvo::ZepIni(err); }
  void ZepDef() override { tarvo::ZepDef(); }
  void ZepDir(char* line, int32_t& grpread, int32_t& lineread, int32_t& echoreq, int32_t& ignreq,
              int32_t& result, int32_t linelength) override {
    tarvo::ZepDir(line, grpread, lineread, echoreq, ignreq, result, linelength);
  }
  void Release() override { ReleaseAnalysisState(); }
};

}  // namespace

AnalysisStage& ZepStage() {
  // Built at the first call and shared by later ones.
  static Stage stage;
  return stage;
}

}  // namespace tarvo
