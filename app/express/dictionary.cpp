/*
 * Cleans the texts of dictionary cells, finds the cell a key leads to, and builds and cuts up the
 * object list entries of the form mark(name)=codes. EntreeObjetFichier and EntreeObjetAjoute write
 * that form and NomEntree and CodesEntree read it back, so a change of layout must be made on both
 * sides. The rest picks factor letters and joins them with fixed keywords into the formula
 * vocabulary. No function keeps any state.
 */
#include "app/express/dictionary.h"

#include "app/support/text_helpers.h"

std::string NomGrilleNettoye(std::string_view texte) {
  std::string t = Trim(texte);
  NettoieFinTexte(t);
  return RemplaceTexte(t, " ", "");
}

std::string CodesGrilleNettoyes(std::string_view texte) {
  std::string t = Trim(texte);
  // CR LF must go first, otherwise one line break would become two commas.
  for (const char* saut : {"\r\n", "\r", "\n"}) t = RemplaceTexte(t, saut, ",");
  t = RemplaceTexte(t, ",,", ",");
  NettoieFinTexte(t);
  return RemplaceTexte(t, "  ", " ");
}

std::string ListeValeursObjet(const std::vector<std::string>& valeurs) {
  if (valeurs.empty()) return "?";
  std::string out = "->";
  for (size_t i = 0; i < valeurs.size(); ++i) out += (i ? "," : "") + valeurs[i];
  return out;
}

std::string DefautColonne(bool option0, const std::string& libre, const std::string& integre) {
  return option0 || Trim(libre).empty() ? integre : libre;
}

// Returning the cell it was given means no move. Wrapping goes to row 1, never to row 0, and the
// lowest row is rows - 1.
std::pair<int, int> CelluleSuivante(int touche, int shift, int row, int col, int rows) {
  constexpr int premiere = 1, derniere = 6;
  const int basse = rows - 1;
  switch (touche) {
    case 9:
      // Shift+Tab stops at column 1 instead of climbing a row. Tab from column 6 goes to column 1
      // of the next row, or of the same row when it is the last.
      if (shift == 1) return {row, col > premiere ? col - 1 : col};
      if (col < derniere) return {row, col + 1};
      return {row < basse ? row + 1 : row, premiere};
    case 13:
      // Enter runs down a column and then on to the next one. With 5 rows, Enter at (4, 6) leads
      // to (1, 1), and Shift+Enter at (1, 1) leads back to (4, 6).
      if (shift == 1) {
        if (row > 1) return {row - 1, col};
        return {basse, col > premiere ? col - 1 : derniere};
      }
      if (row < basse) return {row + 1, col};
      return {1, col < derniere ? col + 1 : premiere};
    case 37:
      // Without a shift key the arrow does not change the cell; with one it wraps round within the
      // row.
      if (shift == 0) return {row, col};
      return {row, col > premiere ? col - 1 : derniere};
    case 39:
      if (shift == 0) return {row, col};
      return {row, col < derniere ? col + 1 : premiere};
    default: return {row, col};
  }
}

std::string EntreeObjetFichier(const std::string& marque, const std::string& nom, const std::string& valeurs,
                               const std::string& codes) {
  const std::string c = Trim(codes);
  // The arrow of ListeValeursObjet is dropped here: "->1,2" gives "%1(X1)=1,2". An object without
  // values shows "=?".
  return marque + "(" + nom + ")=" + (c.empty() ? RemplaceTexte(valeurs, "->", "") : c);
}

std::string EntreeObjetAjoute(const std::string& marque, const std::string& nom, const std::string& codes) {
  const std::string c = Trim(codes);
  return marque + "(" + nom + ")" + (c.empty() ? "" : "=" + c);
}

std::string NomEntree(const std::string& entree) {
  const size_t debut = entree.find('(');
  const size_t fin = entree.find(')');
  if (debut == std::string::npos || fin == std::string::npos || fin < debut) return {};
  return entree.substr(debut + 1, fin - debut - 1);
}

std::string CodesEntree(const std::string& entree) {
  const size_t fin = entree.find(')');
  // Skips ")=" as two characters: in "%1(X1)=1,2" the parenthesis is at 5 and the codes start at
  // 7. The size test keeps substr from throwing on an entry that ends at ")".
  if (fin == std::string::npos || fin + 2 > entree.size()) return {};
  return entree.substr(fin + 2);
}

std::string LettreFacteur(std::string_view texte) {
  const std::string t = RemplaceTexte(texte, " ", "");
  if (t.empty()) return {};
  // One character, which may take several bytes.
  size_t n = 1;
  while (n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) ++n;
  // n covers the lead byte and its UTF-8 continuation bytes, so an accented letter is not cut in
  // half.
  return UpperCase(t.substr(0, n));
}

std::string LettreLibre(const std::vector<std::string>& lettresUtilisees, char premiere) {
  for (char c = premiere; c <= 'Z'; ++c) {
    bool prise = false;
    // The comparison is case-sensitive, so the used letters must be capitals, as LettreFacteur
    // returns them. With G and H taken the result is "I".
    for (const std::string& l : lettresUtilisees) prise = prise || (!l.empty() && l[0] == c);
    if (!prise) return std::string(1, c);
  }
  return "Z";
}

std::string VocabulaireFormules(const std::vector<std::string>& lettresG, const std::vector<std::string>& lettresO,
                                const std::string& premierMot, const std::string& secondMot) {
  std::string s;
  for (const std::string& l : lettresG) s += l.substr(0, 1) + ",";
  for (const std::string& l : lettresO) s += l.substr(0, 1) + ",";
  // The ellipsis (code 133) stands for the comma item; the list filler turns it back.
  s += "E:,N:,EE:,EN:,NN:,NE:,/,.,(,*,\u2026,&,_,?,HEL,";
  s += premierMot + "," + secondMot;
  // The second word and the six fixed keywords come both plain and with a minus sign; the first
  // word comes only plain.
  s += ",LIN,PRO,QUA,CUB,DEG4,REG4,-" + secondMot + ",-LIN,-QUA,-CUB,-PRO,-DEG4,-REG4";
  return s;
}
