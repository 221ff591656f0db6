/*
 * Turns what was typed in the guarantee and decimals boxes into a usable text, and finds the title
 * and the record row that go with a clicked grid row. The functions keep no state: each works on
 * the texts or row data it is given and returns a result, which the caller applies to the widgets.
 */
#include "app/output/grid_options.h"

#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

VerificationGarantie VerifieGarantie(const std::string& texte) {
  VerificationGarantie v;
  v.texte = texte;
  // An emptied box is left as it is, with no rebuild.
  if (Trim(texte).empty()) return v;
  double x = LitNombre(texte);
  if (x < 0) {
    v.texte = Trim(v.texte).substr(1);
    x = -x;
  }
  // A small value is read as the risk and replaced by its complement: 0.05 becomes 0.95.
  if (x < 0.5) v.texte = FormateNombreLibre(1 - x);
  if (x >= 1) v.texte = "0.99999";
  std::string t = Trim(v.texte);
  if (t.empty()) return v;
  if (t[0] == '.') t = "0" + t;
  // Pads a single decimal, so that "0.9" enters the list as "0.90"; the box text itself is not
  // padded.
  if (t.size() == 3) t += "0";
  v.ajout = t;
  v.reconstruit = true;
  return v;
}

std::string VerifieDecimales(const std::string& texte, int maximum) {
  if (!EstNumerique(texte)) return "2";
  const double x = LitNombre(texte);
  if (x < 0) return "0";
  if (x > maximum) return std::to_string(maximum);
  return std::to_string(vb::CInt(x));
}

SelectionGrille SelectionneLigneGrille(const std::vector<std::string>& colonne0,
                                       const std::vector<int16_t>& enregistrements, int ligneSouris) {
  SelectionGrille s;
  const int lignes = int(colonne0.size());
  auto titre = [&](int r) { return colonne0[size_t(r)].find('[') != std::string::npos; };
  auto enregistrement = [&](int r) { return r >= 0 && r < int(enregistrements.size()) ? enregistrements[size_t(r)] : 0; };
  if (lignes == 0 || ligneSouris < 0 || ligneSouris >= lignes) return s;

  s.titre = colonne0[0];
  for (int r = ligneSouris; r >= 0; --r)
    if (titre(r)) {
      s.titre = colonne0[size_t(r)];
      break;
    }

  if (enregistrement(ligneSouris) > 0) {
    s.ligne = ligneSouris;
    return s;
  }
  for (int r = ligneSouris + 1; r < lignes; ++r) {
    if (enregistrement(r) > 0) {
      s.ligne = r;
      return s;
    }
    // The next group begins here, so the search turns back to the nearest row above that has a
    // record.
    if (titre(r)) {
      for (int a = ligneSouris - 1; a >= 0; --a)
        if (enregistrement(a) > 0) {
          s.ligne = a;
          break;
        }
      return s;
    }
  }
  return s;
}
