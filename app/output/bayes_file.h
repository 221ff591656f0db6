// The Bayes-results file that the engine writes beside a listing: its scan into
// record positions and list entries, the description of a record, and the
// values of a record, read in free format (blanks, commas and line ends
// separate values; an integer such as 1.5 rounds half to even; a text that is
// no number is a read failure). The result grids read it through here too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t kMaxEnregistrementsBayes = 999;

// The values of a record's "@" line: numbers of variables, kind, equality of
// variances, circularity, the compared variables, the five reals and the
// degrees of freedom.
struct EnregistrementBayes {
  int16_t I1 = 0, I2 = 0, I3 = 0, I4 = 0, I5 = 0;
  std::string T;
  double X1 = 0, X2 = 0, X3 = 0, X4 = 0, X5 = 0;
  int16_t I6 = 0, I7 = 0;
};

// The next free-format value of an open file; a failure raises a run-time error.
int16_t LitEntierLibre(int fileNumber);
double LitReelLibre(int fileNumber);
std::string LitTexteLibre(int fileNumber);

// The description of a record: " [variables...] " and its phrases, in the
// interface language.
std::string ComposeLibelle(const std::string& variables, int16_t kind, int16_t equality, int16_t circularity,
                           int16_t degrees);
// Reads the record at position (its "@" line) of the open file and composes its
// description; read failures leave 0 and empty texts. The file is left just
// after I7.
std::string DecritEnregistrement(int fileNumber, int32_t position);

struct ParcoursBayes {
  // Element k - 1 is record k's position: the byte, from 1, of its first line
  // after its header lines. As many elements as the record number reached.
  std::vector<int32_t> positions;
  // "@001 heading description", one per record whose line begins with "@".
  std::vector<std::string> entrees;
};

// Scans the file: at most 999 records; a failure ends the scan keeping what
// was read.
ParcoursBayes ParcourtFichierBayes(const std::string& path);

// The values of the record at position, from a file opened and closed here.
// Raises a run-time error when the file or the values cannot be read.
EnregistrementBayes LitEnregistrementBayes(const std::string& path, int32_t position);
