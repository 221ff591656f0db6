// Path pieces and small file operations of the windows. "/" and "\" both
// separate folders; names keep their case and are compared exactly. All of them
// but CopieDeSecours ignore their own failures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The path up to and including its last separator; "" when it has none.
std::string ExtraitDossier(std::string_view path);
// The path before its last point; "" when it has none.
std::string EnleveExtension(std::string_view path);
// The path from its last point on, point included; "" when it has none.
std::string ExtraitExtension(std::string_view path);
// The file name without folder and extension; folder gets the folder with a
// trailing separator, extension the text after the last point.
std::string DecomposeChemin(std::string_view path, std::string& folder, std::string& extension);
// The folder without trailing separators, unless it ends with ":\" or is the root.
std::string EnleveBarreFinale(std::string_view folder);
// The name of the first file that the path (wildcards "*" and "?" allowed in its
// last part) matches; "" when none or for an invalid path.
std::string ChercheFichier(std::string_view path);
// True when the path is empty or no file matches it.
bool EstFichierAbsent(std::string_view path);
// The examples' folder of the language in the user's working folder, without
// a final "/": "GUIDE" (langue 0) or "GUIDE English" (1). The usual working
// folder, not one that a second copy of the program works in: the examples
// are the user's files, the same for every copy. "" when there is no working folder.
std::string DossierGuide(int langue);
// The folder itself when files are found through it; else the examples folder
// "GUIDE/" of the working folder when it holds files; else the working folder.
std::string ChercheDossierExistant(std::string_view folder);
bool ChangeDossierCourant(std::string_view folder);
// Copies source onto target when they name different files; deleteSource then
// deletes the source.
void CopieFichier(std::string_view source, std::string_view target, int16_t deleteSource);
// Moves source onto target by an atomic rename: a failed move leaves the target as it was.
void DeplaceFichier(std::string_view source, std::string_view target);
// Has write make a new file beside path (in a private folder of an
// unpredictable name), which then replaces path with path's permissions, so that a
// failed write leaves the old file whole and no partial one. Returns 0, or the
// run-time error number of the failure (75 when it has none).
int RemplaceFichierEntier(const std::string& path, const std::function<void(const std::string& newPath)>& write);
// Copies an existing file to MotSecours in upper case with the file's extension,
// in its folder, before it is overwritten; a failure of the copy raises RuntimeError.
void CopieDeSecours(std::string_view path);
// Deletes the file by its path.
void SupprimeFichier(std::string_view path);
