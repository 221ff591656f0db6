// The way from a drawn distribution to its statements: the click on a
// curve, its title, its message or its range labels hands the distribution
// and the window's options to the interpretation window and shows it.
#include <exception>

#include "app/means/windows/means_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/support/number_display.h"
#include "app/support/windows/caught_errors.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

std::function<ContratInterpretation*()> FenetreInterpretation;
int16_t FrequentistesDisponibles = 0;

namespace {

// The one component of a descriptor as the mixture arrays of the window.
struct Melange {
  explicit Melange(Descripteur& d)
      : Poids(&d.Poids, 1), Param1(&d.P[1], 1), Param2(&d.P[2], 1), Param3(&d.P[3], 1), Param4(&d.P[4], 1),
        NonCentre(&d.P[5], 1), Position(&d.P[6], 1), Echelle(&d.P[7], 1) {}
  std::span<double> Poids, Param1, Param2, Param3, Param4, NonCentre, Position, Echelle;
};

// A curve picture as the interpretation window receives it.
CourbeDessinee Dessinee(const tk::PictureBox& p) {
  return {.Image = p.Image(), .ScaleLeft = p.ScaleLeft(), .ScaleTop = p.ScaleTop(), .ScaleWidth = p.ScaleWidth(),
          .ScaleHeight = p.ScaleHeight(), .Hauteur = p.Height()};
}

}  // namespace

void Quilvar::AffichePIF(int16_t& Index) {
  if (Index == 4) Index = 1;
  if (Index == 5) Index = 3;
  bool appel = false;
  ContratInterpretation* fenetre = nullptr;
  try {
    tk::Colour Fond = Courbe(Index).BackColor();
    int16_t Initiale = CaseInitiale.Checked() && CaseInitiale.Visible() ? -1 : 0;
    FrequentistesDisponibles =
        (Index == 1 || Index == 3) && NombreVariables == 1 &&
                (ModeEntree == 6 || ModeEntree == 7 || OptionEgalite(1).Value()) && Initiale == 0
            ? -1
            : 0;
    double VR = PlusPetit(DlComparaison, NombreVariables);

    if (TableCourbes.empty()) vb::Raise(vb::err::Subscript);
    const int n = int(TableCourbes[1].size()) - 1;
    CoordonneesCourbe.Redimensionne(1, n);
    for (int i = 1; i <= n; ++i) CoordonneesCourbe(i) = TableCourbes.at(size_t(Index)).at(size_t(i));
    CoordonneesEcart.Redimensionne(1, n);
    const int j = Index == 1 ? 4 : Index == 3 ? 5 : 0;
    if (j != 0 && SecondeCourbeTracee[size_t(Index)] != 0)
      for (int i = 1; i <= n; ++i) CoordonneesEcart(i) = TableCourbes.at(size_t(j)).at(size_t(i));

    double EtyS = vb::Val(Fin(2).Tag());
    fenetre = FenetreInterpretation ? FenetreInterpretation() : nullptr;
    if (fenetre == nullptr) return;

    int16_t CDistri = Index, xCorrel = 0, VoirS = CourbesAffichees[2] ? -1 : 0;
    int16_t CPrediction = CasePredictive.Checked() ? -1 : 0;
    std::string Titre = Dis(Index).Tag();
    if (Index == 1 || Index == 3) {
      const bool optionA = Index == 1 ? OptionDelta(1).Value() : OptionDeltaCal(1).Value();
      const bool optionB = Index == 1 ? OptionDelta(2).Value() : OptionDeltaCal(2).Value();
      Descripteur& finale = Finale(Index);
      int16_t& trace = SecondeCourbeTracee[size_t(Index)];
      const bool formeA = finale.P[1] > 1 || optionA;
      if (!formeA && trace == 0 && !optionB) return;
      if (formeA && Index == 3 && ModeCorrelation != 0) {
        finale.P[4] = LitNombre(TexteHypoR);
        xCorrel = OptionH(1).Value() ? 1 : OptionH(2).Value() ? 2 : 3;
      }
      int16_t UnEcartA = finale.P[1] == 1 ? 0 : trace;
      int16_t CFrequentistesB = 0;
      double EffetZero = 0;
      std::string TitreEcart = Dis(j).Tag();
      // A copy: the set-up writes the curve's own symbol into it.
      std::string DisLabelEcart = SymbolesCourbes[size_t(j)];
      Melange m(finale);
      appel = true;
      fenetre->InitialisePIF(
          *this, Dessinee(Courbe(Index)), formeA ? UnEcartA : trace, Dessinee(Courbe(j)), Titre, TitreEcart,
          SymbolesCourbes[size_t(Index)], DisLabelEcart, Titres[size_t(Index)], Titres[size_t(j)], CDistri, Fond,
          Initiale, xCorrel, TypeCourbe, RapportFinal, VoirS, EtyS, CPrediction,
          formeA ? FrequentistesDisponibles : CFrequentistesB, AutoCalculeEnonce, NombreVariables, VR,
          CodesFinales[size_t(Index)], m.Poids, m.Param1, m.Param2, m.Param3, m.Param4, m.NonCentre, m.Position,
          m.Echelle,
          DecalagesFinales[size_t(Index)], FacteursFinales[size_t(Index)], Index == 1 ? LocalisationFinale : EffetZero,
          CentresCourbes[size_t(Index)], CentresCourbes[size_t(j)], BorneInf[size_t(Index)], BorneSup[size_t(Index)],
          BorneInf[size_t(formeA ? Index : j)], BorneSup[size_t(formeA ? Index : j)], AbscisseMin[size_t(Index)],
          AbscisseMax[size_t(Index)], AbscisseMin[size_t(formeA ? Index : j)], AbscisseMax[size_t(formeA ? Index : j)],
          CoordonneesCourbe, CoordonneesEcart, NombreDecimales);
    } else if (Index == 2) {
      int16_t UnEcart = 0, CFrequentistes = 0;
      std::string TitreEcart, DisLabelEcart, DisTagEcart;
      double EffetObs = 0, CentreEcart = 0;
      Melange m(Finale2);
      appel = true;
      const CourbeDessinee courbe = Dessinee(Courbe(2));
      fenetre->InitialisePIF(*this, courbe, UnEcart, courbe, Titre, TitreEcart, SymbolesCourbes[2], DisLabelEcart,
                             Titres[2], DisTagEcart, CDistri, Fond, Initiale, xCorrel, TypeCourbe, RapportFinal, VoirS,
                             EtyS, CPrediction, CFrequentistes, AutoCalculeEnonce, NombreVariables, VR,
                             CodesFinales[2], m.Poids, m.Param1, m.Param2, m.Param3, m.Param4, m.NonCentre,
                             m.Position, m.Echelle, DecalagesFinales[2],
                             CentresCourbes[2], EffetObs, CentresCourbes[2], CentreEcart, BorneInf[2], BorneSup[2],
                             BorneInf[2], BorneSup[2], AbscisseMin[2], AbscisseMax[2], AbscisseMin[2], AbscisseMax[2],
                             CoordonneesCourbe, CoordonneesEcart, NombreDecimales);
    }
  } catch (const std::exception& e) {
    tk::SetMousePointer(tk::vbDefault);
    AfficheErreurExecution(NumeroErreur(e));
    return;
  }
  // Shown only as the set-up left it: not after no set-up, nor after one
  // that closed the window at once.
  if (!appel || !fenetre->Feuille().Loaded()) return;
  AfficheFeuille(fenetre->Feuille(), 1);
  if (Don(1).Enabled() && Don(1).Visible()) DonneFocus(Don(1));
}

void Quilvar::LieEvenementsEnonces() {
  Courbe.On(&tk::PictureBox::Click, [this](int i) {
    int16_t k = int16_t(i);
    if (k == 0) k = int16_t(vb::Val(Courbe(0).Tag()));
    AffichePIF(k);
  });
  auto affiche = [this](int i) {
    int16_t k = int16_t(i);
    AffichePIF(k);
  };
  Dis.On(&tk::PictureBox::Click, affiche);
  Message.On(&tk::Label::Click, affiche);
  MinAbs.On(&tk::Label::Click, affiche);
  MaxAbs.On(&tk::Label::Click, affiche);
}
