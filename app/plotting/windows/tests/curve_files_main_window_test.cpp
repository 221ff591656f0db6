// The main window's curve-file entries reach the plot window and its curve list.
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/plotting/curve_records.h"
#include "app/plotting/windows/curve_list.h"
#include "app/plotting/windows/plot_window.h"
#include "app/support/file_kinds.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// Runs act once the form shows, looking again every few milliseconds.
void QuandVisible(tk::Form& form, std::function<void()> act, int essais = 200) {
  // Each look is a 10 ms single shot that arms the next, so with 200 retries it gives up without a
  // word after about two seconds. The timer also fires inside the event loop of a modal form,
  // which lets act reach a form whose opening call has not returned yet. The form is held by
  // reference and must outlive the retries.
  QTimer::singleShot(10, [&form, act, essais] {
    if (form.Loaded() && form.Visible()) act();
    else if (essais > 0) QuandVisible(form, act, essais - 1);
  });
}

class CurveFilesFromTheMainWindow : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Demarre(f_);
    InstalleDensite();
    // Drops the boxes recorded during start-up, so that Shown().at(0) is the first box of the test
    // itself.
    tkt::Clear();
  }
  void TearDown() override {
    // The entry is shared by the whole process and would otherwise stay set for later tests.
    FenetresSeules.Densite = nullptr;
    MainWindowTest::TearDown();
  }
  std::string Chemin(const std::string& nom) const { return work_.filePath(QString::fromStdString(nom)).toStdString(); }
  frmMdi f_;
};

TEST_F(CurveFilesFromTheMainWindow, CancelChooseAndAMissingFile) {
  tkt::QueueFileAnswer({true, "", 1});
  f_.M_Distributions(1).Click();
  EXPECT_EQ(tkt::Shown().at(0).kind, "open");
  EXPECT_FALSE(FeuilleDensite().Loaded());
  EXPECT_EQ(ChoixCourbeAnnule, 0);
  EXPECT_FALSE(f_.M_Distributions(3).Visible());

  EnregistrementCourbe e;
  e.Legende = "4 - Normale";
  const std::string path = Chemin("deux.dis");
  // The temporary stream closes at the end of the statement, so both records are on disk before
  // the click reads them.
  std::ofstream(path, std::ios::binary) << vb::ToWindows1252(TexteEnregistrement(e) + TexteEnregistrement(e));
  tkt::QueueFileAnswer({false, path, 1});
  int listees = 0;
  // Armed before the click, which returns only when the windows have closed. The step for the plot
  // window is armed in turn before OK_Click, as that window follows the list.
  QuandVisible(FeuilleListeDis(), [&] {
    listees = FeuilleListeDis().ListeD.ListCount();
    QuandVisible(FeuilleDensite(), [] { FeuilleDensite().Fermer_Click(); });
    FeuilleListeDis().OK_Click(1);
  });
  f_.M_Distributions(1).Click();
  EXPECT_EQ(listees, 2);
  EXPECT_EQ(FichierCourbes, path);
  EXPECT_TRUE(f_.M_Distributions(3).Visible());
  EXPECT_EQ(f_.M_Distributions(3).Caption(), path);
  EXPECT_FALSE(FeuilleDensite().Loaded());

  std::filesystem::remove(path);
  tkt::Clear();
  f_.M_Distributions(3).Click();
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].title, path);
  EXPECT_FALSE(FeuilleDensite().Loaded());
}

}  // namespace
