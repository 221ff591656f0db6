/*
 * Samples by rejection, in batches: each try picks a mixture component, draws its value, brings it
 * to the scale of X and keeps it only within [D, E]. A kept value goes at once to the class
 * counts, the sample file and the running sums, so a large sample is not held in memory. Between
 * batches the progress window is served first and ArretTirage read after it. The stop request, the
 * registered window and the fixed seed are globals shared by successive runs, so two runs must not
 * overlap.
 */
#include "app/distributions/draws/sampling_run.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <random>
#include <stdexcept>
#include <utility>

#include "app/distributions/draws/family_draws.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/special/random_generator.h"
#include "app/distributions/families/beta_binomial.h"
#include "app/distributions/families/random_variates.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/distributions/draws/value_draw.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/paths.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

int16_t ArretTirage = 0;

namespace {

// Not owned: whoever registers a window keeps it alive until another one, or nullptr, replaces it.
SuiviTirage* suiviCourant = nullptr;

constexpr int32_t kEssaisParLotContinu = 10000;
constexpr int32_t kClassesEntieres = 2500;

// The sample file could not be opened or written.
struct ErreurFichier : std::runtime_error {
  // A type of its own lets TireEchantillon tell a file failure from other run-time errors; its
  // catch has to stand before the one for std::exception.
  ErreurFichier() : std::runtime_error("sample file") {}
};

// The sample file: a first line of 20 blanks, overwritten at the end by the count.
class FichierTirage {
 public:
  FichierTirage() = default;
  // The handle has a single owner: a copy would close the same FILE a second time.
  FichierTirage(const FichierTirage&) = delete;
  FichierTirage& operator=(const FichierTirage&) = delete;
  void Ouvre(const std::string& path) {
    try {
      file_ = vb::OpenForWriting(path, false);
    } catch (const std::exception&) {
      throw ErreurFichier();
    }
    // Holds the place of the count, which is known only at the end. The count and its line end
    // must stay shorter than this line, or they would run into the first value.
    Ecrit(std::string(20, ' ') + SautLigne);
  }
  ~FichierTirage() { Ferme(); }
  void Valeur(double x) {
    if (file_) Ecrit(FormateNombre(x, 15) + SautLigne);
  }
  // Comes after the last Valeur: the write position goes back to the start, where a further value
  // would overwrite the first ones. What remains of the blanks becomes a second line, the one the
  // readers skip.
  void Compte(int32_t n) {
    if (!file_) return;
    std::fseek(file_, 0, SEEK_SET);
    Ecrit(FormateNombre(n, -15) + SautLigne);
  }
  // Can be called again without effect, by the destructor among others, since the handle is null
  // after the first call.
  void Ferme() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
  }

 private:
  void Ecrit(const std::string& text) {
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) throw ErreurFichier();
  }
  std::FILE* file_ = nullptr;
};

// Transforme counts on a value already made absolute for these labels: it computes |V|/(1+|V|),
// for one, as x / (x + 1). The match is exact, so a label must be spelled the same in both places.
bool PrendValeurAbsolue(const std::string& t) {
  return t == "X=|V|" || t == "X=sqr(|V|)" || t == "X=V^2" || t == "X=|V|^r" || t == "X=log(|V|)" ||
         t == "X=|V|/(1+|V|)" || t == "X=log(V)/(1-|V|) [-1<=V<=1]" || t == "X=|V|/(1-|V|) [-1<=V<=1]";
}

// The component of the next try: the first whose cumulative weight exceeds u.
size_t ChoisitComposante(const std::vector<double>& cumul, int32_t& seed) {
  const size_t K = cumul.size() - 1;
  // A single component uses up no uniform, which matters when a run is repeated from a fixed seed.
  if (K <= 1) return 1;
  const double u = TireUniforme(seed);
  // Weights 0.3 and 0.7 give the sums 0.3 and 1: u = 0.45 passes the first and selects component
  // 2.
  for (size_t i = 1; i <= K; ++i)
    if (u < cumul[i]) return i;
  // Reached when the weights add up to no more than u, for instance through rounding.
  return 1;
}

// Why the batches ended. Fin covers both enough values and too many tries, told apart after the
// loop; Arret keeps what was drawn, while Annule and Echec end in a failed status.
enum class FinLot { Suite, Fin, Arret, Annule, Echec };

}  // namespace

namespace {
int32_t graineFixee = 0;
}  // namespace

int32_t FixeGraineHorloge(int32_t seed) { return std::exchange(graineFixee, seed); }

int32_t GraineHorloge() {
  if (graineFixee != 0) return graineFixee;
  std::mt19937 source(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  const double R = std::uniform_real_distribution<double>(0.0, 1.0)(source);
  // R = 0.5 gives -(16384 + 1) = -16385. The added 1 keeps the seed away from 0, the value that
  // means no fixed seed.
  return -(static_cast<int32_t>(std::floor(R * 32768)) + 1);
}

SuiviTirage* DefinitSuiviTirage(SuiviTirage* suivi) {
  SuiviTirage* precedent = suiviCourant;
  suiviCourant = suivi;
  return precedent;
}

std::string CheminFichierTirage(const std::string& name) {
  // An unsuitable name is refused, not repaired: "a..b" gives "" too, although it holds no
  // separator.
  for (char ch : name)
    if (vb::IsPathSeparator(ch)) return {};
  if (name.find("..") != std::string::npos) return {};
  return vb::WorkingFile("!Tirage-" + name + ".tmp");
}

EchantillonTire TireEchantillon(const LoiDonnee& loi, int16_t lowerOn, int16_t upperOn, int32_t wanted, int16_t C,
                                const std::string& name, double Minabscisse, double Maxabscisse) {
  const std::string& Tdis = loi.Tdis;
  const std::string& Transfo = loi.Transfo;
  const double ValTransPuissance = loi.ValTransPuissance, D = loi.D, E = loi.E;
  const double TransPosition = loi.TransPosition, TransEchelle = loi.TransEchelle;
  const ComposantesLoi& Composantes = loi.Composantes;
  const auto& [Poids, Param1, Param2, Param3, Param4, NonCentre, Position, Echelle] = Composantes;
  auto fermeFenetre = [] {
    if (suiviCourant) suiviCourant->Ferme();
  };
  EchantillonTire r;
  r.N = wanted;
  // A reference into the result, so that lowering N after a stop also changes the count returned.
  int32_t& N = r.N;
  std::vector<double>& counts = r.comptes;
  FichierTirage fichier;
  int16_t err = statut_loi::Succes;
  // The common way out of a failed run: closes the file and the window and clears the stop
  // request. Classes and list lines gathered so far stay in r; only the status tells that they are
  // incomplete.
  auto echec = [&](int16_t cause) {
    fichier.Ferme();
    fermeFenetre();
    ArretTirage = 0;
    r.statut = StatutLoi{cause};
    return r;
  };
  try {
    if (!name.empty()) {
      const std::string path = CheminFichierTirage(name);
      if (path.empty()) return echec(kTirageFichierImpossible);
      fichier.Ouvre(path);
    }
    if (N < 1) return echec(statut_loi::Echec);
    // Kept as a double, since 1000 * N leaves int32_t from N = 2147484 on.
    const double limiteEssais = 1000.0 * N;
    // The loop compares x with D and E whatever lowerOn and upperOn say, so a side not in force
    // needs a bound wide enough to refuse nothing.
    if ((lowerOn != 0 && (D >= Maxabscisse || (upperOn != 0 && E <= D))) || (upperOn != 0 && E <= Minabscisse))
      return echec(kTirageIntervalleVide);
    int32_t seed = GraineHorloge();
    // A request left over from an earlier run would otherwise end this one after its first batch.
    ArretTirage = 0;
    const size_t K = Poids.size() - 1;
    std::vector<double> cumul(K + 1, 0.0);
    for (size_t i = 1; i <= K; ++i) cumul[i] = cumul[i - 1] + Poids[i];

    const bool entier = LoiEntiere(Tdis);
    int32_t acceptes = 0;
    double essais = 0, somme = 0, sommeCarres = 0;
    bool tirageEchoue = false;

    // An integer-valued law takes the values c + d·k of its draws k, with the
    // location and scale that its distribution function applies (one
    // component's own, else those of the call). Its classes count the steps
    // of |d| from c, in the order of the values: k, or -k for a negative d.
    const auto [cEntier, dEntier] = DeplacementDeLaLoiEntiere(Composantes, TransPosition, TransEchelle);
    // Classes of the continuous codes, then of the integer codes. The bounds
    // stay on the scale of X: the draws of one value do not read them, and
    // taking them through the inverse of the transformation could only fail a
    // run (the logarithm of a lower bound 0 under "X=exp(V)").
    double largeur = 0, basV = 0, hautV = 0, H = 1;
    int16_t absolu = 0;
    if (!entier) {
      counts.assign(static_cast<size_t>(2 * C) + 1, 0.0);
      largeur = (Maxabscisse - Minabscisse) / (2 * C);
      absolu = PrendValeurAbsolue(Transfo) ? 1 : 0;
    } else {
      basV = (Minabscisse - cEntier) / std::fabs(dEntier);
      hautV = (Maxabscisse - cEntier) / std::fabs(dEntier);
      // Steps per class, so that a wide range still fits in kClassesEntieres classes. A span of
      // 6000 gives H = Int(2.4) + 1 = 3; a span of 100 gives H = 1 and 101 classes, one for each
      // step.
      H = vb::Int((hautV - basV) / kClassesEntieres) + 1;
      double classes = kClassesEntieres;
      if (H <= 1) classes = vb::CLng(hautV - basV + 1);
      counts.assign(static_cast<size_t>(classes) + 1, 0.0);
    }
    // The batch size also sets how often the window is refreshed and a stop or cancel noticed.
    const int32_t parLot = !entier ? kEssaisParLotContinu : (Tdis.rfind("1BB", 0) == 0 ? 100000 : 5000);

    // The run's flag keeps a failure, else the first positive flag a draw left.
    auto tireContinu = [&](size_t j) {
      const ResultatLoi v = TireValeurDistribution(Tdis, Transfo, ValTransPuissance, absolu, Param1[j], Param2[j],
                                                   Param3[j], Param4[j], NonCentre[j], Position[j], Echelle[j], Param1,
                                                   seed);
      err = StatutCommun(err, v.statut);
      // The component's own location and scale are already in v.valeur; those of the call come
      // last, after the transformation.
      return vb::Checked(v.valeur * TransEchelle + TransPosition);
    };
    auto tireEntier = [&](size_t j) {
      const ResultatLoi k = Tdis.rfind("1BB", 0) == 0
                                ? TireBetaBinomialeParCode(Tdis, Param1[j], Param2[j], Param3[j], Param4[j],
                                                           NonCentre[j], Position[j], Echelle[j], seed)
                                : TireDiscretParCode(Tdis, Param1[j], Param2[j], Param3[j], Param4[j], NonCentre[j],
                                                     Position[j], Echelle[j], seed);
      err = StatutCommun(err, k.statut);
      return k.valeur;
    };
    // v: the value on the scale of the classes (k for an integer-valued law).
    auto compte = [&](double x, double v) {
      if (!entier) {
        // With Minabscisse -2, Maxabscisse 2 and C = 2 the width is 1, and x = 0.5 falls in class
        // Int(2.5) + 1 = 3. Element 0 gathers the values below the range; those beyond the last
        // class are left out of the counts but still enter the sums and the file.
        const double k = vb::Int((x - Minabscisse) / largeur) + 1;
        if (k >= 1 && k <= 2 * C) counts.at(static_cast<size_t>(k)) += 1;
        else if (k <= 0) counts[0] += 1;
      } else if (v >= basV && v <= hautV) {
        counts.at(static_cast<size_t>(vb::CLng(vb::Int((v - basV) / H) + 1))) += 1;
      } else if (v < basV) {
        counts[0] += 1;
      }
      ++acceptes;
      fichier.Valeur(x);
      somme += x;
      sommeCarres += x * x;
      if (!entier && N <= 1000) r.liste += FormateNombre(x, 20) + SautLigne;
    };

    FinLot fin = FinLot::Suite;
    while (fin == FinLot::Suite) {
      for (int32_t i = 0; i < parLot && (entier || acceptes < N); ++i) {
        const size_t j = ChoisitComposante(cumul, seed);
        double v = entier ? tireEntier(j) : tireContinu(j);
        const double x = entier ? vb::Checked(cEntier + dEntier * v) : v;
        // Makes v equal to (x - c) / |d|, the scale of basV and hautV. With c = 10, d = -2 and k =
        // 3, x is 4 and v is -3 = (4 - 10) / 2.
        if (entier && dEntier < 0) v = -v;
        essais += 1;
        // Tested before the bounds, so the value of a failed draw never reaches the counts or the
        // file.
        if (err < 0) {
          tirageEchoue = true;
          break;
        }
        if (x >= D && x <= E) compte(x, v);
        if (entier && acceptes >= N) break;
      }
      if (tirageEchoue) break;
      // Can hold after the first batch only, as acceptes never decreases. Integer laws go on until
      // the limit on tries.
      if (!entier && acceptes == 0) {
        fin = FinLot::Echec;
        break;
      }
      // Must precede the tests of ArretTirage: the buttons write it while this call lets events
      // through.
      if (suiviCourant) suiviCourant->Progression(acceptes, N);
      if (ArretTirage == -1) {
        fin = FinLot::Annule;
      } else if (ArretTirage == 1) {
        fin = FinLot::Arret;
      } else if (acceptes >= N || essais >= limiteEssais) {
        fin = FinLot::Fin;
      }
    }
    if (fin == FinLot::Echec) return echec(kTirageAucuneValeurDansBornes);
    if (fin == FinLot::Annule) {
      r.arret = -1;
      return echec(statut_loi::Echec);
    }
    if (fin == FinLot::Arret) {
      r.arret = 1;
      N = acceptes;
    }
    // Normal end.
    if (essais >= limiteEssais) return echec(kTirageTropEssais);
    fermeFenetre();
    // A failed draw leaves fewer values than wanted: the count says how many.
    fichier.Compte(tirageEchoue ? acceptes : N);
    fichier.Ferme();
    r.statut = StatutLoi{err};
    if (err < 0) return r;
    r.moyenne = somme / N;
    // Mean of the squares less the square of the mean, divided by N and not N - 1: the values 1
    // and 3 give 5 - 4 = 1. Rounding can bring equal values to 0 or slightly below, hence the test
    // before the root.
    const double v = sommeCarres / N - r.moyenne * r.moyenne;
    r.ecartType = v > 0 ? std::sqrt(v) : -1;
    return r;
  } catch (const ErreurFichier&) {
    return echec(kTirageFichierImpossible);
  } catch (const std::exception&) {
    return echec(statut_loi::Echec);
  }
}
