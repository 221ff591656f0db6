// The design paragraph.
#include "engine/analyses/design_paragraph.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/file_opening.h"
#include "engine/language/index_lists.h"
#include "engine/language/keyword_readers.h"
#include "engine/language/listing.h"
#include "engine/language/object_table.h"
#include "engine/language/paragraph_reader.h"
#include "engine/language/paragraph_text.h"
#include "engine/language/settings.h"
#include "engine/language/value_lists.h"
#include "engine/numlib/algebra/text_utilities.h"

namespace tarvo {

using std::int32_t;

namespace {

// Reads the commands of the design paragraph into the shared design counts, name tables, symbols
// and options, then checks that they agree. ZepPla drives one DesignReading through fixed steps:
// counts, object list, fit of the two, tables, names and options, and last the checks of
// structure, symbols and codes. Later steps index and size tables by the earlier results, so the
// order matters. A copy of the former counts tells which tables and defaults must be made again
// and which stay from an earlier reading.
enum {
  kGmax, kDependent, kCovariates, kGfactors, kOfactors, kOccasions, kUse, kVnames, kOnames, kGsymbols,
  kOsymbols, kOlabels, kOweights, kOstructure, kGlabels, kKalder, kStatistics
};
// The entries are picked by the enum's values, so both lists must keep the same order.
constexpr KeywordDefinition kKeywords[] = {
    {{";GMAXIMUM", ";GMAXIMUM"}, 5, 5},       {{";DEPENDANTES", ";DEPENDENT"}, 4, 4},
    {{";COVARIABLES", ";COVARIABLES"}, 4, 4}, {{";GFACTEURS", ";GFACTORS"}, 5, 5},
    {{";OFACTEURS", ";OFACTORS"}, 5, 5},      {{";OCCASIONS", ";OCCASIONS"}, 5, 5},
    {{";UTILES", ";USE"}, 5, 4},              {{";VNOMS", ";VNAMES"}, 5, 5},
    {{";ONOMS", ";ONAMES"}, 5, 5},            {{";GSYMBOLES", ";GSYMBOLS"}, 5, 5},
    {{";OSYMBOLES", ";OSYMBOLS"}, 5, 5},      {{";OLABELS", ";OLABELS"}, 5, 5},
    {{";OPOIDS", ";OWEIGHTS"}, 5, 5},         {{";OSTRUCTURE", ";OSTRUCTURE"}, 5, 5},
    {{";GLABELS", ";GLABELS"}, 5, 5},         {{";KALDER", ";KALDER"}, 4, 4},
    {{"STATISTIQUES", "STATISTICS"}, 4, 4}};
// Length of the longest spellings, such as ;DEPENDANTES.
constexpr int32_t kEntryWidth = 12;
constexpr Bilingual kParagraphName{"paragraphe PLAN", "DESIGN paragraph"};
// The symbol arrays have 27 characters with element 0 unused, which leaves 26. ngfac1 counts at
// least 1, so a design without G factors can have 25 O factors.
constexpr int32_t kMostFactors = 26;

std::string i4(int32_t n) {
  char text[16];
  std::snprintf(text, sizeof text, "%4d", n);
  return text;
}

std::string nameText(const ObjectName& name) { return std::string(name.data(), name.size()); }

template <typename T>
std::size_t at1(T i) {
  // Only a cast: the tables leave element 0 unused, so nothing is subtracted.
  return static_cast<std::size_t>(i);
}

// Names numbered 1 .. n, for the index of a reader.
NameList names(std::vector<ObjectName>& list, int32_t n) { return {list.empty() ? "" : list[1].data(), 8, 1, n}; }

// A 64-bit count held in 32 bits, or the nearest 32-bit value.
int32_t Narrowed(std::int64_t n) {
  // 3000000000 becomes 2147483647. The result no longer equals the input, which is how ReadCounts
  // notices a count that did not fit.
  return static_cast<int32_t>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
}

// A table whose count changed is made again; the first `kept` entries stay.
void remake(std::vector<ObjectName>& table, int32_t n, int32_t previous, int32_t kept) {
  // With an unchanged count the contents stay, even where kept is 0; this is how occasion labels
  // outlast a second reading.
  if (!table.empty() && previous == n) return;
  std::vector<ObjectName> old;
  old.swap(table);
  AllocateArray(table, n, MakeName(""), "ZepPla");
  // Bounded by the new count and by the old table, since either can be the shorter.
  for (int32_t k = 1; k <= std::min(kept, n) && at1(k) < old.size(); ++k) table[at1(k)] = old[at1(k)];
}

// One reading of the paragraph: the commands in their order, then the checks
// of what they gave together.
struct DesignReading {
  const int32_t first;
  // References to the caller's variables: what the readers and checks set here is what ZepPla
  // hands back.
  int32_t& last;
  int32_t& err;
  const KeywordTable table = KeywordTable(kKeywords, kEntryWidth);
  // Copied before a command is read, as ReadCounts overwrites dsgn.
  DesignCounts previous = dsgn;
  // The readers set these at each call. A nonzero kpos is taken to mean that the command was
  // given, so it must be tested or saved before the next reader runs.
  int32_t kpos = 0, epos = 0, firstSet = 0, lastSet = 0;
  NameList objects = names(unom, datcnt.nused);
  bool countGiven = false, useGiven = false, countsHeld = false, sameShape = false, structureGiven = false;

  DesignReading(int32_t f, int32_t& l, int32_t& e) : first(f), last(l), err(e) {
    // Serves as a start index later, where a negative count would point before the table.
    previous.nofact = std::max(dsgn.nofact, 0);
  }

  // A command that failed: the paragraph is skipped from the next one.
  bool failed(std::size_t entry) {
    if (err == 0) return false;
    // The commands left are skipped here once, so callers need only return false.
    KWSKIP(Tr(kParagraphName), interm, table.from(entry));
    err = 1;
    return true;
  }

  bool ReadCounts() {
    // Counts: a command that fails leaves its count as it was.
    const auto readCount = [&](std::size_t entry, int32_t& count, int32_t floor) {
      // The present count goes in as the value to use by default, and is replaced only after the
      // failure test.
      const int32_t value = ISCALX(table[entry], first, last, count, kpos, epos, err);
      if (failed(entry)) return false;
      count = std::max(value, floor);
      // The group maximum does not change the layout of the objects, so giving it alone leaves
      // earlier labels valid.
      if (entry != kGmax) countGiven |= kpos != 0;
      return true;
    };
    // Covariates and G factors may be 0. A negative entry is kept as typed, so that CountsFit
    // refuses it and shows it in the message.
    constexpr int32_t kNoFloor = INT32_MIN;
    if (!readCount(kGmax, dsgn.ngrmax, 1)) return false;
    if (!readCount(kDependent, dsgn.ndepen, 1)) return false;
    if (!readCount(kCovariates, dsgn.ncovar, kNoFloor)) return false;
    // The derived counts in 64 bits: near the 32-bit limit they would wrap. One
    // that 32 bits cannot hold cannot match the object list either, and the
    // design is rejected with the counts (below).
    const std::int64_t variables = std::int64_t{dsgn.ndepen} + dsgn.ncovar;
    dsgn.nvaria = Narrowed(variables);
    if (!readCount(kGfactors, dsgn.ngfact, kNoFloor)) return false;
    // Keeps one place for a G factor even when there is none, so arrays laid out by ngfac1 never
    // have a zero width.
    dsgn.ngfac1 = std::max(dsgn.ngfact, 1);
    if (!readCount(kOfactors, dsgn.nofact, 1)) return false;
    if (!readCount(kOccasions, dsgn.noccas, 1)) return false;

    const std::int64_t measures = variables * dsgn.noccas;
    dsgn.nmesur = Narrowed(measures);
    // False when either count was cut. For example, 2 variables at 1500000000 occasions make
    // 3000000000 measures, held as 2147483647, and CountsFit then rejects the design.
    countsHeld = variables == dsgn.nvaria && measures == dsgn.nmesur;
    sameShape = dsgn.nofact == previous.nofact && dsgn.noccas == previous.noccas;
    return true;
  }

  bool ReadObjectList() {
    // The object list; its names are matched whatever their case.
    std::array<int32_t, 10> uses{};
    int32_t hits = 0;
    const KeywordEntry use = table[kUse];
    // The keyword is searched by its shortest form, so abbreviated commands are found too.
    FNDDLM(use.entry.substr(0, static_cast<std::size_t>(use.min)), first, last, 0, 10, hits, uses);
    if (hits > 0) {
      int32_t found = 0, end = 0;
      FNDDLM(";", uses[static_cast<std::size_t>(hits - 1)] + 1, last, 0, 1, found, std::span<int32_t>(&end, 1));
      // Must come before AVECTZ matches the names. The stretch runs from the first hit to the
      // semicolon after the last, other text between them included; with no such semicolon nothing
      // is changed.
      if (found > 0) UPCASE(&partxt[at1(uses[0])], end - uses[0] + 1);
    }
    int32_t count = 0;
    // Element 0 is not used, hence one less than the size.
    const auto capacity = static_cast<int32_t>(dirst.usv.size()) - 1;
    AVECTZ(use, first, last, objects, std::span<int32_t>(dirst.usv).subspan(1), 1, capacity, count, kpos, epos, err);
    if (failed(kUse)) return false;
    useGiven = kpos != 0;
    if (useGiven) dsgn.nobjut = count;
    // Without a new list the former usev stays in force; it is filled from dirst.usv only when it
    // does not exist yet.
    if (useGiven || usev.empty()) {
      AllocateArray(usev, dsgn.nobjut, 0, "ZepPla");
      std::copy_n(dirst.usv.begin() + 1, dsgn.nobjut, usev.begin() + 1);
    }
    // Labels belong to one layout of groups and occasions. New ones read later in this paragraph
    // set the flags again.
    if (countGiven || useGiven) dirst.glabok = dirst.olabok = 0;
    return true;
  }

  // The counts against the factor limit and the object list.
  bool CountsFit() {
    dirst.covuni = 0;
    bool rejected = false;
    if (std::int64_t{dsgn.ngfac1} + dsgn.nofact > kMostFactors) {
      char number[8];
      std::snprintf(number, sizeof number, "%3d", kMostFactors);
      LogError({kMessageStart, std::string(Tr({" *** ERREUR. Il y a plus de", " *** ERROR. There are more than"})) +
                                   number + std::string(Tr({" facteurs de type G et/ou O.", " G and/or O type factors."}))});
      rejected = true;
    } else {
      // Objects left for the covariates. With 1 G factor, 2 dependent variables, 3 occasions and 2
      // covariates, 9 objects leave 2: one object a covariate, so covuni is 1. 13 objects leave 6
      // = 2 x 3: one for each occasion, so covuni stays 0. Other remainders are rejected. At a
      // single occasion both forms are the same and covuni is 0.
      const std::int64_t r = std::int64_t{dsgn.nobjut} - dsgn.ngfact - std::int64_t{dsgn.ndepen} * dsgn.noccas;
      if (!countsHeld)
        rejected = true;
      else if (r == dsgn.ncovar && r >= 0)
        dirst.covuni = dsgn.noccas > 1 ? 1 : 0;
      else if (r < 0 || r != std::int64_t{dsgn.ncovar} * dsgn.noccas)
        rejected = true;
      // A negative GFACTEURS would let OCCASIONS pass the object count and
      // point the variables' names before the object list.
      if (dsgn.ngfact < 0) rejected = true;
      if (rejected) {
        const bool fr = engineLanguage == EngineLanguage::French;
        // The blanks place the counts under their names in the heading, so a change of its wording
        // needs a change of these widths in that language.
        const std::string numbers = fr ? std::string(16, ' ') + i4(dsgn.ngfact) + std::string(7, ' ') + i4(dsgn.noccas) +
                                             std::string(6, ' ') + i4(dsgn.ndepen) + std::string(9, ' ') + i4(dsgn.ncovar)
                                       : std::string(16, ' ') + i4(dsgn.ngfact) + std::string(6, ' ') + i4(dsgn.noccas) +
                                             std::string(6, ' ') + i4(dsgn.ndepen) + std::string(7, ' ') + i4(dsgn.ncovar);
        LogError({kMessageStart, Tr(kErrorLine),
                  Tr({" les valeurs de GFACteurs, OCCAsions, DEPendantes, COVariables:",
                      " The numbers of GFACtors, OCCAsions, DEPendent, COVariables:"}),
                  " " + numbers,
                  std::string(Tr({" ne correspondent pas au nombre d'objets utilis\xe9s:",
                                  " do not correspond to the number of objects used:"})) + i4(dsgn.nobjut)});
      }
    }
    // The counts would come back only in interactive mode, which this library has not.
    if (rejected) {
      // Counts and object list have been read by now, so skipping starts at the names.
      KWSKIP(Tr(kParagraphName), interm, table.from(kVnames));
      err = 1;
      return false;
    }
    return true;
  }

  void MakeTables() {
    // The occasion tables are made only once the counts have passed the checks
    // above: a count typed as 2147483647 must be refused, not allocated.
    if (!sameShape) {
      // Weights start at 1. When the shape is unchanged, the weights and structure of the earlier
      // reading remain.
      AllocateArray(at, dsgn.noccas, 1.0, "ZepPla");
      // Levels lie in one column of noccas values for each O factor. -1 marks a level not given,
      // which CheckStructure looks for.
      AllocateArray(tstr, std::int64_t{dsgn.noccas} * dsgn.nofact, -1, "ZepPla");
      // A single O factor needs no OSTRUCTURE: each occasion is its own level.
      if (dsgn.nofact == 1)
        for (int32_t t = 1; t <= dsgn.noccas; ++t) tstr[at1(t)] = t;
    }

    // Names of the variables and of the O factors.
    remake(nomv, dsgn.nvaria, previous.nvaria, 0);
    // Former names are kept, and only factors added since get a default: going from 1 to 3 factors
    // makes OFAC002 and OFAC003.
    remake(nomt, dsgn.nofact, previous.nofact, previous.nofact);
    for (int32_t k = previous.nofact + 1; k <= dsgn.nofact; ++k) {
      char name[16];
      // The remainder holds the number to three digits, so the name is always 8 characters.
      std::snprintf(name, sizeof name, "OFAC%03d ", k % 1000);
      nomt[at1(k)] = MakeName(name);
    }
    remake(labt, dsgn.noccas, previous.noccas, 0);
    // Names are taken from the objects again only if the list or the layout changed; otherwise
    // names given earlier by VNAMES would be lost.
    if (useGiven || dsgn.ngfact != previous.ngfact || dsgn.noccas != previous.noccas ||
        dsgn.ndepen != previous.ndepen || dsgn.ncovar != previous.ncovar) {
      const int32_t step = dirst.covuni != 0 ? 1 : dsgn.noccas;
      // A variable is named after the object of its first occasion. With 1 G factor, 2 dependent
      // variables and 3 occasions these are places 2 and 5 of the list, and the covariates start
      // at place 8.
      for (int32_t d = 1; d <= dsgn.ndepen; ++d)
        nomv[at1(d)] = unom[at1(usev[at1(dsgn.ngfact + 1 + (d - 1) * dsgn.noccas)])];
      for (int32_t c = 1; c <= dsgn.ncovar; ++c)
        nomv[at1(dsgn.ndepen + c)] = unom[at1(usev[at1(dsgn.ngfact + dsgn.ndepen * dsgn.noccas + 1 + (c - 1) * step)])];
    }

    // Default G symbols: the first letter of each factor's object.
    if (dsgn.ngfact == 0) {
      dirst.gsymb[1] = ' ';
    } else {
      // Without a new object list only added factors get a default, so symbols chosen before
      // survive.
      for (int32_t k = useGiven ? 1 : previous.ngfact + 1; k <= dsgn.ngfact; ++k)
        dirst.gsymb[at1(k)] = static_cast<char>(UPCHAR(unom[at1(usev[at1(k)])][0]));
    }
  }

  bool ReadNamesAndOptions() {
    const auto readTexts = [&](std::size_t entry, char* texts, int32_t length, int32_t upper) {
      // The texts are written one after the other from the first element, so the table must
      // already have room for upper entries of this length.
      AVECTX(table[entry], first, last, kTextElement, objects, 0, 1, 1, upper, firstSet, lastSet, kpos, epos, err,
             ValueVectors{.texts = texts, .textLength = length});
      return !failed(entry);
    };
    if (!readTexts(kVnames, nomv[1].data(), 8, dsgn.nvaria)) return false;
    if (!readTexts(kOnames, nomt[1].data(), 8, dsgn.nofact)) return false;
    // Saved because the next reader sets kpos again.
    const bool onamesGiven = kpos != 0;

    if (dsgn.noccas > 1 || onamesGiven) {
      // Starts at the last former factor, not after it, so that a single factor left blank by a
      // reading with one occasion now gets its symbol.
      for (int32_t k = onamesGiven ? 1 : std::max(previous.nofact, 1); k <= dsgn.nofact; ++k) {
        UPCASE(nomt[at1(k)].data(), 8);
        dirst.osymb[at1(k)] = nomt[at1(k)][0];
      }
    } else {
      dirst.osymb[1] = ' ';
    }

    const auto upcaseSymbols = [](std::array<char, 27>& symbols, int32_t n) {
      for (int32_t k = 1; k <= n; ++k) symbols[at1(k)] = static_cast<char>(UPCHAR(symbols[at1(k)]));
    };
    // Read after the defaults are made, so that given symbols replace them.
    if (!readTexts(kGsymbols, &dirst.gsymb[1], 1, dsgn.ngfac1)) return false;
    const bool gsymbolsGiven = kpos != 0;
    if (gsymbolsGiven) upcaseSymbols(dirst.gsymb, dsgn.ngfac1);
    if (!readTexts(kOsymbols, &dirst.osymb[1], 1, dsgn.nofact)) return false;
    if (kpos != 0) upcaseSymbols(dirst.osymb, dsgn.nofact);

    // Letters of the formulas: a character past 127 names no factor.
    letfac.fill(0);
    const auto mark = [](char symbol, int32_t value) {
      const auto code = static_cast<unsigned char>(symbol);
      if (code < letfac.size()) letfac[code] = value;
    };
    // G factors are stored as k and O factors as -k, so the sign tells the type and 0 means no
    // factor. The blank symbol of a design without G factors is not entered unless GSYMBOLS was
    // given.
    for (int32_t k = 1; k <= (gsymbolsGiven ? dsgn.ngfac1 : dsgn.ngfact); ++k) mark(dirst.gsymb[at1(k)], k);
    for (int32_t k = 1; k <= dsgn.nofact; ++k) mark(dirst.osymb[at1(k)], -k);

    if (!readTexts(kOlabels, labt[1].data(), 8, dsgn.noccas)) return false;
    if (kpos != 0) dirst.olabok = 1;

    AVECTX(table[kOweights], first, last, kRealElement, objects, 0, 1, 1, dsgn.noccas, firstSet, lastSet, kpos, epos,
           err, ValueVectors{.reals = &at[1]});
    if (failed(kOweights)) return false;

    // The O factor names serve as index names here, so ONAMES must have been read before.
    AVECTX(table[kOstructure], first, last, kIntegerElement, names(nomt, dsgn.nofact), 1, dsgn.noccas, 1,
           Narrowed(std::int64_t{dsgn.noccas} * dsgn.nofact), firstSet, lastSet, kpos, epos, err,
           ValueVectors{.integers = &tstr[1]});
    if (failed(kOstructure)) return false;
    structureGiven = kpos != 0;

    // Bounded by the group maximum and by the label table. Without room the command is not read,
    // as element 1 would not exist.
    const int32_t labelRoom = std::min(dsgn.ngrmax, static_cast<int32_t>(dirst.glabin.size()) - 1);
    if (labelRoom > 0) {
      if (!readTexts(kGlabels, dirst.glabin[1].data(), 8, labelRoom)) return false;
      if (kpos != 0) dirst.glabok = 1;
    }

    std::string kalder(kFileNameLength, ' ');
    CSCALX(table[kKalder], first, last, kalder, kpos, epos, err);
    if (failed(kKalder)) return false;
    // For an all-blank name the search gives npos; the bound turns it into the length, so substr
    // returns an empty text and the resize fills it with blanks.
    const auto start = std::min(kalder.find_first_not_of(' '), kalder.size());
    dirst.kdrfil = kalder.substr(start);
    dirst.kdrfil.resize(kFileNameLength, ' ');

    popts.prstat = LSCALX(table[kStatistics], first, last, popts.prstat, kpos, epos, err);
    if (failed(kStatistics)) return false;
    return true;
  }

  void CheckStructure() {
    if (structureGiven) {
      for (int32_t k = 1; k <= dsgn.nofact; ++k) {
        const auto column = std::span<const int32_t>(tstr).subspan(at1(1 + (k - 1) * dsgn.noccas), at1(dsgn.noccas));
        // Any -1 left from MakeTables means missing levels. Only the first incomplete factor is
        // reported.
        if (std::none_of(column.begin(), column.end(), [](int32_t v) { return v < 0; })) continue;
        const auto given = static_cast<int32_t>(std::count_if(column.begin(), column.end(), [](int32_t v) { return v >= 0; }));
        const std::string name = nameText(nomt[at1(k)]);
        LogError({kMessageStart,
                  Tr({" *** ERREUR. La structure des Occasions (OSTR) est incompl\xe8te.",
                      " *** ERROR. The structure of Occasions (OSTR) is incomplete."}),
                  std::string(Tr({" Le nombre de valeurs entr\xe9" "es pour le Ofacteur ",
                                  " The number of values entered for Ofactor "})) + name + " :" + i4(given),
                  std::string(Tr({" est inf\xe9rieur au nombre d'Occasions:", " is lower than the number of Occasions:"})) +
                      i4(dsgn.noccas)});
        err = 1;
        // err is set but the caller goes on, so a shared symbol can be reported in the same run.
        break;
      }
    } else if (!sameShape && dsgn.nofact > 1) {
      // Needed only when the tables were just made anew with several factors. One factor has its
      // default, and an unchanged shape keeps the former structure.
      LogError({kMessageStart, Tr({" *** ERREUR. La structure des Occasions (OSTR) n'est pas fournie.",
                                   " *** ERROR. The structure of Occasions (OSTR) was not specified."})});
      err = 1;
    }
  }

  // One symbol a factor; true when two factors share one.
  bool SymbolShared() {
    const auto sameSymbol = [&](char symbol) {
      const std::string s(1, symbol);
      LogError({kMessageStart, engineLanguage == EngineLanguage::French
                                   ? " *** ERREUR. Un m\xeame symbole (" + s + ") est utilis\xe9 pour plusieurs facteurs."
                                   : " *** ERROR. The same symbol " + s + " is used for more than one factor."});
      err = 1;
      return true;
    };
    // Each pair is compared once: G with G, G with O, then O with O. Defaults can clash too:
    // factors named AGE and ARM both get A until GSYMBOLS tells them apart.
    for (int32_t k = 1; k <= dsgn.ngfact; ++k) {
      const char g = dirst.gsymb[at1(k)];
      for (int32_t j = k + 1; j <= dsgn.ngfact; ++j)
        if (dirst.gsymb[at1(j)] == g) return sameSymbol(g);
      for (int32_t j = 1; j <= dsgn.nofact; ++j)
        if (dirst.osymb[at1(j)] == g) return sameSymbol(g);
    }
    for (int32_t k = 1; k < dsgn.nofact; ++k)
      for (int32_t j = k + 1; j <= dsgn.nofact; ++j)
        if (dirst.osymb[at1(j)] == dirst.osymb[at1(k)]) return sameSymbol(dirst.osymb[at1(k)]);
    return false;
  }

  // G factors read as numeric codes.
  void WarnUncodedFactors() {
    for (int32_t k = 1; k <= dsgn.ngfact; ++k) {
      const auto object = at1(usev[at1(k)]);
      // Both indexes are tested before use, and a lnom of 0 means the object has no code list. A
      // factor that fails a test counts as uncoded.
      const bool coded = object < vuse.size() && at1(vuse[object]) < lnom.size() && lnom[at1(vuse[object])] != 0;
      if (coded) continue;
      const std::string name = nameText(unom[object]);
      const std::vector<std::string> lines{
          std::string(kMessageStart), std::string(Tr({" * * * ATTENTION.", " * * * WARNING."})),
          std::string(Tr({" Aucune liste codes/bornes/textes n'a \xe9t\xe9 sp\xe9" "cifi\xe9" "e pour le G-facteur ",
                          " No codes/bounds/texts were given for G-factor "})) + name,
          std::string(Tr({" dans le paragraphe CATEGORIES.", " in the CATEGORIES paragraph."})),
          std::string(Tr({" On continue tout de m\xeame en supposant des codes num\xe9riques. Cela peut",
                          " Going on anyway: Numeric codes are assumed and it could be correct"})),
          std::string(Tr({" \xeatre correct si les valeurs sont enti\xe8res et pas trop nombreuses.",
                          " if the values are a few integral numbers."})),
          std::string(Tr({" Mais prudence...", " Beware anyway."}))};
      // The room asked for and the lines counted below must follow the number of lines in the
      // list, now 7.
      NEWPAG(7, 0);
      for (const std::string& line : lines) WriteRecord(lstunt, line);
      lstctl.linesUsed += 7;
      LogWarning(lines);
    }
  }
};

}  // namespace

void ZepPla(int32_t first, int32_t& last, int32_t& err) {
  err = 0;
  dirst.kdrunt = 99;
  // Must be built before the first read, as it copies the former counts.
  DesignReading reading(first, last, err);
  // The chain stops at the first failure, so tables are made only for counts that passed.
  if (!reading.ReadCounts() || !reading.ReadObjectList() || !reading.CountsFit()) return;
  reading.MakeTables();
  if (!reading.ReadNamesAndOptions()) return;
  // Called once the last command has been read; earlier, commands still to come would count as
  // left over.
  ReportLeftOverCommands(first, last);
  reading.CheckStructure();
  if (reading.SymbolShared()) return;
  // Only warns: err is left as it was, and the uncoded factors are used as numeric codes.
  reading.WarnUncodedFactors();
}

}  // namespace tarvo
