// A sample of N values drawn from a distribution given by its code: class
// counts over a plotting range, mean and standard deviation, an optional
// sample file "!Tirage-<name>.tmp" in the working folder, and the progress of
// the run shown between batches, where the Stop and Cancel buttons act.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/codes/law_result.h"
#include "app/distributions/evaluation/law_components.h"

// The stop request: 0 go on, 1 stop and keep what was drawn, -1 cancel.
extern int16_t ArretTirage;

// How a run reaches its progress window. After each batch the run calls
// Progression, which shows the counts, brings the window to the front and lets
// pending events through (the buttons write ArretTirage there); Ferme unloads
// the window at the end of the run. The window layer registers its own; with
// none registered the run shows nothing.
class SuiviTirage {
 public:
  virtual ~SuiviTirage() = default;
  virtual void Progression(int32_t accepted, int32_t wanted) = 0;
  virtual void Ferme() = 0;
};
// Returns the previous one; nullptr for none.
SuiviTirage* DefinitSuiviTirage(SuiviTirage* suivi);

// The path of a sample's file; "" for a name that would leave the working
// folder (a path separator or "..").
std::string CheminFichierTirage(const std::string& name);

// The seed of a run: -(Int(R * 32768) + 1) from a generator seeded by the clock.
int32_t GraineHorloge();
// Makes every later GraineHorloge return seed (-32768 … -1) so that a run can
// be repeated; 0 gives the clock back. Returns the previous setting.
int32_t FixeGraineHorloge(int32_t seed);

// Statuses of a failed run that tell its cause, beside Echec (a cancel, N < 1,
// a run-time error or a failed draw) and Refus (a code without a sampler).
inline constexpr int16_t kTirageIntervalleVide = -3;          // bounds refused: nothing of the range left
inline constexpr int16_t kTirageTropEssais = -4;              // 1000 * N tries without N values
inline constexpr int16_t kTirageAucuneValeurDansBornes = -5;  // a first batch without a value within the bounds
inline constexpr int16_t kTirageFichierImpossible = -6;       // the sample file could not be opened or written

// What a run gives back. N is the count wanted, after a stop the count drawn.
// arret 0 completed, 1 stopped, -1 cancelled. The status is one of the causes
// above after a failure, a draw's own after a failed draw (no statistics; the
// file's count is the values written), else the first positive flag that a
// draw left, or Succes. The counts are redimensioned once the run passed its
// checks (the continuous ones run 0 to 2C); the mean and the standard
// deviation (-1 for no spread) are set only with a status of 0 or more. When N
// <= 1000 each continuous value is a line of liste.
struct EchantillonTire {
  StatutLoi statut{statut_loi::Succes};
  std::vector<double> comptes;
  int32_t N = 0;
  double moyenne = 0, ecartType = 0;
  int16_t arret = 0;
  std::string liste;
};

// The law's arrays are indexed from 1 (element 0 unused); K is the upper bound
// of Poids. The run reads the law's code, transformation and power, bounds D
// and E, components, location and scale; the sides in force come apart in
// lowerOn and upperOn (CTronc and the probabilities are the evaluation's). N
// is the count wanted.
EchantillonTire TireEchantillon(const LoiDonnee& loi, int16_t lowerOn, int16_t upperOn, int32_t N, int16_t C,
                                const std::string& name, double Minabscisse, double Maxabscisse);
