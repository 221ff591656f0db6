#include "app/program_wiring.h"

#include "app/commands/windows/command_window.h"
#include "app/coverage/windows/faustel.h"
#include "app/data/windows/data_window.h"
#include "app/data/windows/database_access.h"
#include "app/data/windows/example_chooser.h"
#include "app/explorer/windows/axis_options_dialog.h"
#include "app/explorer/windows/distribution_calculation.h"
#include "app/explorer/windows/distributions_menu.h"
#include "app/express/windows/express_window.h"
#include "app/groups/windows/group_window.h"
#include "app/interpretation/windows/interpretation_window.h"
#include "app/mainwindow/file_openers.h"
#include "app/mainwindow/listing_print.h"
#include "app/mainwindow/window_contracts.h"
#include "app/means/windows/means_window.h"
#include "app/mixtures/windows/melange.h"
#include "app/mixtures/windows/mixture_prior_window.h"
#include "app/output/list_window.h"
#include "app/output/output_seams.h"
#include "app/output/output_window.h"
#include "app/output/simple_results_window.h"
#include "app/planning/windows/kaduni.h"
#include "app/planning/windows/varnoud.h"
#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "app/plotting/windows/plot_window.h"
#include "app/plotting/windows/print_options.h"
#include "app/proportions/windows/dosterk.h"
#include "app/sampling/windows/bormane.h"
#include "app/support/windows/key_filters.h"

void InstalleProgramme() {
  // The windows that the window model and the support routines create or show.
  InstalleFenetresDonnees();
  InstalleFenetresExpress();
  InstalleFenetresCommandes();
  InstalleListeGene();
  InstalleFenetresSorties();
  InstalleMenuDistributions();
  InstalleFenetresDistributions();
  InstalleFenetresMoyennes();
  InstalleFenetreInterpretation();
  InstalleFenetresGroupes();
  InstalleFenetresProportions();
  InstalleFenetresCouvertures();
  InstalleFenetresMelange();
  FenetreMelangeProp = []() -> ContratMelangeProp* { return &FeuilleMelangeProp(); };
  FenetreOptionsAxes = []() -> ContratOptionsAxes* { return &OrviqueOptions(); };
  InstalleKaduni();
  InstalleFenetresEffectifs();
  InstalleFenetresEchantillons();
  InstalleDensite();
  InstalleImpression();
  BrancheFenetreTirages();
  // What the main window's menus call in other subsystems.
  FenetresSeules.SortieSimple = []() -> tarvo::tk::Form& { return SortieSimple(); };
  FenetresSeules.ImporteBaseDonnees = ImporteBaseDonnees;
  FenetresSeules.ChargeExempleDonnees = ChargeExempleDonnees;
  ServicesSorties.LanceImpression = LanceImpression;
  ServicesSorties.MotCherche = [] { return MotCherche; };
  ServicesImport.OuvreFichierDonnees = [](const std::string& file, int16_t isNew) {
    OuvreFichierDonnees(file, isNew);
  };
}
