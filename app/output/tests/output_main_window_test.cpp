// The output window inside the main window: the listing's pop-up menu, lent
// by the main window, and the recent outputs.
#include <QTimer>

#include <algorithm>

#include "app/mainwindow/main_window.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/recent_files.h"
#include "app/mainwindow/start_dialog.h"
#include "app/output/output_window.h"
#include "app/output/tests/output_fixture.h"

using namespace sortie_test;
namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// Loads the main window on top of the output fixture, so that an output window finds the frame
// whose menu it borrows and whose recent files it feeds.
class InMainWindow : public OutputWindowTest {
 protected:
  void SetUp() override {
    OutputWindowTest::SetUp();
    QuitterDemande = 0;
    // Queued before Load because a zero timer fires only once events are processed: if the tips
    // dialog waits inside Load, this click ends the wait.
    QTimer::singleShot(0, [] { DialogueAstuces().BoutonOK.Click(); });
    main_.Load();
    Langue = 0;
    // Forgets whatever loading the main window showed, so that a test reads its own boxes and
    // menus.
    tkt::Clear();
  }
  void TearDown() override {
    OutputWindowTest::TearDown();
    for (tk::Form* form : tk::LoadedForms())
      if (form->Kind() != tk::FormKind::MdiFrame) form->Unload();
    FermeAstuces();
  }
  // The visible items of the last pop-up menu shown.
  static std::vector<std::string> Items() {
    // Searched from the newest record back. An empty result means that no pop-up was shown or that
    // the last one had no items.
    for (auto it = tkt::Shown().rbegin(); it != tkt::Shown().rend(); ++it)
      if (it->kind == "popup") return it->buttons;
    return {};
  }
  static bool Offers(const std::vector<std::string>& items, const tk::Menu& item) {
    return std::find(items.begin(), items.end(), item.Caption()) != items.end();
  }
  frmMdi main_;
};


TEST_F(InMainWindow, ThePopUpMenuOffersWhatTheListingAllows) {
  ASSERT_TRUE(ExisteFenetreMdi());
  Sortie& w = Ouvre(Sorties(Listing(), {}, Bayes()));
  // Button 1 is the left one and must open nothing; button 2, the right one, brings up the menu.
  w.Out.MouseUp(1, 0, 0, 0);
  EXPECT_TRUE(Items().empty());

  w.Out.SetSelStart(0);
  w.Out.MouseUp(2, 0, 0, 0);
  std::vector<std::string> items = Items();
  // Offers compares captions, so an item with an empty caption would make the checks below
  // meaningless.
  for (int i : {0, 2, 4, 5, 8, 9}) ASSERT_FALSE(main_.MenuOut(i).Caption().empty()) << i;
  EXPECT_FALSE(Offers(items, main_.MenuOut(0)));
  EXPECT_TRUE(Offers(items, main_.MenuOut(2)));
  EXPECT_TRUE(Offers(items, main_.MenuOut(4)));
  EXPECT_FALSE(Offers(items, main_.MenuOut(5)));
  EXPECT_TRUE(Offers(items, main_.MenuOut(8)));
  EXPECT_TRUE(Offers(items, main_.MenuOut(9)));
  EXPECT_TRUE(std::find(items.begin(), items.end(), w.VaDistribution.Text()) != items.end());
  // The items are lent for the pop-up alone: in the main window they must be invisible once it has
  // been shown.
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(main_.MenuOut(i).Visible()) << i;

  ServicesSorties.MotCherche = [] { return std::string("ZEP"); };
  // The selection still starts at 0, so four characters are now selected; with a word to search
  // for as well, items 0, 5 and 6 join the menu.
  w.Out.SetSelLength(4);
  w.Out.MouseUp(2, 0, 0, 0);
  items = Items();
  EXPECT_TRUE(Offers(items, main_.MenuOut(0)));
  EXPECT_TRUE(Offers(items, main_.MenuOut(5)));
  EXPECT_TRUE(Offers(items, main_.MenuOut(6)));
}

TEST_F(InMainWindow, OnlyViewedListingsJoinTheRecentOutputs) {
  const std::string path = Sorties(Listing());
  Sortie& run = Ouvre(path, true, "S");
  const auto before = CheminsRecents('S');
  EXPECT_TRUE(std::find(before.begin(), before.end(), path) == before.end());
  // Marked as saved, so that Unload does not stop to ask.
  run.SortiesEnregistrees = true;
  run.Unload();
  Ouvre(path);
  ASSERT_FALSE(CheminsRecents('S').empty());
  // The same path opened as a plain viewer goes to the front of the list.
  EXPECT_EQ(CheminsRecents('S')[0], path);
  EXPECT_TRUE(main_.MenuBayes(2).Visible() == false);  // a listing without distributions
}

}  // namespace
