#include "app/support/text_helpers.h"

#include <array>

std::vector<std::string> MotsDecoupes(1);

std::string Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

std::string TrimLeft(std::string_view text) {
  size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

std::string TrimRight(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

namespace {

// Case pairs of Windows-1252 letters outside ASCII, as UTF-8 (lower, upper).
struct CasePair {
  std::string_view lower, upper;
};
constexpr std::array<CasePair, 34> kCasePairs = {{
    {"à", "À"}, {"á", "Á"}, {"â", "Â"}, {"ã", "Ã"}, {"ä", "Ä"}, {"å", "Å"}, {"æ", "Æ"},
    {"ç", "Ç"}, {"è", "È"}, {"é", "É"}, {"ê", "Ê"}, {"ë", "Ë"}, {"ì", "Ì"}, {"í", "Í"},
    {"î", "Î"}, {"ï", "Ï"}, {"ð", "Ð"}, {"ñ", "Ñ"}, {"ò", "Ò"}, {"ó", "Ó"}, {"ô", "Ô"},
    {"õ", "Õ"}, {"ö", "Ö"}, {"ø", "Ø"}, {"ù", "Ù"}, {"ú", "Ú"}, {"û", "Û"}, {"ü", "Ü"},
    {"ý", "Ý"}, {"þ", "Þ"}, {"œ", "Œ"}, {"š", "Š"}, {"ž", "Ž"}, {"ÿ", "Ÿ"},
}};

std::string MapCase(std::string_view text, bool toUpper) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (static_cast<unsigned char>(c) < 0x80) {
      if (toUpper && c >= 'a' && c <= 'z') out += static_cast<char>(c - 'a' + 'A');
      else if (!toUpper && c >= 'A' && c <= 'Z') out += static_cast<char>(c - 'A' + 'a');
      else out += c;
      ++i;
      continue;
    }
    bool mapped = false;
    for (const CasePair& pair : kCasePairs) {
      std::string_view from = toUpper ? pair.lower : pair.upper;
      if (text.substr(i, from.size()) == from) {
        out += toUpper ? pair.upper : pair.lower;
        i += from.size();
        mapped = true;
        break;
      }
    }
    if (!mapped) out += text[i++];
  }
  return out;
}

// Length in bytes of the UTF-8 character that starts at text[i].
size_t CharLength(std::string_view text, size_t i) {
  size_t n = 1;
  while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

std::string RemoveAmpersands(std::string_view caption) { return RemplaceTexte(caption, "&", ""); }

std::string CapitalFirst(const std::string& lower) {
  if (lower.empty()) return lower;
  size_t n = CharLength(lower, 0);
  return UpperCase(lower.substr(0, n)) + lower.substr(n);
}

}  // namespace

std::string UpperCase(std::string_view text) { return MapCase(text, true); }
std::string LowerCase(std::string_view text) { return MapCase(text, false); }

std::string RemplaceTexte(std::string_view text, std::string_view sought, std::string_view replacement) {
  if (sought.empty()) return {};
  std::string out(text);
  size_t position = 0;
  // Each step either moves past the replacement or shortens the text, so the loop ends.
  while ((position = out.find(sought, position)) != std::string::npos) {
    out.replace(position, sought.size(), replacement);
    if (replacement.size() >= sought.size()) position += replacement.size();
  }
  return out;
}

int32_t ChercheDernierePosition(int32_t limit, std::string_view text, std::string_view sought) {
  if (sought.empty() || limit <= 1) return 0;
  int32_t last = 0;
  for (size_t p = text.find(sought); p != std::string_view::npos; p = text.find(sought, p + 1)) {
    if (static_cast<int64_t>(p) + 1 >= limit) break;
    last = static_cast<int32_t>(p + 1);
  }
  return last;
}

std::string EnleveDebut(std::string& text, std::string_view prefix) {
  if (!prefix.empty()) {
    size_t start = 0;
    while (text.size() - start >= prefix.size() && text.compare(start, prefix.size(), prefix) == 0) {
      start += prefix.size();
    }
    text.erase(0, start);
  }
  return text;
}

std::string EnleveFin(std::string_view text, std::string_view suffix) {
  if (!suffix.empty()) {
    while (text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix) {
      text.remove_suffix(suffix.size());
    }
  }
  return std::string(text);
}

std::string NettoieFinTexte(std::string& text) {
  while (!text.empty() && (text.back() == ',' || text.back() == '?' ||
                           (static_cast<unsigned char>(text.back()) <= 32))) {
    text.pop_back();
  }
  return text;
}

std::string NettoieListeVirgules(std::string_view text) {
  std::string out = Trim(text);
  out = RemplaceTexte(out, "\r\n", ",");
  out = RemplaceTexte(out, "\r", ",");
  out = RemplaceTexte(out, "\n", ",");
  out = RemplaceTexte(out, "  ", " ");
  out = RemplaceTexte(out, ",,", ",");
  return NettoieFinTexte(out);
}

void DecoupeEnMots(std::string& text, std::string& separator, int16_t& status) {
  MotsDecoupes.assign(1, std::string());
  if (separator.empty()) separator = " ";
  text = Trim(text);
  if (text.empty()) {
    status = 1;
    return;
  }
  text = RemplaceTexte(text, "\r", " ");
  text = RemplaceTexte(text, "\n", "");
  text = RemplaceTexte(text, "\t", " ");
  text = RemplaceTexte(text, "  ", " ");
  if (text.size() >= separator.size() && text.compare(text.size() - separator.size(), separator.size(), separator) == 0) {
    text.erase(text.size() - separator.size());
  }
  const bool blank = separator == " ";
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    std::string piece = Trim(std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (!(blank && piece.empty())) MotsDecoupes.push_back(piece);
    if (end == std::string::npos) break;
    start = end + separator.size();
  }
}

std::string AjouteLigne(std::string_view text, std::string_view line) {
  std::string out(text);
  if (!out.empty()) out += "\r\n";
  if (out.find('#') != std::string::npos) out += "#";
  out += line;
  return out;
}

std::string CoupeLignesLongues(std::string_view text) {
  constexpr size_t kWidth = 80;
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? text.size() : end + 2;

    // A "#" starts a comment only outside apostrophes: a path that holds one
    // goes on without it. Two apostrophes in a row stay on one line, since
    // the engine would read them apart as two texts.
    bool quoted = false, comment = false;
    size_t pieceStart = 0, characters = 0, apostrophes = 0;
    for (size_t i = 0; i < line.size(); i += CharLength(line, i)) {
      if (characters == kWidth) {
        size_t cut = i;
        if (line[i] == '\'' && apostrophes % 2 == 1 && apostrophes < characters) --cut;
        out.append(line.substr(pieceStart, cut - pieceStart)).append("\r\n");
        if (comment) out += '#';
        pieceStart = cut;
        characters = i - cut;
      }
      ++characters;
      const char c = line[i];
      if (c == '\'' && !comment) {
        quoted = !quoted;
        ++apostrophes;
      } else {
        apostrophes = 0;
        if (c == '#' && !quoted) comment = true;
      }
    }
    out.append(line.substr(pieceStart)).append("\r\n");
  }
  return out;
}

std::string CapitaliseLibelle(std::string_view caption) {
  return CapitalFirst(LowerCase(RemoveAmpersands(caption)));
}

std::string FormateLibelle(std::string_view caption, int16_t mode) {
  std::string plain = RemoveAmpersands(caption);
  switch (mode) {
    case -1: return UpperCase(plain);
    case 0: return LowerCase(plain);
    case 1: return CapitalFirst(LowerCase(plain));
    default: return plain;
  }
}

namespace {

constexpr std::array<std::string_view, 21> kGuideTitles = {
    "01 Generalites", "02 Mise en route", "03 Donner des noms", "04 Selectionner les sorties",
    "05 Statut des objets", "06 Transformations et sauvegarde", "07 Un exemple de base",
    "08 Plusieurs groupes", "09 Plusieurs occasions", "10 Un plan cross-over", "11 Un plan incomplet",
    "12 Utilisation descriptive", "13 Fournir une hypothese une garantie une limite",
    "14 Une etude de bioequivalence", "15 Regression polynomiale", "16 Analyse de la covariance",
    "17 Analyse discriminante", "18 Des poids sur les occasions", "19 Des textes", " Sommaire", " Index"};

constexpr std::array<std::string_view, 7> kProcedures = {
    "Manuel01 Presentation generale.pdf", "Manuel02 ABC en bref.pdf", "Manuel03 Analyse specifique.pdf",
    "Manuel04 Modeles.pdf", "Manuel05 Procedures inferentielles.pdf",
    "Manuel06 References bibliographiques.pdf", "Procedures Sommaire.pdf"};

constexpr std::array<std::string_view, 3> kFormulas = {
    "Manuel07 Le langage des comparaisons.pdf", "Manuel08 Representants.pdf", "Formules Sommaire.pdf"};

constexpr std::array<std::string_view, 16> kCommands = {
    "Comm01 Syntaxe.pdf", "Comm02 Donnees.pdf", "Comm03 Paragraphes.pdf", "Comm04 $Probleme.pdf",
    "Comm05 $Objets.pdf", "Comm06 $Categories.pdf", "Comm07 $Sauvegarde.pdf",
    "Comm08 $Transformations.pdf", "Comm09 Selectionner des sujets.pdf", "Comm10 $Plan.pdf",
    "Comm11 $Comparaisons.pdf", "Comm12 Organisation des paragraphes.pdf", "Comm13 Messages erreur.pdf",
    "Comm14 Format FORTRAN.pdf", "Comm Memo.pdf", "Commandes Sommaire.pdf"};

// The position 1..count that the number text names exactly ("1" to "21"), else 0.
size_t NumberAsText(std::string_view number, size_t count) {
  for (size_t i = 1; i <= count; ++i) {
    if (number == std::to_string(i)) return i;
  }
  return 0;
}

}  // namespace

std::string NomDocumentManuel(std::string_view letter, std::string_view number) {
  if (letter == "A") return "Avant propos.pdf";
  if (letter == "B") return "Tarvo_Bibliographie.mht";
  if (letter == "E" || letter == "G") {
    size_t i = NumberAsText(number, kGuideTitles.size());
    if (i == 0) return {};
    return std::string(letter == "E" ? "VozaVevirur" : "Guide") + std::string(kGuideTitles[i - 1]) + ".pdf";
  }
  if (letter == "P") {
    size_t i = NumberAsText(number, kProcedures.size());
    return i ? std::string(kProcedures[i - 1]) : std::string();
  }
  if (letter == "F") {
    size_t i = NumberAsText(number, kFormulas.size());
    return i ? std::string(kFormulas[i - 1]) : std::string();
  }
  if (letter == "C") {
    size_t i = NumberAsText(number, kCommands.size());
    return i ? std::string(kCommands[i - 1]) : std::string();
  }
  return {};
}
