/*
 * Runs the distribution window: it fills and lays out the controls, binds their events, sets the
 * boxes up for the chosen law and reads its parameters back with their corrections. The computing
 * is left to the object behind CalculsDistribution. An edit of a parameter goes through
 * EffaceResultats(-1), which crosses the curve out; the Calcule button, the decimals and a resize
 * lead to CalculeLaDistribution. ChangeLaDistribution erases the old results, takes the new law's
 * rules into Regles and then shows the boxes they allow. Many steps are wrapped in
 * EtapeSansErreur, so one failing control does not stop the next steps.
 */
#include "app/explorer/windows/distribution_window.h"

#include <algorithm>
#include <cstdlib>

#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/special/special_numerics.h"
#include "app/explorer/family_setup.h"
#include "app/explorer/statement_rules.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/list_helpers.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/main_window_seams.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// While this is null, CalculeLaDistribution and ZoomCourbeDistribution do nothing, so the window
// can be built and filled without a calculator.
CalculsOrvique* CalculsDistribution = nullptr;

namespace {

// Sizes set in twips come back to the pixel.
bool Proche(int a, int b) { return std::abs(a - b) < tk::kTwipsPerPixel; }

// EffaceResultats compares the list's text with this one to show the box of r, so it must stay
// identical to its entry in the list below.
constexpr const char* kTransformationPuissance = "X=|V|^r";

const char* const kTransformations[] = {
    "X=|V|",
    "X=double(V) (V>ZERO)",
    "X=V^2",
    "X=sqr(|V|)",
    "X=|V|^r",
    "X=1/V",
    "X=|V|/(1+|V|)",
    "X=|V|/(1-|V|) [-1<=V<=1]",
    "X=log(|V|)",
    "X=exp(V)",
    "X=exp(V)/(1+exp(V))",
    "X=log(V)/(1-|V|) [-1<=V<=1]",
    "X=arcsinus(V) [-1<=V<=1]",
    "X=arcsin(sqr(|V|)) [-1<=V<=1]",
    "X=log[(1-sqr(1-V))/(1+sqr(1-V))] [-1<=V<=1]",
};

const char* const kTailles[] = {"1000", "5000", "10000", "50000", "100000", "500000", "1000000"};

}  // namespace

// Leaves a box alone when its text is already right. Writing it anyway could raise its Change,
// which for a parameter box crosses out a curve that is still valid.
void Ecrit(tk::TextBox& box, const std::string& text) {
  if (box.Text() != text) box.SetText(text);
}

void ActiveVisualiser() {
  if (ExisteFenetreMdi()) FenetreMdi().MenuVisualiser.SetEnabled(true);
}

// The handlers are bound at construction because loading is itself one of them: LoadEvent runs
// Charge.
Orvique::Orvique() : Form("Orvique", tk::FormKind::MdiChild) { LieEvenements(); }

void Orvique::CalculeLaDistribution(int16_t mode) {
  if (CalculsDistribution) CalculsDistribution->CalculeLaDistribution(*this, mode);
}

void Orvique::ZoomCourbeDistribution() {
  if (CalculsDistribution) CalculsDistribution->ZoomCourbeDistribution(*this);
}

// ---- Life cycle ----

void Orvique::Charge() {
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbHourglass); });
  // Both flags go up before the first control is filled, since the lists and boxes set below have
  // handlers that erase results or ask for a calculation.
  CalculSuspendu = -1;
  EnChargement = -1;
  EtapeSansErreur([this] { PrendNumeroFenetre(*this, "L"); });
  EtapeSansErreur([this] {
    GrandCadre.SetTop(0);
    Cadre.SetTop(0);
  });
  EtapeSansErreur([this] {
    for (const char* t : kTransformations) ListeTrans.AddItem(t);
    ListeTrans.SetListIndex(0);
  });
  EtapeSansErreur([this] {
    for (const char* t : kTailles) ListeTirages.AddItem(t);
    // Index 2 is the third size, 10000 draws.
    ListeTirages.SetListIndex(2);
    CaseTirer.SetValue(tk::vbUnchecked);
  });
  EtapeSansErreur([this] {
    TextesOrvique(*this);
    // The original captions are kept in the tags, so the caption can change without losing its
    // first text.
    for (int i = 1; i <= 2; ++i) Etiqmoments(i).SetTag(Etiqmoments(i).Caption());
  });
  EtapeSansErreur([this] {
    const std::string tip = std::string(Langue == 1 ? "select " : "choisir la ") + "distribution";
    BoutonDis.SetToolTipText(tip);
    BoutonType.SetToolTipText(tip);
  });
  // TypeEnonce is used as an index into InfSup and its labels while the first law is set up, so it
  // needs a valid value before ChangeLaDistribution.
  TypeEnonce = 1;
  EtapeSansErreur([this] { Redimensionne(); });
  EtapeSansErreur([this] {
    frmMdi& mdi = FenetreMdi();
    // The window opens on the first entry of family menu 170. This needs the main window's menus
    // and the controls filled above, hence its place late in the loading.
    ChangeLaDistribution((*mdi.MenusFamilles.at(170))(1));
  });
  for (int k = 0; k <= 2; ++k) EtapeSansErreur([this, k] { Decimales(k).SetText("3"); });
  TypeEnonce = 1;
  EtapeSansErreur([this] {
    CadreLimite.SetVisible(true);
    CadreVoirCourbe.SetVisible(true);
  });
  EnChargement = 0;
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
}

void Orvique::Decharge() {
  // Makes the next load lay the window out again instead of stopping at the early return of
  // Redimensionne.
  TailleNormaleFaite = 0;
  LibereNumeroFenetre(*this, "L");
}

// Brings the window to its normal size, returns if that layout is already done, and otherwise
// places the frames from the client area and recomputes the curve if one was on view. The order
// matters: positions further down use widths set above them.
void Orvique::Redimensionne() {
  const bool normal = WindowState() == tk::vbNormal;
  EtapeSansErreur([this, normal] {
    tk::Form* frame = tk::MdiFrame();
    const bool cadreNormal = frame && frame->WindowState() == tk::vbNormal;
    // A window that cannot take a size (minimised or maximised) keeps its own.
    if ((normal || cadreNormal) && normal) {
      if (!Proche(Height(), 7600)) SetHeight(7600);
      if (!Proche(Width(), 12050)) SetWidth(12050);
    }
  });
  // Laid out once at the normal size, unless the client area has changed
  // since: a window laid out before it entered the main window loses the
  // sub-window's frame from its client afterwards.
  if (WindowState() == tk::vbNormal && TailleNormaleFaite && ScaleWidth() == clientDispose_.first &&
      ScaleHeight() == clientDispose_.second)
    return;
  // Smaller than 7586 by 12036 twips, the window is sent back to the normal state and nothing is
  // laid out in this pass. The 14 twips absorb the rounding to the pixel.
  if (WindowState() != tk::vbMinimized && (Height() < 7600 - 14 || Width() < 12050 - 14)) {
    EtapeSansErreur([this] { SetWindowState(tk::vbNormal); });
    return;
  }
  TirageCourant.clear();
  // Read before anything is hidden: the steps below hide both the curve and the grid, and these
  // two values decide what is shown again at the end.
  const bool montre = CadreCourbe.Visible() || CadreGrille.Visible();
  bool grille = false;
  EtapeSansErreur([this, &grille] {
    if (WindowState() != tk::vbMinimized && CadreGrille.Visible()) {
      grille = true;
      CacheGrille();
    }
  });
  const int H = ScaleHeight(), W = ScaleWidth();
  EtapeSansErreur([this] { GrandCadre.SetVisible(false); });
  EtapeSansErreur([this, H, W] { GrandCadre.Move(GrandCadre.Left(), GrandCadre.Top(), W, H); });
  EtapeSansErreur([this, W] { Cadre.SetWidth(W); });
  // Frames on the right are placed from the client width: with W at 12000 and a frame 3000 wide,
  // the left edge falls at 8850.
  EtapeSansErreur([this, W] { CadreOperations.SetLeft(W - CadreOperations.Width() - 150); });
  EtapeSansErreur([this, W] { CadreLimite.SetWidth(W); });
  EtapeSansErreur([this, W] { CadreTable.SetLeft(W - CadreTable.Width() - 200); });
  EtapeSansErreur([this] { CadreVoirR.SetLeft(CadreCalculer.Left() + CadreCalculer.Width()); });
  EtapeSansErreur([this, W] {
    CadreGrille.Move(CadreGrille.Left(), CadreGrille.Top(), W, CadreCourbe.Top());
    Grille.SetWidth(W - 10);
    BoutonGrilleMoins.SetLeft(Grille.Width() - BoutonGrilleMoins.Width());
    BoutonMoins.SetLeft(BoutonGrilleMoins.Left() - BoutonMoins.Width());
  });
  EtapeSansErreur([this, W] {
    CadreMoments.SetLeft(W - CadreMoments.Width());
    MessageSimule.SetLeft(CadreMoments.Left());
  });
  int16_t zero = 0;
  // A request of 0 keeps the curve frame in its present state, enlarged or not, and only fits it
  // to the new size.
  EtapeSansErreur([this, &zero] { DisposeCadreCourbe(zero); });
  EtapeSansErreur([this] { CadreEnonce.Move(CadreCourbe.Left(), CadreCourbe.Top(), CadreCourbe.Width()); });
  EtapeSansErreur([this] {
    // Each bound takes half the curve plus 25: for a curve of 8000 both are 4025 wide and the
    // right one starts 3975 after the left one, so they overlap by 50 and end flush with the
    // curve's width.
    MinAbs.SetWidth(Courbe.Width() / 2 + 25);
    MaxAbs.SetWidth(MinAbs.Width());
    MaxAbs.SetLeft(Courbe.Width() - MaxAbs.Width() + MinAbs.Left());
  });
  EtapeSansErreur([this] {
    MessageCourbe.Move(Courbe.Width() - 1500, 225);
    Message(0).SetWidth(CadreMessage0.Width() - 885);
  });
  EtapeSansErreur([this] { CadreLimite.SetVisible(true); });
  EtapeSansErreur([this, montre] { CadreCourbe.SetVisible(montre); });
  EtapeSansErreur([this] { CadreVoirCourbe.SetHeight(CadreCourbe.Height() - 50); });
  EtapeSansErreur([this] { GrandCadre.SetVisible(true); });
  if (montre) {
    // The enlarged state is told by a top of 0, and the calculation then gets mode -9 instead of
    // 0.
    const bool agrandi = CadreCourbe.Top() == 0;
    EtapeSansErreur([this] {
      CadreCourbe.SetVisible(false);
      Courbe.SetPicture(QImage());
      Courbe.Cls();
      Courbe.Refresh();
    });
    EtapeSansErreur([this, agrandi] { CalculeLaDistribution(agrandi ? -9 : 0); });
  }
  EtapeSansErreur([this] {
    CadreBoutonscourbe.ZOrder(0);
    BoutonLoupe.ZOrder(0);
  });
  // CacheGrille closed the grid above, so this toggle opens it again at its new width.
  if (grille) EtapeSansErreur([this] { BasculeGrille(); });
  TailleNormaleFaite = WindowState() == tk::vbNormal ? -1 : 0;
  // The client size is noted once the layout is done; the early return compares with it to see
  // whether a normal window really changed.
  clientDispose_ = {ScaleWidth(), ScaleHeight()};
}

// Places the curve frame and all that depends on it. A request of -1 switches between the enlarged
// and the reduced frame, and 0 keeps the current one. The frame is hidden meanwhile and shown
// again here only for 0, so after a switch the caller has to show it.
void Orvique::DisposeCadreCourbe(int16_t demande) {
  EtapeSansErreur([this] {
    if (WindowState() != tk::vbMinimized && CadreGrille.Visible()) CacheGrille();
  });
  EtapeSansErreur([this] { CadreCourbe.SetVisible(false); });
  // The top of the frame carries the state: 0 is enlarged, above 1000 is reduced. With -1, a
  // reduced frame is enlarged and one already at 0 is reduced.
  const bool agrandi = (demande == -1 && CadreCourbe.Top() > 1000) || (demande == 0 && CadreCourbe.Top() == 0);
  if (agrandi) {
    EtapeSansErreur([this] { BoutonLoupe.SetPicture(BoutonGrilleMoins.Picture()); });
    EtapeSansErreur([this] { CadreCourbe.Move(0, 0, GrandCadre.Width(), GrandCadre.Height()); });
  } else {
    EtapeSansErreur([this] { BoutonLoupe.SetPicture(ImageLoupePlus.Picture()); });
    EtapeSansErreur([this] {
      // The reduced frame takes the room between the curve options on the left and the moments on
      // the right, below Cadre and CadreLimite.
      const int left = CadreVoirCourbe.Width() + 75, top = Cadre.Height() + CadreLimite.Height();
      CadreCourbe.Move(left, top, ScaleWidth() - CadreMoments.Width() - left, GrandCadre.Height() - top);
    });
    EtapeSansErreur([this] { CadreVoirCourbe.ZOrder(0); });
  }
  EtapeSansErreur([this] {
    Courbe.SetWidth(CadreCourbe.Width() - 200);
    // This margin is counted again in the height below: a frame of 5000 with a row of 300 for the
    // bounds leaves 5000 - 100 - 75 - 300 - 25 = 4500 for the curve, and never less than 300.
    Courbe.SetTop(100);
    // The row of the abscissa bounds under the curve stays inside the frame,
    // whose foot is the window's.
    Courbe.SetHeight(std::max(300, CadreCourbe.Height() - 100 - 75 - MinAbs.Height() - 25));
  });
  EtapeSansErreur([this] {
    // The bounds hang from the curve's foot, so this step has to follow the one that sets its
    // height.
    MinAbs.SetTop(Courbe.Top() + Courbe.Height() + 75);
    MaxAbs.SetTop(MinAbs.Top());
    MinAbs.SetWidth(Courbe.Width() / 2 + 25);
    MaxAbs.SetWidth(MinAbs.Width());
    MaxAbs.SetLeft(Courbe.Width() - MaxAbs.Width() + MinAbs.Left());
  });
  EtapeSansErreur([this] {
    CadreMoments.SetTop(GrandCadre.Height() - CadreMoments.Height() - 50);
    MessageSimule.SetTop(CadreMoments.Top() - MessageSimule.Height());
  });
  EtapeSansErreur([this] { CadreEnonce.Move(CadreCourbe.Left(), CadreCourbe.Top(), CadreCourbe.Width()); });
  EtapeSansErreur([this] { BoutonLoupe.SetLeft(Courbe.Width() + 100 - BoutonLoupe.Width()); });
  EtapeSansErreur([this] { EnonceProba(1).SetWidth(Courbe.Width()); });
  EtapeSansErreur([this] {
    CadreMessage0.SetWidth(BoutonLoupe.Left() - CadreMessage0.Left());
    Message(0).SetWidth(CadreMessage0.Width() - 885);
  });
  EtapeSansErreur(
      [this] { BarreCourbe.SetEnds(300, 300, CadreCourbe.Width() - 600, CadreCourbe.Height() - 600); });
  // A drawing made at the old size no longer fits, so picture and drawing are both dropped; the
  // curve has to be computed again.
  EtapeSansErreur([this] {
    Courbe.SetPicture(QImage());
    Courbe.Cls();
    Courbe.Refresh();
  });
  if (demande == 0) EtapeSansErreur([this] { CadreCourbe.SetVisible(true); });
  EtapeSansErreur([this] {
    CadreBoutonscourbe.ZOrder(0);
    BoutonLoupe.ZOrder(0);
  });
  EtapeSansErreur([this] { CadreTirer.Move(CadreMoments.Left(), CadreCourbe.Top()); });
}

// ---- Statement of the distribution and the characteristics panel ----

void Orvique::MarqueCourbePerimee(tk::PictureBox& image) {
  // Draws two crossing diagonals over the curve. The colour and the width of the lines are chosen
  // here, and the curve below them is left in place, so it can still be seen but reads as out of
  // date.
  EtapeSansErreur([&image] {
    image.SetDrawWidth(4);
    const double l = image.ScaleLeft(), w = image.ScaleWidth(), h = image.ScaleHeight();
    const tk::Colour rouge = tk::QBColor(4);
    image.Line(l, 0.1 * h, l + w, -0.7 * h, rouge);
    image.Line(l, -0.7 * h, l + w, 0.1 * h, rouge);
  });
  EtapeSansErreur([&image] {
    image.SetCurrentX(image.ScaleLeft() + 0.05 * image.ScaleWidth());
    image.SetCurrentY(-0.32 * image.ScaleHeight());
    image.ZOrder(0);
  });
  // The notation is written onto the curve from the tag of NomDis, because the drawing of NomDis
  // itself is wiped in the next step.
  EtapeSansErreur([this, &image] {
    float largeur = 1000000;
    DessineTexteEnrichi(0, 0, largeur, 8.25f, 6, NomDis.Tag(), image);
  });
  EtapeSansErreur([this] { NomDis.Cls(); });
}

void Orvique::CacheGrille() {
  CadreGrille.SetVisible(false);
  Cadre.SetVisible(true);
  CadreLimite.SetVisible(true);
  CadreBoutonscourbe.ZOrder(0);
  BoutonLoupe.ZOrder(0);
}

// The grid and the pair Cadre and CadreLimite exclude each other. Both directions end by raising
// the curve's buttons, which the frames just shown could otherwise cover.
void Orvique::BasculeGrille() {
  if (CadreGrille.Visible()) {
    CacheGrille();
    return;
  }
  Cadre.SetVisible(false);
  CadreLimite.SetVisible(false);
  CadreGrille.SetVisible(true);
  CadreGrille.ZOrder(0);
  CadreBoutonscourbe.ZOrder(0);
  BoutonLoupe.ZOrder(0);
}

void Orvique::SelectionneContenu(tk::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(int(box.Text().size()));
}

// ---- Parameters ----

std::string Orvique::CodeDistributionCourante() { return CodeDistribution(BoutonDis.Tag(), BoutonType.Caption()); }

// Opens the menu of families, or the menu of variants of the current family. The latter is found
// by the number that ChangeLaDistribution stored as text in the tag of BoutonType; a number
// without a menu opens nothing.
void Orvique::ChoisitDistribution(bool famille) {
  frmMdi& mdi = FenetreMdi();
  if (famille) {
    PopupMenu(mdi.MenuOrvique, CadreDis(0).Left() + 90, CadreDis(0).Top() + BoutonDis.Height() + 90);
    return;
  }
  const int k = int(vb::Val(BoutonType.Tag()));
  if (mdi.MenuD.Exists(k))
    PopupMenu(mdi.MenuD(k), CadreDis(1).Left() + 90, CadreDis(1).Top() + BoutonType.Height() + 90);
}

void Orvique::QuitteParam(int i) {
  const size_t n = size_t(i);
  // The text is corrected by the current law's rules for this box: whole number or not, sign,
  // minimum and maximum. Through Ecrit, a box that was already right raises no change and keeps
  // its curve.
  EtapeSansErreur([&] {
    Ecrit(Param(i), QuitteParametre(Param(i).Text(), Regles.ParametreEntier[n], Regles.ParametreSigne[n],
                                    Regles.ParametreMinimum[n], Regles.ParametreMaximum[n]));
  });
}

void Orvique::QuitteNonCentre(int j) {
  const size_t n = size_t(j);
  EtapeSansErreur([&] {
    // The leading :: selects the free function; without it the name would find this method, whose
    // argument is a box number.
    Ecrit(NonCentre(j), ::QuitteNonCentre(NonCentre(j).Text(), Regles.NonCentrePositif[n],
                                          Regles.NonCentreMinimum[n], Regles.NonCentreMaximum[n]));
  });
}

// Returns 0 when everything could be read and -1 after showing a message. On -1 the caller must
// not use the outputs: p1 to p5 are untouched if the parameters were refused, but already set if
// only the empirical list was.
int16_t Orvique::LitParametresDistribution(const std::string& code, const std::string& transformation, double& r,
                                           double& p1, double& p2, double& p3, double& p4, double& p5,
                                           std::vector<double>& donnees) {
  BoitesParametres boites;
  // The texts and the visibility of the boxes are copied out so that LitParametres can work, and
  // correct, without touching the controls.
  for (int i = 1; i <= 7; ++i) {
    boites.Param[size_t(i)] = Param(i).Text();
    boites.ParamVisible[size_t(i)] = Param(i).Visible();
  }
  for (int j = 1; j <= 2; ++j) boites.NonCentre[size_t(j)] = NonCentre(j).Text();
  const LectureParametres lecture = LitParametres(code, transformation, r, Regles, boites);
  // The corrections stay in the boxes, refused reading or not.
  for (int i = 1; i <= 7; ++i) Ecrit(Param(i), boites.Param[size_t(i)]);
  for (int j = 1; j <= 2; ++j) Ecrit(NonCentre(j), boites.NonCentre[size_t(j)]);
  NomVariable = lecture.NomVariable;
  if (lecture.erreur) {
    AfficheMessageNumero(3, 22);
    return -1;
  }
  if (lecture.resultat != 0) {
    // The index boite names the faulty box: 0 stands for TexteTrans, which gets the focus before
    // the message, and a positive number for a Param box, which gets it afterwards.
    if (lecture.boite == 0) DonneFocus(TexteTrans);
    AfficheMessageNumero(10001, 1);
    if (lecture.boite > 0) DonneFocus(Param(lecture.boite));
    return -1;
  }
  p1 = lecture.valeurs[1];
  p2 = lecture.valeurs[2];
  p3 = lecture.valeurs[3];
  p4 = lecture.valeurs[4];
  p5 = lecture.valeurs[5];
  // The list counts only while its box is shown; for the other laws donnees is returned as it came
  // in. It is emptied first so that values of an earlier reading do not mix with the new ones.
  if (TexteEmpirique.Visible()) {
    std::string texte = TexteEmpirique.Text();
    int16_t statut = 0;
    donnees.clear();
    LitListeNombres(donnees, texte, 0, statut);
    // A number beyond a double's range refuses the data rather than computing
    // on the values read before it.
    if (statut == -1) {
      tk::SetMousePointer(tk::vbDefault);
      tk::MsgBox(kTexteErreurListe, tk::vbOKOnly);
      DonneFocus(TexteEmpirique);
      return -1;
    }
  }
  return 0;
}

// Level 0 wipes only the curve's surface and its marks. Level -1 discards draws, stored curves and
// axis, and crosses the curve out. Level 2 discards the counts but keeps TirageCourant and asks
// for a redraw. Every level also closes the grid.
void Orvique::EffaceResultats(int16_t niveau) {
  // While dessin_ is set, changes of the controls must not erase the results.
  if (dessin_) return;
  EtapeSansErreur([this] {
    ListePlus.Clear();
    CaseTirer.SetEnabled(true);
  });
  if (niveau != 0) {
    ComptesSpeciaux.clear();
    ValeursTirees.clear();
    TirageDisponible = 0;
    if (niveau == 2) {
      // A curve already crossed out is not to be redrawn, so the request is made only when
      // BarreCourbe is hidden.
      CourbeARetracer = BarreCourbe.Visible() ? 0 : -1;
    } else {
      CourbeARetracer = 0;
      TirageCourant.clear();
    }
    if (niveau == -1) {
      AxePersonnalise = 0;
      CourbesStockees.clear();
      EtapeSansErreur([this] {
        MessageInt(1).SetVisible(false);
        MessageInt(2).SetVisible(false);
      });
      MarqueCourbePerimee(Courbe);
      EtapeSansErreur([this] {
        // BarreCourbe is more than a line on the screen: its visibility is the sign that the curve
        // is out of date, and other methods test it before they redraw or recompute.
        BarreCourbe.SetVisible(true);
        BarreCourbe.ZOrder(0);
      });
      EtapeSansErreur([this] { CadreCourbe.SetBackColor(CadreEnonce.BackColor()); });
      EtapeSansErreur([this] {
        CadreEnonce.SetVisible(false);
        EnonceProba(0).Cls();
      });
      EtapeSansErreur([this] {
        // The curve's buttons stay off until a new curve is drawn; the drawing methods enable them
        // again.
        CadreBoutonscourbe.SetEnabled(false);
        BoutonLoupe.SetEnabled(false);
      });
    }
    EtapeSansErreur([this] { CadreMoments.SetEnabled(false); });
  } else {
    EtapeSansErreur([this] { Courbe.Cls(); });
    MarqueDebut = MarqueFin = 0;
  }
  EtapeSansErreur([this] {
    // The exponent r is used by the power transformation alone, so its box needs both the tick and
    // that entry of the list.
    const bool r = CaseTransformation.Value() == tk::vbChecked && ListeTrans.Text() == kTransformationPuissance;
    TexteTrans.SetVisible(r);
    Etiqr.SetVisible(r);
  });
  EtapeSansErreur([this] {
    CadreGrille.SetVisible(false);
    Cadre.SetVisible(true);
    CadreLimite.SetVisible(true);
    CadreBoutonscourbe.ZOrder(0);
    BoutonLoupe.ZOrder(0);
  });
}

// ---- Location, scale, transformation and truncation ----

void Orvique::CaseTronquer_Click(int i) {
  EffaceResultats(-1);
  const bool coche = CaseTronquer(i).Value() == tk::vbChecked;
  // Worked out before the box is shown, since afterwards it could not be told from a box that was
  // open already. Only a box that has just appeared takes the focus.
  const bool devientVisible = coche && !TexteTronquer(i).Visible();
  TexteTronquer(i).SetVisible(coche);
  if (devientVisible) DonneFocus(TexteTronquer(i));
  // With neither bound left the whole truncation is switched off and its frame gives way to the
  // small one that offers it.
  if (CaseTronquer(1).Value() != tk::vbChecked && CaseTronquer(2).Value() != tk::vbChecked) {
    CaseTroncature.SetValue(tk::vbUnchecked);
    CadreTronca.SetVisible(true);
    CadreTroncature.SetVisible(false);
  }
}

// Shows the transformations in the larger list window and brings the choice back through that
// window's tag, which counts from 1: "3" selects index 2, X=V^2. An empty tag reads as 0, gives -1
// and leaves the list unchanged.
void Orvique::AgranditTransformations() {
  FenetreListeGene* fenetre = FenetresPrincipales.ListeGene;
  if (!fenetre) return;
  int k = -1;
  EtapeSansErreur([&] {
    const std::string titre = FormateLibelle(CaseTransformation.Caption(), 1);
    std::string texte;
    // The entries travel as one text separated by commas, so no label in kTransformations may
    // contain a comma.
    for (int i = 0; i < ListeTrans.ListCount(); ++i) texte += ListeTrans.List(i) + ",";
    fenetre->InitListeGene("n", AideOrvique);
    std::string separateur = ",";
    RemplitListe(fenetre->Liste(), texte, separateur, 0, -1, 0);
    fenetre->Liste().SetListIndex(ListeTrans.ListIndex());
    fenetre->Feuille().SetCaption(titre);
    fenetre->FixeTitre(titre);
    AfficheFeuille(fenetre->Feuille(), 1);
  });
  EtapeSansErreur([&] { k = int(vb::Val(fenetre->Feuille().Tag())) - 1; });
  if (k >= 0) EtapeSansErreur([&] { ListeTrans.SetListIndex(k); });
  // Unloading is a step of its own, so the window goes away even if filling or reading it failed.
  EtapeSansErreur([&] { DechargeFeuille(fenetre->Feuille()); });
}

// ---- Statement panel ----

void Orvique::AfficheOptionsProbabilite() {
  // Taken from the law's code, so the buttons' tags must already be those of the new law.
  const bool discret = LoiEntiere(CodeDistributionCourante());
  DistributionDiscrete = discret ? -1 : 0;
  const int kinds[] = {0, 1, 2, 3, 4, 5, 6, 9};
  for (int k : kinds)
    EtapeSansErreur([&] {
      float w = 1000000;
      DessineTexteEnrichi(0, 1, w, 8.25f, 6, LibelleEnonce(k, discret, Langue), TexteOptionInfSup(k));
    });
  EtapeSansErreur([&] {
    float w = 1000000;
    DessineTexteEnrichi(0, 1, w, 8.25f, 6, LibelleCourbeRepartition(discret), TexteVoirCourbe(2));
    w = 1000000;
    DessineTexteEnrichi(0, 1, w, 8.25f, 6, "Pr(X>x)", TexteVoirCourbe(3));
    VoirCourbe(2).SetTag(EtiquetteCourbeRepartition(discret));
    VoirCourbe(3).SetTag("Pr(X>x)");
  });
  EtapeSansErreur([&] {
    const int gauche = InfSup(1).Left(), droite = InfSup(2).Left();
    // The gap between an option button and its drawn label is measured on option 1 and applied to
    // the options moved below.
    const int decalage = TexteOptionInfSup(1).Left() - gauche;
    const int rang3 = TexteOptionInfSup(2).Top() + 300, rang4 = TexteOptionInfSup(2).Top() + 600;
    // Options 3 and 4 trade rows with 5 and 6 according to the kind of law. If option 2's label is
    // at 1000, a discrete law puts 3 and 4 at 1300 and 5 and 6 at 1600; a continuous one does the
    // reverse.
    const int haut34 = discret ? rang3 : rang4, haut56 = discret ? rang4 : rang3;
    auto place = [&](int k, int left, int top) {
      TexteOptionInfSup(k).Move(left + decalage, top);
      InfSup(k).Move(left, top);
    };
    place(3, gauche, haut34);
    place(4, droite, haut34);
    TexteOptionInfSup(3).SetVisible(true);
    TexteOptionInfSup(4).SetVisible(true);
    // The table of values has no statement between two limits, so options 5 and 6 are taken away
    // while it is ticked.
    const bool table = CaseTable.Value() == tk::vbChecked;
    for (int k = 5; k <= 6; ++k) {
      TexteOptionInfSup(k).Move((k == 5 ? gauche : droite) + decalage, haut56);
      InfSup(k).Move(table ? 5000 : (k == 5 ? gauche : droite), haut56);
      InfSup(k).SetEnabled(!table);
      // Left 5000 lies inside this panel: moved there, they are hidden too.
      InfSup(k).SetVisible(!table);
      TexteOptionInfSup(k).SetVisible(!table);
    }
  });
  EtapeSansErreur([this] {
    if (!InfSup(5).Value() && !InfSup(6).Value()) Etiqx(1).SetCaption("x");
  });
  EtapeSansErreur([this] {
    // If the current option has just been hidden, option 1 replaces it. Otherwise its click is
    // replayed by hand, so that the captions and boxes follow the new law although the choice
    // itself has not changed.
    if (!TexteOptionInfSup(TypeEnonce).Visible()) InfSup(1).SetValue(true);
    if (InfSup(TypeEnonce).Enabled())
      InfSup_Click(TypeEnonce);
    else
      InfSup(1).SetValue(true);
  });
}

// Arranges the inputs for the chosen statement. Options 1 to 4 take either a limit or a
// probability; 0 and 9 take one value and give p(x) or h(x); the others, 5 and 6, take two limits.
// With the table ticked only TypeEnonce is updated.
void Orvique::InfSup_Click(int k) {
  if (dessin_) return;
  // A curve already crossed out keeps its cross; wiping the surface would remove it.
  if (!BarreCourbe.Visible()) EffaceResultats(0);
  TypeEnonce = int16_t(k);
  if (CaseTable.Value() == tk::vbChecked) return;
  const bool anglais = Langue == 1;
  EtapeSansErreur([&] {
    Lim(1).SetVisible(true);
    if (k >= 1 && k <= 4) {
      Limite(2).SetVisible(false);
      Etiqx(2).SetVisible(false);
      Lim(2).SetVisible(true);
      Prob.SetVisible(true);
      Prob.SetEnabled(true);
      Prob.SetBackColor(Limite(1).BackColor());
      Etiqdensite.SetVisible(false);
      Etiqx(1).SetCaption("x");
      Lim(1).SetCaption(anglais ? "&Limit" : "&Limite");
    } else if (k == 0 || k == 9) {
      Limite(2).SetVisible(false);
      Etiqx(2).SetVisible(false);
      Lim(2).SetVisible(false);
      Prob.SetVisible(true);
      Prob.SetEnabled(false);
      Prob.SetText("");
      Prob.SetBackColor(Etiqdensite.BackColor());
      Etiqdensite.SetCaption(k == 0 ? "p(x)" : "h(x)");
      Etiqdensite.SetVisible(true);
      // The probability box has just been disabled, so the input must come from the limit side, or
      // the calculation would start from an empty box.
      Lim(1).SetValue(true);
      Etiqx(1).SetCaption("x");
      Lim(1).SetCaption(anglais ? "va&Lue" : "va&Leur");
    } else {
      Limite(2).SetVisible(true);
      Etiqx(2).SetVisible(true);
      Lim(2).SetVisible(false);
      Prob.SetEnabled(false);
      Prob.SetText("");
      Prob.SetBackColor(Etiqdensite.BackColor());
      Etiqdensite.SetCaption(FormateLibelle(Lim(2).Caption(), 0));
      Etiqdensite.SetVisible(true);
      Lim(1).SetValue(true);
      Etiqx(1).SetCaption("x1");
      Lim(1).SetCaption(anglais ? "&Limits" : "&Limites");
    }
  });
  EtapeSansErreur([this] {
    if (Lim(1).Value()) {
      DonneFocus(Limite(1));
    } else {
      DonneFocus(Prob);
    }
  });
  // Only a curve that is on view and still valid is recomputed at once; after an edit the user has
  // to ask for the calculation.
  if (CadreCourbe.Visible() && !BarreCourbe.Visible()) CalculeLaDistribution(0);
}

// Adjusts the number of decimals to the limit that was typed. When DecimalesLimiteRequises returns
// nothing the method stops; otherwise writing Decimales(1) goes through Decimales_Change, which
// updates DecimalesLimite and recomputes.
void Orvique::QuitteLimite(int k) {
  const std::optional<int> requises =
      DecimalesLimiteRequises(Limite(k).Text(), int(LitNombre(Decimales(1))));
  if (!requises) return;
  Decimales(1).SetText(std::to_string(*requises));
  QuitteDecimales(1);
}

void Orvique::QuitteProb() {
  // The probability is corrected even when the number of decimals stays the same, so its text is
  // written before the early return.
  const SortieProbabilite s = QuitteProbabilite(Prob.Text(), DecimalesProbabilite, int(LitNombre(Decimales(2))));
  Ecrit(Prob, s.texte);
  if (!s.decimales) return;
  Decimales(2).SetText(std::to_string(*s.decimales));
  QuitteDecimales(2);
}

// Shared by the limit and probability boxes: a key pressed in either one selects its side. On
// Enter (13) the leaving rule runs before the click on Calcule, so the calculation reads the
// corrected text; the content is then selected again, ready for the next value.
void Orvique::ToucheChamp(int& keyCode, int shift, int cote, const std::function<void()>& quitte,
                          tk::TextBox& champ) {
  if (shift == 4) quitte();
  if (!Lim(cote).Value()) Lim(cote).SetValue(true);
  if (keyCode == 13) {
    Lim(cote).SetValue(true);
    quitte();
    Calcule.Click();
    SelectionneContenu(champ);
  }
}

// Reads the decimals, corrects the box and recomputes. A corrected text raises Change again, and
// that inner call stores the corrected number before this one goes on.
void Orvique::Decimales_Change(int k) {
  if (dessin_) return;
  if (k == 2) {
    if (!EstNumerique(Decimales(2).Text())) return;
    DecimalesProbabilite = vb::CInt(vb::Val(Decimales(2).Text()));
  } else {
    // Boxes 0 and 1 are read together, so nothing happens until both hold a number. During loading
    // the first one written therefore waits for the second.
    if (!EstNumerique(Decimales(0).Text()) || !EstNumerique(Decimales(1).Text())) return;
    DecimalesDistribution = vb::CInt(vb::Val(Decimales(0).Text()));
    DecimalesLimite = vb::CInt(vb::Val(Decimales(1).Text()));
  }
  const ChangeDecimales d = RegleDecimales(Decimales(k).Text(), k);
  Ecrit(Decimales(k), d.texte);
  // A negative value means there is nothing to pass on to the spin control, which keeps its
  // position.
  if (d.valeur >= 0) EtapeSansErreur([&] { Ascens(k).SetValue(d.valeur); });
  CalculeLaDistribution(0);
}

void Orvique::QuitteDecimales(int k) {
  if (const std::optional<std::string> t = ::QuitteDecimales(Decimales(k).Text(), k)) Ecrit(Decimales(k), *t);
}

// ---- Events ----

void Orvique::LieBoiteNombre(tk::TextBox& box) {
  // The handlers hold a reference to the box, which is valid because the boxes given here are
  // members of the window that owns the handlers.
  box.Change = [this] { EffaceResultats(-1); };
  box.GotFocus = [this, &box] { SelectionneContenu(box); };
  box.DragDrop = [&box](tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(box, -1);
  };
}

// Binds all the handlers once. The boxes that define the law erase the results on a change, while
// the limit and probability boxes apply their rules only on leaving or on Enter.
void Orvique::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  Activate = [this] { EtapeSansErreur([this] { MiseAJourFenetreActive(*this, true); }); };
  UnloadEvent = [this](int&) { Decharge(); };
  Resize = [this] { Redimensionne(); };
  KeyDown = [](int& keyCode, int shift) { GereToucheClavier(-1, keyCode, shift, -1); };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };
  // The timer fires once: it stops itself and hides BoutonOK.
  Chrono.TimerEvent = [this] {
    Chrono.SetEnabled(false);
    BoutonOK.SetVisible(false);
  };
  GrandCadre.MouseMove = [this](int, int, double, double) { CadreMessage0.SetVisible(false); };

  CaseTest.Click = [this] {
    if (CaseTest.Tag().empty()) CaseTest.SetTag("o");
  };
  BoutonGrilleMoins.Click = [this] { CacheGrille(); };
  BoutonMoins.Click = [this] { CacheGrille(); };
  BoutonGrillePlus.Click = [this] { BasculeGrille(); };
  ImageLoupePlus.Click = [this] { BasculeGrille(); };
  ListePlus.KeyDown = [this](int& keyCode, int shift) {
    // Page Down needs Shift, Ctrl or Alt with it, the three lowest bits of shift; alone it keeps
    // scrolling the list.
    if (keyCode == tk::vbKeyPageDown && (shift & 7) != 0) BasculeGrille();
  };
  BoutonLoupe.Click = [this] { ZoomCourbeDistribution(); };

  BoutonDis.Click = [this] { EtapeSansErreur([this] { ChoisitDistribution(true); }); };
  BoutonDis.MouseDown = [this](int button, int, double, double) {
    if (button == 2) EtapeSansErreur([this] { ChoisitDistribution(true); });
  };
  BoutonType.Click = [this] { EtapeSansErreur([this] { ChoisitDistribution(false); }); };
  BoutonType.MouseDown = [this](int button, int, double, double) {
    if (button == 2) EtapeSansErreur([this] { ChoisitDistribution(false); });
  };

  Param.On(&tk::TextBox::Change, [this](int) { EffaceResultats(-1); });
  Param.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneContenu(Param(i)); });
  Param.On(&tk::TextBox::LostFocus, [this](int i) { QuitteParam(i); });
  Param.On(&tk::Control::DragDrop, [this](int i, tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(Param(i), -1);
  });
  NonCentre.On(&tk::TextBox::Change, [this](int) { EffaceResultats(-1); });
  NonCentre.On(&tk::TextBox::GotFocus, [this](int j) { SelectionneContenu(NonCentre(j)); });
  NonCentre.On(&tk::TextBox::LostFocus, [this](int j) { QuitteNonCentre(j); });
  NonCentre.On(&tk::Control::DragDrop, [this](int j, tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(NonCentre(j), -1);
  });
  for (tk::TextBox* box : {&Position, &Echelle, &TexteTrans, &TransPosition, &TransEchelle}) LieBoiteNombre(*box);
  TexteTronquer.On(&tk::TextBox::Change, [this](int) { EffaceResultats(-1); });
  TexteTronquer.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneContenu(TexteTronquer(i)); });
  TexteTronquer.On(&tk::Control::DragDrop, [this](int i, tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(TexteTronquer(i), -1);
  });
  // The operation is noted before the drag begins, because the drop handlers pass on the box that
  // was hit and not which operation was dragged.
  operation.On(&tk::Control::MouseDown, [this](int k, int, int, double, double) {
    TypeOperation = int16_t(k);
    operation(k).Drag(1);
  });
  // Among the operation controls only number 0 accepts a drop, and it then applies to the first
  // parameter, with -9 where the boxes pass -1.
  operation.On(&tk::Control::DragDrop, [this](int k, tk::Control& source, double, double) {
    if (k != 0) return;
    source.Drag(0);
    AppliqueOperation(Param(1), -9);
  });

  Bouton01.On(&tk::CommandButton::Click, [this](int i) {
    if (i == 0) {
      Position.SetText("0");
      Echelle.SetText("1");
    } else {
      TransPosition.SetText("0");
      TransEchelle.SetText("1");
    }
  });
  CaseTransformation.Click = [this] {
    CadreTransformation.SetVisible(CaseTransformation.Value() == tk::vbChecked);
    EffaceResultats(-1);
  };
  ListeTrans.Click = [this] {
    EffaceResultats(-1);
    DonneFocus(TexteTrans);
  };
  AgranditListeTrans.Click = [this] { AgranditTransformations(); };
  // The tick swaps the small frame that offers the truncation with the one holding its bounds;
  // exactly one of the two is asked to show.
  CaseTroncature.Click = [this] {
    CadreTroncature.SetVisible(CaseTroncature.Value() == tk::vbChecked);
    CadreTronca.SetVisible(!CadreTroncature.Visible());
  };
  CaseTronquer.On(&tk::CheckBox::Click, [this](int i) { CaseTronquer_Click(i); });

  InfSup.On(&tk::OptionButton::Click, [this](int k) { InfSup_Click(k); });
  TexteOptionInfSup.On(&tk::PictureBox::Click, [this](int k) {
    if (!InfSup(k).Value()) InfSup(k).SetValue(true);
    DonneFocus(InfSup(k));
  });
  // Option 1 leads to the limit and option 2 to the probability. The boxes do the converse and
  // select their option when clicked, so option and focus stay in step.
  Lim.On(&tk::OptionButton::Click, [this](int i) {
    if (!dessin_) DonneFocus(i == 1 ? static_cast<tk::Control&>(Limite(1)) : Prob);
  });
  Lim.On(&tk::Control::KeyDown, [this](int i, int&, int) {
    DonneFocus(i == 1 ? static_cast<tk::Control&>(Limite(1)) : Prob);
  });
  Limite.On(&tk::TextBox::Click, [this](int) { Lim(1).SetValue(true); });
  Limite.On(&tk::TextBox::GotFocus, [this](int k) { SelectionneContenu(Limite(k)); });
  Limite.On(&tk::TextBox::LostFocus, [this](int k) { QuitteLimite(k); });
  Limite.On(&tk::Control::KeyDown, [this](int k, int& keyCode, int shift) {
    ToucheChamp(keyCode, shift, 1, [this, k] { QuitteLimite(k); }, Limite(k));
  });
  Limite.On(&tk::Control::DragDrop, [this](int k, tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(Limite(k), -1);
  });
  Prob.Click = [this] { Lim(2).SetValue(true); };
  Prob.GotFocus = [this] { SelectionneContenu(Prob); };
  Prob.LostFocus = [this] { QuitteProb(); };
  Prob.KeyDown = [this](int& keyCode, int shift) { ToucheChamp(keyCode, shift, 2, [this] { QuitteProb(); }, Prob); };
  Prob.DragDrop = [this](tk::Control& source, double, double) {
    source.Drag(0);
    AppliqueOperation(Prob, -1);
  };
  Calcule.Click = [this] { CalculeLaDistribution(0); };
  LieEvenementsCourbe();
  Decimales.On(&tk::TextBox::Change, [this](int k) { Decimales_Change(k); });
  Decimales.On(&tk::TextBox::GotFocus, [this](int k) { SelectionneContenu(Decimales(k)); });
  Decimales.On(&tk::TextBox::LostFocus, [this](int k) { QuitteDecimales(k); });
  Ascens.On(&tk::RangeControl::LostFocus, [this](int k) { QuitteDecimales(k); });
  // The spin control writes the box, and the box's change writes the spin control back. The
  // exchange settles because both then hold the same number; dessin_ cuts it off altogether.
  auto ecritDecimales = [this](int k) {
    if (!dessin_) Decimales(k).SetText(std::to_string(Ascens(k).Value()));
  };
  Ascens.On(&tk::RangeControl::Change, ecritDecimales);
  Ascens.On(&tk::RangeControl::Scroll, ecritDecimales);
}

// ---- Set-up of a chosen distribution ----

void Orvique::ChangeLaDistribution(tk::Menu& M2) {
  // Read before the buttons take the new law's tags, as it is needed below to tell a real change
  // from choosing the same law again.
  const std::string codePrecedent = CodeDistributionCourante();
  EtapeSansErreur([this] { BoutonSimuler.SetVisible(false); });
  EtapeSansErreur([this] {
    // An enlarged curve covers the inputs, so it is reduced before the new law is set up.
    if (CadreCourbe.Top() == 0) ZoomCourbeDistribution();
  });
  EtapeSansErreur([&] {
    const ElementChoisi e = DecoupeElement(M2.Caption(), M2.Tag());
    BoutonDis.SetCaption(e.famille);
    BoutonType.SetCaption(e.variante);
    BoutonDis.SetTag(e.code);
    // ChoisitDistribution reads this number back to find the menu of variants.
    BoutonType.SetTag(std::to_string(e.numero));
  });
  ModeMelange = 0;
  EmpiriqueDiscrete = 0;
  EtapeSansErreur([this] {
    TexteListeDistributions.SetVisible(false);
    CadreEntrees.SetVisible(true);
  });
  // Every label is emptied, so a family never shows one left by another.
  for (int i = 1; i <= 6; ++i) EtapeSansErreur([this, i] { EtiParam(i).SetCaption(""); });
  const std::string code = CodeDistributionCourante();
  EffaceResultats(-1);
  // Choosing the same law again keeps the typed values. This has to come before the texts are
  // gathered below, or the old law's values would be handed to the new one.
  if (code != codePrecedent) OublieLoiPrecedente();

  TextesReglage textes;
  for (int i = 1; i <= 7; ++i) textes.Param[size_t(i)] = Param(i).Text();
  for (int j = 1; j <= 2; ++j) textes.NonCentre[size_t(j)] = NonCentre(j).Text();
  textes.Position = Position.Text();
  textes.Echelle = Echelle.Text();
  // The texts go in as typed and are written back to the boxes further down, so a preset set here
  // reaches the screen only at that later step.
  const Reglage r = PrepareDistribution(code, Langue, textes);
  Regles = r.regles;
  // These fields hold -1 for true and 0 for false.
  NonCentreVisible = r.NonCentreVisible ? -1 : 0;
  PositionEchelleVisible = r.PositionEchelleVisible ? -1 : 0;
  PositionModifiable = r.PositionModifiable ? -1 : 0;
  EchelleModifiable = r.EchelleModifiable ? -1 : 0;
  DistributionDiscrete = r.DistributionDiscrete ? -1 : 0;
  EmpiriqueDiscrete = r.EmpiriqueDiscrete ? -1 : 0;

  // Has to follow the new tags, from which it works out again whether the law is discrete.
  EtapeSansErreur([this] { AfficheOptionsProbabilite(); });
  EtapeSansErreur([&] {
    TexteEmpirique.SetVisible(r.empirique);
    BoutonGenererEmpirique.SetVisible(r.empirique);
    TexteEmpirique.ZOrder(0);
    CasePositionEchelle.SetValue(tk::vbUnchecked);
  });
  EtapeSansErreur([&] {
    if (r.transformationPermise) {
      // Of the two frames only one is to be shown. If neither is, after a law that allowed no
      // transformation, the tick decides which one returns.
      if (!CadreTransforma.Visible() && !CadreTransformation.Visible()) {
        if (CaseTransformation.Value() == tk::vbChecked)
          CadreTransformation.SetVisible(true);
        else
          CadreTransforma.SetVisible(true);
      }
    } else {
      CaseTransformation.SetValue(tk::vbUnchecked);
      CadreTransforma.SetVisible(false);
      CadreTransformation.SetVisible(false);
    }
  });
  EtapeSansErreur([this] { CadrePositionEchelle.SetVisible(false); });
  EtapeSansErreur([&] {
    // With a discrete law the input starts from a limit, so a choice left on the probability is
    // moved over.
    if (r.DistributionDiscrete && !Lim(1).Value()) Lim(1).SetValue(true);
  });
  EtapeSansErreur([&] {
    VoirCourbe(1).SetCaption(r.courbe1);
    VoirCourbe(1).SetTag(r.courbe1);
  });
  EtapeSansErreur([&] {
    CadrePosition.SetVisible(r.PositionEchelleVisible);
    CadreNonCentre.SetVisible(r.NonCentreVisible);
    NonCentre(2).SetVisible(r.secondNonCentre);
    CadreNonCentre.SetHeight(r.hauteurNonCentre);
  });
  EtapeSansErreur([&] {
    CadreParametres(1).SetVisible(r.cadre1);
    CadreParametres(2).SetVisible(r.secondCadre);
    CadreEchelle.SetVisible(r.cadreEchelle);
    CadreTirer.SetVisible(r.tirageOffert);
  });
  EtapeSansErreur([&] {
    Position.SetEnabled(r.PositionModifiable);
    // A box that cannot be edited takes the background of a label, which shows that it is locked.
    Position.SetBackColor(r.PositionModifiable ? Param(1).BackColor() : EtiParam(1).BackColor());
    Echelle.SetEnabled(r.EchelleModifiable);
    Echelle.SetBackColor(r.EchelleModifiable ? Param(1).BackColor() : EtiParam(1).BackColor());
  });
  for (int i = 1; i <= 6; ++i)
    EtapeSansErreur([&, i] {
      const size_t n = size_t(i);
      const bool visible = r.regles.ParametreVisible[n];
      EtiParam(i).SetCaption(r.etiquettes[n]);
      Param(i).SetVisible(visible);
      // Without a label the box takes the label's room: it starts at 75 and is 2300 wide instead
      // of 275 and 2100. Both end at 2375, so the right edges stay aligned.
      const bool etiquette = visible && !r.etiquettes[n].empty();
      EtiParam(i).SetVisible(etiquette);
      // Greek letters are ordinary letters shown in the Symbol font, so the font has to be set
      // back for the other labels.
      EtiParam(i).SetFontName(r.grec[n] ? "Symbol" : Param(i).FontName());
      if (etiquette)
        Param(i).Move(275, Param(i).Top(), 2100);
      else
        Param(i).Move(75, Param(i).Top(), 2300);
    });
  EtapeSansErreur([&] {
    CadreParametres(1).SetHeight(r.hauteurCadre1);
    CadreParametres(2).SetHeight(r.hauteurCadre2);
    CadreParametres(1).SetCaption(r.legende1);
    CadreParametres(2).SetCaption(r.legende2);
  });
  EtapeSansErreur([&] {
    // Written through Ecrit, so only boxes whose text differs raise a change and erase results
    // once more.
    for (int i = 1; i <= 7; ++i) Ecrit(Param(i), textes.Param[size_t(i)]);
    for (int j = 1; j <= 2; ++j) Ecrit(NonCentre(j), textes.NonCentre[size_t(j)]);
    Ecrit(Position, textes.Position);
    Ecrit(Echelle, textes.Echelle);
  });
  EtapeSansErreur([&] {
    CaseStandardiser.SetEnabled(true);
    Bouton01(0).SetEnabled(true);
    CadreStandardiser.SetVisible(r.standardiser);
    Cadre01(0).SetVisible(r.standardiser);
  });
  EtapeSansErreur([&] {
    EtiqPosition(0).SetCaption(r.motPosition);
    EtiqEchelle(0).SetCaption(r.motEchelle);
    EtiqEchelle(1).SetCaption(r.motEchelle);
    EtiqPosition(1).SetCaption(r.motPositionTransformation);
    CadreNonCentre.SetCaption(r.legendeNonCentre);
    CadreEchelle.SetCaption(r.legendeEchelle);
    CasePositionEchelle.SetCaption(r.legendePositionEchelle);
  });
  EtapeSansErreur([&] { BoutonSimuler.SetVisible(r.boutonSimuler); });
  EtapeSansErreur([this] {
    // Built last, from the captions that the buttons received above.
    SetCaption("'Orvique " + Tag() + "' - " + BoutonDis.Caption() + " - " + BoutonType.Caption());
  });
}

// Another law starts from its own presets: values typed for the previous one
// (a beta's 2.5 read as a binomial's probability) and its truncation would
// otherwise be computed with it, shown or not.
void Orvique::OublieLoiPrecedente() {
  for (int i = 1; i <= 7; ++i) EtapeSansErreur([this, i] { Param(i).SetText(""); });
  for (int j = 1; j <= 2; ++j) EtapeSansErreur([this, j] { NonCentre(j).SetText(""); });
  for (int i = 1; i <= 2; ++i)
    EtapeSansErreur([this, i] {
      // The tick and the text both have to go: a bound left in its box would come back as soon as
      // the truncation is ticked for the new law.
      CaseTronquer(i).SetValue(tk::vbUnchecked);
      TexteTronquer(i).SetText("");
    });
}
