// The comparison of the group means: from the rows of the group window, its
// structure, comparison type and conditions, the observed effect, its
// standard deviation, the constants a and b of the scale e = b·s, the degrees
// of freedom, the usual F or t test and the analysis-of-variance listing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/groups/group_entries.h"

// The result kept for the hand-over to the means window.
struct ResultatComparaison {
  double Effet = 0;
  double DlQ = 0;
  int16_t DlGroupes = 0;
  int16_t DlOccasions = 0;
  double EcartTypeS = 0;
  double ConstanteB = 0;
  double Echelle = 0;
};

// What the routine reads beside the entries: the state of the window's
// controls at the call.
struct EntreesComparaison {
  DonneesGroupes Donnees;  // ChoixEgalite and NonSpecifique as the options stand
  std::string TexteDecimales;
  bool CadreEgaliteVisible = false;   // CadreConditions(2)
  bool CadreHypotheseVisible = false; // CadreHypo
  // -1: the global comparison whatever type is chosen.
  int16_t ForceGlobale = 0;
};

// The control a stop gives the focus to.
enum class CibleFocus { Aucune, Effectif, EcartType, Coefficient, Dlq, Covariances };

struct CompteRenduComparaison {
  bool Reussi = false;
  // A stop: its message and title (0 when a question was declined), and the
  // focus (row index from 1 for the row boxes); Covariances opens the panel.
  int16_t Message = 0, Titre = 0;
  CibleFocus Focus = CibleFocus::Aucune;
  int16_t LigneFocus = 1;

  // Texts written on the way, kept after a later stop.
  std::optional<std::string> GrandeurEffet, Ecarttype, EffetCal;
  std::optional<std::string> Poids;  // an empty weighting becomes "1"
  // Under "o": the diagonal covariance boxes (slot, text), also their tags.
  std::vector<std::pair<int, std::string>> Diagonale;
  int16_t ChoixEgalite = 0;  // 0: not written

  ResultatComparaison Resultat;
  // Under "o": the packed lower triangle of the occasions' covariances.
  std::vector<double> Covariances;

  // For the test and the listing.
  int16_t D = 0;
  int16_t v = 0;
  double q2 = 0, a = 0, b = 0, d = 0, s = 0, e = 0, F = 0, SC1 = 0, CM2 = 0;
  bool Approximation = false;
};

// question, title -> true when the answer is Yes (questions 5 under titles 11 and 12).
using QuestionComparaison = std::function<bool(int16_t question, int16_t title)>;

CompteRenduComparaison CalculeComparaison(const EntreesComparaison& in, const QuestionComparaison& demande);

// The 17 lines of ListeANOVA from a successful comparison and the text of
// the test (the tag of Test1), in the interface language.
std::vector<std::string> LignesANOVA(const CompteRenduComparaison& r, const std::string& texteTest);
