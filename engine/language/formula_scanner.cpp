// The formula scanner of the transformation language.
#include "engine/language/formula_scanner.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/platform/runtime/number_text.h"
#include "engine/language/listing.h"
#include "engine/runtime/format.h"

namespace tarvo {

using std::int32_t;

// An operator's code is its position here plus one. takeOperator tests codes 19, 20 and 54 as bare
// numbers, and kObjectValue, kNegative and kIdentity stand for 53, 55 and 56, so moving or
// inserting an entry means changing those as well. The last two entries repeat "-" and "+" as
// one-argument operators, which takeOperator substitutes for the infix ones. The last column is
// the element class that accept checks.
const std::array<OperatorDefinition, 56> kOperators{{
    {"^", 4, kOneArgument, 6},      {">", 5, kInfix, 5},           {">=", 5, kInfix, 5},
    {"<", 5, kInfix, 5},            {"<=", 5, kInfix, 5},          {"=", 5, kInfix, 5},
    {"^=", 5, kInfix, 5},           {"_EQV_", 1, kInfix, 5},       {"_NEQV_", 1, kInfix, 5},
    {"_OR_", 2, kInfix, 5},         {"_AND_", 3, kInfix, 5},       {"_NOT_", 4, kOneArgument, 6},
    {"_GT_", 5, kInfix, 5},         {"_GE_", 5, kInfix, 5},        {"_LT_", 5, kInfix, 5},
    {"_LE_", 5, kInfix, 5},         {"_EQ_", 5, kInfix, 5},        {"_NE_", 5, kInfix, 5},
    {"+", 6, kInfix, 3},            {"-", 6, kInfix, 3},           {"/", 7, kInfix, 3},
    {"*", 7, kInfix, 3},            {"**", 8, kInfix, 3},          {"SQRT", 9, kOneArgument, 4},
    {"LOG", 9, kOneArgument, 4},    {"LOG10", 9, kOneArgument, 4}, {"EXP", 9, kOneArgument, 4},
    {"ABS", 9, kOneArgument, 4},    {"INT", 9, kOneArgument, 4},   {"NINT", 9, kOneArgument, 4},
    {"SIGN", 9, kTwoArguments, 4},  {"MOD", 9, kTwoArguments, 4},  {"MIN", 9, kTwoArguments, 4},
    {"MAX", 9, kTwoArguments, 4},   {"SIN", 9, kOneArgument, 4},   {"SINH", 9, kOneArgument, 4},
    {"COS", 9, kOneArgument, 4},    {"COSH", 9, kOneArgument, 4},  {"TAN", 9, kOneArgument, 4},
    {"TANH", 9, kOneArgument, 4},   {"COTAN", 9, kOneArgument, 4}, {"ASIN", 9, kOneArgument, 4},
    {"ACOS", 9, kOneArgument, 4},   {"ATAN", 9, kOneArgument, 4},  {"ATAN2", 9, kTwoArguments, 4},
    {"GAMMA", 9, kOneArgument, 4},  {"LGAMMA", 9, kOneArgument, 4}, {"ERF", 9, kOneArgument, 4},
    {"ERFC", 9, kOneArgument, 4},   {"DIM", 9, kTwoArguments, 4},  {"DEG", 9, kOneArgument, 4},
    {"RAD", 9, kOneArgument, 4},    {"&X", 9, kOneArgument, 4},    {":=:", 9, kOneArgument, 10},
    {"-", 6, kOneArgument, 10},     {"+", 6, kOneArgument, 10},
}};

// Indexed by element class minus one when accept words its message, so the order has to stay that
// of ElementClass.
const std::array<Bilingual, 10> kElementClasses{{
    {"CONSTANTE/VARIABLE", "CONSTANT/VARIABLE"},
    {"OPERATEUR PREFIXE", "PREFIXED OPERATOR"},
    {"OPERATEUR BINAIRE", "BINARY OPERATOR"},
    {"OPERATEUR POSTFIXE", "POSTFIXED OPERATOR"},
    {"OPERATEUR LOGIQUE", "LOGICAL OPERATOR"},
    {"OPERATEUR NEGATION", "NEGATION OPERATOR"},
    {"PARENTHESE OUVRANTE", "LEFT PARENTHESIS"},
    {"PARENTHESE FERMANTE", "RIGHT PARENTHESIS"},
    {"SEPARATEUR", "SEPARATOR"},
    {"SIGNE", "SIGN"},
}};

namespace {

// These numbers also serve as indices: minus one, they select the row and the column of kRefused
// and the name in kElementClasses. The classes of operators reach accept through the last column
// of kOperators.
enum ElementClass : int32_t {
  kOperand = 1, kBinary = 3, kFunction = 4, kLogical = 5, kNegation = 6,
  kOpen = 7, kClose = 8, kSeparator = 9, kSign = 10,
};

// Row: the new element's class; column: the previous one; 'x' refuses.
constexpr std::string_view kRefused[10] = {
    "xx.x...x..",  // constant or variable
    "..xxxxx.xx",  // prefixed
    "..xxxxx.xx",  // binary
    "xx.x...x..",  // function
    "..xxxxx.xx",  // logical
    "xx.x...x.x",  // negation
    "xx.....x..",  // "("
    "..xxxxx.xx",  // ")"
    "..xxxxx.xx",  // separator or end
    "xxxx.x.x.x",  // sign
};
// A row needs ten characters, one per class of previous element, because accept indexes it by
// previous_ - 1 without a bound check.
static_assert(kRefused[9].size() == 10);

constexpr Bilingual kFormulaHeading{" *** ERREUR dans la formule ", " *** ERROR in formula "};
// The French build says it in two lines, the English in one.
constexpr Bilingual kParentheses{" *** Les parenth\xe8ses OUVRANTES et FERMANTES ", " *** LEFT and RIGHT parentheses do not match"};
// The literal is split because a hexadecimal escape swallows the hex digits that follow it;
// unsplit, the "e" of "es" would be taken into \xe9.
constexpr std::string_view kParenthesesFrench = " *** ne sont pas \xe9quilibr\xe9" "es";

std::string heading() { return std::string(Tr(kFormulaHeading)); }

// Changes ASCII letters only, whatever the locale; accented Latin-1 bytes come back as they are.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string a70(std::string_view text) { return fio::FormatText("(A70)", {text}); }

// Declared ahead because Scanner::step calls it; the body follows FORLEX.
void FORNUM(std::string_view text, std::span<const std::int32_t> marks, std::int32_t first, std::int32_t& next,
            double& value, std::int32_t& err);

// One pass over one formula. run calls step until the end sign; step recognizes the element at p,
// has accept check it against the class before it, stores it in f_ and moves p past it.
// Parentheses and commas are not stored: they live on in depth_, which goes into the operators'
// priorities, and in the two comma counters, which must be back at zero at the end. An object
// serves one run, since these counters are not reset.
class Scanner {
 public:
  // text, marks, names and formula are kept as views and references, so they must outlive the
  // scanner. n_ is the length of the text and thereby the position of its end sign.
  Scanner(std::string_view text, std::span<const int32_t> marks, const CompilerNames& names, ScannedFormula& formula)
      : text_(text), marks_(marks), names_(names), f_(formula), n_(static_cast<int32_t>(text.size())),
        order_(NamesByLength(names)) {}

  // Returns false after the first error, which has then been logged; the formula may be partly
  // filled at that point.
  bool run(char endSign) {
    // The length is tested first because at(0) would read before the text. An end sign that is
    // marked as quoted does not count, which is what an unclosed quote leads to; hence the hint
    // about quotes in the message.
    if (n_ == 0 || at(n_) != endSign || quoted(n_)) {
      LogError({Tr({" *** Caract\xe8re de FIN DE FORMULE non trouv\xe9.", " *** END-OF-FORMULA character not found."}),
                Tr({" *** V\xe9rifiez entre autre le nombre d'APOSTROPHES.", " *** Check number of QUOTES."})});
      return false;
    }
    int32_t p = 1;
    // The last position is the end sign, so elements lie in 1 .. n_ - 1. The loop ends because a
    // successful step moves p forward.
    while (p <= n_ - 1) {
      if (!step(p)) return false;
    }
    // The end counts as a separator, which may follow only an operand or ")". This refuses "A+"
    // and also a formula with nothing before its end sign, because previous_ starts as a
    // separator.
    if (!accept(kSeparator, n_)) return false;
    if (depth_ != 0) {
      if (engineLanguage == EngineLanguage::French)
        LogError({Tr(kParentheses), kParenthesesFrench});
      else
        LogError({Tr(kParentheses)});
      return false;
    }
    // Either counter alone would miss a case. MIN(A) leaves one comma expected; MIN((A,B)) uses up
    // the comma, but at depth 2000 where 1000 was expected, and leaves the sum at -1000.
    if (commas_ != 0 || commaDepths_ != 0) {
      LogError({Tr({" *** Probable: nombre d'arguments incorrect", " *** Probably incorrect number of arguments"}),
                Tr({" *** pour un OPERATEUR, ou SEPARATEUR mal plac\xe9.", " *** for an OPERATOR, or misplaced SEPARATOR."})});
      return false;
    }
    return true;
  }

 private:
  // Positions are 1-based throughout the scanner; the shift to the 0-based view is made here and
  // in the other small accessors.
  char at(int32_t p) const { return text_[static_cast<std::size_t>(p - 1)]; }
  // A position beyond the end of marks counts as unquoted, so marks may be shorter than the text.
  bool quoted(int32_t p) const {
    return static_cast<std::size_t>(p - 1) < marks_.size() && marks_[static_cast<std::size_t>(p - 1)] != 0;
  }
  // The rest of the formula before its end sign, from p.
  std::string_view rest(int32_t p) const { return text_.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(n_ - p)); }
  // The first position after the quoted run that starts at p, at most n_, so the end sign never
  // belongs to a run.
  int32_t quotedRunEnd(int32_t p) const {
    while (p <= n_ - 1 && quoted(p)) ++p;
    return p;
  }

  // Takes one element, or skips one blank, and leaves p on the next position. The tests run from
  // the most specific start to the least: quotes, punctuation, numbers, operators, and finally a
  // name.
  bool step(int32_t& p) {
    if (quoted(p)) {
      const int32_t end = quotedRunEnd(p);
      if (!accept(kOperand, p)) return false;
      // A quoted run is read as one name, so operators, blanks and parentheses inside it have no
      // meaning of their own.
      if (!NAMQUO(names_, order_, text_.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(end - p)), f_.refs))
        return false;
      p = end;
      return true;
    }
    const char c = at(p);
    // A blank leaves previous_ alone, so the syntax check sees the elements on both sides of it as
    // neighbours.
    if (c == ' ') {
      ++p;
      return true;
    }
    if (c == '(' || c == ')') {
      if (!accept(c == '(' ? kOpen : kClose, p)) return false;
      // The step of 1000 exceeds every precedence in kOperators (at most 9), so an operator inside
      // parentheses always outranks one outside them.
      depth_ += c == '(' ? 1000 : -1000;
      ++p;
      return true;
    }
    if (isDigit(c) || c == '.') {
      // The slot must be taken before the call below, which stores the number in the slot numbered
      // refs.elements.
      if (!accept(kOperand, p) || !takeSlot()) return false;
      int32_t err = 0;
      // p is passed twice: by value as the start of the number and by reference as the place for
      // the position after it.
      FORNUM(text_, marks_, p, p, f_.value(f_.refs.elements), err);
      return err == 0;
    }
    if (c == ',') {
      if (!accept(kSeparator, p)) return false;
      // A comma needs a two-argument operator still waiting for one. In MIN(A,B,C) the first comma
      // uses up the only one expected and the second is refused here, with its position marked.
      if (commas_ < 1 || commaDepths_ < 1) {
        pointedError(p, {Tr({" *** ERREUR d\xe9tect\xe9" "e au point marqu\xe9 $.", " *** ERROR detected at location marked with $."}),
                         Tr({" *** Nombre d'arguments incorrect pour un OPERATEUR", " *** Incorrect number of arguments for an OPERATOR"}),
                         Tr({" *** ou SEPARATEUR mal plac\xe9.", " *** or misplaced SEPARATOR."})});
        return false;
      }
      --commas_;
      // Takes the depth of this comma out of the sum that takeOperator built up. For
      // MIN(MAX(A,B),C) the sum is 1000, then 3000; the commas at depths 2000 and 1000 bring it to
      // 1000 and then 0.
      commaDepths_ -= depth_;
      ++p;
      return true;
    }
    // Operators are tried before names, and what follows the matched letters is not examined: an
    // unquoted name that begins like one, such as MINERAL, is taken as MIN.
    if (const int32_t code = longestOperator(p); code != 0) return takeOperator(code, p);
    if (!accept(kOperand, p)) return false;
    // A length of 0 means that no name was accepted, and ends the scan.
    const int32_t length = NAMPRE(names_, order_, rest(p), f_.refs);
    p += length;
    return length != 0;
  }

  // Code of the longest operator that starts at p, in either letter case, or 0. Length decides and
  // not table order, so that LOG10 is not read as LOG, nor "**" as "*". Codes 55 and 56 are left
  // out because they are spelled like 20 and 19.
  int32_t longestOperator(int32_t p) const {
    int32_t best = 0;
    std::size_t bestLength = 0;
    for (int32_t code = 1; code <= 54; ++code) {
      const std::string_view name = kOperators[static_cast<std::size_t>(code - 1)].name;
      // n_ - p characters remain before the end sign; a longer name cannot fit and would make at()
      // run past the text.
      if (name.size() <= bestLength || static_cast<int32_t>(name.size()) > n_ - p) continue;
      bool same = true;
      for (std::size_t k = 0; k < name.size() && same; ++k) same = upper(at(p + static_cast<int32_t>(k))) == name[k];
      if (same) {
        best = code;
        bestLength = name.size();
      }
    }
    return best;
  }

  // Moves p past the operator, then records it with a slot of its own and a priority. at0 keeps
  // the start, so that a syntax error is marked at the operator and not behind it.
  bool takeOperator(int32_t code, int32_t& p) {
    const int32_t at0 = p;
    p += static_cast<int32_t>(kOperators[static_cast<std::size_t>(code - 1)].name.size());
    // A "+" or "-" is a sign at the start of the formula, after a comma, after "(" and after an
    // operator of the logical class. Elsewhere it stays binary, so "A>-1" passes while "A*-B" is
    // refused and has to be written "A*(-B)".
    if ((code == 19 || code == 20) && (previous_ == kSeparator || previous_ == kOpen || previous_ == kLogical))
      code = code == 19 ? kIdentity : kNegative;
    const OperatorDefinition& op = kOperators[static_cast<std::size_t>(code - 1)];
    if (!accept(op.elementClass, at0) || !takeSlot()) return false;
    // Entries 1 to kMostOperators of op are used and entry 0 stays free; the test comes before the
    // store below, so one operator too many is not written.
    if (++f_.operators > kMostOperators) {
      headedError({Tr({" Trop d'op\xe9rateurs", " Too many operators"})});
      return false;
    }
    // In A*(B+C) the "*" gets priority 7 and the "+" 1006.
    f_.op[static_cast<std::size_t>(f_.operators)] = {code, f_.refs.elements, depth_ + op.precedence};
    if (op.form == kTwoArguments) {
      ++commas_;
      // The comma of a two-argument operator is expected one level deeper than the operator
      // itself, inside its own parentheses.
      commaDepths_ += depth_ + 1000;
    }
    if (code == kObjectValue) f_.readsObjectByNumber = true;
    // Without a blank between, ":=:(" opens a text constant. It has to be read here, because step
    // would split its characters into names, numbers and operators.
    if (code == 54 && p <= n_ - 1 && at(p) == '(' && !quoted(p)) {
      if (!accept(kOpen, p)) return false;
      depth_ += 1000;
      ++p;
      return textConstant(p);
    }
    return true;
  }

  // The text after ":=:(": one quoted run, or the characters up to the
  // first unquoted ")".
  bool textConstant(int32_t& p) {
    int32_t end = p;
    if (p <= n_ - 1 && quoted(p)) {
      end = quotedRunEnd(p);
    } else {
      while (end <= n_ - 1 && !(at(end) == ')' && !quoted(end))) ++end;
      // Refused when no unquoted ")" comes before the end sign, or when the parentheses are empty.
      if (end > n_ - 1 || end == p) {
        std::vector<std::string_view> lines{Tr(kParentheses)};
        if (engineLanguage == EngineLanguage::French) lines.push_back(kParenthesesFrench);
        lines.push_back(Tr({" *** ou sont cons\xe9" "cutives.", " *** or are consecutive."}));
        pointedError(p, std::span<const std::string_view>(lines));
        return false;
      }
    }
    if (!accept(kOperand, p) || !takeSlot()) return false;
    char bytes[8];
    // The text goes into the slot as eight raw bytes: "AB" becomes "AB" and six blanks, and a
    // longer text loses what follows its eighth character. The slot then holds characters, not a
    // number to calculate with.
    std::memset(bytes, ' ', sizeof bytes);
    const std::string_view text = text_.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(end - p));
    std::memcpy(bytes, text.data(), std::min<std::size_t>(text.size(), sizeof bytes));
    std::memcpy(&f_.value(f_.refs.elements), bytes, sizeof bytes);
    // The ")" is left for step, which checks it and lowers depth_ again.
    p = end;
    return true;
  }

  // The new slot is refs.elements after the call, so callers store there only when this returns
  // true. On failure the count stays above the limit and the scan ends.
  bool takeSlot() {
    if (++f_.refs.elements <= kMostElements) return true;
    headedError({Tr({" Trop d'\xe9l\xe9ments", " Too many elements"})});
    return false;
  }

  // Looks up the pair of new and previous class in kRefused. previous_ changes only on acceptance,
  // so the message can still name the element that came before.
  bool accept(int32_t newClass, int32_t p) {
    if (kRefused[newClass - 1][static_cast<std::size_t>(previous_ - 1)] != 'x') {
      previous_ = newClass;
      return true;
    }
    const auto name = [](int32_t k) { return std::string(Tr(kElementClasses[static_cast<std::size_t>(k - 1)])); };
    const std::string first = std::string(Tr({" *** L'\xe9l\xe9ment (", " *** Element ("})) + name(newClass) +
                              std::string(Tr({") commen\xe7" "ant en colonne marqu\xe9" "e $", ") beginning at location marked $"}));
    const std::string second = std::string(Tr({" *** ne peut suivre l'\xe9l\xe9ment pr\xe9" "c\xe9" "dent (",
                                               " *** cannot follow the preceding element ("})) +
                               name(previous_) + ").";
    pointedError(p, {first, second,
                     Tr({" *** Erreur probable de SYNTAXE (manque d'op\xe9rande,", " *** Probable SYNTAX error (missing operand,"}),
                     Tr({" *** d'op\xe9rateur, de parenth\xe8se, de s\xe9parateur, etc.).",
                         " *** operator, parenthesis, separator, etc.)."})});
    return false;
  }

  void headedError(std::initializer_list<std::string_view> lines) {
    std::vector<std::string> records{heading()};
    for (std::string_view line : lines) records.emplace_back(line);
    LogError(records);
  }

  // The heading, the formula around column p with "$" under it, the lines.
  void pointedError(int32_t p, std::span<const std::string_view> lines) {
    // Up to seven characters on either side of p, cut at the ends of the formula. For p = 3 the
    // excerpt starts at 1, and two blanks after the common indent put the "$" under the third
    // character.
    const int32_t first = std::max(1, p - 7);
    const int32_t last = std::min(n_, p + 7);
    std::vector<std::string> records{heading(),
                                     "  " + std::string(text_.substr(static_cast<std::size_t>(first - 1),
                                                                     static_cast<std::size_t>(last - first + 1))),
                                     "  " + std::string(static_cast<std::size_t>(p - first), ' ') + "$"};
    for (std::string_view line : lines) records.emplace_back(line);
    LogError(records);
  }
  void pointedError(int32_t p, std::initializer_list<std::string_view> lines) {
    pointedError(p, std::span<const std::string_view>(lines.begin(), lines.size()));
  }

  std::string_view text_;
  std::span<const int32_t> marks_;
  const CompilerNames& names_;
  ScannedFormula& f_;
  // Position of the end sign, equal to the length of the text.
  int32_t n_;
  std::vector<int32_t> order_;
  // Starting as a separator lets a formula begin with what may follow a comma: an operand, a
  // function, a negation, "(" or a sign, but no binary operator.
  int32_t previous_ = kSeparator;
  // 1000 for each parenthesis open at the current position.
  int32_t depth_ = 0;
  int32_t commas_ = 0;       // commas still expected
  int32_t commaDepths_ = 0;  // sum of the depths at which they are expected
};

}  // namespace

void FORLEX(std::string_view text, std::span<const int32_t> marks, char endSign, const CompilerNames& names,
            ScannedFormula& formula, int32_t& err) {
  // Clears what an earlier formula left, since the scanner only adds to the counts and never
  // resets them.
  formula = ScannedFormula{};
  Scanner scanner(text, marks, names, formula);
  err = scanner.run(endSign) ? 0 : 1;
}

namespace {

// The number that starts at position first of text (1-based): next is the
// position after it. err = 1 after the message in the log.
void FORNUM(std::string_view text, std::span<const int32_t> marks, int32_t first, int32_t& next, double& value,
            int32_t& err) {
  err = 0;
  const auto n = static_cast<int32_t>(text.size());
  const auto quoted = [&](int32_t p) {
    return static_cast<std::size_t>(p - 1) < marks.size() && marks[static_cast<std::size_t>(p - 1)] != 0;
  };
  // Once the exponent letter is met, digits count for the exponent, and a further point or letter
  // ends the number.
  bool point = false, exponent = false;
  int32_t mantissaDigits = 0, exponentDigits = 0;
  int32_t p = first;
  for (; p <= n && !quoted(p); ++p) {
    const char c = text[static_cast<std::size_t>(p - 1)];
    if (isDigit(c)) {
      ++(exponent ? exponentDigits : mantissaDigits);
    } else if (c == '.' && !point && !exponent) {
      point = true;
    } else if ((c == 'E' || c == 'D' || c == 'e' || c == 'd') && !exponent) {
      exponent = true;
    } else if ((c == '+' || c == '-') && p > first && exponent && exponentDigits == 0 &&
               upper(text[static_cast<std::size_t>(p - 2)]) >= 'D' && upper(text[static_cast<std::size_t>(p - 2)]) <= 'E') {
      continue;
    } else {
      break;
    }
  }
  // Set before the validity test, so next is also defined after an error.
  next = p;
  std::string zone(text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(p - first)));
  const std::string fromZone(text.substr(static_cast<std::size_t>(first - 1)));
  // "1E" and "." fail for want of digits; "5." and ".5" pass.
  const bool valid = mantissaDigits > 0 && (!exponent || exponentDigits > 0) && zone.size() <= 75;
  if (valid) {
    // The C conversion knows "E" but not the "D" of double precision numbers: "1.5D2" is converted
    // as "1.5E2", giving 150.
    for (char& c : zone)
      if (c == 'D' || c == 'd') c = 'E';
    value = vb::StrtodC(zone.c_str());
    return;
  }
  err = 1;
  // With no digit at all, as for a lone ".", the message shows the character before the number, or
  // a blank at the start of the text.
  if (mantissaDigits + exponentDigits == 0) {
    const std::string before(1, first > 1 ? text[static_cast<std::size_t>(first - 2)] : ' ');
    LogError({Tr({" **** ERREUR de lecture de nombre double pr\xe9" "cision:", " **** ERROR when reading double precision number:"}),
              "  " + a70(fromZone), Tr({"  Pas de nombre APRES:", "  Missing number AFTER:"}), "  " + before});
    return;
  }
  LogError({Tr({" **** ERREUR de lecture de nombre double pr\xe9" "cision:", " **** ERROR when reading double precision number:"}),
            "  " + a70(fromZone)});
}

}  // namespace

}  // namespace tarvo
