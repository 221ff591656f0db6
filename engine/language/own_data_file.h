// The engine's own data file: its header records and their check, the
// object table it carries, and the director's reading of that table.
//
// Records, each one unformatted record:
//   1  header text (72 characters)
//   2  version (8 characters), the missing code, five integers (1, 2, 8, 11, 3)
//   3  objects in the file, reserved and temporary objects, objects, label, frequency
//   4  nine array lengths; 5  the upper bound of the names and two lengths
//   6  the names; 7  missing codes, minima, maxima; 8  category positions and
//      the text-object array; 9 and 10  category values and names (when any)
// The content code, the subjects and the end record that follow are written
// and read by the data-stage run and the data pass.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/language/object_table.h"

namespace tarvo {

// The header read from the file, 72 characters (shown in the problem summary).
extern std::string pgmhdr;

// The older layout that is still read.
inline constexpr std::string_view kOlderDataFileVersion = "PGMF1.0 ";

// Writes the header records and the object table to the save unit: every
// object, or the save list when SAUVEGARDE OBJETS gave one (objects and
// categories renumbered in its order).
void GmpEcr();

// The object-table step of the director for a problem on its own data file:
// oldn = the objects of the table read from the file (or kept with the file
// from the problem before); err = 1 when the file cannot be used (reported).
void ReadOwnObjectTable(std::int32_t& oldn, std::int32_t& err);

}  // namespace tarvo
