// The printing of engine listings on the PDF printer: pages and breaks,
// ranges, lines too wide, overflowing pages, a cancelled printer dialog and
// an unreadable listing; pages and texts read back with poppler's tools.
#include "app/mainwindow/listing_print.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

#include "app/mainwindow/window_contracts.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/printer.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// Four pages headed by the engine's page lines, and another form-feed line.
const char* const kListing =
    "\fPage   1\r\nalpha\r\n"
    "\fPage   2\r\nbravo\r\n"
    "\fPage   3\r\ncharlie\r\n\fannexe\r\n"
    "\fPage   4\r\ndelta\r\n";

// Each test writes a listing, prints it to a PDF through Imprime, then judges the result with
// Pages and Texte. The main window is not started: the plain form dialogue stands in for the print
// dialog that the printing code reaches through FenetresSeules.
class ListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tkt::Clear();
    Langue = 0;
    Ecrit(listing, kListing);
    FenetresSeules.Impression = [this]() -> tk::Form& { return dialogue; };
  }
  // The factory captures this fixture, so it must be gone before the fixture is destroyed.
  void TearDown() override {
    FenetresSeules.Impression = nullptr;
    if (dialogue.Loaded()) dialogue.Unload();
  }
  // Binary mode keeps the form feeds and CR LF pairs as written. The temporary stream closes at
  // the end of the statement, so the file is complete before it is printed.
  static void Ecrit(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // The flags follow the -1 for true, 0 for false convention. With toutes at -1 the tests leave
  // premiere and derniere at 0; haut is the top margin.
  int16_t Imprime(int16_t sansSauts, int16_t toutes, int16_t premiere = 0, int16_t derniere = 0, float haut = 2,
                  const std::string& chemin = {}) {
    // The answer is queued first because the printer dialog opens inside ImprimeFichierSortie. The
    // output file is reset afterwards so that later prints do not write to this PDF.
    tkt::QueuePrintAnswer(true);
    tk::Printer().SetOutputFile(pdf);
    const int16_t r = ImprimeFichierSortie(chemin.empty() ? listing : chemin, "Courier New", 10, sansSauts, haut, 2,
                                           toutes, premiere, derniere);
    tk::Printer().SetOutputFile("");
    return r;
  }
  // The text of page n, 0 for all.
  std::string Texte(int page = 0) const {
    QProcess p;
    QStringList args;
    if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
    p.start("pdftotext", args << QString::fromStdString(pdf) << "-");
    p.waitForFinished(20000);
    return p.readAllStandardOutput().toStdString();
  }
  // Gives 0 when pdfinfo reports no page count, which is how the tests see that no document was
  // written.
  int Pages() const {
    QProcess p;
    p.start("pdfinfo", {QString::fromStdString(pdf)});
    p.waitForFinished(20000);
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
  }
  static bool Dans(const std::string& texte, const char* mot) { return texte.find(mot) != std::string::npos; }

  // Must stay declared before listing and pdf, whose initial values are built from its path.
  QTemporaryDir dir;
  std::string listing = (dir.path() + "/run.out").toStdString();
  std::string pdf = (dir.path() + "/listing.pdf").toStdString();
  tk::Form dialogue{"Impression"};
};

TEST_F(ListingTest, AllPagesWithBreaksStartAPageAtEachPageLineButNoBlankFirstSheet) {
  dialogue.Load();
  // This listing leaves out the "\fannexe" line of kListing, so the sheets match the four
  // headings. The first heading also begins with a form feed, yet the count must be 4 and not 5.
  Ecrit(listing, "\fPage   1\r\nalpha\r\n\fPage   2\r\nbravo\r\n\fPage   3\r\ncharlie\r\n\fPage   4\r\ndelta\r\n");
  EXPECT_EQ(Imprime(0, -1), 0);
  EXPECT_EQ(Pages(), 4);
  EXPECT_TRUE(Dans(Texte(1), "alpha"));
  EXPECT_TRUE(Dans(Texte(1), "Page"));
  EXPECT_TRUE(Dans(Texte(4), "delta"));
  // The dialog is closed before the printing.
  EXPECT_FALSE(dialogue.Loaded());
}

// The headings "\fPage   n" vanish, while "\fannexe" prints as text without starting a sheet, so
// the four listing pages run together on one.
TEST_F(ListingTest, WithoutBreaksTheHeadingsGoAndTheOtherPageLinesPrint) {
  EXPECT_EQ(Imprime(-1, -1), 0);
  EXPECT_EQ(Pages(), 1);
  const std::string t = Texte();
  EXPECT_FALSE(Dans(t, "Page"));
  EXPECT_TRUE(Dans(t, "annexe"));
  for (const char* mot : {"alpha", "bravo", "charlie", "delta"}) EXPECT_TRUE(Dans(t, mot)) << mot;
}

TEST_F(ListingTest, ARangeKeepsItsPagesOnly) {
  EXPECT_EQ(Imprime(0, 0, 2, 3), 0);
  EXPECT_EQ(Pages(), 3);  // the form-feed line of page 3 starts a sheet too
  EXPECT_TRUE(Dans(Texte(1), "bravo"));
  EXPECT_TRUE(Dans(Texte(2), "charlie"));
  EXPECT_TRUE(Dans(Texte(3), "annexe"));
  const std::string t = Texte();
  EXPECT_FALSE(Dans(t, "alpha"));
  EXPECT_FALSE(Dans(t, "delta"));
  // Without breaks the range runs on, headings left out.
  EXPECT_EQ(Imprime(-1, 0, 2, 3), 0);
  EXPECT_EQ(Pages(), 1);
  EXPECT_FALSE(Dans(Texte(), "Page"));
  EXPECT_TRUE(Dans(Texte(), "charlie"));
}

// "\fPage   2" has nine characters with its form feed and counts as a heading; "\fPage 9" has
// seven and does not. The current page therefore stays 2, so "Page 9" and charlie print with
// bravo, on the same sheet, when the range is 2 to 2.
TEST_F(ListingTest, APageLineOfEightCharactersOrFewerKeepsThePageNumber) {
  Ecrit(listing, "\fPage   1\r\nalpha\r\n\fPage   2\r\nbravo\r\n\fPage 9\r\ncharlie\r\n\fPage   3\r\ndelta\r\n");
  EXPECT_EQ(Imprime(0, 0, 2, 2), 0);
  EXPECT_EQ(Pages(), 1);
  const std::string t = Texte();
  for (const char* mot : {"bravo", "Page 9", "charlie"}) EXPECT_TRUE(Dans(t, mot)) << mot;
  EXPECT_FALSE(Dans(t, "delta"));
}

TEST_F(ListingTest, AFirstPageAboveTheLastPrintsNothing) {
  EXPECT_EQ(Imprime(0, 0, 3, 2), 0);
  EXPECT_EQ(Pages(), 0);
  // The printer dialog is still asked for, and it is the one box shown: an inverted range brings
  // no message.
  EXPECT_TRUE(tkt::Shown().size() == 1 && tkt::Shown()[0].kind == "print");
}

TEST_F(ListingTest, ALineTooWideStopsWithItsMessageAndLeavesNoDocument) {
  // At 10 points a Courier New character is about 6 points wide, so 400 of them need some 2400
  // points, about 85 cm, far more than the sheet offers. The line before it fits, so the printing
  // has already begun when it must be given up.
  Ecrit(listing, "alpha\r\n" + std::string(400, 'x') + "\r\nbravo\r\n");
  EXPECT_EQ(Imprime(0, -1), -1);
  EXPECT_EQ(Pages(), 0);
  // Box 0 is the printer dialog and box 1 the message, here and in the tests below that read
  // Shown()[1].
  ASSERT_EQ(tkt::Shown().size(), 2u);
  EXPECT_EQ(tkt::Shown()[1].text, "le texte dépasse la droite de la feuille");
  EXPECT_EQ(tkt::Shown()[1].title, "impression impossible");
  Langue = 1;
  tkt::Clear();
  EXPECT_EQ(Imprime(0, -1), -1);
  EXPECT_EQ(tkt::Shown()[1].text, "the text exceed the right of the sheet");
  EXPECT_EQ(tkt::Shown()[1].title, "unable to print");
  // The next print is a document of its own.
  Ecrit(listing, "charlie\r\n");
  EXPECT_EQ(Imprime(0, -1), 0);
  EXPECT_EQ(Pages(), 1);
  EXPECT_FALSE(Dans(Texte(), "alpha"));
}

TEST_F(ListingTest, AnOverflowingPageContinuesAboveTheBottomWhenTheTopMarginIsTooLarge) {
  Ecrit(listing, "alpha\r\nbravo\r\n");
  // A top margin of 100 cm lies far below the foot of the sheet, so each line overflows and bravo
  // goes to a second page.
  EXPECT_EQ(Imprime(0, -1, 0, 0, 100), 0);
  EXPECT_EQ(Pages(), 2);
  tk::PrinterSurface& p = tk::Printer();
  // TextHeight depends on the current scale mode and font, so both are set as for the listing
  // before measuring.
  p.SetScaleMode(tk::vbCentimeters);
  p.SetFontName("Courier New");
  p.SetFontSize(10);
  // The expected height in centimetres from the top of the printable area: its height less one
  // line and one more centimetre.
  const double bas = p.ScaleHeight() - p.TextHeight("alpha") - 1;
  const double haut = tk::PrinterDevice().pageLayout().paintRect(QPageLayout::Point).top();
  QProcess b;
  b.start("pdftotext", {"-bbox", "-f", "2", "-l", "2", QString::fromStdString(pdf), "-"});
  b.waitForFinished(20000);
  const auto m = QRegularExpression("yMin=\"([0-9.]+)\"[^>]*>bravo<").match(QString::fromUtf8(b.readAllStandardOutput()));
  ASSERT_TRUE(m.hasMatch());
  // The -bbox output counts points from the top edge of the sheet, so the printable area's own
  // offset is added and centimetres become points: 1 cm is 72 / 2.54, about 28.35.
  EXPECT_NEAR(m.captured(1).toDouble(), haut + bas * 72 / 2.54, 2.0);
}

TEST_F(ListingTest, ACancelledPrinterDialogPrintsAndShowsNothingAndKeepsTheDialog) {
  dialogue.Load();
  tkt::QueuePrintAnswer(false);
  tk::Printer().SetOutputFile(pdf);
  // Called directly because Imprime would queue an accepting answer. The result is 0, the same as
  // after a finished print, so a caller cannot tell the two apart by it.
  EXPECT_EQ(ImprimeFichierSortie(listing, "Courier New", 10, 0, 2, 2, -1, 0, 0), 0);
  tk::Printer().SetOutputFile("");
  EXPECT_EQ(Pages(), 0);
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].kind, "print");
  EXPECT_TRUE(dialogue.Loaded());
}

TEST_F(ListingTest, AListingThatCannotBeReadSaysSo) {
  // An unreadable listing also returns 0; just the message tells it from success. It comes after
  // the printer dialog, which is box 0.
  EXPECT_EQ(Imprime(0, -1, 0, 0, 2, (dir.path() + "/none.out").toStdString()), 0);
  ASSERT_EQ(tkt::Shown().size(), 2u);
  EXPECT_EQ(tkt::Shown()[1].text, "problème...");
  EXPECT_EQ(tkt::Shown()[1].title, "impression");
  EXPECT_EQ(Pages(), 0);
}

TEST_F(ListingTest, LanceImpressionShowsTheDialogForTheFileThenUnloadsIt) {
  int16_t genre = 0;
  std::string fichier;
  dialogue.LoadEvent = [&] {
    // The zero timer fires once the dialog's events are being processed, so the values are read
    // while it is open. They are copied here since GenreImpression is 0 again when LanceImpression
    // returns; hiding the dialog is what lets it return.
    QTimer::singleShot(0, [&] {
      genre = GenreImpression;
      fichier = dialogue.Tag();
      dialogue.Hide();
    });
  };
  LanceImpression(2, listing);
  EXPECT_EQ(genre, 2);
  EXPECT_EQ(fichier, listing);
  EXPECT_FALSE(dialogue.Loaded());
  EXPECT_EQ(GenreImpression, 0);
}

}  // namespace
