#include "app/data/windows/import_progress.h"

#include <gtest/gtest.h>

#include <thread>

#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "app/texts/interface_words.h"

namespace {

// A long import step shows the progress window; its buttons speak the
// user's language, and the draws that use the window next find its own
// captions again.
TEST(ImportProgress, ButtonsInTheUsersLanguage) {
  struct Cas {
    int16_t langue;
    const char *stopper, *annuler;
  };
  for (const Cas& c : {Cas{0, "&Stopper", "&Annuler"}, Cas{1, "&Stop", "&Cancel"}}) {
    Langue = c.langue;
    {
      SuiviImport suivi("import");
      const auto avance = suivi.Fonction();
      // The window shows only once the step has lasted a moment.
      std::this_thread::sleep_for(std::chrono::milliseconds(350));
      EXPECT_TRUE(avance(0.5));
      Tirages& f = FenetreTirages();
      ASSERT_TRUE(f.Loaded());
      EXPECT_EQ(f.BoutonStopper.Caption(), c.stopper);
      EXPECT_EQ(f.BoutonAnnuler.Caption(), c.annuler);
      EXPECT_EQ(f.Etiquette.Caption(), "50 %");
    }
    EXPECT_FALSE(FenetreTirages().Loaded());
    FenetreTirages().Load();
    EXPECT_EQ(FenetreTirages().BoutonStopper.Caption(), "&Stopper");
    FenetreTirages().Unload();
  }
  Langue = 0;
}

}  // namespace
