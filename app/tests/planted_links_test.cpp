// Links planted in the working folder in the place of every file of a fixed
// name that the program, the engines and the numerical libraries write there:
// the computation that writes the file runs, and the file the link points to,
// one of the user's, stays as it was.
#include <QTimer>
#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/commands/program_framing.h"
#include "app/commands/windows/command_window.h"
#include "app/coverage/windows/la_coherence.h"
#include "app/data/data_conversion.h"
#include "app/data/windows/import_window.h"
#include "app/distributions/draws/sampling_run.h"
#include "app/express/windows/express_window.h"
#include "app/distributions/special/casella_limits.h"
#include "app/frequentist/casella_bindings.h"
#include "app/groups/group_files.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/working_folder.h"
#include "app/platform/toolkit/application.h"
#include "app/sampling/parameter_file.h"
#include "app/sampling/samplr_library.h"
#include "app/support/text_helpers.h"
#include "app/tests/program_fixture.h"

namespace fs = std::filesystem;
namespace tkt = tarvo::tk::testing;

namespace {

const std::string kPropre = "the user's own file\r\n";

class PlantedLinks : public ProgramTest {
 protected:
  void TearDown() override {
    for (int i = 1; i <= FenetresCommandes.UBound(); ++i)
      if (FenetresCommandes.Cree(i)) static_cast<FComZEP&>(FenetresCommandes(i)).Editeur.SetText("");
    ProgramTest::TearDown();
    fs::current_path(fs::temp_directory_path());
  }
 public:
  // The listing shown converted from DOS text, which keeps the text before and after it.
  void ConvertitSortie() { main_->MenuConvertirSortie(1).Click(); }
  // A command window with a one-way program and its comparison, run: the
  // program file, the listing, the log and the Bayes results.
  void LanceProgramme() {
    const std::string donnees = Ecrit("groupes.don", "1 4.1\r\n1 5.3\r\n1 6.0\r\n2 6.2\r\n2 7.1\r\n2 5.9\r\n");
    main_->menuListeCommandesZEP(0).Click();
    ASSERT_GT(NumeroCommandes, 0);
    auto& commandes = static_cast<FComZEP&>(FenetresCommandes(NumeroCommandes));
    commandes.Editeur.SetText("$PROB OBJETS=2; FICHIER='" + donnees +
                              "';\r\n$OBJETS NOMS=GRP,Y;$/\r\n$PLAN GFAC=1; DEP=1; GSYM=A;$/\r\n"
                              "$COMP FORMULES = A1,A2;$/\r\n$STOP$/\r\n");
    main_->MenuExecuterCommandes(0).Click();
  }

  // A Zadovud window's one-way analysis of a chosen file, run.
  void LanceZadovud() {
    const std::string donnees = Ecrit("zadovud.don", "1 4.1\r\n1 5.3\r\n1 6.0\r\n2 6.2\r\n2 7.1\r\n2 5.9\r\n");
    main_->MenuListeExpress(0).Click();
    ASSERT_GT(NumeroExpress, 0);
    auto& w = static_cast<FExpress&>(FenetresExpress(NumeroExpress));
    tkt::QueueFileAnswer({false, donnees, 1});
    tkt::QueueMessageAnswer(tarvo::tk::vbYes);
    w.BoutonChoisirFichierDonnees(1).Click();
    w.ChangePage(6);
    w.ListeG.SetSelected(0, true);
    w.ChangePage(7);
    w.ListeO.SetSelected(1, true);
    w.ChangePage(8);
    w.TxtFormules.SetText("G");
    main_->MenuExecuterExpress(0).Click();
  }
  // A sheet of a workbook imported with the default options.
  void ImporteFeuille() {
    const std::string classeur = Chemin("feuille.xlsx");
    lxw_workbook* wb = workbook_new(classeur.c_str());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "essai");
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 2; ++c) worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), r + c, nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    QTimer::singleShot(0, [] {
      KDVDataBase& w = FenetreImport();
      if (!w.Loaded()) return;
      w.BoutonImporter.Click();
      w.OK.Click();
      w.Unload();
    });
    tkt::QueueFileAnswer({false, classeur, 1});
    main_->MenuImporterBase(3).Click();
    tarvo::tk::DoEvents();
  }

 protected:
  LongTemporaryDir utilisateur_;
};

// Every writer of a file of a fixed name in the working folder, with the
// names it writes (a number in a name is that of the first window) and the
// computation that writes them.
struct Ecrivain {
  const char* quoi;
  std::vector<std::string> noms;
  std::function<void(PlantedLinks&)> calcule;
};

double basLien = 0, hautLien = 0;
int32_t statutLien = 0;

const std::vector<Ecrivain>& Ecrivains() {
  static const std::vector<Ecrivain> ecrivains = {
      {"Blyth-Still-Casella limits and their correction", {"!BSC.TMP", "!BSC1.TMP"},
       [](PlantedLinks&) { LimitesBlythStillCasellaCorrigees(23, 3, 0.9173, basLien, hautLien, statutLien); }},
      {"Blyth-Still-Casella limits of the proportion windows", {"!BSC3.TMP"},
       [](PlantedLinks&) { LimitesBlythStillCasella3(23, 3, 0.9173, basLien, hautLien, statutLien); }},
      {"Blyth-Still-Casella limits of the coverage windows", {"!BSC4.TMP"},
       [](PlantedLinks&) { LimitesBlythStillCasella4(23, 3, 0.9173, basLien, hautLien, statutLien); }},
      {"sampling simulation", {"!SAMPLR.TMP", "!SAMPLR.OUT", "!SAMPLR.COO"},
       [](PlantedLinks&) {
         DescriptionTirage d;
         d.parents[0] = ParentTirage{"nor", 0, 1, "10"};
         d.option = 1;
         d.tirages = "100";
         const std::string parametres = vb::WorkingFile("!SAMPLR.TMP");
         EcritParametresTirage(parametres, TexteParametresTirage(d));
         LanceSamplr(parametres, {});
       }},
      {"engine run of a command window",
       {"!ENTREES.ZEP", "!SORTIES_C1.out", "!SORTIES.LOG", std::string(kFichierBayesEchange), "!SORTIES_C1.bay",
        "!SORTIES_C1.log", "!TEMPOC1", "!TEMPOC2"},
       [](PlantedLinks& t) {
         t.LanceProgramme();
         t.ConvertitSortie();
       }},
      {"engine run of a Zadovud window", {"!SORTIES_X1.out"}, [](PlantedLinks& t) { t.LanceZadovud(); }},
      {"import of a workbook's sheet", {"!TEMPOBASE.DON"}, [](PlantedLinks& t) { t.ImporteFeuille(); }},
      // Two windows' writers called as the windows call them, the windows
      // themselves needing a whole study: a refused file is their error.
      {"report of the confidence-band study", {"!!!!Tilt.txt"},
       [](PlantedLinks&) {
         EXPECT_THROW(vb::WriteFileBytes(vb::WorkingFile("!!!!Tilt.txt"), "KS\r\n"), vb::RuntimeError);
       }},
      {"table of a plotted density", {"!DENSITE.TMP"},
       [](PlantedLinks&) {
         EXPECT_THROW(vb::Open(vb::WorkingFile("!DENSITE.TMP"), vb::OpenMode::Output, 1), vb::RuntimeError);
         vb::Close(1);
       }},
      {"coherence table's log", {"!x.txt"},
       [](PlantedLinks&) {
         LaCoherence w;
         w.InitCoherence(1, "Clopper-Pearson", 8, 5, 0, 0.025);
         w.BoutonCalculer.Click();
       }},
      {"lock of the working folder", {"!Tarvo.lock"},
       [](PlantedLinks&) {
         const std::string dossier = vb::WorkingFolder();
         const vb::WorkingFolderLock verrou(dossier.substr(0, dossier.size() - 1));
         std::error_code ec;
         if (verrou.moved()) fs::remove_all(verrou.folder(), ec);
       }},
      {"groups window's data", {"!TEMPO1.DLM", "!AppIncid.don"},
       [](PlantedLinks&) {
         // Written beside the name and renamed over it: a link there goes, not its target.
         EcritFichierDLM(FichierTemporaireGroupes(1), 1, {"1 2 3"});
         EcritFichierAppIncid();
       }},
      {"conversion of a data text", {"!TEMPOC", "!TEMPOTD1.DON"},
       [](PlantedLinks&) {
         EXPECT_THROW(EcritFichierEchange(CopieAvantConversion("D", 1), "1,5\r\n"), vb::RuntimeError);
         EXPECT_THROW(EcritFichierEchange(FichierConversion(), "1.5\r\n"), vb::RuntimeError);
       }},
      {"simulated sample of a law", {"!Tirage-P1.tmp"},
       [](PlantedLinks&) {
         const std::vector<double> un{0, 1}, zero{0, 0};
         // Only the file written counts here, not how the run ended.
         const LoiDonnee loi{"Uni", "", 1, 1, 0, 1, 0, 0.3, {un, zero, zero, zero, zero, zero, zero, un}, 0, 1};
         (void)TireEchantillon(loi, 1, 1, 100, 100, "P1", 0, 1);
       }},
  };
  return ecrivains;
}

TEST_F(PlantedLinks, NoWriterOfAFixedNameWritesThroughALinkInItsPlace) {
  for (const Ecrivain& e : Ecrivains()) {
    SCOPED_TRACE(e.quoi);
    std::vector<std::string> cibles;
    for (const std::string& nom : e.noms) {
      const std::string cible = utilisateur_.path().toStdString() + "/" + nom;
      std::ofstream(cible, std::ios::binary) << kPropre;
      const std::string lien = vb::WorkingFile(nom);
      std::error_code ec;
      fs::remove(lien, ec);
      fs::create_symlink(cible, lien);
      cibles.push_back(cible);
    }
    tkt::Clear();
    e.calcule(*this);
    for (const std::string& cible : cibles) EXPECT_EQ(Lit(cible), kPropre) << cible;
  }
}

// Names of the working folder that the program reads and never writes.
const std::set<std::string> kLusSeulement = {
    "!Tempo0.txt", "!Tempo.txt",  // the dose simulations' files, which no model of the program writes
};

// Every name of the sources that begins with "!" belongs to a writer of the
// list (or begins one of its names, a number or a kind following), or is
// only read: a new file of a fixed name cannot be written unseen.
TEST(FixedNames, EveryNameOfTheSourcesIsListed) {
  std::vector<std::string> noms(kLusSeulement.begin(), kLusSeulement.end());
  for (const Ecrivain& e : Ecrivains()) noms.insert(noms.end(), e.noms.begin(), e.noms.end());
  const std::regex litteral("\"(!+[A-Za-z][A-Za-z0-9_.-]*)");
  std::set<std::string> absents;
  for (const char* racine : {"app", "engine", "numlibs"}) {
    for (const auto& e : fs::recursive_directory_iterator(std::string(TARVO_SOURCE_DIR) + "/" + racine)) {
      const std::string chemin = e.path().string();
      if (!e.is_regular_file() || (e.path().extension() != ".cpp" && e.path().extension() != ".h")) continue;
      if (chemin.find("/tests/") != std::string::npos || chemin.find("/bench/") != std::string::npos ||
          chemin.find("/tools/") != std::string::npos)
        continue;
      std::ifstream source(chemin, std::ios::binary);
      const std::string texte((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
      for (std::sregex_iterator m(texte.begin(), texte.end(), litteral), fin; m != fin; ++m) {
        const std::string nom = (*m)[1];
        bool liste = false;
        for (const std::string& n : noms) liste |= n.rfind(nom, 0) == 0;
        if (!liste) absents.insert(nom + " (" + chemin.substr(std::string(TARVO_SOURCE_DIR).size() + 1) + ")");
      }
    }
  }
  EXPECT_TRUE(absents.empty()) << ::testing::PrintToString(absents);
}

// The run's program file refused for a link in its place: the message names
// the file and the cause, in the language of the moment.
TEST_F(PlantedLinks, ALinkInThePlaceOfTheProgramFileIsNamed) {
  const std::string cible = utilisateur_.path().toStdString() + "/programme";
  std::ofstream(cible, std::ios::binary) << kPropre;
  const std::string programme = vb::WorkingFile("!ENTREES.ZEP");
  for (int langue : {0, 1}) {
    if (langue != Langue) ChangeLangueSansGarder(langue);
    // The refused run removes the link, never its target: it is planted again.
    fs::create_symlink(cible, programme);
    tkt::Clear();
    LanceProgramme();
    const auto& shown = tkt::Shown();
    ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(Messages());
    EXPECT_NE(shown[0].title.find(programme), std::string::npos) << shown[0].title;
    EXPECT_TRUE(shown[0].text.ends_with(langue == 0 ? "un lien occupe la place du fichier"
                                                    : "a link stands in the file's place"))
        << shown[0].text;
    EXPECT_EQ(Lit(cible), kPropre);
  }
}

}  // namespace
