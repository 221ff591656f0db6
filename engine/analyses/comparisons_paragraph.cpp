/*
 * Turns the text of the comparisons paragraph into the engine's shared settings. ZepCom builds one
 * ComparisonsReading on the caller's text bounds and error flag and runs its steps in a fixed
 * order, stopping at the first that returns false. A step passes a keyword to the language
 * readers, then looks at kpos to learn whether the command was given, before the next read
 * overwrites it. Results land in popts, dirst, cmpst and runst and in the arrays v and w, so
 * several settings carry over from an earlier paragraph. The derived-protocol file is settled
 * last, and reported only when a save is wanted.
 */
#include "engine/analyses/comparisons_paragraph.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/file_opening.h"
#include "engine/language/index_lists.h"
#include "engine/language/keyword_readers.h"
#include "engine/language/listing.h"
#include "engine/language/paragraph_reader.h"
#include "engine/language/paragraph_text.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/save_paragraph.h"
#include "engine/language/settings.h"
#include "engine/language/value_lists.h"
#include "engine/numlib/algebra/text_utilities.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

namespace {

// These values index kKeywords, so the two lists must stay in the same order: an entry added to
// one needs its counterpart at the same place in the other.
enum {
  kTitle, kPunit, kPfile, kPformat, kPrewind, kFormulas, kGweights, kOweights, kProduct, kNgcontrasts,
  kNocontrasts, kGcoefficients, kOcoefficients, kDf, kUcoefficients, kGuarantee, kDescription, kAbscissae,
  kHypotheses, kNolimits, kLimits, kAnova, kUnivariate, kMultivariate, kDiscriminant, kPartition, kTable,
  kProtocol, kSpecific, kFrequentist, kBayes, kNova
};
// Value commands carry the terminator, logical ones not (so that "NO" may prefix them).
constexpr KeywordDefinition kKeywords[] = {
    {{";TITRE", ";TITLE"}, 4, 4},
    {{";PUNITE", ";PUNIT"}, 6, 6},
    {{";PFICHIER", ";PFILE"}, 4, 4},
    {{";PFORMAT", ";PFORMAT"}, 8, 8},
    {{"PREMBOBINE", "PREWIND"}, 5, 5},
    {{";FORMULES", ";FORMULAS"}, 4, 4},
    {{";GPONDERATION", ";GWEIGHTING"}, 6, 6},
    {{";OPONDERATION", ";OWEIGHTING"}, 6, 6},
    {{"PRODUIT", "PRODUCT"}, 4, 4},
    {{";NGCONTRASTES", ";NGCONTRASTS"}, 5, 5},
    {{";NOCONTRASTES", ";NOCONTRASTS"}, 5, 5},
    {{";GCOEFFICIENTS", ";GCOEFFICIENTS"}, 4, 4},
    {{";OCOEFFICIENTS", ";OCOEFFICIENTS"}, 4, 4},
    {{";DL", ";DF"}, 3, 3},
    {{";UCOEFFICIENTS", ";UCOEFFICIENTS"}, 4, 4},
    {{";GARANTIE", ";GUARANTEE"}, 4, 4},
    {{";DESCRIPTION", ";DESCRIPTION"}, 4, 4},
    {{";RABSCISSES", ";XCOEFFICIENTS"}, 4, 4},
    {{";HYPOTHESES", ";HYPOTHESES"}, 4, 4},
    {{"NOLIMITES", "NOLIMITS"}, 5, 5},
    {{";LIMITES", ";LIMITS"}, 4, 4},
    {{"ANOVA", "ANOVA"}, 5, 5},
    {{"UNIVARIE", "UNIVARIATE"}, 3, 3},
    {{"MULTIVARIE", "MULTIVARIATE"}, 3, 3},
    {{"DISCRIMINANTE", "DISCRIMINANT"}, 3, 3},
    {{"PARTITION", "PARTITION"}, 3, 3},
    {{"TABLE", "TABLE"}, 3, 3},
    {{"PROTOCOLE", "PROTOCOL"}, 4, 4},
    {{"SPECIFIQUE", "SPECIFIC"}, 3, 3},
    {{"FREQUENTISTE", "FREQUENTIST"}, 4, 4},
    {{"BAYES", "BAYES"}, 3, 3},
    {{"NOVA", "NOVA"}, 4, 4}};
// Width of the longest entries, terminator included: ";GCOEFFICIENTS" is 14 characters. A longer
// keyword needs a larger value here.
constexpr int32_t kEntryWidth = 14;
constexpr Bilingual kParagraphName{"paragraphe COMP", "COMP paragraph"};
// The formulas are read into one block of fixed slots, 100 x 255 = 25,500 characters.
constexpr int32_t kMostFormulas = 100, kFormulaLength = 255, kWeightingLength = 16;
constexpr std::size_t kTitleLength = 72, kFormatLength = 640;
// Unit taken when a file is named but no positive unit is known.
constexpr int32_t kDefaultProtocolUnit = 80;

// Empty text counts as blank too.
bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Right-aligned in four columns: 80 gives two blanks and "80". A larger number widens the text
// rather than being cut, and 16 characters hold any 32-bit value.
std::string i4(int32_t n) {
  char text[16];
  std::snprintf(text, sizeof text, "%4d", n);
  return text;
}

// The result is a view into the caller's text and must not outlive it. Only blanks are stripped:
// two blanks, "AB" and one blank give first = 2 and a length of 3 - 2 + 1 = 2. Blank text gives an
// empty view.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The argument is the unit that already holds the file, while popts.prunit is the one asked for.
// The name is cut to width - 1 characters because a blank goes in front of it.
void alreadyAssociated(int32_t other) {
  const std::string_view name = trimmed(popts.prfile);
  const std::string shown(name.substr(0, static_cast<std::size_t>(std::max(lstctl.width - 1, 1))));
  const bool fr = engineLanguage == EngineLanguage::French;
  LogError({kMessageStart,
            Tr({" *** ERREUR. Le fichier \"Protocole d\xe9riv\xe9\":", " *** ERROR. \"Derived Protocol\" file:"}),
            " " + shown,
            fr ? " est DEJA associ\xe9 \xe0 l'unit\xe9" + i4(other) + " et non \xe0 l'unit\xe9" + i4(popts.prunit) +
                     " comme indiqu\xe9."
               : " is ALREADY associated to unit" + i4(other) + ", not" + i4(popts.prunit) + " as indicated.",
            Tr({" Risque de destruction => Arr\xeat.", " Destruction may occur => Execution stopped."})});
}

// The weighting named by text (upper-cased in place): 2 sizes, 1 equal.
int32_t weighting(std::string& text) {
  // Exactly 16 characters are converted in place, so the caller must have sized the text to
  // kWeightingLength first.
  UPCASE(text.data(), kWeightingLength);
  // Three letters decide, in the language of the run. Text that starts neither with these nor with
  // "EQU", blank text included, draws the warning and falls back to equal weights.
  if (text.starts_with(Tr({"EFF", "SIZ"}))) return 2;
  if (!text.starts_with("EQU")) {
    const std::string lines[] = {
        std::string(kMessageStart),
        std::string(Tr({" *** ATTENTION. Le type de PONDeration ", " *** WARNING. WEIGhting type "})) + text,
        std::string(Tr({" est inconnu. EQUIPONDERATION est adopt\xe9.", " is unknown. EQUAL WEIGHTS will be used."}))};
    // Room for the whole message is asked for before it is written, and its three lines are added
    // to the page count by hand afterwards.
    NEWPAG(3, 0);
    for (const std::string& line : lines) WriteRecord(lstunt, line);
    lstctl.linesUsed += 3;
    LogWarning(lines);
  }
  return 1;
}

// The text in pieces of (width - 1) characters, each after one blank.
void writePieces(std::vector<std::string>& lines, std::string_view text) {
  // With a width of 80, a text of 100 characters gives pieces of 79 and 21. The lower bound of 1
  // keeps the loop advancing when the width is very small.
  const auto piece = static_cast<std::size_t>(std::max(lstctl.width - 1, 1));
  std::size_t at = 0;
  // The test comes after the first piece, so an empty text still yields one line.
  do {
    lines.push_back(" " + std::string(text.substr(at, piece)));
    at += piece;
  } while (at < text.size());
}

// One reading of the paragraph: the commands in the order of the paragraph,
// then the derived-protocol file.
struct ComparisonsReading {
  const int32_t first;
  // This and err are references to the caller's variables, so the new end of the text and a
  // refusal reach the director without being copied back.
  int32_t& last;
  int32_t& err;
  const KeywordTable table = KeywordTable(kKeywords, kEntryWidth);
  const NameList noNames{"", 8, 1, 0};
  // Overwritten by the reads: kpos is nonzero when the command was found, and lastSet serves as
  // the number of elements given. A step that needs either one later must copy it before reading
  // again.
  int32_t kpos = 0, epos = 0, firstSet = 0, lastSet = 0;
  // Both start at zero for each paragraph, unlike the options held in popts, so a rewind has to be
  // asked for again each time.
  int32_t rewind = 0, nformulas = 0;

  ComparisonsReading(int32_t f, int32_t& l, int32_t& e) : first(f), last(l), err(e) {}

  // A command that failed: the paragraph is skipped from it on.
  bool failed(std::size_t entry) {
    // To be called straight after each read, with the entry just read, since that entry tells
    // where skipping starts.
    if (err == 0) return false;
    KWSKIP(Tr(kParagraphName), interm, table.from(entry));
    // A refused paragraph must not leave a save request behind, and whatever code the reader
    // returned becomes 1, the value the director expects.
    popts.psave = 0;
    err = 1;
    return true;
  }
  // For errors found here rather than by a reader. It does not leave the step by itself: the
  // caller still has to return false.
  void refuse(std::initializer_list<std::string_view> message) {
    LogError(message);
    popts.psave = 0;
    err = 1;
  }
  // Takes the address of the first element and the highest index allowed. True means only that no
  // error occurred; kpos tells whether any values were given.
  bool reals(std::size_t entry, double* values, int32_t upper) {
    AVECTX(table[entry], first, last, kRealElement, noNames, 0, 1, 1, upper, firstSet, lastSet, kpos, epos, err,
           ValueVectors{.reals = values});
    return !failed(entry);
  }
  // The present value of the flag goes in as the default, which lets an option set by an earlier
  // paragraph stand.
  bool logical(std::size_t entry, int32_t& flag) {
    flag = LSCALX(table[entry], first, last, flag, kpos, epos, err);
    return !failed(entry);
  }

  // TITRE, then where and how the derived protocol is saved.
  bool ReadTitleAndSave() {
    // The title is blanked for each paragraph. The file name and the format below are only brought
    // to their fixed width, so their earlier text stays as the default.
    popts.cmptit.assign(kTitleLength, ' ');
    CSCALX(table[kTitle], first, last, popts.cmptit, kpos, epos, err);
    if (failed(kTitle)) return false;

    popts.prunit = ISCALX(table[kPunit], first, last, popts.prunit, kpos, epos, err);
    if (failed(kPunit)) return false;
    // A unit kept from an earlier paragraph does not start a save: PUNIT must appear in this one
    // with a positive value. Naming a file, below, is enough by itself.
    popts.psave = kpos != 0 && popts.prunit > 0 ? 1 : 0;
    popts.prfile.resize(kFileNameLength, ' ');
    CSCALX(table[kPfile], first, last, popts.prfile, kpos, epos, err);
    if (failed(kPfile)) return false;
    if (kpos != 0) {
      // File names keep their case.
      popts.prfile = std::string(trimmed(popts.prfile));
      // Leading blanks have been dropped, so the name now starts at the first character; the
      // padding restores the width that the next read relies on.
      popts.prfile.resize(kFileNameLength, ' ');
      popts.psave = 1;
    }
    popts.prform.resize(kFormatLength, ' ');
    CSCALX(table[kPformat], first, last, popts.prform, kpos, epos, err);
    if (failed(kPformat)) return false;
    // A format kept from before was converted when it was given.
    if (kpos != 0) UPCASE(popts.prform.data(), static_cast<int32_t>(kFormatLength));
    return logical(kPrewind, rewind);
  }

  bool ReadFormulas() {
    // Formulas are separated by "?" and keep the "," and "*" they hold.
    std::vector<char> formulas(static_cast<std::size_t>(kMostFormulas * kFormulaLength), ' ');
    {
      // The language-wide separators are saved here and put back before the error test, so a
      // failed read cannot leave the changed ones in force for the rest of the text.
      const char separator = specials.separator, repetition = specials.repetition;
      specials.separator = '?';
      specials.repetition = '%';
      AVECTX(table[kFormulas], first, last, kTextElement, noNames, 0, 1, 1, kMostFormulas, firstSet, lastSet, kpos,
             epos, err, ValueVectors{.texts = formulas.data(), .textLength = kFormulaLength});
      specials.separator = separator;
      specials.repetition = repetition;
    }
    if (failed(kFormulas)) return false;
    // When no formula is given the table is left untouched, which is what lets ByFormulas fall
    // back on the formulas of an earlier paragraph.
    nformulas = kpos != 0 ? lastSet : 0;
    // Formula l starts at character (l - 1) x 255: the third at 510. Table entries beyond
    // nformulas keep their old text.
    for (int32_t l = 1; l <= nformulas; ++l)
      runst.frmtab[static_cast<std::size_t>(l - 1)].assign(&formulas[static_cast<std::size_t>((l - 1) * kFormulaLength)],
                                                           kFormulaLength);
    return true;
  }

  // The codes gpond and opond change only when their command is present; otherwise the weighting
  // chosen earlier stays in force.
  bool ReadWeightings() {
    runst.gpdtxt.resize(kWeightingLength, ' ');
    CSCALX(table[kGweights], first, last, runst.gpdtxt, kpos, epos, err);
    if (failed(kGweights)) return false;
    if (kpos != 0) runst.gpond = weighting(runst.gpdtxt);
    runst.opdtxt.resize(kWeightingLength, ' ');
    CSCALX(table[kOweights], first, last, runst.opdtxt, kpos, epos, err);
    if (failed(kOweights)) return false;
    if (kpos != 0) runst.opond = weighting(runst.opdtxt);
    return true;
  }

  // Formulas given here, or kept from an earlier paragraph of the problem
  // when this one gives no coefficients.
  bool ByFormulas() {
    // Needs nformulas, so ReadFormulas has to come first. Formulas given here win without looking
    // for coefficients.
    bool byFormulas = nformulas > 0;
    if (!byFormulas && dirst.frmmod != 0) {
      byFormulas = true;
      for (std::size_t entry : {kGcoefficients, kOcoefficients, kUcoefficients}) {
        const KeywordEntry keyword = table[entry];
        int32_t hits = 0, position = 0;
        // Searches for the shortest accepted form, ";GCO" for GCOEFFICIENTS, so that longer
        // spellings are found as well. The values themselves are read later by ReadVectors.
        FNDDLM(keyword.entry.substr(0, static_cast<std::size_t>(keyword.min)), first, last, 0, 1, hits,
               std::span<int32_t>(&position, 1));
        if (hits != 0) byFormulas = false;
      }
    }
    // Remembered for the next paragraph. Once coefficients replace the formulas this becomes 0,
    // and the old formulas are not taken up again until some are given anew.
    dirst.frmmod = byFormulas ? 1 : 0;
    return byFormulas;
  }

  // The comparison given by its vectors: a product of group and occasion
  // contrasts, or any comparison by its UCOEFFICIENTS.
  bool ReadVectors() {
    if (!logical(kProduct, popts.prodfl)) return false;
    return popts.prodfl != 0 ? ReadProductVectors() : ReadGeneralVectors();
  }

  bool ReadProductVectors() {
    const int32_t noccas = dsgn.noccas;
    // A count of zero or less is taken as 1, here and for the occasions.
    cmpst.ncgrp = std::max(ISCALX(table[kNgcontrasts], first, last, 1, kpos, epos, err), 1);
    if (failed(kNgcontrasts)) return false;
    cmpst.ncocc = std::max(ISCALX(table[kNocontrasts], first, last, 1, kpos, epos, err), 1);
    if (failed(kNocontrasts)) return false;
    // Two group contrasts and three occasion contrasts give 2 x 3 = 6 degrees of freedom.
    dirst.cmpdl = cmpst.ncgrp * cmpst.ncocc;
    cmpst.nwcols = cmpst.ncocc;
    // Both arrays are used from element 1 and start at zero; v holds ngroup coefficients for each
    // group contrast, w holds noccas for each occasion contrast.
    AllocateArray(v, std::int64_t{ngroup} * cmpst.ncgrp, 0.0, "ZepCom");
    AllocateArray(w, std::int64_t{noccas} * cmpst.ncocc, 0.0, "ZepCom");
    // With a single group or a single occasion there is nothing to contrast, so the coefficient is
    // preset to 1 and its command may be left out.
    if (ngroup == 1) v[1] = 1.0;
    if (noccas == 1) w[1] = 1.0;
    if (!reals(kGcoefficients, &v[1], ngroup * cmpst.ncgrp)) return false;
    // Kept now because reading the occasion coefficients overwrites kpos.
    const bool groupsGiven = kpos != 0;
    if (!reals(kOcoefficients, &w[1], noccas * cmpst.ncocc)) return false;
    const bool occasionsGiven = kpos != 0;
    if ((ngroup > 1 && !groupsGiven) || (noccas > 1 && !occasionsGiven)) {
      // When both sides are missing, the message names the groups.
      const bool groups = ngroup > 1 && !groupsGiven;
      refuse({kMessageStart, Tr({" *** ERREUR. Ni FORMULE", " *** ERROR. Missing FORMULA"}),
              std::string(Tr({" ni COEFFICIENTS de contrastes sur les ", " and contrast COEFFICIENTS for "})) +
                  std::string(groups ? Tr({"Groupes", "Groups"}) : Tr({"Occasions", "Occasions"}))});
      return false;
    }
    return true;
  }

  bool ReadGeneralVectors() {
    const int32_t df = std::max(ISCALX(table[kDf], first, last, 1, kpos, epos, err), 1);
    if (failed(kDf)) return false;
    dirst.cmpdl = df;
    cmpst.ncgrp = cmpst.ncocc = df;
    // One column per group for each degree of freedom: with 3 groups, 4 occasions and df = 2,
    // there are 6 columns and n = 24 coefficients.
    cmpst.nwcols = df * ngroup;
    const std::int64_t n = std::int64_t{dsgn.noccas} * cmpst.nwcols;
    AllocateArray(w, n, 0.0, "ZepCom");
    // The group side is the indicator of the groups used, which the
    // derivation weights set in its first column.
    AllocateArray(v, std::int64_t{ngroup} * cmpst.ncgrp, 0.0, "ZepCom");
    if (n == 1) w[1] = 1.0;
    if (!reals(kUcoefficients, &w[1], static_cast<int32_t>(n))) return false;
    if (kpos == 0) {
      refuse({kMessageStart, Tr({" *** ERREUR. Absence des UCOefficients", " *** ERROR. Missing UCOefficients"}),
              Tr({" pour le type \"non-produit\".", " for \"non-product\" type."})});
      return false;
    }
    return true;
  }

  // Guarantee, descriptions, abscissae, hypotheses, limits and the output options.
  bool ReadOptions() {
    // Read into a local so that the shared level changes only when the command is present.
    double guarantee = dirst.garlev;
    if (!reals(kGuarantee, &guarantee, 1)) return false;
    if (kpos != 0) dirst.garlev = guarantee;
    // Descriptions are laid down in steps of 8 characters from entry 1, so the entries must be
    // contiguous in memory.
    AVECTX(table[kDescription], first, last, kTextElement, noNames, 0, 1, 1, kMostDescriptions, firstSet, lastSet,
           kpos, epos, err, ValueVectors{.texts = dirst.desccd[1].data(), .textLength = 8});
    if (failed(kDescription)) return false;
    if (kpos != 0) dirst.ndesc = lastSet;
    if (!reals(kAbscissae, &dirst.rabsc[1], kMostAbscissae)) return false;
    // Without the command the count goes back to the maximum, whereas the number of descriptions
    // above is kept.
    dirst.nrabs = kpos != 0 ? lastSet : kMostAbscissae;
    if (!reals(kHypotheses, hyp0.data() + 1, dsgn.nvaria)) return false;
    int32_t nolimits = popts.limfl;
    if (!logical(kNolimits, nolimits)) return false;
    // NOLIMITS has the opposite sense to limfl, hence the inversion. LIMITS is read after it and
    // wins when both are given.
    if (kpos != 0) popts.limfl = nolimits != 0 ? 0 : 1;
    if (!reals(kLimits, xlim.data() + 1, dsgn.nvaria)) return false;
    if (kpos != 0) popts.limfl = 1;
    if (!logical(kAnova, popts.anovfl)) return false;
    // NOVA is looked for only when ANOVA was absent, and acts on the same flag.
    if (kpos == 0 && !logical(kNova, popts.anovfl)) return false;
    const std::pair<std::size_t, int32_t*> options[] = {
        {kUnivariate, &popts.univfl}, {kMultivariate, &popts.multfl}, {kDiscriminant, &popts.discfl},
        {kPartition, &popts.partfl},  {kTable, &popts.tablfl},        {kProtocol, &popts.protfl},
        {kSpecific, &popts.specfl},   {kFrequentist, &popts.freqfl},  {kBayes, &popts.bayfl}};
    for (const auto& [entry, flag] : options)
      if (!logical(entry, *flag)) return false;
    // A negative Bayes unit turns the Bayesian output off, whatever the command said.
    if (runst.bayunt < 0) popts.bayfl = 0;
    return true;
  }

  // The unit and file of the derived protocol, opened when they are not yet.
  bool OpenProtocolFile() {
    auto& units = fio::units();
    const bool named = !blank(popts.prfile);
    // The unit on which the named file is already connected, or nothing when no file is named or
    // it is on no unit.
    const auto onUnit = [&]() -> std::optional<int> {
      return named ? units.unitOf(CommandFilePath(popts.prfile)) : std::nullopt;
    };
    const auto stop = [&] {
      popts.psave = 0;
      err = 1;
      return false;
    };
    // Becomes true when the file has to be opened here; a connection that can be used as it stands
    // leaves it false.
    bool open = false;
    if (popts.prunit > 0) {
      if (UnitHeldByRun(popts.prunit, runst.bayunt)) return stop();
      if (!named) {
        // No name is given: a closed unit is opened, a unit holding a named file is closed and
        // reopened without a name, and a unit open without a name is used as it is.
        open = !units.isOpen(popts.prunit);
        if (!open && !units[popts.prunit].file().empty()) {
          units.close(popts.prunit);
          open = true;
        }
      } else {
        const auto connected = onUnit();
        open = !connected;
        // One file on two units is refused; a file already on the requested unit is simply reused.
        if (connected && *connected != popts.prunit) {
          alreadyAssociated(*connected);
          return stop();
        }
      }
    } else if (named) {
      popts.prunit = kDefaultProtocolUnit;
      const auto connected = onUnit();
      open = !connected;
      // Here no unit was asked for, so there is no conflict: a file already on unit 12 sets prunit
      // to 12 and is not opened again.
      if (connected && *connected != popts.prunit) {
        // The file is used where it is, unless that unit holds another of the run's files.
        popts.prunit = *connected;
        if (UnitHeldByRun(popts.prunit, runst.bayunt)) return stop();
      }
    }
    if (open && popts.prunit > 0) {
      OPENCK(popts.prunit, named ? std::string_view(popts.prfile) : std::string_view(" "), "UNKNOWN", "FORMATTED", 0,
             err);
      if (err != 0) {
        popts.psave = 0;
        return false;
      }
    }
    // A file just opened is written from its start. One that was already open goes on from where
    // it stands unless PREWIND was given.
    popts.prewnd = (rewind != 0 || open) && popts.psave != 0 ? 1 : 0;
    return true;
  }

  // The save of the derived protocol on the listing.
  void ReportProtocolFile() const {
    // The rewind itself happens here and not when the file is opened, so leaving out this report
    // would also leave out the rewind.
    if (popts.prewnd != 0) fio::units()[popts.prunit].rewind();
    std::vector<std::string> lines{std::string(kMessageStart)};
    lines.push_back(std::string(Tr({" Unit\xe9 de sauvegarde \"Protocole d\xe9riv\xe9\" ..........",
                                    " \"Derived Protocol\" save unit ...................."})) +
                    i4(popts.prunit));
    lines.push_back(std::string(Tr({" Rembobinage du fichier .......................... ",
                                    " Rewind save file ................................ "})) +
                    std::string(popts.prewnd != 0 ? Tr({"Oui", "Yes"}) : Tr({"Non", "No "})));
    if (!blank(popts.prfile)) {
      lines.push_back(std::string(Tr({" Nom du fichier de sauvegarde:", " Save file name:"})));
      writePieces(lines, trimmed(popts.prfile));
    }
    lines.push_back(std::string(Tr({" Format de sauvegarde:", " Save format:"})));
    const std::string_view format = trimmed(popts.prform);
    writePieces(lines, format.empty() ? std::string_view(" ") : format);
    // The lines are gathered first because their number depends on the lengths of the name and
    // format, and the page check needs it beforehand.
    const auto count = static_cast<int32_t>(lines.size());
    NEWPAG(count, 0);
    for (const std::string& line : lines) WriteRecord(lstunt, line);
    lstctl.linesUsed += count;
  }
};

}  // namespace

void ZepCom(int32_t first, int32_t& last, int32_t& err) {
  // Cleared first because failed() tests it after every read, and an old value would pass for a
  // new error.
  err = 0;
  ComparisonsReading reading(first, last, err);
  if (!reading.ReadTitleAndSave() || !reading.ReadFormulas() || !reading.ReadWeightings()) return;
  // Vectors are read only when formulas do not define the comparison.
  if (!reading.ByFormulas() && !reading.ReadVectors()) return;
  if (!reading.ReadOptions()) return;
  // Comes after the last keyword has been read; any earlier, commands still waiting to be read
  // would be reported.
  ReportLeftOverCommands(first, last);
  if (!reading.OpenProtocolFile() || popts.psave == 0) return;
  reading.ReportProtocolFile();
}

}  // namespace tarvo
