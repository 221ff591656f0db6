#include "app/plotting/sample_plot/distribution_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <QImage>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/platform/toolkit/form.h"
#include "app/plotting/sample_plot/tests/curve_form_fixture.h"

namespace tk = tarvo::tk;

namespace {

double Maximum(const std::vector<double>& v) { return *std::max_element(v.begin() + 1, v.end()); }

// The height of a curve's top over the lowest row the tallest curve reaches,
// as a share of the tallest curve's height, read on the picture.
double HauteurRelative(const QImage& image, tk::Colour courbe, tk::Colour plusHaute) {
  auto rangees = [&image](tk::Colour c) {
    int haut = image.height(), bas = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (tk::FromQColor(image.pixelColor(x, y)) == c) haut = std::min(haut, y), bas = std::max(bas, y);
    return std::pair{haut, bas};
  };
  const auto [hautMax, bas] = rangees(plusHaute);
  return double(bas - rangees(courbe).first) / (bas - hautMax);
}

// Three normal densities whose peaks 1 / (s √(2π)) are 2, 4 and 1.
struct TroisNormales {
  int16_t genre = 1, resultat = 0;
  std::vector<std::vector<double>> ordonnees;
  std::vector<LoiMelange> lois = std::vector<LoiMelange>(1);
  std::vector<double> position{0, 0, 0, 0}, transEchelle{0, 1, 1, 1};
  double probaD = 0, probaDE = 1, D = 0, E = 0;

  TroisNormales() {
    const double r = std::sqrt(2 * 3.141592653589793);
    for (double s : {1 / (2 * r), 1 / (4 * r), 1 / r}) {
      LoiMelange& l = lois.emplace_back();
      l.Code = "nor";
      l.Dimensionne(1);
      l.Poids[1] = 1;
      l.Echelle[1] = s;
    }
  }
  void Trace(FenetreCourbe& f) {
    TraceCourbesDistributions(genre, f.Courbe, 2, 2, resultat, ordonnees, f.Cache, f.Message,
                              {lois, "", 1, position, transEchelle, 0, 0, 0, probaD, probaDE, D, E, -1e300, 1e300,
                               -1.5, 1.5},
                              {0, tk::RGB(255, 0, 0), tk::RGB(0, 0, 255), tk::RGB(0, 128, 0)});
  }
};

TEST(TraceCourbesDistributions, DensitiesShareOneScaleAndTheTableKeepsTheirValues) {
  InitialiseCodesDistributions();
  REQUIERT_BIBLIOTHEQUES();
  FenetreCourbe f;
  f.Show();
  f.Message.SetCaption("ancien");
  TroisNormales courbes;
  courbes.Trace(f);
  EXPECT_EQ(courbes.resultat, -1);
  EXPECT_FALSE(f.Cache.Visible());
  EXPECT_EQ(f.Message.Caption(), "");
  ASSERT_EQ(courbes.ordonnees.size(), 4u);
  // The grid may miss the peak by half a step: 1e-3 of the value at most here.
  EXPECT_NEAR(Maximum(courbes.ordonnees[1]), 2, 2e-3);
  EXPECT_NEAR(Maximum(courbes.ordonnees[2]), 4, 4e-3);
  EXPECT_NEAR(Maximum(courbes.ordonnees[3]), 1, 1e-3);
  // One scale: the peaks 2 and 1 stand at a half and a quarter of the peak 4.
  const tk::Colour rouge = tk::RGB(255, 0, 0), bleu = tk::RGB(0, 0, 255), vert = tk::RGB(0, 128, 0);
  EXPECT_NEAR(HauteurRelative(f.Courbe.Image(), rouge, bleu), 0.5, 0.03);
  EXPECT_NEAR(HauteurRelative(f.Courbe.Image(), vert, bleu), 0.25, 0.03);
  EXPECT_EQ(Maximum(courbes.ordonnees[0]), 0);

  // Other kinds keep their ordinates.
  courbes.genre = 2;
  courbes.Trace(f);
  EXPECT_EQ(courbes.resultat, -1);
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(Maximum(courbes.ordonnees[k]), 1, 1e-3) << k;
  f.Unload();
}

}  // namespace
