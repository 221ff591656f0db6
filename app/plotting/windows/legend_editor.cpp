/*
 * Runs one window with two pages: one edits the text and placement of a single plot label, the
 * other the seven value rows printed with the curve and the marking of its limits. InitLegende
 * chooses the page and stores the plot to talk to; InitValeurs fills the rows and keeps its
 * arguments so that the default button can reuse them. The plotters read the rows from the
 * controls through a registered adapter, so OK, cancel and the close box only hide the window.
 * LigneCourante tells which box receives symbols and markup, and IgnoreClic discards a click
 * caused by the code or by moving in the symbol list.
 */
#include "app/mainwindow/help_contexts.h"
#include "app/plotting/windows/legend_editor.h"

#include <algorithm>

#include "app/mainwindow/help_access.h"
#include "app/mainwindow/main_window.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/plotting/plot_windows.h"
#include "app/plotting/plotting_state.h"
#include "app/support/label_markup.h"
#include "app/support/list_helpers.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// The editor's rows as the plotters read them.
class LiaisonEtiquettes : public FenetreEtiquettes {
 public:
  // The reference stays valid because the editor owns the adapter through liaison_ and unregisters
  // it in its destructor.
  explicit LiaisonEtiquettes(Etiquettes& w) : w_(w) {}
  bool OKValeur(int i) override { return w_.OKValeur(i).Value() == tk::vbChecked; }
  // Row 0 is the fixed zero. Design gives it two labels and no text boxes, so its texts must come
  // from EtiValeur.
  std::string TexteValeur(int i) override { return i == 0 ? w_.EtiValeur(0).Caption() : w_.TexteValeur(i).Text(); }
  std::string TxtValeur(int i) override { return i == 0 ? w_.EtiValeur(1).Caption() : w_.TxtValeur(i).Text(); }

 private:
  Etiquettes& w_;
};

// The symbol list's 66 entries as one comma-separated text of Symbol-font codes.
static std::string ListeSymboles() {
  // The entries are 26 small letters, 11 capitals and 29 single bytes, 66 in all. Their order
  // matters, because IndexSymbole remembers a position in this list.
  std::string t;
  for (char c = 'a'; c <= 'z'; ++c) t += std::string(1, c) + ",";
  const char* capitales = "DFGJLPQSVWX";
  std::string autres;
  for (const char* c = capitales; *c; ++c) autres += std::string(1, *c) + ",";
  const unsigned char octets[] = {0xD6, 0xA3, 0xB3, 0xBA, 0xBB, 0xB9, 0xC9, 0xCA, 0xCB, 0xCC,
                                  0xCD, 0xCE, 0xCF, 0xB5, 0xA5, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF,
                                  0xBF, 0xDB, 0xDC, 0xDD, 0xDE, 0xB1, 0xC6, 0xB4, 0xB7};
  for (size_t i = 0; i < sizeof octets; ++i) {
    // The comma goes in front from the second byte on, so the text does not end with a separator
    // that could add an empty entry.
    if (i) autres += ",";
    autres += vb::FromWindows1252(std::string(1, static_cast<char>(octets[i])));
  }
  return t + autres;
}

// Never deleted, so the adapter registered by the constructor stays available to the plotters
// until the program ends.
Etiquettes& FeuilleEtiquettes() {
  static Etiquettes* fenetre = new Etiquettes;
  return *fenetre;
}

Etiquettes::Etiquettes() : Form("Etiquettes"), liaison_(std::make_unique<LiaisonEtiquettes>(*this)) {
  DefinitFenetreEtiquettes(liaison_.get());
  LoadEvent = [this] { Charge(); };
  QueryUnload = [this](int& cancel, int mode) {
    // Closing from the title bar hides the window instead of unloading it, since the controls hold
    // the values the plotters read.
    if (mode == tk::vbFormControlMenu) {
      cancel = 1;
      Hide();
    }
  };
  UnloadEvent = [this](int&) { EtapeSansErreur([this] { Symboles.SetVisible(false); }); };
  KeyDown = [this](int& k, int s) {
    if (k == 112) {
      SetHelpContextID(ContexteAide);
      return;
    }
    GereToucheClavier(-1, k, s, -1);
  };
  KeyPress = [](int& k) { FiltreToucheNombre(0, k); };
  Caractere.On(&tk::OptionButton::Click, [this](int i) { Caractere_Click(i); });
  // The form's Tag holds the number of the label being edited and must be set before a choice is
  // made. The placement is stored at the click itself, not by OK_Click.
  CentrerTexte.On(&tk::OptionButton::Click,
                  [this](int i) { CentrageEtiquettes[static_cast<size_t>(LitNombre(Tag()))] = static_cast<int16_t>(i); });
  ChoixLim.On(&tk::OptionButton::Click, [this](int) {
    // The flag covers one click and is used up here; left set by mistake, it would swallow a real
    // choice.
    if (IgnoreClic != 0) {
      IgnoreClic = 0;
      return;
    }
    EtiquettesModifiees = -1;
  });
  ChoixInt.On(&tk::OptionButton::Click, [this](int i) {
    if (IgnoreClic != 0) {
      IgnoreClic = 0;
      return;
    }
    // Buttons 0 and 1 mark the limits, 2 and 3 the supplementary ones: i = 3 stores 3 - 2 = 1.
    // InitLegende adds the 2 back when it selects the button.
    if (i <= 1) MarqueLimites = static_cast<int16_t>(i);
    else MarqueLimitesSupplementaires = static_cast<int16_t>(i - 2);
    EtiquettesModifiees = -1;
  });
  Grecques.Click = [this] { Grecques_Click(); };
  BoutonAide.Click = [this] { EtapeSansErreur([this] { AfficheAide(1, ContexteAide); }); };
  Symboles.Click = [this] { Symboles_Click(); };
  Symboles.KeyDown = [this](int& k, int) { Symboles_KeyDown(k); };
  Symboles.KeyUp = [](int& k, int) { k = 0; };
  Texte.Change = [this] { Texte_Change(); };
  Texte.KeyDown = [this](int& k, int) {
    if (k == 13) OK_Click(0);
    else if (k == 27) Abandonner_Click();
  };
  TexteValeur.On(&tk::TextBox::Change, [](int) { EtiquettesModifiees = -1; });
  TexteValeur.On(&tk::Control::GotFocus, [this](int i) { TexteValeur_GotFocus(i); });
  TxtValeur.On(&tk::TextBox::Change, [this](int i) {
    EtiquettesModifiees = -1;
    Apercu(i);
  });
  TxtValeur.On(&tk::Control::GotFocus, [this](int i) { TxtValeur_GotFocus(i); });
  // Leaving a printed-text box records its row as positive, so a markup button or symbol clicked
  // next still finds the box to insert into.
  TxtValeur.On(&tk::Control::LostFocus, [this](int i) { LigneCourante = static_cast<int16_t>(i); });
  auto entree = [](int, int& k, int) {
    // Enter is turned into Tab, 13 into 9, so that it moves on to the next control.
    if (k == 13) k = 9;
  };
  TexteValeur.On(&tk::Control::KeyDown, entree);
  TxtValeur.On(&tk::Control::KeyDown, entree);
  TexteValeur.On(&tk::Control::KeyPress, [](int, int& k) { FiltreToucheNombre(-1, k); });
  OKValeur.On(&tk::CheckBox::Click, [](int) { EtiquettesModifiees = -1; });
  OkOk.Click = [this] { DonneFocus(OKValeur(0)); };
  OK.On(&tk::CommandButton::Click, [this](int j) { OK_Click(j); });
  Supprimer.Click = [this] { Supprimer_Click(); };
  Abandonner.Click = [this] { Abandonner_Click(); };
}

// The adapter dies with this object, so the plotters' pointer to it is cleared first.
Etiquettes::~Etiquettes() { DefinitFenetreEtiquettes(nullptr); }

void Etiquettes::Design() {
  SetCaption("");
  Move(0, 0, 9360, 6180);
  SetFixedBorder(true);
  SetKeyPreview(true);
  // Legend page: the text, the placement, the markup buttons and the preview.
  CadreTexte.Move(100, 2700, 9000, 450);
  Place(Texte, CadreTexte, 0, 50, 9000, 300);
  CadreLegende.Load(2).Move(100, 1950, 9000, 700);
  CadreLegende.Load(0);
  Place(CadreLegende(0), CadreLegende(2), 0, 0, 9000, 600);
  CadreLegende(0).SetBackColor(0x00FFFFC0);
  etiq.SetBackColor(0x00FFFFC0);
  etiq.SetBorderStyle(0);
  etiq.SetAutoRedraw(true);
  Place(etiq, CadreLegende(0), 100, 100, 8000, 300);
  Cadre1.SetCaption("caractères");
  Cadre1.Move(100, 100, 2800, 1800);
  // The first character of each caption is the markup that InsereBalise inserts, so a reworded or
  // translated caption must keep it in front.
  const char* marques[] = {"", "}   &Exposant", "{   &Indice", "@ e&Xposant/indice", "\\  i&Talique", "#  &Normal"};
  for (int i = 1; i <= 5; ++i) {
    tk::OptionButton& o = Caractere.Load(i);
    o.SetCaption(marques[i]);
    Place(o, Cadre1, 100, 250 + 300 * (i - 1), 2600, 280);
  }
  CadrePosition.SetCaption("position de la légende");
  CadrePosition.Move(3000, 100, 3700, 1200);
  const char* places[] = {"", "centrer par rapport à la &Feuille", "Centrer par rapport à la &Courbe",
                          "déplacement &Libre"};
  for (int i = 1; i <= 3; ++i) {
    tk::OptionButton& o = CentrerTexte.Load(i);
    o.SetCaption(places[i]);
    Place(o, CadrePosition, 100, 250 + 300 * (i - 1), 3500, 280);
  }
  CentrerTexte(2).SetValue(true);
  cadreOk.Load(2).Move(6800, 100, 2300, 900);
  Place(Grecques, cadreOk(2), 0, 0, 2300, 400);
  Place(BoutonAide, cadreOk(2), 0, 450, 2300, 400);
  Grecques.SetCaption("s&Ymboles");
  Symboles.SetFont({"Symbol", 9.75, true});
  Symboles.SetColumns(10);
  Symboles.Move(100, 75, 9000, 1400);
  Symboles.SetVisible(false);
  cadreOk.Load(0).Move(3000, 1400, 6100, 450);
  Abandonner.SetCaption("&Annuler");
  Supprimer.SetCaption("&Supprimer");
  for (int j = 0; j <= 2; ++j) OK.Load(j);
  OK(0).SetCaption("o&K");
  OK(1).SetCaption("o&K");
  OK(2).SetCaption("dé&Faut");
  Place(Abandonner, cadreOk(0), 0, 0, 1900, 400);
  Place(Supprimer, cadreOk(0), 2000, 0, 1900, 400);
  Place(OK(0), cadreOk(0), 4000, 0, 1900, 400);
  // Values page: the seven rows, then the limits' marking.
  CadreV.SetCaption("valeurs imprimée&S");
  CadreV.Move(100, 100, 9000, 2700);
  for (int i = 2; i <= 3; ++i) Etiquette2.Load(i);
  Etiquette2(3).SetCaption("valeur");
  Etiquette2(2).SetCaption("texte imprimé");
  Place(Etiquette2(3), CadreV, 1500, 220, 1500, 240);
  Place(Etiquette2(2), CadreV, 3600, 220, 2000, 240);
  OkOk.SetCaption("&Ok");
  Place(OkOk, CadreV, 8500, 200, 400, 280);
  const char* lignes[] = {"zéro", "centre", "limite1", "limite2", "supl.1", "supl.2", "supl."};
  // Top to bottom: zero, centre, extra value, limit 1, limit 2, supplementary 1 and 2.
  const int rang[] = {0, 1, 3, 4, 5, 6, 2};
  CadreLegende.Load(1);
  Place(CadreLegende(1), CadreV, 6200, 450, 2700, 2200);
  for (int i = 0; i <= 6; ++i) {
    // Row i sits at position rang[i], not i: row 6 goes to 480 + 310 * 2 = 1100, between the
    // centre at 790 and limit 1 at 1410. The previews use the same step of 310 and so stay level
    // with their rows.
    const int top = 480 + 310 * rang[i];
    tk::CheckBox& c = OKValeur.Load(i);
    c.SetCaption(lignes[i]);
    Place(c, CadreV, 100, top, 1300, 280);
    ImageV.Load(i);
    Place(ImageV(i), CadreLegende(1), 0, 310 * rang[i], 2700, 280);
    ImageV(i).SetBackColor(tk::RGB(255, 255, 255));
    ImageV(i).SetAutoRedraw(true);
    if (i == 0) {
      for (int k = 0; k <= 1; ++k) {
        tk::Label& l = EtiValeur.Load(k);
        l.SetCaption("0");
        Place(l, CadreV, k == 0 ? 1500 : 3600, top, 1500, 280);
      }
      continue;
    }
    Place(TexteValeur.Load(i), CadreV, 1500, top, 2000, kBoite);
    Place(TxtValeur.Load(i), CadreV, 3600, top, 2500, kBoite);
  }
  for (int i = 0; i <= 1; ++i) CadreLimites.Load(i);
  CadreLimites(0).SetCaption("li&Mites");
  CadreLimites(0).Move(100, 2850, 9000, 900);
  CadreLimites(1).SetCaption("limites su&Pplémentaires");
  CadreLimites(1).Move(100, 3800, 9000, 900);
  CadreLimites(1).SetVisible(false);
  // Entry 5 stays blank until Charge copies the caption of entry 0 into it; the blank marks in
  // traits are filled the same way.
  const char* choix[] = {"rien", "<limite2", ">limite1", "limite1><limite2", "<limite1 ou >limite2",
                         "", "<supl.2", ">supl.1", "supl.1><supl.2", "<supl.1 ou >supl.2"};
  for (int i = 0; i <= 9; ++i) {
    tk::OptionButton& o = ChoixLim.Load(i);
    o.SetCaption(choix[i]);
    // i / 5 picks the frame and i % 5 the column: option 7 lands in frame 1 at 100 + 1750 * 2 =
    // 3600.
    Place(o, CadreLimites(i / 5), 100 + 1750 * (i % 5), 250, 1700, 280);
  }
  // The two markings are groups of their own, apart from the regions' choice.
  const char* marque[] = {"mar&Que", "marq&Ue"};
  cadreOk.Load(3);
  cadreOk.Load(4);
  for (int k = 0; k <= 1; ++k) {
    tk::PictureBox& groupe = cadreOk(3 + k);
    groupe.SetBorderStyle(0);
    Place(groupe, CadreLimites(k), 100, 550, 5000, 300);
    tk::Label& l = EtiMarque.Load(k);
    l.SetCaption(marque[k]);
    Place(l, groupe, 0, 20, 1000, 240);
  }
  const char* traits[] = {"trait", "rempli", "", ""};
  for (int i = 0; i <= 3; ++i) {
    tk::OptionButton& o = ChoixInt.Load(i);
    o.SetCaption(traits[i]);
    Place(o, cadreOk(3 + i / 2), 1100 + 1400 * (i % 2), 0, 1300, 280);
  }
  // Shares its place with cadreOk(0), which holds the legend page's buttons; InitLegende shows the
  // group of the chosen page.
  cadreOk.Load(1).Move(3000, 1400, 6100, 450);
  Place(OK(2), cadreOk(1), 0, 0, 1900, 400);
  Place(OK(1), cadreOk(1), 4000, 0, 1900, 400);
  for (int i = 0; i <= 1; ++i) {
    tk::CheckBox& v = VoirLegende.Load(i);
    v.SetCaption(i == 0 ? "&Voir" : "voi&R");
    v.SetValue(tk::vbChecked);
    v.SetVisible(false);
  }
}

void Etiquettes::Charge() {
  EtapeSansErreur([] {
    if (Langue == 1) TextesEtiquettes();
  });
  EtapeSansErreur([this] {
    if (ExisteFenetreMdi()) BoutonAide.SetCaption(FenetreMdi().M_Aide(1).Tag());
  });
  // Runs after the language step, so that the captions copied are the ones in use.
  EtapeSansErreur([this] {
    ChoixLim(5).SetCaption(ChoixLim(0).Caption());
    ChoixInt(2).SetCaption(ChoixInt(0).Caption());
    ChoixInt(3).SetCaption(ChoixInt(1).Caption());
  });
  EtapeSansErreur([this] { SetLeft(std::max(0, (tk::ScreenWidth() - Width()) / 2)); });
  EtapeSansErreur([this] {
    std::string texte = ListeSymboles(), separateur = ",";
    RemplitListeDernierCompris(Symboles, texte, separateur, 0, -1, 0);
    // Selecting the remembered symbol raises the list's Click; without the flag Symboles_Click
    // would insert that symbol into a text during loading.
    IgnoreClic = -1;
    Symboles.SetListIndex(IndexSymbole);
  });
  EtapeSansErreur([this] {
    // Design puts the values frame at the top; it moves down to 1950 here, below the markup
    // buttons, which InitLegende leaves visible on both pages.
    CadreV.SetTop(CadreLegende(2).Top());
    float w = 1;
    // Row 0 has no text box whose Change would draw its preview, so it is drawn once here.
    DessineTexteEnrichi(0, 2, w, 8.25f, 6.0f, "0", ImageV(0));
    Symboles.SetTop(75);
  });
}

// Valeur is -1 for the values page and 0 for the legend page. Feuille is kept by address, so the
// plot must exist for as long as the editor can be used with it.
void Etiquettes::InitLegende(int16_t Valeur, GraphiqueEtiquettes& Feuille) {
  EtapeSansErreur([&] {
    ContexteAide = Valeur == -1 ? kAideCourbes : Valeur == 0 ? kAideEtiquette : ContexteAide;
    FeuilleGraphique = &Feuille;
  });
  EtapeSansErreur([&] {
    for (tk::Control* c : {static_cast<tk::Control*>(&CadrePosition), static_cast<tk::Control*>(&CadreTexte),
                           static_cast<tk::Control*>(&cadreOk(0)), static_cast<tk::Control*>(&CadreLegende(2))})
      c->SetVisible(Valeur != -1);
    for (tk::Control* c : {static_cast<tk::Control*>(&CadreV), static_cast<tk::Control*>(&cadreOk(1)),
                           static_cast<tk::Control*>(&CadreLimites(0))})
      c->SetVisible(Valeur != 0);
    // A bitwise test on flags of -1 and 0: -1 & -1 is -1 and shows the supplementary limits, while
    // a 0 on either side hides them.
    CadreLimites(1).SetVisible((Valeur & CourbeAjoutee) != 0);
    CadreLegende(0).SetVisible(Valeur == 0);
  });
  // Title bar and borders plus a margin of 75, added to the bottom of the lowest frame shown to
  // get the window's height.
  const int N = Height() - ScaleHeight() + 75;
  if (Valeur == -1) {
    EtapeSansErreur([&] { SetCaption(FormateLibelle(Feuille.TitreValeurs(), 0)); });
    EtapeSansErreur([&] {
      CadreLimites(0).SetTop(CadreV.Top() + CadreV.Height() + 50);
      CadreLimites(1).SetTop(CadreLimites(0).Top() + CadreLimites(0).Height() + 50);
      // With the frames where Design and Charge put them, the limits end at 1950 + 2700 + 50 + 900
      // = 5600 and the supplementary limits at 5600 + 50 + 900 = 6550.
      SetHeight((CourbeAjoutee != 0 ? CadreLimites(1).Top() + CadreLimites(1).Height()
                                    : CadreLimites(0).Top() + CadreLimites(0).Height()) + N);
    });
    EtapeSansErreur([&] {
      // A skip left over from the symbol list would otherwise swallow a click on one of these
      // options.
      IgnoreClic = 0;
      ChoixLim(5).SetValue(true);
      ChoixInt(MarqueLimites).SetValue(true);
      ChoixInt(MarqueLimitesSupplementaires + 2).SetValue(true);
    });
  } else {
    EtapeSansErreur([&] {
      SetCaption(Langue != 0 ? "caption" : "légende");
      SetHeight(CadreTexte.Top() + CadreTexte.Height() + N);
    });
  }
  EtapeSansErreur([this] { CentreFeuille(*this); });
}

// Fills rows 2 to 5, and row 6 when there is a second curve. It selects the region from the member
// TypeInt, which must be current before the call.
void Etiquettes::InitLimites(int16_t Cdiscrete, double Minabscisse, double Maxabscisse, double Limite1_,
                             double Limite2_, int16_t DecDistri_, int16_t Declim_) {
  EtapeSansErreur([&] { ChoixLim(TypeInt).SetValue(true); });
  double l1 = Limite1_, l2 = Limite2_;
  // Two zeros stand for limits not chosen, and the whole axis is taken: from -3 to 3, rows 2 and 3
  // become -3 and 3.
  if (l1 == 0 && l2 == 0) {
    l1 = Minabscisse;
    l2 = Maxabscisse;
  }
  const double a = l1;
  l1 = std::max(std::min(a, l2), Minabscisse);
  l2 = std::min(std::max(l1, l2), Maxabscisse);
  const auto d = static_cast<int16_t>(Cdiscrete != 0 ? -Declim_ : Declim_);
  // Writes a value twice: with the given decimals as the text to print, and in free format as the
  // number that is read back.
  auto ligne = [&](int i, double v, bool coche) {
    EtapeSansErreur([&] {
      TxtValeur(i).SetText(FormateNombre(v, d));
      TexteValeur(i).SetText(FormateNombreLibre(v));
      OKValeur(i).SetValue(coche ? tk::vbChecked : tk::vbUnchecked);
    });
  };
  ligne(4, Minabscisse, Cdiscrete != 0);
  ligne(5, Maxabscisse, Cdiscrete != 0);
  // For a continuous law a limit of 0 is not ticked: limits 0 and 1.96 on an axis from -3 to 3
  // leave row 2 unticked and row 3 ticked.
  ligne(2, l1, l1 != 0 || Cdiscrete != 0);
  ligne(3, l2, l2 != 0);
  // Without a second curve, rows 4 and 5 keep the ends of the axis, ticked only for a discrete
  // law.
  if (CourbeAjoutee == 0) return;
  EtapeSansErreur([&] {
    const double e12 = ValeursCourbeAjoutee[12];
    // With a centre of 0 only the texts of row 6 change; its tick and rows 4 and 5 stay as they
    // are.
    if (e12 == 0) {
      TxtValeur(6).SetText("0");
      TexteValeur(6).SetText("0");
      return;
    }
    for (int i = 4; i <= 5; ++i) {
      // Entries 15 and 16 supply rows 4 and 5. The tick is decided between the two clamps: on an
      // axis from 2 to 10, a value of 1 is raised to 2 and ticked, while 12 is unticked and then
      // shown as 10.
      double v = std::max(Minabscisse, ValeursCourbeAjoutee[static_cast<size_t>(i + 11)]);
      OKValeur(i).SetValue(Minabscisse <= v && v != 0 && v <= Maxabscisse ? tk::vbChecked : tk::vbUnchecked);
      v = std::min(v, Maxabscisse);
      TexteValeur(i).SetText(FormateNombreLibre(v));
      TxtValeur(i).SetText(FormateNombre(v, DecDistri_));
    }
    TxtValeur(6).SetText(FormateNombre(e12, DecDistri_));
    TexteValeur(6).SetText(FormateNombreLibre(e12));
    OKValeur(6).SetValue(Minabscisse <= e12 && e12 <= Maxabscisse ? tk::vbChecked : tk::vbUnchecked);
  });
}

void Etiquettes::InitValeurs(int16_t DisDiscrete_, double Centre_, double Minabscisse, double Maxabscisse,
                             int16_t TypeInt_, double Limite1_, double Limite2_, int16_t DecDistri_,
                             int16_t Declim_) {
  // Stored before InitLimites runs, which reads TypeInt, and kept so that OK_Click(2) can pass the
  // same values again.
  DisDiscrete = DisDiscrete_;
  Centre = Centre_;
  TypeInt = TypeInt_;
  Limite1 = Limite1_;
  Limite2 = Limite2_;
  DecDistri = DecDistri_;
  Declim = Declim_;
  InitLimites(DisDiscrete, Minabscisse, Maxabscisse, Limite1_, Limite2_, DecDistri_, Declim_);
  EtapeSansErreur([&] {
    OKValeur(0).SetValue(Centre_ != 0 && DisDiscrete == 0 ? tk::vbChecked : tk::vbUnchecked);
    if (Centre_ != 0) {
      TxtValeur(1).SetText(FormateNombre(Centre_, DecDistri_));
      TexteValeur(1).SetText(FormateNombreLibre(Centre_));
      OKValeur(1).SetValue(Minabscisse <= Centre_ && Centre_ <= Maxabscisse ? tk::vbChecked : tk::vbUnchecked);
    } else {
      // A centre at 0 coincides with the zero row, so row 1 shows it and row 0 is unticked;
      // otherwise the same value would be ticked twice.
      TxtValeur(1).SetText(EtiValeur(0).Caption());
      TexteValeur(1).SetText(EtiValeur(0).Caption());
      OKValeur(0).SetValue(tk::vbUnchecked);
      OKValeur(1).SetValue(tk::vbChecked);
    }
  });
  EtapeSansErreur([this] { DonneFocus(TxtValeur(1)); });
}

void Etiquettes::InsereBalise(tk::TextBox& box, int i) {
  // Replaces the selected text, or inserts at the caret when nothing is selected.
  box.SetSelText(Caractere(i).Caption().substr(0, 1));
  // The option is released so that the same mark can be chosen again at once; Caractere_Click
  // ignores an option that is off.
  Caractere(i).SetValue(false);
  DonneFocus(box);
}

void Etiquettes::Caractere_Click(int i) {
  if (!Caractere(i).Value()) return;
  // CadreV is hidden on the legend page, so its visibility tells which page's box is meant.
  if (!CadreV.Visible()) {
    InsereBalise(Texte, i);
  } else if (LigneCourante > 0) {
    InsereBalise(TxtValeur(LigneCourante), i);
  } else {
    Caractere(i).SetValue(false);
    // No markup goes into the value column; focus just returns to it. LigneCourante -3 gives row
    // 3, and 0, before any row had focus, gives row 1.
    DonneFocus(TexteValeur(std::max(1, -LigneCourante)));
  }
}

void Etiquettes::Grecques_Click() {
  Symboles.SetVisible(!Symboles.Visible());
  if (Symboles.Visible()) {
    DonneFocus(Symboles);
  } else {
    EtapeSansErreur([this] { DonneFocus(Texte); });
    EtapeSansErreur([this] { DonneFocus(TxtValeur(std::max<int>(1, std::abs(LigneCourante)))); });
  }
}

void Etiquettes::Symboles_Click() {
  if (IgnoreClic != 0) {
    IgnoreClic = 0;
    return;
  }
  const std::string choisi = MarqueSymbole.data() + Symboles.Text();
  if (!CadreV.Visible()) {
    Texte.SetSelText(choisi);
    DonneFocus(Texte);
  } else if (LigneCourante > 0) {
    TxtValeur(LigneCourante).SetSelText(choisi);
    // Must be set before focus returns: TxtValeur_GotFocus then does not select the whole text,
    // which the next key typed would replace.
    TxtValeur(LigneCourante).SetTag("¤");
    DonneFocus(TxtValeur(LigneCourante));
  } else {
    const int i = std::max(1, -LigneCourante);
    TexteValeur(i).SetTag("¤");
    DonneFocus(TexteValeur(i));
  }
  Symboles.SetVisible(false);
}

void Etiquettes::Symboles_KeyDown(int& keyCode) {
  // Cleared first, so that a skip left by an arrow key that moved nothing cannot block a choice
  // made with Space or Enter.
  IgnoreClic = 0;
  // Keys 33 to 40, the paging, Home, End and arrow keys, only move through the list, so the Click
  // they cause is skipped.
  if (keyCode == 32 || keyCode == 13) Symboles_Click();
  else if (keyCode >= 33 && keyCode <= 40) IgnoreClic = -1;
}

// With nothing selected ListIndex is -1, stored as 0 so that Charge has a valid row to select.
void Etiquettes::MemoriseSymbole() { IndexSymbole = static_cast<int16_t>(std::max(0, Symboles.ListIndex())); }

void Etiquettes::Texte_Change() {
  EtapeSansErreur([this] {
    if (Texte.Text() == LibelleVide) Texte.SetText("");
    // The preview is drawn with the plot's width, or 6000 as long as InitLegende has not supplied
    // a plot.
    float w = FeuilleGraphique ? FeuilleGraphique->LargeurGraphique() : 6000.0f;
    DessineTexteEnrichi(0, 1, w, 8.25f, 6.0f, Texte.Text(), etiq);
  });
}

void Etiquettes::Apercu(int i) {
  EtapeSansErreur([&] {
    float w = 1;
    DessineTexteEnrichi(0, 2, w, 8.25f, 6.0f, TxtValeur(i).Text(), ImageV(i));
  });
}

void Etiquettes::TxtValeur_GotFocus(int i) {
  tk::TextBox& box = TxtValeur(i);
  if (box.Tag() != "¤") SelectionneTout(box);
  box.SetTag("");
  // The sign of LigneCourante only tells the column, so moving between the two boxes of one row
  // needs no repainting.
  if (std::abs(LigneCourante) != i) {
    for (int k = 1; k <= 6; ++k) {
      TexteValeur(k).SetBackColor(tk::kButtonFace);
      TxtValeur(k).SetBackColor(tk::kButtonFace);
    }
    TexteValeur(i).SetBackColor(tk::kWindowBackground);
    TxtValeur(i).SetBackColor(tk::kWindowBackground);
  }
  LigneCourante = static_cast<int16_t>(i);
}

void Etiquettes::TexteValeur_GotFocus(int i) {
  tk::TextBox& box = TexteValeur(i);
  if (box.Tag() != "¤") SelectionneTout(box);
  box.SetTag("");
  // This call ends with LigneCourante at +i, so the negative value that marks the value column has
  // to be set after it.
  TxtValeur_GotFocus(i);
  LigneCourante = static_cast<int16_t>(-i);
}

// Button 0 accepts the legend text and 1 the values page, whose rows need no copying because they
// are read from the controls. Button 2 restores the defaults and leaves the window open.
void Etiquettes::OK_Click(int j) {
  EtapeSansErreur([this] { Symboles.SetVisible(false); });
  if (j == 0) {
    MemoriseSymbole();
    const std::string t = Trim(Texte.Text());
    const int k = static_cast<int>(LitNombre(Tag()));
    if (FeuilleGraphique) {
      const int largeur = FeuilleGraphique->EcritEtiquette(k, t);
      // An empty text removes the label through the delete path, which also hides the window, so
      // the rest is skipped.
      if (t.empty()) return Supprimer_Click();
      // Half the width returned for the label; dividing by 2.0 keeps the fraction, so 301 gives
      // 150.5.
      GlisserDepartX = static_cast<float>(largeur / 2.0);
      // An entry of 0 in CentrageEtiquettes is raised to 1, because the placement options are
      // numbered from 1 and there is no CentrerTexte(0).
      FeuilleGraphique->MontreEtatLegende(
          FormateLibelle(CentrerTexte(std::max<int16_t>(1, CentrageEtiquettes[static_cast<size_t>(k)])).Caption(), 0));
    }
  } else if (j == 2) {
    const std::string titre = FeuilleGraphique ? FormateLibelle(FeuilleGraphique->TitreValeurs(), 0) : "";
    if (DemandeConfirmation(101, 0, "", titre, 292) != tk::vbYes) return;
    // Option 0 is only a passing choice: InitValeurs, through InitLimites, selects the option of
    // the stored TypeInt again.
    ChoixLim(0).SetValue(true);
    ChoixLim(5).SetValue(true);
    const double a = FeuilleGraphique ? FeuilleGraphique->AbscisseMinimale() : 0;
    const double b = FeuilleGraphique ? FeuilleGraphique->AbscisseMaximale() : 0;
    InitValeurs(DisDiscrete, Centre, a, b, TypeInt, Limite1, Limite2, DecDistri, Declim);
    return;
  }
  // Focus is moved before Hide, since a hidden window cannot take it.
  EtapeSansErreur([this] { DonneFocus(Texte); });
  Hide();
}

void Etiquettes::Supprimer_Click() {
  const int k = static_cast<int>(LitNombre(Tag()));
  if (FeuilleGraphique) FeuilleGraphique->RangeEtiquette(k);
  EtapeSansErreur([this] { DonneFocus(Texte); });
  Hide();
}

// Sends nothing to the plot; only the position in the symbol list is kept for the next load.
void Etiquettes::Abandonner_Click() {
  EtapeSansErreur([this] { Symboles.SetVisible(false); });
  MemoriseSymbole();
  EtapeSansErreur([this] { DonneFocus(Texte); });
  Hide();
}
