// The instruction tables, formula compilation and evaluation, and the
// interpreter of the transformation program.
#include "engine/language/transformation_program.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/language/transformation_operators.h"
#include "engine/runtime/format.h"

namespace tarvo {

using std::int32_t;

// The one program that the functions here share: AllocateTransformationProgram sizes it, FORCMP
// fills the formula part of an instruction, and GmpTrx runs instructions 1 to count. Compiling
// writes literal values into xtra and evaluation writes object values and results beside them, so
// a run changes this state.
TransformationProgram trprog;
int32_t trflag = 0;

namespace {

constexpr std::size_t at(int32_t i) { return static_cast<std::size_t>(i); }
constexpr int32_t kMostDetailed = 10;

template <typename T>
void sized(std::vector<T>& v, int32_t n) {
  // Swapping with a fresh vector gives n + 1 zeroed elements, so that index n is valid while slot
  // 0 stays unused.
  std::vector<T>(at(n) + 1, T{}).swap(v);
}

// Slot -1 stands for an absent operand and lands on array element 0, so a record can be applied
// without testing whether it has a second operand.
double& slot(int32_t i, int32_t s) { return trprog.xtra[at(i)][at(s + 1)]; }

// Operator records in the order they are kept: priorities ascending, a
// record placed before the earlier ones of equal priority. They apply from
// the last, so equal priorities apply from left to right.
std::vector<FormulaOperator> byPriority(const ScannedFormula& f) {
  std::vector<FormulaOperator> sorted;
  for (int32_t k = 1; k <= f.operators; ++k) {
    const FormulaOperator& op = f.op[at(k)];
    // The search stops at the first record of equal or higher priority, so a later equal goes in
    // front of it. For 8-3+2 with equal priorities the order kept is +, -; applied from the last,
    // 8-3 gives 5 and then 5+2 gives 7.
    auto place = std::find_if(sorted.begin(), sorted.end(),
                              [&](const FormulaOperator& e) { return e.priority >= op.priority; });
    sorted.insert(place, op);
  }
  return sorted;
}

// Each operand slot made to stand for the whole sub-formula that occupies
// it: a record applied absorbs its operands' slots into its own.
class SubFormulas {
 public:
  explicit SubFormulas(int32_t elements) : n_(elements) {
    for (int32_t s = 0; s <= kMostElements; ++s) parent_[at(s)] = lo_[at(s)] = hi_[at(s)] = s;
  }
  int32_t find(int32_t s) const {
    // The clamp keeps a neighbour slot outside the formula, such as 0 or n + 1, from indexing past
    // the element range.
    s = std::clamp(s, 1, std::max(n_, 1));
    while (parent_[at(s)] != s) s = parent_[at(s)];
    return s;
  }
  // Root of the sub-formula that begins just past the last slot covered by s; s must itself be a
  // root, since hi_ is kept up to date there.
  int32_t after(int32_t s) const { return find(hi_[at(s)] + 1); }
  void absorb(int32_t owner, int32_t operand) {
    if (operand < 0) return;
    parent_[at(operand)] = owner;
    lo_[at(owner)] = std::min(lo_[at(owner)], lo_[at(operand)]);
    hi_[at(owner)] = std::max(hi_[at(owner)], hi_[at(operand)]);
  }

 private:
  int32_t n_;
  std::array<int32_t, kMostElements + 1> parent_{}, lo_{}, hi_{};
};

// Turns operator positions into fixed operand slots, in the order the records will be applied. In
// A+B*C the slots are 1 to 5: * is resolved first as result 4 from 3 and 5, then + at slot 2 finds
// 1 on its left and 4, the owner of slot 3, on its right.
void resolveOperands(int32_t i, const std::vector<FormulaOperator>& sorted, int32_t elements) {
  SubFormulas parts(elements);
  for (auto r = static_cast<int32_t>(sorted.size()); r >= 1; --r) {
    const FormulaOperator& op = sorted[at(r - 1)];
    const int32_t s = op.slot;
    int32_t a = -1, b = -1;
    switch (kOperators[at(op.code - 1)].form) {
      case kInfix:
        a = parts.find(s - 1);
        b = parts.find(s + 1);
        break;
      case kOneArgument:
        a = parts.find(s + 1);
        break;
      case kTwoArguments:
        a = parts.find(s + 1);
        b = parts.find(s + 2);
        // When the first argument is itself a formula, s + 2 still falls inside it. In F(A+B,C),
        // with F at slot 1, both lookups give 3, the slot of +; its extent ends at 4, so the
        // second argument is found at 5.
        if (b == a) b = parts.after(a);
        break;
    }
    parts.absorb(s, a);
    parts.absorb(s, b);
    trprog.adr[at(i)][at(r)] = {op.code, s, a, b};
  }
}

double applyRecord(int32_t i, int32_t r, std::span<const double> values, int32_t lastob, ErrorPlace place) {
  const auto& rec = trprog.adr[at(i)][at(r)];
  // The result goes to the operator's own slot, where the records applied later look for it.
  // Literal operands are not overwritten and serve again for the next subject.
  const double result = GmpOpr(rec[0], slot(i, rec[2]), slot(i, rec[3]), values, lastob, place);
  slot(i, rec[1]) = result;
  return result;
}

std::string i6(int32_t n) { return fio::FormatText("(I6)", {n}); }
std::string i4(double k) {
  // The negated test also catches NaN, and it keeps the cast below within the range of an int32_t.
  if (!(std::fabs(k) < 1e9)) return "****";
  return fio::FormatText("(I4)", {static_cast<int32_t>(k)});
}

// A run-time error that stops the subject's program: in the log and on the
// listing, the detail lines while the count is at most 10.
void stopSubject(int32_t& errors, std::initializer_list<std::string> details) {
  const std::string consequence = std::string(kConsequenceLine) +
                                  std::string(Tr({"Transformations interrompues pour ce sujet.",
                                                  "Transformations were interrupted for this subject."}));
  std::vector<std::string> lines;
  // The count rises even when details are withheld: the tenth error still shows them, the eleventh
  // prints the consequence line alone.
  if (++errors <= kMostDetailed) lines.assign(details.begin(), details.end());
  lines.push_back(consequence);
  LogError(lines);
  const auto n = static_cast<int32_t>(lines.size());
  // The page is asked for the whole block before its first line is written; linesUsed is then
  // advanced by the same n.
  NEWPAG(n, 0);
  for (const std::string& line : lines) WriteRecord(lstunt, line);
  lstctl.linesUsed += n;
}

std::string subjectHeading(int32_t subject) {
  return std::string(Tr({" +++ ERREUR. Sujet no.", " +++ ERROR. Subject no."})) + i6(subject);
}

// A loop whose step is 0, or too small to move its variable, would never end.
bool loopCannotEnd(int32_t i, std::span<const double> values) {
  const int32_t v = trprog.loopVariable[at(i)];
  if (v == 0) return false;
  const double x = values[at(v)];
  const double step = values[at(trprog.loopStep[at(i)])];
  // The second test catches a step lost to rounding: with x = 1e17 and a step of 1, x + step
  // equals x in double precision.
  return step == 0 || x + step == x;
}

}  // namespace

bool AllocateTransformationProgram(int32_t capacity) {
  const int32_t n = capacity + 10;
  try {
    // The tables are built aside and moved in once complete. If memory runs out part way, the
    // previous program is released too, leaving count at 0 and nothing to run.
    TransformationProgram fresh;
    fresh.capacity = n;
    sized(fresh.xtra, n);
    sized(fresh.adr, n);
    sized(fresh.adrv, n);
    for (auto* v : {&fresh.nato, &fresh.nope, &fresh.nvaf, &fresh.next1, &fresh.next2, &fresh.lcond,
                    &fresh.loopVariable, &fresh.loopStep})
      sized(*v, n);
    trprog = std::move(fresh);
    return true;
  } catch (const std::bad_alloc&) {
    FreeTransformationProgram();
    return false;
  }
}

void FreeTransformationProgram() { trprog = TransformationProgram{}; }

int32_t GmpTcn(std::string_view text, std::span<const int32_t> marks) {
  const auto n = static_cast<int32_t>(text.size());
  const auto unquotedAt = [&](int32_t k, std::string_view word) {
    // Positions past the end of marks count as unquoted. substr shortens itself near the end of
    // the text, so a word cut off there does not match.
    return (at(k) >= marks.size() || marks[at(k)] == 0) && text.substr(at(k), word.size()) == word;
  };
  int32_t capacity = 0;
  for (int32_t k = 0; k < n; ++k) {
    if (unquotedAt(k, "IF(")) capacity += 1;
    else if (unquotedAt(k, "DO_")) capacity += 5;
    else if (unquotedAt(k, "=")) capacity += 2;
  }
  return capacity;
}

void FORCMP(std::string_view text, std::span<const int32_t> marks, char endSign, const CompilerNames& names, int32_t i,
            int32_t& err) {
  ScannedFormula f;
  FORLEX(text, marks, endSign, names, f, err);
  // After a scanning error instruction i keeps its former contents, so the caller must test err
  // before using it.
  if (err != 0) return;
  trprog.xtra[at(i)] = f.values;
  trprog.nato[at(i)] = f.refs.elements;
  trprog.nvaf[at(i)] = f.refs.count;
  for (int32_t k = 1; k <= f.refs.count; ++k) trprog.adrv[at(i)][at(k)] = {f.refs.object[k], f.refs.slot[k]};
  if (f.operators == 0) {
    trprog.nope[at(i)] = 1;
    // A formula of one element has no operator, yet evaluation takes its value from the last
    // record applied. An identity record copying slot 1 to slot 0 lets such a formula follow the
    // same path.
    trprog.adr[at(i)][1] = {kIdentity, 0, 1, -1};
  } else {
    trprog.nope[at(i)] = f.operators;
    resolveOperands(i, byPriority(f), f.refs.elements);
  }
  // A formula of constants is applied once now, for its messages only.
  if (f.refs.count == 0 && !f.readsObjectByNumber) {
    // A local count keeps these errors out of the run's total. Formulas that read an object by
    // number are excluded because no values exist yet.
    int32_t errors = 0;
    for (int32_t r = trprog.nope[at(i)]; r >= 1; --r) applyRecord(i, r, {}, 0, {0, 0, errors});
  }
}

namespace {

// The value of instruction i's formula for a subject; values(1 .. lastob).
double FOREVL(int32_t i, std::span<double> values, int32_t lastob, int32_t subject, int32_t& errors) {
  // Object values are copied into their slots before any record runs, as the records read slots.
  // Record 1 is applied last and yields the formula's value.
  for (int32_t k = 1; k <= trprog.nvaf[at(i)]; ++k) {
    const auto& ref = trprog.adrv[at(i)][at(k)];
    slot(i, ref[1]) = values[at(ref[0])];
  }
  double value = 0;
  for (int32_t r = trprog.nope[at(i)]; r >= 1; --r) value = applyRecord(i, r, values, lastob, {subject, i, errors});
  return value;
}

}  // namespace

// Follows the links between instructions until one leads outside 1 to count. A condition branches
// on its value, an assignment stores it in object next2, and an instruction without a positive
// next2 computes the object number for the assignment at next1. When a subject is stopped, values
// already assigned stay changed.
void GmpTrx(std::span<double> values, int32_t lastob, int32_t subject, int32_t& errors) {
  int32_t conditions = 0;
  for (int32_t i = 1; i >= 1 && i <= trprog.count;) {
    const double v = FOREVL(i, values, lastob, subject, errors);
    if (trprog.lcond[at(i)] != 0) {
      ++conditions;
      // Both tests must precede the branch: an undefined value has no side to take, and a loop
      // that cannot advance would keep this function from returning.
      if (IsUndefined(v) || loopCannotEnd(i, values)) {
        stopSubject(errors, {subjectHeading(subject) + "  condition no." + i4(conditions),
                             "      " + std::string(Tr({"Le r\xe9sultat de la condition n'est pas d\xe9" "fini.",
                                                        "Result of condition undefined."}))});
        return;
      }
      i = v > 0 ? trprog.next1[at(i)] : trprog.next2[at(i)];
    } else if (trprog.next2[at(i)] > 0) {
      values[at(trprog.next2[at(i)])] = v;
      i = trprog.next1[at(i)];
    } else {
      // The small addition absorbs rounding just below a whole number: 2.9999999999999996 gives
      // object 3 instead of 2. The range test after it is negated so that NaN is refused as well.
      const double k = std::trunc(v + 1e-12);
      if (!(k >= 1 && k <= lastob)) {
        stopSubject(errors, {subjectHeading(subject) + std::string(Tr({"  expression no.", "  statement no."})) + i4(i),
                             "      " + std::string(Tr({"D\xe9passement d'indice d'objet:", "Index of object out of range:"})) +
                                 i4(k) + std::string(Tr({" (\xe0 gauche du signe =).", " (on left side of = sign)."}))});
        return;
      }
      const int32_t target = trprog.next1[at(i)];
      // The object number is written into the target instruction itself, so it must be computed
      // again before each use. Being at least 1, it makes the target take the assignment branch.
      trprog.next2[at(target)] = static_cast<int32_t>(k);
      i = target;
    }
  }
}

}  // namespace tarvo
