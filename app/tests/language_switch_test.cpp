// The language switch of the running program's main window with a real
// window open whose unsaved text asks before it closes; and the captions of
// every window it opens, which follow the switch either way.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/commands/windows/command_window.h"
#include "app/coverage/windows/poisson_strate.h"
#include "app/data/windows/import_window.h"
#include "app/mainwindow/calculator.h"
#include "app/mainwindow/find_dialog.h"
#include "app/mainwindow/start_dialog.h"
#include "app/mainwindow/window_model.h"
#include "app/mixtures/windows/sampling_deviation_dialog.h"
#include "app/output/list_window.h"
#include "app/planning/windows/kaduni.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/tab_strip.h"
#include "app/plotting/windows/curve_list.h"
#include "app/plotting/windows/plot_window.h"
#include "app/plotting/windows/print_options.h"
#include "app/proportions/windows/dosterk_stats.h"
#include "app/proportions/windows/predi.h"
#include "app/sampling/windows/histogram_window.h"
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

// "window: control(index)" and what it reads.
using Legendes = std::map<std::string, std::string>;

// The captions of the form and of its controls, tab pages and tool tips of
// picture buttons included.
void LitLegendes(tk::Form& f, const std::string& ou, Legendes& out) {
  out[ou] = f.Caption();
  for (QWidget* w : f.client()->findChildren<QWidget*>()) {
    tk::Control* c = tk::ControlOf(w);
    if (!c || c->widget() != w) continue;
    const std::string nom = ou + ": " + c->Name() + "(" + std::to_string(c->Index()) + ")";
    if (auto* tabs = dynamic_cast<tk::TabStrip*>(c)) {
      for (int page = 1; page <= tabs->TabCount(); ++page)
        out[nom + " page " + std::to_string(page)] = tabs->TabCaption(page);
    } else if (auto* l = dynamic_cast<tk::Label*>(c)) {
      out[nom] = l->Caption();
    } else if (auto* k = dynamic_cast<tk::Frame*>(c)) {
      out[nom] = k->Caption();
    } else if (auto* b = dynamic_cast<tk::CommandButton*>(c)) {
      out[nom] = b->Caption();
    } else if (auto* x = dynamic_cast<tk::CheckBox*>(c)) {
      out[nom] = x->Caption();
    } else if (auto* o = dynamic_cast<tk::OptionButton*>(c)) {
      out[nom] = o->Caption();
    }
  }
}

// The letters of a caption: a number in it is the window's state, not its language.
QString Lettres(const std::string& texte) { return QString::fromStdString(texte).remove(QRegularExpression(R"([^\p{L}])")); }

// The items of the menu bar, down its submenus.
void LitMenus(const QList<QAction*>& actions, const std::string& ou, Legendes& out) {
  int n = 0;
  for (QAction* a : actions) {
    const std::string nom = ou + " " + std::to_string(n++);
    out[nom] = a->text().toStdString();
    if (a->menu()) LitMenus(a->menu()->actions(), nom, out);
  }
}

class CaptionsFollowLanguage : public ProgramTest {
 protected:
  tk::Form* Active() {
    QMdiSubWindow* sub = main_->mdiArea()->currentSubWindow();
    return sub ? tk::FormOf(sub->widget()) : nullptr;
  }
  // Every window closed, none asking to save (the switch would wait for it):
  // the new command window's program is not kept.
  void Ferme() {
    for (tk::Form* form : tk::LoadedForms()) {
      if (auto* commandes = dynamic_cast<FComZEP*>(form)) commandes->TexteModifie = false;
      if (form->Kind() != tk::FormKind::MdiFrame) form->Unload();
    }
    for (tk::Form* form : tk::LoadedForms())
      EXPECT_EQ(form->Kind(), tk::FormKind::MdiFrame) << form->Name() << " stays";
  }
  // Every window the main window opens, one at a time, as its menus open
  // them; those opened from other windows through their factories, when
  // their load gives them their captions (the interpretation, scale, limit,
  // regression and derived-structure windows take theirs from the window
  // that opens them).
  Legendes Releve() {
    Legendes out;
    LitMenus(main_->window()->findChild<QMenuBar*>()->actions(), "menu", out);
    out["help tag"] = main_->M_Aide(1).Tag();
    for (char genre : GenresFenetres()) {
      // The coverage window's title names the model chosen last: it is read
      // below through the menus of its models.
      if (genre == 'V') continue;
      const bool parNumero = std::string("DECS").find(genre) != std::string::npos;
      if (!OuvreNouvelleFenetre(std::string(1, genre), parNumero ? -1 : 0)) continue;
      tk::Form* f = Active();
      if (parNumero) {
        TableFenetres& t = genre == 'D' ? FenetresDonnees : genre == 'E' ? FenetresExpress
                         : genre == 'C' ? FenetresCommandes : FenetresSorties;
        f = &t(genre == 'D' ? NumeroDonnees : genre == 'E' ? NumeroExpress : genre == 'C' ? NumeroCommandes : NumeroSortie);
        f->Show(0);
      }
      if (f) LitLegendes(*f, std::string("kind ") + genre, out);
      Ferme();
    }
    const std::pair<std::string, std::function<void()>> menus[] = {
        // The model chosen last is the next coverage window's: the first again.
        {"coverage 3", [&] { main_->MenuCouvertureModele(3).Click(); }},
        {"coverage 1", [&] { main_->MenuCouvertureModele(1).Click(); }},
        {"flash means", [&] { main_->MenuQuilvarEclair.Click(); }},
        {"tutor 1", [&] { main_->MenuDidac(1).Click(); }},
        {"tutor 4", [&] { main_->MenuDidac(4).Click(); }},
    };
    for (const auto& [nom, ouvre] : menus) {
      ouvre();
      if (tk::Form* f = Active()) LitLegendes(*f, nom, out);
      Ferme();
    }
    const std::function<tk::Form&()> fenetres[] = {
        [] () -> tk::Form& { return FeuilleKaduni(); },
        [] () -> tk::Form& { return Calculatrice(); },
        [] () -> tk::Form& { return Recherche(); },
        [] () -> tk::Form& { return ListeGene(); },
        [] () -> tk::Form& { return FeuilleDensite(); },
        [] () -> tk::Form& { return FeuilleImpression(); },
        [] () -> tk::Form& { return FeuilleListeDis(); },
        [] () -> tk::Form& { return FenetrePrediction(); },
        [] () -> tk::Form& { return FenetreStatistiques(); },
        [] () -> tk::Form& { return FeuilleMelangeMoyenne(); },
        [] () -> tk::Form& { return FeuillePoissonStrate(); },
        [] () -> tk::Form& { return FeuilleEchantillonsDensite(); },
        [] () -> tk::Form& { return FenetreImport(); },
    };
    for (const auto& fenetre : fenetres) {
      tk::Form& f = fenetre();
      f.Show(0);
      if (f.Loaded()) LitLegendes(f, f.Name(), out);
      Ferme();
    }
    return out;
  }
  // A caption that the two languages write differently reads, after the
  // switch back, never what the other language wrote. (Values that a
  // window's state decides, as a width in millimetres, may differ.)
  void Compare(const Legendes& langue, const Legendes& autre, const Legendes& apres, const std::string& quand) {
    for (const auto& [ou, texte] : apres) {
      const auto a = langue.find(ou), b = autre.find(ou);
      if (a == langue.end() || b == autre.end() || Lettres(a->second) == Lettres(b->second)) continue;
      EXPECT_NE(texte, b->second) << quand << ", " << ou << " reads the other language's \"" << texte << "\"";
    }
  }
};

TEST_F(CaptionsFollowLanguage, EveryCaptionFollowsASwitchEitherWay) {
  const Legendes francais = Releve();
  main_->MenuLangue(1).Click();
  ASSERT_EQ(Langue, 1);
  const Legendes anglais = Releve();
  main_->MenuLangue(0).Click();
  ASSERT_EQ(Langue, 0);
  Compare(francais, anglais, Releve(), "French again");
  main_->MenuLangue(1).Click();
  ASSERT_EQ(Langue, 1);
  const Legendes encore = Releve();
  Compare(anglais, francais, encore, "English again");
  // The words of the French buttons that no English window's caption begins
  // with (the menus name the manual's documents by their French titles).
  static const QRegularExpression mots(
      R"(^(Aide|Annuler|Fermer|Quitter|Imprimer|Copier|Effacer|Calculer|Choisir|Enregistrer|Oui|Tous)\b)",
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  for (const Legendes* l : {&anglais, &encore})
    for (const auto& [ou, texte] : *l)
      if (ou.rfind("menu", 0) != 0) {
        EXPECT_FALSE(mots.match(QString::fromStdString(texte).remove('&').trimmed()).hasMatch())
            << ou << " reads \"" << texte << "\" in English";
      }
}

}  // namespace
