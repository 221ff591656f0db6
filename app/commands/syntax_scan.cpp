/*
 * Checks a program against tables of paragraph and command names and collects the spans to colour.
 * AnalyseSyntaxe works on a UTF-16 copy in which comments, quoted texts and values are overwritten
 * with blanks in turn, so that only names and separators remain. Nothing is ever removed from the
 * copy, which keeps each index equal to the editor's position. It then goes from "$" to "$",
 * numbers each paragraph with NumeroParagraphe and tests its commands with EstCommandeValide. The
 * first fault ends the scan, and the zones found up to then are still returned.
 */
#include "app/commands/syntax_scan.h"

#include <QString>

#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace {

// A name may be shortened down to court characters, but what is written must follow mot: {"TITRE",
// 4} accepts TITR and TITRE and refuses TIT and TITRES.
struct Entree {
  std::string mot;
  size_t court;  // the shortest accepted form
};

// Built anew at each call, so it follows the present contents of MotsCles; the entries spelled out
// here stay the same whatever those are. A number without a case gives an empty table, in which no
// command is valid.
std::vector<Entree> TableCommandes(int16_t paragraph) {
  using namespace motcle;
  auto m = [](int n, size_t court) { return Entree{MotsCles[n], court}; };
  switch (paragraph) {
    case 1:
      return {m(kFormat, 6), m(kObjets, 3), m(kAdd, 3), m(kFichier, 2), m(kTitre, 5), m(kSujets, 3), m(kDonnees, 3),
              m(kBref, 4)};
    case 2:
      return {m(kNoms, 4),    m(kAlpha, 5),   m(kLabel, 3),   m(kFrequence, 4), m(kUtiles, 3),
              m(kManquant, 3), m(kMinimum, 3), m(kMaximum, 3), m(kComplets, 4)};
    case 3: return {m(kCodes, 3), m(kBornes, 3), m(kNoms, 3), m(kTextes, 3)};
    case 5: return {m(kFichier, 2), m(kObjets, 3), m(kFormat, 6)};
    case 6:
      return {m(kUtiles, 3),     m(kGfacteurs, 4),  m(kOccasions, 4),  m(kOpoids, 6),      m(kDependantes, 3),
              m(kCovariables, 3), m(kVnoms, 4),     m(kOfacteurs, 4),  m(kOnoms, 4),       m(kOstructure, 4),
              m(kGsymboles, 4),  m(kOsymboles, 4),  m(kGlabels, 4),    m(kOlabels, 4),     m(kStatistiques, 3),
              m(kKalder, 3),     m(kGmaximum, 4)};
    case 7:
      return {m(kFormules, 3),       m(kRabscisses, 3),   m(kPartition, 3),    m(kTable, 3),
              m(kDescription, 3),    m(kProtocole, 4),    m(kPfichier, 3),     m(kPformat, 7),      m(kUnivarie, 3),
              m(kMultivarie, 3),     m(kDiscriminante, 3), m(kSpecifique, 3),  m(kAnova, 5),
              m(kHypotheses, 3),     m(kFrequentiste, 4), m(kGarantie, 3),     m(kLimites, 3),
              {"TITRE", 4},          {"PONDERATION", 4},  {"PRODUIT", 4},      {"NGCOEFFICIENTS", 4},
              {"NOCOEFFICIENTS", 4}, {"GCONTRASTES", 3},  {"OCONTRASTES", 3},  {"DDL", 3},
              {"UCOEFFICIENTS", 3},  {"NO" + MotsCles[kLimites], 5}};
    default: return {};
  }
}

// The paragraph names by number 1 to 9.
std::vector<Entree> TableParagraphes() {
  // The position in this list plus one is the paragraph number that selects the command table.
  // MotsCles[8] is left out, so from 8 on the number is no longer the index in MotsCles.
  return {{MotsCles[1], 5}, {MotsCles[2], 4}, {MotsCles[3], 6}, {MotsCles[4], 5}, {MotsCles[5], 5},
          {MotsCles[6], 5}, {MotsCles[7], 5}, {MotsCles[9], 5}, {"$/", 2}};
}

bool Commence(std::string_view word, std::string_view prefix) {
  return word.size() >= prefix.size() && word.compare(0, prefix.size(), prefix) == 0;
}

// The paragraph number of a name, 0 when it is wrong.
int NumeroParagraphe(const std::string& name) {
  // A name runs up to the next blank, so the two marks written together arrive here as one name.
  if (name == "$STOP$/") return 8;
  const auto table = TableParagraphes();
  for (size_t i = 0; i < table.size(); ++i) {
    const Entree& e = table[i];
    // The first entry whose short form begins the name decides alone; later entries are not tried.
    if (!Commence(name, e.mot.substr(0, e.court))) continue;
    if (name.size() > e.mot.size() || name.size() < e.court) return 0;
    return Commence(e.mot, name) ? static_cast<int>(i) + 1 : 0;
  }
  return 0;
}

std::string Utf8(const std::u16string& s) {
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())).toStdString();
}

}  // namespace

int16_t EstCommandeValide(std::string_view word, int16_t paragraph) {
  std::string w(word);
  // A leading NO negates a command, so "NOTABLE" is looked up as "TABLE". Words in NOM are kept
  // whole, as are those in NOCO in paragraph 7, because names of the tables begin that way.
  if (Commence(w, "NO") && !Commence(w, "NOM") && !(paragraph == 7 && Commence(w, "NOCO"))) w = Trim(w.substr(2));
  int16_t result = -1;
  for (const Entree& e : TableCommandes(paragraph)) {
    if (!Commence(w, e.mot.substr(0, e.court))) continue;
    // There is no early exit: when several entries share the short form, the last of them gives
    // the verdict, so the order of a table matters.
    result = 0;
    // Letters past the short form must match until the word ends or a "(" opens an index: TITRE(2)
    // passes, TITRE2 does not.
    for (size_t j = e.court; j < w.size(); ++j) {
      if (j < e.mot.size() && w[j] == e.mot[j]) continue;
      if (w[j] != '(') result = -1;
      break;
    }
  }
  return result;
}

AnalyseSyntaxique AnalyseSyntaxe(std::string_view text) {
  AnalyseSyntaxique r;
  const QString original = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  std::u16string w = original.toStdU16String();
  const size_t n = w.size();
  // Overwriting instead of erasing keeps the length, on which every zone and caret position
  // depends.
  auto blank = [&](size_t from, size_t to) {
    for (size_t i = from; i < to && i < n; ++i) w[i] = u' ';
  };
  auto zone = [&](size_t from, size_t length, int16_t colour, bool fault = false) {
    r.zones.push_back({static_cast<int32_t>(from), static_cast<int32_t>(length), colour, fault});
  };
  for (auto& c : w)
    if (c == u'\t') c = u' ';

  // Comments go first, so that an apostrophe or parenthesis inside one is not counted below. The
  // search can resume at p because the "#" there is now a blank.
  for (size_t p = w.find(u'#'); p != std::u16string::npos; p = w.find(u'#', p)) {
    size_t end = w.find(u'\r', p);
    if (end == std::u16string::npos) end = n;
    zone(p, end - p, kCyan);
    blank(p, end);
  }

  // Apostrophes are taken in pairs, so a doubled one inside a text simply gives two adjoining
  // zones. One left alone stops the scan with the caret just after it.
  for (size_t p = w.find(u'\''); p != std::u16string::npos; p = w.find(u'\'', p)) {
    const size_t q = w.find(u'\'', p + 1);
    if (q == std::u16string::npos) {
      r.faute = FauteSyntaxe::Apostrophes;
      r.curseur = static_cast<int32_t>(p + 1);
      return r;
    }
    zone(p, q + 1 - p, kMagenta);
    blank(p, q + 1);
  }

  // This comes before the values are blanked, so their parentheses count. Only the totals are
  // compared, which points to no place, and curseur stays at -1.
  size_t open = 0, close = 0;
  for (char16_t c : w) {
    if (c == u'(') ++open;
    if (c == u')') ++close;
  }
  if (open != close) {
    r.faute = FauteSyntaxe::Parentheses;
    return r;
  }

  // A value is blanked from its "=" up to, but not including, the ";" or "$" that ends it:
  // "OBJETS=12;" becomes "OBJETS", three blanks and ";".
  for (size_t p = w.find(u'='); p != std::u16string::npos; p = w.find(u'=', p + 1)) {
    size_t end = w.find_first_of(u";$", p);
    if (end == std::u16string::npos) end = n;
    blank(p, end);
  }

  // Line breaks become blanks so that a blank is the only thing that ends a name, and capitals
  // match the tables; both replace one unit by one unit.
  for (auto& c : w) {
    if (c == u'\r' || c == u'\n') c = u' ';
    else if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  // Letters beyond ASCII keep their case: no name of the tables holds one.
  const std::string problem = MotsCles[1].substr(0, 5);
  {
    // A text of blanks or comments alone leaves head empty, which counts as not beginning with the
    // problem paragraph.
    const size_t first = w.find_first_not_of(u' ');
    const std::u16string head = first == std::u16string::npos ? u"" : w.substr(first, problem.size());
    r.premierParagraphe = Utf8(head) != problem;
  }

  size_t p = w.find(u'$');
  while (p != std::u16string::npos) {
    size_t end = w.find(u' ', p);
    if (end == std::u16string::npos) end = n;
    std::string name = Utf8(w.substr(p, end - p));
    while (!name.empty() && name.back() == ';') name.pop_back();
    const int paragraph = NumeroParagraphe(name);
    // name is UTF-8, where an accented letter takes several bytes, so its length is counted again
    // in UTF-16 units.
    const size_t length = QString::fromStdString(name).size();
    if (paragraph == 0) {
      zone(p, length, kRouge, true);
      r.faute = FauteSyntaxe::Paragraphe;
      r.nomFautif = name;
      r.curseur = static_cast<int32_t>(p + length);
      return r;
    }
    zone(p, length, kBleu);
    const size_t after = p + length;
    size_t next = w.find(u'$', after);
    const size_t paragraphEnd = next == std::u16string::npos ? n : next;
    // Paragraph 4 has no command table, and numbers 8 and 9 are end marks; what follows them up to
    // the next "$" is not checked.
    if (paragraph != 4 && paragraph < 8) {
      size_t from = after;
      while (from < paragraphEnd) {
        size_t stop = w.find(u';', from);
        if (stop == std::u16string::npos || stop > paragraphEnd) stop = paragraphEnd;
        const std::u16string piece = w.substr(from, stop - from);
        const size_t a = piece.find_first_not_of(u' ');
        // Blanks after the last ";" are not a command, and end the walk through the paragraph.
        if (a == std::u16string::npos) break;
        const size_t b = piece.find_last_not_of(u' ');
        // Blanks inside a name are dropped for the lookup only, so "NO TABLE" is tested as
        // "NOTABLE" while its zone still spans the blank.
        std::u16string word;
        for (char16_t c : piece.substr(a, b + 1 - a))
          if (c != u' ') word += c;
        const std::string command = Utf8(word);
        if (EstCommandeValide(command, static_cast<int16_t>(paragraph)) == 0) {
          zone(from + a, b + 1 - a, kBleu);
        } else {
          zone(from + a, b + 1 - a, kRouge, true);
          r.faute = FauteSyntaxe::Commande;
          r.nomFautif = command;
          // With from 20 and the piece " OBJETS", a is 1 and b is 6: the zone starts at 21 with
          // length 6, and the caret goes to 27, just after the name.
          r.curseur = static_cast<int32_t>(from + b + 1);
          return r;
        }
        from = stop + 1;
      }
    }
    p = next;
  }
  return r;
}

// The wording follows Langue, the interface language, and not that of the keywords. The two
// messages that end in a colon leave room for nomFautif; Aucune gives an empty string.
std::string MessageSyntaxe(FauteSyntaxe fault) {
  const bool french = Langue == 0;
  switch (fault) {
    case FauteSyntaxe::Apostrophes:
      return french ? "le nombre d'apostrophes n'est pas équilibré" : "the number of apostrophes is unbalanced";
    case FauteSyntaxe::Parentheses:
      return french ? "le nombre de parenthèses n'est pas équilibré" : "the number of parentheses is unbalanced";
    case FauteSyntaxe::Paragraphe: return french ? "nom de paragraphe incorrect:" : "Bad name of paragraph:";
    case FauteSyntaxe::Commande: return french ? "nom de commande incorrect:" : "Bad name of command:";
    case FauteSyntaxe::Aucune: break;
  }
  return {};
}

// Kept apart from MessageSyntaxe because premierParagraphe is a flag that can be set together with
// a fault.
std::string MessagePremierParagraphe() {
  return Langue == 0 ? "les commandes ne commencent pas par un paragraphe" : "commands do not bvegin with a paragraph";
}
