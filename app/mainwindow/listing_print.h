// Printing of engine listings: the print options dialog shown for a listing
// (LanceImpression), then the listing printed line by line in a font, with
// margins in centimetres, whole or as a range of its own pages, its page
// breaks kept or removed.
#pragma once

#include <cstdint>
#include <string>

// 2 while the print options dialog is shown for a listing, 0 otherwise.
extern int16_t GenreImpression;

// Shows the print options dialog modally for the file of the kind (2 an
// engine listing) and unloads it afterwards. Errors are ignored step by step.
void LanceImpression(int16_t Genre, const std::string& Fichier);

// Asks for the printer (0 when cancelled: nothing printed, the dialog left
// loaded), unloads the print options dialog and prints the listing. -1 when a
// line ran past the right edge of the sheet (after its message), 0 otherwise.
// The flags are -1 for true.
int16_t ImprimeFichierSortie(const std::string& Chemin, const std::string& NomPolice, float Taille,
                             int16_t SupprimeSauts, float Haut, float Gauche, int16_t ToutesPages,
                             int16_t Premiere, int16_t Derniere);
