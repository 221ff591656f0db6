// What an operation by code returns: its value and its status, the family
// routines' flag carried as it was met, so that the window that asked is the
// one that tells it.
#pragma once

#include <cstdint>
#include <type_traits>

// The status values the family routines and the operations by code give.
namespace statut_loi {
inline constexpr int16_t Succes = 0;
inline constexpr int16_t Echec = -1;  // the value carries no meaning
inline constexpr int16_t Refus = -2;  // the law, its form or its parameters refused (moments, draws)
// The failure a few family routines report as 1; the operations by code give
// it as Echec.
inline constexpr int16_t EchecRoutine = 1;
// Usable values: an approximation (moment-matched, a limiting form, an
// integration at its level limit, a quantile accepted within 1e-6 in
// probability), a degraded transformed hypergeometric series, a degraded
// log gamma ratio.
inline constexpr int16_t HypergeometriqueDegradee = 3;
inline constexpr int16_t RapportGammaDegrade = 9;
inline constexpr int16_t Approche = 22;
}  // namespace statut_loi

struct ResultatLoi {
  double valeur = 0;
  int16_t statut = statut_loi::Succes;

  // A negative status leaves no value; a positive one comes with a usable
  // value.
  [[nodiscard]] constexpr bool Echoue() const { return statut < 0; }
};
// Two words returned in registers: a result costs a call no more than the
// flag by reference did.
static_assert(std::is_trivially_copyable_v<ResultatLoi> && sizeof(ResultatLoi) <= 16);

// What an operation that writes its values where its caller asked (the
// ordinates of a curve, a sample) returns: its status alone, in the codes above.
struct StatutLoi {
  int16_t statut = statut_loi::Succes;

  [[nodiscard]] constexpr bool Echoue() const { return statut < 0; }
};

// The status of a value computed from two results: a failure first, else the
// first positive flag.
constexpr int16_t StatutCommun(int16_t a, int16_t b) { return a < 0 ? a : (b < 0 || a == 0 ? b : a); }

// The value, with the status written into a caller's flag: for the callers
// that hand a flag on.
inline double ValeurEtStatut(ResultatLoi r, int16_t& statut) {
  statut = r.statut;
  return r.valeur;
}
