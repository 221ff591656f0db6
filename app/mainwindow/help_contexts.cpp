/*
 * Holds the help number of each window in one table that serves two readers. InitialiseAides
 * copies the table into the globals, which are 0 until then, so it has to run before a window
 * reads its number. ContextesAideFenetres lists the same values together with the fixed constants,
 * and SectionDAide maps the numbers that stand for a part of a page.
 */
#include "app/mainwindow/help_contexts.h"

#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/file_kinds.h"
#include "app/support/file_operations.h"

int16_t AideAccueil = 0, AideDonnees = 0, AideCommandes = 0, AideDialogueBinaire = 0,
        AideDialogueEntierCommande = 0, AideDialogueFichier = 0, AideDialogueFormat = 0,
        AideDialogueListeNoms = 0, AideDialogueDescription = 0, AideDialogueEntier = 0, AideCalculatrice = 0,
        AideQuilvar = 0, AideListeDis = 0, AideImpressionTexte = 0, AideSorties = 0, AideListe = 0,
        AideDosterk = 0, AideVarnoud = 0, AideBormane = 0, AideOrvique = 0;
std::array<int16_t, 8> AideExpressPages{};

namespace {

struct ValeurAide {
  // Pointing at the global lets one row both set the variable and put its number in the list of
  // ContextesAideFenetres.
  int16_t* global;
  int16_t valeur;
};

const ValeurAide kValeurs[] = {
    {&AideAccueil, 0}, {&AideDonnees, 400}, {&AideCommandes, 600}, {&AideDialogueBinaire, 602},
    {&AideDialogueEntierCommande, 603}, {&AideDialogueFichier, 604}, {&AideDialogueFormat, 605},
    {&AideDialogueListeNoms, 606}, {&AideDialogueDescription, 607}, {&AideDialogueEntier, 306},
    {&AideCalculatrice, 381}, {&AideQuilvar, 901}, {&AideListeDis, 905}, {&AideImpressionTexte, 1074},
    {&AideSorties, 1122}, {&AideListe, 5007}, {&AideDosterk, 6000}, {&AideVarnoud, 7000},
    {&AideBormane, 9000}, {&AideOrvique, 10000},
};

// In the order of the numbers 6002, 6003 and 6004, since SectionDAide uses the distance from 6002
// as the index: 6004 gives entry 2, "limites".
const SectionAide kSections[] = {{6000, "prediction"}, {6000, "statistiques"}, {6000, "limites"}};

}  // namespace

const SectionAide* SectionDAide(int32_t id) {
  return id >= kAideDosterkPrediction && id <= kAideDosterkLimites ? &kSections[id - kAideDosterkPrediction]
                                                                    : nullptr;
}

void InitialiseAides() {
  for (const ValeurAide& v : kValeurs) *v.global = v.valeur;
  for (int i = 0; i < 8; ++i) AideExpressPages[size_t(i)] = int16_t(501 + i);
  // Only in the working folder, never in whatever folder is current.
  if (FichierCourbesTemporaire.empty()) return;
  // A leftover file that cannot be deleted must not stop the start-up, so a runtime error ends the
  // clean-up quietly.
  try {
    const std::string path = vb::WorkingFile(FichierCourbesTemporaire);
    if (!ChercheFichier(path).empty()) SupprimeFichier(path);
  } catch (const vb::RuntimeError&) {
  }
}

std::vector<int32_t> ContextesAideFenetres() {
  std::vector<int32_t> ids;
  // Read from the table, not from the globals, so the list is the same before and after
  // InitialiseAides. It may repeat a number: 5007 comes from both AideListe and
  // kAideInterpretation.
  for (const ValeurAide& v : kValeurs) ids.push_back(v.valeur);
  for (int i = 0; i < 8; ++i) ids.push_back(501 + i);
  for (int16_t id : {kAideInternet, kAideDensite, kAideImpressionCourbe}) ids.push_back(id);
  for (int16_t id : {kAideMoyennes, kAideEchelle, kAideExemplesMoyennes, kAideGroupes, kAideRegression,
                     kAideStructureGroupes, kAideInterpretation, kAideCourbes, kAideEtiquette, kAideMelange,
                     kAideCouvertureUnEchantillon, kAideCouvertureDeuxEchantillons, kAideStratesPoisson,
                     kAideMelangeProportion})
    ids.push_back(id);
  // Gives 5020 and 5200, then 5021 and 5201.
  for (int langue = 0; langue < 2; ++langue) {
    ids.push_back(kAideCorrelation + langue);
    ids.push_back(kAideKaduni + langue);
  }
  return ids;
}
