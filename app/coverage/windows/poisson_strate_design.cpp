// The designed places and texts of the Poisson strata window; the rows
// beyond the first are made by its set-up.
#include "app/coverage/windows/poisson_strate.h"
#include "app/platform/toolkit/colors.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// Lays out the whole window in code: places each control in its container, then gives it its
// starting caption, value and visibility. The strata stand on the left; on the right two frames
// share one rectangle, inference and simulation, and only inference starts visible. Control arrays
// grow as the layout goes, since Load makes an element that later lines reach by its index.
// Drawing is held off through EnInitialisation, which is still -1 on return, and ModeInference is
// saved at the start and put back at the end.
constexpr int kRang1 = 700;
// The frames of both modes stand in the same place.
constexpr int kGaucheCadre = 5850, kLargeurCadre = 5950, kHauteurCadre = 4850;

}  // namespace

// Order matters here: a container is placed before its children, and an array element is loaded
// before any line that uses its index. Top-level frames take Move alone, while Place also names
// the container, whose corner the coordinates count from.
void PoissonStrate::Design() {
  // Nothing is drawn while the design and the set-up write the boxes.
  EnInitialisation = -1;
  // The designed selection fires its handler; the kept quantity stays.
  const int16_t quantite = ModeInference;
  SetFixedBorder(true);
  SetMaximizeButton(false);
  // The width must hold both halves: the strata frame ends at 100 + 5650 = 5750, and the mode
  // frames run from 5850 to 11800, inside 12000.
  Move(0, 0, 12000, 5500);

  // The strata: row 1 only.
  CadreDistributions.Move(100, 50, 5650, 4000);
  Place(CadreStrates, CadreDistributions, 100, 200, 5000, kBoite);
  CadreStrates.SetBorderStyle(0);
  Place(CaseMelange.Load(0), CadreStrates, 50, 15, 2200, 255);
  CaseMelange(0).SetCaption("une &Seule strate");
  Place(CaseMelange.Load(1), CadreStrates, 2350, 15, 2400, 255);
  CaseMelange(1).SetCaption("&Plusieurs strates");
  // Left edges shared by the column headings and the parameter boxes, so a change moves both.
  // Boxes 900 wide at steps of 1000 leave gaps of 100, and the last ends at 4400, before the
  // option button at 4500.
  const int gauches[] = {500, 1500, 2500, 3500};
  for (int c = 0; c <= 3; ++c) {
    Place(EtiqParametre.Load(c), CadreDistributions, gauches[c], 470, 900, 220);
    EtiqParametre(c).SetAlignment(tk::vbCenter);
  }
  // Row arrays count from 1, unlike the headings, which count from 0 by column.
  Place(CaseDistribution.Load(1), CadreDistributions, 20, kRang1, 480, kBoite);
  CaseDistribution(1).SetCaption("&1");
  Place(Param0.Load(1), CadreDistributions, gauches[0], kRang1, 900, kBoite);
  Place(Param1.Load(1), CadreDistributions, gauches[1], kRang1, 900, kBoite);
  Place(Param2.Load(1), CadreDistributions, gauches[2], kRang1, 900, kBoite);
  Place(Param3.Load(1), CadreDistributions, gauches[3], kRang1, 900, kBoite);
  Place(OptionDistribution.Load(1), CadreDistributions, 4500, kRang1, 550, kBoite);
  // Labelled as the rows copied from it are.
  OptionDistribution(1).SetCaption("&1");
  Param0(1).SetText("3");
  Param1(1).SetText("20");
  Param2(1).SetText("2");
  Param3(1).SetText("30");
  Place(CadreOperations, CadreDistributions, 5150, 2350, 400, 1600);
  CadreOperations.SetBorderStyle(0);
  // Steps of 400 for buttons 350 high: the fourth runs from 1200 to 1550, within the frame's 1600.
  for (int i = 0; i <= 3; ++i) Place(operation.Load(i), CadreOperations, 25, 400 * i, 350, 350);

  // Inference.
  CadreInference.Move(kGaucheCadre, 50, kLargeurCadre, kHauteurCadre);
  CadreInference.SetBorderStyle(0);
  // Options 0 to 2 sit in CadreInf(0) and 3 to 5 in CadreInf(1). Separate containers make separate
  // groups, so each mode keeps its own selection.
  Place(CadreInf.Load(0), CadreInference, 50, 100, 3000, 330);
  Place(OptionInf.Load(0), CadreInf(0), 50, 30, 1100, 255);
  Place(OptionInf.Load(1), CadreInf(0), 1200, 30, 600, 255);
  Place(OptionInf.Load(2), CadreInf(0), 1850, 30, 600, 255);
  Place(BoutonPermute.Load(0), CadreInf(0), 2450, 15, 500, 300);
  Place(CadreRepartition, CadreInference, 3100, 100, 2800, 330);
  CadreRepartition.SetBorderStyle(0);
  // Indices start at 1, hence i - 1: the lefts are 50, 950 and 1850, and the last button ends at
  // 2730 of 2800.
  for (int i = 1; i <= 3; ++i) Place(OptionRepartition.Load(i), CadreRepartition, 50 + 900 * (i - 1), 30, 880, 255);
  Place(BoutonCalcule, CadreInference, 50, 550, 1300, 350);
  Place(EtiDeci, CadreInference, 1450, 610, 950, 220);
  Place(Decimales, CadreInference, 2400, 580, 400, kBoite);
  Place(Ascens, CadreInference, 2850, 580, 700, kBoite);
  Place(BoutonGo, CadreInference, 3700, 550, 1000, 350);
  BoutonGo.SetCaption("o&K");
  Place(BoutonAnnuler, CadreInference, 4800, 550, 1100, 350);
  Place(ImageCadreMoments, CadreInference, 50, 1050, 3800, 650);
  ImageCadreMoments.SetBorderStyle(0);
  ImageCadreMoments.SetVisible(false);
  Place(Etiqmoments.Load(1), ImageCadreMoments, 50, 50, 1900, 220);
  Place(Moy, ImageCadreMoments, 2000, 50, 1500, 220);
  Place(Etiqmoments.Load(2), ImageCadreMoments, 50, 350, 1900, 220);
  Place(Ety, ImageCadreMoments, 2000, 350, 1500, 220);
  // The list receives no line in this window.
  Place(CadreListe, CadreInference, 3950, 1050, 1950, 650);
  CadreListe.SetVisible(false);
  Place(ListeResultats, CadreListe, 50, 150, 1500, 450);
  Place(AgranditListeResultats, CadreListe, 1600, 150, 300, 300);
  Place(CadreCourbe, CadreInference, 50, 1800, 5850, 3000);
  CadreCourbe.SetBorderStyle(0);
  CadreCourbe.SetVisible(false);
  Place(Courbe, CadreCourbe, 0, 0, 5850, 2700);
  Place(BoutonTexte, Courbe, 60, 60, 330, 330);
  Place(BoutonBitmap, Courbe, 420, 60, 330, 330);
  Place(BoutonPressePapier, Courbe, 780, 60, 330, 330);
  // Same rectangle as BoutonTexte, so the two have to be moved together.
  Place(BoutonOK, Courbe, 60, 60, 330, 330);
  Place(Message.Load(0), Courbe, 1200, 80, 4500, 240);
  Message(0).SetVisible(false);
  // Child of CadreInference rather than of CadreCourbe, so it can show over the curve's area while
  // the curve's frame is hidden.
  Place(MessageCourbe, CadreInference, 1500, 3000, 3000, 240);
  MessageCourbe.SetVisible(false);

  // Simulation.
  CadreSimulation.Move(kGaucheCadre, 50, kLargeurCadre, kHauteurCadre);
  CadreSimulation.SetBorderStyle(0);
  CadreSimulation.SetVisible(false);
  Place(CadreInf.Load(1), CadreSimulation, 50, 100, 3000, 330);
  Place(OptionInf.Load(3), CadreInf(1), 50, 30, 600, 255);
  Place(OptionInf.Load(4), CadreInf(1), 700, 30, 600, 255);
  Place(OptionInf.Load(5), CadreInf(1), 1350, 30, 1100, 255);
  Place(BoutonPermute.Load(1), CadreInf(1), 2450, 15, 500, 300);
  Place(CadreConfiance, CadreSimulation, 3100, 0, 2800, 620);
  CadreConfiance.SetCaption("& &Unilatéral");
  Place(EtiqAlpha.Load(0), CadreConfiance, 100, 290, 500, 240);
  // In the Symbol font the letter a is drawn as alpha; with another font the caption would read as
  // a plain a.
  EtiqAlpha(0).SetFontName("Symbol");
  EtiqAlpha(0).SetCaption("a = ");
  Place(ListeConfiance, CadreConfiance, 650, 240, 1200, 300);
  Place(ListeTirages, CadreSimulation, 50, 700, 1300, 300);
  ListeTirages.SetTag("@");
  Place(BoutonSimuler, CadreSimulation, 1500, 680, 1300, 350);
  Place(BoutonF, CadreSimulation, 3100, 680, 1300, 350);
  Place(Texte, CadreSimulation, 50, 1150, 5850, 3650);

  // Indexed like OptionInf. The ratio comes first in the inference group (0) but last in the
  // simulation group (5), so equal positions in the two groups do not mean the same quantity. In
  // Symbol, l is drawn as lambda and t as tau.
  const char* quantites[] = {"t=l1/l2", "l1", "l2", "l1", "l2", "t=l1/l2"};
  for (int i = 0; i <= 5; ++i) {
    OptionInf(i).SetFontName("Symbol");
    OptionInf(i).SetCaption(quantites[i]);
  }
  // Starting choices: the ratio for inference, the first rate for simulation. Both can hold at
  // once because the groups are separate.
  OptionInf(0).SetValue(true);
  OptionInf(3).SetValue(true);
  for (int i = 0; i <= 1; ++i) BoutonPermute(i).SetCaption("g1\\g2");

  // Hidden.
  MessageImpropre.Move(0, 0, 2000, 220);
  MessageImpropre.SetVisible(false);
  ListeCoefficients.Move(0, 0, 500, 300);
  ListeCoefficients.SetVisible(false);
  bof.Move(0, 0, 500, kBoite);
  for (tk::Control* c : std::initializer_list<tk::Control*>{&CadrePrediction, &NSupplement, &Ascenseur, &CaseInitiale,
                                                            &CaseJeffreys, &ImageDistri})
    c->SetVisible(false);
  ProprietesCommunes();
  // Has to follow the option settings above, whose handler may have changed ModeInference;
  // restored earlier, the kept quantity would be lost again.
  ModeInference = quantite;
}
