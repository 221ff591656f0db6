/*
 * Reduces the raw values of the groups to means, standard deviations and coefficients, in one of
 * two directions. ReduitSurGroupes combines the groups and keeps the occasions with their
 * covariances; ReduitSurOccasions turns each subject into one weighted sum and keeps the groups.
 * Both parse their texts through ValeursGroupe, one subject after another. On bad data they return
 * early with a message number and a title, and they set reussie as their last step.
 */
#include "app/groups/group_raw_data.h"

#include <cmath>

#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

std::vector<double> ValeursGroupe(std::string_view texte) {
  int32_t count = 0, stray = 0;
  const std::string items = DecoupeNombres(texte, count, stray);
  std::vector<double> values;
  size_t start = 0;
  for (size_t end; (end = items.find(MarqueNombre, start)) != std::string::npos; start = end + MarqueNombre.size()) {
    if (end > start) values.push_back(ConvertitFraction(std::string_view(items).substr(start, end - start)));
  }
  return values;
}

// J must be at least 1. sommes holds one sum per occasion, and produits holds the lower triangle,
// so produits[j] has j + 1 entries and is read with k ≤ j.
LectureOccasions LitDonneesOccasions(std::string_view texte, int J) {
  LectureOccasions r;
  r.sommes.assign(J, 0.0);
  r.produits.resize(J);
  for (int j = 0; j < J; ++j) r.produits[j].assign(j + 1, 0.0);
  const std::vector<double> x = ValeursGroupe(texte);
  if (x.empty()) return r;
  if (x.size() % size_t(J) != 0) {
    r.status = -2;
    return r;
  }
  // Values come subject by subject, so the remainder of the index by J is the occasion.
  for (size_t i = 0; i < x.size(); ++i) r.sommes[i % J] += x[i];
  for (size_t s = 0; s < x.size(); s += J)
    for (int j = 0; j < J; ++j)
      for (int k = 0; k <= j; ++k) r.produits[j][k] += x[s + j] * x[s + k];
  r.n = int(x.size() / J);
  // Removes the means from the raw products, leaving sums of products of deviations. For the
  // values 1, 2 and 3, 14 - 6·6/3 gives 2. An empty text has already returned, so n is not 0.
  for (int j = 0; j < J; ++j)
    for (int k = 0; k <= j; ++k) r.produits[j][k] -= r.sommes[j] * r.sommes[k] / r.n;
  if (!std::isfinite(r.produits[0][0])) r.status = -1;
  return r;
}

static LectureDerivees LitDonneesDerivees(std::string_view texte, const std::vector<double>& w) {
  LectureDerivees r;
  const size_t J = w.size();
  const std::vector<double> x = ValeursGroupe(texte);
  double somme = 0, carres = 0;
  for (size_t s = 0; s + J <= x.size(); s += J) {
    double d = 0;
    for (size_t j = 0; j < J; ++j) d += w[j] * x[s + j];
    // The derived values are stored before the checks below, so the caller can list the complete
    // subjects even when the group is refused.
    r.valeurs.push_back(FormateNombre(d, 8));
    ++r.n;
    somme += d;
    carres += d * d;
  }
  if (x.size() % J != 0) {
    r.status = -2;
    return r;
  }
  if (r.n == 0) return r;
  // With weights 1 and -1, the values 5 3 8 4 give the differences 2 and 4, so the variance is 20
  // - 36/2 = 2 and the mean 3. For one subject the division is by zero in floating point, which
  // the next test handles.
  const double q = (carres - somme * somme / r.n) / (r.n - 1);
  // Written as a negation so that a NaN is refused as well as a value rounded below zero.
  if (r.n == 1 || !(q >= 0) || !std::isfinite(q)) {
    r.status = -1;
    return r;
  }
  r.moyenne = somme / r.n;
  r.ecartType = std::sqrt(q);
  return r;
}

namespace {

bool Francais() { return Langue != 1; }

std::string LigneCoefficient(const char* lettre, size_t i, double c) {
  return std::string(lettre) + std::to_string(i + 1) + ": " + (c > 0 ? "+" : "") + FormateNombre(c, 8);
}

// r keeps the lines gathered so far, so the caller still gets the data read before the stop. 501
// reports an incomplete last subject, and 3 the other refusals.
ReductionDonnees Arret(ReductionDonnees r, const LectureDerivees& lu, const std::string& titre) {
  r.message = lu.status == -2 ? 501 : 3;
  r.titre = titre;
  return r;
}

}  // namespace

ReductionDonnees ReduitSurGroupes(const std::vector<std::string>& textes, int J, int choix, std::vector<double> v,
                                  bool ponderation) {
  ReductionDonnees r;
  r.fg.resize(8);
  r.yg.resize(8);
  r.sg.resize(8);
  const std::string titre = "SxO" + std::to_string(J);
  const size_t G = textes.size();
  // Missing coefficients become 0, and a group with coefficient 0 is skipped without its text
  // being read.
  v.resize(G, 0.0);
  int utilises = 0, N = 0;
  double M = 0, A = 0;
  std::vector<double> moyennes(J, 0.0);
  std::vector<std::vector<double>> V(J);
  for (int j = 0; j < J; ++j) V[j].assign(j + 1, 0.0);
  for (size_t i = 0; i < G; ++i) {
    if (v[i] == 0) continue;
    const LectureOccasions lu = LitDonneesOccasions(Trim(textes[i]), J);
    if (lu.status != 0) {
      r.message = lu.status == -2 ? 501 : 3;
      r.titre = titre;
      return r;
    }
    if (lu.n == 0) continue;
    ++utilises;
    N += lu.n;
    for (int j = 0; j < J; ++j) {
      if (choix == 6) {
        // Three sums share this array: the contrast of the group means for choice 6, the plain
        // total when weighted, and the sum of the group means otherwise. The last two are divided
        // after the loop. Groups of 2 and 4 subjects with means 10 and 16 give 14 weighted and 13
        // unweighted.
        moyennes[j] += lu.sommes[j] * v[i] / lu.n;
      } else if (ponderation) {
        moyennes[j] += lu.sommes[j];
      } else {
        moyennes[j] += lu.sommes[j] / lu.n;
      }
      for (int k = 0; k <= j; ++k) V[j][k] += lu.produits[j][k];
    }
    if (choix == 6) {
      A += v[i] * v[i] / lu.n;
    } else if (ponderation) {
      v[i] = lu.n;
    } else {
      M += 1.0 / lu.n;
    }
  }
  // True when no group was used or every used group has a single subject. Returning here protects
  // the divisions by N, utilises and f below.
  if (N == utilises) {
    r.message = 3;
    r.titre = titre;
    return r;
  }
  if (choix != 6) {
    const double diviseur = ponderation ? N : utilises;
    for (double& m : moyennes) m /= diviseur;
    for (double& c : v)
      if (c != 0) c = ponderation ? c / N : 1.0 / utilises;
  }
  // Each used group costs one degree of freedom, for its own mean.
  const int f = N - utilises;
  for (int j = 0; j < J; ++j)
    for (int k = 0; k <= j; ++k) {
      V[j][k] /= f;
      // j and k count from 0 with k ≤ j, which gives the slot of CaseCovariance: occasions 2 and 3
      // are k = 1 and j = 2, so slot 13.
      r.covariances.emplace_back(k * 10 + j + 1, FormateNombreLibre(V[j][k]));
    }
  r.dlq = FormateNombreLibre(f);
  r.coefficients.push_back(Francais() ? "dérivation sur les groupes" : "derivation over groups");
  for (size_t i = 0; i < G; ++i) r.coefficients.push_back(LigneCoefficient("g", i, v[i]));
  // The effective size by which a variance is divided to get that of the combined mean. For groups
  // of 2 and 4 it is 6 when weighted, 4/0.75 or about 5.33 when not, and 1/0.75 or about 1.33 for
  // the contrast 1, -1.
  const double E = choix == 6 ? 1.0 / A : ponderation ? double(N) : double(utilises) * utilises / M;
  r.poids = "1";
  for (int j = 0; j < J; ++j) {
    r.fg[j] = FormateNombreLibre(E);
    r.yg[j] = FormateNombreLibre(moyennes[j]);
    r.sg[j] = FormateNombreLibre(std::sqrt(V[j][j]));
  }
  r.tcov = FormateNombreLibre(V[0][0]) + "...";
  r.v = std::move(v);
  r.reussie = true;
  return r;
}

// w must not be empty, since its size is the number of occasions per subject, and textes may hold
// at most eight groups, the size of the result lists.
ReductionDonnees ReduitSurOccasions(const std::vector<std::string>& textes, const std::vector<double>& w) {
  ReductionDonnees r;
  r.fg.resize(8);
  r.yg.resize(8);
  r.sg.resize(8);
  const bool fr = Francais();
  r.coefficients.push_back(fr ? "dérivation sur les occasions" : "derivation over occasions");
  double Q = 0;
  for (size_t j = 0; j < w.size(); ++j) {
    r.coefficients.push_back(LigneCoefficient("o", j, w[j]));
    Q += w[j] * w[j];
  }
  r.coefficients.push_back(fr ? "+++ données individuelles:" : "+++ individual data:");
  const std::string titre = "S<G" + std::to_string(textes.size()) + ">";
  for (size_t i = 0; i < textes.size(); ++i) {
    r.coefficients.push_back(std::string(fr ? "--- groupe" : "--- group") + " g" + std::to_string(i + 1) + " ---");
    const LectureDerivees lu = LitDonneesDerivees(Trim(textes[i]), w);
    // The values are added before the status is tested, so a refused group still shows its derived
    // data.
    r.coefficients.insert(r.coefficients.end(), lu.valeurs.begin(), lu.valeurs.end());
    if (lu.status != 0) return Arret(std::move(r), lu, titre);
    r.fg[i] = std::to_string(lu.n);
    if (lu.n > 0) {
      // Q is the sum of the squared weights: 1 and -1 give 2 and a text for 0.5. The text is set
      // once a group with data has been read.
      r.poids = FormateNombreLibre(1.0 / Q);
      r.yg[i] = FormateNombreLibre(lu.moyenne);
      r.sg[i] = FormateNombreLibre(lu.ecartType);
    } else {
      // An empty group is not an error: its size is written as 0, its boxes are left blank and the
      // loop goes on.
      r.yg[i] = "";
      r.sg[i] = "";
    }
  }
  r.reussie = true;
  return r;
}

// A count of 1 or less leaves its part out: 2 groups and 3 occasions give "S<G2>xO3", one of each
// gives "S".
std::string TexteStructureDonnees(int G, int J) {
  std::string s = "S";
  if (G > 1) s += "<G" + std::to_string(G) + ">";
  if (J > 1) s += "xO" + std::to_string(J);
  return s;
}
