/*
 * Keeps one pointer per kind of window, through which plotters reach the window now open. Each
 * setter overwrites without a check, so the last registration wins; nothing here deletes a window,
 * and readers must test for nullptr.
 */
#include "app/plotting/plot_windows.h"

namespace {
FenetreDensite* densite = nullptr;
FenetreEtiquettes* etiquettes = nullptr;
FenetreEchantillonsDensite* echantillons = nullptr;
FenetreImpression* impression = nullptr;
}  // namespace

FenetreDensite* FenetreDensiteActive() { return densite; }
FenetreEtiquettes* FenetreEtiquettesActive() { return etiquettes; }
FenetreEchantillonsDensite* FenetreEchantillonsActive() { return echantillons; }
void DefinitFenetreDensite(FenetreDensite* window) { densite = window; }
void DefinitFenetreEtiquettes(FenetreEtiquettes* window) { etiquettes = window; }
void DefinitFenetreEchantillons(FenetreEchantillonsDensite* window) { echantillons = window; }
FenetreImpression* FenetreImpressionActive() { return impression; }
void DefinitFenetreImpression(FenetreImpression* window) { impression = window; }
