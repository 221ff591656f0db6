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

// Supplies the interpretation window. While it is unset, or when it returns null, AffichePIF ends
// without a message, though the shared coordinate arrays have been refilled by then.
std::function<ContratInterpretation*()> FenetreInterpretation;
// Recomputed by AffichePIF for the clicked curve, -1 for available and 0 for not; it describes the
// latest click, not a lasting property of the window.
int16_t FrequentistesDisponibles = 0;

namespace {

// The one component of a descriptor as the mixture arrays of the window.
// The law of a descriptor under its code: one component.
LoiMelange UneComposante(const std::string& code, const Descripteur& d) {
  LoiMelange loi;
  loi.Code = code;
  // The arrays are filled from position 1, matching the numbering of the descriptor. P[1] to P[4]
  // are the parameters, P[5] the noncentrality, P[6] the position and P[7] the scale; changing
  // this order would silently describe another distribution.
  loi.Dimensionne(1);
  loi.Poids[1] = d.Poids;
  loi.Param1[1] = d.P[1];
  loi.Param2[1] = d.P[2];
  loi.Param3[1] = d.P[3];
  loi.Param4[1] = d.P[4];
  loi.NonCentre[1] = d.P[5];
  loi.Position[1] = d.P[6];
  loi.Echelle[1] = d.P[7];
  return loi;
}

// A curve picture as the interpretation window receives it.
CourbeDessinee Dessinee(const tk::PictureBox& p) {
  // Hauteur is the height of the control itself, whereas the Scale values are the coordinates the
  // curve was drawn in; the two are not interchangeable.
  return {.Image = p.Image(), .ScaleLeft = p.ScaleLeft(), .ScaleTop = p.ScaleTop(), .ScaleWidth = p.ScaleWidth(),
          .ScaleHeight = p.ScaleHeight(), .Hauteur = p.Height()};
}

}  // namespace

// Takes a curve number, collects the coordinates, the distribution and the options for it, passes
// them to the interpretation window in one structure and then shows that window. Pictures 4 and 5
// are the distance views of 1 and 3, so they are first brought back to those; Index is changed for
// the caller as well.
void Quilvar::AffichePIF(int16_t& Index) {
  if (Index == 4) Index = 1;
  if (Index == 5) Index = 3;
  bool appel = false;
  ContratInterpretation* fenetre = nullptr;
  try {
    tk::Colour Fond = Courbe(Index).BackColor();
    // A hidden box may still be checked from an earlier mode, so it counts only while visible.
    int16_t Initiale = CaseInitiale.Checked() && CaseInitiale.Visible() ? -1 : 0;
    // Needs curve 1 or 3, a single variable, mode 6 or 7 or the first equality option, and no
    // initial distribution. Curve 1 with one variable in mode 6 gives -1; curve 2 gives 0 whatever
    // the rest.
    FrequentistesDisponibles =
        (Index == 1 || Index == 3) && NombreVariables == 1 &&
                (ModeEntree == 6 || ModeEntree == 7 || OptionEgalite(1).Value()) && Initiale == 0
            ? -1
            : 0;
    double VR = PlusPetit(DlComparaison, NombreVariables);

    // Without drawn curves the next line would read outside the table. The error raised here
    // reaches the catch below and is displayed like any other.
    if (TableCourbes.empty()) vb::Raise(vb::err::Subscript);
    // Position 0 of a curve is not used, so a row of 201 values gives 200 points, copied from 1 to
    // 200.
    const int n = int(TableCourbes[1].size()) - 1;
    CoordonneesCourbe.Redimensionne(1, n);
    for (int i = 1; i <= n; ++i) CoordonneesCourbe(i) = TableCourbes.at(size_t(Index)).at(size_t(i));
    CoordonneesEcart.Redimensionne(1, n);
    // The companion of curve 1 is 4, that of curve 3 is 5, and curve 2 has none. Its points are
    // copied only if it was drawn.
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
      // Decides which view is interpreted. With P[1] above 1 or the first option selected it is
      // the effect itself, otherwise its distance to the observed effect. With P[1] at 1, neither
      // option selected and no second curve drawn, there is nothing to interpret and the method
      // ends.
      const bool formeA = finale.P[1] > 1 || optionA;
      if (!formeA && trace == 0 && !optionB) return;
      if (formeA && Index == 3 && ModeCorrelation != 0) {
        // finale is a reference, so the hypothesis value is written into the window's own
        // descriptor. This must happen before UneComposante copies the parameters below.
        finale.P[4] = LitNombre(TexteHypoR);
        xCorrel = OptionH(1).Value() ? 1 : OptionH(2).Value() ? 2 : 3;
      }
      // With P[1] at 1 the effect view is passed without its companion; above 1 the mark of the
      // second curve goes along.
      int16_t UnEcartA = finale.P[1] == 1 ? 0 : trace;
      int16_t CFrequentistesB = 0;
      double EffetZero = 0;
      std::string TitreEcart = Dis(j).Tag();
      // A copy: the set-up writes the curve's own symbol into it.
      std::string DisLabelEcart = SymbolesCourbes[size_t(j)];
      const LoiMelange loi = UneComposante(CodesFinales[size_t(Index)], finale);
      appel = true;
      // k selects the values of the clicked curve, e those of the second set of bounds. In the
      // effect view both are the same; for curve 3 in the distance view k is 3 and e is 5, so
      // DisMinimumE is read from BorneInf[5].
      const size_t k = size_t(Index), e = size_t(formeA ? Index : j);
      const CourbeDessinee courbe = Dessinee(Courbe(Index)), courbeEcart = Dessinee(Courbe(j));
      EntreeInterpretation entree{.Feuille = *this,
                                  .LaCourbe = courbe,
                                  .UnEcart = formeA ? UnEcartA : trace,
                                  .LaCourbe2 = courbeEcart,
                                  .Titre = Titre,
                                  .TitreEcart = TitreEcart,
                                  .DisLabel = SymbolesCourbes[k],
                                  .DisLabelEcart = DisLabelEcart,
                                  .DisTag = Titres[k],
                                  .DisTagEcart = Titres[size_t(j)],
                                  .CDistri = CDistri,
                                  .Fond = Fond,
                                  .Initiale = Initiale,
                                  .xCorrel = xCorrel,
                                  .FRepartition = TypeCourbe,
                                  .F = RapportFinal,
                                  .VoirS = VoirS,
                                  .EtyS = EtyS,
                                  .CPrediction = CPrediction,
                                  .CFrequentistes = formeA ? FrequentistesDisponibles : CFrequentistesB,
                                  .AutoCalculeEnonce = AutoCalculeEnonce,
                                  .R = NombreVariables,
                                  .VR = VR,
                                  .Loi = loi,
                                  .D = DecalagesFinales[k],
                                  .E = FacteursFinales[k],
                                  .EffetObs = Index == 1 ? LocalisationFinale : EffetZero,
                                  .Centre = CentresCourbes[k],
                                  .CentreEcart = CentresCourbes[size_t(j)],
                                  .DisMinimum = BorneInf[k],
                                  .DisMaximum = BorneSup[k],
                                  .DisMinimumE = BorneInf[e],
                                  .DisMaximumE = BorneSup[e],
                                  .Minabscisse = AbscisseMin[k],
                                  .Maxabscisse = AbscisseMax[k],
                                  .MinabscisseE = AbscisseMin[e],
                                  .MaxabscisseE = AbscisseMax[e],
                                  .Coordonnees = CoordonneesCourbe,
                                  .Coordonnees2 = CoordonneesEcart,
                                  .dec = NombreDecimales};
      fenetre->InitialisePIF(entree);
    } else if (Index == 2) {
      // Curve 2 has no distance view: the second curve's texts are empty, its mark is 0, and the
      // picture and the bounds of curve 2 fill both places of the structure.
      int16_t UnEcart = 0, CFrequentistes = 0;
      std::string TitreEcart, DisLabelEcart, DisTagEcart;
      double EffetObs = 0, CentreEcart = 0;
      const LoiMelange loi = UneComposante(CodesFinales[2], Finale2);
      // Tells the end of the method that a set-up was started; an Index outside 1 to 3 would leave
      // it false and show nothing.
      appel = true;
      const CourbeDessinee courbe = Dessinee(Courbe(2));
      EntreeInterpretation entree{.Feuille = *this,
                                  .LaCourbe = courbe,
                                  .UnEcart = UnEcart,
                                  .LaCourbe2 = courbe,
                                  .Titre = Titre,
                                  .TitreEcart = TitreEcart,
                                  .DisLabel = SymbolesCourbes[2],
                                  .DisLabelEcart = DisLabelEcart,
                                  .DisTag = Titres[2],
                                  .DisTagEcart = DisTagEcart,
                                  .CDistri = CDistri,
                                  .Fond = Fond,
                                  .Initiale = Initiale,
                                  .xCorrel = xCorrel,
                                  .FRepartition = TypeCourbe,
                                  .F = RapportFinal,
                                  .VoirS = VoirS,
                                  .EtyS = EtyS,
                                  .CPrediction = CPrediction,
                                  .CFrequentistes = CFrequentistes,
                                  .AutoCalculeEnonce = AutoCalculeEnonce,
                                  .R = NombreVariables,
                                  .VR = VR,
                                  .Loi = loi,
                                  .D = DecalagesFinales[2],
                                  .E = CentresCourbes[2],
                                  .EffetObs = EffetObs,
                                  .Centre = CentresCourbes[2],
                                  .CentreEcart = CentreEcart,
                                  .DisMinimum = BorneInf[2],
                                  .DisMaximum = BorneSup[2],
                                  .DisMinimumE = BorneInf[2],
                                  .DisMaximumE = BorneSup[2],
                                  .Minabscisse = AbscisseMin[2],
                                  .Maxabscisse = AbscisseMax[2],
                                  .MinabscisseE = AbscisseMin[2],
                                  .MaxabscisseE = AbscisseMax[2],
                                  .Coordonnees = CoordonneesCourbe,
                                  .Coordonnees2 = CoordonneesEcart,
                                  .dec = NombreDecimales};
      fenetre->InitialisePIF(entree);
    }
  } catch (const std::exception& e) {
    // The pointer is reset before the message, since the error may have come while an hourglass
    // was showing.
    tk::SetMousePointer(tk::vbDefault);
    AfficheErreurExecution(NumeroErreur(e));
    return;
  }
  // Shown only as the set-up left it: not after no set-up, nor after one
  // that closed the window at once.
  if (!appel || !fenetre->Feuille().Loaded()) return;
  AfficheFeuille(fenetre->Feuille(), 1);
  // The focus goes back to the first data box if it can receive it; a hidden or disabled box
  // cannot.
  if (Don(1).Enabled() && Don(1).Visible()) DonneFocus(Don(1));
}

void Quilvar::LieEvenementsEnonces() {
  Courbe.On(&tk::PictureBox::Click, [this](int i) {
    int16_t k = int16_t(i);
    // Picture 0 stands in for another curve, whose number is kept in its tag; a tag of "3" leads
    // to curve 3.
    if (k == 0) k = int16_t(vb::Val(Courbe(0).Tag()));
    AffichePIF(k);
  });
  // Shared by titles, messages and range labels, whose index is the curve number. The copy is
  // needed because AffichePIF may rewrite its argument, as for titles 4 and 5.
  auto affiche = [this](int i) {
    int16_t k = int16_t(i);
    AffichePIF(k);
  };
  Dis.On(&tk::PictureBox::Click, affiche);
  Message.On(&tk::Label::Click, affiche);
  MinAbs.On(&tk::Label::Click, affiche);
  MaxAbs.On(&tk::Label::Click, affiche);
}
