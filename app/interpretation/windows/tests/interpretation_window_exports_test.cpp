// The interpretation window's exports opened from a computed means window:
// text table, bitmap and clipboard with their marks, the help button and the
// enlarged results list.
#include <algorithm>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/interpretation/windows/tests/interpretation_window_fixture.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/tests/help_folder.h"
#include "app/output/list_window.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/support/number_display.h"
#include "app/support/tests/exported_text.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// Gives each test its own temporary folder, deleted with its contents when the fixture is
// destroyed. Chemin only builds a path inside it and creates nothing, so a test can name a file
// that does not exist yet, or one in a folder that does not exist.
class InterpretationExports : public Interpretation {
 protected:
  std::string Chemin(const char* nom) const { return dossier_.filePath(nom).toStdString(); }
  QTemporaryDir dossier_;
};

TEST_F(InterpretationExports, TextTableOfACurveWithItsMark) {
  Quilvar& w = Calcule();
  Regarde(w, 1, [&](PIF& f) {
    // Element 0 of OrdonneesCourbes is unused and the points start at 1, so m is the number of
    // points and also the number of lines expected in the table.
    const size_t m = f.OrdonneesCourbes.size() - 1;
    ASSERT_GT(m, 2u);
    const std::string chemin = Chemin("courbe.txt");
    // The answer must be queued before the click, which consumes it. The first field tells whether
    // the dialog was cancelled.
    tkt::QueueFileAnswer({false, chemin, 1});
    f.BoutonTexte(2).Click();
    const std::vector<std::string> l = LignesCRLF(LitFichier(chemin));
    ASSERT_EQ(l.size(), m);
    // Curve 2 takes its abscissas from its own bounds but its ordinates from column 1, the
    // effect's. The ordinates have six decimals here, and eight in the deviation test, which sets
    // DecimalesProbabilites to 8.
    EXPECT_EQ(l.front(), FormateNombre(f.MinAbscisses[2], -20) + "  " + FormateNombre(f.OrdonneesCourbes[1][1], 6));
    EXPECT_EQ(l.back(), FormateNombre(f.MaxAbscisses[2], -20) + "  " + FormateNombre(f.OrdonneesCourbes[m][1], 6));
    EXPECT_TRUE(f.BoutonOK(2).Visible());
    EXPECT_EQ(f.BoutonOK(2).Left(), f.BoutonTexte(2).Left());
    EXPECT_FALSE(f.BoutonOK(1).Visible());
    EXPECT_EQ(f.Chrono.Interval(), 2000);
    EXPECT_TRUE(f.Chrono.Enabled());
    // The tick is raised by hand, so the test does not wait the 2000 ms; it must both hide the
    // mark and stop the timer.
    f.Chrono.TimerEvent();
    EXPECT_FALSE(f.BoutonOK(2).Visible());
    EXPECT_FALSE(f.Chrono.Enabled());

    // Cancelled: nothing written, no mark.
    tkt::QueueFileAnswer({true, "", 1});
    f.BoutonTexte(1).Click();
    EXPECT_FALSE(f.BoutonOK(1).Visible());
    // A one-point curve has no table: no file, and an existing one stays whole.
    f.OrdonneesCourbes.resize(2);
    // After the resize only the unused element 0 and point 1 remain.
    const std::string seul = Chemin("seul.txt");
    tkt::QueueFileAnswer({false, seul, 1});
    f.BoutonTexte(1).Click();
    EXPECT_FALSE(std::filesystem::exists(seul));
    { std::ofstream(chemin, std::ios::binary) << "ancien\r\n"; }
    tkt::QueueFileAnswer({false, chemin, 1});
    f.BoutonTexte(1).Click();
    // The old text survives only if the point count is checked before the file is opened for
    // writing, since opening it would truncate it.
    EXPECT_EQ(LitFichier(chemin), "ancien\r\n");
    EXPECT_FALSE(f.BoutonOK(1).Visible());
    EXPECT_FALSE(f.Chrono.Enabled());
  });
}

TEST_F(InterpretationExports, TheDeviationCurveExportsTheDeviation) {
  Quilvar& w = Calcule();
  // The option has to be set before the window opens, because the curves are handed over at
  // opening.
  w.OptionDelta(2).SetValue(true);
  Regarde(w, 4, [&](PIF& f) {
    ASSERT_TRUE(f.CourbeEcartPresente);
    f.DecimalesProbabilites = 8;
    const size_t m = f.OrdonneesCourbes.size() - 1;
    const std::string chemin = Chemin("ecart.txt");
    tkt::QueueFileAnswer({false, chemin, 1});
    f.BoutonTexte(3).Click();
    const std::vector<std::string> l = LignesCRLF(LitFichier(chemin));
    ASSERT_EQ(l.size(), m);
    // Lines count from 0 and points from 1, so l[49] is point 50. The m points span m - 1 equal
    // steps: with 101 points, this one would lie 49/100 of the way from the minimum to the
    // maximum.
    EXPECT_EQ(l[49], FormateNombre(f.MinAbscisses[3] + (f.MaxAbscisses[3] - f.MinAbscisses[3]) * 49 / double(m - 1),
                                   -20) +
                         "  " + FormateNombre(f.OrdonneesCourbes[50][2], 8));
    // The deviation is column 2 of each point, while the means window indexes by curve first and
    // point second.
    EXPECT_EQ(f.OrdonneesCourbes[50][2], w.TableCourbes[4][50]);
  });
}

TEST_F(InterpretationExports, BitmapAndClipboard) {
  Quilvar& w = Calcule();
  Regarde(w, 1, [&](PIF& f) {
    const std::string chemin = Chemin("courbe.bmp");
    tkt::QueueFileAnswer({false, chemin, 1});
    f.BoutonBitmap(3).Click();
    QImage lue(QString::fromStdString(chemin), "BMP");
    ASSERT_FALSE(lue.isNull());
    EXPECT_EQ(lue.size(), f.Courbe(3).Image().size());
    EXPECT_TRUE(f.BoutonOK(3).Visible());
    EXPECT_EQ(f.BoutonOK(3).Left(), f.BoutonBitmap(3).Left());
    tkt::QueueFileAnswer({true, "", 1});
    f.BoutonBitmap(2).Click();
    EXPECT_FALSE(f.BoutonOK(2).Visible());
    // A file that cannot be written is told, once each, and gets no mark.
    tkt::Clear();
    // The folder "absent" is never created, so neither file can be opened for writing.
    tkt::QueueFileAnswer({false, Chemin("absent/courbe.bmp"), 1});
    f.BoutonBitmap(2).Click();
    tkt::QueueFileAnswer({false, Chemin("absent/courbe.txt"), 1});
    f.BoutonTexte(2).Click();
    EXPECT_FALSE(f.BoutonOK(2).Visible());
    // Only boxes of kind "message" count, so any other recorded box leaves the total alone: one
    // for the bitmap plus one for the text gives 2.
    EXPECT_EQ(std::count_if(tkt::Shown().begin(), tkt::Shown().end(),
                            [](const tkt::ShownBox& b) { return b.kind == "message"; }),
              2);

    // Emptied first, so that the size compared below can only come from this click.
    tk::Clipboard::Clear();
    f.BoutonPressePapier(1).Click();
    EXPECT_EQ(tk::Clipboard::GetData().size(), f.Courbe(1).Image().size());
    EXPECT_TRUE(f.BoutonOK(1).Visible());
    EXPECT_EQ(f.BoutonOK(1).Left(), f.BoutonPressePapier(1).Left());
    // One tick hides every mark.
    f.Chrono.TimerEvent();
    // Mark 3 is still showing from the first bitmap export, as no tick has been raised since.
    EXPECT_FALSE(f.BoutonOK(1).Visible());
    EXPECT_FALSE(f.BoutonOK(3).Visible());
  });
}

TEST_F(InterpretationExports, HelpAndTheEnlargedResults) {
  InstalleListeGene();
  DossierAideEssai aide;
  aide.Ecrit("aide/en/5007.html", "Interpretation");
  FichierAide = aide.Dossier();
  Quilvar& w = Calcule();
  Regarde(w, 1, [&](PIF& f) {
    f.BoutonAide.Click();
    EXPECT_EQ(tk::Help().CurrentPage(), aide.Page("en", "5007.html"));

    for (const char* item : {"Résultats", "  Pr(δ<0.5) = 0.10", "  Pr(δ>0.5) = 0.90"}) f.ListeResultats.AddItem(item);
    std::string titre;
    std::vector<std::string> items;
    bool sauve = false;
    // Scheduled before the click because the list holds control until it is closed: the callback
    // runs while it is open, reads it, then cancels it so that the click can return.
    QTimer::singleShot(0, [&] {
      titre = ListeGene().TexteTitre.Text();
      for (int i = 0; i < ListeGene().Liste.ListCount(); ++i) items.push_back(ListeGene().Liste.List(i));
      sauve = ListeGene().BoutonSauve(1).Visible();
      ListeGene().BoutonAnnuler.Click();
    });
    f.AgranditListeResultats.Click();
    EXPECT_EQ(titre, "Résultats");
    EXPECT_TRUE(sauve);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back(), "  Pr(δ>0.5) = 0.90");
  });
  // FichierAide is global and outlives the test, whereas the help folder it names is local to it.
  FichierAide.clear();
}

}  // namespace
