// The designed places and French texts of the interpretation window. The set-up
// sizes the curve frames from the calling window and stacks them.
#include "app/interpretation/windows/interpretation_window.h"
#include "app/platform/toolkit/colors.h"
#include "app/support/windows/export_button_pictures.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

constexpr int kGauche = 75, kLargeur = 6000;
// The middle column and the curves' column.
constexpr int kMilieu = 6150, kLargeurMilieu = 1300, kCourbes = 7500;

void Plat(tk::PictureBox& box) { box.SetBorderStyle(0); }

}  // namespace

void PIF::Design() {
  SetFixedBorder(true);
  SetKeyPreview(true);
  SetCaption("distribution fiducio-bayésienne");
  Move(0, 0, 11400, 7600);

  // The titles and notations of the distribution and of its deviation.
  for (int k = 1; k <= 2; ++k) {
    const int haut = 60 + 540 * (k - 1);
    EtiDis.Load(k).Move(kGauche, haut, kLargeur, 240);
    Distribution.Load(k).Move(kGauche, haut + 240, kLargeur, 260);
    Plat(EtiDis(k));
    Plat(Distribution(k));
  }

  // The usual significance test.
  CaseTest.Move(kGauche, 1150, kLargeur, 255);
  test1.Load(0).Move(kGauche, 1420, kLargeur, 260);
  test1.Load(1).Move(kGauche, 1690, kLargeur - 600, 260);
  test1.Load(2).Move(kGauche, 1960, kLargeur, 480);
  for (int i = 0; i <= 2; ++i) Plat(test1(i));
  Etoiles.Move(kGauche + kLargeur - 550, 1690, 500, 260);
  Etoiles.SetCaption("***");
  // Ticked once the panel it shows exists: its handler runs at once.
  CaseTest.SetValue(tk::vbChecked);

  // Limits or guarantee.
  CadreCalcul.Move(kGauche, 2480, kLargeur, 1220);
  Place(Lim.Load(1), CadreCalcul, 120, 300, 1250, kBoite);
  Lim(1).SetCaption("&Limite");
  Place(Lim.Load(2), CadreCalcul, 120, 750, 1250, kBoite);
  Lim(2).SetCaption("gar&Antie");
  Lim(2).SetValue(true);
  Place(Limite.Load(1), CadreCalcul, 1400, 300, 1000, kBoite);
  Place(EtiFonction.Load(1), CadreCalcul, 2420, 300, 550, kBoite);
  Place(CaseLimites, CadreCalcul, 3050, 300, 1500, kBoite);
  CaseLimites.SetCaption("de&Ux limites");
  Place(Limite.Load(2), CadreCalcul, 4600, 300, 750, kBoite);
  Place(EtiFonction.Load(2), CadreCalcul, 5380, 300, 550, kBoite);
  // Shown with the two-limits box.
  Limite(2).SetVisible(false);
  EtiFonction(2).SetVisible(false);
  Place(Proba, CadreCalcul, 1400, 750, 1000, kBoite);
  Proba.SetText("0.90");
  Place(BoutonCalcule, CadreCalcul, 4600, 750, 1250, 360);
  BoutonCalcule.SetCaption("&Calculer");

  // The unit of the limits.
  CaseExprimer.Move(kGauche, 3760, kLargeur, 255);
  CaseExprimer.SetCaption("e&Xprimer les limites en fonction de");
  CadreExprimer.Move(kGauche, 4010, kLargeur, 560);
  Place(Fonction.Load(2), CadreExprimer, 120, 200, 300, kBoite);
  Place(EtiFonction.Load(0), CadreExprimer, 420, 200, 2150, kBoite);
  Place(Fonction.Load(1), CadreExprimer, 2700, 200, 550, kBoite);
  Fonction(1).SetCaption("x=");
  Place(FonctionX, CadreExprimer, 3250, 200, 1100, kBoite);
  Place(CasePourcent, CadreExprimer, 4500, 200, 600, kBoite);
  CasePourcent.SetCaption("%");
  for (int k = 0; k <= 2; ++k) {
    Plat(EtiFonction(k));
    EtiFonction(k).SetBackColor(tk::kButtonFace);
  }

  // The summary box and the results list.
  CadreEnonces.Move(kGauche, 4590, kLargeur, 870);
  // Room for the three summary lines.
  Place(Enonces, CadreEnonces, 60, 40, kLargeur - 120, 820);
  Plat(Enonces);
  CadreEnonces.SetVisible(false);
  CadreListe.Move(kGauche, 5470, kLargeur, 360);
  Place(ListeResultats, CadreListe, 0, 0, kLargeur - 400, kBoite);
  ListeResultats.SetStyle(2);
  Place(AgranditListeResultats, CadreListe, kLargeur - 380, 0, 380, kBoite);
  AgranditListeResultats.SetCaption("...");

  // The frequentist procedures.
  CaseFrequentistes.Move(kGauche, 5850, kLargeur, 255);
  CaseFrequentistes.SetCaption("&Procédures fréquentistes effet négligeable/notable");
  CaseFrequentistes.SetVisible(false);
  CadreFrequentistes.Move(kGauche, 6110, kLargeur, 1000);
  CadreFrequentistes.SetVisible(false);
  for (int k = 1; k <= 4; ++k) {
    Place(Freq.Load(k), CadreFrequentistes, 60, 30 + 240 * (k - 1), kLargeur - 120, 235);
    Plat(Freq(k));
  }

  // The decimals.
  CadreControle.Move(kMilieu, 1200, kLargeurMilieu, 1450);
  Place(EtiDeci, CadreControle, 60, 180, kLargeurMilieu - 120, 240);
  const char* etiquettes[] = {"probabilités", "limites"};
  for (int k = 1; k <= 2; ++k) {
    const int haut = 420 + 460 * (k - 1);
    Place(Etiq.Load(k), CadreControle, 60, haut, kLargeurMilieu - 120, 200);
    Etiq(k).SetCaption(etiquettes[k - 1]);
    Place(Decimales.Load(k), CadreControle, 60, haut + 200, 450, kBoite);
    Decimales(k).SetText("3");
    Place(Ascens.Load(k), CadreControle, 540, haut + 200, 600, kBoite);
    Ascens(k).SetMin(k == 1 ? 2 : 0);
    Ascens(k).SetMax(k == 1 ? 9 : 8);
    Ascens(k).SetLargeChange(2);
    Ascens(k).SetValue(3);
  }

  // The curves and what goes with each: its option above it, its statement
  // at the right of the option, its strip in the middle column.
  CadreIntervalle.Move(kCourbes, 0, 2000, 240);
  Plat(CadreIntervalle);
  Place(CaseOptionIntervalle, CadreIntervalle, 0, 0, 2000, 240);
  CaseOptionIntervalle.SetCaption("inter&Valle");
  CaseOptionNegligeable.Move(kCourbes, 2390, 2000, 240);
  CaseOptionNegligeable.SetCaption("né&Gligeable?");
  CaseOptionNotable.Move(kCourbes, 4780, 2000, 240);
  CaseOptionNotable.SetCaption("no&Table?");
  for (int k = 1; k <= 3; ++k) {
    CadreCourbe.Load(k).Move(kCourbes, 240 + 2390 * (k == 3 ? 0 : k), 3800, 2150);
    Place(Courbe.Load(k), CadreCourbe(k), 0, 0, 3750, 1900);
    Courbe(k).SetAutoRedraw(true);
    Place(Dis.Load(k), Courbe(k), 300, 0, 3400, 220);
    Plat(Dis(k));
    Dis(k).SetAutoRedraw(true);
    // Nothing is drawn in it here: shown, it would cover the guarantee
    // written at the top of the curve.
    Dis(k).SetVisible(false);
    Place(Message.Load(k), CadreCourbe(k), 0, 1900, 3750, 250);
    Message(k).SetVisible(false);
    IntEnonce.Load(k).Move(kCourbes + 1750, 0, 2000, 240);
    IntEnonce(k).SetAlignment(tk::vbRightJustify);
    CadreBoutonscourbe.Load(k).Move(kMilieu, 240, kLargeurMilieu, 900);
    Plat(CadreBoutonscourbe(k));
    Place(EnonceProba.Load(k), CadreBoutonscourbe(k), 0, 600, kLargeurMilieu, 240);
    const std::pair<tk::ControlArray<tk::ImageBox>*, char> exports[] = {
        {&BoutonTexte, 'T'}, {&BoutonBitmap, 'B'}, {&BoutonPressePapier, 'P'}};
    for (int i = 0; i < 3; ++i) {
      Place(exports[i].first->Load(k), CadreBoutonscourbe(k), 175 + 350 * i, 150, 300, 270);
      (*exports[i].first)(k).SetPicture(ImageBoutonExport(exports[i].second));
    }
    Place(BoutonOK.Load(k), CadreBoutonscourbe(k), 175, 150, 300, 270);
    BoutonOK(k).SetPicture(ImageBoutonExport('K'));
    BoutonOK(k).SetVisible(false);
  }
  Chrono.SetInterval(2000);
  Chrono.SetEnabled(false);
  for (int k = 2; k <= 3; ++k) {
    Place(MaxAbs.Load(k), Courbe(k), 3000, 1650, 750, 250);
    MaxAbs(k).SetBackStyle(0);
  }
  // Ticked once the curves they show exist: their handlers run at once.
  for (tk::CheckBox* c : {&CaseOptionIntervalle, &CaseOptionNegligeable, &CaseOptionNotable})
    c->SetValue(tk::vbChecked);

  // The calculator's icon and the buttons.
  CadreOperations.Move(kMilieu, 3800, kLargeurMilieu, 500);
  Plat(CadreOperations);
  Place(operation, CadreOperations, 450, 30, 450, 450);
  CadreBoutons.Move(kMilieu, 6000, kLargeurMilieu, 1100);
  Plat(CadreBoutons);
  const std::pair<tk::CommandButton*, const char*> boutons[] = {
      {&BoutonAide, "&Aide"}, {&Imprimer, "&Imprimer"}, {&Fermer, "&Fermer"}};
  for (int i = 0; i < 3; ++i) {
    Place(*boutons[i].first, CadreBoutons, 50, 20 + 360 * i, kLargeurMilieu - 100, 340);
    boutons[i].first->SetCaption(boutons[i].second);
  }
}
