// Labels in the caption markup on the printer: the printer's renderer of the
// markup, and the half width of a label in the print options dialog's font,
// by which the printed plot centres its texts.
#pragma once

#include <cstdint>
#include <string>

// The name of the printer's Symbol font, set by the print options dialog when
// it loads; "" when the printer has none (the label font then stands in).
extern std::string PoliceSymbole;

// Writes Texte on the printer from its current position (Imprime 0: measures
// only) at Taille points, scripts at TaillePetite; CurrentX ends just after
// the last character. A failing printer step is skipped.
void ImprimeTexteEnrichi(int16_t Imprime, const std::string& NomPolice, float Taille, float TaillePetite,
                         int16_t Gras, const std::string& Texte);

// Half the printed width, cm, of Texte in the dialog's font at the size of
// Listecorps(Corps) (0 values, 1 legends); Texte comes back trimmed. 0 for an
// empty label or when the printer fails.
float MesureDemiLargeur(int16_t Corps, std::string& Texte);

// The script size that goes with the size selected in a size list: the entry
// Int(S / 3) places before it (the first entry when there is none).
float TaillePetiteCorps(int16_t Corps);
