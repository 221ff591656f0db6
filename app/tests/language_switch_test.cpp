// The language switch of the running program's main window with a real
// window open whose unsaved text asks before it closes.
#include <QCoreApplication>
#include <QTimer>
#include <string>

#include "app/commands/windows/command_window.h"
#include "app/mainwindow/start_dialog.h"
#include "app/mainwindow/window_model.h"
#include "app/tests/program_fixture.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

class LanguageSwitch : public ProgramTest {
 protected:
  FComZEP& CommandesModifiees() {
    main_->menuListeCommandesZEP(0).Click();
    auto& commandes = static_cast<FComZEP&>(FenetresCommandes(NumeroCommandes));
    commandes.Editeur.SetText("$PROB OBJETS=1;$/\r\n");
    return commandes;
  }
};

// The switch happens only once every window has closed: a command window
// whose save question is cancelled stays as it was, in the language kept with
// the menus, the check mark and the stored language; answered, the switch
// goes through and the next window opened speaks the new language. Both ways.
TEST_F(LanguageSwitch, AWindowThatStaysKeepsTheLanguageAsItWas) {
  struct Cas {
    int16_t vers;
    const char *quitterAvant, *quitterApres;
    std::vector<std::string> ouiNonAvant;
  } cas[] = {{1, "&Quitter", "e&Xit", {"Oui", "Non"}}, {0, "e&Xit", "&Quitter", {"Yes", "No"}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.vers);
    const int16_t avant = Langue;
    ASSERT_EQ(avant, 1 - c.vers);
    const std::string stockee = tk::GetSetting("Options", "L", "<absent>");
    FComZEP& commandes = CommandesModifiees();
    ASSERT_TRUE(commandes.TexteModifie);
    const std::string legende = commandes.Caption();

    tkt::Clear();
    tkt::QueueMessageAnswer(tk::vbYes);     // every window will be closed: go on
    tkt::QueueMessageAnswer(tk::vbCancel);  // save the commands? cancelled
    main_->MenuLangue(c.vers).Click();
    ASSERT_EQ(tkt::Shown().size(), 2u);
    EXPECT_EQ(Langue, avant);
    EXPECT_TRUE(main_->MenuLangue(avant).Checked());
    EXPECT_FALSE(main_->MenuLangue(c.vers).Checked());
    EXPECT_EQ(main_->M_Quitter.Caption(), c.quitterAvant);
    EXPECT_EQ(tk::GetSetting("Options", "L", "<absent>"), stockee);
    EXPECT_TRUE(commandes.Loaded());
    EXPECT_TRUE(commandes.TexteModifie);
    EXPECT_EQ(commandes.Caption(), legende);
    tkt::Clear();
    tk::MsgBox("?", tk::vbYesNo);
    EXPECT_EQ(tkt::Shown().back().buttons, c.ouiNonAvant);

    tkt::Clear();
    tkt::QueueMessageAnswer(tk::vbYes);
    tkt::QueueMessageAnswer(tk::vbNo);  // not saved: the window may go
    main_->MenuLangue(c.vers).Click();
    EXPECT_EQ(Langue, c.vers);
    EXPECT_TRUE(main_->MenuLangue(c.vers).Checked());
    EXPECT_FALSE(main_->MenuLangue(avant).Checked());
    EXPECT_EQ(main_->M_Quitter.Caption(), c.quitterApres);
    EXPECT_EQ(tk::GetSetting("Options", "L", "<absent>"), std::to_string(c.vers));
    EXPECT_FALSE(FenetresCommandes.Cree(1) && FenetresCommandes(1).Loaded());
    FComZEP& suivante = CommandesModifiees();
    EXPECT_NE(suivante.Caption(), legende);
    suivante.TexteModifie = false;
    suivante.Unload();
  }
}

// The start dialog shown again from the options menu, whose choices the
// windows would not follow, comes only once every window has closed: a
// command window whose save question is cancelled stays, and no dialog
// shows; answered, the windows go and the dialog shows.
TEST_F(LanguageSwitch, TheStartDialogAgainComesOnlyOnceEveryWindowHasGone) {
  FComZEP& commandes = CommandesModifiees();
  const std::string legende = commandes.Caption();
  bool montre = false;
  auto relance = [&](int reponseSauvegarde) {
    montre = false;
    tkt::Clear();
    tkt::QueueMessageAnswer(tk::vbYes);  // every window will be closed: go on
    tkt::QueueMessageAnswer(reponseSauvegarde);
    QTimer::singleShot(0, [&] {
      if (!DialogueAstuces().Visible()) return;
      montre = true;
      DialogueAstuces().BoutonOK.Click();
    });
    main_->MenuAstuces(0).Click();
    QCoreApplication::processEvents();
  };

  relance(tk::vbCancel);
  EXPECT_FALSE(montre);
  EXPECT_TRUE(commandes.Loaded());
  EXPECT_TRUE(commandes.TexteModifie);
  EXPECT_EQ(commandes.Caption(), legende);

  relance(tk::vbNo);
  EXPECT_TRUE(montre);
  EXPECT_FALSE(FenetresCommandes.Cree(1) && FenetresCommandes(1).Loaded());
  EXPECT_EQ(Langue, 0);
}

}  // namespace
