// Group sizes of the sample-size window: the range of a table of P by n, the
// point of a curve under the pointer, and the search for the smallest n from
// 2 to 10000 whose predictive probability reaches a target.
#pragma once

#include <cstdint>
#include <functional>

// n for a typed size: the absolute value rounded half to even; a size below 2
// (below 1 when the future variance is known) becomes that least size and
// corrige is set.
int32_t EffectifLu(double valeur, bool qInfini, bool& corrige);

// The points n, n + pas, ..., N of a table: N = n gives N = n + 1, N < n
// exchanges them, and the step Int((N - n)/500) + 1 keeps at most 501 points,
// the last one N itself.
struct PlageEffectifs {
  int32_t premier = 0, dernier = 0;
  int16_t pas = 1;
  int32_t points = 0;
  bool echange = false;
};
PlageEffectifs PlageTable(int32_t n, int32_t N);
// Size of point j (from 1) of the range.
int32_t EffectifPoint(const PlageEffectifs& plage, int32_t j);

// The point j (1 .. k) of a curve of k points at the fraction f of its
// horizontal range, clamped to [0, 1]; a half goes down.
int32_t PointLu(double f, int32_t k);

// P(n) with its limit; statut and erreur are the probe's in-out flags.
using ProbabiliteEffectif = std::function<double(double n, double& limite, int16_t& statut, int16_t& erreur)>;

struct ResultatRecherche {
  enum Issue { Trouve, AuDela, Echec } issue = Echec;
  int16_t n = 0;
  double P = 0, limite = 0;
};
// Pt is taken by its absolute value; the flags start at 0 for the first probe.
ResultatRecherche RechercheEffectif(double Pt, const ProbabiliteEffectif& P);
