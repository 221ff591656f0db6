// What the main window's openers, menus and toolbar call on the windows of
// each kind. A window class implements the contract of its kind; the main
// window reaches the current window through the window tables and calls
// through the contract, so no window header is included here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/mainwindow/window_tables.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/control.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/platform/toolkit/text_box.h"

// The data window KDVData (kind "D").
class ContratDonnees {
 public:
  virtual ~ContratDonnees() = default;
  // CNouveau set: a new document under Fichier, nothing read.
  virtual void OuvrirFichier(int16_t CNouveau, const std::string& Repertoire, const std::string& Fichier) = 0;
  virtual void InitialiseConversion() = 0;
  virtual void initialiseExemples(const std::string& Titre) = 0;
  // Annule becomes true when the user cancels.
  virtual void SauvegarderGData(int16_t& Annule) = 0;
  // The window's text box Texte.
  virtual tarvo::tk::RichTextBox& TexteDonnees() = 0;
};

// The Zadovud window FExpress (kind "E").
class ContratExpress {
 public:
  virtual ~ContratExpress() = default;
  virtual void OuvrirFichier(int16_t CNouveau, const std::string& Repertoire, const std::string& Fichier,
                             const std::string& OldRepertoireActif, const std::string& OldFichierActif) = 0;
  virtual void SauvegarderExpress(int16_t& Annule) = 0;
  virtual void ExecuterExpress() = 0;
};

// The command window FComZEP (kind "C").
class ContratCommandes {
 public:
  virtual ~ContratCommandes() = default;
  virtual void OuvrirFichier(int16_t CNouveau, const std::string& Repertoire, const std::string& Fichier,
                             const std::string& OldRepertoireActif, const std::string& OldFichierActif) = 0;
  virtual void SauvegarderCommandes(int16_t& Annule) = 0;
  virtual void ExecuterCommandesZEP() = 0;
  // Mode -1: interactive, with messages and error marks.
  virtual void VerifieSyntaxe(int16_t Mode) = 0;
};

// The output window Sortie (kind "S").
class ContratSortie {
 public:
  virtual ~ContratSortie() = default;
  virtual void OuvreFichierVisualiser(const std::string& Fout, const std::string& NomSauvegardeFichier,
                                      const std::string& Genre, const std::string& EnTete, bool CExecution) = 0;
  virtual void AgranditPages_Click() = 0;
  virtual void AgranditDistributions_Click() = 0;
  virtual void Go_Click() = 0;
  virtual void AffichePIFIni(int16_t I, std::string EnTete) = 0;
  virtual int16_t SauvegarderSorties(int16_t Enregistrer) = 0;
  // A control by name and index (-1 alone): CadrePages, CadreVaDistribution,
  // VaPage, VaDistribution, Go, Out; null when the window has none.
  virtual tarvo::tk::Control* Controle(const std::string& name, int index = -1) const = 0;
};

// A tutor window Melange.
class ContratMelange {
 public:
  virtual ~ContratMelange() = default;
  // Entry 1 to 5, room for Nd mixture components; shows the window.
  virtual void initialiseMelange(int16_t entree, int16_t Nd) = 0;
};

// The single plot window Densite with its curve-memory file.
class ContratDensite {
 public:
  virtual ~ContratDensite() = default;
  // "" a new file. A cancelled list of curves sets ChoixCourbeAnnule.
  virtual void InitFichier(const std::string& Fichier) = 0;
};

// The means window's controls that an output window writes a run's
// distribution into (each write runs the means window's own handler).
struct ControlesQuilvarSortie {
  tarvo::tk::CheckBox& CaseDonnees;
  tarvo::tk::ControlArray<tarvo::tk::TextBox>& Dl1;
  tarvo::tk::ControlArray<tarvo::tk::TextBox>& Variables;
  tarvo::tk::ControlArray<tarvo::tk::OptionButton>& OptionCircularite;
  tarvo::tk::ControlArray<tarvo::tk::OptionButton>& OptionEgalite;
  tarvo::tk::ControlArray<tarvo::tk::TextBox>& Don;
  tarvo::tk::ControlArray<tarvo::tk::OptionButton>& OptionAfficheEty;
  tarvo::tk::ControlArray<tarvo::tk::OptionButton>& OptionAfficheb;
  tarvo::tk::Frame& CadreEcran;
};

// The means window (kind "B") as an output window fills it: its controls
// and its computation.
class QuilvarSortie {
 public:
  virtual ~QuilvarSortie() = default;
  virtual ControlesQuilvarSortie ControlesSortie() = 0;
  // -1 when the curves were drawn, 0 otherwise.
  virtual int16_t CalculeFinale(int16_t CLaCourbe, int16_t cPrep) = 0;
};

// The integer dialog DialogueEntier of the command editor.
class ContratDialogueEntier {
 public:
  virtual ~ContratDialogueEntier() = default;
  virtual void INitEntier(int16_t Colonnes, int16_t CMini, int16_t CMaxi) = 0;
};

// The windows of one instance and the services of other subsystems that the
// menus call. Each subsystem sets its entries when it starts; while an entry
// is empty (a window tested on its own), its menu entry does nothing.
struct FenetresUniques {
  std::function<tarvo::tk::Form&()> Kaduni;
  std::function<tarvo::tk::Form&()> SortieSimple;
  // A new plot window (the form implements ContratDensite).
  std::function<tarvo::tk::Form&()> Densite;
  std::function<tarvo::tk::Form&()> DialogueEntier;
  // The print options dialog Impression (its Tag the file to print).
  std::function<tarvo::tk::Form&()> Impression;
  // A new tutor window (the form implements ContratMelange).
  std::function<std::unique_ptr<tarvo::tk::Form>()> Melange;
  // The database import (Feuille, kind, file) and the example chooser, which
  // writes into the box and returns the example's title.
  std::function<void(tarvo::tk::Form&, int16_t, std::string&)> ImporteBaseDonnees;
  std::function<std::string(tarvo::tk::RichTextBox&)> ChargeExempleDonnees;
};
extern FenetresUniques FenetresSeules;

// Set by the plot window when the user cancels its list of curves.
extern int16_t ChoixCourbeAnnule;
// One-shot requests to the next means window's load (-1 set): flash mode and
// correlation mode; the method chosen in the coverage window's pop-up menu.
extern int16_t DemandeEclair, DemandeCorrelation, MethodeCouverture;
// The tutor windows by menu entry 1 to 5: -1 while entry i has its window;
// the window sets its mark back to 0 when it unloads.
extern Tableau<int16_t> EmplacementsMelange;
// Their window objects by entry (element 0 unused), made at the first opening
// of the entry and kept until the program ends.
extern std::vector<std::unique_ptr<tarvo::tk::Form>> FenetresMelange;

// The contract of a window; error 91 when the form does not implement it.
template <class C>
C& Contrat(tarvo::tk::Form& form) {
  auto* c = dynamic_cast<C*>(&form);
  if (!c) vb::Raise(91);
  return *c;
}
