// The designed places and French texts of the tutor window's controls; the
// rows beyond the first are made by its set-up.
#include "app/mixtures/windows/melange.h"
#include "app/platform/toolkit/colors.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

constexpr int kRang1Melange = 700;

}  // namespace

void Melange::Design() {
  // Nothing is drawn while the design and the set-up write the boxes.
  EnInitialisation = -1;
  Move(0, 0, 11600, 7800);

  // The component rows: row 1 only, the set-up copies it.
  CadreDistributions.Move(100, 50, 6550, 4400);
  // Over the frame, not in it: option buttons in one container form one group.
  CadreModes.Move(150, 230, 5500, kBoite);
  CadreModes.SetBorderStyle(0);
  Place(CaseMelange.Load(0), CadreModes, 50, 15, 2500, 255);
  CaseMelange(0).SetCaption("une &Seule distribution");
  Place(CaseMelange.Load(1), CadreModes, 2650, 15, 2900, 255);
  Place(EtiqPoids, CadreDistributions, 450, 470, 850, 220);
  EtiqPoids.SetCaption("&Poids");
  Place(EtiqParametre.Load(1), CadreDistributions, 1350, 470, 900, 220);
  // Up to the slash that follows it, so that a long centred name does not run over it.
  Place(EtiqParametre.Load(2), CadreDistributions, 2100, 470, 1270, 220);
  Place(EtiqSlash, CadreDistributions, 3370, 470, 100, 220);
  EtiqSlash.SetCaption("\\");
  Place(EtiqPositionEchelle, CadreDistributions, 3450, 470, 1400, 220);
  for (tk::Label* l : {&EtiqPoids, &EtiqParametre(1), &EtiqParametre(2)}) l->SetAlignment(tk::vbCenter);
  Place(Trait.Load(0), CadreDistributions, 0, 0, 6550, 15);
  Trait(0).SetEnds(50, kRang1Melange - 40, 6500, kRang1Melange - 40);
  Place(Trait.Load(1), CadreDistributions, 0, 0, 6550, 15);
  Trait(1).SetEnds(50, kRang1Melange + 300, 6500, kRang1Melange + 300);
  // Up to the weight's box, clear of the frame's border: the indicator and "&10" at the smallest size.
  Place(CaseDistribution.Load(1), CadreDistributions, 30, kRang1Melange, 450, kBoite);
  CaseDistribution(1).SetValue(tk::vbChecked);
  Place(Poids.Load(1), CadreDistributions, 450, kRang1Melange, 850, kBoite);
  Place(Param1.Load(1), CadreDistributions, 1350, kRang1Melange, 900, kBoite);
  Place(Param2.Load(1), CadreDistributions, 2300, kRang1Melange + 1500, 1000, kBoite);
  Place(NonCentre.Load(1), CadreDistributions, 2300, kRang1Melange, 1000, kBoite);
  NonCentre(1).SetVisible(false);
  Place(Param3.Load(1), CadreDistributions, 3450, kRang1Melange, 1000, kBoite);
  Place(OptionDistribution.Load(1), CadreDistributions, 4550, kRang1Melange, 600, kBoite);
  Place(CaseDonnees, CadreDistributions, 4550, kRang1Melange, 1100, kBoite);
  CaseDonnees.SetCaption("&Données");
  Place(BoutonDonnees, CadreDistributions, 5700, kRang1Melange, 750, kBoite);
  BoutonDonnees.SetVisible(false);
  Place(BoutonPoids, CadreDistributions, 100, 3900, 1200, 300);
  Place(BoutonPermute, CadreDistributions, 5700, 150, 750, kBoite);
  BoutonPermute.SetCaption("1\\0");

  // Choices.
  CadreFinale.Move(6750, 80, 1650, 620);
  CadreFinale.SetBorderStyle(0);
  Place(OptionFinale.Load(0), CadreFinale, 50, 20, 1600, 255);
  OptionFinale(0).SetValue(true);
  Place(OptionFinale.Load(1), CadreFinale, 50, 340, 1600, 255);
  CadrePrediction.Move(8450, 300, 1600, 450);
  CadrePrediction.SetVisible(false);
  Place(NSupplement, CadrePrediction, 100, 130, 700, kBoite);
  Place(Ascenseur, CadrePrediction, 850, 130, 650, kBoite);
  CaseInitiale.Move(6800, 850, 2500, 255);
  CaseInitiale.SetValue(tk::vbChecked);
  CaseJeffreys.Move(6800, 1150, 4700, 255);
  // Shown with the data only.
  CaseInitiale.SetVisible(false);
  CaseJeffreys.SetVisible(false);
  CadreRepartition.Move(6750, 1450, 3500, 330);
  CadreRepartition.SetBorderStyle(0);
  for (int i = 1; i <= 3; ++i) Place(OptionRepartition.Load(i), CadreRepartition, 50 + 1150 * (i - 1), 30, 1100, 255);
  BoutonCalcule.Move(6800, 1900, 1300, 350);
  EtiDeci.Move(8250, 1960, 950, 220);
  Decimales.Move(9200, 1930, 400, kBoite);
  Ascens.Move(9650, 1930, 700, kBoite);
  BoutonGo.Move(10450, 1900, 1000, 350);
  for (int i = 0; i <= 3; ++i) operation.Load(i).Move(6800 + 420 * i, 2400, 350, 350);
  MessageInitiale.Move(8600, 2470, 2800, 220);
  MessageImpropre.Move(8600, 2470, 2800, 220);
  MessageImpropre.SetVisible(false);

  // The results list and the moments.
  CadreListe.Move(6800, 2850, 4650, 1600);
  CadreListe.SetVisible(false);
  Place(ListeResultats, CadreListe, 50, 150, 4200, 1400);
  Place(AgranditListeResultats, CadreListe, 4300, 150, 300, 300);
  ImageCadreMoments.Move(8800, 4600, 2650, 800);
  ImageCadreMoments.SetBorderStyle(0);
  ImageCadreMoments.SetVisible(false);
  Place(Etiqmoments.Load(1), ImageCadreMoments, 50, 50, 1600, 220);
  Place(Moy, ImageCadreMoments, 1650, 50, 1000, 220);
  Place(Etiqmoments.Load(2), ImageCadreMoments, 50, 400, 1600, 220);
  Place(Ety, ImageCadreMoments, 1650, 400, 1000, 220);

  // The curve panel.
  CadreCourbe.Move(100, 4550, 8600, 3000);
  CadreCourbe.SetBorderStyle(0);
  CadreCourbe.SetVisible(false);
  Place(Courbe, CadreCourbe, 0, 0, 8600, 2700);
  Place(BoutonTexte, Courbe, 60, 60, 330, 330);
  Place(BoutonBitmap, Courbe, 420, 60, 330, 330);
  Place(BoutonPressePapier, Courbe, 780, 60, 330, 330);
  Place(BoutonOK, Courbe, 60, 60, 330, 330);
  Place(Message.Load(0), Courbe, 1300, 80, 5000, 240);
  Message(0).SetVisible(false);
  MessageCourbe.Move(2500, 5800, 3500, 240);
  MessageCourbe.SetVisible(false);
  TraitCourbe.SetEnds(100, 7200, 8700, 7200);
  ImageDistri.Move(0, 0, 4000, 300);
  bof.Move(0, 0, 500, kBoite);
  ProprietesCommunes();
}
