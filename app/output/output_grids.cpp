// The output window's result grids: the view switch, the grid built from the
// Bayes-results file and copied into the control, the option boxes, the
// guarantee and the decimals, and the pop-up menu of a grid row.
#include <algorithm>

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/output/grid_options.h"
#include "app/output/output_window.h"
#include "app/output/result_grids.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/keys.h"
#include "app/shared/windows/significance_panel.h"
#include "app/support/file_kinds.h"
#include "app/support/file_operations.h"
#include "app/support/list_helpers.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The default extensions of file kinds 1 (listings) and 4 (Bayes results).
std::string BayesDe(const std::string& Fout) {
  const std::string& sortie = ExtensionGenre[2];
  // The last four characters are compared with the whole extension, ignoring case. Any other name
  // gives an empty result, which ChargeFichierGrille hands to its test for an absent file.
  if (Fout.size() < 4 || LowerCase(Fout.substr(Fout.size() - 4)) != LowerCase(sortie)) return {};
  return EnleveExtension(Fout) + ExtensionGenre[5];
}

// Copies the finished model into the control. Empty cells are not written, so the control must
// have been cleared before, as ChargeFichierGrille does; otherwise text of the previous grid would
// show through.
void Applique(tk::Grid& grille, const GrilleResultats& g) {
  const int lignes = g.Lignes(), colonnes = g.colonnes;
  grille.SetCols(colonnes);
  grille.SetRows(lignes);
  // The fixed counts are held within the grid's size: a model without rows gets no fixed row.
  grille.SetFixedRows(std::min(1, lignes));
  grille.SetFixedCols(std::min(g.colonnesFixes, colonnes));
  grille.SetMergeCells(tk::flexMergeFree);
  for (int c = 0; c < colonnes; ++c) {
    // A negative width or alignment means that the model sets none and the column keeps what the
    // control has.
    if (g.largeurs[size_t(c)] >= 0) grille.SetColWidth(c, g.largeurs[size_t(c)]);
    if (g.alignements[size_t(c)] >= 0) grille.SetColAlignment(c, g.alignements[size_t(c)]);
    grille.SetMergeCol(c, g.fusionColonnes[size_t(c)]);
  }
  for (int r = 0; r < lignes; ++r) {
    grille.SetMergeRow(r, g.fusionLignes[size_t(r)]);
    for (int c = 0; c < colonnes; ++c) {
      const CelluleGrille& cell = g.Cellule(r, c);
      if (!cell.texte.empty()) grille.SetTextMatrix(r, c, cell.texte);
      // The colour and alignment setters act on the current cell, so Row and Col must be set
      // first. Cells with zero colours and a negative alignment need none of this and are passed
      // over.
      if (!cell.fond && !cell.encre && cell.alignement < 0) continue;
      grille.SetRow(r);
      grille.SetCol(c);
      if (cell.fond) grille.SetCellBackColor(cell.fond);
      if (cell.encre) grille.SetCellForeColor(cell.encre);
      if (cell.alignement >= 0) grille.SetCellAlignment(cell.alignement);
    }
  }
  // Painting moved the current cell over the grid: the view starts at its first cells again.
  if (lignes > 1) grille.SetTopRow(1);
  // With only fixed columns there is none to scroll to.
  if (colonnes > grille.FixedCols()) grille.SetLeftCol(grille.FixedCols());
}

}  // namespace

// Ties the controls to their handlers. Nearly all end in Reconstruit, which builds the grid afresh
// from the file instead of altering it in place, so no handler needs to know which cells its
// option affects.
void Sortie::LieGrilles() {
  for (tk::CheckBox* box : {&CaseIntervalles, &CaseTests, &CaseSeuil, &CaseDescriptive, &CaseEffet, &CaseEffetCal,
                            &CaseEty, &CaseRapportF, &CaseCM, &CaseSC, &CaseCorrection, &CaseScheffe,
                            &CaseBayesIC, &CaseBayesNeg, &CaseBayesNot, &CaseBayesSeuil, &CaseBayesEffet,
                            &CaseBayesEffetCal})
    box->Click = [this] { Reconstruit(); };
  CaseInference.On(&tk::CheckBox::Click, [this](int) { Reconstruit(); });
  CaseInference.On(&tk::Control::MouseUp, [this](int, int, int, double, double) { CaseInference_MouseUp(); });
  CaseBayesInference.On(&tk::CheckBox::Click, [this](int) { Reconstruit(); });
  OptionStats.On(&tk::OptionButton::Click, [this](int) { Reconstruit(); });
  ListeComparaisons.Change = [this] { Reconstruit(); };
  BoutonRe.Click = [this] { Reconstruit(); };
  BoutonOK.Click = [this] { DechargeFeuille(*this); };
  AgranditListeComparaisons.Click = [this] { AgranditListeComparaisons_Click(); };

  Proba.Click = [this] { Reconstruit(); };
  // Enter applies the typed guarantee at once, without waiting for the box to lose the focus.
  Proba.KeyDown = [this](int& keyCode, int) {
    if (keyCode == tk::vbKeyReturn) Reconstruit();
  };
  Proba.GotFocus = [this] {
    EtapeSansErreur([this] {
      Proba.SetSelStart(0);
      Proba.SetSelLength(int(Proba.Text().size()));
    });
  };
  Proba.LostFocus = [this] { Proba_LostFocus(); };

  Decimales.GotFocus = [this] { EtapeSansErreur([this] { SelectionneTout(Decimales); }); };
  Decimales.Change = [this] { Decimales_Change(); };
  Decimales.LostFocus = [this] {
    // A box left empty or without a readable number shows 0.
    if (LitNombre(Decimales) == 0) Decimales.SetText("0");
  };
  // The scroll control only writes the text. Decimales_Change then checks, stores and rebuilds, so
  // both ways of entering the number follow one path.
  Ascens.Change = [this] { Decimales.SetText(std::to_string(Ascens.Value())); };
  Ascens.Scroll = [this] { Decimales.SetText(std::to_string(Ascens.Value())); };

  // The button argument is ignored, so a press of any mouse button opens the row's menu.
  Grille.MouseDown = [this](int, int, double, double) { GrilleBayes(); };
}

void Sortie::DisposeGrilles() {
  Place(EtiDeci, CadreDeci, 100, 45, 1500, 255);
  EtiDeci.SetCaption("déci&Males");
  Place(Decimales, CadreDeci, 1650, 20, 500, 300);
  Place(Ascens, CadreDeci, 2150, 20, 255, 300);
  Ascens.SetMin(0);
  // Decimales_Change passes this maximum on to VerifieDecimales, so it bounds typed numbers as
  // well as scrolled ones.
  Ascens.SetMax(10);
  Place(BoutonOK, CadreOK(1), 100, 100, 1250, 345);
  Place(Etiq, CadreGarantie, 0, 45, 1450, 255);
  Place(AgranditListeComparaisons, CadreListeComparaisons, 0, 0, 250, 300);
  AgranditListeComparaisons.SetCaption("...");
  for (int i : {1, 0}) {
    Place(OptionStats.Load(i), CadreStats, 100, i == 1 ? 200 : 550, 3700, 255);
  }
  Place(EtiBidon, CadreGrille, 0, 0, 100, 100);
  EtiBidon.SetVisible(false);

  // Three columns of boxes in each option frame.
  auto place = [this](tk::CheckBox& box, int frame, int left, int row, int width) {
    // Rows are 280 apart for boxes 255 high: rows 0, 1 and 2 start at 80, 360 and 640.
    Place(box, CadreSorties(frame), left, 80 + row * 280, width, 255);
    box.SetValue(tk::vbChecked);
  };
  // The frame number is the view's mode less one: frame 1 goes with mode 2, frame 2 with mode 3
  // and frame 3 with mode 4. ChargeFichierGrille relies on this when it chooses the frame to show.
  place(CaseInference.Load(0), 1, 100, 0, 3500);
  place(CaseInference.Load(1), 1, 100, 1, 3500);
  place(CaseDescriptive, 1, 100, 2, 3500);
  place(CaseIntervalles, 1, 3650, 0, 2200);
  place(CaseTests, 1, 3650, 1, 2200);
  place(CaseSeuil, 1, 3650, 2, 2200);
  place(CaseEffet, 1, 5900, 0, 1750);
  place(CaseEffetCal, 1, 5900, 1, 1750);
  place(CaseEty, 1, 5900, 2, 1750);
  place(CaseSC, 2, 100, 0, 1900);
  place(CaseCM, 2, 100, 1, 1900);
  place(CaseRapportF, 2, 100, 2, 1900);
  place(CaseCorrection, 2, 2050, 0, 2050);
  place(CaseScheffe, 2, 2050, 1, 2050);
  place(CaseBayesInference.Load(0), 3, 100, 0, 3500);
  place(CaseBayesInference.Load(1), 3, 100, 1, 3500);
  place(CaseBayesSeuil, 3, 100, 2, 3500);
  place(CaseBayesEffet, 3, 3650, 0, 1750);
  place(CaseBayesEffetCal, 3, 3650, 1, 1750);
  place(CaseBayesIC, 3, 5450, 0, 1750);
  place(CaseBayesNot, 3, 5450, 1, 1750);
  place(CaseBayesNeg, 3, 5450, 2, 1750);
  // Nothing fills the comparisons list, and the statistics options would lie
  // over the option frames: both stay hidden.
  CadreListeComparaisons.SetVisible(false);
  CadreStats.SetVisible(false);

  for (tk::Control* c : std::initializer_list<tk::Control*>{
           &Etiq, &EtiDeci, &Ascens, &BoutonOK, &AgranditListeComparaisons, &EtiBidon, &CaseIntervalles,
           &CaseTests, &CaseSeuil, &CaseDescriptive, &CaseEffet, &CaseEffetCal, &CaseEty, &CaseRapportF, &CaseCM,
           &CaseSC, &CaseCorrection, &CaseScheffe, &CaseBayesIC, &CaseBayesNeg, &CaseBayesNot, &CaseBayesSeuil,
           &CaseBayesEffet, &CaseBayesEffetCal})
    Enregistre(*c);
  Enregistre(CaseInference, {0, 1});
  Enregistre(CaseBayesInference, {0, 1});
  Enregistre(OptionStats, {0, 1});
}

// Switches to view Mode for the listing Fout. Modes 1 and 5 only change which frames show; modes
// 2, 3 and 4 read the results file, build a model with the matching builder and copy it into the
// control. The result is false after a run-time error, but true when the results file is absent
// and the grid stays empty.
bool Sortie::ChargeFichierGrille(const std::string& Fout, int16_t Mode) {
  bool resultat = false;
  EnregistrementLigne.assign(size_t(kLignesGrilleMax) + 1, 0);
  try {
    const double g = LitNombre(Proba);
    // The tag keeps the listing's name, from which Reconstruit repeats the build later.
    BoutonRe.SetTag(Fout);
    // Hidden before the work starts and shown again as its last step, so a half-filled grid is not
    // seen.
    CadreGrille.SetVisible(false);
    Grilles.SetVisible(false);
    CadreOK(0).SetVisible(Mode >= 2);
    CadreOut.SetVisible(Mode == 1);
    CadreMessages.SetVisible(Mode == 5);
    if (Mode == 1 || Mode == 5) {
      resultat = true;
    } else {
      for (int i : {1, 2, 3}) CadreSorties(i).SetVisible(i == Mode - 1);
      CadreGarantie.SetVisible(Mode == 2 || Mode == 4);
      Grille.Clear();
      // EnregistrementLigne goes by row number, so the rows must stay in the order in which the
      // model gives them.
      Grille.SetSort(tk::flexSortNone);
      ZOrder(0);
      if (DecimalesSorties == 0) DecimalesSorties = 2;
      SetMousePointer(tk::vbHourglass);
      tk::SetMousePointer(tk::vbHourglass);

      FichierBayes = BayesDe(Fout);
      if (!EstFichierAbsent(FichierBayes)) {
        const std::vector<EnregistrementGrille> records = LitEnregistrementsGrille(FichierBayes);
        ContexteGrille ctx;
        ctx.g = g;
        ctx.decimales = DecimalesSorties;
        ctx.langue = Langue;
        ctx.motEffet = MotEffet;
        // The frame's text colour on the headers' blue, mapped to one that
        // reads there: dark text on pure blue is about 2:1.
        ctx.encreCadre = tk::ReadableOn(CadreGrille.ForeColor(), kBleuGrille);
        // Lets the grid builders ask for a significance text without knowing any window. The
        // routine is given the invisible EtiBidon as its control, and the grid uses the value it
        // returns.
        ctx.TestSignification = [this](double d, double e, double F, double q, double nu, int16_t variables) {
          return AfficheTestSignification(1, 9, ControlesTest::Seul(EtiBidon), {d, e, 0, 0, q, nu, double(variables)},
                                          F, 0, {4, 4, 4, 4});
        };
        GrilleResultats grid;
        if (Mode == 2) {
          // The boxes are read into a plain structure, so the builder depends on no control. Their
          // captions go along as legends, which keeps the grid's wording the same as that of the
          // boxes.
          OptionsResume o;
          o.descriptive = CaseDescriptive.Checked();
          o.intervalles = CaseIntervalles.Checked();
          o.tests = CaseTests.Checked();
          o.seuil = CaseSeuil.Checked();
          o.effet = CaseEffet.Checked();
          o.effetCalibre = CaseEffetCal.Checked();
          o.ecartType = CaseEty.Checked();
          for (int i : {0, 1}) {
            o.inference[i] = CaseInference(i).Checked();
            o.legendeInference[i] = CaseInference(i).Caption();
          }
          grid = ConstruitGrilleResume(records, ctx, o);
        } else if (Mode == 3) {
          OptionsAnova o;
          o.sc = CaseSC.Checked();
          o.cm = CaseCM.Checked();
          o.rapportF = CaseRapportF.Checked();
          o.correction = CaseCorrection.Checked();
          o.scheffe = CaseScheffe.Checked();
          o.legendeSC = CaseSC.Caption();
          o.legendeCM = CaseCM.Caption();
          o.legendeCorrection = CaseCorrection.Caption();
          grid = ConstruitGrilleAnova(records, ctx, o);
        } else if (Mode == 4) {
          OptionsBayes o;
          o.effet = CaseBayesEffet.Checked();
          o.effetCalibre = CaseBayesEffetCal.Checked();
          o.seuil = CaseBayesSeuil.Checked();
          o.intervalle = CaseBayesIC.Checked();
          o.notable = CaseBayesNot.Checked();
          o.negligeable = CaseBayesNeg.Checked();
          for (int i : {0, 1}) {
            o.inference[i] = CaseBayesInference(i).Checked();
            o.legendeInference[i] = CaseBayesInference(i).Caption();
          }
          grid = ConstruitGrilleBayes(records, ctx, o);
        }
        // Must come before Applique, which copies the model cell by cell: a later change to grid
        // would not reach the control.
        grid.ColorationFinale();
        // The window keeps its caption, the listing's name; the grid tells what it holds.
        Grille.SetToolTipText(grid.legende);
        Applique(Grille, grid);
        // Gives the record number for each grid row; GrilleBayes looks it up when a row is
        // clicked.
        EnregistrementLigne = grid.enregistrements;
      } else {
        Grille.SetRows(1);
        // One row in the control, one entry in the table: the two must keep the same length for
        // the lookup by row.
        EnregistrementLigne.assign(1, 0);
      }
      // The third column, or the last one when there are fewer: two columns give min(2, 1) = 1.
      Grille.SetCol(std::min(2, Grille.Cols() - 1));
      CadreGrille.SetVisible(true);
      resultat = true;
    }
  } catch (const vb::RuntimeError&) {
    // The build ends at its first run-time error: the grid frame stays hidden.
  }
  // Placed after the catch, so that a failed build also gives back both pointers and still shows
  // the window.
  SetMousePointer(tk::vbDefault);
  tk::SetMousePointer(tk::vbDefault);
  EtapeSansErreur([this] { SetVisible(true); });
  return resultat;
}

// Repeats the current view with the stored name and the options as they now stand. The results
// file is read again each time a grid view is rebuilt; in views 1 and 5 only the frames are set
// again.
void Sortie::Reconstruit() {
  // Before the first view is chosen (the design ticking its boxes) there is nothing to rebuild.
  if (OngletCourant < 1) return;
  ChargeFichierGrille(BoutonRe.Tag(), OngletCourant);
}

// The corrected text goes into the box before the rebuild, because ChargeFichierGrille reads the
// guarantee from there. The value is added to the list only when the check asks for a rebuild.
void Sortie::Proba_LostFocus() {
  const VerificationGarantie v = VerifieGarantie(Proba.Text());
  if (v.texte != Proba.Text()) EtapeSansErreur([&] { Proba.SetText(v.texte); });
  if (!v.reconstruit) return;
  EtapeSansErreur([&] { AjouteSansDoublon(Proba, v.ajout); });
  Reconstruit();
}

void Sortie::Decimales_Change() {
  const std::string texte = VerifieDecimales(Decimales.Text(), Ascens.Max());
  // The new text raises this handler again, which settles on the same text.
  if (texte != Decimales.Text()) Decimales.SetText(texte);
  const int n = int(LitNombre(texte));
  EtapeSansErreur([&] { Ascens.SetValue(n); });
  // Stored before Reconstruit, since the build takes its number of decimals from here and not from
  // the box.
  DecimalesSorties = int16_t(n);
  Reconstruit();
}

void Sortie::CaseInference_MouseUp() {
  // With neither inference shown, the interval and test boxes are cleared too. This goes one way:
  // ticking an inference again does not bring them back.
  if (!CaseInference(0).Checked() && !CaseInference(1).Checked()) {
    CaseIntervalles.SetValue(tk::vbUnchecked);
    CaseTests.SetValue(tk::vbUnchecked);
  }
  Reconstruit();
}

void Sortie::AgranditListeComparaisons_Click() {
  AideListe = AideSorties;
  int16_t chosen = -1;
  EtapeSansErreur([&] {
    AfficheListeAgrandie(ListeComparaisons,
                         std::string(Langue == 0 ? "choisissez la" : "select the") + " comparaison", "n", chosen, 0);
  });
}

// Fits the main window's shared menu to the clicked row, opens it and clears it again. Each stage
// is a step of its own, so an error while the caption is prepared does not keep the menu from
// opening or from being tidied afterwards.
void Sortie::GrilleBayes() {
  if (!ExisteFenetreMdi()) return;
  frmMdi& mdi = FenetreMdi();
  std::vector<std::string> colonne0;
  for (int r = 0; r < Grille.Rows(); ++r) colonne0.push_back(Grille.TextMatrix(r, 0));
  // The whole first column is passed, along with the record numbers and the row under the mouse. A
  // negative ligne in the answer means that no row was chosen, and the caption is then left empty.
  const SelectionGrille s = SelectionneLigneGrille(colonne0, EnregistrementLigne, Grille.MouseRow());
  EtapeSansErreur([&] {
    for (int i = 0; i <= 10; ++i) mdi.MenuOut(i).SetVisible(false);
    mdi.MenuBayes(2).SetVisible(true);
    for (int i : {0, 1})
      if (mdi.ExisteElement("M_Distributions", i)) mdi.Element("M_Distributions", i).SetVisible(false);
  });
  EtapeSansErreur([&] {
    if (s.ligne < 0) {
      mdi.MenuBayes(2).SetCaption("");
      return;
    }
    // A title "A" with "B" in the second column gives "A [B] "; views 1 and 3 add the row's first
    // column after it.
    std::string caption = s.titre + " [" + Grille.TextMatrix(s.ligne, 1) + "] ";
    if (OngletCourant == 1 || OngletCourant == 3) caption += Trim(Grille.TextMatrix(s.ligne, 0));
    mdi.MenuBayes(2).SetCaption(caption);
    // The tag carries the record's number in the results file, not the grid row, which differs
    // where heading rows lie between.
    mdi.MenuBayes(2).SetTag(std::to_string(EnregistrementLigne.at(size_t(s.ligne))));
  });
  EtapeSansErreur([&] { PopupMenu(mdi.M_Bayes); });
  EtapeSansErreur([&] {
    for (int i = 1; i <= 10; ++i) mdi.MenuOut(i).SetVisible(false);
    for (int i : {3, 4}) mdi.MenuBayes(i).SetVisible(false);
    // Emptied only after PopupMenu has returned, so the record number stands while the menu is
    // open and does not linger for the next row.
    mdi.MenuBayes(2).SetTag("");
  });
}
