// The designed places and French texts of the sampling-simulator window.
#include "app/sampling/windows/bormane.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// The framed areas are tk::PictureBox containers that serve to group controls, so their border is
// taken off.
void Plat(tk::PictureBox& box) { box.SetBorderStyle(0); }

}  // namespace

// Builds the window from the outside in. For the numbered controls, Load(k) creates the element,
// and Place then sets its container, left, top, width and height, measured from that container. A
// container therefore has to exist before what it holds, and moving it moves its contents.
void Bormane::Design() {
  SetKeyPreview(true);
  SetFixedBorder(true);
  SetMaximizeButton(false);
  // The inner size; the frame, known once shown, is added at the first activation.
  Move(0, 0, 11805, 7020);
  SetCaption("'Bormane'");
  GrandCadre.Move(0, 0, 11800, 7000);
  GrandCadre.SetBorderStyle(0);

  // The two parents get the same band of controls, indexed 1 and 2. The bands start at 0 and 2350
  // and end at 4700, just above the statistic frame at 4850.
  for (int k = 1; k <= 2; ++k) {
    tk::PictureBox& distri = ImageCadreDistri.Load(k);
    Place(distri, GrandCadre, 0, (k - 1) * 2350, 11800, 2350);
    Plat(distri);
    Place(CaseParente.Load(k), distri, 200, 125, 2200, 250);
    CaseParente(k).SetCaption("distribution parente &" + std::to_string(k));
    Place(ImageCadreDis.Load(k), distri, 200, 400, 2450, 575);
    Plat(ImageCadreDis(k));
    Place(BoutonDis.Load(k), ImageCadreDis(k), 0, 0, 2390, 510);
    BoutonDis(k).SetCaption("Normale");
    // The Tag is the family code that the checks and the run read; the caption is for the user.
    // The two must name the same family, and ChangeLaDistribution replaces them together.
    BoutonDis(k).SetTag("nor");

    Place(ImageCadreMoments.Load(k), distri, 200, 1050, 2475, 1150);
    Plat(ImageCadreMoments(k));
    ImageCadreMoments(k).SetVisible(false);
    // Each parent owns two captions in one array: e is 1 for parent 1, giving 1 and 2, and 3 for
    // parent 2, giving 3 and 4.
    const int e = 2 * k - 1;
    Place(Etiqmoments.Load(e), ImageCadreMoments(k), 0, 0, 2400, 250);
    Etiqmoments(e).SetCaption("moyenne");
    Place(Moy.Load(k), ImageCadreMoments(k), 0, 250, 2400, kBoite);
    Place(Etiqmoments.Load(e + 1), ImageCadreMoments(k), 0, 575, 2400, 250);
    Etiqmoments(e + 1).SetCaption("écart-type");
    Place(Ety.Load(k), ImageCadreMoments(k), 0, 825, 2400, kBoite);
    for (tk::Label* l : {&Moy(k), &Ety(k)}) l->SetBorderStyle(1);

    tk::PictureBox& parente = ImageCadreParente.Load(k);
    Place(parente, distri, 2775, 105, k == 1 ? 8950 : 8900, 2200);
    Plat(parente);
    Place(CadreParam1.Load(k), parente, 50, 0, 2500, 625);
    CadreParam1(k).SetCaption("&Moyenne");
    Place(Param1.Load(k), CadreParam1(k), 100, 250, 2300, kBoite);
    Place(CadreParam2.Load(k), parente, 50, 625, 2505, 625);
    CadreParam2(k).SetCaption("écart-t&Ype");
    Place(Param2.Load(k), CadreParam2(k), 100, 250, 2300, kBoite);
    // The curve area ends at 2600 + 6300 = 8900, the width of the narrower of the two parent
    // areas.
    Place(ImageCadreCourbe.Load(k), parente, 2600, 0, 6300, 2150);
    Plat(ImageCadreCourbe(k));
    ImageCadreCourbe(k).SetVisible(false);
    Place(Courbe.Load(k), ImageCadreCourbe(k), 0, 0, 6250, 1800);
    Courbe(k).SetBackColor(0xE3FDEE);
    Courbe(k).SetAutoRedraw(true);
    Place(MinAbs.Load(k), ImageCadreCourbe(k), 0, 1830, 3100, kBoite);
    Place(MaxAbs.Load(k), ImageCadreCourbe(k), 3150, 1830, 3100, kBoite);
    MaxAbs(k).SetAlignment(1);
    Place(Message.Load(k), parente, 2700, 800, 6100, 400);
    Message(k).SetCaption("courbe non disponible");
    Message(k).SetForeColor(0x0000FF);
    Message(k).SetVisible(false);

    // Over the parameter frames' corner, so placed after them.
    Place(ImageCadreEntier.Load(k), distri, 2850, 1450, 2500, 735);
    // In the band's coordinates the second parameter frame ends at 105 + 625 + 625 = 1355, so this
    // strip at 1450 lies below it.
    Plat(ImageCadreEntier(k));
    Place(EtiEntier.Load(k), ImageCadreEntier(k), 0, 50, 2500, 255);
    EtiEntier(k).SetAlignment(2);
    EtiEntier(k).SetCaption("effectif éch&Antillon");
    Place(NombreEntier.Load(k), ImageCadreEntier(k), 125, 325, 1050, kBoite);
    NombreEntier(k).SetAlignment(1);
    NombreEntier(k).SetTag("@");
    NombreEntier(k).SetText("5");
    Place(Ascenseur.Load(k), ImageCadreEntier(k), 1200, 325, 1175, kBoite);
    // The bar rests at 0, the middle of its range, so it can be moved both up and down from the
    // start.
    Ascenseur(k).SetMin(-100);
    Ascenseur(k).SetMax(100);
    Ascenseur(k).SetLargeChange(10);
    Ascenseur(k).SetValue(0);
  }
  // Element 0 belongs to the first band and not to a parent area. Its left, 5375, is 2775 + 2600,
  // the left edge of the first curve area, and its top, 905, is 105 + 800, level with Message(1).
  Place(Message.Load(0), ImageCadreDistri(1), 5375, 905, 6100, 400);
  Message(0).SetCaption("courbe non disponible");
  Message(0).SetVisible(false);
  Place(MessageCourbe, ImageCadreDistri(1), 5375, 1305, 6100, 400);
  MessageCourbe.SetCaption("approximation");
  MessageCourbe.SetVisible(false);
  CaseParente(1).SetValue(tk::vbChecked);

  // The statistic; its options on screen from the top: 1, 2, 0, 3, 4, 5.
  Place(CadreOptions, GrandCadre, 60, 4850, 3100, 2050);
  CadreOptions.SetCaption("&Statistique");
  // Maps a row on screen to an option index: row 2, at 250 + 2 * 275 = 800, holds option 0. The
  // run works with the indices, so rows can be reordered here without touching it. Captions 0 and
  // 1 depend on the number of parents and are set in CaseParente_Click.
  const int ordre[] = {1, 2, 0, 3, 4, 5};
  for (int r = 0; r < 6; ++r) Place(OptionStats.Load(ordre[r]), CadreOptions, 100, 250 + 275 * r, 2900, 255);
  OptionStats(2).SetCaption("écart-type-corrigé s");
  OptionStats(3).SetCaption("statistique du test de Student t");
  OptionStats(4).SetCaption("limite inférieure de confiance");
  OptionStats(5).SetCaption("limite supérieure de confiance");
  OptionStats(1).SetValue(true);

  Place(CadreHypothese, GrandCadre, 3200, 5750, 3400, 1155);
  CadreHypothese.SetCaption("hyp&Othèse nulle");
  CadreHypothese.SetVisible(false);
  Place(CaseHypothese.Load(0), CadreHypothese, 100, 300, 3200, 300);
  CaseHypothese(0).SetValue(tk::vbChecked);
  Place(CaseHypothese.Load(1), CadreHypothese, 100, 650, 250, kBoite);
  Place(TexteHypothese, CadreHypothese, 375, 650, 2900, kBoite);

  // This frame and the hypothesis frame share the left edge 3200 and overlap in height, 6025 to
  // 6895 against 5750 to 6905. They start hidden, and showing both at once would put one over the
  // other.
  Place(CadreConfiance, GrandCadre, 3200, 6025, 3400, 870);
  CadreConfiance.SetCaption("con&Fiance");
  CadreConfiance.SetVisible(false);
  Place(ListeConfiance, CadreConfiance, 100, 350, 3250, 315);

  Place(CadreRepartition, GrandCadre, 5500, 4800, 2595, 255);
  CadreRepartition.SetBorderStyle(0);
  // Index 0 is a filler so that the arrays match options 1 to 3. The lefts are running sums of the
  // widths, 650 and 650 + 950 = 1600, and 1600 + 995 fills the frame's 2595.
  const int x[] = {0, 0, 650, 1600}, w[] = {0, 650, 950, 995};
  const char* legendes[] = {"", "p(x)", "Pr(X<x)", "Pr(X>x)"};
  for (int i = 1; i <= 3; ++i) {
    Place(OptionRepartition.Load(i), CadreRepartition, x[i], 0, w[i], 255);
    OptionRepartition(i).SetCaption(legendes[i]);
  }
  OptionRepartition(1).SetValue(true);

  Place(ImagecadreDec, GrandCadre, 5450, 5150, 2560, 340);
  Plat(ImagecadreDec);
  Place(EtiDeci, ImagecadreDec, 50, 25, 950, 255);
  EtiDeci.SetCaption("déciMales");
  Place(Decimales, ImagecadreDec, 1000, 0, 405, kBoite);
  Decimales.SetTag("@");
  Place(Ascens, ImagecadreDec, 1450, 0, 1050, kBoite);
  Ascens.SetMin(0);
  // The same upper bound of 8 holds for the decimals box of the histogram window.
  Ascens.SetMax(8);
  Ascens.SetLargeChange(2);
  Ascens.SetValue(3);

  // Element 3 holds the number of samples to draw, while 1 and 2 hold the sample sizes.
  // CaseParente_Click shows and hides just those two, so this one stays.
  Place(ImageCadreEntier.Load(3), GrandCadre, 6650, 6200, 2550, 800);
  Plat(ImageCadreEntier(3));
  Place(EtiEntier.Load(3), ImageCadreEntier(3), 0, 50, 2550, 255);
  EtiEntier(3).SetAlignment(2);
  EtiEntier(3).SetCaption(" &Nombre d'échantillons");
  Place(ListeTirages, ImageCadreEntier(3), 100, 350, 2350, 315);
  ListeTirages.SetTag("@");

  Place(ImageCadreBoutons.Load(1), GrandCadre, 9200, 4880, 2600, 2160);
  Plat(ImageCadreBoutons(1));
  int y = 0;
  // The list order is the order from the top: the buttons start at 0, 700 and 1400 and end at
  // 2100, within the area's 2160.
  for (auto [b, legende] : {std::pair<tk::CommandButton*, const char*>{&Calcule, "dessiner les &Courbes"},
                            {&BoutonFermer, "&Fermer"},
                            {&BoutonTirer, "tir&Er des échantillons"}}) {
    Place(*b, ImageCadreBoutons(1), 0, y, 2550, 700);
    b->SetCaption(legende);
    b->SetFontSize(9.75f);
    b->SetFontBold(true);
    y += 700;
  }
}
