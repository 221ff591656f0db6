// The computation behind a mixture window's drawing, without widgets: the
// prior read from the component rows, the conjugate update of every
// component reweighted by its marginal likelihood, the posterior under the
// family's reference prior, the curves to draw with their colours, the
// summarised distribution (or its predictive), the results list, the moments
// panel and the plotting range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/codes/law_result.h"
#include "app/distributions/evaluation/law_components.h"

// Colours by role, 0x00BBGGRR: the prior in the system window-text colour.
inline constexpr int32_t kCouleurInitiale = int32_t(0x80000008);
inline constexpr int32_t kCouleurFinale = (75 << 16) | (37 << 8) | 177;
inline constexpr int32_t kCouleurReference = (221 << 16) | (85 << 8) | 74;

// One component row as typed: taking part (checked in mixture mode, selected
// in single mode), its weight and its first two parameters, as LitNombre reads them.
struct LigneComposante {
  bool choisie = false;
  double poids = 0, param1 = 0, param2 = 0;
};

// The window's inputs and the captions the list quotes.
struct EntreesMelange {
  // 0 the tutor window; 1 the proportion mixture window, whose drawing ends
  // on a zero weight among several rows, counts any zero parameter as
  // unusable, lists the prior's rows even then, heads every block with " | ",
  // searches its quantiles with tolerance 0 and leaves a missing moment blank.
  int16_t Genre = 0;
  std::string Famille;       // "b", "bn", "g", "p" or "n"
  std::string CodeInitiale;  // "Bet", "Gamma" or "nor"
  std::vector<LigneComposante> lignes;  // rows 1 to Nd, from element 0
  double x1 = 0, x2 = 0;                // the data row
  bool Donnees = false, Initiale = false, Jeffreys = false, JeffreysVisible = false;
  int16_t TypeFinale = 0;       // 0 prior/posterior, 1 predictive
  double NSupplement = 1;       // m, the future observations
  int16_t Decimales = 3;        // D of the values
  int16_t NombreDecimales = 3;  // decimals of the weights
  int16_t TypeRepartition = 1;
  std::string LibelleFinale;      // caption of OptionFinale(TypeFinale)
  std::string LibellePrediction;  // caption of OptionFinale(1)
  std::string LibelleDonnees, LibelleParametre1, LibelleParametre2, LibelleJeffreys, LibelleImpropre;
  std::string LibelleMoyenne, LibelleEcartType;
};

// How the routine ended. Dessin and SansCourbe reach the end step (drawn, or
// nothing to draw); Faute is a run-time fault: the lines so far stay, the
// results stay cleared and the end step is not run.
enum class FinMelange { Dessin, SansCourbe, Faute };

struct ResultatsMelange {
  FinMelange fin = FinMelange::SansCourbe;
  std::vector<std::string> lignes;
  std::vector<int16_t> ComposantesChoisies;  // -1 for a row taking part, 1 to Nd
  // The tutor: MessageImpropre shown, MessageInitiale hidden. The proportion
  // window: a parameter is 0 and MessageImpropre is highlighted.
  bool impropre = false;
  std::vector<LoiMelange> courbes;           // curve 1 to C from element 0
  std::vector<int32_t> couleurs;             // their colours
  LoiMelange resume;                         // the distribution summarised
  double supportMin = 0, supportMax = 0;
  // The moments panel: captions and tags of Moy and Ety, and their colour.
  std::string Moy, MoyTag, Ety, EtyTag;
  int32_t couleurMoments = kCouleurInitiale;
  // The plotting range and the axis marker.
  double AbscisseMin = 0, AbscisseMax = 0, marque = 0;
  // The mean and variance last computed, with their statuses, for the plotters.
  ResultatLoi moyenne{0, statut_loi::Echec}, variance{0, statut_loi::Echec};
};

// The tutor window's drawing up to the curves themselves.
ResultatsMelange CalculeMelange(const EntreesMelange& e);
