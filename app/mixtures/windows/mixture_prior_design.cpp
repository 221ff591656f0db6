// The designed places and French texts of the mixture-prior window's
// controls; the rows beyond the first are made by its set-up.
#include "app/mixtures/windows/mixture_prior_window.h"
#include "app/platform/toolkit/colors.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// Row 1 and the separator under the captions: the set-up puts the
// separator of the data row 320 x (Nd + 1) below it, between row Nd and the data row.
constexpr int kRang1Prior = 900;
constexpr int kTrait = 600;
constexpr int kLargeur = 7600;

}  // namespace

void MelangeProp::Design() {
  // Nothing is drawn while the design and the set-up write the boxes.
  EnInitialisation = -1;
  Move(0, 0, 12650, 8300);

  CadreDistributions.Move(100, 50, kLargeur, 4600);
  // Over the frame, not in it: option buttons in one container form one group.
  CadreModes.Move(150, 150, 6000, 270);
  CadreModes.SetBorderStyle(0);
  Place(CaseMelange.Load(0), CadreModes, 50, 10, 2600, 255);
  CaseMelange(0).SetCaption("une &Seule distribution");
  CaseMelange(0).SetValue(true);
  Place(CaseMelange.Load(1), CadreModes, 2750, 10, 3200, 255);
  Place(EtiqPoids, CadreDistributions, 600, 370, 1150, 220);
  EtiqPoids.SetCaption("&Poids");
  Place(EtiqParametre.Load(1), CadreDistributions, 1850, 370, 900, 220);
  Place(EtiqParametre.Load(2), CadreDistributions, 2800, 370, 1000, 220);
  Place(EtiqPositionEchelle, CadreDistributions, 3900, 370, 1600, 220);
  for (tk::Label* l : {&EtiqPoids, &EtiqParametre(1), &EtiqParametre(2), &EtiqPositionEchelle})
    l->SetAlignment(tk::vbCenter);
  Place(Trait.Load(0), CadreDistributions, 0, 0, kLargeur, 15);
  Trait(0).SetEnds(50, kTrait, kLargeur - 50, kTrait);
  Place(Trait.Load(1), CadreDistributions, 0, 0, kLargeur, 15);
  Trait(1).SetEnds(50, kRang1Prior + 300, kLargeur - 50, kRang1Prior + 300);

  Place(CaseDistribution.Load(1), CadreDistributions, 40, kRang1Prior, 540, kBoite);
  CaseDistribution(1).SetCaption("&1");
  Place(Poids.Load(1), CadreDistributions, 600, kRang1Prior, 1150, kBoite);
  Place(Param1.Load(1), CadreDistributions, 1850, kRang1Prior, 900, kBoite);
  Place(Param2.Load(1), CadreDistributions, 2800, kRang1Prior, 1000, kBoite);
  Place(Param3.Load(1), CadreDistributions, 3900, kRang1Prior, 1000, kBoite);
  Param3(1).SetVisible(false);
  // Wide enough for its mark and " 10", the longest of the rows' captions.
  Place(OptionDistribution.Load(1), CadreDistributions, 5000, kRang1Prior, 500, kBoite);
  OptionDistribution(1).SetCaption("& 1");
  for (auto* a : {&NonCentre, &Position, &Echelle}) {
    Place(a->Load(1), CadreDistributions, 5500, kRang1Prior, 800, kBoite);
    (*a)(1).SetVisible(false);
  }
  Place(CaseDonnees, CadreDistributions, 5000, kRang1Prior, 1100, kBoite);
  CaseDonnees.SetCaption("&Données");
  Place(BoutonDonnees, CadreDistributions, 6200, kRang1Prior, 750, kBoite);
  BoutonDonnees.SetVisible(false);
  Place(BoutonPoids, CadreDistributions, 50, 4200, 1750, 300);
  Place(CadreOperations, CadreDistributions, 6200, 4250, 1300, 300);
  CadreOperations.SetBorderStyle(0);
  for (int i = 0; i <= 3; ++i) Place(operation.Load(i), CadreOperations, 330 * i, 0, 300, 300);

  // Choices.
  CadreFinale.Move(7850, 80, 1750, 620);
  CadreFinale.SetBorderStyle(0);
  Place(OptionFinale.Load(0), CadreFinale, 50, 20, 1700, 255);
  OptionFinale(0).SetValue(true);
  Place(OptionFinale.Load(1), CadreFinale, 50, 340, 1700, 255);
  CadrePrediction.Move(9650, 250, 1550, 450);
  CadrePrediction.SetVisible(false);
  Place(NSupplement, CadrePrediction, 100, 130, 700, kBoite);
  Place(Ascenseur, CadrePrediction, 850, 130, 600, kBoite);
  BoutonGo.Move(11350, 80, 1150, 350);
  BoutonGo.SetCaption("o&K");
  Abandon.Move(11350, 500, 1150, 350);
  Abandon.SetCaption("&Annuler");
  CaseInitiale.Move(7900, 850, 2600, 255);
  CaseInitiale.SetValue(tk::vbChecked);
  CaseInitiale.SetVisible(false);
  CaseJeffreys.Move(7900, 1150, 4600, 255);
  CaseJeffreys.SetVisible(false);
  CadreRepartition.Move(7850, 1450, 3500, 330);
  CadreRepartition.SetBorderStyle(0);
  for (int i = 1; i <= 3; ++i) Place(OptionRepartition.Load(i), CadreRepartition, 50 + 1150 * (i - 1), 30, 1100, 255);
  BoutonCalcule.Move(7900, 1900, 1300, 350);
  EtiDeci.Move(9350, 1960, 950, 220);
  Decimales.Move(10300, 1930, 400, kBoite);
  Ascens.Move(10750, 1930, 700, kBoite);
  MessageInitiale.Move(7900, 2430, 1300, 220);
  // Unseen until a zero parameter colours it.
  MessageImpropre.Move(9300, 2430, 2800, 220);
  MessageImpropre.SetForeColor(MessageImpropre.BackColor());

  // The results list and the moments.
  CadreListe.Move(7900, 2800, 4600, 1750);
  CadreListe.SetVisible(false);
  Place(ListeResultats, CadreListe, 50, 150, 4150, 1550);
  Place(AgranditListeResultats, CadreListe, 4250, 150, 300, 300);
  ImageCadreMoments.Move(9300, 4750, 3200, 800);
  ImageCadreMoments.SetBorderStyle(0);
  ImageCadreMoments.SetVisible(false);
  Place(Etiqmoments.Load(1), ImageCadreMoments, 50, 50, 1900, 220);
  Place(Moy, ImageCadreMoments, 2000, 50, 1150, 220);
  Place(Etiqmoments.Load(2), ImageCadreMoments, 50, 400, 1900, 220);
  Place(Ety, ImageCadreMoments, 2000, 400, 1150, 220);

  // The curve panel.
  CadreCourbe.Move(100, 4750, 9100, 3000);
  CadreCourbe.SetBorderStyle(0);
  CadreCourbe.SetVisible(false);
  Place(Courbe, CadreCourbe, 0, 0, 9100, 2700);
  Place(BoutonTexte, Courbe, 60, 60, 330, 330);
  Place(BoutonBitmap, Courbe, 420, 60, 330, 330);
  Place(BoutonPressePapier, Courbe, 780, 60, 330, 330);
  Place(BoutonOK, Courbe, 60, 60, 330, 330);
  Place(Message.Load(0), Courbe, 1300, 80, 5000, 240);
  Message(0).SetVisible(false);
  MessageCourbe.Move(2500, 6000, 3500, 240);
  MessageCourbe.SetVisible(false);
  ImageDistri.Move(0, 0, 4000, 300);
  bof.Move(0, 0, 500, kBoite);
  ProprietesCommunes();
}
