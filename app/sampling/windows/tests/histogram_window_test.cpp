#include "app/sampling/windows/histogram_window.h"

#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/distributions/evaluation/curve_points.h"
#include "app/mainwindow/captions.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/windows/legend_editor.h"
#include "app/sampling/histogram_classes.h"
#include "app/sampling/statistics_list.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"
#include "testing/picture_checks.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// An inch is 1440 twips and 2.54 cm, so one centimetre is about 567 twips.
constexpr double kTwipsParCm = 1440 / 2.54;

// The simulator window as the histogram window sees it.
class Appelant : public AppelantEchantillons {
 public:
  Appelant() {
    form.SetCaption("'Bormane 1'");
    QPixmap p(16, 16);
    p.fill(QColor(200, 30, 30));
    form.SetIcon(QIcon(p));
  }
  tk::Form& Fenetre() override { return form; }
  tk::TextBox& BoiteDecimales() override { return decimales; }
  // The form is declared before the box built on it: members are made in this order and destroyed
  // in reverse, so the box goes while its parent still exists.
  tk::Form form{"Bormane"};
  tk::TextBox decimales{&form, "Decimales"};
};

// The arguments of the set-up, with a normal sampling distribution's values.
struct Arguments {
  SimulationLue s = SimulationEssai();
  Theorie th = TheorieEssai();
  std::string QA1 = "10000 échantillons dans N(0,1)", KK = "moyenne m (n=5)";
  double Mode = 0.2;
  int16_t DecDistri = 3, NumCourbe = -1;

  static SimulationLue SimulationEssai() {
    SimulationLue s;
    s.N = 10000;
    s.Moyenne = 0.5;
    s.EcartType = 0.25;
    s.Asymetrie = 0.1;
    s.Maximum = 1;
    return s;
  }
  static Theorie TheorieEssai() {
    Theorie th;
    th.loi.location = 0.5;
    th.loi.scale = 0.25;
    th.DisLabel = "$m";
    th.CDexact = "(ici distribution exacte)";
    th.ThM1 = 0.5;
    // The variance that goes with the scale above: 0.25 squared is 0.0625. Change both together.
    th.ThM2 = 0.0625;
    return th;
  }
};

// Eleven rows from 0 to 1: a hump of frequencies and its theoretical values.
void Table(TableCourbes& t, int colonnes) {
  t.Recree(11);
  t.Redimensionne(11, colonnes);
  const double f[] = {0.01, 0.03, 0.08, 0.15, 0.2, 0.19, 0.16, 0.1, 0.05, 0.02, 0.01};
  // The table counts from 1 and the array from 0. The frequencies add up to 1, and the second
  // column stays close to the first: the peak of 0.2 gives 0.2 * 0.9 + 0.005 = 0.185.
  for (int k = 1; k <= 11; ++k) {
    t(k, 1) = f[k - 1];
    if (colonnes == 2) t(k, 2) = f[k - 1] * 0.9 + 0.005;
  }
}

// Binary mode keeps the \r\n pairs that the export test compares. A file that cannot be opened
// reads as an empty string.
std::string Lit(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Counts exact matches only, so pixels blended at an edge do not count; the tests compare such
// counts with each other, not with fixed numbers.
int Compte(const QImage& image, tk::Colour c) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (tk::FromQColor(image.pixelColor(x, y)) == c) ++n;
  return n;
}

std::vector<std::string> Liste(const tk::ListBox& l) {
  std::vector<std::string> out;
  for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.List(i));
  return out;
}

std::vector<std::string> Boites() {
  std::vector<std::string> out;
  for (const auto& b : tkt::Shown())
    if (b.kind == "message") out.push_back(b.title + "|" + b.text);
  return out;
}

void Touche(tk::Control& c, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(c.widget(), &press);
}

class HistogramWindow : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    InitialiseAides();
    Langue = 0;
    TraceImpossible = "tracé impossible";
    // What the window keeps outlives a test, because every call returns the same object. Without
    // this reset a size or style kept by one test would change the opening state of the next.
    EchantillonsDensite& f = FeuilleEchantillonsDensite();
    f.StyleRetenu = 0;
    f.HauteurRetenue.clear();
    f.LargeurRetenue.clear();
    f.NombreDecimales = 0;
    Table(classes_, 2);
  }
  void TearDown() override {
    EchantillonsDensite& f = FeuilleEchantillonsDensite();
    if (f.Loaded()) f.Unload();
    MainWindowTest::TearDown();
  }

  // Opens the window, runs pendant while it is shown, then closes it with Fermer.
  void Ouvre(const Arguments& a, std::function<void(EchantillonsDensite&)> pendant) {
    EchantillonsDensite& f = FeuilleEchantillonsDensite();
    // The timer is set before the call below because that call returns only once the window is
    // closed; it fires from the event loop running inside it. pendant is captured by copy, while
    // the locals it refers to stay alive in the waiting test.
    QTimer::singleShot(0, [&f, pendant] {
      pendant(f);
      // Fermer is what makes the window keep its sizes and style. A function that has already
      // unloaded the window skips it, which is how the close box case is tested.
      if (f.Loaded() && f.Visible()) f.Fermer_Click();
    });
    f.initialiseEchantillonsDensite(appelant_, classes_, a.s, a.th, a.QA1, a.KK, a.Mode, a.DecDistri, a.NumCourbe);
  }
  // The largest plot height and width for the window as it stands.
  static std::pair<double, double> Maxima(EchantillonsDensite& f) {
    // Both sizes are in whole centimetres before the 0.8. With a graph 12 cm high and 15.3 cm wide
    // and a top frame of 0.5 cm, the height is 0.8 * floor(12 - 1.5 - 1.5) = 7.2 and the width
    // floor(14.3) = 14. Call it again after any resize.
    const double Hp = f.Graphique.Height() / kTwipsParCm, Hb = f.CadreHaut.Height() / kTwipsParCm;
    return {0.8 * std::floor(Hp - 3 * Hb - 1.5), std::floor(f.Graphique.Width() / kTwipsParCm - 1)};
  }
  QTemporaryDir dossier_;
  Appelant appelant_;
  TableCourbes classes_;
};

TEST_F(HistogramWindow, OneDrawStacksTheLabelsAndAMissingCurveIsNamed) {
  for (int16_t langue : {0, 1}) {
    Langue = langue;
    Arguments a;
    a.s.N = 1;
    a.th.CPasTheo = true;
    std::vector<bool> visibles;
    std::vector<std::pair<int, int>> places, attendues;
    // Both start as true, the opposite of what is expected, so the checks fail if the function
    // never ran. The other tests choose many of their starting values the same way.
    bool dimensions = true, style = true;
    std::string tag2;
    Ouvre(a, [&](EchantillonsDensite& f) {
      for (int k = 0; k <= 2; ++k) {
        visibles.push_back(f.etiq(k).Visible());
        places.push_back({f.etiq(k).Left(), f.etiq(k).Top()});
        // One label per row from two top frames down: label 0 at 2 frame heights, label 2 two
        // label heights lower, all against the left edge.
        attendues.push_back({0, k * f.etiq(k).Height() + 2 * f.CadreHaut.Height()});
      }
      dimensions = f.CadreOptions(1).Enabled();
      style = f.CadreStyle.Enabled();
      tag2 = f.etiq(2).Tag();
    });
    EXPECT_EQ(visibles, std::vector<bool>(3, true));
    EXPECT_EQ(places, attendues);
    EXPECT_FALSE(dimensions);
    EXPECT_FALSE(style);
    const std::string fin = langue == 0 ? "# (ici distribution exacte) (courbe non disponible)"
                                        : "# (ici distribution exacte) (non available curve)";
    // The assertion protects the next line: with a shorter tag the unsigned difference would wrap
    // round and substr would throw.
    ASSERT_GE(tag2.size(), fin.size());
    EXPECT_EQ(tag2.substr(tag2.size() - fin.size()), fin);
    EXPECT_EQ(tag2.rfind(langue == 0 ? "distribution théorique " : "theoretical distribution ", 0), 0u);
  }
}

TEST_F(HistogramWindow, CaptionIconAndARedrawThatNothingAsked) {
  // Statistic text, then the caption expected. The text is cut at its first bracket and the blank
  // before it stays; "(m)" leaves nothing after the dash, and a text without a bracket is used
  // whole.
  const std::pair<const char*, const char*> cas[] = {
      {"statistique du test de student t (H{0#: moyenne parente)", "'Bormane 1' - statistique du test de student t "},
      {"(m)", "'Bormane 1' - "},
      {"moyenne m", "'Bormane 1' - moyenne m"}};
  for (const auto& [kk, caption] : cas) {
    Arguments a;
    a.KK = kk;
    std::string lu;
    bool icone = false, dessine = true, labels = true;
    int16_t modifiees = 1;
    QImage avant, apres;
    Ouvre(a, [&](EchantillonsDensite& f) {
      lu = f.Caption();
      icone = f.Icon().pixmap(16).toImage() == appelant_.form.Icon().pixmap(16).toImage();
      modifiees = EtiquettesModifiees;
      labels = f.etiq(0).Visible() || f.etiq(1).Visible() || f.etiq(2).Visible();
      avant = f.Graphique.Image();
      // Called directly with EtiquettesModifiees at 0, so no drawing is due: the picture must come
      // out the same and the button end up disabled.
      f.Dessine_Click();
      dessine = f.Dessine.Enabled();
      apres = f.Graphique.Image();
    });
    EXPECT_EQ(lu, caption);
    EXPECT_TRUE(icone);
    EXPECT_EQ(modifiees, 0);
    EXPECT_FALSE(labels);
    EXPECT_FALSE(dessine);
    EXPECT_EQ(avant, apres);
  }
}

TEST_F(HistogramWindow, StatisticsListAndDecimals) {
  Arguments a;
  std::vector<std::string> liste, cinq, un, apresRefus;
  int ascens5 = 0, ascens1 = 0;
  bool dessine = false;
  Ouvre(a, [&](EchantillonsDensite& f) {
    liste = Liste(f.ListeStats);
    // Disabled first, so that finding it enabled afterwards proves the new decimals asked for a
    // redraw.
    f.Dessine.SetEnabled(false);
    Touche(f.Decimales, Qt::Key_5, "5");
    cinq = Liste(f.ListeStats);
    ascens5 = f.Ascens.Value();
    dessine = f.Dessine.Enabled();
    Touche(f.Decimales, Qt::Key_1, "1");
    un = Liste(f.ListeStats);
    ascens1 = f.Ascens.Value();
    // 9 is above the limit of 8, and a letter or Backspace would leave no count, so all three keep
    // the 1 and the list.
    Touche(f.Decimales, Qt::Key_9, "9");
    Touche(f.Decimales, Qt::Key_A, "a");
    Touche(f.Decimales, Qt::Key_Backspace, "\b");
    apresRefus = Liste(f.ListeStats);
    EXPECT_EQ(f.Decimales.Text(), "1");
  });
  // The first five values repeat those set in Arguments, so this list must change with them. The
  // window's rows must equal what LignesStatistiques gives for the same numbers.
  StatistiquesListe s{0.5, 0.25, 0.1, 0.5, 0.0625, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, "(ici distribution exacte)"};
  EXPECT_EQ(liste, LignesStatistiques(s, 3, 0));
  EXPECT_EQ(liste[1], " observée   0.500");
  EXPECT_EQ(liste[12], "(ici distribution exacte)");
  EXPECT_EQ(cinq[1], " observée   0.50000");
  EXPECT_EQ(ascens5, 5);
  EXPECT_TRUE(dessine);
  EXPECT_EQ(un[1], " observée   0.5");
  EXPECT_EQ(ascens1, 5);
  EXPECT_EQ(apresRefus, un);
  // The decimals go back to the simulator window.
  EXPECT_EQ(appelant_.decimales.Text(), "1");

  // Twelve decimals asked: the box and the list end at 8.
  a.DecDistri = 12;
  std::string boite;
  Ouvre(a, [&](EchantillonsDensite& f) {
    boite = f.Decimales.Text();
    liste = Liste(f.ListeStats);
    ascens5 = f.Ascens.Value();
  });
  EXPECT_EQ(boite, "8");
  EXPECT_EQ(liste[1], " observée   0.50000000");
  EXPECT_EQ(ascens5, 8);
}

TEST_F(HistogramWindow, RedrawBoundsStyleAndRefusedDrawing) {
  Arguments a;
  std::vector<std::string> boites;
  int16_t apresRefus = 0, apresDessin = 1;
  int plein = 0, hachure = 0, pleinDeNouveau = 0;
  Ouvre(a, [&](EchantillonsDensite& f) {
    const tk::Colour magenta = tk::QBColor(13);
    plein = Compte(f.Graphique.Image(), magenta);
    f.OptionStyle(2).SetValue(true);
    // Choosing a style redraws at once, without Dessine_Click. Hatching leaves gaps, so it must
    // show less than half the magenta of solid bars, and going back must restore more than twice
    // the hatched count.
    hachure = Compte(f.Graphique.Image(), magenta);
    f.OptionStyle(1).SetValue(true);
    pleinDeNouveau = Compte(f.Graphique.Image(), magenta);

    tkt::Clear();
    // Equal ends leave no axis. The refusal shows one box and leaves EtiquettesModifiees at -1, so
    // the drawing is still due; an upper end of 1 then draws and brings it back to 0.
    f.MaxAbs.SetText(f.MinAbs.Text());
    f.Dessine_Click();
    boites = Boites();
    apresRefus = EtiquettesModifiees;
    f.MaxAbs.SetText("1");
    f.Dessine_Click();
    apresDessin = EtiquettesModifiees;

    tkt::Clear();
    f.MaxAbs.SetText("1E+42");
    f.Dessine_Click();
    const std::vector<std::string> refus = Boites();
    // A failed assertion leaves only this function, and Ouvre still closes the window. Only the
    // last box is compared, so others may come before it.
    ASSERT_FALSE(refus.empty());
    EXPECT_EQ(refus.back(), "distribution|tracé impossible");
  });
  EXPECT_GT(plein, 0);
  EXPECT_LT(hachure, plein / 2);
  EXPECT_GT(pleinDeNouveau, 2 * hachure);
  EXPECT_EQ(boites, std::vector<std::string>{"entrée invalide|axe horizontal"});
  EXPECT_EQ(apresRefus, -1);
  EXPECT_EQ(apresDessin, 0);

  Langue = 1;
  Ouvre(a, [&](EchantillonsDensite& f) {
    tkt::Clear();
    f.MaxAbs.SetText("0");
    f.Dessine_Click();
    boites = Boites();
  });
  EXPECT_EQ(boites, std::vector<std::string>{"invalid input|horizontal axis"});
}

TEST_F(HistogramWindow, TextTableBitmapClipboardAndTheTick) {
  const std::string table = (dossier_.path() + "/table.txt").toStdString();
  const std::string image = (dossier_.path() + "/image.bmp").toStdString();
  // The folder "absent" is never made, so both exports to it must fail with a box and must not
  // create it.
  const std::string absent = (dossier_.path() + "/absent/image.bmp").toStdString();
  Arguments a;
  // Distance from the tick to the left of the button just used, or -1 when the tick is hidden.
  // Three zeros mean that it stood exactly on its button each time.
  std::vector<int> coches;
  bool cocheApresTimer = true, presse = false;
  QSize taille, relue;
  std::vector<std::string> erreurs;
  Ouvre(a, [&](EchantillonsDensite& f) {
    tkt::QueueFileAnswer({false, table, 1});
    f.BoutonTexte_Click();
    coches.push_back(f.BoutonOK.Visible() ? f.BoutonOK.Left() - f.BoutonTexte.Left() : -1);
    tkt::QueueFileAnswer({false, image, 1});
    f.BoutonBitmap_Click();
    coches.push_back(f.BoutonOK.Visible() ? f.BoutonOK.Left() - f.BoutonBitmap.Left() : -1);
    // The timer's handler is called by hand to take the tick away without waiting. It also ensures
    // that a tick seen next comes from the next button.
    f.Chrono_Timer();
    cocheApresTimer = f.BoutonOK.Visible();
    f.BoutonPressePapier_Click();
    // The clipboard may hold the picture in another pixel format, so the graph is converted to
    // that format before the two are compared.
    presse = tk::Clipboard::GetData() == f.Graphique.Image().convertToFormat(tk::Clipboard::GetData().format());
    coches.push_back(f.BoutonOK.Visible() ? f.BoutonOK.Left() - f.BoutonPressePapier.Left() : -1);
    f.Chrono_Timer();
    taille = f.Graphique.Image().size();
    relue = tk::LoadPicture(image).size();

    tkt::Clear();
    tkt::QueueFileAnswer({false, absent, 1});
    f.BoutonBitmap_Click();
    tkt::QueueFileAnswer({false, absent + ".txt", 1});
    f.BoutonTexte_Click();
    erreurs = Boites();
    EXPECT_FALSE(f.BoutonOK.Visible());
    // A cancelled dialog does nothing.
    tkt::QueueFileAnswer({true, "", 1});
    f.BoutonTexte_Click();
    EXPECT_FALSE(f.BoutonOK.Visible());
  });
  EXPECT_EQ(coches, (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(cocheApresTimer);
  EXPECT_TRUE(presse);
  EXPECT_EQ(relue, taille);
  EXPECT_EQ(erreurs.size(), 2u);
  EXPECT_FALSE(QDir(dossier_.path() + "/absent").exists());

  std::string attendu;
  // One line per row: abscissa, frequency and theoretical value with a blank between them. Row 4
  // has abscissa (4 - 1) / 10 = 0.3. The file ends with one more empty line, added in the
  // comparison below.
  for (int i = 1; i <= 11; ++i)
    attendu += FormateNombre((i - 1) / 10.0, 15) + " " + FormateNombre(classes_(i, 1), 6) + " " +
               FormateNombre(classes_(i, 2), 6) + "\r\n";
  EXPECT_EQ(Lit(table), attendu + "\r\n");
  EXPECT_EQ(Lit(table).substr(0, 2), "0 ");

  // Without the theoretical column: no file and no tick.
  Table(classes_, 1);
  const std::string seule = (dossier_.path() + "/seule.txt").toStdString();
  bool coche = true;
  Ouvre(a, [&](EchantillonsDensite& f) {
    tkt::QueueFileAnswer({false, seule, 1});
    f.BoutonTexte_Click();
    coche = f.BoutonOK.Visible();
  });
  EXPECT_FALSE(coche);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(seule)));
}

TEST_F(HistogramWindow, LayoutMinimumMaximumAndSizeBoxes) {
  Arguments a;
  Ouvre(a, [&](EchantillonsDensite& f) {
    f.Move(0, 0, 3000, 3000);
    // To the pixel: 15 twips each.
    EXPECT_NEAR(f.Width(), 6500, 15);
    // 7500 is exactly 500 pixels of 15 twips and reads back unchanged; 6500 is not a whole number
    // of pixels, hence the tolerance on the width.
    EXPECT_EQ(f.Height(), 7500);
    // Until a closing with Fermer every resize gives the largest sizes.
    auto [hmax, wmax] = Maxima(f);
    EXPECT_EQ(f.Dimension(1).Text(), vb::CStr(hmax));
    EXPECT_EQ(f.Dimension(2).Text(), vb::CStr(wmax - 1));
    // The bars count in tenths of a centimetre, so a largest height of 7.2 gives a maximum of 72.
    EXPECT_EQ(f.AscHauteur.Max(), vb::CInt(10 * hmax));
    EXPECT_EQ(f.AscLargeur.Max(), vb::CInt(10 * wmax));

    f.Dimension(1).SetText("1");
    f.Dimension(1).LostFocus();
    EXPECT_EQ(f.Dimension(1).Text(), "2.0");
    EXPECT_EQ(f.AscHauteur.Value(), 20);
    f.Dimension(1).SetText("4.5");
    EXPECT_EQ(f.Dimension(1).Text(), "4.5");
    EXPECT_EQ(f.AscHauteur.Value(), 45);
    f.Dimension(1).LostFocus();
    EXPECT_EQ(f.Dimension(1).Text(), "4.5");
    const std::string avant = f.Dimension(2).Text();
    // A width above the largest is not lowered to it: on leaving the box the previous value
    // returns, written with one decimal. A height that is too small is instead raised to 2.0.
    f.Dimension(2).SetText("90");
    f.Dimension(2).LostFocus();
    EXPECT_EQ(f.Dimension(2).Text(), FormateNombre(LitNombre(avant), 1));
    auto* barre = static_cast<QAbstractSlider*>(f.AscLargeur.widget());
    barre->setSliderDown(true);
    // The underlying slider counts from 0 where the bar counts from its least value of 20, so 15
    // on the slider stands for 35 tenths, or 3.5 cm. The slider is held down to check that the box
    // follows during a drag, not just at its end.
    barre->setValue(35 - 20);
    EXPECT_EQ(f.Dimension(2).Text(), "3.5");
    barre->setValue(36 - 20);
    EXPECT_EQ(f.Dimension(2).Text(), "3.6");
    barre->setSliderDown(false);

    // A resize redraws, and the readout follows the new drawing's scale.
    EtiquettesModifiees = 0;
    const double largeurAvant = f.Graphique.ScaleWidth();
    f.Move(0, 0, 12000, 9000);
    EXPECT_EQ(EtiquettesModifiees, 0);
    EXPECT_NE(f.Graphique.ScaleWidth(), largeurAvant);
    f.Graphique_MouseMove(0.34);
    EXPECT_EQ(f.AffichePoints.Caption(), *LectureClasse(0.34, 0, 1, classes_, f.NombreDecimales, 0));

    // A minimised window has no useful size to lay out from, so its controls must stay where they
    // were.
    const int gauche = f.ListeStats.Left();
    f.SetWindowState(tk::vbMinimized);
    EXPECT_EQ(f.ListeStats.Left(), gauche);
    f.SetWindowState(tk::vbNormal);

    // At its least width, which reads back in whole pixels (6495), a window
    // maximised stays so through a resize that comes before the full size.
    f.Move(0, 0, 3000, 3000);
    f.SetWindowState(tk::vbMaximized);
    f.Resize();
    EXPECT_EQ(f.WindowState(), tk::vbMaximized);
    f.SetWindowState(tk::vbNormal);
  });

  // A kept height above the largest is lowered; maximising gives the largest whatever was kept.
  EchantillonsDensite& f = FeuilleEchantillonsDensite();
  f.HauteurRetenue = "50";
  f.LargeurRetenue = "3.5";
  Ouvre(a, [&](EchantillonsDensite& f) {
    auto [hmax, wmax] = Maxima(f);
    EXPECT_EQ(f.Dimension(1).Text(), vb::CStr(hmax));
    EXPECT_EQ(f.HauteurRetenue, vb::CStr(hmax));
    EXPECT_EQ(f.Dimension(2).Text(), "3.5");
    const int largeur = f.Width(), hauteur = f.Height();
    f.SetWindowState(tk::vbMaximized);
    // The display gives the maximised size when its window manager does; a
    // display without one gives none, and the window, not resized, keeps its boxes.
    const bool agrandie = QTest::qWaitFor([&] { return f.Width() != largeur || f.Height() != hauteur; }, 2000);
    // Measured again because the graph may have grown. The height box shows the largest height
    // either way, since the kept 50 had already been lowered to it.
    std::tie(hmax, wmax) = Maxima(f);
    EXPECT_EQ(f.Dimension(1).Text(), vb::CStr(hmax));
    EXPECT_EQ(f.Dimension(2).Text(), agrandie ? vb::CStr(wmax - 1) : "3.5");
  });
}

TEST_F(HistogramWindow, ReadoutKeysAndClosing) {
  // The legend editor as the program registers it, which the closing unloads.
  FenetresSeules.Etiquettes = []() -> tarvo::tk::Form& { return FeuilleEtiquettes(); };
  Arguments a;
  std::string texte, bulle;
  int contexte = 0;
  Ouvre(a, [&](EchantillonsDensite& f) {
    f.Graphique_MouseMove(0.34);
    texte = f.AffichePoints.Caption();
    bulle = f.Graphique.ToolTipText();
    // Outside the table's classes the previous text stays.
    f.Mini = f.Maxi;
    f.Graphique_MouseMove(0.5);
    EXPECT_EQ(f.AffichePoints.Caption(), texte);
    // Equal ends made the range empty for the check above; the lower end is put back so that the
    // rest of the test works on the 0 to 1 axis.
    f.Mini = 0;
    int f1 = 112;
    f.KeyDown(f1, 0);
    contexte = f.HelpContextID();
    const std::string avantPression = f.etiq(0).Tag();
    f.etiq(0).MouseDown(1, 0, 10, 10);
    EXPECT_EQ(f.etiq(0).Tag(), avantPression);
    // These two sizes and the hatched style are what Fermer must keep when Ouvre closes the
    // window; the second opening reads them back.
    f.Dimension(1).SetText("3.0");
    f.Dimension(2).SetText("4.0");
    f.OptionStyle(2).SetValue(true);
    FeuilleEtiquettes().Load();
  });
  EXPECT_EQ(texte, *LectureClasse(0.34, 0, 1, classes_, 3, 0));
  EXPECT_EQ(texte.substr(0, 16), "0.3<x<0.4  Pr(x)");
  EXPECT_EQ(bulle, texte);
  EXPECT_EQ(contexte, AideBormane);
  EXPECT_EQ(AideBormane, 9000);
  EXPECT_FALSE(FeuilleEtiquettes().Loaded());

  // The next opening shows the kept sizes and style; the close box keeps none.
  std::string hauteur, largeur;
  bool hachure = false;
  Ouvre(a, [&](EchantillonsDensite& f) {
    hauteur = f.Dimension(1).Text();
    largeur = f.Dimension(2).Text();
    hachure = f.OptionStyle(2).Value();
    f.Dimension(1).SetText("2.5");
    f.Decimales.SetText("6");
    // Unloading without Fermer must drop the 2.5 just typed and leave 3.0 as the kept height, yet
    // the 6 decimals still go back to the simulator window.
    f.Unload();
  });
  EXPECT_EQ(hauteur, "3.0");
  EXPECT_EQ(largeur, "4.0");
  EXPECT_TRUE(hachure);
  EXPECT_EQ(appelant_.decimales.Text(), "6");
  EXPECT_EQ(FeuilleEchantillonsDensite().HauteurRetenue, "3.0");
  // The hook is global and would otherwise stay set for the tests that follow.
  FenetresSeules.Etiquettes = nullptr;
}

TEST_F(HistogramWindow, CaptionsInBothLanguages) {
  frmMdi mdi;
  Demarre(mdi);
  Langue = 0;
  TextesfrmMdi(mdi);
  Arguments a;
  std::vector<std::string> francais, anglais;
  // The two expected lists below follow this order, so a control added here needs its text at the
  // same place in both.
  auto lit = [](EchantillonsDensite& f) {
    return std::vector<std::string>{
        f.Fermer.Caption(),         f.Imprime.Caption(),       f.Dessine.Caption(),
        f.CadreOptions(2).Caption(), f.EtiMin.Caption(),       f.EtiMax.Caption(),
        f.CadreOptions(3).Caption(), f.AutoMode.Caption(),     f.OptionStyle(1).Caption(),
        f.OptionStyle(2).Caption(), f.BoutonPressePapier.ToolTipText(), f.BoutonBitmap.ToolTipText(),
        f.BoutonTexte.ToolTipText(), f.operation.ToolTipText(), f.EtiDecimales.Caption(),
        f.CadreOptions(1).Caption(), f.BoutonAide.Caption()};
  };
  Ouvre(a, [&](EchantillonsDensite& f) { francais = lit(f); });
  EXPECT_EQ(francais, (std::vector<std::string>{"&Fermer", "&Imprimer", "re&Dessiner", "axe horizontal", "d&E", "&à",
                                                "axe ver&Tical (", "a&Utomatique", "&Plein", "&Hachuré",
                                                "copier dans le presse-papier", "enregistrer dans un fichier bitmap",
                                                "créer un fichier texte", "calculatrice", "&Décimales",
                                                "&Dimensions (cm)", "&Aide"}));
  // The language changes while no histogram window is open, and the main window's texts are set
  // again before the next opening.
  Langue = 1;
  TextesfrmMdi(mdi);
  Ouvre(a, [&](EchantillonsDensite& f) { anglais = lit(f); });
  EXPECT_EQ(anglais, (std::vector<std::string>{"&Close", "&Print", "re&Draw", "horizontal axis", "&From", "&To",
                                               "vertical a&Xis (", "&Automatic", "solid", "diagonal",
                                               "copy to clipboard", "save to a bitmap file", "create a text file",
                                               "calculator", "&Decimals", "&Dimensions (cm)", "&Help"}));
}

// Pictures of the window over the fixture, in both languages, kept for a
// look: the graph holds its bars and curve over the background.
TEST_F(HistogramWindow, Pictures) {
  QDir().mkpath(DossierImages());
  for (int16_t langue : {0, 1}) {
    Langue = langue;
    Arguments a;
    a.QA1 = langue == 0 ? "10000 échantillons dans N(0,1) (n=5)" : "10000 samples from N(0,1) (n=5)";
    Ouvre(a, [&](EchantillonsDensite& f) {
      f.Graphique_MouseMove(0.44);
      QWidget& fond = *f.outer();
      const QImage image = fond.grab().toImage();
      EXPECT_TRUE(image.save(QString(DossierImages()) + "/histogram_window_" + (langue ? "en" : "fr") + ".png"));
      const QRect graphe = RegionDans(*f.Graphique.widget(), fond);
      // The background colour is read two pixels inside the corner, a spot that must stay free of
      // drawing. More than 1 pixel in 50 must differ from it: over 2400 for a graph of 400 by 300.
      const QColor fondGraphe = image.pixelColor(graphe.topLeft() + QPoint(2, 2));
      EXPECT_GT(PixelsAutresQue(image, graphe, fondGraphe), graphe.width() * graphe.height() / 50)
          << "no bars drawn";
      EXPECT_GE(CouleursDans(image, graphe), 3);
    });
  }
}

}  // namespace
