// The histogram window's set-up, its load, the statistics list and the
// decimals box.
#include "app/sampling/windows/histogram_window.h"

#include "app/distributions/evaluation/curve_points.h"
#include "app/mainwindow/main_window.h"
#include "app/means/effect_notation.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/application.h"
#include "app/plotting/plot_windows.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/sampling_histogram.h"
#include "app/sampling/histogram_classes.h"
#include "app/sampling/windows/histogram_window_texts.h"
#include "app/support/number_display.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {
}

// What the histogram plotter reads of the window. An unloaded window shows
// nothing to it: reading a control would load the window.
class LiaisonEchantillons : public FenetreEchantillonsDensite {
 public:
  explicit LiaisonEchantillons(EchantillonsDensite& w) : w_(w) {}
  // The loaded test comes first and short-circuits, so the option button is not touched in an
  // unloaded window.
  bool BarresHachurees() override { return w_.Loaded() && w_.OptionStyle(2).Value(); }
  std::string TagEtiquette(int k) override { return w_.Loaded() ? w_.etiq(k).Tag() : std::string(); }
  PlaceControle Etiquette(int k) override {
    if (!w_.Loaded()) return {};
    const tk::PictureBox& e = w_.etiq(k);
    // Controls are measured in twips and the plotter works in centimetres: 1134 twips are about 2
    // cm.
    return {e.Left() / tk::kTwipsPerCm, e.Top() / tk::kTwipsPerCm, e.Width() / tk::kTwipsPerCm, e.Height() / tk::kTwipsPerCm};
  }

 private:
  // The window owns this object through liaison_, so the reference stays valid for as long as the
  // object exists.
  EchantillonsDensite& w_;
};

// The window is created at the first call and the same one is returned afterwards. Nothing here
// deletes it, so references to it stay valid, and calling this does not by itself load it.
EchantillonsDensite& FeuilleEchantillonsDensite() {
  static EchantillonsDensite* fenetre = new EchantillonsDensite;
  return *fenetre;
}

// Registers the link through which the plotter reads this window and connects the events to their
// methods. Filling the controls is left to Charge at load time and to
// initialiseEchantillonsDensite for each simulation.
EchantillonsDensite::EchantillonsDensite()
    : Form("EchantillonsDensite"), liaison_(std::make_unique<LiaisonEchantillons>(*this)) {
  DefinitFenetreEchantillons(liaison_.get());
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) { Decharge(); };
  Resize = [this] { Disposition(); };
  // Ends the hourglass that the simulation window turned on.
  Activate = [] { tk::SetMousePointer(tk::vbDefault); };
  KeyDown = [this](int& k, int s) { Touche(k, s); };
  KeyPress = [](int& k) { FiltreToucheNombre(-1, k); };
  Decimales.Change = [this] {
    try {
      Decimales_Change();
    } catch (const vb::RuntimeError&) {
      // A decimals box being typed in stays as typed.
    }
  };
  Decimales.GotFocus = [this] { SelectionneTout(Decimales); };
  Decimales.KeyPress = [this](int& k) { Decimales_KeyPress(k); };
  // The bar goes through the text box, so its values pass the same checks in Decimales_Change as
  // typed ones.
  Ascens.Change = [this] { EtapeSansErreur([this] { Decimales.SetText(std::to_string(Ascens.Value())); }); };
  // Has to follow the line above, because it takes over the handler that Change holds at this
  // moment. The height and width bars below depend on the same order.
  Ascens.Scroll = Ascens.Change;
  Dessine.Click = [this] { Dessine_Click(); };
  OptionStyle.On(&tk::OptionButton::Click, [this](int i) { OptionStyle_Click(i); });
  BoutonPressePapier.Click = [this] { BoutonPressePapier_Click(); };
  BoutonBitmap.Click = [this] { BoutonBitmap_Click(); };
  BoutonTexte.Click = [this] { BoutonTexte_Click(); };
  Chrono.TimerEvent = [this] { Chrono_Timer(); };
  BoutonAide.Click = [this] { BoutonAide_Click(); };
  operation.Click = [this] { Operation_Click(); };
  Fermer.Click = [this] { Fermer_Click(); };
  Graphique.MouseMove = [this](int, int, double x, double) { Graphique_MouseMove(x); };
  Dimension.On(&tk::TextBox::Change, [this](int i) { Dimension_Change(i); });
  Dimension.On(&tk::Control::GotFocus, [this](int i) { SelectionneTout(Dimension(i)); });
  Dimension.On(&tk::Control::LostFocus, [this](int i) { Dimension_LostFocus(i); });
  // Number 1 is the height and 2 the width, as for the boxes Dimension(1) and Dimension(2).
  AscHauteur.Change = [this] { Ascenseur_Change(1); };
  AscHauteur.Scroll = AscHauteur.Change;
  AscLargeur.Change = [this] { Ascenseur_Change(2); };
  AscLargeur.Scroll = AscLargeur.Change;
  // Typing a new axis bound marks the labels as modified. Bounds written by the set-up do so too,
  // which is why it clears the mark after drawing.
  for (tk::TextBox* box : {&MinAbs, &MaxAbs, &MaxOrd}) box->Change = [] { EtiquettesModifiees = -1; };
}

// Withdraws the link before liaison_ is destroyed, so the plotter is not left with a dangling
// pointer.
EchantillonsDensite::~EchantillonsDensite() { DefinitFenetreEchantillons(nullptr); }

// Prepares the parts that do not depend on a simulation: style, decimals, texts, label places and
// centring. It runs when the window is loaded, which the first access to a control can cause, so
// it may run in the middle of initialiseEchantillonsDensite.
void EchantillonsDensite::Charge() {
  // The kept style is selected before the bounds exist; its click draws nothing then.
  EtapeSansErreur([this] {
    if (StyleRetenu == 1 || StyleRetenu == 2) OptionStyle(StyleRetenu).SetValue(true);
  });
  EtapeSansErreur([this] { Decimales.SetText(std::to_string(NombreDecimales)); });
  EtapeSansErreur([this] { EtiDim(0).SetCaption(vb::FromWindows1252("\xAD")); });
  EtapeSansErreur([this] {
    if (Langue != 0) TextesEchantillonsDensite();
    else PoseTextesEchantillons(*this, false, TextesPoses::Bulles);
  });
  EtapeSansErreur([this] {
    // The help caption is taken from the main window's menu, and is left alone when there is no
    // main window.
    if (ExisteFenetreMdi()) BoutonAide.SetCaption(FenetreMdi().M_Aide(1).Tag());
  });
  // Sets the first label directly above the legend: with heights of 6000, 300 and 200 its top is
  // at 5500.
  EtapeSansErreur([this] { etiq(0).Move(0, Height() - EtatLegende.Height() - etiq(0).Height()); });
  EtapeSansErreur([] {
    CentrageEtiquettes[0] = 1;
    CentrageEtiquettes[1] = 1;
    CentrageEtiquettes[2] = 1;
    CentrageEtiquettes[3] = 3;
  });
  // Kept last, because writing the decimals above raises Decimales_Change, which can enable this
  // button although nothing has been changed yet.
  EtapeSansErreur([this] { Dessine.SetEnabled(false); });
}

// Takes over one simulation: writes the labels and the statistics list, copies the values into the
// window, lays it out, draws the histogram and shows the window. A runtime error stops the filling
// at that point, yet the window is still shown because that call stands after the handler.
void EchantillonsDensite::initialiseEchantillonsDensite(AppelantEchantillons& Feuille_,
                                                        const TableCourbes& Classes_, const SimulationLue& s,
                                                        const Theorie& th, const std::string& QA1,
                                                        const std::string& KK, double Mode, int16_t DecDistri,
                                                        int16_t NumCourbe_) {
  // The flags are 16-bit integers with -1 for true and 0 for false, as in Visual Basic, so they
  // are to be tested against 0 and not against 1.
  const auto drapeau = [](bool b) { return int16_t(b ? -1 : 0); };
  const int32_t NombreTirages = s.N;
  const double Mini_ = s.Minimum, Maxi_ = s.Maximum, MoyObs_ = s.Moyenne, EtyObs_ = s.EcartType, M3_ = s.Asymetrie;
  const int16_t CPasTheo = drapeau(th.CPasTheo), tcentre_ = drapeau(th.tcentre), Varegales_ = drapeau(th.Varegales);
  const std::string &DisLabel = th.DisLabel, &CDexact_ = th.CDexact;
  // The fourth parameter of the law is passed over on purpose of the notation call: A is p[5], not
  // p[4].
  const double P = th.loi.p[1], Q = th.loi.p[2], R = th.loi.p[3], A = th.loi.p[5], D = th.loi.location,
               E = th.loi.scale;
  const double ThM1_ = th.ThM1, ThM2_ = th.ThM2, ThM3_ = th.ThM3, XM2_ = th.XM2, XM21_ = th.XM21, XM22_ = th.XM22;
  const int16_t ErreurthM1_ = th.ErreurthM1, ErreurthM2_ = th.ErreurthM2, ErreurthM3_ = th.ErreurthM3;
  Classes = Classes_;
  try {
    // Comes before the statistics list, since the change handler sets NombreDecimales, with which
    // the list is formatted.
    Decimales.SetText(std::to_string(DecDistri));
    float limite = 50000;
    DessineTexteEnrichi(0, 0, limite, 8.25f, 6.0f, KK, etiq(0));
    float large = static_cast<float>(Width());
    DessineTexteEnrichi(0, 0, large, 8.25f, 6.0f, QA1, etiq(1));
    const std::string theorique = Langue == 0 ? "distribution théorique " : "theoretical distribution ";
    large = static_cast<float>(Width());
    DessineTexteEnrichi(0, 0, large, 8.25f, 6.0f,
                        theorique + NotationDistributionEffet(-1, DisLabel, P, Q, R, A, D, E, DecDistri) + "# " +
                            CDexact_,
                        etiq(2));
    // Without a theoretical curve the second label is written again with a note. The text is taken
    // from the label's own Tag, so this must follow the call that first fills it.
    if (CPasTheo != 0) {
      large = static_cast<float>(Width());
      DessineTexteEnrichi(0, 1, large, 8.25f, 6.0f,
                          etiq(2).Tag() + (Langue == 0 ? " (courbe non disponible)" : " (non available curve)"),
                          etiq(2));
    }
    large = static_cast<float>(Width());
    DessineTexteEnrichi(0, 0, large, 8.25f, 6.0f, "", etiq(3));
    if (NombreTirages == 1)
      for (int k = 0; k <= 2; ++k) etiq(k).SetVisible(true);
    AfficheListeStats(0, {MoyObs_, EtyObs_, M3_, ThM1_, ThM2_, ThM3_, ErreurthM1_, ErreurthM2_, ErreurthM3_, NumCourbe_,
                          tcentre_, Varegales_, XM2_, XM21_, XM22_, CDexact_});
    Mini = Mini_;
    Maxi = Maxi_;
    // A single sample makes no histogram, so the options and styles are disabled. Decimales_Change
    // copies the state of CadreStyle to the draw button, which then stays off as well.
    CadreOptions(1).SetEnabled(NombreTirages > 1);
    CadreStyle.SetEnabled(NombreTirages > 1);
    MaxOrd.SetText(TexteDecimalExact(Mode));
    MinAbs.SetText(TexteDecimalExact(Mini));
    MaxAbs.SetText(TexteDecimalExact(Maxi));
    MoyObs = MoyObs_;
    EtyObs = EtyObs_;
    M3 = M3_;
    ThM1 = ThM1_;
    ThM2 = ThM2_;
    ThM3 = ThM3_;
    ErreurthM1 = ErreurthM1_;
    ErreurthM2 = ErreurthM2_;
    ErreurthM3 = ErreurthM3_;
    NumCourbe = NumCourbe_;
    tcentre = tcentre_;
    Varegales = Varegales_;
    XM2 = XM2_;
    XM21 = XM21_;
    XM22 = XM22_;
    CDexact = CDexact_;
    // The address alone is kept, so the calling window must outlive its use here.
    Feuille = &Feuille_;
    SetIcon(Feuille_.Fenetre().Icon());
    // Cuts the title at its first parenthesis: "m (n = 5)" gives "m ". Without one, find returns
    // npos and substr keeps the whole title.
    SetCaption(Feuille_.Fenetre().Caption() + " - " + KK.substr(0, KK.find('(')));
    SansRedessin = -1;
    Disposition();
    const double H = LitNombre(Dimension(1)), W = LitNombre(Dimension(2));
    Graphique.Cls();
    Graphique.SetAutoRedraw(false);
    if (NombreTirages < 2) {
      // With fewer than two samples the four labels take the place of the drawing, one under
      // another. For a label height of 300 and a CadreHaut of 500 the tops are 1000, 1300, 1600
      // and 1900.
      for (int k = 0; k <= 3; ++k) etiq(k).Move(0, k * etiq(k).Height() + 2 * CadreHaut.Height());
    } else {
      // The horizontal axis runs from the smallest to the largest simulated value and the vertical
      // one from 0 to Mode, the same numbers that were written to the bound boxes.
      TraceHistogramme({.Classes = Classes,
                        .Feuille = Graphique,
                        .Hauteur = H,
                        .Largeur = W,
                        .Minabscisse = Mini,
                        .Maxabscisse = Maxi,
                        .MinOrdonnee = 0,
                        .MaxOrdonnee = Mode,
                        .MoyObs = MoyObs,
                        .Mini = Mini,
                        .Maxi = Maxi,
                        .DecMoyenne = DecDistri,
                        .DecDistri = DecDistri,
                        .Couleur = 13});
    }
    SauveEchelle();
    Graphique.ZOrder(1);
    Graphique.SetVisible(true);
    Graphique.ZOrder(1);
    // Writing the decimals and the bounds above set this mark through their change handlers. It is
    // cleared here because the drawing now matches the boxes.
    EtiquettesModifiees = 0;
    tk::SetMousePointer(tk::vbDefault);
    SansRedessin = -1;
    RetablitEchelle();
  } catch (const vb::RuntimeError&) {
    tk::SetMousePointer(tk::vbDefault);
  }
  AfficheFeuille(*this, 1);
}

// With 0 the given values are stored and listed. With another number they are ignored and the
// stored ones are listed again, which is how a change of decimals refreshes the list.
void EchantillonsDensite::AfficheListeStats(int16_t CDensite, const StatistiquesListe& valeurs) {
  if (CDensite == 0) statistiques_ = valeurs;
  ListeStatistiques();
}

// Lists the stored statistics with the current decimals and language. The list is cleared first,
// otherwise the new lines would be added under the old ones.
void EchantillonsDensite::ListeStatistiques() {
  EtapeSansErreur([this] { ListeStats.Clear(); });
  for (const std::string& ligne : LignesStatistiques(statistiques_, NombreDecimales, Langue))
    EtapeSansErreur([&] { ListeStats.AddItem(ligne); });
}

// A digit from 0 to 8 replaces the whole content, so typing 5 over 3 gives 5 and not 35. The key
// is then always cancelled, so 9, letters and backspace have no effect.
void EchantillonsDensite::Decimales_KeyPress(int& key) {
  if (key >= '0' && key <= '8') Decimales.SetText(std::string(1, static_cast<char>(key)));
  key = 0;
}

// Brings the decimals box, the scroll bar, NombreDecimales and the statistics list into line after
// a change. The histogram itself is not redrawn here; the draw button is enabled instead when
// styles are available.
void EchantillonsDensite::Decimales_Change() {
  EtiquettesModifiees = -1;
  Dessine.SetEnabled(CadreStyle.Enabled());
  const std::string texte = Decimales.Text();
  // An empty or half-typed text ends here, and NombreDecimales keeps its last value.
  if (!EstNumerique(texte)) return;
  NombreDecimales = vb::CInt(vb::Val(texte));
  const double v = LitNombre(texte);
  if (v >= 2 && v <= 8) {
    const int16_t entier = vb::CInt(v);
    // A fraction is rounded to a whole number, so 2.6 becomes 3 in both the box and the bar.
    Decimales.SetText(std::to_string(entier));
    Ascens.SetValue(entier);
  } else if (v < 0) {
    Decimales.SetText("0");
  } else if (v > 8) {
    // Replacing 12 by 8 raises this handler again, and that inner pass sets NombreDecimales to 8
    // before the outer one goes on to the list.
    Decimales.SetText("8");
  }
  // The argument 1 asks for the stored statistics, so the empty set passed with it is not used.
  AfficheListeStats(1, StatistiquesListe{});
}
