// The help of the windows, in the running program: every window kind of the
// window model and every window the menus open, in each of its pages, modes
// and designs, opens with F1 a page of its own that teaches (not the contents,
// not a stub); every window page holds its links inside the help folder; and
// every GUIDE example is named by a page, so that it can be tried from there.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/express/windows/express_window.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/tab_strip.h"
#include "app/tests/program_fixture.h"
#include "testing/help_links.h"

namespace tk = tarvo::tk;

namespace {

const QString kAide = TARVO_BIN_DIR "/aide";
// Fewer words than this outside the links: a stub, not a page that teaches.
constexpr int kMotsMinimum = 60;

QString Dossier(int langue) { return kAide + (langue == 0 ? "/fr" : "/en"); }

QString Lit(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// The words of the page's body that are not the text of a link.
int MotsHorsLiens(const QString& html) {
  QString body = html;
  body.remove(QRegularExpression(R"(<head>.*</head>)", QRegularExpression::DotMatchesEverythingOption));
  body.remove(QRegularExpression(R"(<a\s[^>]*>.*?</a>)", QRegularExpression::DotMatchesEverythingOption));
  QTextDocument doc;
  doc.setHtml(body);
  return int(doc.toPlainText().split(QRegularExpression(R"([^\w'’]+)"), Qt::SkipEmptyParts).size());
}

tk::Form* FenetreActive(frmMdi& main) {
  QMdiSubWindow* sub = main.mdiArea()->currentSubWindow();
  return sub ? tk::FormOf(sub->widget()) : nullptr;
}

std::vector<tk::Control*> Controles(tk::Form& f) {
  std::vector<tk::Control*> out;
  if (!f.Loaded()) return out;
  for (QWidget* w : f.client()->findChildren<QWidget*>())
    if (tk::Control* c = tk::ControlOf(w); c && c->widget() == w) out.push_back(c);
  return out;
}

class HelpWindows : public ProgramTest {
 protected:
  // F1 pressed in the window, as a user presses it: the id that it asks the help for.
  int F1(tk::Form& f) {
    int id = -1;
    tk::SetContextHelpHandler([&](int shown) { id = shown; });
    QApplication::setActiveWindow(f.window()->window());
    f.window()->setFocus();
    tk::DoEvents();
    tk::SendKeys("{F1}");
    tk::DoEvents();
    return id;
  }
  void Note(tk::Form& f, const std::string& etat) {
    if (f.Loaded()) vus_[etat + " (" + f.Name() + ")"] = F1(f);
  }
  // Each page of the window's tab strips, then each of its options, with the
  // check boxes that change its mode ticked in turn.
  void Parcourt(tk::Form& f, const std::string& nom) {
    Note(f, nom);
    for (tk::Control* c : Controles(f))
      if (auto* tabs = dynamic_cast<tk::TabStrip*>(c))
        for (int page = 1; page <= tabs->TabCount() && f.Loaded(); ++page) {
          tabs->SetSelectedTab(page);
          Note(f, nom + " page " + std::to_string(page));
        }
    Options(f, nom);
    for (tk::Control* c : Controles(f)) {
      auto* box = dynamic_cast<tk::CheckBox*>(c);
      if (!box || !f.Loaded() || !box->Visible() || !box->Enabled()) continue;
      const int avant = box->Value();
      box->SetValue(avant == tk::vbChecked ? tk::vbUnchecked : tk::vbChecked);
      Options(f, nom + " " + box->Name());
      if (f.Loaded()) box->SetValue(avant);
    }
  }
  void Options(tk::Form& f, const std::string& nom) {
    for (tk::Control* c : Controles(f)) {
      auto* option = dynamic_cast<tk::OptionButton*>(c);
      if (!option || !f.Loaded() || !option->Visible() || !option->Enabled()) continue;
      option->SetValue(true);
      Note(f, nom + " " + option->Name() + "(" + std::to_string(option->Index()) + ")");
    }
  }
  void FermeTout() {
    for (tk::Form* form : tk::LoadedForms())
      if (form->Kind() != tk::FormKind::MdiFrame) form->Unload();
  }

  std::map<std::string, int> vus_;
};

TEST_F(HelpWindows, EveryWindowKindOpensAPageOfItsOwnWithF1) {
  for (int langue : {0, 1}) {
    if (Langue != langue) main_->MenuLangue(langue).Click();
    vus_.clear();
    const std::string genres = GenresFenetres();
    ASSERT_EQ(genres.size(), 10u);
    for (char genre : genres) {
      const std::string kind(1, genre);
      // Data, Zadovud, command and output windows are shown by the opener that took their number.
      const bool parNumero = std::string("DECS").find(genre) != std::string::npos;
      ASSERT_TRUE(OuvreNouvelleFenetre(kind, parNumero ? -1 : 0)) << kind;
      tk::Form* f = nullptr;
      if (parNumero) {
        TableFenetres& t = genre == 'D' ? FenetresDonnees : genre == 'E' ? FenetresExpress
                         : genre == 'C' ? FenetresCommandes : FenetresSorties;
        f = &t(genre == 'D' ? NumeroDonnees : genre == 'E' ? NumeroExpress : genre == 'C' ? NumeroCommandes : NumeroSortie);
        f->Show(0);
      } else {
        f = FenetreActive(*main_);
      }
      ASSERT_NE(f, nullptr) << kind;
      // The Zadovud window lets the user past its first page once it has data,
      // and shows its two optional pages when they are asked for.
      if (auto* express = dynamic_cast<FExpress*>(f)) {
        express->OuvrirFichierDonneesExpress(Ecrit("aide.don", "1 2 3\r\n4 5 6\r\n"), 0, -1);
        express->CaseSauvegarde(0).SetValue(tk::vbChecked);
        express->CaseTransformations(0).SetValue(tk::vbChecked);
      }
      Parcourt(*f, "kind " + kind);
      FermeTout();
    }
    // The coverage window of each model, the means window in flash mode and
    // the tutor windows, as their menus open them.
    for (int modele = 1; modele <= 4; ++modele) {
      main_->MenuCouvertureModele(modele).Click();
      if (tk::Form* f = FenetreActive(*main_)) Parcourt(*f, "coverage model " + std::to_string(modele));
      FermeTout();
    }
    main_->MenuQuilvarEclair.Click();
    if (tk::Form* f = FenetreActive(*main_)) Parcourt(*f, "flash means");
    FermeTout();
    for (int tuteur = 1; main_->MenuDidac.Exists(tuteur); ++tuteur) {
      main_->MenuDidac(tuteur).Click();
      if (tk::Form* f = FenetreActive(*main_)) Parcourt(*f, "tutor " + std::to_string(tuteur));
      FermeTout();
    }

    std::set<int> ids;
    for (const auto& [etat, id] : vus_) {
      EXPECT_GT(id, 0) << "langue " << langue << ", " << etat << ": F1 opens the contents";
      if (id <= 0) continue;
      ids.insert(id);
      const SectionAide* section = SectionDAide(id);
      const QString page = Dossier(langue) + "/" + QString::number(section ? section->page : id) + ".html";
      EXPECT_TRUE(QFile::exists(page)) << "langue " << langue << ", " << etat << ": no page " << id;
    }
    // The two designs of the coverage window have a page each.
    EXPECT_TRUE(ids.count(kAideCouvertureUnEchantillon)) << langue;
    EXPECT_TRUE(ids.count(kAideCouvertureDeuxEchantillons)) << langue;
    // The Zadovud pages each open their own page.
    for (int page = 501; page <= 508; ++page) EXPECT_TRUE(ids.count(page)) << langue << " " << page;
  }
}

TEST(HelpWindowPages, EveryWindowPageTeachesAndLinksInsideTheFolder) {
  std::vector<int32_t> ids = ContextesAideFenetres();
  ids.push_back(0);
  for (int langue : {0, 1}) {
    const QDir dossier(Dossier(langue));
    for (int32_t id : ids) {
      const QString nom = id == 0 ? QString("index.html") : QString::number(id) + ".html";
      const QString html = Lit(dossier.filePath(nom));
      ASSERT_FALSE(html.isEmpty()) << langue << " " << nom.toStdString();
      EXPECT_GE(MotsHorsLiens(html), kMotsMinimum) << langue << " " << nom.toStdString();
      if (id != 0) {
        EXPECT_TRUE(html.contains(R"(href="index.html")")) << langue << " " << nom.toStdString();
      }
      const testing_help::HelpLinks liens = testing_help::CheckHelpLinks(dossier.filePath(nom).toStdString());
      EXPECT_TRUE(liens.broken.empty()) << testing_help::Lines(liens.broken);
    }
  }
}

// The third step of the page of a means window opened from an output, done
// as a user does it: the page names predictive inference, then the
// replication box, by their captions, and the box is there only once
// predictive inference is ticked.
TEST_F(HelpWindows, TheReplicationStepOfTheMeansPageHappensAsWritten) {
  for (int langue : {0, 1}) {
    if (Langue != langue) main_->MenuLangue(langue).Click();
    ASSERT_TRUE(OuvreNouvelleFenetre("B", 0));
    tk::Form* f = FenetreActive(*main_);
    ASSERT_NE(f, nullptr);
    std::map<std::string, tk::Control*> parNom;
    for (tk::Control* c : Controles(*f)) parNom[c->Name()] = c;
    auto* predictive = dynamic_cast<tk::CheckBox*>(parNom["CasePredictive"]);
    auto* replique = dynamic_cast<tk::CheckBox*>(parNom["CaseReplique"]);
    tk::Control* cadre = parNom["CadrePredictive"];
    ASSERT_TRUE(predictive && replique && cadre);
    QFile fichier(Dossier(langue) + "/901.html");
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(fichier.readAll());
    const auto legende = [](tk::CheckBox* c) { return "<b>" + QString::fromStdString(c->Caption()).remove('&') + "</b>"; };
    const qsizetype p = page.indexOf(legende(predictive)), r = page.indexOf(legende(replique));
    EXPECT_GE(p, 0) << langue;
    EXPECT_GT(r, p) << langue;
    EXPECT_FALSE(cadre->Visible() && replique->Visible()) << langue;
    predictive->SetValue(tk::vbChecked);
    EXPECT_TRUE(cadre->Visible() && replique->Visible()) << langue;
    FermeTout();
  }
}

// The companion windows of the proportions window open its page at their own
// section, in both languages.
TEST(HelpWindowPages, ASectionNumberOpensItsPageAtItsAnchor) {
  FichierAide = kAide.toStdString();
  const int16_t avant = Langue;
  for (int16_t langue : {int16_t(0), int16_t(1)}) {
    Langue = langue;
    for (int id : {kAideDosterkPrediction, kAideDosterkStatistiques, kAideDosterkLimites}) {
      const SectionAide* section = SectionDAide(id);
      ASSERT_NE(section, nullptr) << id;
      const QString page = Dossier(langue) + "/" + QString::number(section->page) + ".html";
      EXPECT_TRUE(Lit(page).contains(QString(R"(<a name="%1">)").arg(section->ancre))) << langue << " " << id;
      AfficheAide(1, id);
      EXPECT_EQ(QString::fromStdString(tk::Help().CurrentPage()), page) << langue << " " << id;
    }
  }
  EXPECT_EQ(SectionDAide(kAideMoyennes), nullptr);
  Langue = avant;
}

// A newcomer finds each example of the GUIDE folder of the language on a window page.
TEST(HelpWindowPages, EveryGuideExampleIsNamedOnAWindowPage) {
  for (int langue : {0, 1}) {
    QString pages;
    for (int32_t id : ContextesAideFenetres()) pages += Lit(Dossier(langue) + "/" + QString::number(id) + ".html");
    const QDir guide(QString(TARVO_BIN_DIR) + (langue == 0 ? "/GUIDE" : "/GUIDE English"));
    const QStringList exemples = guide.entryList({"*.zep", "*.xpw"}, QDir::Files);
    ASSERT_FALSE(exemples.isEmpty()) << guide.path().toStdString();
    for (const QString& exemple : exemples)
      EXPECT_TRUE(pages.contains(exemple)) << langue << " " << exemple.toStdString();
  }
}

}  // namespace
