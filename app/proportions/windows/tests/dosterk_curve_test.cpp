/*
 * Drives a Dosterk window through its public controls and checks the curve, the interval lists,
 * the drawn samples, the value tip and the exports. A test fills the boxes, runs the calculation,
 * then reads the window's fields, its captions or the files it wrote. The fixture puts its own
 * follower in place of the one sampling runs report to, so that a test can count batches and stop
 * a run without a progress window. Language, stop request and enlarged list are globals shared
 * with the window, so tests that change the language or install the list put them back.
 */
#include <QDir>
#include <QTimer>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/distributions/draws/sampling_run.h"
#include "app/frequentist/poisson_ratio_catalogue.h"
#include "app/output/list_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/surface.h"
#include "app/proportions/windows/tests/dosterk_fixture.h"
#include "app/support/windows/main_window_seams.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// Asks the run to stop at its first batch when told to; counts the batches.
struct Suivi : SuiviTirage {
  // Value handed to ArretTirage at each batch; 0 lets the run go to its end.
  int16_t demande = 0;
  int progressions = 0;
  // The batch is counted before the stop is requested, so a run stopped at once still leaves a
  // count of at least one.
  void Progression(int32_t, int32_t) override {
    ++progressions;
    if (demande != 0) ArretTirage = demande;
  }
  void Ferme() override {}
};

// Holds the follower and the export folder for one test. The follower is a member, so it must stay
// installed no longer than the fixture lives.
class DosterkCourbe : public DosterkFenetre {
 protected:
  void SetUp() override {
    DosterkFenetre::SetUp();
    // The call returns the follower it replaces, which TearDown needs to put back.
    precedent_ = DefinitSuiviTirage(&suivi_);
    dossier_ = std::filesystem::path(DossierImages()) / "dosterk_exports";
    std::filesystem::create_directories(dossier_);
  }
  void TearDown() override {
    // Put back before suivi_ is destroyed with the fixture; otherwise later runs would report to a
    // dead object.
    DefinitSuiviTirage(precedent_);
    DosterkFenetre::TearDown();
  }
  // One group, counts 3 and 7, prior 1/2: Beta(3.5, 7.5), "Pr(X<x)" at 0.5.
  void UnGroupe() {
    // The second group's boxes are emptied. The prior is not typed here: the 1/2, 1/2 already in
    // the window gives 3 + 0.5 and 7 + 0.5.
    Comptes({"3", "7", "", ""});
    w_->OptionLimite(0).SetValue(true);
    w_->Limite(1).SetText("0.5");
  }
  // The sample file's count and its number of values.
  static std::pair<long, long> Fichier(const std::string& path) {
    // A file that cannot be opened, or does not start with a number, gives {-1, 0}, which no real
    // sample can match.
    std::ifstream in(path);
    long n = -1, lignes = 0;
    std::string l;
    if (!(in >> n)) return {-1, 0};
    // The first read ends the line holding the count and the second skips the line after it; the
    // values start on the third line.
    std::getline(in, l);
    std::getline(in, l);
    while (std::getline(in, l))
      if (!l.empty()) ++lignes;
    return {n, lignes};
  }
  Suivi suivi_;
  SuiviTirage* precedent_ = nullptr;
  std::filesystem::path dossier_;
};

TEST_F(DosterkCourbe, TheCurveIsDrawnOverItsRangeAndKept) {
  Dosterk& w = *w_;
  UnGroupe();
  Calcule();
  ASSERT_TRUE(w.CadreCourbe.Visible());
  EXPECT_TRUE(w.CadreBoutonscourbe.Visible());
  EXPECT_GT(w.OrdonneesCourbe.size(), 10u);
  // The range holds the bulk of Beta(3.5, 7.5) inside its support.
  EXPECT_GE(w.MinAbscisse, 0);
  EXPECT_LE(w.MaxAbscisse, 1);
  EXPECT_LT(w.MinAbscisse, 0.1);
  EXPECT_GT(w.MaxAbscisse, 0.6);
  // The tags hold the range as text and are read back by later calculations, so they must carry
  // the numbers without visible rounding.
  EXPECT_DOUBLE_EQ(vb::Val(w.MinAbs.Tag()), w.MinAbscisse);
  EXPECT_DOUBLE_EQ(vb::Val(w.MaxAbs.Tag()), w.MaxAbscisse);
  // The centre is the posterior mean, 3.5 / (3.5 + 7.5) = 0.318.
  EXPECT_NEAR(w.CentreAbscisse, 3.5 / 11, 1e-12);
  // The picture's horizontal scale runs from 0 to 1 over the range.
  const double x = w.Courbe.ScaleLeft();
  // The scale starts below 0 and ends above 1, which leaves a margin on both sides of the drawn
  // range.
  EXPECT_LT(x, 0);
  EXPECT_GT(x + w.Courbe.ScaleWidth(), 1);
  QDir().mkpath(DossierImages());
  w.Courbe.Image().save(QString(DossierImages()) + "/dosterk_curve.png");

  // Another limit keeps the stored curve: the same range and ordinates.
  const std::vector<double> ordonnees = w.OrdonneesCourbe;
  w.Limite(1).SetText("0.3");
  // With this flag at 0 the calculation has to reuse the stored ordinates; the exact comparison
  // below would catch a curve worked out again over another range.
  w.NouvelleCourbe = 0;
  Calcule();
  EXPECT_EQ(w.OrdonneesCourbe, ordonnees);
  // The distribution function is drawn anew at once.
  w.VoirCourbe(2).SetValue(true);
  EXPECT_EQ(w.CourbeChoisie, 2);
  EXPECT_EQ(w.Message(0).Tag(), "Pr(X<x)");
  ASSERT_GT(w.OrdonneesCourbe.size(), 2u);
  // A distribution function ends near 1, not exactly at it, since the range may stop short of the
  // support's end.
  EXPECT_NEAR(w.OrdonneesCourbe.back(), 1, 0.01);
  EXPECT_NE(w.OrdonneesCourbe, ordonnees);
}

TEST_F(DosterkCourbe, TheExportStripShowsItsPicturesAtTheRightEndOfTheCurveAtEverySize) {
  UnGroupe();
  Calcule();
  for (tk::ImageBox* b : {&w_->BoutonOK, &w_->BoutonPressePapier, &w_->BoutonBitmap, &w_->BoutonTexte})
    EXPECT_FALSE(b->Picture().isNull()) << b->Name();
  for (int etat : {tk::vbMaximized, tk::vbNormal}) {
    w_->SetWindowState(etat);
    // Lets the pending resize events run, so that the positions read below belong to the new size.
    tk::DoEvents();
    const int fin = w_->CadreBoutonscourbe.Left() + w_->CadreBoutonscourbe.Width();
    EXPECT_NEAR(fin, w_->Courbe.Width(), 30) << etat;
  }
}

// The choice and the tag used by the value tip must follow the button even with no curve; a later
// calculation then draws the kind chosen.
TEST_F(DosterkCourbe, ChoosingACurveBeforeAnyComputationOnlyChangesTheChoice) {
  Dosterk& w = *w_;
  w.VoirCourbe(3).SetValue(true);
  EXPECT_EQ(w.CourbeChoisie, 3);
  EXPECT_EQ(w.Message(0).Tag(), "Pr(X>x)");
  EXPECT_FALSE(w.CadreCourbe.Visible());
  EXPECT_TRUE(w.OrdonneesCourbe.empty());
}

// The probability 0.9 given for "Pr(x1<X<x2)" on the ratio of two Poisson
// rates lists the 30 methods at the tail 0.05.
TEST_F(DosterkCourbe, FrequentistListsWithTheProbabilityGiven) {
  Dosterk& w = *w_;
  // The headings expected below are in French. Langue is global, so it is set back to 1 at the
  // end.
  Langue = 0;
  w.OptionPlan(2).SetValue(true);
  w.OptionModele(2).SetValue(true);
  Comptes({"5", "100", "20", "200"});
  Priors({"0.5", "0", "0.5", "0"});
  w.OptionInfG(6).SetValue(true);
  w.InfSup(4).SetValue(true);
  w.OptionLimite(1).SetValue(true);
  w.Probabilite.SetText("0.9");
  Calcule();
  ASSERT_TRUE(w.CadreListe.Visible());
  // Two heading lines come before the methods. The first keeps its trailing space, as the
  // comparison is exact.
  std::vector<std::string> attendu = {"Intervalles de confiance ", "bilatéraux 0.90"};
  // A two-sided probability of 0.9 leaves (1 - 0.9) / 2 = 0.05 in each tail.
  std::istringstream lignes(ListeIntervallesRapportPoisson(5, 100, 20, 200, 0.05, 4, 3));
  for (std::string l; std::getline(lignes, l);) {
    // Reading by line cuts at the line feed and leaves the carriage return, which would make each
    // comparison fail.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // Lines are compared without their outer spaces; a line of spaces alone becomes an empty entry
    // and still counts as a line.
    const size_t a = l.find_first_not_of(' '), b = l.find_last_not_of(' ');
    attendu.push_back(a == std::string::npos ? "" : l.substr(a, b - a + 1));
  }
  // Fatal on purpose: the loop below indexes attendu by the list's own count.
  ASSERT_EQ(w.ListeResultats.ListCount(), int(attendu.size()));
  for (int i = 0; i < w.ListeResultats.ListCount(); ++i) EXPECT_EQ(w.ListeResultats.List(i), attendu[size_t(i)]) << i;
  EXPECT_EQ(w.ListeResultats.ListIndex(), 0);
  // The enlarged list shows the same lines under the first one.
  InstalleListeGene();
  // Queued before the click, because the click comes back after the enlarged list is closed. The
  // checks run while that window is open, and the Cancel button then closes it.
  QTimer::singleShot(0, [&] {
    EXPECT_EQ(ListeGene().Liste.ListCount(), w.ListeResultats.ListCount());
    EXPECT_NE(ListeGene().Caption().find("Intervalles de confiance"), std::string::npos) << ListeGene().Caption();
    ListeGene().BoutonAnnuler.Click();
  });
  w.AgranditListeResultats.Click();
  EXPECT_FALSE(ListeGene().Loaded());
  // The global pointer is cleared so that the next test does not meet the list installed here.
  FenetresPrincipales.ListeGene = nullptr;

  // With the limit given no list is built.
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("1");
  Calcule();
  EXPECT_FALSE(w.CadreListe.Visible());
  Langue = 1;
}

TEST_F(DosterkCourbe, OneSidedListHeadings) {
  Dosterk& w = *w_;
  Langue = 0;
  Comptes({"3", "7", "", ""});
  w.OptionLimite(1).SetValue(true);
  struct Cas {
    int enonce;
    const char* entete;
  };
  // Statement 0, "less than", is paired with the upper limit and statement 1, "greater than", with
  // the lower one.
  for (const Cas& c : {Cas{0, "unilatéraux (limite supérieure) 0.95"}, Cas{1, "unilatéraux (limite inférieure) 0.95"}}) {
    w.InfSup(c.enonce).SetValue(true);
    w.Probabilite.SetText("0.95");
    Calcule();
    // Two headings and at least one method line; fatal, since entry 1 is read next.
    ASSERT_GE(w.ListeResultats.ListCount(), 3) << c.enonce;
    EXPECT_EQ(w.ListeResultats.List(1), c.entete);
  }
  Langue = 1;
}

TEST_F(DosterkCourbe, ASampleOfAtLeastOneValue) {
  Dosterk& w = *w_;
  UnGroupe();
  w.CaseTirer.SetValue(tk::vbChecked);
  w.ListeTirages.SetText("0");
  Calcule();
  EXPECT_EQ(w.ListeTirages.Text(), "1");
  // -1 is the Basic value for true: a sample has been drawn.
  EXPECT_EQ(w.TirageFait, -1);
  EXPECT_EQ(Fichier(w.FichierTirage()), std::make_pair(1L, 1L));
  EXPECT_TRUE(w.MessageSimule.Visible());
}

TEST_F(DosterkCourbe, AStoppedSampleIsKeptUntilTheCountChanges) {
  Dosterk& w = *w_;
  UnGroupe();
  Calcule();
  w.CaseTirer.SetValue(tk::vbChecked);
  // Ticking the box with a curve shown hides it.
  EXPECT_FALSE(w.CadreCourbe.Visible());
  // Large enough for the stop at the first batch to come well before the end.
  w.ListeTirages.SetText("5000000");
  suivi_.demande = 1;
  Calcule();
  EXPECT_EQ(w.EtatTirage, 1);
  const auto [compte, valeurs] = Fichier(w.FichierTirage());
  EXPECT_GT(compte, 0);
  EXPECT_LT(compte, 5000000);
  // The count written at the head of the file is that of the values really drawn, not the 5000000
  // asked for, and the window keeps the same number.
  EXPECT_EQ(valeurs, compte);
  EXPECT_EQ(w.DernierNombreTirages, compte);
  suivi_.demande = 0;
  // Reference for the reuse check: if the count of batches has not moved after the next
  // calculation, nothing was drawn again.
  const int lots = suivi_.progressions;
  w.Limite(1).SetText("0.4");
  w.CaseTirer.SetValue(tk::vbChecked);
  Calcule();
  EXPECT_EQ(suivi_.progressions, lots);
  // Editing the count draws anew.
  w.ListeTirages.SetText("2000");
  Calcule();
  EXPECT_GT(suivi_.progressions, lots);
  EXPECT_EQ(Fichier(w.FichierTirage()).first, 2000);
}

TEST_F(DosterkCourbe, TheValueTip) {
  Dosterk& w = *w_;
  UnGroupe();
  Calcule();
  // Five points over [0, 1]; the distribution function at 0.25 is 0.7341.
  w.OrdonneesCourbe = {0, 0.1, 0.7341, 0.8, -1, 0.95};
  w.MinAbscisseTrace = 0;
  w.MaxAbscisseTrace = 1;
  w.Message(0).SetTag("Pr(X<x)");
  w.Decimales(1).SetText("3");
  w.Decimales(2).SetText("2");
  w.Courbe_MouseMove(0.25);
  EXPECT_EQ(w.Message(0).Caption(), "x=0.25  Pr(X<x)=0.734");
  EXPECT_TRUE(w.Message(0).Visible());
  EXPECT_EQ(w.Courbe.ToolTipText(), "x=0.25  Pr(X<x)=0.734");
  // Half-way between two points gives the lower one; the ends give the first and last.
  w.Courbe_MouseMove(0.125);
  EXPECT_EQ(w.Message(0).Caption(), "x=0  Pr(X<x)=0.100");
  w.Courbe_MouseMove(-3);
  EXPECT_EQ(w.Message(0).Caption(), "x=0  Pr(X<x)=0.100");
  w.Courbe_MouseMove(7);
  EXPECT_EQ(w.Message(0).Caption(), "x=1  Pr(X<x)=0.950");
  // A point without ordinate shows its abscissa alone.
  w.Courbe_MouseMove(0.75);
  EXPECT_EQ(w.Message(0).Caption(), "x=0.75  ");
  // Leaving the curve hides the tip; the same point again shows nothing.
  w.CadreMoments.MouseMove(0, 0, 0, 0);
  EXPECT_FALSE(w.Message(0).Visible());
  w.Courbe_MouseMove(0.75);
  EXPECT_FALSE(w.Message(0).Visible());
}

TEST_F(DosterkCourbe, ExportsToTheClipboardABitmapAndATextTable) {
  Dosterk& w = *w_;
  UnGroupe();
  Calcule();
  tkt::Clear();
  w.BoutonPressePapier_Click();
  EXPECT_EQ(tk::Clipboard::GetData().size(), w.Courbe.Image().size());
  EXPECT_TRUE(w.BoutonOK.Visible());
  // The confirmation mark is moved onto the button just used, and the timer is started to take it
  // away.
  EXPECT_EQ(w.BoutonOK.Left(), w.BoutonPressePapier.Left());
  EXPECT_TRUE(w.Chrono.Enabled());
  // The timer's event is called directly, so the test does not wait for it.
  w.Chrono.TimerEvent();
  EXPECT_FALSE(w.BoutonOK.Visible());

  const std::string bitmap = (dossier_ / "courbe.bmp").string();
  // The folder outlives a run, so an old picture could otherwise be read back and hide an export
  // that wrote nothing.
  std::filesystem::remove(bitmap);
  // The answer is queued before the click, which would otherwise have no reply to its file dialog.
  // The first field tells whether the dialog is cancelled.
  tkt::QueueFileAnswer({false, bitmap, 1});
  w.BoutonBitmap_Click();
  EXPECT_EQ(tk::LoadPicture(bitmap).size(), w.Courbe.Image().size());
  EXPECT_EQ(w.BoutonOK.Left(), w.BoutonBitmap.Left());

  // Fifty points, the first at the range's left end and the last at its right end.
  w.OrdonneesCourbe.assign(51, 0.5);
  w.MinAbscisseTrace = 0.25;
  w.MaxAbscisseTrace = 0.75;
  const std::string texte = (dossier_ / "courbe.txt").string();
  tkt::QueueFileAnswer({false, texte, 1});
  w.BoutonTexte_Click();
  // Opened in binary so that the line ends reach the test as written, carriage returns included.
  std::ifstream in(texte, std::ios::binary);
  const std::string contenu((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t lignes = 0;
  for (size_t i = 0; (i = contenu.find("\r\n", i)) != std::string::npos; i += 2) ++lignes;
  EXPECT_EQ(lignes, 50u);
  // Each row has 4 + 2 + 8 + 2 = 16 characters: abscissa, two spaces, ordinate with six decimals,
  // line end.
  EXPECT_EQ(contenu.substr(0, 16), "0.25  0.500000\r\n");
  EXPECT_EQ(contenu.substr(contenu.size() - 16), "0.75  0.500000\r\n");
  EXPECT_EQ(w.BoutonOK.Left(), w.BoutonTexte.Left());

  // A cancelled dialog does nothing; a path that cannot be written gives the
  // message and leaves no file.
  w.Chrono.TimerEvent();
  tkt::QueueFileAnswer({true, "", 1});
  w.BoutonTexte_Click();
  EXPECT_FALSE(w.BoutonOK.Visible());
  // The folder "absent" does not exist, so opening the file fails; the last checks show that the
  // export does not create it either.
  const std::string impossible = (dossier_ / "absent" / "courbe.txt").string();
  tkt::Clear();
  tkt::QueueFileAnswer({false, impossible, 1});
  w.BoutonTexte_Click();
  EXPECT_FALSE(std::filesystem::exists(impossible));
  EXPECT_FALSE(w.BoutonOK.Visible());
  ASSERT_FALSE(tkt::Shown().empty());
  EXPECT_EQ(tkt::Shown().back().kind, "message");
  tkt::QueueFileAnswer({false, (dossier_ / "absent" / "courbe.bmp").string(), 1});
  w.BoutonBitmap_Click();
  EXPECT_FALSE(std::filesystem::exists(dossier_ / "absent"));
  EXPECT_FALSE(w.BoutonOK.Visible());
}

TEST_F(DosterkCourbe, LeavingTheSampleSizeWithNoPositiveValueWritesOne) {
  Dosterk& w = *w_;
  for (const char* t : {"0", "-5"}) {
    w.ListeTirages.SetText(t);
    w.ListeTirages_LostFocus();
    EXPECT_EQ(w.ListeTirages.Text(), "1") << t;
  }
  // Editing the count resets the state of a stopped sample, and this is what makes the next
  // calculation draw anew.
  w.EtatTirage = 1;
  w.ListeTirages.SetText("5000");
  EXPECT_EQ(w.EtatTirage, 0);
}

}  // namespace
