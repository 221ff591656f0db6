/*
 * Lets the user pick a stored curve and sends it to the plot window, as the main curve or as a
 * second one. InitListeD fills the list and keeps the records' file positions; selecting a row or
 * pressing a button goes through OK_Click, which reads the record again and hands it to Apercu,
 * Redessine or Ajoute. The last two fill the plot window, the label editor and the shared plotting
 * globals, and Termine then initialises the plot and unloads the dialog. DisDiscrete must be set
 * before the buttons are used, since adding depends on it.
 */
#include "app/plotting/windows/curve_list.h"

#include <cstdlib>

#include "app/distributions/evaluation/family_registry.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/colors.h"
#include "app/plotting/curve_records.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/windows/legend_editor.h"
#include "app/plotting/windows/plot_window.h"
#include "app/support/file_kinds.h"
#include "app/support/number_display.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// Looks at the record's main code only; CodeAjoutee, the code of its second curve, plays no part.
bool Discrete(const EnregistrementCourbe& r) { return LoiEntiere(r.Code); }

}  // namespace

// Created on first use and never deleted, so the positions and the two kept ticks outlive an
// unload. Loading must wait until the constructor has returned, because Charge can reach
// TextesListeDis, which calls this function again.
ListeDis& FeuilleListeDis() {
  static ListeDis* fenetre = new ListeDis;
  return *fenetre;
}

ListeDis::ListeDis() : Form("ListeDis") {
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) {
    // Ticks are stored as -1 or 0 at unload; Charge turns them back with abs, so -1 becomes 1, the
    // ticked value of a check box.
    GardeDimensions = Garde(1).Value() == tk::vbChecked ? -1 : 0;
    GardeAxe = Garde(2).Value() == tk::vbChecked ? -1 : 0;
  };
  KeyDown = [this](int& k, int) {
    if (k == 112) BoutonAide_Click();
  };
  // Selecting a row counts as button 3, so the preview shares the record reading and the error
  // path of OK_Click.
  ListeD.Click = [this] { OK_Click(3); };
  OK.On(&tk::CommandButton::Click, [this](int i) { OK_Click(i); });
  Fermer.Click = [this] { Fermer_Click(); };
  BoutonAide.Click = [this] { BoutonAide_Click(); };
}

void ListeDis::Design() {
  SetCaption("Choisir une courbe");
  Move(0, 0, 9345, 6720);
  SetFixedBorder(true);
  SetKeyPreview(true);
  cadreListeD.Move(0, 0, 7995, 3425);
  cadreListeD.SetBorderStyle(0);
  Place(ListeD, cadreListeD, 0, 0, 7950, 3375);
  CadreLegende.Move(75, 3600, 7200, 2025);
  // One picture for each of the six labels of a record: the last starts at 100 + 300 * 5 = 1600
  // and ends at 1900, inside the frame's 2025.
  for (int i = 0; i <= 5; ++i) {
    tk::PictureBox& e = etiq.Load(i);
    e.SetBorderStyle(0);
    e.SetAutoRedraw(true);
    Place(e, CadreLegende, 100, 100 + 300 * i, 6975, 300);
  }
  Panel3D1.SetBorderStyle(0);
  Panel3D1.Move(7350, 3600, 1905, 2100);
  for (int i = 1; i <= 2; ++i) {
    CadreOptions.Load(i);
    EtiDim.Load(i);
    Dimension.Load(i);
  }
  Place(CadreOptions(2), Panel3D1, 0, 0, 1905, 1000);
  CadreOptions(2).SetCaption("axe horizontal");
  Place(CadreOptions(1), Panel3D1, 0, 1050, 1905, 1000);
  EtiMin.SetCaption("de");
  EtiMax.SetCaption("à");
  // Index 1 is the height and 2 the width, the numbering Redessine also uses on the plot window's
  // boxes.
  EtiDim(1).SetCaption("hauteur (cm)");
  EtiDim(2).SetCaption("largeur (cm)");
  // Up to its box: "From" does not fit the designed 300 twips even at 7 points.
  Place(EtiMin, CadreOptions(2), 100, 280, 350, 240);
  Place(MinAbs, CadreOptions(2), 450, 250, 1350, kBoite);
  Place(EtiMax, CadreOptions(2), 100, 620, 300, 240);
  Place(MaxAbs, CadreOptions(2), 450, 590, 1350, kBoite);
  Place(EtiDim(1), CadreOptions(1), 100, 280, 1200, 240);
  Place(Dimension(1), CadreOptions(1), 1330, 250, 500, kBoite);
  Place(EtiDim(2), CadreOptions(1), 100, 620, 1200, 240);
  Place(Dimension(2), CadreOptions(1), 1330, 590, 500, kBoite);
  // The boxes only show the chosen record: the buttons read the file again.
  for (tk::TextBox* b : {&MinAbs, &MaxAbs, &Dimension(1), &Dimension(2)}) {
    b->SetBackColor(tk::kButtonFace);
    b->SetLocked(true);
  }
  CadreConditions.SetBorderStyle(0);
  CadreConditions.Move(75, 5700, 3255, 900);
  for (int i = 1; i <= 2; ++i) Place(Garde.Load(i), CadreConditions, 100, 100 + 350 * (i - 1), 3100, 300);
  Garde(1).SetCaption("&Garder les dimensions actuelles");
  Garde(2).SetCaption("garder l'a&Xe horizontal actuel");
  CadreActions.SetBorderStyle(0);
  CadreActions.Move(4400, 5805, 4860, 795);
  // The indexes are the codes OK_Click switches on, so they start at 1 and there is no OK(0).
  for (int i = 1; i <= 2; ++i) OK.Load(i);
  Place(BoutonAide, CadreActions, 0, 0, 1200, 740);
  Place(Fermer, CadreActions, 1200, 0, 1200, 740);
  Place(OK(2), CadreActions, 2400, 0, 1200, 740);
  Place(OK(1), CadreActions, 3600, 0, 1200, 740);
  Fermer.SetCaption("&Annuler");
  OK(2).SetCaption("a&Jouter");
}

void ListeDis::Charge() {
  EtapeSansErreur([this] { CentreFeuille(*this); });
  EtapeSansErreur([] {
    if (Langue == 1) TextesListeDis();
  });
  EtapeSansErreur([this] {
    if (ExisteFenetreMdi()) BoutonAide.SetCaption(FenetreMdi().M_Aide(1).Tag());
  });
  // Design leaves OK(1) without a caption; it takes the one of the plot window's draw button here,
  // and the axis words are copied too, so both windows use the same words.
  EtapeSansErreur([this] {
    Densite& d = FeuilleDensite();
    EtiMin.SetCaption(d.EtiMin.Caption());
    EtiMax.SetCaption(d.EtiMax.Caption());
    OK(1).SetCaption(d.Dessine.Caption());
  });
  EtapeSansErreur([this] { cadreListeD.SetWidth(ScaleWidth()); });
  EtapeSansErreur([this] {
    Garde(1).SetValue(std::abs(GardeDimensions));
    Garde(2).SetValue(std::abs(GardeAxe));
  });
  // Adding needs a visible plot window and a current curve that is not discrete.
  EtapeSansErreur([this] { OK(2).SetEnabled(FeuilleDensite().Visible() && DisDiscrete == 0); });
}

void ListeDis::InitListeD(int16_t& DisDiscrete_, int16_t& CpasOK) {
  tk::SetMousePointer(tk::vbHourglass);
  // Set before the first row is selected, because the preview uses it to enable or disable the add
  // button.
  DisDiscrete = DisDiscrete_;
  try {
    ListeD.Clear();
    // The limit passed is the size of PositionsCourbes, 1000. The loop relies on getting no more
    // than that, and on row k of the list and entry k of the array belonging to the same record.
    const std::vector<CourbeListee> liste = ListeCourbes(FichierCourbes, PositionsCourbes.size());
    for (size_t k = 0; k < liste.size(); ++k) {
      PositionsCourbes[k] = liste[k].Position;
      ListeD.AddItem(liste[k].Legende);
    }
    // An empty file has no first line to choose.
    if (liste.empty()) vb::Raise(vb::err::InvalidPropertyValue, FichierCourbes);
    ListeD.SetListIndex(0);
  } catch (...) {
    // The pointer is restored before the message, so that the user does not answer it under an
    // hourglass.
    tk::SetMousePointer(tk::vbDefault);
    AfficheMessageNumero(2, 0, "", FichierCourbes);
    DechargeFeuille(*this);
    return;
  }
  tk::SetMousePointer(tk::vbDefault);
  // The preview of the first record failed and closed the dialog.
  if (!Loaded()) return;
  // The dialog stays loaded but hidden, with the first record selected and previewed.
  if (CpasOK == -1) return;
  AfficheFeuille(*this, 1);
}

void ListeDis::OK_Click(int Index) {
  const int choisi = ListeD.ListIndex();
  // ListIndex is -1 while nothing is selected, and PositionsCourbes has no such entry.
  if (choisi < 0) return;
  try {
    // Read before any control or global is touched, so a failure here leaves the plot as it was.
    const EnregistrementCourbe r = LitCourbe(FichierCourbes, PositionsCourbes[static_cast<size_t>(choisi)]);
    // Every button, the preview too, takes the record's supplementary mark.
    MarqueLimitesSupplementaires = r.MarqueSupplementaires;
    switch (Index) {
      case 3:
        Apercu(r);
        break;
      case 1:
        Redessine(r);
        // A record can carry a second curve of its own; its flag is passed on so that
        // CourbeAjoutee matches.
        Termine(r.Ajoutee);
        break;
      case 2:
        // A refused add leaves the dialog open for another choice.
        if (Ajoute(r)) Termine(-1);
        break;
      default:
        Termine(0);
        break;
    }
  } catch (...) {
    AfficheMessageNumero(2, 1000);
    DechargeFeuille(*this);
  }
}

void ListeDis::Apercu(const EnregistrementCourbe& r) {
  OK(2).SetEnabled(!Discrete(r) && DisDiscrete == 0);
  for (int i = 0; i <= 5; ++i) {
    float w = 1.0f;
    DessineTexteEnrichi(0, 2, w, 8.25f, 6.0f, r.Etiquettes[static_cast<size_t>(i)], etiq(i));
  }
  MinAbs.SetText(r.De);
  MaxAbs.SetText(r.A);
  Dimension(1).SetText(r.Hauteur);
  Dimension(2).SetText(r.Largeur);
}

void ListeDis::Redessine(const EnregistrementCourbe& r) {
  // Termine picks its captions from this flag, so it must describe the redrawn record and not the
  // curve plotted before.
  DisDiscrete = Discrete(r) ? -1 : 0;
  Densite& d = FeuilleDensite();
  d.InitDessine(0);
  // A redrawn curve is always number 1; the window's own count stays.
  d.SetCaption(LegendeNumerotee(1, r.Legende));
  if (Garde(1).Value() != tk::vbChecked) {
    d.Dimension(1).SetText(r.Hauteur);
    d.Dimension(2).SetText(r.Largeur);
  }
  if (Garde(2).Value() != tk::vbChecked) {
    d.MinAbs.SetText(r.De);
    d.MaxAbs.SetText(r.A);
  }
  d.MaxiOrd.SetText(r.MaxiOrd);
  // The tag keeps the label with its markup; the drawing loop further down reads it back from
  // there.
  for (int i = 0; i <= 5; ++i) d.etiq(i).SetTag(r.Etiquettes[static_cast<size_t>(i)]);
  MarqueLimites = r.MarqueLimites;
  Etiquettes& e = FeuilleEtiquettes();
  e.OKValeur(0).SetValue(r.Zero);
  for (int i = 1; i <= 6; ++i) {
    const LigneCourbe& l = r.Lignes[static_cast<size_t>(i)];
    e.TxtValeur(i).SetText(l.Texte);
    e.TexteValeur(i).SetText(l.Valeur);
    e.OKValeur(i).SetValue(l.Coche);
  }
  ValeursCourbe = r.Valeurs;
  for (int i = 0; i <= 5; ++i) {
    float w = static_cast<float>(d.Graphique.Width());
    DessineTexteEnrichi(0, 1, w, 8.25f, 6.0f, d.etiq(i).Tag(), d.etiq(i));
  }
  // Cleared first, so that a record without a second curve does not keep the code of an earlier
  // addition.
  CodeCourbeAjoutee.clear();
  if (r.Ajoutee != 0) {
    CodeCourbeAjoutee = r.CodeAjoutee;
    CodeCourbeAjoutee2 = r.CodeAjoutee2;
    ValeursCourbeAjoutee = r.ValeursAjoutee;
  }
}

bool ListeDis::Ajoute(const EnregistrementCourbe& r) {
  // The record already holds two curves, and the globals have room for only one added curve.
  if (r.Ajoutee == -1) {
    AfficheMessageNumero(105, 0);
    return false;
  }
  Densite& d = FeuilleDensite();
  if (Garde(2).Value() != tk::vbChecked) {
    // The present limits are read before the boxes are overwritten. The boxes then serve to parse
    // the record's texts, and the axis is widened to hold both curves: 0 to 10 with a record of -2
    // to 8 gives -2 to 10.
    const double a = LitNombre(d.MinAbs), b = LitNombre(d.MaxAbs);
    d.MinAbs.SetText(r.De);
    d.MaxAbs.SetText(r.A);
    d.MinAbs.SetText(FormateNombreLibre(PlusPetit(a, LitNombre(d.MinAbs))));
    d.MaxAbs.SetText(FormateNombreLibre(PlusGrand(b, LitNombre(d.MaxAbs))));
  }
  const double m = LitNombre(d.MaxiOrd);
  d.MaxiOrd.SetText(r.MaxiOrd);
  d.MaxiOrd.SetText(vb::Str(PlusPetit(m, LitNombre(d.MaxiOrd))));
  // Labels 4 and 5 serve the added curve and take the record's labels 0 and 2; labels 0 to 3 of
  // the first curve stay.
  d.etiq(4).SetTag(r.Etiquettes[0]);
  d.etiq(5).SetTag(r.Etiquettes[2]);
  for (int i = 4; i <= 5; ++i) {
    float w = static_cast<float>(d.Graphique.Width());
    DessineTexteEnrichi(0, 1, w, 8.25f, 6.0f, d.etiq(i).Tag(), d.etiq(i));
  }
  // The added curve's limits and centre become the supplementary rows.
  Etiquettes& e = FeuilleEtiquettes();
  for (auto [ligne, source] : {std::pair{4, 2}, std::pair{5, 3}}) {
    const LigneCourbe& l = r.Lignes[static_cast<size_t>(source)];
    e.TexteValeur(ligne).SetText(l.Valeur);
    e.TxtValeur(ligne).SetText(l.Texte);
    e.OKValeur(ligne).SetValue(l.Coche);
  }
  e.TexteValeur(6).SetText(r.Lignes[1].Valeur);
  e.TxtValeur(6).SetText(r.Lignes[1].Texte);
  // The tick follows the value, not the record's own tick: a centre of 0 stays unticked.
  e.OKValeur(6).SetValue(LitNombre(r.Lignes[1].Valeur) != 0 ? tk::vbChecked : tk::vbUnchecked);
  CodeCourbeAjoutee = r.Code;
  CodeCourbeAjoutee2 = r.Code2;
  ValeursCourbeAjoutee = r.Valeurs;
  MarqueLimites = MarqueLimitesSupplementaires;
  d.SetCaption(LegendeSansAjout(d.Caption()) + " " + TiretAjout + " 2 distributions");
  return true;
}

void ListeDis::Termine(int16_t drapeau) {
  CourbeAjoutee = drapeau;
  Densite& d = FeuilleDensite();
  d.InitDessine(1);
  // A single point has probability 0 under a continuous law, so strict signs are enough there;
  // under a discrete law x itself counts, and the captions show it.
  const bool discrete = DisDiscrete != 0;
  d.OptionRepartition(2).SetCaption(discrete ? "Pr(X<=x)" : "Pr(X<x)");
  d.OptionRepartition(3).SetCaption(discrete ? "Pr(X>=x)" : "Pr(X>x)");
  DechargeFeuille(*this);
}

void ListeDis::Fermer_Click() {
  ChoixCourbeAnnule = -1;
  DechargeFeuille(*this);
}

void ListeDis::BoutonAide_Click() { AfficheAide(1, AideListeDis); }
