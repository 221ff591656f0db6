/*
 * Finds the marked blocks of a log, lists the marker lines, takes them out and words the counts.
 * One scan serves both kinds of block, each running from an opening mark to the first closing mark
 * after it. Positions hold only for the text that was searched, so ranges found before SansLignes
 * do not fit its result.
 */
#include "app/output/log_messages.h"

namespace {

BlocsJournal Cherche(std::u16string_view text, std::u16string_view open, std::u16string_view close, bool erreurs) {
  BlocsJournal out;
  for (int32_t from = 1;;) {
    const int32_t a = Position(text, open, from);
    if (a == 0) break;
    const int32_t b = Position(text, close, a);
    if (b == 0) break;
    if (out.premier == 0) out.premier = a;
    if (erreurs) {
      // Either word inside the block makes it an error, whichever comes first in the log.
      const int32_t fr = Position(text, u"ERREUR", a), en = Position(text, u"ERROR", a);
      if ((fr > 0 && fr < b) || (en > 0 && en < b)) ++out.nombre;
      out.couleurs.push_back({a + 1, b});
    } else {
      ++out.nombre;
      // Skips "{{" with its line break and stops at the carriage return before "}}": marks at 10
      // and 60 give 14 to 58.
      out.couleurs.push_back({a + 4, b - 2});
    }
    from = b + 1;
  }
  return out;
}

}  // namespace

BlocsJournal ChercheAvertissements(std::u16string_view text) { return Cherche(text, u"{{", u"}}", false); }

// A single brace also matches inside "{{", so warning marks still in the text are taken for error
// blocks.
BlocsJournal ChercheErreurs(std::u16string_view text) { return Cherche(text, u"{", u"}", true); }

std::vector<Plage> LignesMarques(std::u16string_view text, std::u16string_view open, std::u16string_view close) {
  std::vector<Plage> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find(u"\r\n", start);
    const size_t next = end == text.npos ? text.size() : end + 2;
    if (end == text.npos) end = text.size();
    const Texte16 line = Rogne(text.substr(start, end - start));
    // next, counted from 0, equals the position from 1 of the line's last unit: a first line
    // "{\r\n" gives 1 to 3.
    if (line == open || line == close) lines.insert(lines.begin(), Plage{int32_t(start + 1), int32_t(next)});
    start = next;
  }
  return lines;
}

Texte16 SansLignes(Texte16 text, const std::vector<Plage>& lines) {
  for (const Plage& l : lines) text.erase(size_t(l.debut - 1), size_t(l.fin - l.debut + 1));
  return text;
}

std::string TexteCompte(int32_t count, bool erreurs, int16_t langue) {
  if (count <= 0) return {};
  std::string word = langue == 0 ? (erreurs ? "erreur" : "avertissement") : (erreurs ? "error" : "warning");
  if (count > 1) word += "s";
  return " " + std::to_string(count) + " " + word;
}
