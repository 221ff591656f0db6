// The program-wide options that the start dialog and the settings store set,
// and the shared values of the main window that the other windows read.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Module switches, -1 shown and 0 hidden.
extern int16_t VoirExpress, VoirCommandes, VoirQuilvar, VoirKaduni, VoirDosterk, VoirVarnoud,
    VoirBormane, VoirOrvique, VoirDidacticien, VoirEclair, VoirNormal;

// Maximum number of open windows of each kind, 1 to 6.
extern int16_t MaxFenetresDonnees, MaxFenetresExpress, MaxFenetresCommandes, MaxFenetresSorties,
    MaxFenetresAnalyse, MaxFenetresDistributions;

extern int16_t NotationCalculatrice;  // 0 algebraic, 1 reverse Polish
extern std::string ColonnesImpression;

// One-shot requests between the start dialog and the start-up steps.
extern int16_t QuitterDemande;
extern int16_t DemandeNotations;


// Kept with the effect words that are built from them: the notations of the
// means windows (NotationsUtilisateur, EffetStandardise and the letters).
#include "app/texts/effect_words.h"
// Kept with the support routines: the remembered folders and files by kind
// (DossierGenre, FichierGenre), the overwrite mode (ModeRecouvrement), the
// toolbar frame's font (PoliceCadre) and where the manual opens (ManuelInterne).
#include "app/support/remembered_files.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"

// The program's title and the three parts of its version, "1.0.0".
const std::string& TitreApplication();
std::string VersionApplication();
