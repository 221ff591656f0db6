// The two manual windows: Internet, a child window of the frame (not one of
// the numbered kinds), and InternetExterne, a window of its own. Each shows
// the manual documents of the help folder under its guide bar.
#pragma once

#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/document_view.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/support/windows/main_window_seams.h"

// The authors' web page that InitSiteZEP opens: Tarvo has none.
inline constexpr const char* AdresseSiteAuteurs = "";

class FenetreInternet : public tarvo::tk::Form, public FenetreManuel {
 public:
  // externe: InternetExterne, a window of its own; else Internet, a child of the frame.
  explicit FenetreInternet(bool externe);

  // Shows the document of the code (a series letter, then its number).
  void InitManuelZEP(const std::string& Q) override;
  // Shows the authors' web page, without the guide bar.
  void InitSiteZEP();

  std::string StartingAddress;

  tarvo::tk::PictureBox Etimanuel{this, "Etimanuel"};
  tarvo::tk::CommandButton BoutonAvantPropos{this, "BoutonAvantPropos"};
  tarvo::tk::CommandButton BoutonGuideExpress{this, "BoutonGuideExpress"};
  tarvo::tk::CommandButton BoutonGuide{this, "BoutonGuide"};
  tarvo::tk::CommandButton BoutonProcedures{this, "BoutonProcedures"};
  tarvo::tk::CommandButton BoutonFormules{this, "BoutonFormules"};
  tarvo::tk::CommandButton BoutonCommandes{this, "BoutonCommandes"};
  tarvo::tk::CommandButton BoutonBibliographie{this, "BoutonBibliographie"};
  tarvo::tk::CommandButton BoutonFermer{this, "BoutonFermer"};
  tarvo::tk::DocumentView WebBrowser{this, "WebBrowser"};
  tarvo::tk::Label EtiPatientez{this, "EtiPatientez"};

 protected:
  void Design() override;

 private:
  void Charge();
  void Redimensionne();
  void MontreSousMenu(tarvo::tk::CommandButton& bouton, tarvo::tk::Menu& menu);
  bool externe_;
  // The waiting label has been shown in this life of the window.
  bool patiente_ = false;
};

// The program's two manual windows.
FenetreInternet& Internet();
FenetreInternet& InternetExterne();
// Plugs both into the seams through which OuvreDocumentManuel reaches them.
void InstalleFenetresManuel();

// The guide bar's captions, the same in both languages.
void TextesInternet(FenetreInternet& f);
