// The statement scan of the TRANSFORMATIONS paragraph and the instructions
// each statement becomes.
#include "engine/language/transformation_compiler.h"

#include <string>
#include <vector>

#include "engine/language/stage_result.h"
#include "engine/language/listing.h"
#include "engine/language/paragraph_text.h"
#include "engine/language/settings.h"
#include "engine/language/transformation_names.h"
#include "engine/language/transformation_program.h"
#include "engine/runtime/format.h"

namespace tarvo {

using std::int32_t;

namespace {

// Index into the arrays of trprog and of the paragraph, which are used with positions from 1 and
// no shift. Positions in the compiler's own text_ go through at0 instead, which takes off 1.
constexpr std::size_t at(int32_t i) { return static_cast<std::size_t>(i); }

// IF()THEN blocks and DO_ loops are counted apart, so five of each may be open together. Two
// hidden objects per loop level give names up to &&&&do10.
constexpr int32_t kMostNested = 5;

// The values index kKinds, so both must keep the same order.
enum StatementKind : int32_t { kStatement, kIf, kElse, kEndif, kDo, kEnddo };
constexpr Bilingual kKinds[] = {{"instruction", "statement"}, {"if()then", "if()then"}, {"else", "else"},
                                {"endif", "endif"},           {"do_", "do_"},           {"enddo", "enddo"}};

// fail takes the position in this table counted from 1, so a new message belongs at the end. Texts
// are brought to 50 characters there, and a longer one would be cut.
constexpr Bilingual kStatementMessages[14] = {
    {"D\xe9passement du nombre maximum d'instructions.", "Too many statements."},
    {"Absence de = dans une formule de transformation.", "Missing = in a transformation formula."},
    {"Signe de FIN DE PHRASE non trouv\xe9.", "END-OF-SENTENCE character not found."},
    {"Instruction impossible: TROP COURTE.", "Impossible statement: TOO SHORT."},
    {"Absence de )THEN \xe0 la fin d'une condition.", "Missing )THEN at end of condition."},
    {"Un ELSE a d\xe9j\xe0 \xe9t\xe9 donn\xe9 pour cette condition.", "An ELSE already exists for that condition."},
    {"Aucun IF()THEN ne correspond \xe0 ce ELSE.", "No corresponding IF()THEN for this ELSE."},
    {"Aucun IF()THEN ne correspond \xe0 ce ENDIF.", "No corresponding IF()THEN for this ENDIF."},
    {"Trop d'embo\xeetements de IF()THEN ou de DO_.", "Too many nested IF()THEN blocks or DO_ blocks."},
    {"Entrelacement de blocs IF()THEN et DO_.", "Overlapping IF()THEN blocks and DO_ blocks."},
    {"S\xe9parateur incorrect entre les arguments du DO_.", "Incorrect separator between DO_ arguments."},
    {"La variable du DO_ doit \xeatre un objet TEMPORAIRE.", "The DO_ variable must be a TEMPORARY object."},
    {"Aucun DO_ ne correspond \xe0 ce ENDDO.", "No corresponding DO_ for this ENDDO."},
    {"Absence de ENDIF ou ENDDO pour IF()THEN ou DO_.", "Missing ENDIF or ENDDO for IF()THEN or DO_."},
};

// An open IF()THEN block or DO_ loop.
struct Block {
  bool loop;
  int32_t pilif;  // the condition that opened it
  int32_t pilel;  // IF: 0 until ELSE, then the THEN part's last instruction; DO_: the variable
  int32_t step;   // DO_: the step object
};

// A formula handed to FORCMP: its text with the end sign and its flags.
struct FormulaText {
  std::string text;
  std::vector<int32_t> marks;
  // Text and marks grow together, one mark per character, because a mark is matched to its
  // character by position.
  void add(std::string_view s, int32_t mark) {
    text += s;
    marks.insert(marks.end(), s.size(), mark);
  }
  // A name as one quoted run, so that it is read as written whatever it begins with.
  void addName(const ObjectName& name) {
    const std::string_view n = NameText(name);
    const std::size_t length = n.find_last_not_of(' ') + 1;
    add(n.substr(0, length), 1);
    add(n.substr(length), 0);
  }
};

// Reads the program once from left to right and writes instructions into trprog. Each statement
// method gets the position p of its first character and moves it past what it has read; on false
// the error has been reported and the scan stops. Forward jumps are not known when a block opens,
// so blocks_ remembers its condition, and ELSE, ENDIF or ENDDO fill in the targets. Room in trprog
// must have been allocated before run.
class Compiler {
 public:
  Compiler(std::string_view text, std::span<const int32_t> marks, char endSign, std::string_view range,
           std::string_view step, CompilerNames& names)
      : text_(text), marks_(marks), end_(endSign), range_(range), step_(step), names_(names),
        n_(static_cast<int32_t>(text.size())) {}

  bool run() {
    trprog.count = 0;
    int32_t p = 1;
    while (p <= n_) {
      // Skipping an end sign or a blank takes a turn as well, so the number in a message can
      // exceed the count of statements: in A=1;;B the B is number 3.
      ++steps_;
      start_ = p;
      if (!quoted(p) && (ch(p) == end_ || ch(p) == ' ')) {
        ++p;
        continue;
      }
      // The shortest statements, such as X=1; with its end sign, have four characters. A final A=1
      // without the end sign is caught here.
      if (p + 3 > n_) return fail(kStatement, steps_, 4);
      bool ok = false;
      // Keywords are tried before assignments, so a target beginning with ELSE or DO_ is taken for
      // the keyword unless it is quoted.
      if (word(p, "IF(")) ok = ifStatement(p);
      else if (word(p, "ELSE")) ok = elseStatement(p);
      else if (p + 4 <= n_ && word(p, "ENDIF")) ok = endifStatement(p);
      else if (word(p, "DO_")) ok = doStatement(p);
      else if (word(p, "ENDDO")) ok = enddoStatement(p);
      else ok = assignment(p);
      if (!ok) return false;
    }
    // Moves the start past the text, since a block left open has no single place to show; the zone
    // in the message is then empty.
    start_ = n_ + 1;
    if (!blocks_.empty()) return fail(kStatement, steps_, 14);
    return true;
  }

 private:
  char ch(int32_t p) const { return text_[at0(p)]; }
  static std::size_t at0(int32_t p) { return static_cast<std::size_t>(p - 1); }
  // A position beyond the marks counts as unquoted, so marks may be shorter than the text.
  bool quoted(int32_t p) const { return at0(p) < marks_.size() && marks_[at0(p)] != 0; }
  std::string_view span(int32_t first, int32_t last) const {
    return first > last ? std::string_view() : text_.substr(at0(first), static_cast<std::size_t>(last - first + 1));
  }
  // Just the mark of the first character is looked at; the others need only match the text.
  bool word(int32_t p, std::string_view w) const {
    return !quoted(p) && p + static_cast<int32_t>(w.size()) - 1 <= n_ && span(p, p + static_cast<int32_t>(w.size()) - 1) == w;
  }
  // The first unquoted occurrence of w in from .. to, 0 when none.
  int32_t find(std::string_view w, int32_t from, int32_t to) const {
    // to limits the last character of w, not its first, so a match lies wholly within from .. to.
    // Positions start at 1, which leaves 0 free for no match.
    for (int32_t k = from; k + static_cast<int32_t>(w.size()) - 1 <= to; ++k)
      if (word(k, w)) return k;
    return 0;
  }
  int32_t endOf(int32_t from) const { return find(std::string_view(&end_, 1), from, n_); }

  // Returns false in each case, so a caller can report and give up in one return. The zone shows
  // at most 70 characters from the start of the statement.
  bool fail(StatementKind kind, int32_t count, int32_t message) {
    std::string text(Tr(kStatementMessages[message - 1]));
    text.resize(50, ' ');
    const std::string zone = fio::FormatText("(A70)", {span(start_, n_)});
    const std::string where = std::string(Tr({" d\xe9tect\xe9" "e sur ", " concerning "})) + std::string(Tr(kKinds[kind])) +
                              " no." + fio::FormatText("(I4)", {count});
    LogError({Tr({" *** ERREUR dans le paragraphe TRANSFORMATIONS,", " *** ERROR in TRANSFORMATIONS paragraph"}), where,
              " " + text, Tr({" Zone o\xf9 l'erreur a \xe9t\xe9 detect\xe9" "e:", " Zone where error was detected:"}),
              " " + zone});
    return false;
  }

  // instruction does not check the capacity itself, so a statement has to ask here for all it is
  // going to add.
  bool room(int32_t more) const { return trprog.count + more <= trprog.capacity; }

  // Compiles text first .. last, with the end sign, into instruction i.
  bool compile(int32_t i, int32_t first, int32_t last) {
    FormulaText f;
    for (int32_t k = first; k <= last; ++k) f.add(std::string_view(&text_[at0(k)], 1), quoted(k) ? 1 : 0);
    return compile(i, f);
  }
  // Adds the end sign to f, so a text can be compiled once. It is unmarked, otherwise it would
  // count as part of a quoted run.
  bool compile(int32_t i, FormulaText& f) {
    f.add(std::string_view(&end_, 1), 0);
    int32_t err = 0;
    FORCMP(f.text, f.marks, end_, names_, i, err);
    return err == 0;
  }

  // next1 leads to the following instruction unless changed later. next2 has two meanings: for an
  // assignment the target object (-1 for an index, 0 for the value stored through it), for a
  // condition the instruction to go to when it is false, which stays 0 until the block is closed
  // or ELSE is met.
  int32_t instruction(int32_t next2, int32_t condition = 0) {
    const int32_t i = ++trprog.count;
    trprog.next1[at(i)] = i + 1;
    trprog.next2[at(i)] = next2;
    trprog.lcond[at(i)] = condition;
    trprog.loopVariable[at(i)] = trprog.loopStep[at(i)] = 0;
    return i;
  }

  // Looks past blocks of the other kind. Callers can thus tell a missing IF()THEN or DO_ from one
  // that is open but has another block overlapping it.
  const Block* innermost(bool loop) const {
    for (auto b = blocks_.rbegin(); b != blocks_.rend(); ++b)
      if (b->loop == loop) return &*b;
    return nullptr;
  }

  bool ifStatement(int32_t& p) {
    ++ifs_;
    // The search starts one character after the parenthesis so that the condition is not empty. In
    // IF(A=1)THEN at position 1, )THEN is found at 7, the formula is 4 .. 6, and p moves to 12.
    const int32_t then = find(")THEN", p + 4, n_);
    if (then == 0) return fail(kIf, ifs_, 5);
    if (ifDepth_ == kMostNested) return fail(kIf, ifs_, 9);
    if (!room(1)) return fail(kStatement, steps_, 1);
    const int32_t i = instruction(0, 1);
    if (!compile(i, p + 3, then - 1)) return false;
    blocks_.push_back({false, i, 0, 0});
    ++ifDepth_;
    p = then + 5;
    return true;
  }

  bool elseStatement(int32_t& p) {
    ++elses_;
    const Block* open = innermost(false);
    // 0 can stand for no ELSE yet, because the block's own condition has already made trprog.count
    // at least 1.
    if (open && open->pilel != 0) return fail(kElse, elses_, 6);
    if (!open) return fail(kElse, elses_, 7);
    if (blocks_.back().loop) return fail(kElse, elses_, 10);
    Block& block = blocks_.back();
    // The false branch goes to the next instruction to be written. With the condition at 1 and one
    // THEN instruction at 2, next2 of the condition becomes 3 and pilel 2.
    trprog.next2[at(block.pilif)] = trprog.count + 1;
    block.pilel = trprog.count;
    p += 4;
    return true;
  }

  bool endifStatement(int32_t& p) {
    ++endifs_;
    if (!innermost(false)) return fail(kEndif, endifs_, 8);
    if (blocks_.back().loop) return fail(kEndif, endifs_, 10);
    const Block block = blocks_.back();
    blocks_.pop_back();
    --ifDepth_;
    const int32_t after = trprog.count + 1;
    if (block.pilel == 0) {
      trprog.next2[at(block.pilif)] = after;
    } else {
      // Every path that completes the THEN part, nested blocks and loops
      // included, continues after the block, not into the ELSE part.
      const int32_t thenEnd = block.pilel;
      const int32_t elseStart = thenEnd + 1;
      // For IF(A>0)THEN;Y=1;ELSE;Y=2;ENDIF; the instructions are 1, 2 and 3: next1 of 2 changes
      // from 3 to 4, while next2 of 1 must go on leading to 3. Starting at the condition itself
      // covers an empty THEN part, whose next1 would otherwise enter the ELSE part.
      for (int32_t j = block.pilif; j <= thenEnd; ++j) {
        if (trprog.next1[at(j)] == elseStart) trprog.next1[at(j)] = after;
        // next2 is a jump just in conditions. In an assignment it is an object number that may
        // happen to equal elseStart and must not be touched.
        if (j != block.pilif && trprog.lcond[at(j)] != 0 && trprog.next2[at(j)] == elseStart)
          trprog.next2[at(j)] = after;
      }
    }
    p += 5;
    return true;
  }

  bool doStatement(int32_t& p) {
    ++dos_;
    const int32_t end = endOf(p + 3);
    if (end == 0) return fail(kDo, dos_, 3);
    // Four instructions are written here (start, limit, step, condition); the fifth is the one
    // ENDDO adds.
    if (!room(5)) return fail(kDo, dos_, 1);
    if (doDepth_ == kMostNested) return fail(kDo, dos_, 9);
    const int32_t eq = find("=", p + 3, end - 1);
    if (eq == 0 || eq == p + 3) return fail(kDo, dos_, 2);
    const int32_t v = NAMTMP(names_, span(p + 3, eq - 1));
    if (v == 0) return false;
    // Named and reserved objects have numbers up to lastrs, so a loop cannot use one of them as
    // its variable.
    if (v <= names_.lastrs) return fail(kDo, dos_, 12);
    // In DO_I=1>10:2; the = is at 5, the range sign at 7, the step sign at 10 and the end at 12.
    // The formulas are then 6 .. 6, 8 .. 9 and 11 .. 11, and the checks below reject an empty one.
    const int32_t range = find(range_, eq + 2, end - 1);
    if (range == 0) return fail(kDo, dos_, 11);
    const int32_t lastValueEnd = range + static_cast<int32_t>(range_.size()) - 1;
    const int32_t step = find(step_, lastValueEnd + 1, end - 1);
    if (lastValueEnd == end - 1) return fail(kDo, dos_, 11);
    if (step != 0 && (step == lastValueEnd + 1 || step + static_cast<int32_t>(step_.size()) - 1 == end - 1))
      return fail(kDo, dos_, 11);

    // The names depend on the depth: &&&&do01 and 02 for an outer loop, 03 and 04 for one inside
    // it. Loops that follow each other at one depth share a pair, since the first has ended when
    // the second begins.
    const int32_t depth = doDepth_ + 1;
    const int32_t limit = NAMTMP(names_, fio::FormatText("(A,I2.2)", {"&&&&do", 2 * depth - 1}));
    if (limit == 0) return false;
    const int32_t increment = NAMTMP(names_, fio::FormatText("(A,I2.2)", {"&&&&do", 2 * depth}));
    if (increment == 0) return false;

    // Start, limit and step are computed once, ahead of the condition that ENDDO returns to, so
    // changing an object used in them from within the body does not alter the loop.
    if (!compile(instruction(v), eq + 1, range - 1)) return false;
    if (!compile(instruction(limit), lastValueEnd + 1, step != 0 ? step - 1 : end - 1)) return false;
    if (step != 0) {
      if (!compile(instruction(increment), step + static_cast<int32_t>(step_.size()), end - 1)) return false;
    } else {
      FormulaText one;
      one.add("1", 0);
      if (!compile(instruction(increment), one)) return false;
    }
    // The test (variable-limit)*SIGN(1,step)_LE_0 serves both directions. With limit 10 and step
    // 2, I = 11 gives 1 and ends the loop; with limit 1 and step -1, I = 1 gives 0 and runs once
    // more, and I = 0 gives 1 and ends it.
    const int32_t condition = instruction(0, 1);
    trprog.loopVariable[at(condition)] = v;
    trprog.loopStep[at(condition)] = increment;
    FormulaText test;
    test.add("(", 0);
    test.addName(names_.names[at(v)]);
    test.add("-", 0);
    test.addName(names_.names[at(limit)]);
    test.add(")*SIGN(1,", 0);
    test.addName(names_.names[at(increment)]);
    test.add(")_LE_0", 0);
    if (!compile(condition, test)) return false;
    blocks_.push_back({true, condition, v, increment});
    ++doDepth_;
    p = end + 1;
    return true;
  }

  bool enddoStatement(int32_t& p) {
    ++enddos_;
    if (!innermost(true)) return fail(kEnddo, enddos_, 13);
    if (!room(1)) return fail(kEnddo, enddos_, 1);
    if (!blocks_.back().loop) return fail(kEnddo, enddos_, 10);
    const Block loop = blocks_.back();
    blocks_.pop_back();
    --doDepth_;
    // Adds the step to the variable and goes back to the condition. For DO_I=1>3;Y=Y+I;ENDDO; this
    // is instruction 6: its next1 is the condition at 4, and the false branch of 4 leads to 7.
    const int32_t i = instruction(loop.pilel);
    trprog.next1[at(i)] = loop.pilif;
    trprog.next2[at(loop.pilif)] = i + 1;
    FormulaText next;
    next.addName(names_.names[at(loop.pilel)]);
    next.add("+", 0);
    next.addName(names_.names[at(loop.step)]);
    if (!compile(i, next)) return false;
    p += 5;
    return true;
  }

  bool assignment(int32_t& p) {
    const int32_t eq = find("=", p, n_);
    if (eq == 0 || eq == p) return fail(kStatement, steps_, 2);
    const int32_t end = endOf(eq + 1);
    if (end == 0) return fail(kStatement, steps_, 3);
    // A target that begins with an unquoted &X is read as an indexed object: what follows up to
    // the =, parentheses included, is compiled as the index formula.
    const bool indexed = word(p, "&X");
    if (!room(indexed ? 2 : 1)) return fail(kStatement, steps_, 1);
    if (indexed) {
      // The index comes directly before its value, and the run relies on this pairing: -1
      // announces an index and the 0 after it stores through it.
      if (!compile(instruction(-1), p + 2, eq - 1)) return false;
      if (!compile(instruction(0), eq + 1, end - 1)) return false;
    } else {
      const int32_t target = NAMTMP(names_, span(p, eq - 1));
      if (target == 0 || !compile(instruction(target), eq + 1, end - 1)) return false;
    }
    p = end + 1;
    return true;
  }

  std::string_view text_;
  std::span<const int32_t> marks_;
  char end_;
  std::string_view range_, step_;
  // Held by reference because NAMTMP adds names and raises lastob, which GmpTrf reads back after
  // the run.
  CompilerNames& names_;
  int32_t n_;
  int32_t start_ = 1;  // where the statement being read begins
  // These numbers appear in messages. They are raised before the checks, so a rejected statement
  // counts itself.
  int32_t steps_ = 0, ifs_ = 0, elses_ = 0, endifs_ = 0, dos_ = 0, enddos_ = 0;
  int32_t ifDepth_ = 0, doDepth_ = 0;
  std::vector<Block> blocks_;
};

// Changes just the unaccented letters a to z; accented characters stay as they are.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The result points into word, which must outlive it. A word of blanks gives an empty view, as
// npos + 1 is 0.
std::string_view trimmed(const std::string& word) { return std::string_view(word).substr(0, word.find_last_not_of(' ') + 1); }

}  // namespace

void GmpTrf(std::string_view text, std::span<const int32_t> marks, char endSign, std::string_view rangeSign,
            std::string_view stepSign, std::span<ObjectName> vnom, int32_t lastrs, int32_t ntot, int32_t& lastob,
            int32_t& err) {
  // The program must have room allocated beforehand. Names of temporary objects go into vnom after
  // lastrs, and lastob is handed back even when compilation fails; the summary is printed after
  // success alone.
  CompilerNames names = StartNames(vnom, lastrs, ntot, lastob);
  Compiler compiler(text, marks, endSign, rangeSign, stepSign, names);
  err = compiler.run() ? 0 : 1;
  lastob = names.lastob;
  if (err == 0) ReportTemporaryObjects(names);
}

void PrepareTransformations(int32_t first, int32_t last) {
  // Quoted characters are raised to capitals as well. Within a text constant a quoted closing
  // parenthesis does not end it, and without an unquoted one the rest of the paragraph keeps its
  // case.
  for (int32_t k = first + 1; k <= last; ++k) {
    if (parmrk[at(k)] == 0 && k + 2 <= last && ParagraphSpan(k, k + 2) == ":=:") {
      // A text constant keeps its case up to its closing parenthesis.
      k += 3;
      while (k <= last && !(partxt[at(k)] == specials.closeParen && parmrk[at(k)] == 0)) ++k;
      continue;
    }
    partxt[at(k)] = upper(partxt[at(k)]);
  }
  trflag = 1;
}

void CompileTransformations(int32_t first, int32_t last, int32_t& err, int32_t& result) {
  err = 0;
  // The text begins after position first, so last equal to first gives an empty program.
  const int32_t length = std::max(last - first, 0);
  const std::string_view text = ParagraphSpan(first + 1, last);
  const std::span<const int32_t> marks(&parmrk[at(first + 1)], at(length));
  if (!AllocateTransformationProgram(GmpTcn(text, marks))) {
    ReportAllocationFailure("GmpDir_5", {Tr({" (Pour les transformations)", " (For transformation formulas)"}),
                                         Tr(kRunStoppedLine)});
    // Lack of memory is told through result while err stays 0, so a caller has to look at both.
    result = kStageNoMemory;
    return;
  }
  const int32_t lastrs = datcnt.lastrs;
  // The range and step words are stored with padding, which has to go, or the search would look
  // for the blanks too.
  GmpTrf(text, marks, specials.terminator, trimmed(specials.rangeWord), trimmed(specials.stepWord), vnom, lastrs,
         datcnt.ntot, lastob, err);
  // Keeps the line count in step with the summary: three lines of heading and five names to a row.
  // For 7 objects, (7-1)/5 + 4 = 5, that is three lines and two rows.
  if (err == 0 && lastob > lastrs) lstctl.linesUsed += (lastob - lastrs - 1) / 5 + 4;
}

}  // namespace tarvo
