/*
 * Reads a simulation's coordinates file into memory and turns its class counts into relative
 * frequencies. The file is read in sequence, five pairs of heading numbers and then one abscissa
 * and count a class, so a value must be consumed even when it is not kept. FrequencesSimulees
 * works on the structure that LitCoordonneesSimulation fills, and FacteurMs computes an S for its
 * ms rescaling.
 */
#include "app/sampling/simulation_reading.h"

#include <cmath>

#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"

namespace {

// The file number stays closed whatever the reading met.
struct Fichier {
  int numero;
  ~Fichier() { vb::Close(numero); }
};

}  // namespace

SimulationLue LitCoordonneesSimulation(const std::string& path, bool ms, double S) {
  SimulationLue s;
  Fichier f{vb::FreeFile()};
  vb::Open(path, vb::OpenMode::Input, f.numero);
  int32_t inutile = 0;
  double autre = 0;
  float simple1 = 0, simple2 = 0;
  vb::Input(f.numero, s.N, inutile);
  vb::Input(f.numero, s.Moyenne, s.EcartType);
  vb::Input(f.numero, s.Asymetrie, autre);
  vb::Input(f.numero, s.Minimum, s.Maximum);
  vb::Input(f.numero, simple1, simple2);
  const double r = ms ? std::sqrt(S) : 1;
  // The skewness is left out: a positive factor does not change it.
  if (ms) {
    s.Moyenne *= r;
    s.EcartType *= r;
    s.Minimum *= r;
    s.Maximum *= r;
  }
  while (!vb::Eof(f.numero)) {
    // Tested before the read, so a file of exactly 1000 pairs passes and a 1001st pair raises.
    if (static_cast<int>(s.Abscisses.size()) == kClassesSimulation) vb::Raise(vb::err::Subscript);
    double x = 0, n = 0;
    vb::Input(f.numero, x, n);
    s.Abscisses.push_back(ms ? x * r : x);
    s.Effectifs.push_back(n);
  }
  return s;
}

double FacteurMs(const std::vector<double>& tailles) {
  double S = 0;
  for (double n : tailles) S += 1 / n;
  return S;
}

double FrequencesSimulees(const SimulationLue& s, TableCourbes& table) {
  if (s.N <= 1) return 0;
  const int K = static_cast<int>(s.Effectifs.size());
  table.Recree(K);
  table.Redimensionne(K, 2);
  double total = 0;
  for (double n : s.Effectifs) total += n;
  double mode = 0;
  for (int j = 1; j <= K; ++j) {
    // Counts of 2, 6 and 2 give 0.2, 0.6 and 0.2, and a mode of 0.6.
    table(j, 1) = s.Effectifs[static_cast<size_t>(j - 1)] / total;
    if (table(j, 1) > mode) mode = table(j, 1);
  }
  return mode;
}

ValeursParente ParametresParente(const std::string& code, const std::string& Param1, const std::string& Param2,
                                 double shape) {
  ValeursParente v{0, std::fabs(LitNombre(Param2)), shape};
  if (code == "nor") {
    v.location = LitNombre(Param1);
  } else if (code == "Gamma" || code == "kh2") {
    v.shape = std::fabs(LitNombre(Param1));
  } else if (code == "Uni") {
    v.location = LitNombre(Param1);
    // Bounds 2 and 5 give location 2 and scale 3. The sign is kept here, unlike the absolute value
    // of the other families, so reversed bounds give a negative scale.
    v.scale = LitNombre(Param2) - v.location;
  }
  return v;
}
