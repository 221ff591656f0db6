// The print options dialog on the PDF printer: curve mode from the plot
// window (defaults, remembered settings, the printed page), text mode through
// LanceImpression (default font, margins, page range and page list, the
// remembered settings) and the English captions.
#include "app/plotting/windows/print_options.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "app/mainwindow/listing_print.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/printer.h"
#include "app/plotting/printed_labels.h"
#include "app/plotting/windows/tests/curve_window_fixture.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// An output window with a page list of twelve entries, the page number in
// characters 6 to 8.
class SortieFactice : public tk::Form, public ContratSortie {
 public:
  SortieFactice() : Form("Sortie") {
    LoadEvent = [this] {
      for (int i = 1; i <= 12; ++i) {
        const std::string n = std::to_string(i);
        VaPage.AddItem("page " + std::string(3 - n.size(), ' ') + n + " » titre");
      }
    };
  }
  void OuvreFichierVisualiser(const std::string&, const std::string&, const std::string&, const std::string&,
                              bool) override {}
  void AgranditPages_Click() override {}
  void AgranditDistributions_Click() override {}
  void Go_Click() override {}
  void AffichePIFIni(int16_t, std::string) override {}
  int16_t SauvegarderSorties(int16_t) override { return 0; }
  tk::Control* Controle(const std::string& name, int) const override {
    return name == "VaPage" ? const_cast<tk::ComboBox*>(&VaPage) : nullptr;
  }
  tk::ComboBox VaPage{this, "VaPage"};
};

class PrintOptions : public CurveWindowTest {
 protected:
  void SetUp() override {
    CurveWindowTest::SetUp();
    GenreImpression = 0;
    InstalleImpression();
    pdf = Chemin("sortie.pdf");
    tk::Printer().SetOutputFile(pdf);
  }
  void TearDown() override {
    tk::Printer().SetOutputFile("");
    if (FeuilleImpression().Loaded()) FeuilleImpression().Unload();
    FenetresSeules.Impression = nullptr;
    GenreImpression = 0;
    Langue = 0;
    CurveWindowTest::TearDown();
  }
  // Opens the dialog in curve mode, runs pendant, then cancels when it is still open.
  static void Courbe(const std::function<void(Impression&)>& pendant) {
    Impression& d = FeuilleImpression();
    d.Load();
    pendant(d);
    if (d.Loaded()) d.Fermer_Click();
  }
  // The same in text mode, through LanceImpression, for a listing of twelve pages.
  void Texte(const std::function<void(Impression&)>& pendant) {
    std::string listing;
    for (int i = 1; i <= 12; ++i) listing += "\fPage  " + std::string(i < 10 ? " " : "") + std::to_string(i) + "\r\nligne " + std::to_string(i) + "\r\n";
    Ecrit(Chemin("run.out"), listing);
    Ensuite([pendant] {
      Impression& d = FeuilleImpression();
      pendant(d);
      if (d.Loaded() && d.Visible()) d.Fermer_Click();
    });
    LanceImpression(2, Chemin("run.out"));
  }
  int Pages() const {
    QProcess p;
    p.start("pdfinfo", {QString::fromStdString(pdf)});
    p.waitForFinished(20000);
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
  }
  std::string TextePdf() const {
    QProcess p;
    p.start("pdftotext", {QString::fromStdString(pdf), "-"});
    p.waitForFinished(20000);
    return p.readAllStandardOutput().toStdString();
  }
  std::string pdf;
};

// The first curve-mode opening of the run: it must come before any other.
TEST_F(PrintOptions, CurveModeFirstOpeningDefaults) {
  Courbe([](Impression& d) {
    EXPECT_EQ(d.Caption(), "options d'impression");
    EXPECT_EQ(d.ListePolices.Text(), "Times New Roman");
    bool symbole = false;
    for (int i = 0; i < d.ListePolices.ListCount(); ++i) symbole = symbole || d.ListePolices.List(i) == "Symbol";
    EXPECT_FALSE(symbole);
    EXPECT_EQ(PoliceSymbole, "Symbol");
    EXPECT_EQ(d.Listecorps(0).ListCount(), 35);
    EXPECT_EQ(d.Listecorps(0).Text(), "10");
    EXPECT_EQ(d.Listecorps(1).Text(), "10");
    // 600 dpi: 6 pixels are the first to reach 0.25 mm.
    EXPECT_EQ(d.ListeEpaisseur(1).Text(), "6");
    EXPECT_EQ(d.Epaisseurmilli(1).Caption(), "pixels (0.25 mm)");
    EXPECT_EQ(d.ListeEpaisseur(2).Text(), "12");
    EXPECT_EQ(d.Epaisseurmilli(2).Caption(), "pixels (0.51 mm)");
    EXPECT_TRUE(d.OptionCentrer(1).Value());
    EXPECT_TRUE(d.OptionCentrer(3).Value());
    EXPECT_EQ(d.OptionCentrer(3).Caption(), "centrer");
    EXPECT_TRUE(d.OptionIntervalle(1).Value());
    EXPECT_EQ(d.Marge(1).Text(), "");
    EXPECT_EQ(d.Marge(2).Text(), "");
    EXPECT_FALSE(d.CadreOptions(0).Visible() || d.CadreOptions(1).Visible());
  });
}

TEST_F(PrintOptions, CurveSettingsComeBackAfterAnnulerButNotAfterTheCloseBox) {
  Courbe([](Impression& d) {
    d.Marge(1).SetText("4");
    EXPECT_TRUE(d.OptionCentrer(2).Value());
    d.OptionCentrer(1).SetValue(true);
    d.Marge(2).SetText("3");
    d.Marge(2).LostFocus();
    d.Gras.SetValue(tk::vbChecked);
    d.OptionIntervalle(2).SetValue(true);
    d.ListeEpaisseur(2).SetListIndex(2);
    d.Fermer_Click();
  });
  Courbe([](Impression& d) {
    EXPECT_TRUE(d.OptionCentrer(4).Value());
    EXPECT_EQ(d.Marge(2).Text(), "3.0");
    EXPECT_EQ(d.AscMarge(2).Value(), 30);
    EXPECT_EQ(d.Marge(1).Text(), "4");
    EXPECT_TRUE(d.OptionCentrer(1).Value());
    EXPECT_EQ(d.Gras.Value(), tk::vbChecked);
    EXPECT_TRUE(d.OptionIntervalle(2).Value());
    EXPECT_EQ(d.ListeEpaisseur(2).Text(), "3");
    EXPECT_EQ(d.Epaisseurmilli(2).Caption(), "pixels (0.13 mm)");
    // Changes left by the close box: only the option choices stay.
    d.Gras.SetValue(tk::vbUnchecked);
    d.Marge(2).SetText("5");
    d.OptionCentrer(3).SetValue(true);
    d.Unload();
  });
  Courbe([](Impression& d) {
    EXPECT_EQ(d.Gras.Value(), tk::vbChecked);
    EXPECT_EQ(d.Marge(2).Text(), "3.0");
    EXPECT_TRUE(d.OptionCentrer(3).Value());
    d.OptionCentrer(4).SetValue(false);
  });
}

TEST_F(PrintOptions, ASixPointSizeStaysWithAnotherFontThatHasIt) {
  Courbe([](Impression& d) {
    d.Listecorps(0).SetListIndex(0);
    ASSERT_EQ(d.Listecorps(0).Text(), "6");
    for (int i = 0; i < d.ListePolices.ListCount(); ++i)
      if (d.ListePolices.List(i) == "Courier New") d.ListePolices.SetListIndex(i);
    ASSERT_EQ(d.ListePolices.Text(), "Courier New");
    EXPECT_EQ(d.Listecorps(0).Text(), "6");
    EXPECT_EQ(d.Listecorps(1).Text(), "10");
  });
}

// The dialog asks for kind 0: the plot window prints its own selected kind.
TEST_F(PrintOptions, ImprimerPrintsThePlotWindowsCurveOfItsKindOnOnePage) {
  Ouvre([this](Densite& f) {
    Ensuite([] { FeuilleImpression().Imprime_Click(); });
    f.Imprime_Click();
    EXPECT_FALSE(FeuilleImpression().Loaded());
    EXPECT_EQ(f.DensRepartitionCourante, 1);
  });
  EXPECT_EQ(Pages(), 1);
  EXPECT_NE(TextePdf().find('x'), std::string::npos) << TextePdf();
  EXPECT_EQ(Dernier(), nullptr);
}

TEST_F(PrintOptions, TextModeDefaultsMarginsPagesAndItsRememberedSettings) {
  FenetresSorties.Fabrique = [] { return std::make_unique<SortieFactice>(); };
  FenetresSorties.Agrandit(1);
  NumeroSortie = 1;
  FenetresSorties(1).Load();
  Texte([](Impression& d) {
    EXPECT_EQ(d.ListePolices.Text(), "Courier New");
    EXPECT_EQ(d.cadreMarges.Caption(), "marges (cm)");
    EXPECT_EQ(d.CadreImprime(1).Caption(), "&Haut");
    EXPECT_EQ(d.CadreImprime(2).Caption(), "&Gauche");
    EXPECT_EQ(d.OptionSauts(0).Caption(), "ga&Rder les sauts de page");
    EXPECT_EQ(d.OptionSauts(1).Caption(), "&Supprimer les sauts de page");
    EXPECT_EQ(d.Marge(1).Text(), "2.0");
    EXPECT_EQ(d.Marge(2).Text(), "2.0");
    EXPECT_FALSE(d.Gras.Visible());
    EXPECT_NE(d.AffichePolice(1).Caption().find("non proportionnelle"), std::string::npos);
    // Margins: back to the scroll bar's last value, never negative, never empty.
    for (auto [tape, attendu] : {std::pair{"25", "2.0"}, {"-1", "0"}, {"", "0"}, {"1.26", "1.3"}}) {
      d.Marge(2).SetText("");
      for (const char* c = tape; *c; ++c) d.Marge(2).SetText(d.Marge(2).Text() + *c);
      d.Marge(2).LostFocus();
      EXPECT_EQ(d.Marge(2).Text(), attendu) << tape;
    }
    // The page list: arrows move it, Space fills the active box.
    EXPECT_EQ(d.VaPage.ListCount(), 12);
    EXPECT_EQ(d.Pages(0).Text(), "1");
    EXPECT_EQ(d.Pages(1).Text(), "12");
    EXPECT_TRUE(d.OptionPages(1).Value());
    d.Pages(1).GotFocus();
    int k = tk::vbKeyDown;
    d.VaPage.KeyDown(k, 0);
    d.VaPage.SetListIndex(4);
    EXPECT_EQ(d.Pages(1).Text(), "12");
    k = tk::vbKeySpace;
    d.VaPage.KeyDown(k, 0);
    EXPECT_EQ(d.Pages(1).Text(), "5");
    d.Pages(1).SetText("99");
    d.Pages(1).LostFocus();
    EXPECT_EQ(d.Pages(1).Text(), "12");
    EXPECT_TRUE(d.OptionPages(2).Value());
    d.Marge(1).SetText("0");
    for (int i = 0; i < d.ListePolices.ListCount(); ++i)
      if (d.ListePolices.List(i) == "Courier") d.ListePolices.SetListIndex(i);
    d.Fermer_Click();
  });
  // A top margin of 0 is remembered with its font.
  Texte([this](Impression& d) {
    EXPECT_EQ(d.Marge(1).Text(), "0");
    EXPECT_EQ(d.ListePolices.Text(), "Courier");
    // Pages 7 to 3 print as 3 to 7.
    d.OptionPages(2).SetValue(true);
    d.Pages(0).SetText("7");
    d.Pages(1).SetText("3");
    tkt::QueuePrintAnswer(true);
    d.Imprime_Click();
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(Pages(), 5);
    const std::string t = TextePdf();
    EXPECT_NE(t.find("ligne 3"), std::string::npos);
    EXPECT_NE(t.find("ligne 7"), std::string::npos);
    EXPECT_EQ(t.find("ligne 8"), std::string::npos);
  });
  EXPECT_EQ(GenreImpression, 0);
  // The text mode's margins leave the curve's placement as it was.
  Courbe([](Impression& d) { EXPECT_TRUE(d.OptionCentrer(1).Value()); });
  FenetresSorties(1).Unload();
  NumeroSortie = 0;
}

TEST_F(PrintOptions, EnglishCaptions) {
  Langue = 1;
  Texte([](Impression& d) {
    EXPECT_EQ(d.Caption(), "Printing options");
    EXPECT_EQ(d.Imprime.Caption(), "&Print");
    EXPECT_EQ(d.Fermer.Caption(), "&Cancel");
    EXPECT_EQ(d.cadreMarges.Caption(), "margins (cm)");
    EXPECT_EQ(d.CadreImprime(1).Caption(), "&Top");
    EXPECT_EQ(d.CadreImprime(2).Caption(), "&Left");
    EXPECT_EQ(d.OptionSauts(0).Caption(), "&Keep page breaks");
    EXPECT_EQ(d.OptionSauts(1).Caption(), "&Delete page breaks");
    EXPECT_EQ(d.Etiquette2(2).Caption(), "si&ze");
    EXPECT_EQ(d.OptionPages(1).Caption(), "&All");
  });
}

// Pictures to look at: the dialog in both modes and a printed page.
TEST_F(PrintOptions, Pictures) {
  QDir().mkpath(DossierImages());
  const QString dossier = DossierImages();
  Ouvre([&](Densite& f) {
    Ensuite([dossier] {
      Impression& d = FeuilleImpression();
      d.outer()->grab().save(dossier + "/print_options_curve.png");
      d.Imprime_Click();
    });
    f.Imprime_Click();
  });
  QProcess p;
  p.start("pdftoppm", {"-r", "50", "-png", "-singlefile", QString::fromStdString(pdf), dossier + "/printed_plot"});
  p.waitForFinished(20000);
  EXPECT_TRUE(QFile::exists(dossier + "/printed_plot.png"));
  Texte([dossier](Impression& d) { d.outer()->grab().save(dossier + "/print_options_text.png"); });
}

}  // namespace
