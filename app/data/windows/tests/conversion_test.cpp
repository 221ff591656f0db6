/*
 * Checks how a data window's conversion panel rewrites the text, undoes the last conversion,
 * reports a failure and lays itself out. The tests set the panel's own controls, press button 1 to
 * convert or button 0 to undo, then compare the text, the changed mark and the temporary files in
 * the working folder. The conversion tests call InitialiseConversion first, which shows the panel.
 */
#include <gtest/gtest.h>

#include "app/data/data_conversion.h"
#include "app/data/windows/data_window.h"
#include "app/data/windows/tests/fixture.h"
#include "app/shared/windows/conversion_panel.h"

namespace tk = tarvo::tk;

namespace {

// The comma argument picks 0 unchanged, 1 point or 2 space. The character argument picks, for what
// is not numerical, 0 unchanged, 1 delete, 2 space or 3 zero. The last argument is the number of
// leading lines to drop.
void Convertit(KDVData& w, int comma, int character, bool header = false, const std::string& lines = "0") {
  w.OptionVirgule(comma).SetValue(true);
  w.OptionCaractere(character).SetValue(true);
  // The box first: unticking it while the number reads 0 would make it "1" and tick it again.
  w.CaseEntete.SetValue(header ? tk::vbChecked : tk::vbUnchecked);
  w.NombreEntier.SetText(lines);
  w.BoutonConvertir(1).SetValue(true);
}

}  // namespace

TEST_F(DataWindowTest, ConversionPanelCasesAndUndo) {
  KDVData& w = Nouvelle();
  w.InitialiseConversion();
  EXPECT_TRUE(w.CadreConversion.Visible());
  EXPECT_EQ(w.ModeVirgule, 1);
  EXPECT_EQ(w.ModeCaractere, 0);
  EXPECT_FALSE(w.BoutonConvertir(0).Enabled());

  struct Case {
    const char* text;
    int comma, character;
    bool header;
    const char* lines;
    const char* converted;
  };
  // An E is converted like other letters: "1E306" becomes "1306" when deleted and "10306" with
  // zero. Tabs and semicolons become spaces even under delete, and a last line without a line end
  // gains one. A count of -2 drops nothing.
  const Case cases[] = {
      {"1\t2,5\tx", 1, 1, false, "0", "1 2.5 \r\n"},
      {"1E306\r\n3.2E-4", 0, 1, false, "0", "1306\r\n3.2-4\r\n"},
      {"1E306\r\n3.2E-4", 0, 3, false, "0", "10306\r\n3.20-4\r\n"},
      {"1 2\r\n3 4\r\n5 6", 1, 0, true, "2", "5 6\r\n"},
      {"1 2\r\n3 4", 1, 0, true, "-2", "1 2\r\n3 4\r\n"},
      {"nom;age;poids\r\n1;25;70,5\r\n", 1, 1, true, "1", "1 25 70.5\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    w.Texte.SetText(c.text);
    // SetText marks the window changed, so the mark is cleared here to let the check below prove
    // that the conversion sets it.
    w.DonneesModifiees = 0;
    Convertit(w, c.comma, c.character, c.header, c.lines);
    EXPECT_EQ(w.Texte.Text(), c.converted);
    EXPECT_NE(w.DonneesModifiees, 0);
    EXPECT_TRUE(w.BoutonConvertir(0).Enabled());
    w.BoutonConvertir(0).SetValue(true);
    EXPECT_EQ(w.Texte.Text(), c.text);  // the exact text, dropped lines included
    EXPECT_FALSE(w.BoutonConvertir(0).Enabled());
  }
  EXPECT_TRUE(std::filesystem::exists(Travail("!TEMPOC")));
  EXPECT_TRUE(std::filesystem::exists(Travail("!TEMPOTD1.DON")));

  // Two conversions, one undo: the text before the second.
  w.Texte.SetText("a1,5;b2\r\nc3");
  Convertit(w, 0, 2);
  const std::string first = w.Texte.Text();
  EXPECT_EQ(first, " 1,5  2\r\n 3\r\n");
  // This second pass changes just the comma, "1,5" to "1.5". The undo then brings back the comma
  // but not the letters, which the first pass had already turned into spaces.
  Convertit(w, 1, 0);
  EXPECT_EQ(w.Texte.Text(), " 1.5  2\r\n 3\r\n");
  w.BoutonConvertir(0).SetValue(true);
  EXPECT_EQ(w.Texte.Text(), first);
}

TEST_F(DataWindowTest, EachWindowKeepsItsOwnUndo) {
  KDVData& one = Nouvelle();
  one.InitialiseConversion();
  one.Texte.SetText("x1");
  Convertit(one, 1, 1);
  KDVData& two = Nouvelle();
  two.InitialiseConversion();
  two.Texte.SetText("y2");
  Convertit(two, 1, 1);
  // Undone after the other window has converted: a backup shared by both windows would put "y2"
  // here.
  one.BoutonConvertir(0).SetValue(true);
  EXPECT_EQ(one.Texte.Text(), "x1");
  two.BoutonConvertir(0).SetValue(true);
  EXPECT_EQ(two.Texte.Text(), "y2");
}

TEST_F(DataWindowTest, AConversionThatCannotWriteChangesNothing) {
  KDVData& w = Nouvelle();
  w.InitialiseConversion();
  const std::string text = "1\t2";
  w.Texte.SetText(text);
  // An old converted text is never left to pass for this one's.
  Ecrit(Travail("!TEMPOC"), "stale");
  // A folder standing at the backup's path makes opening that file for writing fail.
  std::filesystem::create_directory(Travail("!TEMPOTD1.DON"));
  Convertit(w, 1, 1);
  EXPECT_EQ(w.Texte.Text(), text);
  EXPECT_FALSE(std::filesystem::exists(Travail("!TEMPOC")));
  EXPECT_FALSE(w.BoutonConvertir(0).Enabled());
  EXPECT_EQ(Boites(), std::vector<std::string>{w.Fichier + "|conversion impossible"});

  // A working folder that cannot be made at all.
  Ecrit(Travail("plain"), "x");
  // A folder cannot be made below a plain file, so this holds whatever the user's rights are.
  // SetUp sets the variable and MotImpossible again for the next test.
  qputenv("TARVO_WORKDIR", QByteArray::fromStdString(Travail("plain/below")));
  tk::testing::Clear();
  Langue = 1;
  MotImpossible = "unable ";
  tk::RichTextBox& box = w.Texte;
  EXPECT_EQ(ConvertitDonnees("data.txt", box, 1, 1, 0, 0, "!TEMPOTD1.DON"), 0);
  EXPECT_EQ(box.Text(), text);
  EXPECT_EQ(Boites(), std::vector<std::string>{"data.txt|unable to convert"});
}

TEST_F(DataWindowTest, HeaderBoxNumberAndSpinner) {
  KDVData& w = Nouvelle();
  w.InitialiseConversion();
  w.NombreEntier.SetText("");
  Tape(w.NombreEntier.widget(), "12,5");
  // The comma is dropped, not turned into a point, while the "e" typed below is kept in upper
  // case.
  EXPECT_EQ(w.NombreEntier.Text(), "125");
  EXPECT_EQ(w.CaseEntete.Value(), tk::vbChecked);  // a number above 0 ticks the box
  w.NombreEntier.SetText("");
  Tape(w.NombreEntier.widget(), "e");
  EXPECT_EQ(w.NombreEntier.Text(), "E");

  w.NombreEntier.SetText("0");
  w.CaseEntete.SetValue(tk::vbUnchecked);
  w.CaseEntete.SetValue(tk::vbChecked);
  EXPECT_EQ(w.NombreEntier.Text(), "1");
  w.Ascenseur.SetValue(1);
  EXPECT_EQ(w.NombreEntier.Text(), "2");
  // The spinner goes back to 0 after a step, so its value is the amount to add: 2 + 10 gives 12,
  // and 12 - 100 stops at 0.
  EXPECT_EQ(w.Ascenseur.Value(), 0);
  w.Ascenseur.SetValue(10);
  EXPECT_EQ(w.NombreEntier.Text(), "12");
  w.Ascenseur.SetValue(-100);
  EXPECT_EQ(w.NombreEntier.Text(), "0");
  EXPECT_EQ(w.Ascenseur.SmallChange(), 1);
  EXPECT_EQ(w.Ascenseur.LargeChange(), 10);
}

TEST_F(DataWindowTest, PanelLayoutAndCaptions) {
  KDVData& w = Nouvelle();
  w.SetWidth(9000);
  w.SetHeight(3000);
  w.InitialiseConversion();
  // A window smaller than 10000 by 4000 is enlarged to that size when the panel opens. The text
  // then ends where the panel begins, 1350 above the bottom.
  EXPECT_NEAR(w.Width(), 10000, 15);
  EXPECT_NEAR(w.Height(), 4000, 15);
  EXPECT_NEAR(w.CadreConversion.Top(), w.ScaleHeight() - 1350, 15);
  EXPECT_NEAR(w.Texte.Height(), w.ScaleHeight() - 1350, 15);
  w.SetHeight(6000);  // the layout follows the window's size
  EXPECT_NEAR(w.CadreConversion.Top(), w.ScaleHeight() - 1350, 15);
  EXPECT_NEAR(w.Texte.Height(), w.ScaleHeight() - 1350, 15);
  EXPECT_NEAR(w.Texte.Width(), w.ScaleWidth(), 15);
  w.BoutonFermerConversion.SetValue(true);
  EXPECT_FALSE(w.CadreConversion.Visible());
  EXPECT_NEAR(w.Texte.Height(), w.ScaleHeight(), 15);
  EXPECT_EQ(w.OptionVirgule(2).Caption(), "convertir en e&Space");
  EXPECT_EQ(w.BoutonConvertir(0).Caption(), "&Annuler convertir");
  // Frees number 1 for the English window, whose caption below is "Data 1". Langue is changed
  // before that window is made because its captions are read straight after.
  w.Unload();

  Langue = 1;
  KDVData& e = Nouvelle();
  const std::pair<tk::Frame*, const char*> frames[] = {
      {&e.cadreOptions(0), " comma "}, {&e.cadreOptions(1), " non numerical "}, {&e.cadreOptions(2), " heading "}};
  for (auto [frame, caption] : frames) EXPECT_EQ(frame->Caption(), caption);
  const std::pair<tk::OptionButton*, const char*> options[] = {
      {&e.OptionVirgule(0), "&No converting"},     {&e.OptionVirgule(1), "convert into &Point"},
      {&e.OptionVirgule(2), "convert into spac&E"}, {&e.OptionCaractere(0), "no conver&Ting"},
      {&e.OptionCaractere(1), "&Delete"},           {&e.OptionCaractere(2), "convert into sp&Ace"},
      {&e.OptionCaractere(3), "convert into &Zero"}};
  for (auto [option, caption] : options) EXPECT_EQ(option->Caption(), caption);
  EXPECT_EQ(e.CaseEntete.Caption(), "de&Lete");
  EXPECT_EQ(e.EtiLignes.Caption(), "lines");
  EXPECT_EQ(e.BoutonConvertir(1).Caption(), "con&Vert");
  EXPECT_EQ(e.BoutonConvertir(0).Caption(), "&Cancel convert");
  EXPECT_EQ(e.BoutonFermerConversion.Caption(), "&Close");
  EXPECT_EQ(e.Caption(), "'Data 1' - " + Chemin("sansnom1.don"));
}
