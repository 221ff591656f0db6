#include "app/data/example_data.h"

#include <cstddef>

namespace {

struct LignesExemple {
  const char* const* lignes;
  size_t nombre;
};

#include "app/data/example_texts.inc"

struct Entree {
  const char* nomFr;
  const char* descriptionFr;
  const char* nomEn;
  const char* descriptionEn;
};

constexpr Entree kEntrees[NombreExemples] = {
    {"Student", "", "Student", ""},
    {"pédagogie", "", "pedagogy", ""},
    {"doses", "", "doses", ""},
    {"formes", "", "forms", ""},
    {"cross-over", "", "cross-over", ""},
    {"bilingue", "", "bilingue", ""},
    {"AUC ", " (une étude de bioéquivalence)", "AUC", " (a bioequivalence trial)"},
    {"covariable", " (analyse de covariance)", "covariate", " (covariance analysis)"},
    {"pédagogie 334", " (334 élèves)", "pedagogy 334", " (334 students)"},
    {"pédagogie ACP", " (334 élèves: composantes principales)", "pedagogy ACP",
     " (334 students: principal components)"},
    {"pédagogie dérivé", " (protocole dérivé)", "pedagogy derived", " (derived protocol)"},
    {"notes", "", "scores", ""},
    {"récits", "", "stories", ""},
    {"représentants", " (des comparaisons)", "representants", " (of comparisons)"},
};

bool Existe(int k) { return k >= 1 && k <= NombreExemples; }

}  // namespace

std::string NomExemple(int k, int langue) {
  if (!Existe(k)) return {};
  return langue == 0 ? kEntrees[k - 1].nomFr : kEntrees[k - 1].nomEn;
}

std::string DescriptionExemple(int k, int langue) {
  if (!Existe(k)) return {};
  return langue == 0 ? kEntrees[k - 1].descriptionFr : kEntrees[k - 1].descriptionEn;
}

std::string PrefixeTitreExemple(int langue) { return langue == 0 ? "Exemple de données" : "Example of data"; }

std::string TexteExemple(int k) {
  if (!Existe(k)) return {};
  const LignesExemple& texte = kLignesExemples[k - 1];
  std::string out;
  for (size_t i = 0; i < texte.nombre; ++i) {
    if (i > 0) out += "\r\n";
    out += texte.lignes[i];
  }
  if (k >= 9 && k <= 11) out += "\r\n";
  return out;
}
