// The mixture-prior window MelangeProp as the proportions window calls it.
// The mixture windows implement it and register their window here; until then
// the proportions window's mixture buttons open nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/mainwindow/window_tables.h"
#include "app/platform/toolkit/form.h"

class ContratMelangeProp {
 public:
  virtual ~ContratMelangeProp() = default;
  // Sets the window up from Feuille and the in-out table, shows it modally
  // and returns when it closes; COKMel is set on OK only, and CChangeDonnees
  // when the counts A and B were changed and accepted there.
  virtual void initialiseMelangeProp(
      tarvo::tk::Form& Feuille, int16_t& LeModele, std::array<int16_t, 3>& Voirparam, int16_t& VoirCadreNonCentre,
      int16_t& VoirCadrePos, int16_t& AutoriserPos, int16_t& AutoriserEch, std::string& CM, std::string& QParametres,
      std::string& QNonCentre, std::string& QPosition, std::string& QEchelle, std::array<int16_t, 3>& CPositifP,
      std::array<int16_t, 3>& CEntierP, std::array<double, 3>& CMinimumP, std::array<double, 3>& CMaximumP,
      int16_t& CPositifNonCentre, double& CMinimumNonCentre, double& CMaximumNonCentre, int16_t& Nd,
      int16_t& CLaCaseMelange, Tableau<std::string>& Param1M, Tableau<std::string>& Param2M,
      Tableau<std::string>& Param3M, Tableau<std::string>& NonCentreM, Tableau<std::string>& PositionM,
      Tableau<std::string>& EchelleM, Tableau<std::string>& PoidsM, Tableau<int16_t>& CaseM,
      Tableau<int16_t>& ChoixM, int16_t& OptionD, int16_t& COKMel, std::string& A, std::string& B,
      int16_t& CChangeDonnees) = 0;
};

// The mixture-prior window to call; empty while none is registered.
extern std::function<ContratMelangeProp*()> FenetreMelangeProp;
