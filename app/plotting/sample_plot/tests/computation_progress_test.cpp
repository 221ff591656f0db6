#include "app/plotting/sample_plot/computation_progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "app/texts/interface_words.h"

namespace {

// A long computation shows the progress window; its buttons speak the
// user's language, and the draws that use the window next find its own
// captions again.
TEST(ComputationProgress, ButtonsInTheUsersLanguage) {
  struct Cas {
    int16_t langue;
    const char *stopper, *annuler;
  };
  const auto avant = SuiviCalcul::DefinitDelais({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
  for (const Cas& c : {Cas{0, "&Stopper", "&Annuler"}, Cas{1, "&Stop", "&Cancel"}}) {
    Langue = c.langue;
    {
      SuiviCalcul suivi("import");
      const auto avance = suivi.Fonction();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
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
  SuiviCalcul::DefinitDelais(avant);
  Langue = 0;
}

}  // namespace
