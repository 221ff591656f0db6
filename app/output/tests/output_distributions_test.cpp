// Opening a run's distributions in a means window, and the Go action.
#include <algorithm>
#include <memory>

#include "app/mainwindow/window_contracts.h"
#include "app/output/output_window.h"
#include "app/output/tests/output_fixture.h"
#include "app/platform/toolkit/keys.h"

using namespace sortie_test;
namespace tk = tarvo::tk;

namespace {

// A form with the means window's controls that the output window writes,
// recording each write as the means window's handlers would see it.
class FauxQuilvar : public tk::Form, public QuilvarSortie {
 public:
  explicit FauxQuilvar(std::vector<std::string>& log) : Form("Quilvar", tk::FormKind::MdiChild), log_(log) {
    LoadEvent = [this] {
      PrendNumeroFenetre(*this, "B");
      log_.clear();
    };
    CaseDonneesC.Click = [this] { log_.push_back("CaseDonnees=" + std::to_string(CaseDonneesC.Value())); };
    auto texts = [this](tk::ControlArray<tk::TextBox>& a, const std::string& name) {
      a.On(&tk::TextBox::Change, [this, &a, name](int i) {
        log_.push_back(name + "(" + std::to_string(i) + ")=" + a(i).Text());
      });
    };
    texts(Dl1C, "Dl1");
    texts(VariablesC, "Variables");
    texts(DonC, "Don");
    auto options = [this](tk::ControlArray<tk::OptionButton>& a, const std::string& name) {
      a.On(&tk::OptionButton::Click, [this, name](int i) { log_.push_back(name + "(" + std::to_string(i) + ")"); });
    };
    options(CirculariteC, "OptionCircularite");
    options(EgaliteC, "OptionEgalite");
    options(EtyC, "OptionAfficheEty");
    options(BC, "OptionAfficheb");
  }
  ControlesQuilvarSortie ControlesSortie() override {
    return {CaseDonneesC, Dl1C, VariablesC, CirculariteC, EgaliteC, DonC, EtyC, BC, CadreEcranC};
  }
  int16_t CalculeFinale(int16_t a, int16_t b) override {
    log_.push_back("CalculeFinale(" + std::to_string(a) + "," + std::to_string(b) + ")");
    return -1;
  }

  tk::CheckBox CaseDonneesC{this, "CaseDonnees"};
  tk::ControlArray<tk::TextBox> Dl1C{this, "Dl1"}, VariablesC{this, "Variables"}, DonC{this, "Don"};
  tk::Frame F1{this, "F1"}, F2{this, "F2"}, F3{this, "F3"}, F4{this, "F4"};
  tk::ControlArray<tk::OptionButton> CirculariteC{this, "OptionCircularite"}, EgaliteC{this, "OptionEgalite"},
      EtyC{this, "OptionAfficheEty"}, BC{this, "OptionAfficheb"};
  tk::Frame CadreEcranC{this, "CadreEcran"};

 protected:
  void Design() override {
    for (int i : {1, 2}) {
      Dl1C.Load(i);
      VariablesC.Load(i);
      CirculariteC.Load(i).SetContainer(F1);
      EgaliteC.Load(i).SetContainer(F2);
    }
    for (int i : {1, 2, 3, 4}) DonC.Load(i);
    EtyC.Load(0).SetContainer(F3);
    EtyC.Load(1).SetContainer(F3);
    BC.Load(0).SetContainer(F4);
    BC.Load(1).SetContainer(F4);
    EtyC(1).SetValue(true);
    BC(1).SetValue(true);
    CadreEcranC.SetVisible(false);
  }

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
  EXPECT_EQ(log_, (std::vector<std::string>{"CaseDonnees=1", "Dl1(1)=5", "Dl1(2)=1", "Variables(1)=3",
                                            "Variables(2)=4", "OptionCircularite(2)", "OptionEgalite(1)",
                                            "Don(1)=0.5", "Don(2)=1.2", "OptionAfficheEty(0)", "Don(3)=20",
                                            "Don(4)=0.4", "OptionAfficheb(0)", "CalculeFinale(0,0)"}));
  auto& q = dynamic_cast<FauxQuilvar&>(FenetresMoyennes(2));
  EXPECT_EQ(q.DonC(2).Tag(), "1.2");
  EXPECT_EQ(q.DonC(4).Tag(), "0.4");
  EXPECT_TRUE(q.CadreEcranC.Visible());
  EXPECT_EQ(q.Caption(), "'Quilvar' - heading");

  // Reused: record 1 has no equality of variances, so Don(4) takes X3.
  log_.clear();
  w.AffichePIFIni(1, "other");
  EXPECT_EQ(made_, 1);
  EXPECT_TRUE(Holds("OptionCircularite(1)"));
  EXPECT_TRUE(Holds("OptionEgalite(2)"));
  EXPECT_EQ(q.DonC(4).Text(), "0.3");
  EXPECT_EQ(q.DonC(4).Tag(), "0.3");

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
  EXPECT_TRUE(Holds("Dl1(1)=5"));
  EXPECT_EQ(FenetresMoyennes(2).Caption(), "'Quilvar' - " + w.Caption().substr(0, w.Caption().find("' ") + 1) +
                                               ": Distribution 002 B2 second [ensemble des covariables] ");

  // A selected code within the list moves the list to it first.
  log_.clear();
  w.Go.SetTag(" ");
  w.Out.SetSelStart(int(text.indexOf("@003")));
  w.Out.SetSelLength(4);
  w.Go_Click();
  EXPECT_EQ(w.VaDistribution.ListIndex(), 2);
  EXPECT_TRUE(Holds("Dl1(1)=1"));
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
