// The raw-data panel: the group boxes and their layout, the counts, reduce /
// enlarge, clearing and closing, and the computation that reduces the raw
// data to the entries of the main panel.
#include <algorithm>

#include "app/groups/group_files.h"
#include "app/groups/windows/derived_structure_dialog.h"
#include "app/groups/windows/group_window.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/application.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// Returns exactly NombreGroupesDonnees texts, with group i at position i - 1. A box that is not
// loaded gives an empty text, so that the later groups do not shift. The cast is needed because
// the box accessors are used from a const method.
std::vector<std::string> kgroupes::TextesGroupes() const {
  auto& f = const_cast<kgroupes&>(*this);
  std::vector<std::string> textes;
  for (int i = 1; i <= NombreGroupesDonnees; ++i) textes.push_back(f.Tg.Exists(i) ? f.Tg(i).Text() : "");
  return textes;
}

void kgroupes::EcritCopieTemporaire() {
  // The global scope mark picks the free function that writes the file. The step wrapper covers
  // building the file name and collecting the texts as well as the writing.
  EtapeSansErreur([this] { ::EcritFichierDLM(FichierTemporaireGroupes(Numero()), NombreOccasionsDonnees, TextesGroupes()); });
}

void kgroupes::ProposeEnregistrementDLM() {
  // Answer 6 goes on to the DLM save, which runs the whole of BoutonSauveGData_Click, file choice
  // included; with another answer the data stay as they are.
  if (DemandeConfirmation(3, 1, "", "", 36) == 6) BoutonSauveGData_Click(1);
}

// Selects a count as a click would. A button that is already selected would not change by being
// set again, so its handler is called directly. Groups use their own number and occasions use
// theirs plus 10: three occasions are index 13.
void kgroupes::ChoisitNombreDonnees(int Index) {
  if (NombredeGroupesGdata(Index).Value())
    NombredeGroupesGdata_Click(Index);
  else
    NombredeGroupesGdata(Index).SetValue(true);
}

// ---- Layout ----

int kgroupes::LargeurGroupes() { return GrandCadreData.Width() - cadreGroupes(1).Width() - 700; }

// Stacks the group boxes in equal heights with a gap of 50 above, between and below them. In a
// panel 6700 high, two groups give (6700 - 150) / 2 = 3275 each, the second starting at 3375 and
// ending at 6650. The count is raised to at least 1 so that the division holds.
void kgroupes::DisposeGroupesDonnees() {
  const int G = std::max<int>(1, NombreGroupesDonnees);
  const int W = LargeurGroupes();
  const int H = (GrandCadreData.Height() - (G + 1) * 50) / G;
  EtapeSansErreur([this] { EtiGroupes.Move(Boutong(1).Width() + 60, 0, Tg(1).Width()); });
  for (int i = 1; i <= kLignesGroupes; ++i)
    EtapeSansErreur([this, i, G, W, H] {
      if (!Tg.Exists(i) || !Boutong.Exists(i)) return;
      // Boxes beyond the count are hidden, not emptied, so their texts come back if the count is
      // raised again.
      if (i > G) {
        Tg(i).SetVisible(false);
        Boutong(i).SetVisible(false);
        return;
      }
      Tg(i).SetBackColor(BackColor());
      Tg(i).Move(Boutong(1).Width() + 120, (H + 50) * (i - 1) + 50, W, H);
      // In the enlarged mode each box is hidden here, and Boutong_Click then brings back the
      // current one alone.
      Tg(i).SetVisible(!ModeAgrandi);
      Boutong(i).Move(50, Tg(i).Top(), 400, H);
      Boutong(i).SetVisible(true);
    });
  const int g = GroupeCourant >= 1 && GroupeCourant <= G ? GroupeCourant : 1;
  // Boutong_Click returns at once for the group that is already current. Clearing the number first
  // makes it apply the caption, place and colour again.
  GroupeCourant = 0;
  EtapeSansErreur([this, g] { Boutong_Click(g); });
}

// Places the right column again from the panel's present size. The pieces are stacked by reading
// the bottom of the one above, so the moves must keep this order. At a width of 11235 with a count
// frame of 3100, the column starts at 11235 - 3100 - 75 = 8060.
void kgroupes::DisposeCadreDonnees() {
  const int droite = GrandCadreData.Width() - cadreGroupes(1).Width() - 75;
  EtapeSansErreur([this, droite] { cadreGroupes(1).Move(droite, 100); });
  EtapeSansErreur([this, droite] { cadreGroupes(2).Move(droite, cadreGroupes(1).Height() + 150); });
  EtapeSansErreur([this, droite] { EtiStructureGdata.Move(droite, cadreGroupes(2).Top() + cadreGroupes(2).Height()); });
  EtapeSansErreur([this, droite] { ImageCadreCommandes(1).Move(droite, EtiStructureGdata.Top() + EtiStructureGdata.Height()); });
  EtapeSansErreur([this, droite] {
    ImageCadreCommandes(2).Move(droite, ImageCadreCommandes(1).Top() + ImageCadreCommandes(1).Height() + 50);
  });
  EtapeSansErreur([this, droite] {
    ImageCadreCommandes(3).Move(droite, GrandCadreData.Height() - ImageCadreCommandes(3).Height() - 50);
  });
  EtapeSansErreur([this] {
    tk::PictureBox& bas = ImageCadreCommandes(3);
    // Centres the icon strip over the bottom commands, 50 above them. With the designed sizes that
    // is 8060 + (3100 - 700) / 2 = 9260 across and 6170 - 330 - 50 = 5790 down.
    ImageCadreOperations(1).Move(bas.Left() + (bas.Width() - ImageCadreOperations(1).Width()) / 2,
                                 bas.Top() - ImageCadreOperations(1).Height() - 50);
    ImageCadreOperations(1).ZOrder(0);
  });
  const int n = std::max<int>(1, NombreGroupesDonnees);
  const int w = LargeurGroupes();
  const int h = (GrandCadreData.Height() - 50 * (n + 1)) / n;
  EtapeSansErreur([this, w] { EtiGroupes.Move(Boutong(1).Width() + 60, 0, w); });
  for (int i = 1; i <= n; ++i)
    EtapeSansErreur([this, i, w, h] {
      // Only the width of the text boxes is set here; their top and height come from replaying the
      // size mode at the end.
      Tg(i).SetWidth(w);
      Boutong(i).Move(50, 50 + (h + 50) * (i - 1), 400, h);
    });
  // The panel's size mode again, when the panel is in use.
  if (GroupeCourant >= 1 && GrandCadreData.Visible()) {
    // BoutonTaille_Click flips the mode, so flipping it beforehand makes the click land on the
    // mode in force and only redo its layout.
    ModeAgrandi = !ModeAgrandi;
    EtapeSansErreur([this] { BoutonTaille_Click(); });
  }
}

void kgroupes::ColoreGroupes(int Index) {
  for (int j = 1; j <= NombreGroupesDonnees; ++j)
    EtapeSansErreur([this, j, Index] { Tg(j).SetBackColor(j == Index ? tk::kWindowBackground : BackColor()); });
}

// Makes a group current. In the enlarged mode its box takes the whole area and comes to the front,
// over any box shown earlier; otherwise only the colours change. Callers that need the display
// redone for the same group clear GroupeCourant first.
void kgroupes::Boutong_Click(int Index) {
  if (Index == GroupeCourant) return;
  EtapeSansErreur([this, Index] { EtiGroupes.SetCaption(FormateLibelle(Boutong(Index).Caption(), 0)); });
  if (ModeAgrandi) {
    EtapeSansErreur([this, Index] {
      Tg(Index).Move(Boutong(1).Width() + 60, EtiGroupes.Height(), LargeurGroupes(),
                     GrandCadreData.Height() - EtiGroupes.Height());
      Tg(Index).SetBackColor(tk::kWindowBackground);
      Tg(Index).SetVisible(true);
      Tg(Index).ZOrder(0);
    });
  } else {
    ColoreGroupes(Index);
  }
  // Set before the focus moves, so that Tg_GotFocus finds this group already current and returns
  // at once.
  GroupeCourant = int16_t(Index);
  // Not while the number of groups is being changed.
  EtapeSansErreur([this, Index] {
    // The tag of the first count button holds the previous count during a change. Going from 2 to
    // 3 groups, "2" differs from 3 and the focus stays where it is.
    if (NombredeGroupesGdata(1).Tag() == std::to_string(NombreGroupesDonnees)) DonneFocus(Tg(Index));
  });
}

// Follows the focus when a box is entered directly and not through its button. The boxes do not
// move; only the caption, the colours and the current number are brought up to date.
void kgroupes::Tg_GotFocus(int Index) {
  if (Index == 0 || Index == GroupeCourant) return;
  EtapeSansErreur([this, Index] { EtiGroupes.SetCaption(FormateLibelle(Boutong(Index).Caption(), 0)); });
  if (!ModeAgrandi) ColoreGroupes(Index);
  EtapeSansErreur([this] { Refresh(); });
  GroupeCourant = int16_t(Index);
}

// One handler serves both rows of counts: indices up to 10 give the number of groups, and higher
// ones give the occasions plus 10, so 13 means three occasions. Only a change of groups lays out
// the boxes again.
void kgroupes::NombredeGroupesGdata_Click(int Index) {
  if (Index <= 10) {
    // The old count is stored before the new one is taken, and Boutong_Click compares the two
    // during the layout. The last step of this method stores the new count, which lets the focus
    // move again.
    EtapeSansErreur([this] { NombredeGroupesGdata(1).SetTag(std::to_string(NombreGroupesDonnees)); });
    NombreGroupesDonnees = int16_t(Index);
    EtapeSansErreur([this, Index] {
      if (NombredeGroupesGdata(Index).Value()) DisposeGroupesDonnees();
    });
    if (Index > 1) EtapeSansErreur([this] { ImageCadreCommandes(1).SetVisible(true); });
  } else {
    NombreOccasionsDonnees = int16_t(Index - 10);
  }
  EtapeSansErreur([this] { EtiStructureGdata.SetCaption(TexteStructureDonnees(NombreGroupesDonnees, NombreOccasionsDonnees)); });
  EtapeSansErreur([this] { NombredeGroupesGdata(1).SetTag(std::to_string(NombreGroupesDonnees)); });
}

// Switches between one large box and the stacked boxes. The button's caption names what the next
// click will do. Returning to the stack goes through the count handler, which lays out every group
// box.
void kgroupes::BoutonTaille_Click() {
  const int W = LargeurGroupes();
  EtapeSansErreur([this, W] { EtiGroupes.Move(Boutong(1).Width() + 60, 0, W + 120); });
  if (ModeAgrandi) {
    EtapeSansErreur([this] { BoutonTaille.SetCaption(Langue == 1 ? "exten&D" : "agran&Dir"); });
    EtapeSansErreur([this] { EtiGroupes.SetVisible(false); });
    // Must precede the layout, which reads this mode to decide whether the stacked boxes are
    // visible.
    ModeAgrandi = false;
    EtapeSansErreur([this] { NombredeGroupesGdata_Click(NombreGroupesDonnees); });
  } else {
    EtapeSansErreur([this] { BoutonTaille.SetCaption(Langue == 1 ? "re&Duce" : "ré&Duire"); });
    ModeAgrandi = true;
    EtapeSansErreur([this, W] {
      tk::TextBox& boite = Tg(GroupeCourant);
      boite.Move(Boutong(1).Width() + 120, EtiGroupes.Height(), W, GrandCadreData.Height() - EtiGroupes.Height());
      boite.SetVisible(true);
      boite.ZOrder(0);
    });
    EtapeSansErreur([this] { EtiGroupes.SetVisible(true); });
  }
  // The changed mark stays: changed data are still offered for saving.
  EtapeSansErreur([this] { DonneFocus(Tg(GroupeCourant)); });
}

// ---- Clear and close ----

void kgroupes::BoutonEffaceGdata_Click() {
  if (DemandeConfirmation(2, 1, "", "", 292) != 6) return;
  for (int i = 1; i <= kLignesGroupes; ++i)
    EtapeSansErreur([this, i] {
      if (Tg.Exists(i)) Tg(i).SetText("");
    });
  // After the loop, because emptying the boxes raises Change and sets the mark again. The counts
  // of groups and occasions are left as they were.
  DonneesModifiees = false;
}

// Leaves the panel without computing. Changed data are offered for saving first, then the
// temporary copy is written while the boxes still hold their texts; InitialiseData1 can reopen
// that copy later.
void kgroupes::BoutonAbandonGdata_Click() {
  if (DonneesModifiees) ProposeEnregistrementDLM();
  EcritCopieTemporaire();
  NomFichierCourant.clear();
  EtapeSansErreur([this] { GrandCadreData.SetVisible(false); });
  // With this tag the whole window is unloaded, and the method returns without touching its
  // controls again. Otherwise the main panel comes back with its kept caption.
  if (BoutonDonnees.Tag() == "p") {
    DechargeFeuille(*this);
    return;
  }
  EtapeSansErreur([this] { SetCaption(GrandCadre.Tag()); });
  EtapeSansErreur([this] { GrandCadre.SetVisible(true); });
}

// ---- The computation ----

void kgroupes::AppliqueReduction(const ReductionDonnees& r) {
  // Copies a reduction into the main panel. An optional value that is absent leaves its box as it
  // was, so a partial result overwrites only what it contains.
  for (const std::string& ligne : r.coefficients) EtapeSansErreur([&] { ListeCoefficients.AddItem(ligne); });
  if (!r.coefficients.empty()) EtapeSansErreur([this] { ListeCoefficients.SetListIndex(0); });
  if (r.poids) EtapeSansErreur([&] { Poids.SetText(*r.poids); });
  if (r.dlq) EtapeSansErreur([&] { dlq.SetText(*r.dlq); });
  for (const auto& [n, texte] : r.covariances)
    EtapeSansErreur([&, n] {
      if (zg.Exists(n)) zg(n).SetText(texte);
    });
  for (int i = 1; i <= kLignesGroupes; ++i) {
    // The result lists start at 0 and the boxes at 1; a list shorter than the rows simply stops
    // supplying values.
    const size_t k = size_t(i - 1);
    if (k < r.fg.size() && r.fg[k]) EtapeSansErreur([&, i, k] { fg(i).SetText(*r.fg[k]); });
    if (k < r.yg.size() && r.yg[k]) EtapeSansErreur([&, i, k] { yg(i).SetText(*r.yg[k]); });
    if (k < r.sg.size() && r.sg[k]) EtapeSansErreur([&, i, k] { sg(i).SetText(*r.sg[k]); });
  }
  if (r.tcov) EtapeSansErreur([&] { TCov.SetText(*r.tcov); });
}

// Plans from 4 up combine the groups, so the entries are occasions; lower plans combine the
// occasions and the entries are groups. With 3 groups, 2 occasions and plan 5, the mode is "o" and
// the count 2.
bool kgroupes::ReduitDonnees() {
  const int G = NombreGroupesDonnees, J = NombreOccasionsDonnees;
  ModeDonnees = ChoixPlan >= 4 ? "o" : "g";
  const int compte = ChoixPlan >= 4 ? J : G;
  // A single mean stays a mean only if the structure already said so and there is one group and
  // one occasion.
  if (Donnees.Structure == "m" && G == 1 && J == 1) ModeDonnees = "m";
  if (ModeDonnees != Donnees.Structure) Donnees.Structure = ModeDonnees;
  EtapeSansErreur([this, compte] { InitGO(ModeDonnees == "o" ? 1 : 0).SetText(std::to_string(compte)); });
  // Emptied before the reduction, because AppliqueReduction adds its lines to the list.
  EtapeSansErreur([this] { ListeCoefficients.Clear(); });
  const ReductionDonnees r =
      ChoixPlan >= 4 ? ReduitSurGroupes(TextesGroupes(), J, ChoixPlan, CoefficientsGroupes, PonderationEffectifs)
                     : ReduitSurOccasions(TextesGroupes(), CoefficientsOccasions);
  // Applied even when the reduction failed, so that what could be computed is shown before the
  // message.
  AppliqueReduction(r);
  if (!r.reussie) AfficheMessageNumero(r.message, 0, "", r.titre);
  return r.reussie;
}

// Chooses the plan, reduces the data and returns to the main panel. The saving offer and the
// temporary copy come first, so the raw texts are on file even if the computation then stops.
void kgroupes::BoutonGoGdata_Click() {
  if (DonneesModifiees) ProposeEnregistrementDLM();
  EcritCopieTemporaire();
  EtapeSansErreur([this] { EtiStructureGdata.SetTag(""); });
  const int G = NombreGroupesDonnees, J = NombreOccasionsDonnees;
  // Common end for a stopped computation: the mark and the mouse pointer are reset, and the
  // raw-data panel stays open.
  auto Arret = [this] {
    DonneesModifiees = false;
    EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
  };
  if (G == 1) {
    ChoixPlan = 4;
    CoefficientsGroupes = {1.0};
    EtapeSansErreur([this] { BoutonGoGdata.SetTag("SxO"); });
  }
  // Tested after the single group case, so one group with one occasion ends with plan 1 and the
  // tag for a mean, replacing plan 4.
  if (J == 1) {
    ChoixPlan = 1;
    CoefficientsOccasions = {1.0};
    EtapeSansErreur([this, G] {
      BoutonGoGdata.SetTag(G > 1 ? "S<G>" : Langue == 1 ? "inference about a mean" : "inférence sur une moyenne");
    });
  }
  // Only with several groups and several occasions is there a plan to choose; the coefficients
  // start at zero with one place per group and per occasion.
  if (G > 1 && J > 1) {
    CoefficientsGroupes.assign(size_t(G), 0.0);
    CoefficientsOccasions.assign(size_t(J), 0.0);
    EtapeSansErreur([this, G, J] {
      DialoguePlan().InitialisePlan(*this, int16_t(G), int16_t(J), ChoixPlan, CoefficientsGroupes,
                                    CoefficientsOccasions);
    });
    // An empty tag means that no plan was named, so nothing is computed.
    if (BoutonGoGdata.Tag().empty()) {
      Arret();
      return;
    }
  }
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbHourglass); });
  // Starts as false, so a reduction interrupted by an error counts as failed.
  bool reussie = false;
  EtapeSansErreur([&] { reussie = ReduitDonnees(); });
  if (!reussie) {
    Arret();
    return;
  }
  EtapeSansErreur([this, G, J] {
    // The coefficients are worth showing only if the factor being combined has more than one
    // level.
    ImagecadreListeCoefficients.SetVisible((ChoixPlan >= 4 && G > 1) || (ChoixPlan <= 3 && J > 1));
  });
  EtapeSansErreur([this] { DonneFocus(Tg(GroupeCourant)); });
  if (ModeDonnees != "m") EtapeSansErreur([this] { SetCaption(BoutonGoGdata.Tag() + EtiStructureGdata.Tag()); });
  // The mark of a computation from raw data; a means window without that
  // mark refuses it, and the step is skipped.
  EtapeSansErreur([this] { Feuille->MarqueDonneesBrutes(); });
  DonneesModifiees = false;
  // The main panel's counts are replaced only here, after success; until then the raw-data panel
  // works on its own counts.
  Donnees.NombreGroupes = int16_t(G);
  Donnees.NombreOccasions = int16_t(J);
  EtapeSansErreur([this] { GrandCadreData.SetVisible(false); });
  EtapeSansErreur([this] { ChoisitTypeComparaison(); });
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
  EtapeSansErreur([this] { SetCaption(GrandCadre.Tag()); });
  EtapeSansErreur([this] { GrandCadre.SetVisible(true); });
  std::string vide;
  EtapeSansErreur([&] { Initialisekgroupes(*Feuille, "d", vide, "", ""); });
}

// ---- Events ----

void kgroupes::LieEvenementsDonnees() {
  // Texts set by the program raise this event too, which is why loading and clearing reset the
  // mark after filling the boxes.
  Tg.On(&tk::TextBox::Change, [this](int) { DonneesModifiees = true; });
  Tg.On(&tk::TextBox::GotFocus, [this](int i) { Tg_GotFocus(i); });
  Boutong.On(&tk::CommandButton::Click, [this](int i) { Boutong_Click(i); });
  NombredeGroupesGdata.On(&tk::OptionButton::Click, [this](int k) { NombredeGroupesGdata_Click(k); });
  BoutonTaille.Click = [this] { BoutonTaille_Click(); };
  BoutonEffaceGdata.Click = [this] { BoutonEffaceGdata_Click(); };
  BoutonAbandonGdata.Click = [this] { BoutonAbandonGdata_Click(); };
  BoutonGoGdata.Click = [this] { BoutonGoGdata_Click(); };
  BoutonOuvreGData.Click = [this] {
    std::string fichier;
    OuvreFichierGroupes(fichier);
  };
  BoutonSauveGData.On(&tk::CommandButton::Click, [this](int k) { BoutonSauveGData_Click(k); });
}
