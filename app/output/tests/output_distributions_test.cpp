// Opening a run's distributions in a means window, and the Go action.
#include <algorithm>
#include <array>
#include <memory>

#include "app/mainwindow/window_contracts.h"
#include "app/output/output_window.h"
#include "app/output/tests/output_fixture.h"
#include "app/platform/toolkit/keys.h"

using namespace sortie_test;
namespace tk = tarvo::tk;

namespace {

// A means window that keeps the entry it is handed and records the calls.
class FauxQuilvar : public tk::Form, public QuilvarSortie {
 public:
  explicit FauxQuilvar(std::vector<std::string>& log) : Form("Quilvar", tk::FormKind::MdiChild), log_(log) {
    LoadEvent = [this] {
      PrendNumeroFenetre(*this, "B");
      log_.clear();
    };
  }
  // Taking the values loads the window, as the means window's controls do.
  void Recoit(const SaisieQuilvar& s) override {
    if (!Loaded()) Load();
    saisie = s;
    log_.push_back("Recoit Dl1(1)=" + std::to_string(s.DlGroupes));
  }
  int16_t CalculeFinale(int16_t a, int16_t b) override {
    log_.push_back("CalculeFinale(" + std::to_string(a) + "," + std::to_string(b) + ")");
    return -1;
  }

  SaisieQuilvar saisie;

 private:
  std::vector<std::string>& log_;
};

class Distributions : public OutputWindowTest {
 protected:
  void SetUp() override {
    OutputWindowTest::SetUp();
    FenetresMoyennes.Fabrique = [this] {
      ++made_;
      return std::make_unique<FauxQuilvar>(log_);
    };
  }
  void TearDown() override {
    for (int i = 1; i <= FenetresMoyennes.UBound(); ++i)
      if (FenetresMoyennes.Cree(i)) FenetresMoyennes(i).Unload();
    FenetresMoyennes.Recree();
    FenetresMoyennes.Fabrique = nullptr;
    OutputWindowTest::TearDown();
  }
  // Output window number 2.
  Sortie& Deux(const std::string& listing) {
    NumeroSortie = 2;
    FenetresSorties.Agrandit(2);
    auto& w = static_cast<Sortie&>(FenetresSorties(2));
    const std::string path = Sorties(listing, {}, Bayes());
    w.OuvreFichierVisualiser(path, "r.out", "V", path, false);
    return w;
  }
  bool Holds(const std::string& write) const { return std::find(log_.begin(), log_.end(), write) != log_.end(); }
  int made_ = 0;
  std::vector<std::string> log_;
};


TEST_F(Distributions, ARecordOpensInTheMeansWindowOfTheOutputWindowsNumber) {
  Sortie& w = Deux(Listing());
  w.AffichePIFIni(2, "heading");
  ASSERT_EQ(made_, 1);
  ASSERT_TRUE(FenetresMoyennes.Cree(2));
  EXPECT_EQ(FenetresMoyennes(2).Tag(), "2");
  EXPECT_EQ(log_, (std::vector<std::string>{"Recoit Dl1(1)=5", "CalculeFinale(0,0)"}));
  auto& q = dynamic_cast<FauxQuilvar&>(FenetresMoyennes(2));
  // Record 2: equal variances, no circularity, so the scale is X4.
  const SaisieQuilvar& s = q.saisie;
  EXPECT_EQ(s.origine, SaisieQuilvar::Origine::Sortie);
  EXPECT_EQ(s.DlGroupes, 5);
  EXPECT_EQ(s.DlOccasions, 1);
  EXPECT_EQ(s.Variables, (std::array<int, 2>{3, 4}));
  EXPECT_EQ(s.Circularite, 2);
  EXPECT_EQ(s.Egalite, 1);
  EXPECT_DOUBLE_EQ(s.Effet, 0.5);
  ASSERT_TRUE(s.EcartType);
  EXPECT_DOUBLE_EQ(*s.EcartType, 1.2);
  EXPECT_DOUBLE_EQ(s.DlErreur, 20);
  EXPECT_DOUBLE_EQ(s.Echelle, 0.4);
  EXPECT_EQ(q.Caption(), "'Quilvar' - heading");

  // Reused: record 1 has no equality of variances, so the scale is X3.
  log_.clear();
  w.AffichePIFIni(1, "other");
  EXPECT_EQ(made_, 1);
  EXPECT_EQ(q.saisie.Circularite, 1);
  EXPECT_EQ(q.saisie.Egalite, 2);
  EXPECT_DOUBLE_EQ(q.saisie.Echelle, 0.3);

  // A record beyond the file's records opens nothing and leaves no file open.
  log_.clear();
  w.AffichePIFIni(9, "none");
  w.AffichePIFIni(0, "none");
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(vb::FreeFile(), 1);
}

TEST_F(Distributions, GoTakesTheCodeSelectedInTheListingWhenAsked) {
  Sortie& w = Deux(Listing() + "@005 stray\r\nplain words\r\n");
  const QString text = QString::fromStdString(w.Out.Text());
  w.Go.SetTag(" ");
  w.Out.SetSelStart(int(text.indexOf("@005")));
  w.Out.SetSelLength(4);
  w.Go_Click();
  EXPECT_EQ(made_, 0);
  EXPECT_EQ(w.Go.Tag(), "");

  // A selection without a code opens the current entry.
  w.VaDistribution.SetListIndex(1);
  w.Go.SetTag(" ");
  w.Out.SetSelStart(int(text.indexOf("plain")));
  w.Out.SetSelLength(5);
  w.Go_Click();
  ASSERT_EQ(made_, 1);
  EXPECT_TRUE(Holds("Recoit Dl1(1)=5"));
  EXPECT_EQ(FenetresMoyennes(2).Caption(), "'Quilvar' - " + w.Caption().substr(0, w.Caption().find("' ") + 1) +
                                               ": Distribution 002 B2 second [ensemble des covariables] ");

  // A selected code within the list moves the list to it first.
  log_.clear();
  w.Go.SetTag(" ");
  w.Out.SetSelStart(int(text.indexOf("@003")));
  w.Out.SetSelLength(4);
  w.Go_Click();
  EXPECT_EQ(w.VaDistribution.ListIndex(), 2);
  EXPECT_TRUE(Holds("Recoit Dl1(1)=1"));
}

TEST_F(Distributions, TheListMovesTheListingToItsCode) {
  Sortie& w = Deux(Listing());
  const QString text = QString::fromStdString(w.Out.Text());
  w.VaDistribution.SetListIndex(2);
  EXPECT_EQ(w.Out.SelStart(), int(text.indexOf("@003")) + 1);
  EXPECT_EQ(w.VaPage.ListIndex(), 2);
  // A navigation key's move does not move the listing.
  w.Out.SetSelStart(0);
  int key = tk::vbKeyUp;
  w.VaDistribution.KeyDown(key, 0);
  w.VaDistribution.SetListIndex(1);
  EXPECT_EQ(w.Out.SelStart(), 0);
  EXPECT_FALSE(w.DistributionImposee);
}

}  // namespace
