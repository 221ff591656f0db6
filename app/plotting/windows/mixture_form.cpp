/*
 * Runs the input controls and the curve panel that the mixture windows have in common. A change of
 * input clears the results and calls dessinecourbe, which the derived window supplies; a
 * computation's results then go through MontreResultats, which fills the list, draws with Dessine
 * and ends with EtapeFinale. Dessine leaves the plotted ordinates and the two abscissa bounds in
 * members that the pointer read-out and the text export read later. GardeDessin must be called
 * before the drawing starts, because EchecDessin can only put back what it kept.
 */
#include "app/plotting/windows/mixture_form.h"

#include <cmath>
#include <vector>

#include "app/mainwindow/toolbar_pictures.h"
#include "app/mixtures/mixture_computation.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/keys.h"
#include "app/plotting/plot_window_rules.h"
#include "app/plotting/sample_plot/distribution_curves.h"
#include "app/plotting/sample_plot/sample_plot.h"
#include "app/plotting/text_table_export.h"
#include "app/support/file_operations.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/export_button_pictures.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

// Only binds the handlers: several of them call pure virtual routines such as dessinecourbe, so no
// control value that fires one may be set before the derived window is constructed.
FenetreMelange::FenetreMelange(std::string name, tk::FormKind kind) : Form(std::move(name), kind) {
  LieEvenementsCommuns();
}

void FenetreMelange::ProprietesCommunes() {
  // The designed values fire their handlers; the choices kept across closings stay.
  const int16_t decimales = NombreDecimales, repartition = TypeRepartition;
  SetKeyPreview(true);
  Decimales.SetTag("@");
  // The bar covers the same range, 0 to 8, that Decimales_Change accepts from the box.
  Ascens.SetMin(0);
  Ascens.SetMax(8);
  Ascens.SetSmallChange(1);
  Ascens.SetLargeChange(2);
  Ascens.SetValue(3);
  Decimales.SetText("3");
  NSupplement.SetText("1");
  NSupplement.SetTag("¤");
  // The range is centred on 0 because the bar gives steps up or down, not the number itself;
  // NSupplement_Change brings it back to 0.
  Ascenseur.SetMin(-50);
  Ascenseur.SetMax(50);
  Ascenseur.SetSmallChange(1);
  Ascenseur.SetLargeChange(10);
  Ascenseur.SetValue(0);
  // Entry 0 is a filler, so that the position in the array is the option's index and the value of
  // TypeRepartition.
  const char* fonctions[] = {"", "p(x)", "Pr(X<x)", "Pr(X>x)"};
  for (int i = 1; i <= 3; ++i) OptionRepartition(i).SetCaption(fonctions[i]);
  // Comes after the captions, because OptionRepartition_Click copies the chosen option's caption
  // into the tag of BoutonCalcule.
  OptionRepartition(1).SetValue(true);
  for (int i = 0; i <= 3; ++i) {
    operation(i).SetPicture(ImageOperation(i));
    operation(i).SetDragIcon(ImageOperation(i));
  }
  BoutonOK.SetPicture(ImageBoutonExport('K'));
  BoutonTexte.SetPicture(ImageBoutonExport('T'));
  BoutonBitmap.SetPicture(ImageBoutonExport('B'));
  BoutonPressePapier.SetPicture(ImageBoutonExport('P'));
  BoutonOK.SetVisible(false);
  // The tick stays for two seconds once MontreCoche has started the timer.
  Chrono.SetInterval(2000);
  Chrono.SetEnabled(false);
  Courbe.SetAutoRedraw(true);
  ImageDistri.SetVisible(false);
  bof.SetVisible(false);
  AgranditListeResultats.SetCaption("+");
  // These go last: the settings above run Decimales_Change and OptionRepartition_Click, which
  // would leave 3 decimals and function 1 in place of the kept choices.
  NombreDecimales = decimales;
  TypeRepartition = repartition;
}

void FenetreMelange::LieEvenementsCommuns() {
  KeyDown = [this](int& keyCode, int shift) { Touche(keyCode, shift); };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };
  Decimales.Change = [this] { Decimales_Change(); };
  Decimales.GotFocus = [this] { EtapeSansErreur([this] { SelectionneTout(Decimales); }); };
  Decimales.LostFocus = [this] { Decimales_LostFocus(); };
  Ascens.Change = [this] { Ascens_Change(); };
  // Bound as well as Change so that the decimals follow the thumb while it is being dragged.
  Ascens.Scroll = [this] { Ascens_Change(); };
  Ascenseur.Change = [this] { Ascenseur_Change(); };
  NSupplement.Change = [this] { NSupplement_Change(); };
  NSupplement.GotFocus = [this] { EtapeSansErreur([this] { SelectionneTout(NSupplement); }); };
  NSupplement.LostFocus = [this] { NSupplement_LostFocus(); };
  // Return applies the same check and drawing as leaving the box, without moving the focus.
  NSupplement.KeyDown = [this](int& keyCode, int) {
    if (keyCode == tk::vbKeyReturn) NSupplement_LostFocus();
  };
  OptionRepartition.On(&tk::OptionButton::Click, [this](int i) { OptionRepartition_Click(i); });
  auto recalcule = [this] {
    VideResultats();
    dessinecourbe();
  };
  CaseInitiale.Click = recalcule;
  CaseJeffreys.Click = recalcule;
  // Clears before checking, so that a refused entry does not leave the results of earlier values
  // on display.
  BoutonCalcule.Click = [this] {
    VideResultats();
    if (!RefuseIllisible()) dessinecourbe();
  };
  BoutonBitmap.Click = [this] { BoutonBitmap_Click(); };
  BoutonPressePapier.Click = [this] { BoutonPressePapier_Click(); };
  BoutonTexte.Click = [this] { BoutonTexte_Click(); };
  Chrono.TimerEvent = [this] { Chrono_Timer(); };
  Courbe.MouseMove = [this](int, int, double x, double) { Courbe_MouseMove(x); };
  AgranditListeResultats.Click = [this] { AgranditListeResultats_Click(); };
}

bool FenetreMelange::Blanc(const tk::TextBox& box) { return Trim(box.Text()).empty(); }

void FenetreMelange::BoiteActivee(tk::TextBox& box, bool selection) {
  // Remembered so that EtapeFinale can give the focus back after a computation.
  BoiteActive = &box;
  if (selection) EtapeSansErreur([&] { SelectionneTout(box); });
}

// ---- Decimals and future observations ----

void FenetreMelange::Decimales_Change() {
  try {
    const double v = LitNombre(Decimales);
    // Accepts 0 to 8 and rounds to a whole number: "2.6" becomes n = 3 and the box is rewritten as
    // "3". That write fires this handler again, and the comparison of texts stops it there because
    // "3" already matches. A half goes to the even neighbour, so "2.5" gives 2.
    if (v >= 0 && v <= 8 && EstNumerique(Decimales.Text())) {
      const int n = int(std::nearbyint(v));
      if (Decimales.Text() != std::to_string(n)) Decimales.SetText(std::to_string(n));
      // Ascens_Change writes the bar's value back into the box, which by now holds the same whole
      // number.
      Ascens.SetValue(n);
    } else {
      Decimales.SetText("");
    }
    // Read again rather than taken from v, because the branches above may have changed the text:
    // "9" empties the box, which then counts as 0 decimals.
    NombreDecimales = int16_t(std::nearbyint(LitNombre(Decimales)));
    DecimalesChangees();
  } catch (const vb::RuntimeError&) {
    // A decimals box being typed in stays as typed.
  }
}

void FenetreMelange::DecimalesChangees() {
  VideResultats();
  dessinecourbe();
}

void FenetreMelange::ReformateMoments() {
  // The tags hold the values apart from their displayed rounding, so going from 2 to 6 decimals
  // loses nothing. An empty tag means that there is no moment to rewrite. The tag of Ety is a
  // variance while its caption is the square root: a tag of 2.25 is shown as 1.5.
  EtapeSansErreur([this] {
    if (!Moy.Tag().empty()) Moy.SetCaption(FormateNombre(vb::Val(Moy.Tag()), NombreDecimales));
  });
  EtapeSansErreur([this] {
    if (!Ety.Tag().empty()) Ety.SetCaption(FormateNombre(std::sqrt(vb::Val(Ety.Tag())), NombreDecimales));
  });
}

void FenetreMelange::Decimales_LostFocus() {
  EtapeSansErreur([this] {
    if (ValeurTexte(Decimales.Text()) == 0) Decimales.SetText("0");
  });
}

void FenetreMelange::Ascens_Change() {
  // Goes through the text box, so that Decimales_Change remains the place where the bar's value
  // becomes NombreDecimales.
  EtapeSansErreur([this] { Decimales.SetText(std::to_string(Ascens.Value())); });
}

void FenetreMelange::Ascenseur_Change() {
  EtapeSansErreur([this] { IncrementeParAscenseur(Ascenseur, NSupplement, 0); });
  // Called for its check: a step downwards may take the number below 1, and this brings it back to
  // "1".
  NSupplement_LostFocus();
  dessinecourbe();
}

void FenetreMelange::NSupplement_Change() {
  // Back to the middle, so that the next move of the bar is counted from the number now in the
  // box.
  EtapeSansErreur([this] { Ascenseur.SetValue(0); });
  VideResultats();
}

void FenetreMelange::NSupplement_LostFocus() {
  // An unreadable text is reported and left in the box; it is neither replaced by "1" nor drawn.
  if (RefuseIllisible(&NSupplement)) return;
  EtapeSansErreur([this] {
    // Written as a negation so that a value that compares false with everything also becomes "1".
    // Thus 0.5 and -3 give "1", while 1.5 stays.
    if (!(LitNombre(NSupplement) > 1)) NSupplement.SetText("1");
  });
  dessinecourbe();
}

void FenetreMelange::OptionRepartition_Click(int Index) {
  // An option that is not the selected one must not change the function.
  if (!OptionRepartition(Index).Value()) return;
  TypeRepartition = int16_t(Index);
  // Courbe_MouseMove takes the function's name from this tag for its read-out.
  BoutonCalcule.SetTag(OptionRepartition(Index).Caption());
  VideResultats();
  dessinecourbe();
}

void FenetreMelange::Touche(int& keyCode, int shift) {
  if (keyCode == tk::vbKeyF1 && ContexteAide() != 0) {
    SetHelpContextID(ContexteAide());
    return;
  }
  GereToucheClavier(-1, keyCode, shift, -1);
}

void FenetreMelange::LieOperations(tk::Control& ancre) {
  // Only the address is kept, so ancre must live as long as the icons can receive a drop. Without
  // this call operation_DragDrop does nothing.
  ancreOperations_ = &ancre;
  operation.On(&tk::ImageBox::Click, [this](int i) { operation_Click(i); });
  operation.On(&tk::Control::DragDrop, [this](int i, tk::Control& source, double, double) {
    operation_DragDrop(i, source);
  });
}

void FenetreMelange::operation_Click(int Index) {
  // Recorded at the click, because the drop handler receives the target's index and not the
  // operation chosen.
  TypeOperation = int16_t(Index);
  EtapeSansErreur([&] { operation(Index).Drag(1); });
}

void FenetreMelange::operation_DragDrop(int Index, tk::Control& Source) {
  // Index is the icon dropped on, not the one dragged; only icon 0 starts an operation.
  if (Index != 0 || !ancreOperations_) return;
  EtapeSansErreur([&] { Source.Drag(0); });
  EtapeSansErreur([this] { AppliqueOperation(*ancreOperations_, -9); });
}

// ---- The curve panel ----

void FenetreMelange::Dessine(const ResultatsMelange& r, int16_t D) {
  ListeResultats.SetListIndex(0);
  // Set before the drawing, which takes its abscissa range from these members.
  AbscisseMin = r.AbscisseMin;
  AbscisseMax = r.AbscisseMax;
  Message(0).SetTag("p(x)");
  Moy.SetCaption(r.Moy);
  // ReformateMoments later works from these tags, so each must be stored together with its
  // caption.
  Moy.SetTag(r.MoyTag);
  Ety.SetCaption(r.Ety);
  Ety.SetTag(r.EtyTag);
  ImageCadreMoments.SetVisible(true);
  Moy.SetForeColor(r.couleurMoments);
  Ety.SetForeColor(r.couleurMoments);

  int16_t genre = TypeRepartition, resultat = 0;
  const int C = int(r.courbes.size());
  ValeursTracees valeurs;
  // A single curve is drawn from r.resume, not from r.courbes[0]; several curves are drawn from
  // r.courbes.
  if (C == 1) {
    const LoiMelange& l = r.resume;
    const EtatTirages etat = TraceTirages(
        {.DensRepartition = genre,
         .Fenetre = *this,
         .Feuille = Courbe,
         .DecDistri = D,
         .Declim = D,
         .Couleur = r.couleurs[0],
         .ControleCache = MessageCourbe,
         .Message = Message(0),
         .Reglages = {.Tdis = l.Code,
                      .Transfo = "",
                      .ValTransPuissance = 0,
                      .Composantes = l.Composantes(),
                      .TransPosition = 0,
                      .TransEchelle = 1,
                      .TronqueGauche = 0,
                      .TronqueDroite = 0,
                      .ProbaD = 0,
                      .ProbaDE = 1,
                      .D = 0,
                      .E = 0,
                      .DisMinimum = r.supportMin,
                      .DisMaximum = r.supportMax,
                      .Minabscisse = AbscisseMin,
                      .Maxabscisse = AbscisseMax,
                      .Centre = r.marque},
         .NomTirage = "",
         .Etat = {.ResultatCourbe = resultat, .Moyenne = r.moyenne.valeur, .Variance = r.variance.valeur}});
    resultat = etat.ResultatCourbe;
    // When resultat is still 0, valeurs stays empty, and MontreResultats takes that as a failed
    // drawing.
    if (resultat != 0) {
      const std::vector<double>& ordonnees = etat.Ordonnees;
      // One row per point and one column per curve, both counted from 1. Four ordinates, the first
      // unused, give 4 rows of 2 columns, with column 1 filled in rows 1 to 3.
      valeurs.assign(ordonnees.size(), std::vector<double>(2, 0.0));
      for (size_t i = 1; i < ordonnees.size(); ++i) valeurs[i][1] = ordonnees[i];
    }
  } else {
    // Starts with an empty law so that curve c sits at index c, as in the colours, positions and
    // scales; r.courbes and r.couleurs count from 0.
    std::vector<LoiMelange> lois(1);
    std::vector<tk::Colour> couleurs(size_t(C) + 1, 0);
    std::vector<double> positions(size_t(C) + 1, 0.0), echelles(size_t(C) + 1, 1.0);
    for (int c = 1; c <= C; ++c) {
      lois.push_back(r.courbes[size_t(c - 1)]);
      couleurs[size_t(c)] = r.couleurs[size_t(c - 1)];
    }
    std::vector<std::vector<double>> ordonnees;
    TraceCourbesDistributions(genre, Courbe, D, D, resultat, ordonnees, MessageCourbe, Message(0),
                              {lois, "", 0, positions, echelles, r.marque, 0, 0, 0, 1, 0, 0, r.supportMin,
                               r.supportMax, AbscisseMin, AbscisseMax},
                              couleurs);
    // Index C is read below, so at least C + 1 series are needed; with fewer the table stays empty
    // and the drawing counts as failed.
    if (resultat != 0 && ordonnees.size() > size_t(C)) {
      const size_t n = ordonnees[1].size();
      // Turns the series round, from [curve][point] to [point][curve]: the third point of curve 2
      // goes from ordonnees[2][3] to valeurs[3][2]. Curve 1 sets the number of rows, so the others
      // must have at least as many points.
      valeurs.assign(n, std::vector<double>(size_t(C) + 1, 0.0));
      for (size_t i = 1; i < n; ++i)
        for (int c = 1; c <= C; ++c) valeurs[i][size_t(c)] = ordonnees[size_t(c)][i];
    }
  }
  // Replaced even when empty, so that old ordinates are never paired with the new abscissa bounds.
  ValeursCourbes = std::move(valeurs);
  EtapeSansErreur([&] {
    EcritBornesAxe(Courbe, FormateNombre(AbscisseMin, int16_t(-D)), FormateNombre(AbscisseMax, int16_t(-D)),
                   AbscisseMin, AbscisseMax, r.marque, D);
  });
}

tk::Control* FenetreMelange::ControleCommun(const std::string& nom, int index) {
  if (nom == "BoutonCalcule") return &BoutonCalcule;
  // The one array among these names, hence the only use of index; an element that does not exist
  // gives nullptr, like an unknown name.
  if (nom == "Etiqmoments") return Etiqmoments.Exists(index) ? &Etiqmoments(index) : nullptr;
  if (nom == "MessageCourbe") return &MessageCourbe;
  if (nom == "CaseInitiale") return &CaseInitiale;
  if (nom == "BoutonPressePapier") return &BoutonPressePapier;
  if (nom == "BoutonBitmap") return &BoutonBitmap;
  if (nom == "BoutonTexte") return &BoutonTexte;
  return nullptr;
}

FenetreMelange::AvantDessin FenetreMelange::GardeDessin() {
  // The ordinates are copied, since Dessine replaces the member.
  return {tk::ShownState(*this), ValeursCourbes, AbscisseMin, AbscisseMax};
}

void FenetreMelange::EchecDessin(const AvantDessin& avant) {
  // Restored before the message is shown; the other way round, the restored screen could hide the
  // message again.
  avant.ecran.Restore();
  ValeursCourbes = avant.valeurs;
  AbscisseMin = avant.abscisseMin;
  AbscisseMax = avant.abscisseMax;
  tk::SetMousePointer(tk::vbDefault);
  EtapeSansErreur([this] {
    MessageCourbe.SetVisible(true);
    MessageCourbe.ZOrder(0);
  });
}

void FenetreMelange::MontreResultats(const ResultatsMelange& r, int16_t D, const AvantDessin& avant) {
  if (r.fin == FinMelange::Faute) {
    EchecDessin(avant);
    return;
  }
  EtapeSansErreur([&] {
    // The lines are listed before the curves are tried, so a result without a curve still shows
    // its text.
    for (const std::string& l : r.lignes) ListeResultats.AddItem(l);
    if (!r.lignes.empty()) CadreListe.SetVisible(true);
  });
  if (r.fin == FinMelange::SansCourbe) {
    EtapeFinale(false);
    return;
  }
  try {
    Dessine(r, D);
  } catch (const vb::RuntimeError&) {
    EchecDessin(avant);
    return;
  }
  // Curves to draw that have no ordinate: the computation failed.
  if (ValeursCourbes.empty()) {
    EchecDessin(avant);
    return;
  }
  EtapeFinale(true);
}

tk::TextBox* FenetreMelange::BoiteIllisible() {
  for (tk::TextBox* b : BoitesLues())
    if (!Blanc(*b) && !NombreLisible(b->Text())) return b;
  return nullptr;
}

bool FenetreMelange::RefuseIllisible(tk::TextBox* box) {
  // With a box given, only that box is tested, as when leaving NSupplement; without one, the boxes
  // from BoitesLues are tested in their order and the first bad one is refused.
  tk::TextBox* refusee = box ? (!Blanc(*box) && !NombreLisible(box->Text()) ? box : nullptr) : BoiteIllisible();
  if (!refusee) return false;
  RefuseNombreIllisible(NomChamp(*refusee), refusee->Text());
  EtapeSansErreur([&] { DonneFocus(*refusee); });
  return true;
}

void FenetreMelange::EtapeFinale(bool dessine) {
  ResultatsAffiches = -1;
  // The message takes the curve's place: it shows only when no curve was drawn and it has a text.
  EtapeSansErreur([&] { MessageCourbe.SetVisible(!MessageCourbe.Caption().empty() && !dessine); });
  EtapeSansErreur([&] { CadreCourbe.SetVisible(dessine); });
  EtapeSansErreur([this] { CadreListe.ZOrder(0); });
  EtapeSansErreur([this] {
    // BoiteActive is null until a box has been activated, and the window may refuse the return
    // through RendFocus.
    if (BoiteActive && RendFocus(*BoiteActive)) DonneFocus(*BoiteActive);
  });
}

void FenetreMelange::MontreCoche(tk::ImageBox& icone, bool devant) {
  EtapeSansErreur([&] {
    // One tick serves the three export icons: it only moves sideways to the icon just used.
    BoutonOK.SetLeft(icone.Left());
    BoutonOK.SetVisible(true);
    if (devant) BoutonOK.ZOrder(0);
    Chrono.SetEnabled(true);
  });
}

void FenetreMelange::Chrono_Timer() {
  // Stops itself so that one export gives one tick; MontreCoche starts it again.
  Chrono.SetEnabled(false);
  BoutonOK.SetVisible(false);
}

// The picture and the table go to a new file beside the chosen one, which
// replaces it only when complete: a failed write leaves no partial file.
void FenetreMelange::BoutonBitmap_Click() {
  if (!EnregistreImageChoisie(Courbe.Image())) return;
  MontreCoche(BoutonBitmap, true);
}

void FenetreMelange::BoutonPressePapier_Click() {
  try {
    tk::Clipboard::Clear();
    tk::Clipboard::SetData(Courbe.Image());
  } catch (const vb::RuntimeError&) {
    // Leaves before MontreCoche, so the tick appears only when the picture has reached the
    // clipboard.
    return;  // the trap of this step: a run-time error ends it alone
  }
  MontreCoche(BoutonPressePapier, true);
}

void FenetreMelange::BoutonTexte_Click() {
  if (ExporteTableTexte([this] { return TableValeursCourbes(ValeursCourbes, AbscisseMin, AbscisseMax); }))
    MontreCoche(BoutonTexte, false);
}

void FenetreMelange::Courbe_MouseMove(double X) {
  std::string texte;
  EtapeSansErreur([&] {
    const double etendue = AbscisseMax - AbscisseMin;
    // The pointer's place as a fraction of the range: with bounds -2 and 6, X = 0 gives 2 / 8 =
    // 0.25. An empty range gives 0 instead of a division by zero.
    const double t = etendue != 0 ? (X - AbscisseMin) / etendue : 0;
    texte = LectureCourbes(t, ValeursCourbes, AbscisseMin, AbscisseMax, BoutonCalcule.Tag(), NombreDecimales);
  });
  EtapeSansErreur([&] { Message(0).SetCaption(texte); });
  EtapeSansErreur([&] {
    Message(0).SetVisible(true);
    Message(0).ZOrder(0);
  });
  EtapeSansErreur([&] { Courbe.SetToolTipText(texte); });
}

void FenetreMelange::AgranditListeResultats_Click() {
  EtapeSansErreur([this] {
    int16_t choisi = -1;
    const std::string titre = ListeResultats.ListCount() > 0 ? ListeResultats.List(0) : std::string();
    AfficheListeAgrandie(ListeResultats, titre, "o", choisi, 0);
  });
}

void FenetreMelange::ComposanteChoisie(tk::ControlArray<tk::OptionButton>& options,
                                       tk::ControlArray<tk::TextBox>& boites, int Index) {
  if (!options(Index).Value()) return;
  CouleursTextes();
  VideResultats();
  dessinecourbe();
  // Comes after the drawing, whose end step may give the focus back to the previously active box.
  EtapeSansErreur([&] { DonneFocus(boites(Index)); });
}

void FenetreMelange::ComposanteCochee(tk::ControlArray<tk::CheckBox>& cases, tk::ControlArray<tk::TextBox>& boites,
                                      int Index) {
  CouleursTextes();
  VideResultats();
  dessinecourbe();
  // Unticking a row leaves the focus alone, and as above the move has to follow the drawing.
  if (cases(Index).Value() == tk::vbChecked) EtapeSansErreur([&] { DonneFocus(boites(Index)); });
}

void FenetreMelange::MelangeOuLoiSimple(int Index, int n, tk::CommandButton& bouton, tk::Label& etiquette,
                                        tk::ControlArray<tk::TextBox>& poids, tk::ControlArray<tk::CheckBox>& cases,
                                        tk::ControlArray<tk::OptionButton>& options) {
  const bool melange = Index == 1;
  EtapeSansErreur([&] { bouton.SetVisible(melange); });
  EtapeSansErreur([&] { etiquette.SetVisible(melange); });
  // Rows count from 1. Only visibility changes here: the weights and ticks of a hidden mixture are
  // kept for when it is chosen again.
  for (int k = 1; k <= n; ++k) {
    EtapeSansErreur([&] { poids(k).SetVisible(melange); });
    EtapeSansErreur([&] { cases(k).SetVisible(melange); });
    EtapeSansErreur([&] { options(k).SetVisible(!melange); });
  }
  CouleursTextes();
  VideResultats();
  dessinecourbe();
}

void FenetreMelange::NormalisePoids(int Nd, tk::ControlArray<tk::CheckBox>& cases, tk::ControlArray<tk::TextBox>& poids) {
  // The weights are all read before any is rewritten, since each quotient needs the full sum. An
  // unticked row keeps 0 here.
  std::vector<double> w(size_t(Nd) + 1, 0.0);
  double total = 0;
  for (int k = 1; k <= Nd; ++k)
    EtapeSansErreur([&] {
      if (cases(k).Value() != tk::vbChecked) return;
      w[size_t(k)] = LitNombre(poids(k));
      total += w[size_t(k)];
    });
  // Ticked weights 1 and 3 beside an unticked 5 give a total of 4 and the texts for 0.25, 0.75 and
  // 0. With a total of 0 the boxes keep their texts, as there is nothing to divide by.
  if (total != 0)
    for (int k = 1; k <= Nd; ++k) EtapeSansErreur([&] { poids(k).SetText(FormateNombre(w[size_t(k)] / total, -16)); });
  VideResultats();
  dessinecourbe();
}
