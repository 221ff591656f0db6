#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "testing/picture_folder.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A uniform sample truncated to [0, 0.3]: about 3000 values a batch.
EchantillonTire Lance(int32_t N) {
  const std::vector<double> un{0, 1}, zero{0, 0};
  const LoiDonnee loi{"Uni", "", 1, 1, 0, 1, 0, 0.3, {un, zero, zero, zero, zero, zero, zero, un}, 0, 1};
  return TireEchantillon(loi, 1, 1, N, 100, "", 0, 1);
}

class TiragesWindow : public ::testing::Test {
 protected:
  void SetUp() override { BrancheFenetreTirages(); }
  void TearDown() override {
    DefinitSuiviTirage(nullptr);
    if (FenetreTirages().Loaded()) FenetreTirages().Unload();
  }
  static void CliqueEnAttente(tarvo::tk::CommandButton& button) {
    QMetaObject::invokeMethod(qobject_cast<QAbstractButton*>(button.widget()), "click", Qt::QueuedConnection);
  }
};

TEST_F(TiragesWindow, StopClickedDuringARunStopsItAfterTheBatch) {
  Tirages& f = FenetreTirages();
  f.SetCaption("100000 tirages");
  f.Show();
  CliqueEnAttente(f.BoutonStopper);  // handled when the first batch lets events through
  const EchantillonTire r = Lance(100000);
  EXPECT_EQ(r.arret, 1);
  EXPECT_EQ(r.statut.statut, 0);
  EXPECT_GT(r.N, 2500);
  EXPECT_LT(r.N, 3500);
  EXPECT_FALSE(f.Loaded());  // the run unloads it
}

TEST_F(TiragesWindow, CancelButtonAndCloseBoxCancel) {
  Tirages& f = FenetreTirages();
  f.Show();
  CliqueEnAttente(f.BoutonAnnuler);
  EchantillonTire r = Lance(100000);
  EXPECT_EQ(r.arret, -1);
  EXPECT_EQ(r.statut.statut, -1);
  f.Show();
  ArretTirage = 0;
  f.window()->close();  // the title bar's close box
  EXPECT_EQ(ArretTirage, -1);
  f.Show();
  ArretTirage = 0;
  f.Unload();  // by code: nothing changes
  EXPECT_EQ(ArretTirage, 0);
}

TEST_F(TiragesWindow, ShowsTheCountsOfTheLastBatch) {
  Tirages& f = FenetreTirages();
  f.SetCaption("20000 tirages");
  f.Show();
  DefinitSuiviTirage(nullptr);
  BrancheFenetreTirages();
  // Progress without the end of the run: one batch shown by hand through the seam.
  SuiviTirage* suivi = DefinitSuiviTirage(nullptr);
  suivi->Progression(7500, 20000);
  EXPECT_EQ(f.BarrePr.Value(), 37.5);
  EXPECT_EQ(f.Etiquette.Caption(), "7500 / 20000");
  EXPECT_EQ(f.BoutonStopper.Caption(), "&Stopper");
  EXPECT_EQ(f.BoutonAnnuler.Caption(), "&Annuler");
  QDir().mkpath(DossierImages());
  f.window()->grab().save(QString(DossierImages()) + "/tirages.png");
}

}  // namespace
