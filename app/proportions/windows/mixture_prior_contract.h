// The mixture-prior window MelangeProp as the proportions window calls it,
// and the proportions window as that window reads it. The program registers
// the window here; without one the proportions window's mixture buttons open nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/mainwindow/window_tables.h"
#include "app/platform/toolkit/control.h"

// The calling window: the mixture-prior window reads a few of its controls by
// name ("Courbe", "Etiqmoments", "CadreDecimales", "CaseMelange", "Decimales")
// and never changes them.
class AppelantMelangeProp {
 public:
  virtual ~AppelantMelangeProp() = default;
  // The control of that name and array index (-1 alone); null when there is none.
  virtual tarvo::tk::Control* ControleAppelant(const std::string& nom, int index) = 0;
};

class ContratMelangeProp {
 public:
  virtual ~ContratMelangeProp() = default;
  // Sets the window up from Feuille and the in-out table, shows it modally
  // and returns when it closes; COKMel is set on OK only, and CChangeDonnees
  // when the counts A and B were changed and accepted there.
  virtual void initialiseMelangeProp(
      AppelantMelangeProp& Feuille, int16_t& LeModele, std::array<int16_t, 3>& Voirparam, int16_t& VoirCadreNonCentre,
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
