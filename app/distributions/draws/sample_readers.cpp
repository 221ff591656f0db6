#include "app/distributions/draws/sample_readers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

#include "app/distributions/special/guarded_functions.h"
#include "app/distributions/draws/sampling_run.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/numeric_helpers.h"

namespace {

struct EchecLecture {};

// Reads a sample file: its count, then each value handed to take until the
// end of the file or until take returns false.
class LecteurTirage {
 public:
  explicit LecteurTirage(const std::string& name) : path_(CheminFichierTirage(name)) {}

  int32_t Ouvre() {
    in_.close();
    in_.clear();
    if (path_.empty()) throw EchecLecture{};
    in_.open(path_, std::ios::binary);
    if (!in_) throw EchecLecture{};
    std::string ligne;
    if (!std::getline(in_, ligne)) throw EchecLecture{};
    const double n = Nombre(ligne);
    if (n != std::floor(n) || n < -2147483648.0 || n > 2147483647.0) throw EchecLecture{};
    std::getline(in_, ligne);  // the rest of the blank first line
    return static_cast<int32_t>(n);
  }

  // The values of one line each, free format: blanks and commas separate them.
  void Lit(const std::function<bool(double)>& take) {
    std::string ligne;
    while (std::getline(in_, ligne)) {
      size_t i = 0;
      while (i < ligne.size()) {
        while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == ',' || ligne[i] == '\r' || ligne[i] == '\t')) ++i;
        if (i >= ligne.size()) break;
        size_t j = i;
        while (j < ligne.size() && ligne[j] != ' ' && ligne[j] != ',' && ligne[j] != '\r' && ligne[j] != '\t') ++j;
        if (!take(Nombre(ligne.substr(i, j - i)))) return;
        i = j;
      }
    }
  }

 private:
  static double Nombre(std::string texte) {
    while (!texte.empty() && texte.back() == '\r') texte.pop_back();
    if (!EstNumerique(texte)) throw EchecLecture{};
    return vb::Val(texte);
  }
  std::string path_;
  std::ifstream in_;
};

double Quantile(double p, const std::string& name) {
  LecteurTirage fichier(name);
  const int32_t N = fichier.Ouvre();
  // p outside [1/N, 1 - 1/N]; written so that 1 - p rounding below 1/N does
  // not refuse p = 1 - 1/N itself.
  if (N < 1 || p < 1.0 / N || p > 1 - 1.0 / N) throw EchecLecture{};
  std::vector<double> valeurs{0};
  fichier.Lit([&](double v) {
    valeurs.push_back(v);
    return valeurs.size() <= 2000;
  });
  const int32_t f = static_cast<int32_t>(valeurs.size()) - 1;
  TrieCroissant(valeurs);
  if (f == N) return valeurs.at(static_cast<size_t>(ArrondiEntier(N * p)));
  if (f > N || f < 1) throw EchecLecture{};

  // More than 2000 values: keep those of the window p ± 5/sqrt(N) on a second pass.
  const double w = 5 / std::sqrt(static_cast<double>(N));
  const int32_t o = vb::CLng(std::max(1.0, (p - w) * f));
  const int32_t o2 = vb::CLng(std::min(static_cast<double>(f), (p + w) * f));
  const double bas = valeurs.at(static_cast<size_t>(o)), haut = valeurs.at(static_cast<size_t>(o2));
  const int16_t taille = vb::CInt(static_cast<double>(N) / f * (o2 - o) * 2);
  std::vector<double> fenetre{0};
  int32_t dessous = 0, lus = 0;
  fichier.Ouvre();
  fichier.Lit([&](double v) {
    ++lus;
    if (v < bas) {
      ++dessous;
    } else if (v <= haut) {
      if (static_cast<int32_t>(fenetre.size()) > taille) throw EchecLecture{};
      fenetre.push_back(v);
    }
    return true;
  });
  if (lus != N) throw EchecLecture{};
  if (static_cast<double>(dessous) / N > p) dessous = 0;
  TrieCroissant(fenetre);
  const int32_t rang = std::min(ArrondiEntier(N * p) - dessous, static_cast<int32_t>(fenetre.size()) - 1);
  if (rang < 1) throw EchecLecture{};
  return fenetre[static_cast<size_t>(rang)];
}

}  // namespace

double QuantileTirages(double p, const std::string& NomTirage, int16_t& Erreur) {
  try {
    return Quantile(p, NomTirage);
  } catch (const EchecLecture&) {
  } catch (const std::exception&) {
  }
  Erreur = -1;
  return 0;
}

double RepartitionTirages(double x, const std::string& NomTirage, int16_t& Erreur) {
  try {
    LecteurTirage fichier(NomTirage);
    const int32_t N = fichier.Ouvre();
    int32_t lus = 0, auPlus = 0;
    fichier.Lit([&](double v) {
      ++lus;
      if (v <= x) ++auPlus;
      return true;
    });
    // The values at or below x: (1 + count below)/N would reach (N + 1)/N.
    if (lus == N && N > 0) return static_cast<double>(auPlus) / N;
  } catch (const EchecLecture&) {
  } catch (const std::exception&) {
  }
  Erreur = -1;
  return -1;
}
