/*
 * Tests the windows that show the manual: which of Internet() and InternetExterne() a request goes
 * to, how a code becomes a document, and what happens when that document is missing. ManualTest
 * starts the main window, then points FichierAide at a nearly empty temporary folder, so most
 * requests end in a warning whose title names the file asked for; Introuvables turns those titles
 * back into file names. Where a document has to open, the test first writes it: a PDF from the
 * toolkit's printer, or a web archive. The two windows are shared objects that outlive their
 * unloading, so several tests load the same one more than once.
 */
#include <QFile>
#include <QPrinter>

#include "app/mainwindow/help_access.h"
#include "app/mainwindow/manual_windows.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/tests/help_folder.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/document_view.h"
#include "app/platform/toolkit/printer.h"

namespace tk = tarvo::tk;

namespace {

class ManualTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Demarre(f_);
    FichierAide = aide_.Dossier();
    // Drops the boxes recorded during the start-up, so that the tests count their own alone.
    tk::testing::Clear();
  }
  // The file each warning asked for, from its title "<path> : problem".
  std::vector<std::string> Introuvables() const {
    std::vector<std::string> files;
    for (const auto& box : tk::testing::Shown()) {
      // Pop-up menus are recorded in the same list and carry no file name.
      if (box.kind != "message") continue;
      EXPECT_TRUE(box.text == "unobtainable" || box.text == "introuvable") << box.text;
      // Searches from the end, so the cut falls at the separator before the closing word. With the
      // folder "/tmp/x/aide" (11 characters) and the title "/tmp/x/aide/E.pdf : problem", end is
      // 17 and the name is the 17 - 11 - 1 = 5 characters from position 12: "E.pdf".
      const size_t end = box.title.rfind(" : ");
      files.push_back(box.title.substr(aide_.Dossier().size() + 1, end - aide_.Dossier().size() - 1));
    }
    return files;
  }
  std::string Chemin(const std::string& name) const { return aide_.Dossier() + "/" + name; }
  frmMdi f_;
  DossierAideEssai aide_;
};

TEST_F(ManualTest, TheOptionSendsARequestToOneWindowOnly) {
  // With -1 the request goes to Internet(), with 0 to InternetExterne(); each time the other
  // window must stay unloaded.
  ManuelInterne = -1;
  OuvreDocumentManuel("E7");
  EXPECT_TRUE(Internet().Visible());
  EXPECT_FALSE(InternetExterne().Loaded());
  Internet().Unload();
  ManuelInterne = 0;
  OuvreDocumentManuel("E20");
  EXPECT_TRUE(InternetExterne().Visible());
  EXPECT_FALSE(Internet().Loaded());
  OuvreDocumentManuel("A3");
  ManuelInterne = 5;
  OuvreDocumentManuel("A");
  EXPECT_EQ(Introuvables(), (std::vector<std::string>{"VozaVevirur07 Un exemple de base.pdf",
                                                      "VozaVevirur Sommaire.pdf", "Avant propos.pdf"}));
  // The option is global, so it does not stay at 5 for the tests that follow.
  ManuelInterne = -1;
}

TEST_F(ManualTest, CodesOutsideTheTableLeaveTheWindowAsItWas) {
  FenetreInternet& w = InternetExterne();
  // A known letter with a number outside its series, an unknown letter and an empty code must each
  // return without showing the window or a warning.
  for (const char* code : {"C0", "P8", "Z1", ""}) w.InitManuelZEP(code);
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(tk::testing::Shown().empty());
  // With a document shown, a bad code keeps it.
  aide_.Ecrit("aide/Tarvo_Bibliographie.mht", "x");
  w.InitManuelZEP("B");
  ASSERT_TRUE(w.Visible());
  const std::string shown = w.WebBrowser.LocationURL();
  w.InitManuelZEP("P8");
  EXPECT_EQ(w.WebBrowser.LocationURL(), shown);
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(tk::testing::Shown().empty());
}

TEST_F(ManualTest, AMissingGuideGivesTheWarningWithItsPathAndEndsTheWait) {
  f_.MenuLangue(0).Click();
  // Set again after the click on the language menu, so the path expected below holds whatever the
  // click does to FichierAide.
  FichierAide = aide_.Dossier();
  tk::testing::Clear();
  FenetreInternet& w = Internet();
  w.InitManuelZEP("G3");
  ASSERT_EQ(tk::testing::Shown().size(), 1u);
  EXPECT_EQ(tk::testing::Shown()[0].text, "introuvable");
  EXPECT_EQ(tk::testing::Shown()[0].title, Chemin("Guide03 Donner des noms.pdf") + " : problème");
  // A missing document still leaves the window open; just the waiting state ends, with the label
  // hidden, the browser back and the pointer at its default.
  EXPECT_TRUE(w.Visible());
  // The warning ends the wait: the window does not stay on "PATIENTEZ...".
  EXPECT_FALSE(w.EtiPatientez.Visible());
  EXPECT_TRUE(w.WebBrowser.Visible());
  EXPECT_EQ(tk::MousePointer(), tk::vbDefault);
}

TEST_F(ManualTest, APdfOpensWithItsTitleAsCaption) {
  tk::SetPdfPagesFolder(TARVO_BIN_DIR);
  tk::PrinterSurface& p = tk::Printer();
  p.SetOutputFile(Chemin("Avant propos.pdf"));
  // The document name becomes the title stored in the PDF, which the caption must show in place of
  // the file name. It is set before the first Print, which starts the document, and cleared
  // afterwards since the printer is shared.
  tk::PrinterDevice().setDocName("Avant-propos de Tarvo");
  p.Print("Avant-propos");
  // Ends the job so that the PDF is complete on disk before the button opens it.
  p.EndDoc();
  p.SetOutputFile("");
  tk::PrinterDevice().setDocName("");
  FenetreInternet& w = Internet();
  w.BoutonAvantPropos.Click();
  EXPECT_TRUE(tk::testing::Shown().empty());
  EXPECT_EQ(w.WebBrowser.PageCount(), 1);
  EXPECT_EQ(w.Caption(), "Avant-propos de Tarvo");
  EXPECT_FALSE(w.EtiPatientez.Visible());
  EXPECT_TRUE(w.WebBrowser.Visible());
  EXPECT_TRUE(w.Etimanuel.Visible());
}

TEST_F(ManualTest, TheBibliographyIsTheHtmlPartOfItsWebArchive) {
  QFile mht(QString::fromStdString(Chemin("Tarvo_Bibliographie.mht")));
  ASSERT_TRUE(mht.open(QIODevice::WriteOnly));
  // "=C3=A9" is the quoted-printable form of the two UTF-8 bytes of "é", so "Références" appears
  // only if the transfer encoding and then the charset are both decoded. The page has no title,
  // and the caption is then the file name.
  mht.write("MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=\"b\"\r\n\r\n--b\r\n"
            "Content-Type: text/html; charset=\"utf-8\"\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
            "<html><body><p>R=C3=A9f=C3=A9rences</p></body></html>\r\n--b--\r\n");
  // Closing flushes the archive to disk before the window reads it.
  mht.close();
  FenetreInternet& w = InternetExterne();
  w.BoutonBibliographie.Click();
  EXPECT_NE(w.WebBrowser.Text().find("Références"), std::string::npos) << w.WebBrowser.Text();
  EXPECT_EQ(w.Caption(), "Tarvo_Bibliographie.mht");
}

TEST_F(ManualTest, TheGuideBarIsFrenchInBothLanguagesAndPlacedAsDesigned) {
  for (FenetreInternet* w : {&Internet(), &InternetExterne()}) {
    struct Bouton {
      tk::CommandButton* bouton;
      const char* caption;
      int left;
    };
    // Eight buttons of 1300 twips stand side by side, so each left edge is the one before plus
    // 1300, from 0 to 9100.
    const Bouton boutons[] = {{&w->BoutonAvantPropos, "&Avant-propos", 0},
                              {&w->BoutonGuideExpress, "&Guide\r\nZadovud", 1300},
                              {&w->BoutonGuide, "&Guide\r\ncommandes", 2600},
                              {&w->BoutonProcedures, "&Procédures", 3900},
                              {&w->BoutonFormules, "for&Mules", 5200},
                              {&w->BoutonCommandes, "&Commandes", 6500},
                              {&w->BoutonBibliographie, "références\r\nbibliographiques", 7800},
                              {&w->BoutonFermer, "&Fermer", 9100}};
    // The window is loaded anew for each language, so a caption that depended on Langue at load
    // time would show.
    for (int16_t langue : {1, 0}) {
      Langue = langue;
      w->Load();
      // Places are whole pixels of 15 twips.
      for (const Bouton& b : boutons) {
        EXPECT_EQ(b.bouton->Caption(), b.caption);
        EXPECT_NEAR(b.bouton->Left(), b.left, 15);
        EXPECT_NEAR(b.bouton->Width(), 1300, 15);
        EXPECT_NEAR(b.bouton->Height(), 500, 15);
      }
      EXPECT_NEAR(w->Etimanuel.Height(), 540, 15);
      EXPECT_EQ(w->EtiPatientez.Caption(), "PATIENTEZ...");
      w->Unload();
    }
  }
  // The browser starts below the bar in the separate window, under it in the child window.
  EXPECT_NEAR(InternetExterne().WebBrowser.Top(), 540, 15);
  EXPECT_EQ(Internet().WebBrowser.Top(), 0);
  Internet().Unload();
  InternetExterne().Unload();
}

TEST_F(ManualTest, SeriesButtonsPopUpTheMainWindowsSubmenus) {
  FenetreInternet& w = Internet();
  // Queued before the click, because the pop-up takes its answer while the click is being handled.
  tk::testing::QueuePopupAnswer(f_.MenuGuideExpress(1).Caption());
  w.BoutonGuideExpress.Click();
  ASSERT_GE(tk::testing::Shown().size(), 1u);
  const auto& popup = tk::testing::Shown()[0];
  EXPECT_EQ(popup.kind, "popup");
  EXPECT_EQ(popup.title, f_.M_GuideExpress.Caption());
  EXPECT_EQ(popup.buttons.size(), 21u);
  // The menu opens 100 twips right of the button's left edge, 1300, and 500 twips down, at the
  // foot of the button.
  EXPECT_NEAR(popup.x, 1300 + 100, 15);
  EXPECT_NEAR(popup.y, 500, 15);
  // The choice of the first entry asks for "E1".
  EXPECT_EQ(Introuvables(), std::vector<std::string>{"VozaVevirur01 Generalites.pdf"});
  struct Serie {
    tk::CommandButton* bouton;
    tk::Menu* menu;
  };
  // No answer is queued for these, so nothing is chosen, no document is asked for, and the pop-up
  // is the one box recorded.
  for (const Serie& s : {Serie{&w.BoutonGuide, &f_.M_Guide}, Serie{&w.BoutonProcedures, &f_.M_Procedures},
                         Serie{&w.BoutonFormules, &f_.M_Formules}, Serie{&w.BoutonCommandes, &f_.M_Commandes}}) {
    tk::testing::Clear();
    s.bouton->Click();
    ASSERT_EQ(tk::testing::Shown().size(), 1u);
    EXPECT_EQ(tk::testing::Shown()[0].title, s.menu->Caption());
    // An exact comparison works here because both sides start from the button's actual position;
    // the check above starts from the designed 1300 and needs the pixel of tolerance.
    EXPECT_EQ(tk::testing::Shown()[0].x, s.bouton->Left() + 100);
  }
  w.BoutonFermer.Click();
  EXPECT_FALSE(w.Loaded());
}

TEST_F(ManualTest, AMissingDocumentEndsTheWaitInEveryLifeOfTheWindow) {
  aide_.Ecrit("aide/Tarvo_Bibliographie.mht", "x");
  FenetreInternet& w = InternetExterne();
  w.InitManuelZEP("B");
  EXPECT_FALSE(w.EtiPatientez.Visible());
  w.InitManuelZEP("G3");  // missing, but the label was shown once already
  EXPECT_FALSE(w.EtiPatientez.Visible());
  // The reference stays valid after the unload, and the next request loads the window again with
  // its label and browser in their starting state. The wait must end there too, without an earlier
  // document having been shown.
  w.Unload();
  w.InitManuelZEP("G3");
  EXPECT_FALSE(w.EtiPatientez.Visible());
  EXPECT_TRUE(w.WebBrowser.Visible());
}

TEST_F(ManualTest, TheAuthorsPageShowsAnEmptyPageWithoutTheBar) {
  FenetreInternet& w = InternetExterne();
  w.InitSiteZEP();
  EXPECT_TRUE(w.Visible());
  // The bar with the guide buttons belongs to the manual; this page shares the window but hides
  // it.
  EXPECT_FALSE(w.Etimanuel.Visible());
  EXPECT_EQ(w.StartingAddress, "");
  EXPECT_EQ(w.WebBrowser.Text(), "");
}

}  // namespace
