// Opening a file of a kind in a window of that kind: the window is chosen by
// the window model, the user is asked for the file when none is given, the
// kind's folder is remembered and the file is handed to the window.
#pragma once

#include <cstdint>
#include <string>

// A path that names something other than a file (a device, a pipe, a folder,
// or a link to one) is refused aloud, with the message of a failed opening:
// taken for a missing file, it would open as a new empty window under that
// name. False for a regular file, a missing one and "" or "¤".
bool RefuseSiPasFichier(const std::string& file);

// Message 6 ("introuvable" or "inutilisable") titled with the file's path,
// the arrow pointer back.
void AfficheMessage6(const std::string& file);

// file: a path, "" (ask the user) or "¤" (ask among the guide's files).
// nouvelle: -1 asks for a new window and a new document; it becomes -1 when
// the user names a file that does not exist.
void OuvreFichierExpress(std::string file, int16_t& nouvelle);
void OuvreFichierCommandes(std::string file, int16_t& nouvelle);
void OuvreFichierDonnees(std::string file, int16_t& nouvelle);
// origine: "FEXPRESS" or "FCOMZEP" for a window's own outputs, any other text
// for a free viewer. file and the save name are written back.
void OuvreFichierSortie(const std::string& origine, std::string& file, std::string& nomSauvegarde,
                        int16_t execution, int16_t nouvelle);
