// The state of the plotting module: the frame of the last plot drawn on a new
// frame, its interval bounds, the limits' texts and which value marks were
// drawn, shared by the curve plotter, the histogram and the printed plot; and
// the shared values of the plot window that the curve plotter reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Left and top margins and height of the last frame, cm.
extern double MargeGaucheCadre;
extern double MargeHauteCadre;
extern double HauteurCadre;
// From the picture's left edge to the centre's (or the mean's) mark, cm.
extern double PositionCentre;
// Items 1, 2: relative bounds of the main interval; 3, 4: of the supplementary one.
extern std::array<double, 5> BornesZones;
// Items 1, 2: the limits' printed texts; 3, 4 stay empty.
extern std::array<std::string, 5> TextesBornes;
// 0 zero, 1 limit 1, 2 limit 2, 3 centre, 4 and 5 the supplementary values,
// 6 the extra value: non-zero when the mark was drawn.
extern std::array<int16_t, 7> MarquesValeurs;

// Placement of the plot window's six labels: 0 parked beside the plot,
// 1 centred on the sheet, 2 centred on the curve, 3 free.
extern std::array<int16_t, 6> CentrageEtiquettes;
// The sixteen values (items 1 to 16) that describe the shown curve, filled by
// the windows that open the plot window and kept with each stored curve.
extern std::array<double, 17> ValeursCourbe;
// The sixteen describing values (items 1 to 16) of the curve added from the
// curve list, and the pair of texts of its record.
extern std::array<double, 17> ValeursCourbeAjoutee;
extern std::string CodeCourbeAjoutee, CodeCourbeAjoutee2;
// 0: the limit areas are marked with lines; 1: they are filled.
extern int16_t MarqueLimites;
// 0 lines, 1 filled, for the supplementary limits.
extern int16_t MarqueLimitesSupplementaires;
// -1 while a curve of the curve list is shown as a second curve.
extern int16_t CourbeAjoutee;
// -1 when the legend editor's settings or the plot window's options changed
// since the last drawing.
extern int16_t EtiquettesModifiees;
// A pressed label's drag anchors, twips: the pointer inside the label, and
// the label's left and top at the press.
extern float GlisserDepartX, GlisserDepartY, GlisserGauche, GlisserHaut;
