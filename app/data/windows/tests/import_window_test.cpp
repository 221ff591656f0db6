#include "app/data/windows/import_window.h"

#include <QDir>
#include <QTimer>
#include <xlsxwriter.h>

#include <filesystem>
#include <functional>
#include <variant>

#include "app/data/windows/database_access.h"
#include "app/data/windows/tests/fixture.h"
#include "app/data/workbook/workbook_readers.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/start_dialog.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/recent_files.h"
#include "app/platform/toolkit/application.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "app/support/file_kinds.h"
#include "app/support/file_operations.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace fs = std::filesystem;

namespace {

// A cell of a fixture: empty, a number or a text.
using Cellule = std::variant<std::monostate, double, std::string>;
struct Feuille {
  std::string name;
  std::vector<std::vector<Cellule>> rows;
};

void EcritClasseur(const std::string& path, const std::vector<Feuille>& sheets) {
  lxw_workbook* wb = workbook_new(path.c_str());
  for (const Feuille& f : sheets) {
    lxw_worksheet* ws = workbook_add_worksheet(wb, f.name.c_str());
    for (size_t r = 0; r < f.rows.size(); ++r)
      for (size_t c = 0; c < f.rows[r].size(); ++c) {
        const Cellule& cell = f.rows[r][c];
        if (auto* x = std::get_if<double>(&cell)) worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), *x, nullptr);
        if (auto* s = std::get_if<std::string>(&cell))
          worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), s->c_str(), nullptr);
      }
  }
  ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

// The Zadovud window as the import sees it.
class ExpressTest : public tk::Form, public FenetreExpressImport {
 public:
  ExpressTest() : Form("FExpress") {}
  void OuvrirFichierDonneesExpress(const std::string& Fichier, int16_t Choisir, int16_t Cherche) override {
    appels.push_back(Fichier + "|" + std::to_string(Choisir) + "|" + std::to_string(Cherche));
  }
  std::vector<std::string> appels;
};

// The refusal's first line in French and in English.
const std::string kErreur[] = {"L'erreur suivante s'est produite:\r\n\r\n", "The following error occurred:\r\n\r\n"};

}  // namespace

class ImportTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    MaxFenetresDonnees = 3;
    DimensionneTablesFenetres();
    InitialiseTablesFichiers();
    ConnexionBase.clear();
    // The main window's opener: a data window for the file.
    ServicesImport.OuvreFichierDonnees = [this](const std::string& file, int16_t isNew) {
      ouverts_.push_back(file);
      OuvreNouvelleFenetre("D", -1);
      static_cast<KDVData&>(FenetresDonnees(NumeroDonnees)).OuvrirFichier(isNew, ExtraitDossier(file), file);
    };
    classeur_ = Chemin("etude.xlsx");
    EcritClasseur(classeur_, {{"b", {{1.0, 3.5}, {22.0}}}, {"a", {{"age", std::monostate{}}, {10.0, 2.0}, {11.0}}}});
  }
  void TearDown() override {
    if (FenetreImport().Loaded()) FenetreImport().Unload();
    ServicesImport = {};
    DataWindowTest::TearDown();
  }

  // Runs ImporteBaseDonnees; during runs while the import window is shown,
  // which then closes unless during closed it. The window is waited for:
  // a slow reading lets events through under its progress window before
  // the import window exists.
  bool Importe(tk::Form& feuille, std::string& file, const std::function<void(KDVDataBase&)>& during = {}) {
    bool shown = false;
    QTimer attente;
    attente.setInterval(0);
    QObject::connect(&attente, &QTimer::timeout, [&] {
      KDVDataBase& w = FenetreImport();
      if (!w.Loaded() || !w.Visible()) return;
      attente.stop();
      shown = true;
      if (during) during(w);
      if (w.Loaded()) w.Unload();
    });
    attente.start();
    ImporteBaseDonnees(feuille, 3, file);
    attente.stop();
    return shown;
  }
  bool Importe(tk::Form& feuille, const std::string& path, const std::function<void(KDVDataBase&)>& during = {}) {
    std::string file = path;
    return Importe(feuille, file, during);
  }

  static std::vector<std::string> Colonne(const tk::Grid& g, int c) {
    std::vector<std::string> out;
    for (int r = 0; r < g.Rows(); ++r) out.push_back(g.TextMatrix(r, c));
    return out;
  }
  static void Choisit(tk::ListBox& list, const std::string& entry) {
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.List(i) == entry) return list.SetListIndex(i);
  }
  static void SaveImage(KDVDataBase& w, const QString& name) {
    const QString folder = QString(DossierImages()) + "/data";
    QDir().mkpath(folder);
    EXPECT_TRUE(w.window()->grab().save(folder + "/" + name));
  }

  tk::Form principale_{"frmMdi"};
  std::vector<std::string> ouverts_;
  std::string classeur_;
};

TEST_F(ImportTest, TheTablesAreListedAndShownWithObjectAndSubjectLabels) {
  for (int langue : {0, 1}) {
    Langue = int16_t(langue);
    const bool shown = Importe(principale_, classeur_, [&](KDVDataBase& w) {
      EXPECT_EQ(w.Caption(), (langue ? "Import data - " : "Importer données - ") + classeur_);
      EXPECT_EQ(w.BoutonImporter.Caption(), langue ? "import to &ZEP Format" : "importer au format &ZEP");
      EXPECT_EQ(w.Abandon(1).Caption(), langue ? "&Cancel" : "&Annuler");
      EXPECT_EQ(w.CaseEntete.Caption(), langue ? "delete first &Lignes" : "supprimer premières &Lignes");
      EXPECT_EQ(w.BoutonTous.ToolTipText(), langue ? "select all objects" : "sélectionner tous les objets");
      EXPECT_TRUE(w.IsModal());
      ASSERT_EQ(w.listeTables.ListCount(), 2);
      EXPECT_EQ(w.listeTables.List(0), "a");
      EXPECT_EQ(w.listeTables.ListIndex(), 0);
      EXPECT_TRUE(w.ImageCadreListeTables.Visible());
      EXPECT_EQ(w.CaseObjetsNonNum.Value(), tk::vbChecked);
      // Row 0 by object number, row 1 the names (a field name where a cell is empty).
      ASSERT_TRUE(w.Grille.Visible());
      EXPECT_EQ(Colonne(w.Grille, 0), (std::vector<std::string>{"", "", "s1", "s2"}));
      EXPECT_EQ(Colonne(w.Grille, 1), (std::vector<std::string>{"¤1", "age", "10", "11"}));
      EXPECT_EQ(Colonne(w.Grille, 2), (std::vector<std::string>{"¤2", "F2", "2", ""}));
      w.Grille.SetRow(1);
      w.Grille.SetCol(2);
      EXPECT_EQ(w.Grille.CellAlignment(), tk::flexAlignCenterCenter);
      if (langue == 0) SaveImage(w, "import_table.png");
      Choisit(w.listeTables, "b");
      EXPECT_EQ(Colonne(w.Grille, 1), (std::vector<std::string>{"¤1", "1", "22"}));
      EXPECT_EQ(Colonne(w.Grille, 0), (std::vector<std::string>{"", "", "s1"}));
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(FenetreImport().Loaded());
    EXPECT_EQ(BaseOuverte, nullptr);
    EXPECT_EQ(NomBase, "");
    EXPECT_EQ(ConnexionBase, "Excel 5.0;");
  }
  // One table: no list to choose from.
  const std::string seule = Chemin("seule.xlsx");
  EcritClasseur(seule, {{"x", {{1.0}}}});
  EXPECT_TRUE(Importe(principale_, seule, [](KDVDataBase& w) {
    EXPECT_FALSE(w.ImageCadreListeTables.Visible());
    EXPECT_TRUE(w.BoutonImporter.Enabled());
  }));
}

TEST_F(ImportTest, TableListEntries) {
  EXPECT_EQ(EnleveConnexion("x -> y"), "x");
  EXPECT_EQ(EnleveConnexion("feuille 1"), "feuille 1");
  // A sheet whose own name holds the arrow still opens.
  const std::string fleche = Chemin("fleche.xlsx");
  EcritClasseur(fleche, {{"x->y", {{7.0}}}, {"z", {{8.0}}}});
  EXPECT_TRUE(Importe(principale_, fleche, [](KDVDataBase& w) {
    EXPECT_EQ(w.Grille.TextMatrix(1, 1), "7");
    // An entry the workbook has no table for cannot be served to the grid: the window closes.
    w.listeTables.AddItem("zz");
    tk::testing::Clear();
    Choisit(w.listeTables, "zz");
    EXPECT_FALSE(w.Loaded());
  }));
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], TitreApplication() + "|Erreur dans les données:table introuvable : zz");
  EXPECT_EQ(BaseOuverte, nullptr);
}

TEST_F(ImportTest, OptionsPreviewAndSaveIntoADataWindow) {
  const std::string cible = Chemin("etude.don");
  const bool shown = Importe(principale_, classeur_, [&](KDVDataBase& w) {
    Choisit(w.listeTables, "b");
    w.BoutonImporter.Click();
    EXPECT_TRUE(w.Cadre.Visible());
    EXPECT_FALSE(w.ImageCadreCommandes(0).Visible());
    EXPECT_FALSE(w.ImageCadreListeTables.Visible());
    EXPECT_FALSE(w.Liste.Visible());
    ASSERT_EQ(w.Liste.ListCount(), 2);
    EXPECT_EQ(w.Liste.List(0), "¤1 = 1");
    w.CaseChoixObjets.SetValue(tk::vbChecked);
    EXPECT_TRUE(w.Liste.Visible());
    EXPECT_TRUE(w.BoutonTous.Visible());
    SaveImage(w, "import_options.png");
    w.OK.Click();
    // Nothing ticked counts as everything, and shows so.
    EXPECT_TRUE(w.Liste.Selected(0) && w.Liste.Selected(1));
    EXPECT_FALSE(w.Cadre.Visible());
    EXPECT_TRUE(w.ImageCadreListeTables.Visible());
    EXPECT_TRUE(w.BoutonEnregistrer.Enabled());
    EXPECT_TRUE(w.Texte.Visible());
    EXPECT_EQ(Lit(Travail("!TEMPOBASE.DON")), " 1   3.5 \r\n22 1E306 \r\n");
    EXPECT_EQ(w.Texte.Text(), " 1   3.5 \r\n22 1E306 \r\n");
    SaveImage(w, "import_preview.png");
    tk::testing::QueueFileAnswer({false, cible, 1});
    w.BoutonEnregistrer.Click();
    EXPECT_FALSE(w.Loaded());
  });
  EXPECT_TRUE(shown);
  const auto& dialog = tk::testing::Shown().back();
  EXPECT_EQ(dialog.kind, "save");
  EXPECT_EQ(dialog.defaultText, Dossier());
  EXPECT_EQ(ouverts_, std::vector<std::string>{cible});
  EXPECT_EQ(Lit(cible), " 1   3.5 \r\n22 1E306 \r\n");
  ASSERT_GT(NumeroDonnees, 0);
  EXPECT_EQ(static_cast<KDVData&>(FenetresDonnees(NumeroDonnees)).Texte.Text(), " 1   3.5 \r\n22 1E306 \r\n");
}

TEST_F(ImportTest, LeadingLinesAndTheirBox) {
  EXPECT_TRUE(Importe(principale_, classeur_, [&](KDVDataBase& w) {
    w.BoutonImporter.Click();
    w.NombreEntier.SetSelStart(1);  // the caret after the "0" set from code, as a click there puts it
    Tape(w.NombreEntier.widget(), "12,5e");
    EXPECT_EQ(w.NombreEntier.Text(), "0125E");
    EXPECT_EQ(w.CaseEntete.Value(), tk::vbChecked);  // a number above 0 ticks the box
    w.CaseEntete.SetValue(tk::vbUnchecked);
    w.NombreEntier.SetText("0");
    w.CaseEntete.SetValue(tk::vbChecked);
    EXPECT_EQ(w.NombreEntier.Text(), "1");
    // The row of names skipped, the numeric objects all stay.
    w.OK.Click();
    // The skipped row still counts for the widths.
    EXPECT_EQ(w.Texte.Text(), " 10     2 \r\n 11 1E306 \r\n");
    EXPECT_TRUE(w.BoutonEnregistrer.Enabled());
    // Every record skipped: nothing is written, and the earlier text cannot be saved for it.
    w.BoutonImporter.Click();
    w.NombreEntier.SetText("3");
    w.OK.Click();
    EXPECT_FALSE(w.BoutonEnregistrer.Enabled());
    EXPECT_EQ(w.Texte.Text(), "");
    // Showing a table discards a preview.
    w.BoutonImporter.Click();
    w.NombreEntier.SetText("2");
    w.OK.Click();
    EXPECT_EQ(w.Texte.Text(), " 11 1E306 \r\n");
    Choisit(w.listeTables, "b");
    EXPECT_FALSE(w.Texte.Visible());
    EXPECT_FALSE(w.BoutonEnregistrer.Enabled());
  }));
  EXPECT_TRUE(ouverts_.empty());
}

// A column of numbers with one "NA" and a column of factor labels, as R
// writes airquality and ToothGrowth: the objects that the ticked box would
// drop are named first, each with the text that drops it, and the user who
// cancels stays in the options to untick it. A second press converts again.
TEST_F(ImportTest, ObjectsDroppedForTheirTextAreNamedBeforeTheConversion) {
  const std::string r = Chemin("r.xlsx");
  EcritClasseur(r, {{"airquality",
                     {{std::string("Ozone"), std::string("Temp"), std::string("supp")},
                      {41.0, 67.0, std::string("VC")},
                      {std::string("NA"), 72.0, std::string("OJ")},
                      {12.0, 74.0, std::string("VC")}}}});
  const char* attendu[] = {
      "Ces objets contiennent du texte et ne seront pas importés :\r\n"
      "¤1 = Ozone : \"NA\" en s2\r\n¤3 = supp : \"VC\" en s1\r\n\r\n"
      "Pour les garder, décochez \"supprimer objets non numériques\".\r\nImporter sans eux ?",
      "These objects hold text and will not be imported:\r\n"
      "¤1 = Ozone: \"NA\" at s2\r\n¤3 = supp: \"VC\" at s1\r\n\r\n"
      "To keep them, untick \"delete non numerical objects\".\r\nImport without them?"};
  for (int langue : {0, 1}) {
    SCOPED_TRACE(langue);
    Langue = int16_t(langue);
    EXPECT_TRUE(Importe(principale_, r, [&](KDVDataBase& w) {
      w.BoutonImporter.Click();
      ASSERT_EQ(w.CaseObjetsNonNum.Value(), tk::vbChecked);
      tk::testing::Clear();
      tk::testing::QueueMessageAnswer(tk::vbCancel);
      w.OK.Click();
      ASSERT_EQ(Boites(), std::vector<std::string>{TitreApplication() + "|" + attendu[langue]});
      SaveImage(w, QString("import_named_objects_%1.png").arg(langue));
      EXPECT_EQ(tk::testing::Shown()[0].style, tk::vbOKCancel + tk::vbExclamation);
      // Cancelled: nothing converted, the options still on show.
      EXPECT_TRUE(w.Cadre.Visible());
      EXPECT_FALSE(w.Texte.Visible());
      EXPECT_FALSE(w.BoutonEnregistrer.Enabled());
      // Accepted: the numeric object alone.
      tk::testing::Clear();
      tk::testing::QueueMessageAnswer(tk::vbOK);
      w.OK.Click();
      EXPECT_EQ(Boites().size(), 1u);
      EXPECT_EQ(w.Texte.Text(), "  67 \r\n  72 \r\n  74 \r\n");  // "Temp" counts for the width
      EXPECT_TRUE(w.BoutonEnregistrer.Enabled());
      // Pressed again, the window shows its options and Ok over no preview,
      // and the box unticked keeps every object without a question.
      w.BoutonImporter.Click();
      EXPECT_TRUE(w.Cadre.Visible());
      EXPECT_TRUE(w.OK.Visible());
      EXPECT_FALSE(w.Texte.Visible());
      EXPECT_FALSE(w.BoutonEnregistrer.Enabled());
      SaveImage(w, QString("import_options_again_%1.png").arg(langue));
      w.CaseObjetsNonNum.SetValue(tk::vbUnchecked);
      tk::testing::Clear();
      w.OK.Click();
      EXPECT_TRUE(Boites().empty());
      EXPECT_EQ(w.Texte.Text(), "   41   67   VC \r\n   NA   72   OJ \r\n   12   74   VC \r\n");
      EXPECT_TRUE(w.BoutonEnregistrer.Enabled());
    }));
  }
}

TEST_F(ImportTest, AZadovudWindowGetsTheFileAndNoDataWindowOpens) {
  ExpressTest express;
  const std::string cible = Chemin("z.don");
  EXPECT_TRUE(Importe(express, classeur_, [&](KDVDataBase& w) {
    w.BoutonImporter.Click();
    w.OK.Click();
    tk::testing::QueueFileAnswer({false, cible, 1});
    w.BoutonEnregistrer.Click();
  }));
  EXPECT_EQ(express.appels, std::vector<std::string>{cible + "|0|4"});
  EXPECT_TRUE(ouverts_.empty());
  EXPECT_EQ(NumeroDonnees, 0);
}

TEST_F(ImportTest, SavingThatCannotBeDoneKeepsTheWindow) {
  Ecrit(Chemin("plain"), "x");
  struct Case {
    std::string target;
    bool deleteTemporary;
    std::string message;  // with the cause under it, where the system gave one
  } cases[] = {{Chemin("etude.don"), true, "enregistrement impossible"},
               {Chemin("plain/etude.don"), false, "enregistrement impossible\r\nfichier ou dossier introuvable"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Importe(principale_, classeur_, [&](KDVDataBase& w) {
      w.BoutonImporter.Click();
      w.OK.Click();
      if (c.deleteTemporary) fs::remove(Travail("!TEMPOBASE.DON"));
      tk::testing::Clear();
      tk::testing::QueueFileAnswer({false, c.target, 1});
      w.BoutonEnregistrer.Click();
      EXPECT_TRUE(w.Loaded());
      EXPECT_EQ(Boites(), std::vector<std::string>{c.target + "|" + c.message});
      // Cancelling the dialog ends the command quietly.
      tk::testing::Clear();
      tk::testing::QueueFileAnswer({true, "", 1});
      w.BoutonEnregistrer.Click();
      EXPECT_TRUE(w.Loaded());
      EXPECT_TRUE(Boites().empty());
    }));
    EXPECT_TRUE(ouverts_.empty());
  }
}

TEST_F(ImportTest, FilesThatCannotBeReadGiveTheErrorBoxAndNoWindow) {
  Ecrit(Chemin("texte.xls"), "ceci n'est pas un classeur\r\n");
  const std::string whole = Lit(classeur_);
  Ecrit(Chemin("moitie.xlsx"), whole.substr(0, whole.size() / 2));
  fs::create_directory(Chemin("dossier.xlsx"));
  const std::string disparu = Chemin("disparu.xlsx");
  EcritClasseur(disparu, {{"x", {{1.0}}}});
  fs::remove(disparu);
  for (const int16_t langue : {0, 1})
  for (const std::string& path : {disparu, Chemin("texte.xls"), Chemin("moitie.xlsx"), Chemin("dossier.xlsx")}) {
    SCOPED_TRACE(path + " " + std::to_string(langue));
    Langue = langue;
    tk::testing::Clear();
    EXPECT_FALSE(Importe(principale_, path));
    ASSERT_EQ(Boites().size(), 1u);
    const std::string box = Boites()[0];
    const std::string& erreur = kErreur[langue];
    EXPECT_EQ(box.rfind(TitreApplication() + "|" + erreur, 0), 0u) << box;
    EXPECT_GT(box.size(), TitreApplication().size() + 1 + erreur.size() + 2);
    EXPECT_TRUE(box.ends_with("\r\n"));
    EXPECT_EQ(tk::testing::Shown()[0].style, tk::vbOKOnly);
    EXPECT_FALSE(FenetreImport().Loaded());
    EXPECT_EQ(NomBase, "");
    EXPECT_EQ(ConnexionBase, "");
  }
  Langue = 0;
  // The next import works.
  tk::testing::Clear();
  EXPECT_TRUE(Importe(principale_, classeur_));
  EXPECT_TRUE(Boites().empty());
}

// Without the readers' library the import says so in the error box, in the
// user's language and naming the library, and opens no window.
TEST_F(ImportTest, WithoutTheReadersLibraryTheImportSaysSo) {
  const QTemporaryDir vide;
  tarvo::data::SetWorkbookReadersFolder(vide.path().toStdString());
  const std::string library = vide.path().toStdString() + "/" + tarvo::data::kWorkbookReadersLibrary;
  const std::string texte[] = {"La bibliothèque de lecture des classeurs ne peut pas être chargée : ",
                               "The workbook reading library cannot be loaded: "};
  for (const int16_t langue : {0, 1}) {
    Langue = langue;
    tk::testing::Clear();
    EXPECT_FALSE(Importe(principale_, classeur_));
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].rfind(TitreApplication() + "|" + kErreur[langue] + texte[langue] + library + " (", 0), 0u)
        << Boites()[0];
    EXPECT_FALSE(FenetreImport().Loaded());
    EXPECT_EQ(NomBase, "");
  }
  Langue = 0;
  tarvo::data::SetWorkbookReadersFolder({});
  tk::testing::Clear();
  EXPECT_TRUE(Importe(principale_, classeur_));
  EXPECT_TRUE(Boites().empty());
}

// The reading and the conversion of a large table each stop from the
// progress window as soon as it shows: the reading leaves no workbook and
// no window, the conversion leaves the import window as it was, without a
// message; a conversion let run then gives the table.
TEST_F(ImportTest, TheReadingAndTheConversionStopFromTheProgressWindow) {
  Feuille grande{"grande", {}};
  for (int r = 0; r < 20000; ++r) grande.rows.push_back(std::vector<Cellule>(10, double(r % 97) + 0.25));
  const std::string path = Chemin("grande.xlsx");
  EcritClasseur(path, {grande});
  const auto stop = [] { QTimer::singleShot(0, [] { FenetreTirages().BoutonStopper.Click(); }); };
  const auto delais = SuiviCalcul::DefinitDelais({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
  tk::testing::Clear();
  stop();
  EXPECT_FALSE(Importe(principale_, path));
  EXPECT_TRUE(Boites().empty());
  EXPECT_FALSE(FenetreImport().Loaded());
  EXPECT_FALSE(FenetreTirages().Loaded());
  EXPECT_FALSE(BaseOuverte);
  EXPECT_EQ(NomBase, "");
  SuiviCalcul::DefinitDelais(delais);

  const bool shown = Importe(principale_, path, [&](KDVDataBase& w) {
    Choisit(w.listeTables, "grande");
    // The last record as the grid reads it from the table (19999 % 97 = 17).
    EXPECT_EQ(w.Grille.TextMatrix(20000, 10), "17.25");
    EXPECT_EQ(w.Grille.TextMatrix(20000, 0), "s19999");
    w.BoutonImporter.Click();
    const auto tout = SuiviCalcul::DefinitDelais({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    stop();
    w.OK.Click();
    SuiviCalcul::DefinitDelais(tout);
    EXPECT_TRUE(Boites().empty());
    EXPECT_FALSE(FenetreTirages().Loaded());
    EXPECT_FALSE(w.Texte.Visible());
    EXPECT_FALSE(w.BoutonEnregistrer.Enabled());
    EXPECT_TRUE(w.Enabled());
    // Stopped in its second half, the loading of the text into the preview.
    w.BoutonImporter.Click();
    QTimer tard;
    tard.setInterval(0);
    QObject::connect(&tard, &QTimer::timeout, [&] {
      if (!FenetreTirages().Loaded() || FenetreTirages().BarrePr.Value() < 50) return;
      tard.stop();
      FenetreTirages().BoutonStopper.Click();
    });
    const auto deuxieme = SuiviCalcul::DefinitDelais({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    tard.start();
    w.OK.Click();
    tard.stop();
    SuiviCalcul::DefinitDelais(deuxieme);
    EXPECT_TRUE(Boites().empty());
    EXPECT_FALSE(FenetreTirages().Loaded());
    EXPECT_FALSE(w.Texte.Visible());
    EXPECT_EQ(w.Texte.Text(), "");
    EXPECT_FALSE(w.BoutonEnregistrer.Enabled());
    w.BoutonImporter.Click();
    w.OK.Click();
    EXPECT_TRUE(w.Texte.Visible());
    EXPECT_TRUE(w.BoutonEnregistrer.Enabled());
    const std::string text = Lit(Travail("!TEMPOBASE.DON"));
    EXPECT_EQ(text.size(), 20000u * (10 * 6 + 2));
    EXPECT_EQ(text.substr(0, 12), "  .25   .25 ");
  });
  EXPECT_TRUE(shown);
}

TEST_F(ImportTest, TheOpenDialogAndTheRecentDatabases) {
  // The main window started as a user starts it, for its menus.
  frmMdi f;
  QTimer::singleShot(0, [] { DialogueAstuces().BoutonOK.Click(); });
  f.Load();
  const std::string autre = Chemin("autre.xlsx");
  EcritClasseur(autre, {{"x", {{1.0}}}});
  AjouteRecentBase(autre);
  tk::testing::Clear();
  tk::testing::QueueFileAnswer({true, "", 1});
  std::string file;
  EXPECT_FALSE(Importe(f, file));
  EXPECT_EQ(file, "");
  ASSERT_EQ(tk::testing::Shown().size(), 1u);  // the dialog alone
  EXPECT_EQ(tk::testing::Shown()[0].kind, "open");
  EXPECT_EQ(tk::testing::Shown()[0].text, "Excel [*.xls;*.xlsx]|*.xls;*.xlsx");
  EXPECT_EQ(CheminsRecents('B'), std::vector<std::string>{autre});
  // A chosen file goes first among the recent databases; the help buttons take the help menu's caption.
  tk::testing::QueueFileAnswer({false, classeur_, 1});
  EXPECT_TRUE(Importe(f, file, [&](KDVDataBase& w) { EXPECT_EQ(w.BoutonAide(1).Caption(), f.M_Aide(1).Tag()); }));
  EXPECT_EQ(file, classeur_);
  EXPECT_EQ(CheminsRecents('B'), (std::vector<std::string>{classeur_, autre}));
  // A recent entry's file deleted since: the error box, and the list stays.
  fs::remove(autre);
  tk::testing::Clear();
  EXPECT_FALSE(Importe(f, autre));
  EXPECT_EQ(Boites().size(), 1u);
  EXPECT_EQ(CheminsRecents('B'), (std::vector<std::string>{classeur_, autre}));
  for (tk::Form* form : tk::LoadedForms())
    if (form->Kind() != tk::FormKind::MdiFrame) form->Unload();
  FermeAstuces();
}

TEST_F(ImportTest, TheWindowLimit) {
  for (int i = 1; i <= MaxFenetresDonnees; ++i) EmplacementsDonnees(i) = "o";
  tk::testing::Clear();
  EXPECT_FALSE(Importe(principale_, classeur_));
  EXPECT_EQ(Boites(), std::vector<std::string>{"'Données' : fermez une fenêtre|3 : Le nombre maximum de fenêtres "
                                               "ouvertes est atteint"});
  ExpressTest express;
  EXPECT_TRUE(Importe(express, classeur_));
  for (int i = 1; i <= MaxFenetresDonnees; ++i) EmplacementsDonnees(i) = "";
}
