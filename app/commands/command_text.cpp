/*
 * Cuts values out of a program's text, and finds and loads the data file that the program names.
 * The text functions rely on "$" opening a paragraph, "=" opening a value and ";" closing it, and
 * give an empty string when one of these is missing. The name that FichierDonneesTexte extracts is
 * in the form that CheminFichierDonnees takes, and the path found there can go to
 * LitLignesDonnees. A successful search changes DossierGenre[3], so it also affects where later
 * searches look.
 */
#include "app/commands/command_text.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/support/file_operations.h"
#include "app/support/remembered_files.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

std::string EnleveBlancs(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '\r' && c != '\n' && c != '\t' && c != ' ') out += c;
  return out;
}

std::string EnleveCommentaires(std::string_view text) {
  std::string out(text);
  // Only CR LF ends a comment, and it goes too, so the next line joins what stood before the "#":
  // "A;#x", CR LF, "B" becomes "A;B".
  for (size_t p = out.find('#'); p != std::string::npos; p = out.find('#')) {
    const size_t end = out.find("\r\n", p);
    out.erase(p, end == std::string::npos ? std::string::npos : end + 2 - p);
  }
  return out;
}

std::string ValeurCommande(std::string_view keyword, std::string_view paragraph, int32_t position,
                           std::string_view text) {
  // The position found counts from 1, with 0 for none, hence the start - 1 wherever it serves as
  // an index.
  const int32_t start = ChercheDernierePosition(position, text, paragraph);
  if (start == 0 || keyword.empty()) return {};
  const size_t k = text.find(keyword, start - 1);
  if (k == std::string_view::npos) return {};
  // The nearest "$" before the keyword must be the one that opens this paragraph; otherwise the
  // keyword belongs to a later one.
  if (text.rfind('$', k) != static_cast<size_t>(start - 1)) return {};
  const size_t equal = text.find('=', k + keyword.size());
  if (equal == std::string_view::npos) return {};
  const size_t end = text.find(';', equal);
  if (end == std::string_view::npos) return {};
  std::string value;
  for (char c : text.substr(equal + 1, end - equal - 1))
    if (c != '\t') value += c;
  return TrimLeft(value);
}

std::string FichierDonneesTexte(std::string_view text) {
  const std::string& keyword = MotsCles[motcle::kFichier];
  const size_t found = keyword.empty() ? std::string_view::npos : text.find(keyword);
  if (found == std::string_view::npos) return {};
  const int32_t p = static_cast<int32_t>(found) + 1;
  const int32_t h = ChercheDernierePosition(p, text, MotsCles[motcle::kProbleme].substr(0, 3));
  // As h counts from 1, h + 2 is the index just past the three characters sought, so the
  // paragraph's own "$" is not found again. Without a following "$" the paragraph counts as
  // unclosed and gives no name.
  const size_t next = text.find('$', h + 2);
  if (next == std::string_view::npos || !(h < p && p < static_cast<int32_t>(next) + 1)) return {};
  const size_t equal = text.find('=', found);
  const size_t end = text.find(';', found);
  if (equal == std::string_view::npos || end == std::string_view::npos || end < equal) return {};
  return NomCite(Trim(text.substr(equal + 1, end - equal - 1)));
}

// 'l''eau.dat' with its quotes gives l'eau.dat.
std::string NomCite(std::string_view valeur) {
  // A quoted name holds its apostrophes doubled; an unquoted one drops any.
  if (valeur.size() >= 2 && valeur.front() == '\'' && valeur.back() == '\'')
    return RemplaceTexte(std::string(valeur.substr(1, valeur.size() - 2)), "''", "'");
  std::string nom;
  for (char c : valeur)
    if (c != '\'') nom += c;
  return nom;
}

std::string CheminFichierDonnees(std::string_view name) {
  if (name.empty()) return {};
  const size_t slash = vb::LastSeparator(name);
  std::string file(slash == std::string_view::npos ? name : name.substr(slash + 1));
  std::string extension;
  // The last point splits the name: "a.b.dat" gives "a.b" and "dat", while "a." has an empty
  // extension and is sought like "a".
  if (const size_t point = file.rfind('.'); point != std::string::npos) {
    extension = file.substr(point + 1);
    file.erase(point);
  }
  std::vector<std::string> candidates;
  // A name with a folder is tried as written first, then its bare file name in the two folders
  // below.
  if (slash != std::string_view::npos) candidates.emplace_back(name);
  const std::string folders[] = {DossierGuide(0) + "/", DossierGenre[3]};
  for (const std::string& f : folders) {
    if (f.empty()) continue;
    const std::string base = vb::JoinPath(f, file) + ".";
    if (extension.empty()) {
      candidates.push_back(base + "DAT");
      candidates.push_back(base + "dat");
    } else {
      candidates.push_back(base + extension);
    }
  }
  for (const std::string& c : candidates) {
    if (EstFichierAbsent(c)) continue;
    // Later searches fall back on this folder; the candidates were already built, so the change
    // cannot disturb this one.
    DossierGenre[3] = ExtraitDossier(c);
    return c;
  }
  return {};
}

LectureDonnees LitLignesDonnees(const std::string& path) {
  LectureDonnees r;
  std::string bytes;
  try {
    bytes = vb::ReadFileBytes(path);
  } catch (const vb::RuntimeError& e) {
    r.erreur = e.number();
    return r;
  }
  const std::string text = vb::DecodeFileText(bytes);
  size_t from = 0;
  bool first = true;
  // At the last line end is text.size(), so from becomes one more and the loop stops; an empty
  // file passes once and still counts as read.
  while (from <= text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    from = end + 1;
    if (line.find('\t') != std::string::npos) r.tabulations = true;
    if (line.empty()) continue;
    if (first) {
      first = false;
      r.premiereLigne = line;
      // The unsigned type keeps bytes from 128 up, as in accented letters, from comparing as
      // negative; a tab, code 9, is not flagged.
      for (unsigned char c : line)
        if (c < 9) r.controle = true;
      r.texte = line;
    } else {
      r.texte += SautLigne + line;
    }
  }
  r.lu = true;
  return r;
}
