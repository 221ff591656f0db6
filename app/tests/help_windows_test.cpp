// The help of the windows, in the running program: every window kind of the
// window model and every window the menus open, in each of its pages, modes
// and designs, opens with F1 a page of its own that teaches (not the contents,
// not a stub); every window page holds its links inside the help folder; and
// every GUIDE example is named by a page, so that it can be tried from there.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/commands/command_lists.h"
#include "app/commands/windows/command_window.h"
#include "app/data/windows/data_window.h"
#include "app/express/windows/express_window.h"
#include "app/groups/windows/data_format_import.h"
#include "app/groups/windows/derived_structure_dialog.h"
#include "app/mainwindow/calculator.h"
#include "app/mainwindow/file_openers.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/window_model.h"
#include "app/mainwindow/working_folder_setup.h"
#include "app/mixtures/windows/melange.h"
#include "app/output/list_window.h"
#include "app/output/output_window.h"
#include "app/plotting/windows/curve_list.h"
#include "app/plotting/windows/legend_editor.h"
#include "app/plotting/windows/plot_window.h"
#include "app/plotting/windows/print_options.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/tab_strip.h"
#include "app/support/file_operations.h"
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
  // The GUIDE examples of the build stand for those installed beside the
  // program, copied into the working folder at the start as a user's are.
  void SetUp() override {
    FixeDossierExemplesLivres(TARVO_BIN_DIR);
    ProgramTest::SetUp();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    FixeDossierExemplesLivres({});
  }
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
  // ZEP > "files of commands GUIDE" on the example of the language, then
  // Run: the output window of the run.
  tk::Form* Execute(const char* francais, const char* anglais, int langue) {
    tk::testing::QueueTypedFileName(langue == 0 ? francais : anglais);
    main_->MenuGuideFichiersCommandes(1).Click();
    main_->MenuExecuterCommandes(0).Click();
    if (!EmplacementsSorties.Existe(NumeroSortie) || EmplacementsSorties(NumeroSortie) != "o") return nullptr;
    tk::Form* sortie = &FenetresSorties(NumeroSortie);
    // Nothing of the run is asked about on closing.
    static_cast<Sortie*>(sortie)->SortiesEnregistrees = true;
    return sortie;
  }
  // The window a page is about, opened as its first step opens it.
  tk::Form* OuvrePourPage(const std::string& ouverture, int langue) {
    if (ouverture == "run bayes") {
      return Execute("bayes-deux-groupes.zep", "bayes-two-groups.zep", langue);
    } else if (ouverture == "run anova") {
      return Execute("anova-un-facteur.zep", "one-way-anova.zep", langue);
    } else if (ouverture == "run bayes quilvar") {
      // G1,G2, the comparison that the Bayesian list shows first, in the means window.
      tk::Form* sortie = Execute("bayes-deux-groupes.zep", "bayes-two-groups.zep", langue);
      if (!sortie) return nullptr;
      static_cast<Sortie*>(sortie)->Go.Click();
      return FenetresMoyennes.Cree(NumeroMoyennes) ? &FenetresMoyennes(NumeroMoyennes) : nullptr;
    } else if (ouverture == "options") {
      return main_.get();
    } else if (ouverture == "couverture") {
      main_->MenuCouvertureModele(1).Click();
    } else if (ouverture == "couverture Poisson") {
      main_->MenuCouvertureModele(3).Click();
    } else if (ouverture == "tuteur") {
      main_->MenuDidac(1).Click();
    } else if (ouverture == "Kaduni") {
      main_->MenuKaduni.Click();
    } else if (ouverture == "commandes anova") {
      tk::testing::QueueTypedFileName(langue == 0 ? "anova-un-facteur.zep" : "one-way-anova.zep");
      main_->MenuGuideFichiersCommandes(1).Click();
      return FenetresCommandes.Cree(NumeroCommandes) ? &FenetresCommandes(NumeroCommandes) : nullptr;
    } else if (ouverture == "impression courbe" || ouverture == "liste courbes") {
      // The plot window's companions, from their factories as its menus show them.
      tk::Form& f = ouverture == "liste courbes" ? static_cast<tk::Form&>(FeuilleListeDis()) : FeuilleImpression();
      f.Show(0);
      return f.Loaded() ? &f : nullptr;
    } else if (ouverture == "etiquettes") {
      Etiquettes& e = FeuilleEtiquettes();
      e.InitLegende(0, FeuilleDensite());
      e.Show(0);
      return e.Loaded() ? &e : nullptr;
    } else if (ouverture == "calculatrice") {
      main_->MenuCalculatrice(1).Click();
      return Calculatrice().Loaded() ? &Calculatrice() : nullptr;
    } else if (ouverture == "xpw" || ouverture == "xpw occasions") {
      // The GUIDE examples that the Zadovud pages walk through.
      const bool occasions = ouverture == "xpw occasions";
      const char* exemple = langue == 0 ? (occasions ? "/GUIDE/pedagogie-groupes-occasions.xpw"
                                                     : "/GUIDE/student-deux-groupes.xpw")
                                        : (occasions ? "/GUIDE English/pedagogy-groups-occasions.xpw"
                                                     : "/GUIDE English/student-two-groups.xpw");
      int16_t nouvelle = 0;
      OuvreFichierExpress(std::string(TARVO_BIN_DIR) + exemple, nouvelle);
      tk::Form* f = &FenetresExpress(NumeroExpress);
      f->Show(0);
      return f;
    } else if (!OuvreNouvelleFenetre(ouverture, 0)) {
      return nullptr;
    }
    return FenetreActive(*main_);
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

// The steps of each window page, done as a user does them in the window the
// program opens for it: every control that a step names by its caption
// (accelerator letters as capitals, the "&" dropped; the page may give only
// the caption's beginning) is in the window, visible when the step comes,
// and the page names them in the order the user meets them. A box the step
// ticks, or an option it chooses, is set before the next step is looked at.
enum class Geste {
  Voit,   // visible when the step names it
  Coche,  // visible, then ticked or chosen
  Clique, // visible, then clicked
  Existe, // in the window, shown once the computation the step asks for is done
  Onglet  // the page of a tab strip (its index), chosen
};
struct EtapeNommee {
  const char* nom;
  int index;
  Geste geste;
};
// A window that the page's window opens in turn, from its control once the
// steps before it are done there; walked inside its own modal loop, then
// finished as the page says (or closed), and the steps after it follow.
struct SousFenetre {
  std::vector<EtapeNommee> avant;
  const char* declencheur;
  int index;
  const char* fenetre;
  std::vector<EtapeNommee> etapes;
  std::vector<EtapeNommee> apres = {};
  // What the user does in the page's window that no caption names (a file chosen),
  // and in the opened one to finish (a list's lines ticked, the value typed, oK).
  std::function<void(tk::Form&)> prepare = {}, conclut = {};
};

struct PageEtapes {
  int page;
  // A window kind's letter, "couverture", "tuteur", "Kaduni", "xpw", a run of
  // a GUIDE example ("run bayes", "run anova", "run bayes quilvar": its means
  // window) or "options" (the main window, whose menu opens the page's window).
  const char* ouverture;
  std::vector<EtapeNommee> etapes;
  bool derniereOnglet = false;  // the steps are on the window's last page
  // The control of that window that opens the page's own window, by name
  // (for "options", the menu item that opens it).
  const char* declencheur = nullptr;
  int indexDeclencheur = -1;
  const char* fenetre = nullptr;
  // Steps done in the first window before its control opens the page's
  // window (that control among them), and after the page's window closed.
  std::vector<EtapeNommee> avant = {}, apres = {};
  // What the user does in the first window that no caption names (a line of a list chosen).
  std::function<void(tk::Form&)> prepare = {};
  // The windows that the page's window opens in turn.
  std::vector<SousFenetre> sous = {};
};

// In the command window: the caret in paragraph `paragraphe` of the program,
// that paragraph and its command `commande` chosen in the lists, then the
// first click on the select button, which only brings the caret back.
std::function<void(tk::Form&)> ChoisitCommande(int paragraphe, int commande) {
  return [=](tk::Form& f) {
    auto& c = static_cast<FComZEP&>(f);
    const std::string texte = c.Editeur.Text();
    const size_t tete = texte.find(NomParagrapheListe(paragraphe));
    ASSERT_NE(tete, std::string::npos) << NomParagrapheListe(paragraphe);
    c.Editeur.SetSelStart(int(QString::fromStdString(texte.substr(0, texte.find('\n', tete) + 1)).size()));
    c.Paragraphes.SetListIndex(paragraphe);
    c.Commandes.SetListIndex(commande);
    // As the pages say: the list just filled, the first click inserts nothing.
    ASSERT_TRUE(c.ListeRemplie);
    const std::string avant = c.Editeur.Text();
    c.BoutonAfficheCommande.Click();
    EXPECT_FALSE(c.ListeRemplie);
    EXPECT_EQ(c.Editeur.Text(), avant);
  };
}

// The data-format dialog, as the import pages walk it: the number of
// objects the first subject shows, the lists made, and oK.
std::vector<EtapeNommee> EtapesFormat() {
  return {{"CadreNombreObjets", -1, Geste::Voit},
          {"FaitListe", -1, Geste::Clique},
          {"CadreObjets", 1, Geste::Voit},
          {"CadreObjets", 2, Geste::Voit},
          {"Go", -1, Geste::Voit}};
}

// The GUIDE data file the open button of the groups window's data panel is given.
std::function<void(tk::Form&)> ChoisitDonnees(const char* fichier) {
  return [=](tk::Form&) {
    const std::string guide = Langue == 0 ? TARVO_BIN_DIR "/GUIDE/" : TARVO_BIN_DIR "/GUIDE English/";
    tk::testing::QueueFileAnswer({false, guide + fichier, 1});
  };
}

// In the data-format dialog: the number of objects the page quotes, the
// objects (from 0) ticked as group factors and as occasions, then oK, and OK
// to the groups it found.
std::function<void(tk::Form&)> ImporteObjets(const char* objets, std::vector<int> facteurs,
                                             std::vector<int> occasions) {
  return [=](tk::Form& f) {
    auto& d = static_cast<FormatZEP&>(f);
    EXPECT_EQ(d.Nombre.Text(), objets);
    for (int i : facteurs) d.Liste(1).SetSelected(i, true);
    for (int i : occasions) d.Liste(2).SetSelected(i, true);
    tk::testing::QueueMessageAnswer(tk::vbOK);
    d.Go.Click();
    EXPECT_FALSE(d.Loaded()) << "the import was refused";
  };
}

// The caption of a control; of a tab strip, the caption of its page `page`.
std::string Legende(tk::Control& c, int page = 0) {
  std::string t;
  if (auto* tabs = dynamic_cast<tk::TabStrip*>(&c)) t = tabs->TabCaption(page);
  else if (auto* l = dynamic_cast<tk::Label*>(&c)) t = l->Caption();
  else if (auto* f = dynamic_cast<tk::Frame*>(&c)) t = f->Caption();
  else if (auto* b = dynamic_cast<tk::CommandButton*>(&c)) t = b->Caption();
  else if (auto* k = dynamic_cast<tk::CheckBox*>(&c)) t = k->Caption();
  else if (auto* o = dynamic_cast<tk::OptionButton*>(&c)) t = o->Caption();
  QString q = QString::fromStdString(t).remove('&').simplified();
  // A button drawn with a sign (an arrow) is named by its tool tip.
  static const QRegularExpression lettre(R"(\w)", QRegularExpression::UseUnicodePropertiesOption);
  if (!q.contains(lettre) && !c.ToolTipText().empty()) q = QString::fromStdString(c.ToolTipText()).simplified();
  return q.toStdString();
}

// The texts in bold of the page's numbered steps, in their order; of a page
// without numbered steps, those of its body, whose lists name the controls.
std::vector<std::string> GrasDesEtapes(const QString& html) {
  std::vector<std::string> out;
  static const QRegularExpression ol(R"(<ol>(.*?)</ol>)", QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression corps(R"(<h1>(.*)</body>)", QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression gras(R"(<b>(.*?)</b>)", QRegularExpression::DotMatchesEverythingOption);
  QStringList etapes;
  for (auto m = ol.globalMatch(html); m.hasNext();) etapes << m.next().captured(1);
  if (etapes.isEmpty()) etapes << corps.match(html).captured(1);
  for (const QString& texte : etapes)
    for (auto g = gras.globalMatch(texte); g.hasNext();) {
      QTextDocument doc;
      doc.setHtml(g.next().captured(1));
      out.push_back(doc.toPlainText().simplified().toStdString());
    }
  return out;
}

const PageEtapes kPagesEtapes[] = {
    {5000, "B",
     {{"BoutonExemples", -1, Geste::Voit},
      {"Entree", 1, Geste::Voit},
      {"Entree", 2, Geste::Voit},
      {"Entree", 6, Geste::Voit},
      {"Entree", 7, Geste::Voit},
      {"Entree", 8, Geste::Voit},
      {"Entree", 11, Geste::Voit},
      {"EtiEff", -1, Geste::Voit},
      {"EtiEty", -1, Geste::Voit},
      {"Etib", -1, Geste::Voit},
      {"BoutonCalcule", -1, Geste::Voit},
      {"CaseInitiale", -1, Geste::Voit},
      {"CasePredictive", -1, Geste::Voit},
      {"Enonces", -1, Geste::Existe}}},
    {901, "B", {{"CasePredictive", -1, Geste::Coche}, {"CaseReplique", -1, Geste::Voit}}},
    {5003, "B",
     {{"BoutonExemples", -1, Geste::Voit},
      {"Entree", 1, Geste::Voit},
      {"Entree", 2, Geste::Voit},
      {"Entree", 8, Geste::Voit},
      {"BoutonCalcule", -1, Geste::Voit}}},
    {5020, "B", {{"Entree", 11, Geste::Clique}, {"CadreHypo", -1, Geste::Voit}, {"BoutonCalcule", -1, Geste::Voit}}},
    {5021, "B", {{"Entree", 11, Geste::Clique}, {"CadreHypo", -1, Geste::Voit}, {"BoutonCalcule", -1, Geste::Voit}}},
    {505, "xpw", {{"EtiObjetsAjoutes", -1, Geste::Voit}}},
    {6000, "P",
     {{"EtiqModele", -1, Geste::Voit},
      {"CaseDonnees", -1, Geste::Voit},
      {"CadreLesDonnees", -1, Geste::Voit},
      {"CadreLInitiale", -1, Geste::Voit},
      {"CaseMelange", -1, Geste::Voit},
      {"CadreEnonces", -1, Geste::Voit},
      {"OptionLimite", 0, Geste::Voit},
      {"OptionLimite", 1, Geste::Voit},
      {"BoutonCalcule", -1, Geste::Voit},
      {"BoutonPredi", -1, Geste::Voit},
      {"BoutonStats", -1, Geste::Voit},
      {"BoutonFigurer", -1, Geste::Existe}}},
    {7000, "F",
     {{"CadreParam1", -1, Geste::Voit},
      {"VoirListe", -1, Geste::Voit},
      {"Etiqg", -1, Geste::Voit},
      {"CadreConclusion", 1, Geste::Voit},
      {"Etiq", 1, Geste::Voit},
      {"Etiq", 2, Geste::Voit},
      {"Etiq", 3, Geste::Voit},
      {"EtiIntervalle", 1, Geste::Voit},
      {"EtiIntervalle", 2, Geste::Voit},
      {"BoutonCalcule", 1, Geste::Voit},
      {"cadreEffectif", -1, Geste::Voit},
      {"CaseTable", -1, Geste::Voit},
      {"BoutonCalcule", 2, Geste::Voit}}},
    {310, "F",
     {{"cadreEffectif", -1, Geste::Voit},
      {"CaseTable", -1, Geste::Voit},
      {"BoutonCalcule", 1, Geste::Voit},
      {"BoutonCalcule", 2, Geste::Voit}}},
    {10000, "L",
     {{"Lim", 1, Geste::Voit},
      {"Calcule", -1, Geste::Voit},
      {"Lim", 2, Geste::Voit},
      {"CadreGrille", -1, Geste::Existe},
      {"CaseTransformation", -1, Geste::Voit},
      {"CaseStandardiser", -1, Geste::Voit},
      {"CaseTroncature", -1, Geste::Voit},
      {"CaseTable", -1, Geste::Coche},
      {"EtiqTable", 1, Geste::Voit},
      {"EtiqTable", 2, Geste::Voit},
      {"EtiqTable", 0, Geste::Voit},
      {"CadreVoirCourbe", -1, Geste::Voit},
      {"BoutonOptions", -1, Geste::Voit},
      {"CaseTirer", -1, Geste::Voit}}},
    {9000, "H",
     {{"EtiEntier", 1, Geste::Voit},
      {"CadreOptions", -1, Geste::Voit},
      {"EtiEntier", 3, Geste::Voit},
      {"BoutonTirer", -1, Geste::Voit}}},
    {8000, "couverture",
     {{"OptionModele", 1, Geste::Voit},
      {"OptionInf", 0, Geste::Voit},
      {"BoutonCouverture", -1, Geste::Voit},
      {"CaseTable", -1, Geste::Coche},
      {"CadreCTaux", -1, Geste::Voit},
      {"CadreLim", -1, Geste::Voit},
      {"BoutonCoherence", -1, Geste::Existe}}},
    {8001, "couverture",
     {{"OptionModele", 1, Geste::Voit},
      {"OptionInf", 3, Geste::Coche},
      {"OptionInf", 1, Geste::Voit},
      {"OptionInf", 4, Geste::Voit},
      {"BoutonCouverture", -1, Geste::Voit},
      {"CaseTable", -1, Geste::Coche},
      {"CadreCTaux", -1, Geste::Voit},
      {"CadreLim", -1, Geste::Voit},
      {"OptionInf", 2, Geste::Existe}}},
    {501, "xpw",
     {{"CadreFichier", -1, Geste::Voit},
      {"CadreTitre", -1, Geste::Voit},
      {"CadreNombreObjets", -1, Geste::Voit},
      {"EtiObjetsFichier", -1, Geste::Voit},
      {"BoutonChoisirFichierDonnees", 1, Geste::Voit},
      {"BoutonChoisirFichierDonnees", 2, Geste::Voit},
      {"BoutonChoisirFichierDonnees", 3, Geste::Voit},
      {"CaseTransformations", 0, Geste::Coche},
      {"CaseSauvegarde", 0, Geste::Coche},
      {"EtiObjetsAjoutes", -1, Geste::Voit}}},
    {508, "xpw",
     {{"CaseHypotheses", -1, Geste::Voit},
      {"CaseLimites", -1, Geste::Voit},
      {"EtiGarantie", -1, Geste::Voit},
      {"CaseBref", -1, Geste::Voit},
      {"CaseDonnees", -1, Geste::Voit},
      {"CaseStatistiques", -1, Geste::Voit},
      {"CasePartition", -1, Geste::Voit},
      {"CaseProtocole", -1, Geste::Voit},
      {"CaseUnivarie", -1, Geste::Voit},
      {"CaseMultivarie", -1, Geste::Voit},
      {"CaseAnova", -1, Geste::Voit},
      {"CaseFrequentiste", -1, Geste::Voit},
      {"CaseSpecifique", -1, Geste::Voit},
      {"CaseDiscriminante", -1, Geste::Voit}},
     true},
    {5004, "B",
     {{"TypeComparaison", 1, Geste::Voit},
      {"TypeComparaison", 2, Geste::Voit},
      {"TypeComparaison", 3, Geste::Voit},
      {"TypeComparaison", 4, Geste::Voit},
      {"BoutonGo", -1, Geste::Voit}},
     false, "Entree", 2, "kgroupes"},
    {6001, "P", {{"BoutonCalcule", -1, Geste::Voit}, {"BoutonGo", -1, Geste::Voit}}, false, "EtiMelange", 1,
     "MelangeProp"},
    {8002, "couverture Poisson",
     {{"CaseMelange", 0, Geste::Voit},
      {"CaseMelange", 1, Geste::Coche},
      {"BoutonPermute", 1, Geste::Voit},
      {"CadreConfiance", -1, Geste::Voit},
      {"BoutonSimuler", -1, Geste::Voit},
      {"BoutonF", -1, Geste::Voit}},
     false, "BoutonCouverture", -1, "PoissonStrate",
     {{"OptionModele", 3, Geste::Coche}, {"OptionInf", 2, Geste::Coche}, {"BoutonCouverture", -1, Geste::Voit}}},
    {5001, "B",
     {{"CadreDegrés", -1, Geste::Voit},
      {"OptionCalcul", 0, Geste::Coche},
      {"OptionEntree", 3, Geste::Coche},
      {"BoutonCalcule", 0, Geste::Voit},
      {"OptionCalcul", 1, Geste::Voit},
      {"BoutonCalcule", 1, Geste::Voit}},
     false, "BoutonOptions", -1, "PIFEchelle",
     {{"Entree", 6, Geste::Clique}, {"BoutonOptions", -1, Geste::Voit}},
     {{"BoutonCalcule", -1, Geste::Voit}}},
    {1122, "run bayes",
     {{"CadrePages", -1, Geste::Voit},
      {"Suivante", 2, Geste::Voit},
      {"Precedente", 2, Geste::Voit},
      {"EtiqBayes", -1, Geste::Voit},
      {"Go", -1, Geste::Voit},
      {"Choix", 2, Geste::Onglet},
      {"CaseIntervalles", -1, Geste::Voit},
      {"CaseTests", -1, Geste::Voit},
      {"CaseEffet", -1, Geste::Voit},
      {"CaseEffetCal", -1, Geste::Voit},
      {"CaseEty", -1, Geste::Voit},
      {"Choix", 3, Geste::Onglet},
      {"CaseSC", -1, Geste::Voit},
      {"CaseCM", -1, Geste::Voit},
      {"CaseRapportF", -1, Geste::Voit},
      {"BoutonRe", -1, Geste::Voit}}},
    {1074, "run anova",
     {{"Etiquette2", 0, Geste::Voit},
      {"Etiquette2", 2, Geste::Voit},
      {"OptionPages", 2, Geste::Coche},
      {"Imprime", -1, Geste::Voit}},
     false, "BoutonImprimer", -1, "Impression", {{"BoutonImprimer", -1, Geste::Voit}}},
    {306, "options", {{"OK", -1, Geste::Voit}}, false, "MenuOptionSortiesZEP", -1, "DialogueEntier"},
    {5007, "run bayes quilvar",
     {{"Lim", 2, Geste::Coche},
      {"BoutonCalcule", -1, Geste::Voit},
      {"CaseLimites", -1, Geste::Voit},
      {"Lim", 1, Geste::Coche},
      {"CaseFrequentistes", -1, Geste::Voit}},
     false, "Courbe", 1, "PIF", {{"BoutonCalcule", -1, Geste::Clique}}},
    {5200, "Kaduni",
     {{"Etidf", -1, Geste::Voit},
      {"Optiont", 1, Geste::Voit},
      {"Optiont", 2, Geste::Voit},
      {"Optiont", 3, Geste::Voit},
      {"Optiont", 4, Geste::Voit},
      {"CasePsrep", -1, Geste::Coche},
      {"CasePreprep", -1, Geste::Coche},
      {"BoutonOK", -1, Geste::Voit}}},
    {5201, "Kaduni",
     {{"Etidf", -1, Geste::Voit},
      {"Optiont", 1, Geste::Voit},
      {"CasePsrep", -1, Geste::Coche},
      {"CasePreprep", -1, Geste::Coche},
      {"BoutonOK", -1, Geste::Voit}}},
    {502, "xpw",
     {{"CFenetre", 2, Geste::Onglet},
      {"BoutonExemples", -1, Geste::Voit},
      {"BoutonEditeurDonnees", 1, Geste::Voit},
      {"BoutonEditeurDonnees", 2, Geste::Voit}}},
    {503, "xpw",
     {{"CFenetre", 3, Geste::Onglet},
      {"CadreDefauts", -1, Geste::Voit},
      {"EtiDefaut", 1, Geste::Voit},
      {"EtiDefaut", 2, Geste::Voit},
      {"EtiDefaut", 3, Geste::Voit},
      {"OptionLabel", 0, Geste::Voit},
      {"OptionLabel", 1, Geste::Voit},
      {"CaseComplets", -1, Geste::Voit}}},
    {504, "xpw",
     {{"CaseSauvegarde", 0, Geste::Coche},
      {"CFenetre", 4, Geste::Onglet},
      {"CadreObjetsSauvegarde", -1, Geste::Voit},
      {"BoutonTousSauvegarde", -1, Geste::Voit},
      {"CadreFichierSauvegarde", 1, Geste::Voit},
      {"CadreFichierSauvegarde", 2, Geste::Voit},
      {"BoutonChoisirFichierSauvegarde", 2, Geste::Voit}}},
    {506, "xpw",
     {{"CFenetre", 4, Geste::Onglet},
      {"Eti", 2, Geste::Voit},
      {"Eti", 3, Geste::Voit},
      {"EticodesG", -1, Geste::Voit},
      {"EtiLabels", -1, Geste::Voit},
      {"EtiNombremaxG", -1, Geste::Voit},
      {"CaseLabelsGroupes", -1, Geste::Coche},
      {"EffaceG", -1, Geste::Voit}}},
    {507, "xpw occasions",
     {{"CFenetre", 5, Geste::Onglet},
      {"CadreNombreOccasions", -1, Geste::Voit},
      {"CadreLabelsOccasions", -1, Geste::Voit},
      {"EtiCadreRangs", -1, Geste::Voit},
      {"BoutonTous", -1, Geste::Voit},
      {"CadreNombreVariables", -1, Geste::Voit},
      {"CadreNombreCovariables", -1, Geste::Voit},
      {"EtiNomsVariables", -1, Geste::Voit},
      {"CadreObjets", 2, Geste::Voit},
      {"CaseONoms", -1, Geste::Voit},
      {"Eti", 1, Geste::Voit},
      {"CasePoidsOccasions", -1, Geste::Voit}}},
    {1228, "impression courbe",
     {{"cadreMarges", -1, Geste::Voit},
      {"CadreEpaisseur", -1, Geste::Voit},
      {"Cadre1", 1, Geste::Voit},
      {"Imprime", -1, Geste::Voit},
      {"Fermer", -1, Geste::Voit}}},
    {5009, "etiquettes",
     {{"Caractère", 1, Geste::Voit},
      {"Caractère", 2, Geste::Voit},
      {"Caractère", 3, Geste::Voit},
      {"Caractère", 4, Geste::Voit},
      {"Caractère", 5, Geste::Voit},
      {"Grecques", -1, Geste::Voit},
      {"Cadre1", -1, Geste::Voit},
      {"CadrePosition", -1, Geste::Voit},
      {"OK", 0, Geste::Voit},
      {"Supprimer", -1, Geste::Voit},
      {"Abandonner", -1, Geste::Voit}}},
    {905, "liste courbes",
     {{"OK", 1, Geste::Voit},
      {"OK", 2, Geste::Voit},
      {"Garde", 1, Geste::Voit},
      {"Garde", 2, Geste::Voit},
      {"Fermer", -1, Geste::Voit}}},
    {381, "calculatrice",
     {{"OptionNotations", 0, Geste::Voit},
      {"OptionNotations", 1, Geste::Coche},
      {"CancelEntry", 2, Geste::Voit},
      {"LastX", -1, Geste::Voit},
      {"Number", 10, Geste::Voit},
      {"Number", 11, Geste::Voit},
      {"CancelEntry", 1, Geste::Voit},
      {"Memoire1", 1, Geste::Voit},
      {"Memoire1", 2, Geste::Voit},
      {"Memoire1", 3, Geste::Voit},
      {"Memoire1", 4, Geste::Voit},
      {"Memoire1", 0, Geste::Voit},
      {"StoRcl", 0, Geste::Voit},
      {"StoRcl", 1, Geste::Voit},
      {"StoRcl", 2, Geste::Voit},
      {"StoRcl", 3, Geste::Voit},
      {"BoutonCopier", -1, Geste::Voit},
      {"Cancel", -1, Geste::Voit},
      {"BoutonAide", -1, Geste::Voit}}},
    {602, "commandes anova",
     {{"Oui", -1, Geste::Voit}, {"Non", -1, Geste::Voit}, {"Abandon", -1, Geste::Voit}, {"VoirData", -1, Geste::Voit}},
     false, "BoutonAfficheCommande", -1, "DialogueBinaire", {{"BoutonAfficheCommande", -1, Geste::Voit}}, {},
     ChoisitCommande(0, 6)},
    {603, "commandes anova",
     {{"OK", -1, Geste::Voit}, {"Abandon", -1, Geste::Voit}, {"VoirData", -1, Geste::Voit}},
     false, "BoutonAfficheCommande", -1, "DialogueEntier", {{"BoutonAfficheCommande", -1, Geste::Voit}}, {},
     ChoisitCommande(0, 7)},
    {604, "commandes anova", {}, false, "BoutonAfficheCommande", -1, "DialogueFichier",
     {{"BoutonAfficheCommande", -1, Geste::Voit}}, {}, ChoisitCommande(6, 6)},
    {605, "commandes anova", {}, false, "BoutonAfficheCommande", -1, "DialogueFormatDescription",
     {{"BoutonAfficheCommande", -1, Geste::Voit}}, {}, ChoisitCommande(0, 2)},
    {607, "commandes anova", {}, false, "BoutonAfficheCommande", -1, "DialogueFormatDescription",
     {{"BoutonAfficheCommande", -1, Geste::Voit}}, {}, ChoisitCommande(6, 4)},
    {606, "commandes anova",
     {{"OK", -1, Geste::Voit}, {"Abandon", -1, Geste::Voit}},
     false, "BoutonAfficheCommande", -1, "DialogueListeNoms", {{"BoutonAfficheCommande", -1, Geste::Voit}}, {},
     ChoisitCommande(5, 6)},
    {5005, "B",
     {{"BoutonDonnees", -1, Geste::Clique}},
     false, "Entree", 2, "kgroupes", {{"Entree", 2, Geste::Voit}}, {}, {},
     {{{{"BoutonOuvreGData", -1, Geste::Voit}}, "BoutonOuvreGData", -1, "FormatZEP", EtapesFormat(),
       {{"BoutonGoGdata", -1, Geste::Clique}}, ChoisitDonnees("doses.don"), ImporteObjets("9", {0}, {1})},
      {{{"BoutonRegression", -1, Geste::Voit}}, "BoutonRegression", -1, "Reg",
       {{"CadreAbscisse", -1, Geste::Voit},
        {"DefautAbscisses", 0, Geste::Clique},
        {"OptionDeg", 1, Geste::Coche},
        {"BoutonCalcule", -1, Geste::Clique},
        {"CadreMoy", 2, Geste::Voit},
        {"CadreMoy", 1, Geste::Voit},
        {"CadreMoy", 0, Geste::Voit},
        {"CadreResultats", 1, Geste::Voit},
        {"CadreResultats", 2, Geste::Voit},
        {"BoutonGo", 1, Geste::Voit},
        {"BoutonGo", 2, Geste::Voit}}}}},
    {5006, "B",
     {{"BoutonDonnees", -1, Geste::Clique}},
     false, "Entree", 2, "kgroupes", {{"Entree", 2, Geste::Voit}}, {}, {},
     {{{{"BoutonOuvreGData", -1, Geste::Voit}}, "BoutonOuvreGData", -1, "FormatZEP", EtapesFormat(), {},
       ChoisitDonnees("pedagogie.don"), ImporteObjets("8", {1}, {6, 7})},
      {{{"BoutonGoGdata", -1, Geste::Voit}}, "BoutonGoGdata", -1, "PIFPlan",
       {{"Cadre1", 1, Geste::Voit},
        {"OptionPlan", 3, Geste::Coche},
        {"CadreChoix", 3, Geste::Voit},
        {"BoutonGo", -1, Geste::Voit}},
       {{"Cadreyg", -1, Geste::Voit}, {"Cadresg", -1, Geste::Voit}}, {},
       [](tk::Form& f) {
         // POST - PRE, the difference the page compares the groups on.
         auto& plan = static_cast<PIFPlan&>(f);
         plan.wo(1).SetText("-1");
         plan.wo(2).SetText("1");
         plan.BoutonGo.Click();
       }}}},
    {5008, "run bayes quilvar",
     {{"CaseOptionIntervalle", -1, Geste::Voit},
      {"CaseOptionNegligeable", -1, Geste::Voit},
      {"CaseOptionNotable", -1, Geste::Voit}},
     false, "Courbe", 1, "PIF", {{"BoutonCalcule", -1, Geste::Clique}}, {}, {},
     {{{}, "Courbe", 3, "Densite", {}}}},
    {5500, "tuteur",
     {{"CaseMelange", 0, Geste::Voit},
      {"CaseDonnees", -1, Geste::Coche},
      {"BoutonCalcule", -1, Geste::Voit},
      {"CaseMelange", 1, Geste::Coche},
      {"EtiqPoids", -1, Geste::Voit},
      {"BoutonCalcule", -1, Geste::Voit},
      {"OptionFinale", 1, Geste::Voit}}},
};

// The window pages whose steps the test above does not follow, and why.
struct PageSansEtapes {
  int page;
  const char* pourquoi;
};
const PageSansEtapes kPagesSansEtapes[] = {
    {0, "the contents: links to the pages, no window"},
    {3, "the start dialog, the notations dialog and the manual window: lists of what their controls do, no steps"},
};

// The window pages whose steps go through the main window's menus, its
// toolbar and the keyboard: walked by the test that follows them there.
const int kPagesParLesMenus[] = {400, 600};

// What the user does to a control a step names.
void Fait(tk::Control& c, Geste geste, int page = 0) {
  if (auto* tabs = dynamic_cast<tk::TabStrip*>(&c); tabs && geste == Geste::Onglet) tabs->SetSelectedTab(page);
  if (auto* image = dynamic_cast<tk::PictureBox*>(&c); image && geste == Geste::Clique) image->Click();
  if (geste == Geste::Coche) {
    if (auto* box = dynamic_cast<tk::CheckBox*>(&c)) box->SetValue(tk::vbChecked);
    if (auto* option = dynamic_cast<tk::OptionButton*>(&c)) option->SetValue(true);
  }
  if (auto* bouton = dynamic_cast<tk::CommandButton*>(&c); bouton && geste == Geste::Clique) bouton->Click();
}

tk::Control* Trouve(tk::Form& f, const char* nom, int index) {
  for (tk::Control* k : Controles(f))
    if (k->Name() == nom && (k->Index() == index || dynamic_cast<tk::TabStrip*>(k))) return k;
  return nullptr;
}

// The next bold text of the steps, from `depuis` on, that the caption begins
// with: where the next steps go on.
size_t Suit(const std::vector<std::string>& gras, size_t depuis, const std::string& legende, const std::string& qui) {
  size_t k = depuis;
  while (k < gras.size() && !(!gras[k].empty() && legende.rfind(gras[k], 0) == 0)) ++k;
  EXPECT_LT(k, gras.size()) << qui << ": the steps do not name \"" << legende << "\" after \""
                            << (depuis ? gras[depuis - 1] : std::string()) << "\"";
  return k < gras.size() ? k + 1 : depuis;
}

// The steps followed in the window f, against the page's bold texts from
// `depuis` on; returns where the next steps go on.
size_t Marche(tk::Form& f, const std::vector<EtapeNommee>& etapes, const std::vector<std::string>& gras,
              const std::string& ou, size_t depuis = 0) {
  for (const EtapeNommee& e : etapes) {
    tk::Control* c = Trouve(f, e.nom, e.index);
    const std::string qui = ou + ", " + e.nom + "(" + std::to_string(e.index) + ")";
    EXPECT_NE(c, nullptr) << qui;
    if (!c) continue;
    const std::string legende = Legende(*c, e.index);
    depuis = Suit(gras, depuis, legende, qui);
    // Shown in the window, not only marked visible inside a hidden page or frame.
    if (e.geste != Geste::Existe) {
      EXPECT_TRUE(c->Visible() && c->widget()->isVisibleTo(f.window())) << qui << " \"" << legende << "\" is hidden";
    }
    Fait(*c, e.geste, e.index);
  }
  return depuis;
}

// What a watch for a window found: whether it showed, and the modal windows
// that showed in its stead and were hidden once the wait was over.
struct Guet {
  std::string attendue;
  bool vu = false;
  std::vector<std::string> cachees;
  std::string Echec() const {
    std::string t = attendue + " did not open";
    for (size_t i = 0; i < cachees.size(); ++i) t += (i ? ", " : "; shown instead: ") + cachees[i];
    return t;
  }
};

// A window named wrongly must fail the walk, not leave its modal loop waiting
// for a click that no step will give.
constexpr int kAttenteFenetreMs = 10000;

// Does `declenche`, watching meanwhile (a timer of its own, which runs inside
// the modal loop that `declenche` starts) for the window `fenetre`: once it
// shows, `marche` walks it there. Past the wait, the modal windows shown
// since are hidden, which ends their loops, and named in the failure; one
// walked earlier and only hidden is loaded still, and is hidden as well.
Guet Guette(const std::string& fenetre, const std::function<void(tk::Form&)>& marche,
            const std::function<void()>& declenche, int attenteMs = kAttenteFenetreMs) {
  Guet g;
  g.attendue = fenetre;
  std::vector<tk::Form*> avant;
  for (tk::Form* f : tk::LoadedForms())
    if (f->IsModal() && f->Visible()) avant.push_back(f);
  QElapsedTimer depuis;
  depuis.start();
  const auto cherche = [&](bool borne) {
    if (g.vu) return;
    for (tk::Form* f : tk::LoadedForms())
      if (f->Name() == fenetre && f->Visible()) {
        g.vu = true;
        marche(*f);
        return;
      }
    if (!borne || depuis.elapsed() < attenteMs) return;
    for (tk::Form* f : tk::LoadedForms())
      if (f->IsModal() && f->Visible() && std::find(avant.begin(), avant.end(), f) == avant.end()) {
        g.cachees.push_back(f->Name());
        f->Hide();
      }
  };
  QTimer guet;
  QObject::connect(&guet, &QTimer::timeout, [&] { cherche(true); });
  guet.start(20);
  declenche();
  guet.stop();
  // A window that is not modal is there once the click returns.
  cherche(false);
  return g;
}

// The windows that m opens in turn, each watched for inside the modal loop
// its control starts.
size_t MarcheSous(tk::Form& m, const std::vector<SousFenetre>& sous, const std::vector<std::string>& gras,
                  const std::string& ou, size_t depuis) {
  for (const SousFenetre& s : sous) {
    if (!m.Loaded()) break;
    depuis = Marche(m, s.avant, gras, ou, depuis);
    if (s.prepare) s.prepare(m);
    const Guet g = Guette(
        s.fenetre,
        [&](tk::Form& f) {
          depuis = Marche(f, s.etapes, gras, ou, depuis);
          if (s.conclut) s.conclut(f);
          if (f.Loaded() && f.Visible()) f.Hide();
        },
        [&] {
          tk::Control* d = Trouve(m, s.declencheur, s.index);
          EXPECT_NE(d, nullptr) << ou << " " << s.declencheur;
          if (d) Fait(*d, Geste::Clique);
        });
    EXPECT_TRUE(g.vu) << ou << ": " << g.Echec();
    if (m.Loaded()) depuis = Marche(m, s.apres, gras, ou, depuis);
  }
  return depuis;
}

TEST_F(HelpWindows, EveryWindowPageStepHappensAsWritten) {
  for (int langue : {0, 1}) {
    if (Langue != langue) main_->MenuLangue(langue).Click();
    for (const PageEtapes& p : kPagesEtapes) {
      const std::string ou = "langue " + std::to_string(langue) + ", page " + std::to_string(p.page);
      // No answer queued for an earlier page's box that was not asked answers this one's.
      tk::testing::Clear();
      tk::Form* f = OuvrePourPage(p.ouverture, langue);
      ASSERT_NE(f, nullptr) << ou;
      if (p.derniereOnglet)
        for (tk::Control* c : Controles(*f))
          if (auto* tabs = dynamic_cast<tk::TabStrip*>(c)) tabs->SetSelectedTab(tabs->TabCount());
      const QString page = Dossier(langue) + "/" + QString::number(p.page) + ".html";
      const std::vector<std::string> gras = GrasDesEtapes(QString::fromStdString(Lit(page.toStdString())));
      ASSERT_FALSE(gras.empty()) << ou;
      if (!p.declencheur) {
        if (p.prepare) p.prepare(*f);
        Marche(*f, p.etapes, gras, ou);
      } else {
        // The page's window is opened from the first one, modally or not: its
        // steps are followed once it shows, then it is closed. A window that
        // shows after a computation of the first is waited for.
        size_t depuis = Marche(*f, p.avant, gras, ou);
        if (f == main_.get()) {
          ASSERT_EQ(std::string(p.declencheur), "MenuOptionSortiesZEP") << ou;
        }
        const Guet g = Guette(
            p.fenetre,
            [&](tk::Form& m) {
              depuis = Marche(m, p.etapes, gras, ou, depuis);
              depuis = MarcheSous(m, p.sous, gras, ou, depuis);
              if (m.Loaded() && m.Visible()) m.Hide();
            },
            [&] {
              if (p.prepare) p.prepare(*f);
              if (f == main_.get()) {
                main_->MenuOptionSortiesZEP.Click();
              } else if (tk::Control* d = Trouve(*f, p.declencheur, p.indexDeclencheur)) {
                for (const Geste geste : {Geste::Coche, Geste::Clique}) Fait(*d, geste);
              } else {
                ADD_FAILURE() << ou << " " << p.declencheur;
              }
            });
        EXPECT_TRUE(g.vu) << ou << ": " << g.Echec();
        if (f->Loaded()) Marche(*f, p.apres, gras, ou, depuis);
      }
      // The Zadovud window asks to save the boxes ticked: no.
      if (std::string(p.ouverture).rfind("xpw", 0) == 0) tk::testing::QueueMessageAnswer(tk::vbNo);
      // Nor the command window the program, which the cancelled dialogs left as it was.
      if (auto* commandes = dynamic_cast<FComZEP*>(f)) commandes->TexteModifie = false;
      FermeTout();
      EXPECT_EQ(tk::LoadedForms().size(), 1u) << ou << ": a window is still open";
    }
  }
}

// A window watched for under a name it does not have: the watch ends once its
// wait is over, names the window it waited for and the one it hid, and leaves
// no modal window open, the window loaded before the watch (walked, then
// hidden) as a new one; under its own name the window is walked.
TEST_F(HelpWindows, AWatchForAWindowNamedWronglyEndsAndSaysWhichItWaitedFor) {
  bool marchee = false;
  const auto clique = [&] { main_->MenuOptionSortiesZEP.Click(); };
  const auto faux = [&] {
    const Guet g = Guette("DialogueEntiers", [&](tk::Form&) { marchee = true; }, clique, 200);
    EXPECT_FALSE(g.vu);
    EXPECT_FALSE(marchee);
    EXPECT_EQ(g.cachees, std::vector<std::string>{"DialogueEntier"});
    EXPECT_NE(g.Echec().find("DialogueEntiers did not open"), std::string::npos) << g.Echec();
    for (tk::Form* f : tk::LoadedForms()) EXPECT_FALSE(f->IsModal() && f->Visible()) << f->Name();
  };
  faux();

  const Guet juste = Guette("DialogueEntier", [&](tk::Form& f) { marchee = true, f.Hide(); }, clique, 200);
  EXPECT_TRUE(juste.vu && marchee) << juste.Echec();
  EXPECT_TRUE(juste.cachees.empty());

  marchee = false;
  faux();
}

// A caption as the pages write it: the "&" of its accelerator dropped.
std::string Ecrite(const QString& texte) { return QString(texte).remove('&').simplified().toStdString(); }

// The item reached from the menu bar down by the captions given (or their
// beginnings), each menu opened on the way as a user opens it, so that its
// Click sets its items as they show; nullptr where no item shown has the caption.
QAction* Entree(frmMdi& main, std::initializer_list<std::string> chemin) {
  QList<QAction*> actions = main.window()->findChild<QMenuBar*>()->actions();
  QAction* a = nullptr;
  for (const std::string& legende : chemin) {
    // The caption itself first: "ZEP" is not "ZEPeXpress".
    auto it = std::find_if(actions.begin(), actions.end(),
                           [&](QAction* x) { return x->isVisible() && Ecrite(x->text()) == legende; });
    if (it == actions.end())
      it = std::find_if(actions.begin(), actions.end(),
                        [&](QAction* x) { return x->isVisible() && Ecrite(x->text()).rfind(legende, 0) == 0; });
    if (it == actions.end()) return nullptr;
    a = *it;
    if (QMenu* m = a->menu()) {
      emit m->aboutToShow();
      actions = m->actions();
    }
  }
  return a;
}

// A caption in the two languages.
struct Mots {
  const char* fr;
  const char* en;
  std::string operator()(int langue) const { return langue == 0 ? fr : en; }
};

// The lines of a text, CR LF or LF, the empty ones left out.
std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> out;
  for (const QString& l : QString::fromStdString(texte).split(QRegularExpression("\r?\n|\r"), Qt::SkipEmptyParts))
    if (!l.trimmed().isEmpty()) out.push_back(l.toStdString());
  return out;
}

// The data and command window pages, done as they are written in the main
// window: each menu item, list line and file the steps name in bold is met in
// the page's order, shown and enabled when the step comes, and does what the
// step says; the toolbar's button is the one whose tool tip the page quotes,
// and F7 is pressed in the command window.
TEST_F(HelpWindows, TheDataAndCommandPagesHappenAsWrittenThroughTheMenus) {
  const Mots donnees{"Données", "Data"}, exemples{"eXemples GUIDE", "examples GUIDE"},
      enregistrer{"Enregistrer", "Save"}, fermer{"Fermer", "Close"}, zep{"ZEP", "ZEP"},
      guideCommandes{"fichiers de commandes GUIDE", "files of commands GUIDE"}, edition{"Edition", "Edition"},
      syntaxe{"Vérifier la syntaxe", "verify Syntax"}, bayes{"bayes-deux-groupes.zep", "bayes-two-groups.zep"},
      anova{"anova-un-facteur.zep", "one-way-anova.zep"};
  for (int langue : {0, 1}) {
    if (Langue != langue) main_->MenuLangue(langue).Click();
    const std::string guide = DossierGuide(langue);
    // F7 in the command window: the run's output window.
    const auto executeParF7 = [&](FComZEP& commandes, const std::string& ou) {
      QApplication::setActiveWindow(commandes.window()->window());
      commandes.Editeur.widget()->setFocus();
      tk::DoEvents();
      const auto sortie = []() -> Sortie* {
        for (tk::Form* f : tk::LoadedForms())
          if (auto* s = dynamic_cast<Sortie*>(f); s && s->Visible()) return s;
        return nullptr;
      };
      ASSERT_EQ(sortie(), nullptr) << ou;
      tk::SendKeys("{F7}");
      tk::DoEvents();
      Sortie* s = sortie();
      ASSERT_NE(s, nullptr) << ou << ": F7 opened no output window";
      s->SortiesEnregistrees = true;
    };
    // The command file of the GUIDE folder, opened by its menu item.
    const auto ouvreCommandes = [&](size_t& depuis, const std::vector<std::string>& gras, const std::string& ou,
                                    const std::string& fichier, bool fichierAvant) -> FComZEP* {
      QAction* a = Entree(*main_, {zep(langue), guideCommandes(langue)});
      EXPECT_TRUE(a && a->isEnabled()) << ou << ": " << guideCommandes(langue);
      if (!a) return nullptr;
      if (fichierAvant) depuis = Suit(gras, depuis, fichier, ou);
      depuis = Suit(gras, depuis, Ecrite(a->text()), ou);
      if (!fichierAvant) depuis = Suit(gras, depuis, fichier, ou);
      // Chosen in the dialog's list of the GUIDE folder.
      tk::testing::QueueFileAnswer({false, guide + "/" + fichier, 1});
      a->trigger();
      auto* commandes = FenetresCommandes.Cree(NumeroCommandes)
                            ? dynamic_cast<FComZEP*>(&FenetresCommandes(NumeroCommandes)) : nullptr;
      EXPECT_NE(commandes, nullptr) << ou << ": " << fichier << " opened no command window";
      return commandes;
    };

    {
      const std::string ou = "langue " + std::to_string(langue) + ", page 400";
      const std::vector<std::string> gras = GrasDesEtapes(QString::fromStdString(Lit((Dossier(langue) + "/400.html").toStdString())));
      ASSERT_FALSE(gras.empty()) << ou;
      tk::testing::Clear();
      // 1. Data, examples GUIDE, Student: a data window on the text of the GUIDE folder's student.don.
      QAction* a = Entree(*main_, {donnees(langue), exemples(langue)});
      ASSERT_TRUE(a && a->isEnabled()) << ou << ": " << exemples(langue);
      size_t depuis = Suit(gras, 0, donnees(langue), ou);
      depuis = Suit(gras, depuis, Ecrite(a->text()), ou);
      const Guet g = Guette("ListeGene", [&](tk::Form& f) {
        tk::ListBox& liste = static_cast<ListeGeneForm&>(f).Liste;
        for (int i = 0; i < liste.ListCount(); ++i)
          if (liste.List(i).rfind("Student", 0) == 0) {
            depuis = Suit(gras, depuis, liste.List(i), ou);
            liste.SetListIndex(i);
            break;
          }
        if (f.Loaded() && f.Visible()) f.Hide();
      }, [&] { a->trigger(); });
      ASSERT_TRUE(g.vu) << ou << ": " << g.Echec();
      auto* d = FenetresDonnees.Cree(NumeroDonnees) ? dynamic_cast<KDVData*>(&FenetresDonnees(NumeroDonnees)) : nullptr;
      ASSERT_TRUE(d && d->Visible()) << ou << ": no data window";
      EXPECT_EQ(Lignes(d->Texte.Text()), Lignes(Lit(guide + "/student.don"))) << ou;
      depuis = Suit(gras, depuis, "student.don", ou);
      // 2. Four values a line.
      const std::vector<std::string> lignes = Lignes(d->Texte.Text());
      ASSERT_FALSE(lignes.empty()) << ou;
      for (const std::string& l : lignes)
        EXPECT_EQ(QString::fromStdString(l).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size(), 4) << ou << ": " << l;
      // 3. A value corrected (the first line's last digit), Save keeps it in
      // the file named, student.don of the GUIDE folder, which the program of
      // step 4 reads; the window asks at closing about a text changed since.
      std::string corrige = d->Texte.Text();
      const size_t chiffre = corrige.find(lignes[0]) + lignes[0].find_last_not_of(" \t");
      corrige[chiffre] = corrige[chiffre] == '9' ? '8' : '9';
      d->Texte.SetText(corrige);
      a = Entree(*main_, {donnees(langue), enregistrer(langue)});
      ASSERT_TRUE(a && a->isEnabled()) << ou << ": " << enregistrer(langue);
      depuis = Suit(gras, depuis, Ecrite(a->text()), ou);
      tk::testing::QueueFileAnswer({false, guide + "/student.don", 1});
      a->trigger();
      EXPECT_EQ(Lignes(Lit(guide + "/student.don")), Lignes(corrige)) << ou << ": the file was not kept";
      d->Texte.SetText(corrige + "\r\n");
      const size_t boites = Messages().size();
      tk::testing::QueueMessageAnswer(tk::vbNo);
      a = Entree(*main_, {donnees(langue), fermer(langue)});
      ASSERT_NE(a, nullptr) << ou << ": " << fermer(langue);
      a->trigger();
      EXPECT_EQ(Messages().size(), boites + 1) << ou << ": closing asked nothing";
      EXPECT_FALSE(d->Loaded()) << ou;
      // 4. The GUIDE program that reads student.don, run by F7.
      FComZEP* commandes = ouvreCommandes(depuis, gras, ou, bayes(langue), true);
      ASSERT_NE(commandes, nullptr);
      EXPECT_NE(commandes->Editeur.Text().find("'student.don'"), std::string::npos) << ou;
      executeParF7(*commandes, ou);
      commandes->TexteModifie = false;
      FermeTout();
    }

    {
      const std::string ou = "langue " + std::to_string(langue) + ", page 600";
      const QString html = QString::fromStdString(Lit((Dossier(langue) + "/600.html").toStdString()));
      const std::vector<std::string> gras = GrasDesEtapes(html);
      ASSERT_FALSE(gras.empty()) << ou;
      tk::testing::Clear();
      // 1. The one-way program of the GUIDE folder, which reads doses.don.
      size_t depuis = 0;
      FComZEP* commandes = ouvreCommandes(depuis, gras, ou, anova(langue), false);
      ASSERT_NE(commandes, nullptr);
      const std::string programme = commandes->Editeur.Text();
      EXPECT_NE(programme.find("'doses.don'"), std::string::npos) << ou;
      depuis = Suit(gras, depuis, "doses.don", ou);
      // 3. Verify Syntax, from the Edition menu or Ctrl+Y, and from the
      // toolbar's button whose tool tip the page quotes: a correct program
      // shows no message.
      QAction* verifie = Entree(*main_, {edition(langue), syntaxe(langue)});
      ASSERT_TRUE(verifie && verifie->isEnabled()) << ou << ": " << syntaxe(langue);
      depuis = Suit(gras, depuis, Ecrite(verifie->text()), ou);
      EXPECT_EQ(verifie->shortcut(), QKeySequence("Ctrl+Y")) << ou;
      QAction* bouton = nullptr;
      for (QAction* b : main_->Outils.widget()->actions()) {
        const QString bulle = b->toolTip();
        if (!bulle.isEmpty() && b->isVisible() &&
            (html.contains("\"" + bulle + "\"") || html.contains(QString("« ") + bulle + " »")))
          bouton = b;
      }
      ASSERT_NE(bouton, nullptr) << ou << ": no button has the tool tip the page quotes";
      EXPECT_TRUE(bouton->isEnabled()) << ou;
      bouton->trigger();
      verifie->trigger();
      EXPECT_TRUE(Messages().empty()) << ou << ": " << (Messages().empty() ? "" : Messages()[0]);
      EXPECT_EQ(commandes->Editeur.Text(), programme) << ou;
      // A fault: a message names it and the caret goes to it.
      const size_t ligne = programme.find('\n') + 1;
      commandes->Editeur.SetText(programme.substr(0, ligne) + "    XYZZY=1;\r\n" + programme.substr(ligne));
      bouton->trigger();
      ASSERT_EQ(Messages().size(), 1u) << ou;
      EXPECT_NE(Messages()[0].find("XYZZY"), std::string::npos) << ou << ": " << Messages()[0];
      const int faute = int(QString::fromStdString(programme.substr(0, ligne)).size()) + 4;
      EXPECT_TRUE(commandes->Editeur.SelStart() >= faute && commandes->Editeur.SelStart() <= faute + 5)
          << ou << ": the caret is at " << commandes->Editeur.SelStart() << ", the fault at " << faute;
      commandes->Editeur.SetText(programme);
      // 4. F7 runs it.
      executeParF7(*commandes, ou);
      commandes->TexteModifie = false;
      FermeTout();
    }
    EXPECT_EQ(tk::LoadedForms().size(), 1u) << langue << ": a window is still open";
  }
}

// The tutor page's example, done in its window: the figures the page quotes
// are those the window shows, in both languages. The posterior weights are
// w_k B(a_k+7, b_k+3)/B(a_k, b_k) normalised (mpmath, 30 digits): 0.4244533771
// and 0.5755466229; the means are 8/12, the weighted means of 8/12 and 27/50,
// and 10 times that; the standard deviation sqrt(8*4/(12^2*13)).
TEST_F(HelpWindows, TheTutorPageExampleShowsTheFiguresItQuotes) {
  const char* const kFigures[] = {"0.666667", "0.130744", "0.424453", "0.575547", "0.593764", "5.937641"};
  for (int langue : {0, 1}) {
    if (Langue != langue) main_->MenuLangue(langue).Click();
    const QString page = QString::fromStdString(Lit((Dossier(langue) + "/5500.html").toStdString()));
    for (const char* figure : kFigures) EXPECT_TRUE(page.contains(figure)) << langue << " " << figure;
    main_->MenuDidac(1).Click();
    auto* w = dynamic_cast<Melange*>(FenetreActive(*main_));
    ASSERT_NE(w, nullptr);
    const auto tape = [](tk::TextBox& b, const char* texte) {
      b.GotFocus();
      b.SetText(texte);
      b.LostFocus();
    };
    // A line of the results holding every piece.
    const auto montre = [&](std::initializer_list<const char*> morceaux) {
      for (int i = 0; i < w->ListeResultats.ListCount(); ++i) {
        const std::string l = w->ListeResultats.List(i);
        bool tous = true;
        for (const char* m : morceaux) tous = tous && l.find(m) != std::string::npos;
        if (tous) return true;
      }
      return false;
    };
    w->Decimales.SetText("6");
    tape(w->Param1(1), "1");
    tape(w->Param2(1), "1");
    w->CaseDonnees.SetValue(tk::vbChecked);
    tape(w->Param1(11), "7");
    tape(w->Param2(11), "3");
    w->BoutonCalcule.Click();
    EXPECT_TRUE(montre({"(8,4)"})) << langue;
    EXPECT_EQ(w->Moy.Caption(), "0.666667") << langue;
    EXPECT_EQ(w->Ety.Caption(), "0.130744") << langue;

    w->CaseMelange(1).SetValue(true);
    w->CaseDistribution(1).SetValue(tk::vbChecked);
    w->CaseDistribution(2).SetValue(tk::vbChecked);
    tape(w->Param1(2), "20");
    tape(w->Param2(2), "20");
    w->Poids(1).SetText("0.5");
    w->Poids(2).SetText("0.5");
    w->BoutonCalcule.Click();
    EXPECT_TRUE(montre({"<0.424453>", "(8,4)"})) << langue;
    EXPECT_TRUE(montre({"<0.575547>", "(27,23)"})) << langue;
    EXPECT_EQ(w->Moy.Caption(), "0.593764") << langue;

    w->OptionFinale(1).SetValue(true);
    w->NSupplement.SetText("10");
    w->NSupplement.LostFocus();
    EXPECT_TRUE(montre({"<0.424453>", "(8,4;10)"})) << langue;
    EXPECT_TRUE(montre({"<0.575547>", "(27,23;10)"})) << langue;
    EXPECT_EQ(w->Moy.Caption(), "5.937641") << langue;
    FermeTout();
  }
}

// Every window page is walked above, or said why not.
TEST(HelpWindowPages, EveryWindowPageIsWalkedOrSaysWhyNot) {
  std::set<int> marchees(std::begin(kPagesParLesMenus), std::end(kPagesParLesMenus)), sans;
  for (const PageEtapes& p : kPagesEtapes) marchees.insert(p.page);
  for (const PageSansEtapes& p : kPagesSansEtapes) {
    sans.insert(p.page);
    EXPECT_FALSE(marchees.count(p.page)) << p.page << " is walked";
  }
  const std::vector<int32_t> ids = ContextesAideFenetres();
  for (int32_t id : ids) {
    if (SectionDAide(id)) continue;
    EXPECT_TRUE(marchees.count(id) || sans.count(id)) << id << ": neither walked nor said why not";
  }
  for (int page : sans)
    EXPECT_NE(std::find(ids.begin(), ids.end(), page), ids.end()) << page << " is no window page";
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
