// Every open and save goes through ChoisitFichier: a title from an action and
// an object letter, the filter of the file kind, and the folder and file
// remembered for the kind.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class QImage;

// The filter entry the dialog opens on, for kinds -2 to 18 at kind + 2; 0 is read as 1.
extern std::array<int16_t, 21> IndicesFiltreGenre;
// The lower-case extension, with its point, of the last file chosen for kinds 1, 2 and 3.
extern std::array<std::string, 3> DernieresExtensions;

// The chosen path, or "" when the user cancels. action: "C", "S" create, "E",
// "IE" save, "G" add to, "I", "EI" import, "O" open, "V" display, "X" run.
std::string ChoisitFichier(const std::string& folder, const std::string& file, int16_t kind, std::string action,
                           const std::string& object);
// True when the file exists, kind is not 0 and the path names a folder; then
// remembers that folder for the kind.
bool MemoriseDossier(const std::string& path, int16_t kind);

// Saves picture at path, written beside it and then put in its place, so that
// a failed write leaves no partial file. Returns 0, or the run-time error of
// the failure.
int EcritImage(const QImage& picture, const std::string& path);
// Asks for a picture file (kind 10) and saves picture there, written beside it
// and then put in its place, so that a failed write leaves no partial file; a
// failure shows its run-time error once. True when the picture was saved.
bool EnregistreImageChoisie(const QImage& picture);
