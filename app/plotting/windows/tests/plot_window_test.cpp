#include "app/plotting/windows/plot_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/windows/legend_editor.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

const tk::Colour kBleu = tk::RGB(74, 85, 221);

std::string Lit(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The plot surface as the screen shows it.
QImage Ecran(Densite& f) { return f.Graphique.widget()->grab().toImage(); }

// Topmost row holding the colour, -1 when none.
int HautCouleur(const QImage& image, tk::Colour c) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (tk::FromQColor(image.pixelColor(x, y)) == c) return y;
  return -1;
}

class PlotWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("TARVO_WORKDIR", work_.path().toUtf8());
    InitialiseCodesDistributions();
    tkt::Clear();
    Langue = 0;
    TraceImpossible = "tracé impossible";
    MotImpossible = "impossible";
  }
  void TearDown() override {
    Densite& f = FeuilleDensite();
    if (f.Loaded()) f.Unload();
  }

  // Opens the window on a law over [a, b], runs pendant while it is shown,
  // then closes it with "&Fermer".
  int16_t Ouvre(const std::string& code, double p1, double p2, double a, double b, int16_t dec,
                std::function<void(Densite&)> pendant) {
    Densite& f = FeuilleDensite();
    QTimer::singleShot(0, [&f, pendant] {
      if (!f.Visible()) return;
      pendant(f);
      if (f.Loaded() && f.Visible()) f.Fermer_Click();
    });
    std::vector<double> poids{0, 1}, P1{0, p1}, P2{0, p2}, zero{0, 0}, echelle{0, 1};
    return f.InitialiseDensite(hote_, 0, 0,
                               {1, code, {poids, P1, P2, zero, zero, zero, zero, echelle}, 0, 1, 0, 0, -1e300, 1e300,
                                a, b, 0, 0, 0, dec, 2, 0, "x", "", "", "titre"});
  }
  // The given curve 0.1, 0.25, 0.3, 0.25, 0.1 over 0 to 4, shown by hand as its caller does.
  void OuvreVarnoud(std::function<void(Densite&)> pendant) {
    const double y[] = {0.1, 0.25, 0.3, 0.25, 0.1};
    Densite& f = FeuilleDensite();
    ASSERT_EQ(f.InitialiseDensiteVarnoud(hote_, CourbeUnique(y), 0, 0, 0, "taille", 0, 2, 0, 4, 1, 0, 0, 0), 0);
    QTimer::singleShot(0, [&f, pendant] {
      pendant(f);
      if (f.Loaded() && f.Visible()) f.Fermer_Click();
    });
    f.Show(1);
    f.CVarnoud = 0;
  }
  QTemporaryDir work_;
  tk::Form hote_{"Hote"};
};

TEST_F(PlotWindow, NormalCurveSetUpTopAndBounds) {
  const int numero = FeuilleDensite().NumeroCourbe;
  std::string maxi, caption;
  int haut = -1;
  double attendu = 0;
  std::vector<std::string> bornes;
  size_t messages = 0;
  std::string texteMessage, titreMessage, lecture;
  std::array<int16_t, 6> centrage{};
  std::string tag4, tag3;
  int top4 = 0, top4Attendu = 0;
  const int16_t r = Ouvre("nor", 0, 0, -4, 4, 2, [&](Densite& f) {
    maxi = f.MaxiOrd.Text();
    caption = f.Caption();
    centrage = CentrageEtiquettes;
    tag3 = f.etiq(3).Tag();
    tag4 = f.etiq(4).Tag();
    top4 = f.etiq(4).Top();
    top4Attendu = static_cast<int>(std::lround(f.CadreOptions(3).Top() + f.CadreOptions(3).Height() +
                                               4 * 0.75 * f.etiq(1).Height()));
    f.CaseAutoMode.SetValue(tk::vbUnchecked);
    f.MaxiOrd.SetText("50");
    f.Dessine_Click();
    // The peak 1/sqrt(2 pi) under a top of 0.5 stands at 0.798 of the frame.
    const double px = 96 / 2.54;
    attendu = (MargeHauteCadre + HauteurCadre * (1 - 0.3989422804014327 / 0.5)) * px;
    haut = HautCouleur(Ecran(f), kBleu);
    f.MinAbs.SetText("5");
    f.MaxAbs.SetText("1");
    f.Dessine_Click();
    bornes = {f.MinAbs.Text(), f.MaxAbs.Text()};
    messages = tkt::Shown().size();
    f.MinAbs.SetText("5");
    f.Dessine_Click();
    if (tkt::Shown().size() > messages) {
      texteMessage = tkt::Shown().back().text;
      titreMessage = tkt::Shown().back().title;
    }
    f.MinAbs.SetText("-4");
    f.MaxAbs.SetText("4");
    f.CaseAutoMode.SetValue(tk::vbChecked);
    f.Dessine_Click();
    f.Graphique_MouseMove(0.5);
    lecture = f.AffichePoints.Caption();
  });
  EXPECT_EQ(r, 0);
  EXPECT_EQ(maxi, "39.8942");
  EXPECT_EQ(caption, std::to_string(numero + 1) + " - titre");
  EXPECT_EQ(centrage[3], 0);
  EXPECT_EQ(centrage[4], 0);
  EXPECT_EQ(centrage[0], 2);
  EXPECT_EQ(tag3, "titre");
  EXPECT_EQ(tag4, "");
  EXPECT_EQ(top4, top4Attendu);
  EXPECT_NEAR(haut, attendu, 1.5) << HauteurCadre << " " << MargeHauteCadre;
  EXPECT_EQ(bornes, (std::vector<std::string>{"1", "5"}));
  EXPECT_EQ(messages, 0u);
  EXPECT_EQ(texteMessage, "axe horizontal");
  EXPECT_EQ(titreMessage, "entrée invalide");
  EXPECT_EQ(lecture, "x=0  p(x)=0.399");
  // The next set-up raises the number.
  std::string second;
  Ouvre("nor", 0, 0, 0.125, 1, 2, [&](Densite& f) { second = f.Caption() + "|" + f.MinAbs.Text() + "|" + f.MaxAbs.Text(); });
  EXPECT_EQ(second, std::to_string(numero + 2) + " - titre|0.125|1.000");
}

// A law with no density asked for its curve: the window that asked shows the
// numbered message, once, in the user's language.
TEST_F(PlotWindow, ALawWithoutDensityIsToldByTheWindow) {
  struct Attendu {
    int16_t langue;
    const char *texte, *titre;
  };
  for (const Attendu& a : {Attendu{0, "la distribution n'est pas disponible", "problème"},
                           Attendu{1, "the distribution is not available", "problem"}}) {
    Langue = a.langue;
    tkt::Clear();
    Ouvre("GN", 2, 3, 0, 1, 2, [](Densite&) {});
    const auto& vus = tkt::Shown();
    EXPECT_EQ(std::count_if(vus.begin(), vus.end(),
                            [&](const tkt::ShownBox& b) { return b.text == a.texte && b.title == a.titre; }),
              1)
        << a.langue;
  }
  Langue = 0;
}

TEST_F(PlotWindow, DiscreteSticksReachTheTop) {
  // The binomial (10, 1/2) as sticks, its largest p(5) = 252/1024 as the top.
  std::vector<double> c{1, 10, 45, 120, 210, 252, 210, 120, 45, 10, 1};
  for (double& p : c) p /= 1024;
  Densite& f = FeuilleDensite();
  f.DisDiscrete = -1;
  ASSERT_EQ(
      f.InitialiseDensiteVarnoud(hote_, CourbeUnique(c), 0, 0, 0, "binomiale", 0, 5, 0, 10, 0.24609375, 0, 0, 0), 0);
  f.Show();
  const int hautBleu = HautCouleur(Ecran(f), kBleu);
  const double hautCadre = MargeHauteCadre * 96 / 2.54;
  // Changed bounds of an integer-valued law are cut to integers, and the editor's rows follow.
  f.MinAbs.SetText("2.7");
  f.MaxAbs.SetText("9.2");
  f.MinAbs.LostFocus();
  EXPECT_EQ(f.MinAbs.Text() + " " + f.MaxAbs.Text(), "2 9");
  EXPECT_EQ(FeuilleEtiquettes().TxtValeur(4).Text() + " " + FeuilleEtiquettes().TxtValeur(5).Text(), "2 9");
  f.Unload();
  f.DisDiscrete = 0;
  f.CVarnoud = 0;
  EXPECT_NEAR(hautBleu, hautCadre, 1.5);
}

TEST_F(PlotWindow, GivenCurveTableReadoutAndExports) {
  const std::string table = QDir(work_.path()).filePath("table.txt").toStdString();
  const std::string bitmap = QDir(work_.path()).filePath("plot.bmp").toStdString();
  std::string lecture, tick;
  bool cocheApres = true, cocheAvant = false;
  QImage copie, lue;
  size_t avantAnnule = 0, apresAnnule = 0;
  OuvreVarnoud([&](Densite& f) {
    f.Graphique_MouseMove(0.125);
    lecture = f.AffichePoints.Caption();
    tkt::QueueFileAnswer({false, table, 1});
    f.MenuDensFichier_Click();
    cocheAvant = f.BoutonOK.Visible();
    f.Chrono_Timer();
    cocheApres = f.BoutonOK.Visible();
    f.M_PressePapier_Click(1);
    copie = tk::Clipboard::GetData();
    { std::ofstream(bitmap) << "old"; }
    tkt::QueueFileAnswer({false, bitmap, 1});
    f.M_PressePapier_Click(2);
    lue = tk::LoadPicture(bitmap);
    avantAnnule = tkt::Shown().size();
    tkt::QueueFileAnswer({true, "", 1});
    f.Chrono_Timer();
    f.MenuDensFichier_Click();
    apresAnnule = tkt::Shown().size();
    tick = f.BoutonOK.Visible() ? "shown" : "hidden";
  });
  EXPECT_EQ(lecture, "n=0  P=0.100");
  EXPECT_EQ(Lit(table), "0 0.100000\r\n1 0.250000\r\n2 0.300000\r\n3 0.250000\r\n4 0.100000\r\n\r\n");
  EXPECT_TRUE(cocheAvant);
  EXPECT_FALSE(cocheApres);
  ASSERT_FALSE(copie.isNull());
  ASSERT_FALSE(lue.isNull());
  EXPECT_EQ(copie.size(), lue.size());
  EXPECT_EQ(copie.convertToFormat(QImage::Format_RGB32), lue.convertToFormat(QImage::Format_RGB32));
  EXPECT_NE(HautCouleur(lue, kBleu), -1);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(bitmap + ".tarvo-new")));
  // A cancelled file dialog: nothing shown, no tick (the file dialog itself is the one box shown).
  EXPECT_EQ(apresAnnule, avantAnnule + 1);
  EXPECT_EQ(tick, "hidden");
}

TEST_F(PlotWindow, LayoutSizesAndParking) {
  std::map<std::string, std::string> vu;
  Ouvre("nor", 0, 0, -4, 4, 2, [&](Densite& f) {
    f.Move(0, 0, 5000, 5000);
    vu["taille"] = std::to_string(std::abs(f.Width() - 6500) < 15) + "x" + std::to_string(f.Height());
    f.Dimension(1).SetText("1.5");
    f.Dimension(1).LostFocus();
    vu["1.5"] = f.Dimension(1).Text();
    f.AscHauteur.SetValue(-45);
    vu["-45"] = f.Dimension(1).Text();
    vu["colonne"] = std::to_string(f.CadreRepartition.Height());
    // Little room under the parked labels: the kinds go under the plot.
    f.etiq(5).SetHeight(2500);
    f.Move(0, 0, 9000, 7600);
    // Places are whole pixels: 15 twips either way.
    vu["bande"] = std::to_string(std::abs(f.CadreRepartition.Height() - 250) <= 15) + " " +
                  std::to_string(std::abs(f.Graphique.Height() + 250 - f.ScaleHeight()) <= 15);
    // A label dropped right of the plot is parked.
    FeuilleEtiquettes().SetTag("2");
    f.PlaceEtiquette(0, f.etiq(2), static_cast<float>(f.Graphique.Width() + 100), 500);
    vu["parque"] = std::to_string(CentrageEtiquettes[2]);
    vu["haut"] = std::to_string(std::abs(f.etiq(2).Top() - (f.CadreOptions(3).Top() + f.CadreOptions(3).Height()) -
                                         2 * 0.75 * f.etiq(0).Height()) <= 15);
    // A centred label dropped on the plot keeps its centring.
    FeuilleEtiquettes().SetTag("0");
    CentrageEtiquettes[0] = 2;
    f.PlaceEtiquette(0, f.etiq(0), 300, 2000);
    vu["centre"] = std::to_string(std::abs(2 * f.etiq(0).Left() + f.etiq(0).Width() - f.Graphique.Width()) <= 30);
    // At its least width, which reads back in whole pixels (6495), a window
    // maximised stays so through a resize that comes before the full size.
    f.Move(0, 0, 5000, 7600);
    f.SetWindowState(tk::vbMaximized);
    f.Resize();
    vu["agrandie"] = std::to_string(f.WindowState());
    f.SetWindowState(tk::vbNormal);
  });
  EXPECT_EQ(vu["agrandie"], std::to_string(tk::vbMaximized));
  EXPECT_EQ(vu["taille"], "1x7500");
  EXPECT_EQ(vu["1.5"], "2.0");
  EXPECT_EQ(vu["-45"], "4.5");
  EXPECT_EQ(vu["bande"], "1 1");
  EXPECT_EQ(vu["colonne"], "750");
  EXPECT_EQ(vu["parque"], "0");
  EXPECT_EQ(vu["haut"], "1");
  EXPECT_EQ(vu["centre"], "1");
}

TEST_F(PlotWindow, ClosingClearsTheAddedCurve) {
  Ouvre("nor", 0, 0, -4, 4, 2, [&](Densite& f) {
    CourbeAjoutee = -1;
    f.M_Supprime(1).SetVisible(true);
    f.Unload();  // as the close box does: no curve stored
  });
  EXPECT_EQ(CourbeAjoutee, 0);
}

TEST_F(PlotWindow, CaptionsInEnglish) {
  Langue = 2;
  std::string cadre, editeur;
  Ouvre("nor", 0, 0, -4, 4, 2, [&](Densite& f) {
    cadre = f.CadreOptions(3).Caption() + "|" + f.Dessine.Caption();
    editeur = FeuilleEtiquettes().ChoixLim(1).Caption();
  });
  EXPECT_EQ(cadre, "vertical a&Xis (\u00D7100)|&Draw");
  EXPECT_EQ(editeur, "<limite2");  // the editor is English for Langue 1 only
}

}  // namespace

namespace {

// Pictures of the windows to look at: the plot with its labels and values,
// and the editor's two pages.
TEST_F(PlotWindow, Pictures) {
  QDir().mkpath(DossierImages());
  const QString dossier = DossierImages();
  Densite& f = FeuilleDensite();
  QTimer::singleShot(0, [&f, dossier] {
    f.outer()->grab().save(dossier + "/plot_window.png");
    Etiquettes& e = FeuilleEtiquettes();
    e.InitLegende(0, f);
    e.SetTag("0");
    e.Texte.SetText(f.etiq(0).Tag());
    e.Show();
    e.outer()->grab().save(dossier + "/legend_page.png");
    e.Hide();
    e.InitLegende(-1, f);
    e.Show();
    e.outer()->grab().save(dossier + "/values_page.png");
    e.Hide();
    f.Fermer_Click();
  });
  std::vector<double> poids{0, 1}, zero{0, 0}, echelle{0, 1};
  f.InitialiseDensite(hote_, 0, 0,
                      {1, "nor", {poids, zero, zero, zero, zero, zero, zero, echelle}, 0, 1, 0, 0, -1e300, 1e300, -4,
                       4, 3, -1.96, 1.96, 2, 2, 3, "¤m = 0, ¤s = 1", "N(0, 1)", "", "loi normale"});
  EXPECT_TRUE(QFile::exists(dossier + "/plot_window.png"));
}

}  // namespace

namespace {

TEST_F(PlotWindow, PressingLabelsAndAFlatCurve) {
  std::map<std::string, std::string> vu;
  OuvreVarnoud([&](Densite& f) {
    vu["cadre"] = f.CadreOptions(3).Caption();
    // A parked label pressed with the left button becomes free and is dragged.
    CentrageEtiquettes[4] = 0;
    f.Etiq_MouseDown(4, 1, 10, 10);
    vu["libre"] = std::to_string(CentrageEtiquettes[4]) + " " + std::to_string(f.EtatLegende.Visible());
    f.etiq(4).Drag(0);
    // The right button opens the legend page under a label of the upper half.
    Etiquettes& e = FeuilleEtiquettes();
    f.etiq(1).SetTop(1000);
    QTimer::singleShot(0, [&e, &vu] {
      vu["page"] = e.Caption() + " " + e.Tag();
      vu["haut"] = std::to_string(e.Top());
      e.Abandonner_Click();
    });
    f.Etiq_MouseDown(1, 2, 10, 10);
    vu["attendu"] = std::to_string(std::min(1000 + 400, f.Height() - e.Height() - 50));
    // A curve without a positive ordinate is not drawn.
    for (int i = 1; i <= 5; ++i) f.CourbeVarnoud(i, 1) = 0;
    f.MaxOrdonnee = 0;
    const size_t avant = tkt::Shown().size();
    f.Dessine_Click();
    vu["plat"] = tkt::Shown().size() > avant ? tkt::Shown().back().text + "|" + tkt::Shown().back().title : "";
  });
  EXPECT_EQ(vu["cadre"], "axe ver&Tical");  // no hundredths for the given curve
  EXPECT_EQ(vu["libre"], "3 1");
  EXPECT_NEAR(LitNombre(vu["haut"]), LitNombre(vu["attendu"]), 15);  // whole pixels
  EXPECT_EQ(vu["page"], "légende 1");
  EXPECT_EQ(vu["plat"], "tracé impossible|distribution");
}

}  // namespace
