// The distribution window's spacing mode: public operations that no control
// starts; their texts are French in both languages.
#include <cmath>
#include <exception>

#include "app/explorer/spacing_statistic.h"
#include "app/explorer/spacing_tables.h"
#include "app/explorer/spacing_test_texts.h"
#include "app/explorer/windows/distribution_window.h"
#include "app/mainwindow/main_window.h"
#include "app/output/simple_results_window.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/number_display.h"
#include "app/support/numeric_constants.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The level and the search range of the estimated parameter.
double NiveauEspacement = 0.025;
// Besides being reset by SpecialEspacement, these bounds are replaced by those EstimeHn returns.
double BasEspacement = 0, HautEspacement = 100000;

void ProblemeTable() {
  tk::SetMousePointer(tk::vbDefault);
  tk::MsgBox("problème?", tk::vbOKOnly);
}

// Writes one row for each m from 2 to dernier, as soon as it is computed. If a row throws, the
// earlier rows stay in the results and the table stops there.
template <class Ligne>
void FaitTable(tk::Form& fenetre, int32_t dernier, Ligne ligne) {
  tk::SetMousePointer(tk::vbHourglass);
  try {
    for (int32_t m = 2; m <= dernier; ++m) {
      AjouteTexteResultats(fenetre, ligne(m));
      ActiveVisualiser();
    }
  } catch (const std::exception&) {
    ProblemeTable();
    return;
  }
  tk::SetMousePointer(tk::vbDefault);
}

}  // namespace

// Gives the spacing search its two outlets: messages go to a box and texts to the simple results
// window, whose menu is enabled at the same time.
void InstalleModeEspacement() {
  MessageRechercheEspacement = [](const std::string& text, const std::string& title) {
    tk::MsgBox(text, tk::vbOKOnly, title);
  };
  ResultatsEspacement = [](const std::string& text) {
    AjouteTexteResultats(SortieSimple(), text);
    ActiveVisualiser();
  };
}

void Orvique::SpecialEspacement() {
  const std::string action = CaseTest.Tag();
  if (action.empty()) return;
  NiveauEspacement = 0.025;
  BasEspacement = 0;
  HautEspacement = 100000;
  // Nothing fills the values beyond the two zeros yet.
  DonneesHn.assign(2, 0.0);

  std::string texte, titre;
  int16_t err = 0;
  if (action == "H") {
    // The tag is emptied before the work, so a request is served once.
    CaseTest.SetTag("");
    const double Hn = StatistiqueHn(DonneesHn);
    texte = "Hn = " + FormateNombre(Hn, -8);
    // The logarithm exists only for a positive Hn: 0.5 adds a line with 0.693..., while 0 shows
    // the first line alone.
    if (Hn > 0) texte += SautLigne + "-log(Hn) = " + FormateNombre(-std::log(Hn), -8);
    tk::MsgBox(texte, tk::vbOKOnly, "Hn");
    return;
  }
  if (action == "E" || action == "I") {
    CaseTest.SetTag("");
    const EstimationHn estimation =
        EstimeHn({.kind = action, .level = NiveauEspacement, .Bas = BasEspacement, .Haut = HautEspacement}, DonneesHn);
    BasEspacement = estimation.Bas;
    HautEspacement = estimation.Haut;
    texte = estimation.texte;
    err = estimation.err;
    titre = "Estimation";
  } else if (action == "T") {
    CaseTest.SetTag("");
    texte = TesteHn(DonneesHn, 0, err);
    titre = "Test";
  } else {
    return;
  }
  if (!texte.empty()) tk::MsgBox(texte, tk::vbOKOnly, titre);
}

// Rows for m from 2 to 20; the Phi2 table below goes up to 500.
void Orvique::FaireTableGamma() { FaitTable(*this, 20, LigneTableGamma); }

void Orvique::FaireTablePhi2() { FaitTable(*this, 500, LigneTablePhi2); }

double Orvique::SeuilPhi2(int32_t& LN, double) {
  tk::SetMousePointer(tk::vbHourglass);
  try {
    FormeGammaMoran(LN, kPiEcrit * kPiEcrit);
  } catch (const std::exception&) {
    ProblemeTable();
    return 0;
  }
  tk::SetMousePointer(tk::vbDefault);
  return 0;
}
