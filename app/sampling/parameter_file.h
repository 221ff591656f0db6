// The parameter file "!SAMPLR.TMP" of a sampling simulation: the seed, the
// populations with their families and values as the simulator library knows
// them, the statistic, its hypothesis or level, the sizes and the number of
// samples, one line each.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A parent in use: its code ("Uni", "Exp", "nor", "Gamma", "kh2"), the numbers
// of its two parameter boxes once repaired, and the text of its size box.
struct ParentTirage {
  std::string code;
  double Param1 = 0, Param2 = 0;
  std::string taille;
};

struct DescriptionTirage {
  // From -32768 to -1 (GraineHorloge of sampling_run.h).
  int32_t graine = -1;
  // Parents 1 and 2; nothing for a parent not in use.
  std::optional<ParentTirage> parents[2];
  // The index of the selected statistic option OptionStats(0..5), -1 for none.
  int16_t option = -1;
  // CaseHypothese(0) checked: the test is against the parent mean.
  bool hypotheseParente = true;
  // The hypothesised value and the confidence level, as read from their boxes.
  double hypothese = 0, niveau = 0;
  // The number of samples, the text of its box.
  std::string tirages;
};

// The library's statistic for the selected option: 1 mean, 2 standard
// deviation, 3 Student's t (m/s too), 4 and 5 the lower and upper limits.
int16_t NumeroStatistique(int16_t option);

// The number of samples' text brought within 100 to 10,000,000.
std::string NombreTiragesCorrige(const std::string& texte);

// The file's text, lines ended by CR LF. The library's family of each parent
// (1 uniform, 2 exponential, 3 normal, 4 gamma) and its values in the order
// the library reads them; numbers in the runtime's plain form (".5", "1E-05").
std::string TexteParametresTirage(const DescriptionTirage& d);

// Deletes the file at path, then writes the text (Windows-1252). False when
// the old file cannot go or the new one cannot be written: the library must
// not run on another run's parameters.
bool EcritParametresTirage(const std::string& path, const std::string& texte);
