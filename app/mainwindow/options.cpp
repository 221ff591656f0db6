#include "app/mainwindow/options.h"

int16_t VoirExpress = -1, VoirCommandes = -1, VoirQuilvar = -1, VoirKaduni = -1, VoirDosterk = -1,
        VoirVarnoud = -1, VoirBormane = -1, VoirOrvique = -1, VoirDidacticien = -1, VoirEclair = -1,
        VoirNormal = -1;

int16_t MaxFenetresDonnees = 3, MaxFenetresExpress = 3, MaxFenetresCommandes = 3, MaxFenetresSorties = 3,
        MaxFenetresAnalyse = 3, MaxFenetresDistributions = 3;

int16_t NotationCalculatrice = 0;
std::string ColonnesImpression = "80";

int16_t QuitterDemande = 0;
int16_t DemandeNotations = 0;

const std::string& TitreApplication() {
  static const std::string title = "Tarvo";
  return title;
}

std::string VersionApplication() {
  return std::to_string(TARVO_VERSION_MAJOR) + "." + std::to_string(TARVO_VERSION_MINOR) + "." +
         std::to_string(TARVO_VERSION_PATCH);
}
