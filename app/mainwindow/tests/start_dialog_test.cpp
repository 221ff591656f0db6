#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include "app/mainwindow/captions.h"
#include "app/platform/toolkit/keys.h"
#include "app/mainwindow/tests/fixture.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

TEST_F(MainWindowTest, QuotationsSplitAtTheirFirstBrace) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/q.txt";
  {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("A{B}\r\nsans accolade\rfin\xe9");  // CR alone ends a line too; Windows-1252
  }
  Astuces& d = DialogueAstuces();
  ASSERT_TRUE(d.LoadTips(path));
  ASSERT_EQ(d.Citations.size(), 3u);
  d.CitationCourante = 1;
  d.DisplayCurrentTip();
  EXPECT_EQ(d.lblTipText.Caption(), "A");
  EXPECT_EQ(d.Label1.Caption(), "B}");
  d.CitationCourante = 2;
  d.DisplayCurrentTip();
  EXPECT_EQ(d.lblTipText.Caption(), "sans accolade");
  EXPECT_EQ(d.Label1.Caption(), "sans accolade");
  EXPECT_EQ(d.Citations[2], "finé");
  EXPECT_FALSE(d.LoadTips(""));
  EXPECT_FALSE(d.LoadTips(dir.path().toStdString() + "/absent.txt"));
  d.Unload();
}

TEST_F(MainWindowTest, TheShippedQuotationsFileSitsBesideTheProgram) {
  Astuces& d = DialogueAstuces();
  ASSERT_TRUE(d.LoadTips(TARVO_BIN_DIR "/Tarvo_Citations.txt"));
  EXPECT_GE(d.Citations.size(), 12u);
  for (const std::string& line : d.Citations) EXPECT_NE(line.find('{'), std::string::npos) << line;
  d.Unload();
}

TEST_F(MainWindowTest, StartDialogOptionRules) {
  tk::SaveSetting("Options", "PE", "0");
  tk::SaveSetting("Options", "PC", "0");
  tk::SaveSetting("Options", "OC", "1");
  tk::SaveSetting("Options", "F 2", "0");
  frmMdi f;
  Demarre(f, [](Astuces& d) {
    EXPECT_EQ(d.CaseZEP(1).Value(), tk::vbChecked);
    EXPECT_EQ(d.CaseZEP(2).Value(), tk::vbUnchecked);
    EXPECT_TRUE(d.OptionCalibre(1).Value());
    EXPECT_TRUE(d.OptionNotations(0).Value());
    EXPECT_EQ(d.Nombre(2).Text(), "3");  // below 1 reads as 3
    // At least one command mode stays ticked.
    d.CaseZEP(1).SetValue(tk::vbUnchecked);
    EXPECT_EQ(d.CaseZEP(2).Value(), tk::vbChecked);
    // No Quilvar mode left: no Quilvar.
    d.CaseNormal.SetValue(tk::vbUnchecked);
    d.CaseEclair.SetValue(tk::vbUnchecked);
    EXPECT_EQ(d.CaseQuilvar.Value(), tk::vbUnchecked);
    EXPECT_FALSE(d.CadreQuilvar.Visible());
    // Window counts: out of range empties the box, leaving it gives 1, the bar writes its value.
    d.Nombre(1).SetText("7");
    EXPECT_EQ(d.Nombre(1).Text(), "");
    d.Nombre(1).LostFocus();
    EXPECT_EQ(d.Nombre(1).Text(), "1");
    d.AscensNombre(3).SetValue(5);
    EXPECT_EQ(d.Nombre(3).Text(), "5");
    d.Nombre(4).SetText("2.4");
    EXPECT_EQ(d.Nombre(4).Text(), "2");
    EXPECT_EQ(d.AscensNombre(4).Value(), 2);
    // Keys the dialog sees first: Insert toggles the overwrite mode.
    const int16_t before = ModeRecouvrement;
    int key = tk::vbKeyInsert;
    d.KeyDown(key, 0);
    EXPECT_NE(ModeRecouvrement, before);
    d.KeyDown(key = tk::vbKeyInsert, 0);
    EXPECT_EQ(ModeRecouvrement, before);
  });
  EXPECT_EQ(Stored("Options", "PE"), "0");
  EXPECT_EQ(Stored("Options", "PC"), "-1");
  EXPECT_EQ(Stored("Options", "LM"), "0");
  EXPECT_EQ(Stored("Options", "F 1"), "1");
  EXPECT_EQ(Stored("Options", "F 3"), "5");
  EXPECT_EQ(MaxFenetresDonnees, 1);
  EXPECT_EQ(MaxFenetresCommandes, 5);
  EXPECT_EQ(VoirQuilvar, 0);
  EXPECT_FALSE(f.MenuZEPExpress.Visible());
  EXPECT_TRUE(f.MenuZEP.Visible());
}

TEST_F(MainWindowTest, StartDialogCaptionsFollowItsLanguageButtons) {
  frmMdi f;
  Demarre(f, [](Astuces& d) {
    d.OptionLangue(0).SetValue(true);
    EXPECT_EQ(d.Caption(), "Tarvo version " + VersionApplication() + " - Citation statistique du jour");
    EXPECT_EQ(d.OptionCalibre(1).Caption(), "standardiSé");
    EXPECT_EQ(d.BoutonAPropos.Caption(), "à &Propos de Tarvo");
    EXPECT_EQ(d.EtiCohen.Caption(), "pour compatibilité\r\navec le d de Cohen");
    d.OptionLangue(1).SetValue(true);
    d.OptionLangue(0).SetValue(true);
    d.OptionLangue(1).SetValue(true);
    EXPECT_EQ(d.Caption(), "Tarvo - Statistical quote of the day");
    EXPECT_EQ(d.BoutonOK.Caption(), "&Run Tarvo");
    EXPECT_EQ(d.BoutonFermer.Caption(), "&exi&T Tarvo");
    EXPECT_EQ(d.EtiFenetre(2).Caption(), "express");
    EXPECT_EQ(d.EtiFenetre(4).Caption(), "outputs ZEP");
  });
  EXPECT_EQ(Stored("Options", "L"), "1");
}

// The start dialog and the main window as a user sees them, saved for a person to look at.
TEST_F(MainWindowTest, PicturesOfTheStartDialogAndTheMainWindow) {
  const QString folder = QString(DossierImages()) + "/mainwindow";
  QDir().mkpath(folder);
  frmMdi f;
  Demarre(f, [&](Astuces& d) {
    d.lblTipText.SetCaption("But to us, probability is the very guide of life.");
    EXPECT_TRUE(d.window()->grab().save(folder + "/start_dialog.png"));
  });
  EXPECT_TRUE(f.window()->grab().save(folder + "/main_window.png"));
  for (tk::Menu* menu : {&f.MenuDonnees, &f.MenuZEPExpress, &f.MenuSarvoni, &f.MenuEdition, &f.MenuOptions,
                         &f.M_Help, &f.MenuManuel(1)}) {
    QMenu* m = menu->submenu();
    m->ensurePolished();
    m->adjustSize();
    EXPECT_TRUE(m->grab().save(folder + "/" + QString::fromStdString(menu->Name()) + ".png"));
  }
}

}  // namespace
