// The program's own wiring, as main installs it: every hook that one subsystem
// lends another is filled, and every window that a caller casts to an
// interface is made by its factory with that interface.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/coverage/windows/faustel.h"
#include "app/data/windows/data_window.h"
#include "app/data/windows/database_access.h"
#include "app/distributions/draws/dose_simulations.h"
#include "app/explorer/confidence_band_table.h"
#include "app/explorer/spacing_search.h"
#include "app/explorer/spacing_test_texts.h"
#include "app/mainwindow/command_line.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/output/output_seams.h"
#include "app/output/output_window.h"
#include "app/program_wiring.h"
#include "app/proportions/conditional_limits.h"
#include "app/shared/windows/data_file_reading.h"
#include "app/shared/windows/engine_bridge.h"
#include "app/support/windows/main_window_seams.h"
#include "app/tests/program_fixture.h"

namespace tk = tarvo::tk;

namespace {

// Fills nothing itself: the fixture's SetUp has already called InstalleProgramme and loaded the
// main window, so each test body looks at the global hooks and window tables as they stand after
// both steps. The first test asks whether the hooks and factories are set, and calls two of the
// hooks to see that they return something. The second goes further and makes real forms, then asks
// by run-time cast whether they carry the interfaces. Implemente does this for the window tables,
// while the single windows reached through FenetresSeules are cast in place.
class ProgramWiring : public ProgramTest {};

// The form that the factory makes implements C.
template <class C>
bool Implemente(TableFenetres& table) {
  // The test owns this form: it is never loaded or entered in the table, and it is destroyed on
  // return.
  std::unique_ptr<tk::Form> form = table.Fabrique();
  // The cast starts from tk::Form and can cross to an interface that does not itself derive from
  // it. A null form also gives false, so a factory that makes nothing fails the check too.
  return dynamic_cast<C*>(form.get()) != nullptr;
}


TEST_F(ProgramWiring, EveryHookIsFilled) {
  const struct {
    const char* name;
    // Evaluated once, while the array is being built; nothing that runs later in the test changes
    // the recorded answer.
    bool filled;
  } hooks[] = {
      {"FenetresPrincipales.Calc", FenetresPrincipales.Calc != nullptr},
      {"FenetresPrincipales.ListeGene", FenetresPrincipales.ListeGene != nullptr},
      {"FenetresPrincipales.Internet", FenetresPrincipales.Internet != nullptr},
      {"FenetresPrincipales.InternetExterne", FenetresPrincipales.InternetExterne != nullptr},
      {"FenetresPrincipales.MiseAJourFenetreActive", bool(FenetresPrincipales.MiseAJourFenetreActive)},
      {"FenetresSeules.Kaduni", bool(FenetresSeules.Kaduni)},
      {"FenetresSeules.SortieSimple", bool(FenetresSeules.SortieSimple)},
      {"FenetresSeules.Densite", bool(FenetresSeules.Densite)},
      {"FenetresSeules.Etiquettes", bool(FenetresSeules.Etiquettes)},
      {"FenetresSeules.DialogueEntier", bool(FenetresSeules.DialogueEntier)},
      {"FenetresSeules.Impression", bool(FenetresSeules.Impression)},
      {"FenetresSeules.Melange", bool(FenetresSeules.Melange)},
      {"FenetresSeules.ImporteBaseDonnees", bool(FenetresSeules.ImporteBaseDonnees)},
      {"FenetresSeules.ChargeExempleDonnees", bool(FenetresSeules.ChargeExempleDonnees)},
      {"ServicesSorties.LanceImpression", bool(ServicesSorties.LanceImpression)},
      {"ServicesSorties.MotCherche", bool(ServicesSorties.MotCherche)},
      {"ServicesImport.OuvreFichierDonnees", bool(ServicesImport.OuvreFichierDonnees)},
      {"OuvertureParGenre.Commandes", bool(OuvertureParGenre.Commandes)},
      {"OuvertureParGenre.Express", bool(OuvertureParGenre.Express)},
      {"InitialiseMenuDistributions", bool(InitialiseMenuDistributions)},
      {"InitialiseFaustel", bool(InitialiseFaustel)},
      {"FenetreInterpretation", bool(FenetreInterpretation)},
      {"FenetreMelangeProp", bool(FenetreMelangeProp)},
      {"FenetreOptionsAxes", bool(FenetreOptionsAxes)},
      {"QuestionProportions", bool(QuestionProportions)},
      {"DechargeDialoguesArguments", bool(DechargeDialoguesArguments)},
      {"VueDonneesDialogue", bool(VueDonneesDialogue)},
      {"ResultatsEspacement", ResultatsEspacement != nullptr},
      {"MessageRechercheEspacement", MessageRechercheEspacement != nullptr},
      {"RemplitSortieSimple", RemplitSortieSimple != nullptr},
      {"DateCourteSorties", bool(DateCourteSorties)},
  };
  // EXPECT rather than ASSERT, so one run names all the empty hooks instead of stopping at the
  // first.
  for (const auto& h : hooks) EXPECT_TRUE(h.filled) << h.name;
  // The one hook without an implementation, by design: the dose-response
  // simulations have no model to run; the window says so when asked.
  EXPECT_EQ(SimulationDoses, nullptr);

  const struct {
    const char* name;
    // A reference, so the check reads the program's own table and copies neither it nor its
    // windows.
    TableFenetres& table;
  } tables[] = {{"D", FenetresDonnees},       {"E", FenetresExpress},     {"C", FenetresCommandes},
                {"S", FenetresSorties},       {"B", FenetresMoyennes},    {"P", FenetresProportions},
                {"V", FenetresCouvertures},   {"L", FenetresDistributions}, {"F", FenetresEffectifs},
                {"H", FenetresEchantillons},  {"groups", FenetresGroupes}};
  // Asks only that a factory is set; none is called here.
  for (const auto& t : tables) EXPECT_TRUE(bool(t.table.Fabrique)) << t.name;
  // A hook can be filled and still return null, so these two are called and their results checked.
  ASSERT_NE(FenetreInterpretation(), nullptr);
  ASSERT_NE(FenetreMelangeProp(), nullptr);
}

// The tables hand out plain tk::Form objects, so a window class that lacks an interface still
// compiles; only a run-time cast shows it.
TEST_F(ProgramWiring, EveryWindowCastToAnInterfaceImplementsIt) {
  EXPECT_TRUE(Implemente<ContratDonnees>(FenetresDonnees));
  // The concrete class, not just its contract: other tests reach this window by static_cast, which
  // checks nothing at run time.
  EXPECT_TRUE(Implemente<KDVData>(FenetresDonnees));
  EXPECT_TRUE(Implemente<ContratExpress>(FenetresExpress));
  EXPECT_TRUE(Implemente<FenetreExpressImport>(FenetresExpress));
  EXPECT_TRUE(Implemente<PageActiveExpress>(FenetresExpress));
  EXPECT_TRUE(Implemente<ContratCommandes>(FenetresCommandes));
  EXPECT_TRUE(Implemente<ContratSortie>(FenetresSorties));
  // Each of these four lines makes a new means window, so no answer depends on a form used by the
  // line before.
  EXPECT_TRUE(Implemente<QuilvarSortie>(FenetresMoyennes));
  EXPECT_TRUE(Implemente<EntreeQuilvar>(FenetresMoyennes));
  EXPECT_TRUE(Implemente<CorrelationQuilvar>(FenetresMoyennes));
  EXPECT_TRUE(Implemente<Quilvar>(FenetresMoyennes));
  EXPECT_TRUE(Implemente<ContratGroupes>(FenetresGroupes));
  EXPECT_TRUE(Implemente<ContratEffectifs>(FenetresEffectifs));
  EXPECT_TRUE(Implemente<Faustel>(FenetresCouvertures));
  // Densite gives a reference to a window; casting its address yields null on a mismatch, where
  // casting the reference would throw std::bad_cast.
  EXPECT_NE(dynamic_cast<ContratDensite*>(&FenetresSeules.Densite()), nullptr);
  EXPECT_NE(dynamic_cast<ContratDialogueEntier*>(&FenetresSeules.DialogueEntier()), nullptr);
  // Unlike the two windows above, this one is handed over to the caller, so it is kept in a named
  // pointer that outlives the cast result.
  const std::unique_ptr<tk::Form> tutor = FenetresSeules.Melange();
  EXPECT_NE(dynamic_cast<ContratMelange*>(tutor.get()), nullptr);
}

}  // namespace
