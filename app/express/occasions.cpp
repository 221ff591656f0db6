/*
 * Builds the texts of the occasions from counts and box texts, without any shared state. The
 * structure templates are assembled from two small list builders and switch to a shorter notation
 * once the list would get long. The tool tips put the counts together as a product and leave out a
 * count that is not above 1.
 */
#include "app/express/occasions.h"

#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

namespace {

// "first,first,..." (count items, at least one) or "1,2,...,count".
std::string Repete(const std::string& item, int32_t count) {
  // The first item is written before the loop, so a count of 0 or less still gives one item.
  std::string s = item;
  for (int32_t k = 2; k <= count; ++k) s += "," + item;
  return s;
}
std::string Suite(int32_t count) {
  std::string s = "1";
  for (int32_t k = 2; k <= count; ++k) s += "," + std::to_string(k);
  return s;
}

// Halves to the even neighbour, as the counts are rounded.
int32_t Arrondi(double x) {
  // A conversion that raises a RuntimeError counts as 0 instead of stopping the caller.
  try {
    return vb::CLng(x);
  } catch (const vb::RuntimeError&) {
    return 0;
  }
}

std::string Produit(std::string_view texte, double nombre) {
  return nombre > 1 ? Trim(texte) + "\u00D7" : std::string();
}

}  // namespace

StructureGabarit StructureDuGabarit(int gabarit, int32_t n) {
  StructureGabarit g;
  const int32_t r = n % 2;
  const int32_t m = Arrondi(n / 2.0);
  switch (gabarit) {
    case 1: g.structure = n >= 20 ? "1 > " + std::to_string(n) : Suite(n); break;
    case 2:
      if (r == 1) {
        g.impair = true;
        break;
      }
      // Only even counts get here, so the short form starts at 32 with "16 * (1,2)"; 4 gives
      // "1,2,1,2".
      if (n >= 31) {
        g.structure = std::to_string(n / 2) + " * (1,2)";
      } else {
        std::string s = "1";
        for (int32_t k = 2; k <= n; ++k) s += k % 2 == 0 ? ",2" : ",1";
        g.structure = s;
      }
      break;
    case 3:
      if (r == 1) {
        g.impair = true;
        break;
      }
      // m is half of n: 6 gives "1,1,1 , 2,2,2", and from 32 on the text becomes "16 * 1 , 16 *
      // 2".
      g.structure = m >= 16 ? std::to_string(m) + " * 1 , " + std::to_string(m) + " * 2"
                            : Repete("1", m) + " , " + Repete("2", m);
      break;
    case 4:
      if (r == 1) {
        g.impair = true;
        break;
      }
      g.structure = m >= 16 ? "1 > " + std::to_string(m) + " , 1 > " + std::to_string(m) : Suite(m) + " , " + Suite(m);
      break;
    default: break;
  }
  return g;
}

int32_t CompteRangs(std::string_view rangs) {
  // A mark before each rank ends the run of number characters, the comma being one.
  const std::string t = "%" + RemplaceTexte(RemplaceTexte(rangs, ",,", ","), ",", ",%");
  int32_t count = 0, parasite = 0;
  DecoupeNombres(t, count, parasite);
  return count;
}

std::string NomsVariablesDefaut(int32_t a) {
  if (a == 1) return "variable";
  std::string s;
  for (int32_t k = 1; k <= a; ++k) s += "var" + std::to_string(k) + ",";
  // The loop leaves a comma after the last name; with a count of 0 there is nothing to remove.
  return EnleveFin(s, ",");
}

std::string NomsCovariablesDefaut(int32_t b) {
  if (b == 1) return "covar";
  std::string s;
  for (int32_t k = 1; k <= b; ++k) s += (k > 1 ? "," : "") + std::string("covar") + std::to_string(k);
  return s;
}

std::string InfoBulleLabelsOccasions(std::string_view occasions) {
  return "labels des " + Trim(occasions) + " occasions séparés par une virgule (facultatif)";
}

std::string InfoBulleNomsVariables(int i, std::string_view variables) {
  return "noms des " + Trim(variables) + " " + (i == 2 ? "co" : "") + "variables séparés par une virgule (facultatif)";
}

std::string InfoBulleStructure(std::string_view occasions, std::string_view variables, std::string_view covariables) {
  // With "3" occasions, "2" variables and "1" covariable the tip reads "2×3 occasions", since a
  // factor of 1 is dropped.
  return "liste des modalités associées à chacune des " + Produit(covariables, LitNombre(covariables)) +
         Produit(variables, LitNombre(variables)) + Trim(occasions) + " occasions";
}

std::string InfoBulleRangsOccasions(std::string_view occasions, std::string_view variables,
                                    std::string_view covariables) {
  return "liste des rangs des " + Produit(covariables, vb::Val(covariables)) + Produit(variables, vb::Val(variables)) +
         Trim(occasions) + " occasions dans le fichier de données séparés par une virgule";
}
