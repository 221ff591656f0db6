// The layout audit of the whole program: every window opened offscreen through
// the program's own roads (window factories, menus, modes, options, pages, the
// normal and the maximised state, the toolbar's operation buttons), in French
// and in English, with the main window it opens in, on a screen of 1280 x 900
// pixels; its cut and overlapping captions,
// covered or squeezed arrows, narrow lists, captions across a border or a rule,
// controls cut by a window's edge or over the menu bar and child windows out
// of the window area printed one a line, then
//   layout: N clipped, M overlapping
// Exit status 1 when a fault was found; with --require-fonts, 77 (skipped)
// when the faces the designs map to are not installed. With --shots FOLDER,
// each window audited is also saved there as a PNG picture, to be looked at.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/coverage/windows/poisson_strate.h"
#include "app/data/windows/import_window.h"
#include "app/distributions/evaluation/normal_ratio.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/poiscalc_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/distributions/special/casella_limits.h"
#include "app/explorer/windows/axis_options_dialog.h"
#include "app/explorer/windows/distribution_window.h"
#include "app/express/windows/express_window.h"
#include "app/groups/windows/derived_structure_dialog.h"
#include "app/groups/windows/regression_window.h"
#include "app/interpretation/windows/interpretation_window.h"
#include "app/mainwindow/about_box.h"
#include "app/mainwindow/calculator.h"
#include "app/mainwindow/find_dialog.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/manual_windows.h"
#include "app/mainwindow/notation_dialog.h"
#include "app/mainwindow/start_dialog.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/means/windows/scale_dialog.h"
#include "app/mixtures/windows/mixture_prior_window.h"
#include "app/mixtures/windows/sampling_deviation_dialog.h"
#include "app/output/list_window.h"
#include "app/output/simple_results_window.h"
#include "app/planning/windows/kaduni.h"
#include "app/platform/runtime/library_loader.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/error_reports.h"
#include "app/platform/toolkit/layout_audit.h"
#include "app/platform/toolkit/settings.h"
#include "app/platform/toolkit/tab_strip.h"
#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "app/plotting/windows/curve_list.h"
#include "app/plotting/windows/legend_editor.h"
#include "app/plotting/windows/plot_window.h"
#include "app/plotting/windows/print_options.h"
#include "app/program_wiring.h"
#include "app/proportions/windows/dosterk.h"
#include "app/proportions/windows/dosterk_stats.h"
#include "app/proportions/windows/predi.h"
#include "app/proportions/windows/rphi.h"
#include "app/sampling/samplr_library.h"
#include "app/sampling/windows/histogram_window.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/question_dialog.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

bool MappedFacesInstalled() {
  const QStringList families = QFontDatabase::families();
  for (const char* face : {"Liberation Sans", "Liberation Serif", "Liberation Mono"})
    if (!families.contains(face)) return false;
  return true;
}

// Audits forms and counts what it printed; a fault seen once in a form and a
// language is not printed again for its other modes.
class Audit {
 public:
  explicit Audit(QString shots) : shots_(std::move(shots)) {}
  void form(tk::Form& f, const std::string& mode = {}) {
    if (!f.Loaded()) return;
    QApplication::processEvents();
    const std::string language = Langue == 1 ? "en " : "fr ";
    const std::string where = language + f.Name() + (mode.empty() ? "" : " [" + mode + "]");
    if (!shots_.isEmpty() && f.Visible()) {
      QString file = QString::fromStdString(where).replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
      if (!f.outer()->grab().save(shots_ + "/" + file + ".png"))
        std::fprintf(stderr, "layout audit: cannot write the picture of %s\n", where.c_str());
    }
    for (const tk::LayoutFault& fault : tk::AuditLayout(f)) {
      const std::string line = tk::DescribeFault(fault);
      if (!seen_.insert(language + f.Name() + " " + line).second) continue;
      std::printf("%s: %s\n", where.c_str(), line.c_str());
      (fault.kind == tk::LayoutFault::Clipped ? clipped_ : overlapping_)++;
    }
    audited_.insert(f.Name());
  }
  // A step that fails is reported, not a layout fault; the audit goes on.
  void step(const std::string& what, const std::function<void()>& act) {
    try {
      act();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "layout audit: %s: %s\n", what.c_str(), e.what());
    } catch (...) {
      std::fprintf(stderr, "layout audit: %s failed\n", what.c_str());
    }
  }
  int clipped() const { return clipped_; }
  int overlapping() const { return overlapping_; }
  size_t forms() const { return audited_.size(); }

 private:
  QString shots_;
  std::set<std::string> seen_, audited_;
  int clipped_ = 0, overlapping_ = 0;
};

// Modal windows that a step opens are audited and closed as soon as they show,
// so that no step waits for a user.
class ModalWatch {
 public:
  explicit ModalWatch(Audit& audit) : audit_(audit) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start(20);
  }

 private:
  void look() {
    for (tk::Form* f : tk::LoadedForms())
      if (f->IsModal() && f->Visible()) {
        audit_.form(*f, "modal");
        audit_.step("closing " + f->Name(), [f] {
          if (!f->Unload()) f->Hide();
        });
      }
  }
  Audit& audit_;
  QTimer timer_;
};

// The controls of a loaded form, as its widgets hold them.
std::vector<tk::Control*> ControlsOf(tk::Form& f) {
  std::vector<tk::Control*> controls;
  if (!f.Loaded()) return controls;
  for (QWidget* w : f.client()->findChildren<QWidget*>())
    if (tk::Control* c = tk::ControlOf(w); c && c->widget() == w) controls.push_back(c);
  return controls;
}

tk::Form* ActiveChild(frmMdi& main) {
  QMdiSubWindow* sub = main.mdiArea()->currentSubWindow();
  return sub ? tk::FormOf(sub->widget()) : nullptr;
}

void CloseChildren() {
  for (tk::Form* f : tk::LoadedForms())
    if (f->Kind() != tk::FormKind::MdiFrame) f->Unload();
}

// Each check box of the form ticked in turn, then set back: the options that
// show or move what the window holds.
void EveryCheck(Audit& audit, tk::Form& f, const std::string& state) {
  for (tk::Control* c : ControlsOf(f)) {
    auto* box = dynamic_cast<tk::CheckBox*>(c);
    if (!box || !f.Loaded() || !box->Visible() || !box->Enabled()) continue;
    const int before = box->Value();
    const std::string name = box->Name() + (box->Index() >= 0 ? "(" + std::to_string(box->Index()) + ")" : "");
    audit.step(f.Name() + " " + name, [&] { box->SetValue(before == tk::vbChecked ? tk::vbUnchecked : tk::vbChecked); });
    audit.form(f, state + name + (before == tk::vbChecked ? " off" : " on"));
    audit.step(f.Name() + " " + name + " back", [&] {
      if (f.Loaded()) box->SetValue(before);
    });
  }
}

// Each option button of the form chosen in turn: the modes and plans that
// change what the window shows; the options named in `skip` are left as they are.
void EveryOption(Audit& audit, tk::Form& f, const std::string& state = {}, const std::set<std::string>& skip = {}) {
  for (tk::Control* c : ControlsOf(f)) {
    auto* option = dynamic_cast<tk::OptionButton*>(c);
    if (!option || !f.Loaded() || !option->Visible() || !option->Enabled() || skip.count(option->Name())) continue;
    const std::string name = option->Name() + (option->Index() >= 0 ? "(" + std::to_string(option->Index()) + ")" : "");
    audit.step(f.Name() + " " + name, [&] { option->SetValue(true); });
    audit.form(f, state + name);
  }
}

// Shown as the user sees it: the control and every frame it stands in.
bool Reachable(tk::Form& f, tk::Control& c) {
  return f.Loaded() && c.widget()->isVisibleTo(f.client()) && c.Enabled();
}

// A covariate typed and taken back, each option chosen on either side: the
// adjusted-values label that only a covariate shows stands where the
// approximation's does, and a later mode must not leave both.
void MeansCovariate(Audit& audit, Quilvar& means, const std::string& state) {
  if (!means.Variables.Exists(2) || !Reachable(means, means.Variables(2))) return;
  tk::TextBox& box = means.Variables(2);
  for (const char* value : {"1", "0"}) {
    const std::string name = state + (value[0] == '1' ? " one covariate" : " covariate taken back");
    audit.step("means " + name, [&] {
      if (means.Loaded()) box.SetText(value);
    });
    audit.form(means, name);
    EveryOption(audit, means, name + " ", {"OptionEclair"});
  }
}

// The summaries that the group, regression and output windows hand over, in
// turn into one window: each route's order of writing, with and without equal
// variances, a covariate and several degrees of freedom, and what one leaves
// to the next.
void MeansReceived(Audit& audit, Quilvar& means, const std::string& state) {
  using Origine = SaisieQuilvar::Origine;
  for (const Origine origine : {Origine::Groupes, Origine::Regression, Origine::Sortie})
    for (const int16_t egalite : {2, 1})
      for (const int covariable : {0, 1})
        for (const int dl : {1, 2}) {
          if (!means.Loaded()) return;
          SaisieQuilvar s;
          s.origine = origine;
          s.Effet = 1.5;
          s.EcartType = 2;
          s.DlErreur = 10;
          s.Echelle = 0.5;
          s.DlGroupes = dl;
          s.Variables = {1, covariable};
          s.Egalite = egalite;
          const std::string name = state + "received from route " + std::to_string(static_cast<int>(origine)) +
                                   (egalite == 2 ? " unequal" : " equal") + " C=" + std::to_string(covariable) +
                                   " v=" + std::to_string(dl);
          audit.step("means " + name, [&] { means.Recoit(s); });
          audit.form(means, name);
        }
}

// Every mode of the means window, each with its options and check boxes,
// and its options again with predictive inference, which shows their own;
// flash mode, which hides most of them, is walked on its own.
void MeansModes(Audit& audit, tk::Form& f, const std::string& state) {
  auto* means = dynamic_cast<Quilvar*>(&f);
  if (!means) return;
  audit.step("means normal mode", [&] {
    if (means->OptionEclair.Exists(0)) means->OptionEclair(0).SetValue(true);
  });
  for (int mode = 1; mode <= 11; ++mode) {
    if (!f.Loaded()) return;
    if (!means->Entree.Exists(mode)) continue;
    const std::string name = state + "mode " + std::to_string(mode);
    audit.step("means " + name, [&] { means->Entree(mode).Click(); });
    audit.form(f, name);
    EveryOption(audit, f, name + " ", {"OptionEclair"});
    EveryCheck(audit, f, name + " ");
    MeansCovariate(audit, *means, name);
    if (!f.Loaded() || !means->CasePredictive.Visible() || !means->CasePredictive.Enabled()) continue;
    const int before = means->CasePredictive.Value();
    audit.step("means predictive", [&] { means->CasePredictive.SetValue(tk::vbChecked); });
    EveryOption(audit, f, name + " predictive ", {"OptionEclair"});
    audit.step("means predictive back", [&] {
      if (f.Loaded()) means->CasePredictive.SetValue(before);
    });
  }
  for (const int mode : {8, 6}) {
    if (!f.Loaded() || !means->Entree.Exists(mode)) continue;
    audit.step("means mode " + std::to_string(mode), [&] { means->Entree(mode).Click(); });
    MeansReceived(audit, *means, state + "mode " + std::to_string(mode) + " ");
  }
  // Each mode entered with a covariate typed, or unequal variances chosen, in the mode before.
  for (const bool covariate : {true, false})
    for (int mode = 1; mode <= 11; ++mode) {
      if (!f.Loaded() || !means->Entree.Exists(mode)) continue;
      const std::string name =
          state + "mode " + std::to_string(mode) + (covariate ? " after a covariate" : " after unequal variances");
      audit.step("means " + name, [&] {
        if (covariate && means->Variables.Exists(2) && Reachable(f, means->Variables(2)))
          means->Variables(2).SetText("1");
        if (!covariate && means->OptionEgalite.Exists(2) && Reachable(f, means->OptionEgalite(2)))
          means->OptionEgalite(2).SetValue(true);
        means->Entree(mode).Click();
      });
      audit.form(f, name);
      EveryOption(audit, f, name + " ", {"OptionEclair"});
    }
}

// The calculator as the operation button opens it over a window, on its first
// number box: modal, it is audited by the watch as it shows.
void CalculatorOver(Audit& audit, tk::Form& f) {
  for (tk::Control* c : ControlsOf(f)) {
    auto* box = dynamic_cast<tk::TextBox*>(c);
    if (!box || !box->Visible() || !box->Enabled()) continue;
    audit.step("the calculator over " + f.Name(), [&] {
      TypeOperation = 0;
      AppliqueOperation(*box, -1);
    });
    return;
  }
}

void Pages(Audit& audit, tk::Form& f) {
  for (tk::Control* c : ControlsOf(f)) {
    auto* tabs = dynamic_cast<tk::TabStrip*>(c);
    if (!tabs || !f.Loaded()) continue;
    for (int page = 1; page <= tabs->TabCount(); ++page) {
      audit.step(f.Name() + " page " + std::to_string(page), [&] { tabs->SetSelectedTab(page); });
      audit.form(f, "page " + std::to_string(page));
    }
  }
}

// The Zadovud window with a data file open, so that its pages let the user
// in, with the two optional pages present and an added object, and the states
// that change a page's layout: the conversion panel and the names column.
void ExpressPages(Audit& audit, tk::Form& f, const QString& work, const std::string& state = {}) {
  auto* express = dynamic_cast<FExpress*>(&f);
  if (!express) return;
  audit.step("Zadovud data file", [&] {
    const QString path = work + "/audit.don";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("1 2 3\r\n4 5 6\r\n") < 0)
      throw std::runtime_error("cannot write " + path.toStdString());
    file.close();
    express->OuvrirFichierDonneesExpress(path.toStdString(), 0, -1);
    express->CaseSauvegarde(0).SetValue(tk::vbChecked);
    express->CaseTransformations(0).SetValue(tk::vbChecked);
    express->TxtObjets(2).SetText("1");
  });
  for (int16_t page = 1; page <= 8 && f.Loaded(); ++page) {
    audit.step("Zadovud page " + std::to_string(page), [&] {
      express->CFenetre.SetSelectedTab(page);
      if (express->PageCourante != page)
        throw std::runtime_error("the window stays on page " + std::to_string(express->PageCourante));
    });
    audit.form(f, state + "page " + std::to_string(page));
    if (page == 2) {
      audit.step("Zadovud conversion panel", [&] { express->BoutonEditeurDonnees(2).Click(); });
      audit.form(f, state + "page 2 conversion");
    }
    if (page == 7) {
      audit.step("Zadovud names column", [&] { express->CaseONoms.SetValue(tk::vbChecked); });
      audit.form(f, state + "page 7 names");
    }
  }
}

// The mixture prior of a proportion as its opener shows it: the proportions
// window's prior button lays out its rows and its data row.
void ProportionMixture(Audit& audit, tk::Form& f) {
  auto* proportions = dynamic_cast<Dosterk*>(&f);
  if (!proportions) return;
  audit.step("the mixture prior", [&] { proportions->BoutonApriori(1).Click(); });
  tk::Form& mixture = FeuilleMelangeProp();
  if (!mixture.Loaded()) return;
  audit.form(mixture);
  EveryOption(audit, mixture);
  CalculatorOver(audit, mixture);
  audit.step("closing " + mixture.Name(), [&] { mixture.Unload(); });
}

// The proportions window's options as a user reaches them: each one shown
// with every frame it stands in chosen, then each option that choice brought
// into view, since a plan, a model or a statement shows frames of their own.
void ProportionRevealedOptions(Audit& audit, tk::Form& f, const std::string& state) {
  if (!dynamic_cast<Dosterk*>(&f)) return;
  auto reachable = [&f] {
    std::vector<tk::OptionButton*> options;
    for (tk::Control* c : ControlsOf(f))
      if (auto* option = dynamic_cast<tk::OptionButton*>(c); option && Reachable(f, *option)) options.push_back(option);
    return options;
  };
  auto label = [](const tk::OptionButton& o) {
    return o.Name() + (o.Index() >= 0 ? "(" + std::to_string(o.Index()) + ")" : "");
  };
  const std::vector<tk::OptionButton*> shown = reachable();
  for (tk::OptionButton* first : shown) {
    if (!f.Loaded() || !Reachable(f, *first)) continue;
    const std::string name = state + label(*first) + " then ";
    audit.step(f.Name() + " " + label(*first), [&] { first->SetValue(true); });
    for (tk::OptionButton* second : reachable()) {
      if (std::find(shown.begin(), shown.end(), second) != shown.end() || !Reachable(f, *second)) continue;
      audit.step(f.Name() + " " + name + label(*second), [&] { second->SetValue(true); });
      audit.form(f, name + label(*second));
    }
  }
}

// The distribution window computed, then its axis dialog (audited as it shows)
// with the bounds of the curve drawn.
void DistributionAxes(Audit& audit, tk::Form& f) {
  auto* explorer = dynamic_cast<Orvique*>(&f);
  if (!explorer) return;
  audit.step("computing the distribution", [&] { explorer->Calcule.Click(); });
  audit.form(f, "computed");
  audit.step("the axis dialog", [&] { explorer->BoutonOptions.Click(); });
}

// The numbered windows of every kind, with their modes and pages.
void NumberedWindows(Audit& audit, frmMdi& main, const QString& work) {
  for (const char* kind : {"D", "E", "C", "S", "B", "P", "V", "L", "F", "H"}) {
    tk::Form* f = nullptr;
    audit.step(std::string("opening a window of kind ") + kind, [&] {
      // Data, Zadovud, command and output windows take a number here and are shown by their opener.
      const std::string k = kind;
      TableFenetres* table = k == "D" ? &FenetresDonnees : k == "E" ? &FenetresExpress
                           : k == "C" ? &FenetresCommandes : k == "S" ? &FenetresSorties : nullptr;
      if (!OuvreNouvelleFenetre(kind, table ? -1 : 0)) return;
      if (!table) {
        f = ActiveChild(main);
        return;
      }
      const int n = k == "D" ? NumeroDonnees : k == "E" ? NumeroExpress : k == "C" ? NumeroCommandes : NumeroSortie;
      f = &(*table)(n);
      f->Show(0);
    });
    if (!f) continue;
    // The frame with the child in its normal state, then each state of the child.
    audit.form(main, std::string("with a window of kind ") + kind);
    for (const int state : {tk::vbNormal, tk::vbMaximized}) {
      const std::string name = state == tk::vbMaximized ? "maximised " : "";
      // A child opens maximised while another is (the data window opens so):
      // its normal state is set before it is looked at.
      audit.step((state == tk::vbMaximized ? "maximising " : "restoring ") + f->Name(),
                 [&] { f->SetWindowState(state); });
      if (!f->Loaded()) break;
      audit.form(*f, name);
      MeansModes(audit, *f, name);
      CalculatorOver(audit, *f);
      ExpressPages(audit, *f, work, name);
      ProportionMixture(audit, *f);
      ProportionRevealedOptions(audit, *f, name);
      Pages(audit, *f);
      EveryOption(audit, *f, name);
      EveryCheck(audit, *f, name);
    }
    DistributionAxes(audit, *f);
    audit.step("closing the windows", CloseChildren);
  }
  // The means window in flash mode, in both states.
  audit.step("the means window in flash mode", [&] { main.MenuQuilvarEclair.Click(); });
  if (tk::Form* f = ActiveChild(main)) {
    for (const int state : {tk::vbNormal, tk::vbMaximized}) {
      const std::string name = std::string("flash ") + (state == tk::vbMaximized ? "maximised " : "");
      audit.step("flash " + std::to_string(state), [&] { f->SetWindowState(state); });
      if (!f->Loaded()) break;
      audit.form(*f, name);
      EveryOption(audit, *f, name);
      EveryCheck(audit, *f, name);
    }
  }
  audit.step("closing the windows", CloseChildren);
  // The coverage window of each model, and the tutor windows, from the menus.
  for (int model = 1; model <= 4; ++model) {
    audit.step("coverage model " + std::to_string(model), [&] { main.MenuCouvertureModele(model).Click(); });
    if (tk::Form* f = ActiveChild(main)) {
      audit.form(*f, "model " + std::to_string(model));
      EveryOption(audit, *f);
    }
    audit.step("closing the windows", CloseChildren);
  }
  for (int tutor = 1; tutor <= 5; ++tutor) {
    audit.step("tutor window " + std::to_string(tutor), [&] { main.MenuDidac(tutor).Click(); });
    if (tk::Form* f = ActiveChild(main)) {
      audit.form(*f, "tutor " + std::to_string(tutor));
      EveryOption(audit, *f);
    }
    audit.step("closing the windows", CloseChildren);
  }
}

// A child maximised over an output window, then closed: the output window,
// in its turn, must stand inside the window area.
void FrameAfterAMaximisedChild(Audit& audit, frmMdi& main) {
  for (const char* kind : {"B", "P", "V", "L", "F", "H"}) {
    audit.step("an output window", [] {
      if (OuvreNouvelleFenetre("S", -1)) FenetresSorties(NumeroSortie).Show(0);
    });
    tk::Form* f = nullptr;
    audit.step(std::string("a maximised window of kind ") + kind, [&] {
      if (!OuvreNouvelleFenetre(kind, 0)) return;
      f = ActiveChild(main);
      if (f) f->SetWindowState(tk::vbMaximized);
    });
    if (f) audit.step("closing " + f->Name(), [&] { f->Unload(); });
    audit.form(main, std::string("after a maximised window of kind ") + kind);
    if (tk::Form* left = ActiveChild(main)) audit.form(*left, std::string("after a maximised window of kind ") + kind);
    audit.step("closing the windows", CloseChildren);
  }
}

// The frame maximised, as a user gives it the screen, with the Zadovud
// window and its pages in it: the pages' lowest frames follow the larger area.
// A window manager gives the size a moment later; a display without one gives none.
void FrameMaximised(Audit& audit, frmMdi& main, const QString& work) {
  const QSize before = main.outer()->size();
  audit.step("maximising the frame", [&] { main.SetWindowState(tk::vbMaximized); });
  QElapsedTimer waited;
  waited.start();
  while (main.outer()->size() == before && waited.elapsed() < 2000) {
    QApplication::processEvents();
    QThread::msleep(20);
  }
  audit.form(main, "maximised");
  tk::Form* f = nullptr;
  audit.step("a Zadovud window in the maximised frame", [&] {
    if (!OuvreNouvelleFenetre("E", -1)) return;
    f = &FenetresExpress(NumeroExpress);
    f->Show(0);
  });
  if (f) {
    audit.form(*f, "in the maximised frame");
    ExpressPages(audit, *f, work, "in the maximised frame ");
  }
  audit.step("closing the windows", CloseChildren);
  audit.step("restoring the frame", [&] { main.SetWindowState(tk::vbNormal); });
  QApplication::processEvents();
}

// The toolbar's calculator and operation buttons, then the windows closed
// from the menu: nothing they leave stands over the menu bar.
void OperationButtons(Audit& audit, frmMdi& main) {
  for (int button = 38; button <= 41; ++button) {
    audit.step("toolbar button " + std::to_string(button), [&] { main.Outils.ButtonClick(main.Outils.Buttons(button)); });
    audit.form(main, "toolbar button " + std::to_string(button));
    audit.step("ending the drag", [&] { main.operation(button - 38).Drag(0); });
  }
  audit.step("closing every window", [&] { main.MenuEcran(6).Click(); });
  audit.form(main, "windows closed");
}

// The windows of which the program has one, each shown as it is designed.
// The start dialog's language buttons switch the program's language: it is
// set back after each window.
void SingleWindows(Audit& audit, frmMdi& main, int language) {
  const std::function<tk::Form&()> windows[] = {
      [] () -> tk::Form& { return DialogueAstuces(); },
      [] () -> tk::Form& { return DialogueApropos(); },
      [] () -> tk::Form& { return DialogueNotations(); },
      [] () -> tk::Form& { return Calculatrice(); },
      [] () -> tk::Form& { return Recherche(); },
      [] () -> tk::Form& { return Internet(); },
      [] () -> tk::Form& { return SortieSimple(); },
      [] () -> tk::Form& { return ListeGene(); },
      [] () -> tk::Form& { return FeuilleDensite(); },
      [] () -> tk::Form& { return FeuilleImpression(); },
      [] () -> tk::Form& { return FeuilleListeDis(); },
      [] () -> tk::Form& { return FeuilleKaduni(); },
      [] () -> tk::Form& { return FenetrePIF(); },
      [] () -> tk::Form& { return DialogueEchelle(); },
      [] () -> tk::Form& { return FenetrePrediction(); },
      [] () -> tk::Form& { return FenetreLimites(); },
      [] () -> tk::Form& { return FenetreStatistiques(); },
      [] () -> tk::Form& { return FeuilleMelangeMoyenne(); },
      [] () -> tk::Form& { return FeuillePoissonStrate(); },
      [] () -> tk::Form& { return FeuilleEchantillonsDensite(); },
      [] () -> tk::Form& { return FenetreRegression(); },
      [] () -> tk::Form& { return DialoguePlan(); },
      [] () -> tk::Form& { return FenetreImport(); },
      [] () -> tk::Form& { return FenetreTirages(); },
      [] () -> tk::Form& { return OrviqueOptions(); },
      [] () -> tk::Form& { return Dialogue(); },
      [] () -> tk::Form& { return AfficheMessage(); },
  };
  for (const auto& window : windows) {
    tk::Form* f = nullptr;
    audit.step("a single window", [&] {
      f = &window();
      f->Show(0);
    });
    // A window that closes itself at once, for want of what it shows, is not looked at.
    if (!f || !f->Loaded()) continue;
    audit.form(*f);
    Pages(audit, *f);
    EveryOption(audit, *f);
    if (f->Name() != "Calc") CalculatorOver(audit, *f);
    audit.step("closing " + f->Name(), [&] { f->Unload(); });
    // The calculator opened over the window would stay, and the switch would
    // be refused for it: the rest of the pass would run in the other
    // language under the main window's captions of this one.
    if (Langue != language) {
      audit.step("closing the windows", CloseChildren);
      audit.step("language again", [&] { main.MenuLangue(language).Click(); });
    }
  }
}

// The legend editor is always opened on one of its two pages, which place
// its frames; as loaded, before either, no user sees it.
void LegendEditor(Audit& audit) {
  for (int16_t page : {0, -1}) {
    Etiquettes* e = nullptr;
    audit.step("the legend editor", [&] {
      e = &FeuilleEtiquettes();
      e->InitLegende(page, FeuilleDensite());
      e->Show(0);
    });
    if (!e || !e->Loaded()) continue;
    audit.form(*e, page == 0 ? "caption" : "values");
    EveryOption(audit, *e);
    audit.step("closing " + e->Name(), [&] { e->Unload(); });
  }
  audit.step("closing the plot window", [] { FeuilleDensite().Unload(); });
}

}  // namespace

int main(int argc, char** argv) {
  // Line by line, so that what was found is kept whatever becomes of the run.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Offscreen, a screen of the size the windows are looked at on, which the
  // main window's first size is bounded by.
  QTemporaryDir screen;
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    const QString path = screen.path() + "/screen.json";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "audit", "x": 0, "y": 0, "width": 1280, "height": 900,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0) {
      std::fprintf(stderr, "layout audit: cannot write %s\n", path.toLocal8Bit().constData());
      return 2;
    }
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
  }
  QApplication app(argc, argv);
  tarvo::tk::InstallErrorReports();
  const QStringList arguments = app.arguments();
  const bool requireFonts = arguments.contains("--require-fonts");
  const qsizetype shotsAt = arguments.indexOf("--shots");
  const QString shots = shotsAt > 0 && shotsAt + 1 < arguments.size() ? arguments[shotsAt + 1] : QString();
  if (!MappedFacesInstalled()) {
    std::printf("layout: Liberation Sans, Serif and Mono are not installed (Debian fonts-liberation2)\n");
    if (requireFonts) return 77;
  }
  // A settings store and a working folder of the audit's own, and the
  // libraries of the build beside the folder of this program.
  QTemporaryDir settings, work;
  tk::SetSettingsFolder(settings.path().toStdString());
  qputenv("TARVO_WORKDIR", work.path().toUtf8());
  const std::string bin = tarvo::ProgramFolder() + "/..";
  tarvo::SetLibraryFolder(bin);
  SetElemfnFolder(bin);
  SetSfcoreFolder(bin);
  SetPoiscalcFolder(bin);
  SetNratcalcFolder(bin);
  SetBinci2Folder(bin);
  SetSamplrFolder(bin);
  tk::testing::SetUnattended(true);

  InstalleProgramme();
  Audit audit(shots);
  frmMdi main;
  // The start dialog in the language it opens in, then run.
  QTimer::singleShot(0, [&] {
    Astuces& start = DialogueAstuces();
    audit.form(start);
    start.BoutonOK.Click();
  });
  main.Load();
  if (!main.Loaded()) {
    std::fprintf(stderr, "layout audit: the main window did not open\n");
    return 2;
  }
  ModalWatch watch(audit);
  for (int language : {0, 1}) {
    audit.step("closing the windows", CloseChildren);
    audit.step("language " + std::to_string(language), [&] { main.MenuLangue(language).Click(); });
    audit.form(main);
    NumberedWindows(audit, main, work.path());
    FrameAfterAMaximisedChild(audit, main);
    FrameMaximised(audit, main, work.path());
    OperationButtons(audit, main);
    SingleWindows(audit, main, language);
    LegendEditor(audit);
  }
  audit.step("closing the windows", CloseChildren);
  std::printf("layout: %d clipped, %d overlapping\n", audit.clipped(), audit.overlapping());
  std::fprintf(stderr, "layout audit: %zu forms looked at\n", audit.forms());
  std::fflush(stdout);
  // A window that refused to close (it asks to save what it holds) stays in
  // its kind's table, which outlives the application object: the run ends here,
  // so the audit's own folders go first.
  settings.remove();
  work.remove();
  std::_Exit(audit.clipped() + audit.overlapping() == 0 ? 0 : 1);
}
