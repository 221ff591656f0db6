#include "app/data/data_format.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/file_replacement.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"

namespace {

std::string Trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// Built anew rather than replaced in place, so that a line of many doubled
// apostrophes costs its length, not its length squared.
std::string Replaced(const std::string& text, std::string_view sought, std::string_view replacement) {
  std::string out;
  out.reserve(text.size());
  size_t from = 0;
  for (size_t at; (at = text.find(sought, from)) != std::string::npos; from = at + sought.size())
    out.append(text, from, at - from).append(replacement);
  return out.append(text, from, std::string::npos);
}

// CR becomes a blank, LF goes, tabs and commas become blanks, runs of blanks one blank.
std::string Normalised(const std::string& line) {
  std::string out;
  out.reserve(line.size());
  for (char c : line) {
    if (c == '\n') continue;
    if (c == '\r' || c == '\t' || c == ',') c = ' ';
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// The marker that stands for a doubled apostrophe while quoted fields are
// found: the first character of codes 200 to 250 of the code page that the
// line does not hold, written twice. Empty when the line holds all of them.
std::string Marker(const std::string& line) {
  for (int code = 200; code <= 250; ++code) {
    const std::string one = vb::FromWindows1252(std::string(1, char(code)));
    if (line.find(one) == std::string::npos) return one + one;
  }
  return {};
}

}  // namespace

void Chaine_Objets(std::string& Chaine, int16_t CDebut, int16_t& Nombre, int16_t& Erreur,
                   std::vector<std::string>& TypesObjets, AvisDecoupage& avis) {
  avis = AvisDecoupage::Aucun;
  Chaine = Trimmed(Chaine);
  if (Chaine.empty()) {
    Erreur = 1;
    return;
  }
  Chaine = Normalised(Chaine);
  // Positions in a wide type: the last one must still fit the 16-bit count.
  int32_t i = CDebut == 0 ? 1 : CDebut;
  std::string marker;
  auto store = [&](std::string field) {
    if (!marker.empty()) field = Replaced(field, marker, "''");
    field = Trimmed(field);
    if (field.empty() || i < 1) return true;
    if (i > INT16_MAX) return false;
    TypesObjets.resize(size_t(i));
    TypesObjets[size_t(i - 1)] = std::move(field);
    ++i;
    return true;
  };
  const auto tooMany = [&] {
    Erreur = -1;
    avis = AvisDecoupage::ErreurDonnees;
  };

  const bool quoted = Chaine.find('\'') != std::string::npos;
  if (quoted) {
    marker = Marker(Chaine);
    if (marker.empty()) {
      Erreur = -1;
      avis = AvisDecoupage::ErreurDonnees;
      return;
    }
  }
  const std::string line = quoted ? Replaced(Chaine, "''", marker) : Chaine;
  // Positions from 0; a field that starts with an apostrophe and has a blank
  // somewhere after it runs to the next apostrophe; the character after that
  // (normally the separating blank) is skipped.
  // The next apostrophe and blank are searched again only once passed, so
  // that the line is read in one sweep.
  size_t p = 0, a = 0, b = 0;
  bool aKnown = false, bKnown = false;
  while (p < line.size()) {
    if (!aKnown || (a != std::string::npos && a < p)) a = line.find('\'', p), aKnown = true;
    if (!bKnown || (b != std::string::npos && b < p)) b = line.find(' ', p), bKnown = true;
    if (a != std::string::npos && b != std::string::npos && b > a) {
      const size_t c = line.find('\'', a + 1);
      if (c == std::string::npos) {
        Erreur = -1;
        avis = AvisDecoupage::ApostrophesNonEquilibrees;
        return;
      }
      if (!store(line.substr(a, c - a + 1))) return tooMany();
      p = c + 2;
    } else if (b == std::string::npos) {
      if (!store(line.substr(p))) return tooMany();
      break;
    } else {
      if (!store(line.substr(p, b - p))) return tooMany();
      p = b + 1;
    }
  }
  Nombre = int16_t(i - 1);
}

SujetsLus LitSujets(std::string_view texte, int n) {
  SujetsLus lus;
  if (n < 1) return lus;
  std::vector<std::string> fields;
  int16_t f = 0;
  size_t start = 0;
  while (start < texte.size()) {
    size_t end = texte.find('\n', start);
    if (end == std::string_view::npos) end = texte.size();
    std::string line(texte.substr(start, end - start));
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int16_t nombre = f, erreur = 0;
    AvisDecoupage avis;
    // A subject of more fields than a 16-bit count holds: the line is refused, and said.
    if (f >= INT16_MAX) {
      lus.avis.push_back(AvisDecoupage::ErreurDonnees);
      continue;
    }
    Chaine_Objets(line, int16_t(f + 1), nombre, erreur, fields, avis);
    if (avis != AvisDecoupage::Aucun) lus.avis.push_back(avis);
    if (erreur != 0) continue;
    f = nombre;
    if (f >= n) {
      fields.resize(size_t(n));
      lus.sujets.push_back(fields);
      fields.clear();
      f = 0;
    }
  }
  return lus;
}

std::string FinsDeLigneCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\n' && (k == 0 || text[k - 1] != '\r')) out += '\r';
    out += text[k];
  }
  return out;
}

std::string LitTexteDonnees(const std::string& path) {
  return FinsDeLigneCrLf(vb::DecodeFileText(vb::ReadFileBytes(path)));
}

bool EncodableWindows1252(std::string_view utf8) {
  return vb::IsValidUtf8(utf8) && vb::FromWindows1252(vb::ToWindows1252(utf8)) == utf8;
}

namespace {

bool EstAscii(std::string_view text) {
  unsigned char bits = 0;
  for (const char c : text) bits |= static_cast<unsigned char>(c);
  return bits < 0x80;
}

bool SautsCrLf(std::string_view text) {
  for (size_t k = text.find('\n'); k != std::string_view::npos; k = text.find('\n', k + 1))
    if (k == 0 || text[k - 1] != '\r') return false;
  return true;
}

}  // namespace

bool EcritTexteDonnees(const std::string& path, std::string_view text) {
  // Plain ASCII with CR LF breaks, as a converted table is, is already the
  // file's bytes: a text of millions of characters goes out without copies.
  if (EstAscii(text) && SautsCrLf(text)) {
    vb::ReplaceFileBytes(path, text);
    return true;
  }
  if (!EncodableWindows1252(text)) return false;
  vb::ReplaceFileBytes(path, vb::ToWindows1252(FinsDeLigneCrLf(text)));
  return true;
}
