/*
 * Builds the two manual windows from one class, where externe_ chooses between a dialog with the
 * browser below the bar and a child with the bar over it. Design lays the controls out, Charge
 * then sizes them and writes the captions, and InitManuelZEP turns a code into a file for the
 * browser. The bar's buttons call InitManuelZEP, pop up a guide menu of the frame, or unload the
 * window.
 */
#include "app/mainwindow/manual_windows.h"

#include <QPixmap>

#include "app/mainwindow/help_access.h"
#include "app/mainwindow/model_frame.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/surface.h"
#include "app/support/file_operations.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

constexpr int kHauteurBarre = 540;
// Eight buttons of 1300 end at 10400, inside the bar's first width of 10500, and their 500 leaves
// 40 of the bar's height free.
constexpr int kLargeurBouton = 1300, kHauteurBouton = 500;

// A small book in the series' colour; a cross for the close button.
QPixmap ImageBouton(tk::Colour couleur, bool croix) {
  tk::Bitmap b(16, 16);
  b.SetScaleMode(tk::vbPixels);
  b.Line(0, 0, 15, 15, tk::RGB(240, 240, 240), tk::LineKind::FilledBox);
  if (croix) {
    b.SetDrawWidth(2);
    b.Line(3, 3, 12, 12, couleur);
    b.Line(12, 3, 3, 12, couleur);
  } else {
    b.Line(2, 1, 13, 14, couleur, tk::LineKind::FilledBox);
    b.Line(5, 3, 12, 12, tk::RGB(255, 255, 255), tk::LineKind::FilledBox);
    for (int y : {5, 7, 9}) b.Line(6, y, 11, y, tk::RGB(120, 120, 120));
  }
  return QPixmap::fromImage(b.Image().scaled(10, 10, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// A guide submenu of the frame, which the bar's buttons need.
tk::Menu& Guide(SousMenuManuel menu) {
  CadreModele* cadre = CadreDuModele();
  // The function returns a reference, so a missing frame cannot be told by null; it raises error
  // 91, object variable not set.
  if (!cadre) vb::Raise(91);
  return cadre->Guide(menu);
}

}  // namespace

FenetreInternet& Internet() {
  static FenetreInternet window(false);
  return window;
}

FenetreInternet& InternetExterne() {
  static FenetreInternet window(true);
  return window;
}

void InstalleFenetresManuel() {
  // Each call builds its static window the first time, so both exist from here on and the stored
  // addresses hold until the program ends.
  FenetresPrincipales.Internet = &Internet();
  FenetresPrincipales.InternetExterne = &InternetExterne();
}

FenetreInternet::FenetreInternet(bool externe)
    : Form(externe ? "InternetExterne" : "Internet", externe ? tk::FormKind::Dialog : tk::FormKind::MdiChild),
      externe_(externe) {
  LoadEvent = [this] { Charge(); };
  Resize = [this] { Redimensionne(); };
  // Unloading does not destroy the static object, so the flag is reset by hand; the next
  // InitManuelZEP shows the waiting label again.
  UnloadEvent = [this](int&) { patiente_ = false; };
  WebBrowser.DocumentComplete = [this] { EtapeSansException([this] { SetCaption(WebBrowser.LocationName()); }); };
  BoutonAvantPropos.Click = [this] { InitManuelZEP("A"); };
  BoutonBibliographie.Click = [this] { InitManuelZEP("B"); };
  BoutonGuideExpress.Click = [this] { MontreSousMenu(BoutonGuideExpress, Guide(SousMenuManuel::GuideExpress)); };
  BoutonGuide.Click = [this] { MontreSousMenu(BoutonGuide, Guide(SousMenuManuel::Guide)); };
  BoutonProcedures.Click = [this] { MontreSousMenu(BoutonProcedures, Guide(SousMenuManuel::Procedures)); };
  BoutonFormules.Click = [this] { MontreSousMenu(BoutonFormules, Guide(SousMenuManuel::Formules)); };
  BoutonCommandes.Click = [this] { MontreSousMenu(BoutonCommandes, Guide(SousMenuManuel::Commandes)); };
  BoutonFermer.Click = [this] { DechargeFeuille(*this); };
}

void FenetreInternet::Design() {
  SetCaption(Name());
  Move(0, 0, 11000, 8000);
  Etimanuel.Move(0, 0, 10500, kHauteurBarre);
  Etimanuel.SetBorderStyle(0);
  struct Bouton {
    tk::CommandButton* bouton;
    tk::Colour couleur;
    bool croix;
  };
  const Bouton boutons[] = {{&BoutonAvantPropos, tk::RGB(90, 90, 160), false},
                            {&BoutonGuideExpress, tk::RGB(0, 120, 60), false},
                            {&BoutonGuide, tk::RGB(0, 90, 150), false},
                            {&BoutonProcedures, tk::RGB(150, 90, 0), false},
                            {&BoutonFormules, tk::RGB(130, 0, 110), false},
                            {&BoutonCommandes, tk::RGB(160, 30, 30), false},
                            {&BoutonBibliographie, tk::RGB(90, 70, 40), false},
                            {&BoutonFermer, tk::RGB(190, 0, 0), true}};
  int left = 0;
  for (const Bouton& b : boutons) {
    b.bouton->Move(left, 0, kLargeurBouton, kHauteurBouton);
    b.bouton->SetContainer(Etimanuel);
    b.bouton->SetFontSize(7);
    b.bouton->SetPicture(ImageBouton(b.couleur, b.croix));
    left += kLargeurBouton;
  }
  // Redimensionne keeps this top, so the choice made here lasts through resizing.
  WebBrowser.Move(0, externe_ ? kHauteurBarre : 0, 10500, 7000);
  // In the child window the bar lies over the browser's top.
  Etimanuel.ZOrder(0);
  EtiPatientez.SetCaption("PATIENTEZ...");
  EtiPatientez.SetFontSize(24);
  EtiPatientez.SetFontBold(true);
  // Autosize makes the label's width and height follow its text, which Redimensionne needs to
  // centre it.
  EtiPatientez.SetAutoSize(true);
  EtiPatientez.SetVisible(false);
}

void FenetreInternet::Charge() {
  EtapeSansException([this] {
    if (CadreModele* cadre = CadreDuModele()) SetIcon(cadre->Feuille().Icon());
  });
  EtapeSansException([this] { SetWindowState(tk::vbMaximized); });
  EtapeSansException([this] { Redimensionne(); });
  TextesInternet(*this);
}

void FenetreInternet::Redimensionne() {
  if (externe_ && WindowState() == tk::vbMinimized) return;
  EtapeSansException([this] {
    const int w = ScaleWidth(), h = ScaleHeight();
    Etimanuel.SetWidth(w);
    // The browser takes what is left below its top; with a height of 400 and a top of 540, max
    // gives 0 instead of -140.
    WebBrowser.Move(0, WebBrowser.Top(), w, std::max(0, h - WebBrowser.Top()));
    EtiPatientez.Move((w - EtiPatientez.Width()) / 2, (h - EtiPatientez.Height()) / 2);
  });
}

void FenetreInternet::InitManuelZEP(const std::string& Q) {
  tk::SetMousePointer(tk::vbHourglass);
  EtapeSansException([&] {
    // "B12" is looked up as series "B" and number "12", "A" as "A" with an empty number. The empty
    // code is tested first because substr(1) would throw on it.
    const std::string name = Q.empty() ? std::string() : NomDocumentManuel(Q.substr(0, 1), Q.substr(1));
    // A code outside the table leaves the window as it was.
    if (name.empty()) return;
    if (!patiente_) {
      patiente_ = true;
      WebBrowser.SetVisible(false);
      EtiPatientez.SetVisible(true);
      Refresh();
    }
    // InitSiteZEP may have hidden the bar.
    Etimanuel.SetVisible(true);
    const std::string path = FichierAide + "/" + name;
    if (!EstFichierAbsent(path)) WebBrowser.Navigate(path);
    else AfficheMessageFichier(6, 22, "", path);
    // Found or not, the wait is over: the browser shows what it holds.
    EtiPatientez.SetVisible(false);
    WebBrowser.SetVisible(true);
    Refresh();
    AfficheFeuille(*this, 0);
  });
  // Outside the step, so the early return for an unknown code, which leaves just the lambda, still
  // gets the normal pointer back.
  tk::SetMousePointer(tk::vbDefault);
}

void FenetreInternet::InitSiteZEP() {
  EtapeSansException([this] {
    Etimanuel.SetVisible(false);
    StartingAddress = AdresseSiteAuteurs;
    WebBrowser.Navigate(StartingAddress);
    AfficheFeuille(*this, 0);
  });
}

void FenetreInternet::MontreSousMenu(tk::CommandButton& bouton, tk::Menu& menu) {
  // The bar starts at 0, 0, so a button's place in it serves for the window: the third button, at
  // 2600, drops its menu at 2700, 500.
  EtapeSansException([&] { PopupMenu(menu, bouton.Left() + 100, bouton.Height()); });
}
