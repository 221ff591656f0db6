// The SAUVEGARDE paragraph: on which unit and file, with which header, in
// which format and content, and which objects the data stage saves.
#pragma once

#include <cstdint>
#include <string>

namespace tarvo {

// Settings of the paragraph, reset for every problem by SaveDefaults.
extern std::int32_t svdunt;  // save unit; negative: none, or the default save unit
extern std::string svdfil;   // kFileNameLength characters
extern std::string svdhdr;   // 72 characters: header of the engine's own data file
extern std::string svdfmt;   // 640 characters
extern std::string svdcon;   // 16 characters
extern std::int32_t savall;  // no OBJETS command: every object is saved
extern std::int32_t rewsav;  // rewind the save file before the data pass
extern std::int32_t savon;   // saving is active for this problem
extern std::int32_t savpgm;  // the save is the engine's own data file
extern std::string svdform;  // "FORMATTED" or "UNFORMATTED"

// Per-problem defaults of the save (with the content code of the problem record).
void SaveDefaults();

// Reads the paragraph in first .. last, chooses the connection form, checks
// the unit and connects the file; err = 1 when it is rejected.
void GmpSav(std::int32_t first, std::int32_t& last, std::int32_t& err);

// The save mode of the data pass: 0 no save, else the reading mode that
// reads the save back (free format, edit-descriptor format, own data file,
// binary double, binary single).
std::int32_t SaveMode();

// After the data stage: a save whose content is derived protocol takes the
// content code -1, so that the data pass writes no subjects to it.
void PrepareDerivedSave();

}  // namespace tarvo
