// Help-context numbers of the windows, in force after start-up.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

extern int16_t AideAccueil, AideDonnees, AideCommandes, AideDialogueBinaire, AideDialogueEntierCommande,
    AideDialogueFichier, AideDialogueFormat, AideDialogueListeNoms, AideDialogueDescription, AideDialogueEntier,
    AideCalculatrice, AideQuilvar, AideListeDis, AideImpressionTexte, AideSorties, AideListe, AideDosterk,
    AideVarnoud, AideBormane, AideOrvique;
// The eight pages of the Zadovud window.
extern std::array<int16_t, 8> AideExpressPages;

// Numbers that the windows pass as they are; the correlation and Kaduni pages
// exist twice, the interface language (0 or 1) added to the number.
inline constexpr int16_t kAideMoyennes = 5000, kAideEchelle = 5001, kAideExemplesMoyennes = 5003,
                         kAideGroupes = 5004, kAideRegression = 5005, kAideStructureGroupes = 5006,
                         kAideInterpretation = 5007, kAideCourbes = 5008, kAideEtiquette = 5009,
                         kAideCorrelation = 5020, kAideKaduni = 5200, kAideMelange = 5500;
// The pages of the windows that have no number of their own in the tables
// above: the coverage window by design (one sample, two samples), the Poisson
// strata window, and the prior of a proportion or a rate built as a mixture.
inline constexpr int16_t kAideCouvertureUnEchantillon = 8000, kAideCouvertureDeuxEchantillons = 8001,
                         kAideStratesPoisson = 8002, kAideMelangeProportion = 6001;
// The companion windows of the proportions window: each opens its section of
// the proportions window's page, an anchor of that page, not a page of its own.
inline constexpr int16_t kAideDosterkPrediction = 6002, kAideDosterkStatistiques = 6003,
                         kAideDosterkLimites = 6004;

struct SectionAide {
  int32_t page;
  const char* ancre;
};
// The page and anchor of a section number; nullptr for a number that names a page.
const SectionAide* SectionDAide(int32_t id);

// Sets the numbers, then deletes a leftover temporary curve file of the working folder.
void InitialiseAides();

// Every window help number above, as InitialiseAides and the file tables set
// them, with both language variants; the command window's numbers are its own.
std::vector<int32_t> ContextesAideFenetres();
