#include "app/commands/program_framing.h"

#include "app/platform/runtime/number_text.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace {

// Index of the first occurrence of sought from `from` on that lies outside
// apostrophe-quoted texts and "#" comments; npos when none. A "$BA" in a title
// or a comment must not cut the program.
size_t ChercheHorsTextes(std::string_view text, std::string_view sought, size_t from) {
  bool quoted = false, comment = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (comment) {
      if (c == '\r' || c == '\n') comment = false;
      continue;
    }
    if (c == '\'') {
      quoted = !quoted;
      continue;
    }
    if (quoted) continue;
    if (c == '#') {
      comment = true;
      continue;
    }
    if (i >= from && text.compare(i, sought.size(), sought) == 0) return i;
  }
  return std::string_view::npos;
}

}  // namespace

std::string CadreProgramme(std::string_view commands, std::string& columns, std::string_view workFolder) {
  const std::string bayes = MotsCles[8];  // "$BAYES"
  const std::string& comparisons = MotsCles[7];
  std::string text(commands);

  const size_t b = ChercheHorsTextes(UpperCase(text), bayes.substr(0, 3), 0);
  if (b != std::string::npos) {
    const std::string upper = UpperCase(text);
    size_t e = ChercheHorsTextes(upper, comparisons.substr(0, 4), b);
    if (e == std::string::npos) e = ChercheHorsTextes(upper, "$", b + 1);
    text.erase(b, e == std::string::npos ? std::string::npos : e - b);
  }

  const size_t c = ChercheHorsTextes(UpperCase(text), comparisons.substr(0, 5), 0);
  if (c != std::string::npos) {
    const std::string folder = RemplaceTexte(workFolder, "'", "''");
    // A long working folder goes on over lines of 80, as the engine reads
    // them back whole, and never past the 256 columns that it reads.
    text.insert(c, bayes + SautLigne +
                       CoupeLignesLongues(MotsCles[motcle::kFichier] + "='" + folder +
                                          std::string(kFichierBayesEchange) + "'"));
  }

  if (!(vb::Val(columns) > 0)) columns = "80";
  const std::string& keyword = MotsCles[10];  // "COLONNES"
  return "$COMM" + SautLigne + keyword + "=256;" + SautLigne + "P" + keyword + "=" + columns + ";" + SautLigne + "$/" +
         SautLigne + text;
}
