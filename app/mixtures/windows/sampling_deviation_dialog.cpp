/*
 * Runs the modal dialog whose seven linked boxes, 0 to 6, hold ε, ε², σ, σ², b, b² and 1/b².
 * Initialise restores the texts of the last closing, shows the form and hands back two texts once
 * it is closed. A change in the box that DonEdite names goes through Don_Change to MiseAJour,
 * which rewrites the related boxes, so DonEdite has to be set before a text changes. OK copies
 * boxes 0 and 1 to the result fields before unloading, and Decharge saves the texts whichever
 * button was used.
 */
#include "app/mixtures/windows/sampling_deviation_dialog.h"

#include <cmath>

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/toolbar_pictures.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

MelangeMoyenne& FeuilleMelangeMoyenne() {
  // Built at the first call and kept until the program ends, so SauveDon and SauveOptionEty last
  // from one opening to the next.
  static MelangeMoyenne dialogue;
  return dialogue;
}

MelangeMoyenne::MelangeMoyenne() : Form("MelangeMoyenne") { LieEvenements(); }

void MelangeMoyenne::Design() {
  SetKeyPreview(true);
  SetFixedBorder(true);
  Move(0, 0, 6300, 3000);
  OptionEty.Load(0).Move(100, 100, 6000, 255);
  OptionEty.Load(1).Move(100, 380, 6000, 255);
  OptionEty(0).SetValue(true);
  // The frames of ε, σ and b, each a label picture over its boxes.
  struct Cadre {
    tk::PictureBox& images;
    tk::Frame& boites;
    int left, width;
  };
  const Cadre cadres[] = {{CadreEchelle, CadreEchelle1, 100, 1900}, {CadreEty, CadreEty1, 2100, 1900},
                          {Cadreb, Cadreb1, 4100, 2100}};
  for (const Cadre& c : cadres) {
    c.images.Move(c.left, 750, c.width, 330);
    c.images.SetBorderStyle(0);
    c.boites.Move(c.left, 1100, c.width, 800);
  }
  struct Boite {
    int k;
    tk::Frame& cadre;
    tk::ControlArray<tk::PictureBox>& images;
    int image;
    tk::PictureBox& ligne;
  };
  const Boite boites[] = {{0, CadreEchelle1, ImageEchelle, 0, CadreEchelle}, {1, CadreEchelle1, ImageEchelle, 1, CadreEchelle},
                          {2, CadreEty1, ImageEty, 0, CadreEty},           {3, CadreEty1, ImageEty, 1, CadreEty},
                          {4, Cadreb1, Imageb, 0, Cadreb},                 {5, Cadreb1, Imageb, 1, Cadreb},
                          {6, Cadreb1, Imageb, 2, Cadreb}};
  for (const Boite& b : boites) {
    // Columns are 700 twips apart: image 2 gives x = 1450, and 1450 + 650 = 2100 is the whole
    // width of the b frame.
    const int x = 50 + 700 * b.image;
    Place(Don.Load(b.k), b.cadre, x, 250, 650, kBoite);
    Place(b.images.Load(b.image), b.ligne, x, 0, 650, 300);
    b.images(b.image).SetBorderStyle(0);
  }
  BoutonGo.Move(100, 2050, 1100, 350);
  BoutonGo.SetCaption("o&K");
  BoutonGo.SetDefault(true);
  BoutonAbandonner.Move(1300, 2050, 1100, 350);
  BoutonAbandonner.SetCancel(true);
  BoutonEfface.Move(2500, 2050, 1100, 350);
  for (int i = 0; i <= 3; ++i) {
    operation.Load(i).Move(4300 + 400 * i, 2050, 350, 350);
    operation(i).SetPicture(ImageOperation(i));
    operation(i).SetDragIcon(ImageOperation(i));
  }
}

tk::Control* MelangeMoyenne::Controle(const std::string& nom, int index) {
  if (nom == "BoutonAbandonner") return &BoutonAbandonner;
  if (nom == "BoutonEfface") return &BoutonEfface;
  if (nom == "BoutonGo") return &BoutonGo;
  if (nom == "OptionEty" && OptionEty.Exists(index)) return &OptionEty(index);
  return nullptr;
}

void MelangeMoyenne::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) { Decharge(); };
  KeyDown = [this](int& keyCode, int shift) { Touche(keyCode, shift); };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };
  OptionEty.On(&tk::OptionButton::Click, [this](int i) { OptionEty_Click(i); });
  Don.On(&tk::TextBox::GotFocus, [this](int k) {
    DonEdite = int16_t(k);
    EtapeSansErreur([&] { SelectionneTout(Don(k)); });
  });
  Don.On(&tk::TextBox::LostFocus, [this](int) { DonEdite = 0; });
  Don.On(&tk::TextBox::Change, [this](int k) { Don_Change(k); });
  Don.On(&tk::TextBox::DragDrop, [this](int k, tk::Control&, double, double) { Don_DragDrop(k); });
  operation.On(&tk::ImageBox::Click, [this](int k) {
    // Noted before the drag starts, because a box's drop handler passes no operation of its own to
    // AppliqueOperation.
    TypeOperation = int16_t(k);
    EtapeSansErreur([&] { operation(k).Drag(1); });
  });
  operation.On(&tk::ImageBox::DragDrop, [this](int k, tk::Control& source, double, double) {
    if (k != 0) return;
    EtapeSansErreur([&] { source.Drag(0); });
    TypeOperation = -9;
    EtapeSansErreur([this] { AppliqueOperation(BoutonGo, -9); });
  });
  BoutonGo.Click = [this] { BoutonGo_Click(); };
  BoutonAbandonner.Click = [this] { BoutonAbandonner_Click(); };
  BoutonEfface.Click = [this] { BoutonEfface_Click(); };
}

void MelangeMoyenne::Charge() {
  EtapeSansErreur([this] { TextesMelangeMoyenne(*this); });
  struct Etiquette {
    tk::ControlArray<tk::PictureBox>& images;
    int i;
    const char* texte;
  };
  for (const Etiquette& e : {Etiquette{ImageEchelle, 0, "¤e=b¤s"}, Etiquette{ImageEchelle, 1, "¤e}2#=b}2#¤s}2"},
                             Etiquette{ImageEty, 0, "¤s"}, Etiquette{ImageEty, 1, "¤s}2"}, Etiquette{Imageb, 0, "b"},
                             Etiquette{Imageb, 1, "b}2"}, Etiquette{Imageb, 2, "1/b}2#~n"}})
    EtapeSansErreur([&] {
      float largeur = 20000;
      DessineTexteEnrichi(0, 1, largeur, 8.25f, 6.0f, e.texte, e.images(e.i));
    });
}

void MelangeMoyenne::Initialise(AppelantMelangeMoyenne& F, std::string& QEty, std::string& QVar) {
  // Only BoutonGo_Click fills this again. ValeurVar is not emptied, so after a cancel QVar brings
  // back the text of an earlier OK and the caller has to test QEty first.
  ValeurEty.clear();
  EtapeSansErreur([&] { SetIcon(F.Feuille().Icon()); });
  EtapeSansErreur([&] { SetCaption(CapitaliseLibelle(F.LibelleDonnees())); });
  EtapeSansErreur([&] {
    // Screen places through the main window: the bottom edge 300 twips below the button's top.
    int gauche = F.Feuille().Left() + F.GaucheParam1(), haut = F.Feuille().Top() + F.HautBoutonDonnees() + 300;
    // Places inside the main window become screen places: its own origin is added, and vertically
    // also what lies outside its inner area. A main window at 1000 with Height 9000 and
    // ScaleHeight 8200 adds 1800.
    if (ExisteFenetreMdi()) {
      frmMdi& m = FenetreMdi();
      gauche += m.Left();
      haut += m.Top() + m.Height() - m.ScaleHeight();
    }
    Move(gauche, haut - Height());
  });
  // No box has index -1, so restoring the texts one by one does not start MiseAJour on a half
  // restored set.
  DonEdite = -1;
  for (int k = 0; k <= 6; ++k) EtapeSansErreur([&] { Don(k).SetText(SauveDon[size_t(k)]); });
  EtapeSansErreur([this] {
    OptionEty(SauveOptionEty).SetValue(true);
    // Called directly as well, so that frames and colours match the option even if SetValue finds
    // it already chosen.
    OptionEty_Click(SauveOptionEty);
  });
  AfficheFeuille(*this, 1);
  QEty = ValeurEty;
  QVar = ValeurVar;
}

// Runs at each unload, so texts typed before a cancel also come back at the next opening.
void MelangeMoyenne::Decharge() {
  for (int k = 0; k <= 6; ++k) EtapeSansErreur([&] { SauveDon[size_t(k)] = Don(k).Text(); });
  EtapeSansErreur([this] { SauveOptionEty = OptionEty(1).Value() ? 1 : 0; });
}

void MelangeMoyenne::Touche(int& keyCode, int shift) {
  if (keyCode == tk::vbKeyF1) {
    SetHelpContextID(AideQuilvar);
    return;
  }
  if (keyCode == tk::vbKeyF9) return;
  GereToucheClavier(-1, keyCode, shift, -1);
}

// Option 0 shows the σ and b frames and locks ε, which is then computed and takes the form's
// colour. Option 1 hides them and opens ε for typing, in the colour of the σ box.
void MelangeMoyenne::OptionEty_Click(int Index) {
  const bool population = Index == 0;
  for (tk::Control* c : std::initializer_list<tk::Control*>{&CadreEty, &CadreEty1, &Cadreb, &Cadreb1})
    EtapeSansErreur([&] { c->SetVisible(population); });
  EtapeSansErreur([&] { CadreEchelle1.SetEnabled(!population); });
  for (int k = 0; k <= 1; ++k)
    EtapeSansErreur([&] { Don(k).SetBackColor(population ? BackColor() : Don(2).BackColor()); });
}

void MelangeMoyenne::Don_Change(int k) {
  if (DonEdite == k) MiseAJour();
}

void MelangeMoyenne::Don_DragDrop(int k) {
  EtapeSansErreur([&] { AppliqueOperation(Don(k), -1); });
  // The box dropped on need not have the focus, so it is named here and the update is called by
  // hand.
  DonEdite = int16_t(k);
  MiseAJour();
}

double MelangeMoyenne::verifie(tk::TextBox& C) {
  double v = 0;
  EtapeSansErreur([&] {
    v = LitNombre(C);
    if (v < 0) {
      v = -v;
      // DonEdite still names this box, so the new text starts a nested MiseAJour with the positive
      // value before the outer one goes on.
      C.SetText(FormateNombreLibre(v));
    }
  });
  return v;
}

void MelangeMoyenne::MiseAJour() {
  if (DonEdite < 0 || DonEdite > 6) return;
  const int edite = DonEdite;
  double v = 0;
  EtapeSansErreur([&] { v = verifie(Don(edite)); });
  // The boxes written here must not start it again.
  DonEdite = 0;
  auto ecrit = [this](int k, const std::string& texte) { EtapeSansErreur([&] { Don(k).SetText(texte); }); };
  auto libre = [](double x) { return FormateNombreLibre(x); };
  switch (edite) {
    case 0: ecrit(1, libre(v * v)); break;
    case 1: ecrit(0, libre(std::sqrt(v))); break;
    case 2: ecrit(3, libre(v * v)); break;
    case 3: ecrit(2, libre(std::sqrt(v))); break;
    case 4:
      ecrit(5, libre(v * v));
      ecrit(6, v > 0 ? libre(1 / (v * v)) : "");
      break;
    case 5:
      ecrit(4, libre(std::sqrt(v)));
      ecrit(6, v > 0 ? libre(1 / v) : "");
      break;
    case 6:
      // 1/b² = 4 gives b = 1/√4 = 0.5 and b² = 0.25; for 0 there is no finite b, so both boxes are
      // emptied.
      ecrit(4, v > 0 ? libre(1 / std::sqrt(v)) : "");
      ecrit(5, v > 0 ? libre(1 / v) : "");
      break;
  }
  EtapeSansErreur([&] {
    if (OptionEty(0).Value()) {
      // ε follows from the other two: b = 0.5 and σ = 10 give ε = 5 and ε² = 25.
      const double e = LitNombre(Don(4)) * LitNombre(Don(2));
      ecrit(0, libre(e));
      ecrit(1, libre(e * e));
    } else {
      const double e = LitNombre(Don(0)), s = LitNombre(Don(2));
      // Here ε is the given value and b follows, which needs a σ above 0 to divide by: ε = 3 and σ
      // = 3 give b = 1.
      if (s > 0) {
        const double b = e / s;
        ecrit(4, libre(b));
        ecrit(5, libre(b * b));
        if (b != 0) ecrit(6, libre(1 / (b * b)));
      }
    }
  });
  // Put back so that the next character typed in the same box is still recognised.
  DonEdite = int16_t(edite);
}

void MelangeMoyenne::BoutonGo_Click() {
  EtapeSansErreur([this] {
    ValeurEty = Don(0).Text();
    ValeurVar = Don(1).Text();
  });
  DechargeFeuille(*this);
}

void MelangeMoyenne::BoutonAbandonner_Click() { DechargeFeuille(*this); }

void MelangeMoyenne::BoutonEfface_Click() {
  // Leaving a box has set DonEdite to 0, which matches none of boxes 1 to 6, so emptying them
  // recomputes nothing. Box 0 keeps its text.
  for (int k = 1; k <= 6; ++k) EtapeSansErreur([&] { Don(k).SetText(""); });
}
