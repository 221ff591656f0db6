/*
 * Lets the user choose how a curve or a listing is printed, remembers the choices per mode, and
 * starts the print. One dialog object serves the whole run: on loading, Charge fills the font,
 * size and width lists, then RetablitReglages puts the mode's settings back, and the Imprime and
 * Fermer buttons store them through MemoriseReglages. Controls drive one another through their
 * handlers, so the flags conception_, chargement_, gardeMarge_ and toucheListe_ hold back unwanted
 * reactions. Measuring changes the font and scale mode of the shared printer, which are not put
 * back.
 */
#include "app/plotting/windows/print_options.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/listing_print.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/printer.h"
#include "app/plotting/plot_windows.h"
#include "app/plotting/printed_labels.h"
#include "app/support/file_kinds.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/caught_errors.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// Keeps the first n bytes, or the whole string if it is shorter, so callers can compare a font
// name by its prefix.
std::string Majuscules(std::string s, size_t n) {
  s = s.substr(0, n);
  // The cast to unsigned char is needed: toupper is undefined for negative values, which accented
  // bytes give where char is signed.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Minuscules(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The item of a list equal to text; -1 when none.
int Entree(const tk::ComboBox& liste, const std::string& texte) {
  // The comparison is exact, case included, and the first match wins if the text occurs twice.
  for (int i = 0; i < liste.ListCount(); ++i)
    if (liste.List(i) == texte) return i;
  return -1;
}

// The width of a line of so many printer pixels, mm; the printer is left in millimetres.
double LargeurMillimetres(int pixels) {
  // The page height is read in pixels and then in millimetres, and their ratio converts the width.
  // With a page of 7016 pixels and 297 mm, 10 pixels give 10 * 297 / 7016, about 0.42 mm.
  tk::PrinterSurface& p = tk::Printer();
  p.SetScaleMode(tk::vbPixels);
  const double hauteurPixels = p.ScaleHeight();
  p.SetScaleMode(tk::vbMillimeters);
  return pixels * p.ScaleHeight() / hauteurPixels;
}

// A printer error reads as a width of 0, which lets the search for a default width in
// RetablitReglages run on to its limit instead of failing.
double LargeurMillimetresSansErreur(int pixels) {
  try {
    return LargeurMillimetres(pixels);
  } catch (const vb::RuntimeError&) {
    return 0;
  }
}

// Rounded to the nearest whole number, halves to the even one.
int Arrondi(double v) { return vb::CInt(v); }

}  // namespace

// What the printed plot and its labels read of the dialog.
class LiaisonImpression : public FenetreImpression {
 public:
  // Holds a reference and reads the controls afresh at each call, so the dialog must outlive this
  // object. The dialog owns it through liaison_.
  explicit LiaisonImpression(Impression& d) : d_(d) {}
  std::string Police() override { return d_.ListePolices.Text(); }
  bool Gras() override { return d_.Gras.Value() == tk::vbChecked; }
  std::string TexteCorps(int k) override { return d_.Listecorps(k).Text(); }
  int PositionCorps(int k) override { return d_.Listecorps(k).ListIndex(); }
  std::string EntreeCorps(int k, int i) override { return d_.Listecorps(k).List(i); }
  std::string TexteEpaisseur(int k) override { return d_.ListeEpaisseur(k).Text(); }
  bool OptionIntervalle(int i) override { return d_.OptionIntervalle(i).Value(); }
  bool CourbeSupFine() override { return d_.EpaisseurCourbeSup.Value() == tk::vbChecked; }
  bool OptionCentrer(int i) override { return d_.OptionCentrer(i).Value(); }
  std::string TexteMarge(int i) override { return d_.Marge(i).Text(); }

 private:
  Impression& d_;
};

// Created at the first call and not deleted, so the remembered settings in courbe_ and texte_
// outlast each closing of the dialog.
Impression& FeuilleImpression() {
  static Impression* fenetre = new Impression;
  return *fenetre;
}

void InstalleImpression() {
  // The lambda puts off building the dialog until the main window asks for it.
  FenetresSeules.Impression = []() -> tk::Form& { return FeuilleImpression(); };
}

// liaison_ is the last member declared, so the controls it reads already exist when it is built.
Impression::Impression() : Form("Impression"), liaison_(std::make_unique<LiaisonImpression>(*this)) {
  DefinitFenetreImpression(liaison_.get());
  LoadEvent = [this] { Charge(); };
  KeyDown = [this](int& k, int s) { Touche(k, s); };
  KeyPress = [](int& k) { FiltreToucheNombre(-1, k); };
  Imprime.Click = [this] { Imprime_Click(); };
  Fermer.Click = [this] { Fermer_Click(); };
  BoutonAide.Click = [this] { BoutonAide_Click(); };
  // While chargement_ is set, a font selected by code does not refresh the sizes and samples; the
  // code that set the flag calls ChangePolice once itself afterwards.
  ListePolices.Click = [this] {
    if (!chargement_) ChangePolice();
  };
  // Size list i belongs to sample label i: 0 for the values, 1 for the legends.
  Listecorps.On(&tk::ComboBox::Click, [this](int i) {
    EtapeSansErreur([&] { AffichePolice(i).SetFontSize(LitNombre(Listecorps(i))); });
  });
  ListeEpaisseur.On(&tk::ComboBox::Click, [this](int i) { ListeEpaisseur_Click(i); });
  // The lists change only by the mouse and the four moving keys.
  auto listeTouche = [](int, int& k, int) {
    if (k != tk::vbKeyUp && k != tk::vbKeyDown && k != tk::vbKeyPageUp && k != tk::vbKeyPageDown) k = 0;
  };
  auto listeCaractere = [](int, int& k) { k = 0; };
  ListePolices.KeyDown = [listeTouche](int& k, int s) { listeTouche(0, k, s); };
  ListePolices.KeyPress = [listeCaractere](int& k) { listeCaractere(0, k); };
  Listecorps.On(&tk::Control::KeyDown, listeTouche);
  Listecorps.On(&tk::Control::KeyPress, listeCaractere);
  ListeEpaisseur.On(&tk::Control::KeyDown, listeTouche);
  ListeEpaisseur.On(&tk::Control::KeyPress, listeCaractere);
  Marge.On(&tk::Control::GotFocus, [this](int i) { SelectionneTout(Marge(i)); });
  Gras.Click = [this] {
    const bool gras = Gras.Value() == tk::vbChecked;
    for (int i = 0; i <= 1; ++i) EtapeSansErreur([&] { AffichePolice(i).SetFontBold(gras); });
  };
  OptionCentrer.On(&tk::OptionButton::Click, [this](int i) {
    // Only the curve's placement is remembered: the text mode's margins
    // select these hidden buttons too.
    if (conception_ || ModeTexte()) return;
    // Options 1 and 2 are the vertical pair, 3 and 4 the horizontal one. The raw index is stored,
    // and RetablitReglages uses it directly to select the button again.
    if (i <= 2)
      courbe_.choixVertical = i;
    else
      courbe_.choixHorizontal = i;
  });
  OptionIntervalle.On(&tk::OptionButton::Click, [this](int i) {
    if (conception_) return;
    courbe_.choixIntervalle = i;
    // Choosing a fixed width for the interval leads straight to the list where that width is
    // picked.
    if (i == 2) DonneFocus(ListeEpaisseur(2));
  });
  Marge.On(&tk::TextBox::Change, [this](int i) { Marge_Change(i); });
  Marge.On(&tk::Control::LostFocus, [this](int i) { Marge_LostFocus(i); });
  AscMarge.On(&tk::HScrollBar::Change, [this](int i) { AscMarge_Change(i); });
  AscMarge.On(&tk::HScrollBar::Scroll, [this](int i) { AscMarge_Change(i); });
  // Brings the bar in line with the text before it is moved, so that the first step starts from
  // the typed margin: "2.5" puts it at 25.
  AscMarge.On(&tk::Control::GotFocus, [this](int i) {
    EtapeSansErreur([&] { AscMarge(i).SetValue(Arrondi(LitNombre(Marge(i)) * 10)); });
  });
  Pages.On(&tk::Control::GotFocus, [this](int i) { Pages_GotFocus(i); });
  // Writing a page number, by hand or by code, switches from the whole listing to a page range.
  // InitialisePages has to undo this after it fills the boxes.
  Pages.On(&tk::TextBox::Change, [this](int) { OptionPages(2).SetValue(true); });
  Pages.On(&tk::Control::LostFocus, [this](int i) {
    // Caps the last page at the number of entries in VaPage: with 12 entries, 15 becomes 12. The
    // first page is not capped here.
    if (i == 1 && LitNombre(Pages(1)) > VaPage.ListCount()) Pages(1).SetText(std::to_string(VaPage.ListCount()));
  });
  OptionPages.On(&tk::OptionButton::Click, [this](int i) {
    if (i == 2) DonneFocus(Pages(0));
  });
  VaPage.Click = [this] { VaPage_Click(); };
  VaPage.KeyDown = [this](int& k, int) { VaPage_KeyDown(k); };
}

// Withdraws the registered pointer before liaison_ is freed, so that no dangling pointer stays
// behind.
Impression::~Impression() { DefinitFenetreImpression(nullptr); }

// Read again at each call rather than stored, since the same dialog object serves both modes. A
// value other than 2 counts as curve mode.
bool Impression::ModeTexte() const { return GenreImpression == 2; }

// Creates the array elements, places them and gives them their French captions and starting
// values. Charge, DisposeTexte and InitialisePages later adapt the result to the language and the
// mode.
void Impression::Design() {
  // Design values run no handler of the dialog.
  conception_ = true;
  SetCaption("options d'impression");
  Move(0, 0, 9345, 6555);
  SetFixedBorder(true);
  SetKeyPreview(true);

  cadreMarges.Move(120, 60, 4500, 2500);
  cadreMarges.SetCaption("position de la courbe sur la feuille");
  for (int i = 1; i <= 4; ++i) OptionCentrer.Load(i);
  // Column i is 1 for the height and 2 for the width. It holds options 2i-1 (centre) and 2i
  // (margin), so column 2 has options 3 and 4; Marge_Change relies on this numbering.
  for (int i = 1; i <= 2; ++i) {
    tk::Frame& f = CadreImprime.Load(i);
    Place(f, cadreMarges, 120 + (i - 1) * 2160, 280, 2080, 2100);
    Place(OptionCentrer(2 * i - 1), f, 120, 280, 1880, kBoite);
    Place(OptionCentrer(2 * i), f, 120, 620, 1880, kBoite);
    tk::TextBox& m = Marge.Load(i);
    Place(m, f, 120, 1000, 900, 315);
    tk::HScrollBar& a = AscMarge.Load(i);
    Place(a, f, 120, 1450, 1800, 255);
    // The bar counts tenths of a centimetre: 0 to 200 is 0 to 20.0 cm, and the starting value of
    // 20 is 2.0 cm.
    a.SetMin(0);
    a.SetMax(200);
    a.SetLargeChange(10);
    a.SetValue(20);
  }
  CadreImprime(1).SetCaption("&Hauteur");
  CadreImprime(2).SetCaption("&Largeur");
  OptionCentrer(1).SetCaption("centrer");
  OptionCentrer(1).SetValue(true);
  OptionCentrer(2).SetCaption("marge haut (cm)");
  OptionCentrer(3).SetValue(true);
  OptionCentrer(4).SetCaption("marge gauche (cm)");

  CadreEpaisseur.Move(120, 2660, 4500, 2900);
  CadreEpaisseur.SetCaption("épaisseur du trait");
  // In these arrays index 1 is the curve and the horizontal axis, index 2 the credibility
  // interval.
  for (int i = 1; i <= 2; ++i) {
    ListeEpaisseur.Load(i).SetStyle(2);
    Epaisseurmilli.Load(i).SetCaption("pixels");
    OptionIntervalle.Load(i);
  }
  tk::Frame& courbe = Cadre1.Load(3);
  Place(courbe, CadreEpaisseur, 120, 280, 4260, 1100);
  courbe.SetCaption("c&Ourbe et axe horizontal");
  Place(ListeEpaisseur(1), courbe, 120, 300, 900, 315);
  Place(Epaisseurmilli(1), courbe, 1100, 340, 2900, 255);
  Place(EpaisseurCourbeSup, courbe, 120, 720, 4000, kBoite);
  EpaisseurCourbeSup.SetCaption("deu&Xième courbe plus fine");
  Place(CadreIntervalle, CadreEpaisseur, 120, 1480, 4260, 1300);
  CadreIntervalle.SetCaption("inter&Valle de crédibilité");
  Place(OptionIntervalle(1), CadreIntervalle, 120, 300, 4000, kBoite);
  OptionIntervalle(1).SetCaption("choix automatique de l'épaisseur");
  OptionIntervalle(1).SetValue(true);
  Place(OptionIntervalle(2), CadreIntervalle, 120, 680, 2100, kBoite);
  OptionIntervalle(2).SetCaption("utiliser l'épaisseur");
  Place(ListeEpaisseur(2), CadreIntervalle, 2250, 650, 800, 315);
  Place(Epaisseurmilli(2), CadreIntervalle, 120, 1000, 3900, 255);

  // The listing's page options stand where the line widths stand.
  for (int i = 0; i <= 1; ++i) {
    // Both frames stay hidden until InitialisePages finds pages to offer.
    CadreOptions.Load(i).SetVisible(false);
    OptionSauts.Load(i);
    Pages.Load(i);
  }
  CadreOptions(1).Move(120, 2660, 4500, 1150);
  CadreOptions(1).SetCaption("mise en page");
  Place(OptionSauts(0), CadreOptions(1), 120, 300, 4200, kBoite);
  Place(OptionSauts(1), CadreOptions(1), 120, 680, 4200, kBoite);
  OptionSauts(0).SetValue(true);
  CadreOptions(0).Move(120, 3900, 4500, 1650);
  CadreOptions(0).SetCaption("étendue");
  for (int i = 1; i <= 2; ++i) OptionPages.Load(i);
  Place(OptionPages(1), CadreOptions(0), 120, 300, 1100, kBoite);
  OptionPages(1).SetCaption("t&Out");
  OptionPages(1).SetValue(true);
  Place(OptionPages(2), CadreOptions(0), 120, 700, 1100, kBoite);
  OptionPages(2).SetCaption("pag&Es");
  Place(CadrePages, CadreOptions(0), 1250, 660, 1900, 360);
  CadrePages.SetBorderStyle(0);
  Place(Pages(0), CadrePages, 0, 0, 700, 315);
  Place(Eti, CadrePages, 760, 40, 350, 255);
  Eti.SetCaption("&A");
  Place(Pages(1), CadrePages, 1150, 0, 700, 315);
  // The background colour tells which page box receives a page picked in VaPage. Grey here makes
  // the first page box the target until the other one takes the focus.
  Pages(1).SetBackColor(tk::kButtonFace);
  Place(VaPage, CadreOptions(0), 120, 1150, 4200, 315);
  VaPage.SetStyle(2);

  tk::Frame& textes = Cadre1.Load(1);
  // A new element of the array starts in the container of the first one.
  textes.SetContainerToForm();
  textes.Move(4740, 60, 4480, 5500);
  textes.SetCaption("textes");
  for (int i = 0; i <= 2; ++i) Etiquette2.Load(i);
  Place(Etiquette2(0), textes, 120, 300, 1000, 255);
  Etiquette2(0).SetCaption("&Police");
  Place(ListePolices, textes, 120, 560, 2900, 315);
  ListePolices.SetSorted(true);
  ListePolices.SetStyle(2);
  Place(Gras, textes, 3150, 560, 1200, kBoite);
  Gras.SetCaption(" &Gras");
  // Index 0 is the values and index 1 the legends. The second frame is taller because its sample
  // can hold several lines; text mode keeps this one and hides the first.
  for (int i = 0; i <= 1; ++i) {
    tk::Frame& f = CadreCorps.Load(i);
    Place(f, textes, 120, i == 0 ? 1000 : 2400, 4240, i == 0 ? 1300 : 3000);
    Place(Etiquette2(i + 1), f, 120, 300, 800, 255);
    tk::ComboBox& l = Listecorps.Load(i);
    Place(l, f, 120, 560, 800, 315);
    l.SetStyle(2);
    tk::Label& a = AffichePolice.Load(i);
    Place(a, f, 1050, 250, 3100, i == 0 ? 950 : 2650);
    a.SetWordWrap(true);
  }
  CadreCorps(0).SetCaption("valeurs");
  CadreCorps(1).SetCaption("légendes");
  Etiquette2(1).SetCaption("taill&E");
  Etiquette2(2).SetCaption("&Taille");
  AffichePolice(0).SetCaption("0 1 2 3 ...");
  AffichePolice(0).SetFont(tk::FontSpec{"MS Sans Serif", 9.75});
  AffichePolice(0).SetAlignment(tk::vbCenter);

  CadreBoutons.Move(0, 5650, 9345, 500);
  CadreBoutons.SetBorderStyle(0);
  Place(BoutonAide, CadreBoutons, 120, 60, 1700, 375);
  BoutonAide.SetCaption("aide [F1]");
  Place(Imprime, CadreBoutons, 5800, 60, 1650, 375);
  Imprime.SetCaption("&Imprimer");
  Place(Fermer, CadreBoutons, 7550, 60, 1650, 375);
  Fermer.SetCaption("&Annuler");
  // Escape cancels; Enter only moves the focus, so it never prints by itself.
  Fermer.SetCancel(true);
  // From here on, changes to the placement, interval and margin bar controls take effect in their
  // handlers.
  conception_ = false;
}

// The order matters: the captions come first, then the lists, and the remembered settings last,
// because they are selected by name or by position in lists that must already be filled.
void Impression::Charge() {
  tk::SetMousePointer(tk::vbHourglass);
  chargement_ = true;
  // Design has already written most of the French captions, so language 0 needs just the two page
  // break options here.
  if (Langue != 0) {
    EtapeSansErreur([] { TextesImpression(); });
  } else {
    OptionSauts(0).SetCaption("ga&Rder les sauts de page");
    OptionSauts(1).SetCaption("&Supprimer les sauts de page");
  }
  // The help button speaks the language of the main window's help menu.
  EtapeSansErreur([this] {
    if (ExisteFenetreMdi()) BoutonAide.SetCaption(FenetreMdi().M_Aide(1).Tag());
  });
  // Design leaves option 3 without a caption. Copying that of option 1 after the language is
  // applied gives both "centre" buttons the same words.
  OptionCentrer(3).SetCaption(OptionCentrer(1).Caption());
  CentreFeuille(*this);
  // Entry n-1 stands for n pixels, which RetablitReglages counts on for its defaults. Text mode
  // leaves these lists empty.
  if (!ModeTexte())
    for (int i = 1; i <= 2; ++i)
      for (int n = 1; n <= 30; ++n) ListeEpaisseur(i).AddItem(std::to_string(n));
  RemplitPolices();
  chargement_ = false;
  // Fills the size lists for the default font, which RetablitReglages needs before it can apply a
  // remembered size.
  ChangePolice();
  RetablitReglages();
  tk::SetMousePointer(tk::vbDefault);
}

// Asks the printer for the font and compares the name it really took: a substituted font gives a
// different name and is turned down.
bool Impression::TestePoliceImprimante(const std::string& police) {
  tk::PrinterSurface& p = tk::Printer();
  try {
    // The name is emptied first so that the font tried before does not linger when the next one is
    // refused.
    EtapeSansErreur([&] { p.SetFontName(""); });
    p.SetFontName(police);
    return p.ResolvedFontName() == police;
  } catch (const vb::RuntimeError&) {
    return false;
  }
}

// Lists the fonts the printer accepts and selects a default: Times New Roman for a curve, a
// Courier for a listing. If neither is found, no entry is selected here.
void Impression::RemplitPolices() {
  tk::PrinterSurface& p = tk::Printer();
  std::string candidat;
  bool courierNew = false;
  try {
    p.SetScaleMode(tk::vbPoints);
    for (int i = 0; i < p.FontCount(); ++i) {
      const std::string nom = p.Fonts(i);
      // Must come before the next test, which skips symbol fonts: the Symbol font is noted for
      // later use although it is not offered in the list.
      if (Minuscules(nom) == "symbol") PoliceSymbole = nom;
      // Six letters are enough to drop whole families: "Wingdings" and "Wingdings 2" both start
      // with "WINGDI".
      if (Majuscules(nom, 6) == "SYMBOL" || Majuscules(nom, 6) == "WINGDI") continue;
      if (!TestePoliceImprimante(nom)) continue;
      ListePolices.AddItem(nom);
      if (!ModeTexte()) {
        if (Minuscules(nom) == "times new roman") candidat = nom;
      } else if (Majuscules(nom, 11) == "COURIER NEW") {
        candidat = nom;
        // Once a Courier New is found, other Courier fonts no longer replace it, whatever the
        // order in which the printer names them.
        courierNew = true;
      } else if (Majuscules(nom, 6) == "COURIE" && !courierNew) {
        candidat = nom;
      }
    }
  } catch (const vb::RuntimeError&) {
    // Without the printer's fonts the screen's choice stays.
  }
  // The list is sorted, so an entry's position differs from the order of the loop and has to be
  // looked up by name.
  const int i = Entree(ListePolices, candidat);
  if (i >= 0) ListePolices.SetListIndex(i);
}

// Refills both size lists with what the printer really gives for this font, keeps the chosen sizes
// where possible, and returns the number of entries.
int Impression::RemplitListesTailles(const std::string& police) {
  // The chosen sizes must be read before the lists are cleared.
  const double p0 = LitNombre(Listecorps(0)), p1 = LitNombre(Listecorps(1));
  Listecorps(0).Clear();
  Listecorps(1).Clear();
  tk::PrinterSurface& p = tk::Printer();
  try {
    p.SetFontName(police);
    double dernier = 0;
    for (int taille = 6; taille <= 40; ++taille) {
      p.SetFontSize(taille);
      const double lu = p.ResolvedFontSize();
      // Sizes the printer maps to one already listed are skipped: if it answers 6, 6 and 8 to
      // requests for 6, 7 and 8, the list holds 6 and 8.
      if (lu > dernier) {
        const int n = Arrondi(lu);
        dernier = n;
        Listecorps(0).AddItem(std::to_string(n));
        Listecorps(1).AddItem(std::to_string(n));
      }
    }
  } catch (const vb::RuntimeError&) {
    // Without the printer's sizes the list keeps those found so far.
  }
  // Takes the former size if the new font has it, otherwise 10, otherwise the first entry. An
  // empty list is left without a selection.
  auto choisit = [](tk::ComboBox& l, double ancien) {
    if (l.ListCount() == 0) return;
    int i = Entree(l, FormateNombreLibre(ancien));
    if (i < 0) i = Entree(l, "10");
    l.SetListIndex(std::max(i, 0));
  };
  choisit(Listecorps(0), p0);
  choisit(Listecorps(1), p1);
  return Listecorps(0).ListCount();
}

// Rebuilds what depends on the chosen font: the size lists through RemplitListesTailles, then the
// two samples and the text describing the font.
void Impression::ChangePolice() {
  const std::string police = ListePolices.Text();
  RemplitListesTailles(police);
  const bool gras = Gras.Value() == tk::vbChecked;
  // Starts at 0, which means no screen font. A value other than 0 after AppliquePolice allows the
  // second sample to be shown in the font itself.
  int16_t ecran = 0;
  EtapeSansErreur([&] { AppliquePolice(0, AffichePolice(0), police, ecran); });
  auto regle = [&](int i) {
    EtapeSansErreur([&] { AffichePolice(i).SetFontBold(gras); });
    EtapeSansErreur([&] { AffichePolice(i).SetFontSize(LitNombre(Listecorps(i))); });
    EtapeSansErreur([&] { AffichePolice(i).SetFontItalic(false); });
  };
  regle(0);
  std::string nom = police, bloc;
  if (ecran != 0) {
    EtapeSansErreur([&] { AppliquePolice(0, AffichePolice(1), police, ecran); });
    regle(1);
    // Three rows of 30 letters make the pitch visible: they are equally long in a fixed-pitch font
    // and of different lengths in a proportional one.
    bloc = std::string(30, 'a') + SautLigne + std::string(30, 'i') + SautLigne + std::string(30, 'w');
  } else {
    nom = Langue == 0 ? "police écran non disponible" : "non available screen font";
  }
  // A curve needs no more than the font's name; the pitch matters for the columns of a listing.
  if (!ModeTexte()) {
    AffichePolice(1).SetCaption(nom);
    return;
  }
  bool fixe = true;
  try {
    tk::PrinterSurface& p = tk::Printer();
    p.SetFontName(police);
    // A narrow and a wide letter of equal width on the printer mean a fixed pitch.
    fixe = p.TextWidth("w") == p.TextWidth("i");
  } catch (const vb::RuntimeError&) {
    // Without a printer the font is shown as fixed-pitch.
  }
  // The words are assembled from pieces: "non" + " proportion" + "nelle" for a fixed pitch in
  // French, " proportion" + "al" for a proportional font in English.
  AffichePolice(1).SetCaption(nom + SautLigne + (fixe ? "non" : "") + " proportion" + (Langue == 0 ? "nelle" : "al") +
                              SautLigne + SautLigne + bloc);
}

// Shows the width in millimetres beside list index and returns it. On a printer error the caption
// stays as it was and the result is 0.
double Impression::CalculeEpaisseurMillimetres(int index, int pixels) {
  try {
    const double largeur = LargeurMillimetres(pixels);
    Epaisseurmilli(index).SetCaption("pixels (" + FormateNombre(largeur, 2) + " mm)");
    return largeur;
  } catch (const vb::RuntimeError&) {
    return 0;
  }
}

void Impression::ListeEpaisseur_Click(int i) {
  CalculeEpaisseurMillimetres(i, static_cast<int>(LitNombre(ListeEpaisseur(i))));
  // Only a choice of the user's selects it: not the defaults of the load.
  if (i == 2 && Visible() && OptionIntervalle(2).Visible()) OptionIntervalle(2).SetValue(true);
}

// A typed margin selects its own option, 2 for Marge(1) and 4 for Marge(2), and moves the bar to
// match.
void Impression::Marge_Change(int i) {
  if (!OptionCentrer(2 * i).Value()) OptionCentrer(2 * i).SetValue(true);
  // Without this guard the bar would write its rounded value back while the user types: "2.57"
  // moves it to 26, and the text would turn into 2.6.
  gardeMarge_ = true;
  EtapeSansErreur([&] { AscMarge(i).SetValue(Arrondi(LitNombre(Marge(i)) * 10)); });
  gardeMarge_ = false;
}

// The other direction, from the bar to the text: 25 becomes 2.5. Changes that come from
// Marge_Change or Design are ignored.
void Impression::AscMarge_Change(int i) {
  if (gardeMarge_ || conception_) return;
  Marge(i).SetText(FormateNombre(AscMarge(i).Value() / 10.0, 1));
}

// Tidies the margin once typing is over: one decimal, not below 0, and not above what the bar
// shows. As the bar ends at 200, a larger entry cannot stay above 20.0.
void Impression::Marge_LostFocus(int i) {
  const std::string t = FormateNombre(LitNombre(Marge(i)), 1);
  const double v = LitNombre(t), barre = AscMarge(i).Value() / 10.0;
  if (v < 0)
    Marge(i).SetText("0");
  else if (v > barre)
    Marge(i).SetText(FormateNombre(barre, 1));
  else
    Marge(i).SetText(t);
}

void Impression::Pages_GotFocus(int i) {
  SelectionneTout(Pages(i));
  // The colours are more than decoration: VaPage_Click reads them to know which box was last used,
  // since the focus has moved to the list by then.
  Pages(i).SetBackColor(tk::kWindowBackground);
  Pages(1 - i).SetBackColor(tk::kButtonFace);
}

// Page Up to Down is one run of key codes that also takes in End, Home and the arrows. These keys
// browse the list without copying a page; Space and Enter copy the current one.
void Impression::VaPage_KeyDown(int& keyCode) {
  if (keyCode >= tk::vbKeyPageUp && keyCode <= tk::vbKeyDown) {
    toucheListe_ = true;
    return;
  }
  toucheListe_ = false;
  if (keyCode == tk::vbKeySpace || keyCode == tk::vbKeyReturn) VaPage_Click();
}

void Impression::VaPage_Click() {
  if (toucheListe_) {
    // The flag covers a single click, so the next one made with the mouse is taken into account.
    toucheListe_ = false;
    return;
  }
  if (VaPage.ListIndex() < 0) return;
  const std::string entree = VaPage.List(VaPage.ListIndex());
  // The page number is read from the three characters that follow the first five: "Page 12" gives
  // "12". An entry of five characters or fewer gives an empty text.
  const std::string page = Trim(entree.size() > 5 ? entree.substr(5, 3) : std::string());
  bool versDerniere = true;
  EtapeSansErreur([&] { versDerniere = Pages(1).BackColor() == tk::kWindowBackground; });
  Pages(versDerniere ? 1 : 0).SetText(page);
}

// Copies the page list of the output window NumeroSortie into VaPage. If that window is not loaded
// or has no such list, entrees stays empty and the page options remain hidden.
void Impression::InitialisePages() {
  std::vector<std::string> entrees;
  EtapeSansErreur([&] {
    if (!FenetresSorties.Cree(NumeroSortie)) return;
    tk::Form& sortie = FenetresSorties(NumeroSortie);
    if (!sortie.Loaded()) return;
    auto* liste = dynamic_cast<tk::ComboBox*>(Contrat<ContratSortie>(sortie).Controle("VaPage"));
    if (liste)
      for (int i = 0; i < liste->ListCount(); ++i) entrees.push_back(liste->List(i));
  });
  if (!entrees.empty()) {
    CadreOptions(0).SetVisible(true);
    CadreOptions(1).SetVisible(true);
    toucheListe_ = false;
    for (const std::string& e : entrees) VaPage.AddItem(e);
    VaPage.SetListIndex(0);
    // Set after the list index, because selecting an entry can run VaPage_Click, which writes to
    // one of these boxes.
    Pages(0).SetText("1");
    Pages(1).SetText(std::to_string(entrees.size()));
  }
  // Comes last: filling the page boxes has just selected the page range through their Change
  // handler, while the whole listing is the default.
  OptionPages(1).SetValue(true);
}

// Turns the curve layout into that of a listing. It runs after the language captions are set, so
// its own captions replace them.
void Impression::DisposeTexte() {
  Gras.SetValue(tk::vbChecked);
  Gras.SetVisible(false);
  CadreCorps(0).SetVisible(false);
  CadreCorps(1).SetCaption("");
  for (int i = 1; i <= 4; ++i) OptionCentrer(i).SetVisible(false);
  CadreEpaisseur.SetVisible(false);
  InitialisePages();
  const bool francais = Langue == 0;
  cadreMarges.SetCaption(francais ? "marges (cm)" : "margins (cm)");
  CadreImprime(1).SetCaption(francais ? "&Haut" : "&Top");
  CadreImprime(2).SetCaption(francais ? "&Gauche" : "&Left");
}

// Fonts are kept by name, sizes and widths by position in their lists. The placement and interval
// choices are missing here because their Click handlers record them as they happen.
void Impression::MemoriseReglages() {
  if (ModeTexte()) {
    texte_.memorise = true;
    texte_.police = ListePolices.Text();
    texte_.corps = Listecorps(1).ListIndex();
    texte_.margeHaut = Marge(1).Text();
    texte_.margeGauche = Marge(2).Text();
    texte_.supprimeSauts = OptionSauts(1).Value();
    return;
  }
  courbe_.police = ListePolices.Text();
  courbe_.corpsValeurs = Listecorps(0).ListIndex();
  courbe_.corpsLegendes = Listecorps(1).ListIndex();
  courbe_.epaisseurCourbe = ListeEpaisseur(1).ListIndex();
  courbe_.epaisseurIntervalle = ListeEpaisseur(2).ListIndex();
  courbe_.gras = Gras.Value() == tk::vbChecked;
  courbe_.courbeSupFine = EpaisseurCourbeSup.Value();
  courbe_.margeHaut = Marge(1).Text();
  courbe_.margeGauche = Marge(2).Text();
}

// Puts back the settings of the current mode, or sets the defaults on its first use.
void Impression::RetablitReglages() {
  auto choisitPolice = [this](const std::string& police) {
    // A font that was not remembered, or that the printer no longer offers, leaves the default
    // selection alone.
    const int i = police.empty() ? -1 : Entree(ListePolices, police);
    if (i < 0) return;
    chargement_ = true;
    ListePolices.SetListIndex(i);
    chargement_ = false;
    ChangePolice();
  };
  auto choisit = [](tk::ComboBox& l, int i) {
    // A remembered position may lie beyond the end of a refilled list, or be -1; the current
    // selection then stays.
    if (i >= 0 && i < l.ListCount()) l.SetListIndex(i);
  };
  if (ModeTexte()) {
    if (texte_.memorise) {
      // The font goes before the size, since ChangePolice rebuilds the list in which the size is
      // selected.
      choisitPolice(texte_.police);
      choisit(Listecorps(1), texte_.corps);
      Marge(1).SetText(texte_.margeHaut);
      Marge(2).SetText(texte_.margeGauche);
    } else {
      texte_.corps = -1;
      Marge(1).SetText("2.0");
      Marge(2).SetText("2.0");
    }
    // Design has already selected the option that keeps the page breaks, so just the other case
    // needs an action.
    if (texte_.supprimeSauts) OptionSauts(1).SetValue(true);
    DisposeTexte();
    return;
  }
  if (!courbe_.initialise) {
    // Looks for the thinnest line of at least 0.25 mm. At 0.085 mm a pixel, 3 pixels give 0.255,
    // so n is 3. If no width up to 10 pixels will do, or the printer fails, n ends at 11.
    int n = 1;
    while (n <= 10 && !(LargeurMillimetresSansErreur(n) >= 0.25)) ++n;
    ListeEpaisseur(1).SetListIndex(n - 1);
    // Position 2n-1 is the entry 2n, so the interval starts twice as thick as the curve: 6 pixels
    // for 3. The largest case, 22, still fits in the 30 entries.
    ListeEpaisseur(2).SetListIndex(2 * n - 1);
    courbe_.corpsValeurs = courbe_.corpsLegendes = -1;
    courbe_.initialise = true;
    return;
  }
  // Copied before the controls change, because restoring a margin selects its option, whose
  // handler overwrites the remembered choice. With 1 saved, writing Marge(1) selects option 2 and
  // stores 2; the copy brings 1 back below.
  const int vertical = courbe_.choixVertical, horizontal = courbe_.choixHorizontal,
            intervalle = courbe_.choixIntervalle;
  choisitPolice(courbe_.police);
  choisit(Listecorps(0), courbe_.corpsValeurs);
  choisit(Listecorps(1), courbe_.corpsLegendes);
  choisit(ListeEpaisseur(1), courbe_.epaisseurCourbe);
  choisit(ListeEpaisseur(2), courbe_.epaisseurIntervalle);
  Gras.SetValue(courbe_.gras ? tk::vbChecked : tk::vbUnchecked);
  EpaisseurCourbeSup.SetValue(courbe_.courbeSupFine);
  Marge(1).SetText(courbe_.margeHaut);
  Marge(2).SetText(courbe_.margeGauche);
  OptionCentrer(vertical).SetValue(true);
  OptionCentrer(horizontal).SetValue(true);
  OptionIntervalle(intervalle).SetValue(true);
}

// Stores the settings, prints according to the mode and closes the dialog, whether or not the
// print succeeded.
void Impression::Imprime_Click() {
  try {
    MemoriseReglages();
    if (!ModeTexte()) {
      // A callback that was not supplied is reported in the same way as one that returns -1.
      if (!ImprimeGraphique || ImprimeGraphique() == -1) AfficheMessageNumero(4, 1000);
    } else {
      const bool toutes = OptionPages(1).Value();
      int16_t premiere = vb::CInt(vb::Val(Pages(0).Text())), derniere = vb::CInt(vb::Val(Pages(1).Text()));
      // A range entered backwards is put in order, 8 to 3 becoming 3 to 8. The numbers are left
      // alone when the whole listing is printed.
      if (!toutes && derniere < premiere) std::swap(premiere, derniere);
      // The flags go out as -1 for true and 0 for false. The size comes from Listecorps(1), the
      // one size list visible in text mode.
      ImprimeFichierSortie(Tag(), ListePolices.Text(), static_cast<float>(vb::Val(Listecorps(1).Text())),
                           OptionSauts(1).Value() ? -1 : 0, static_cast<float>(vb::Val(Marge(1).Text())),
                           static_cast<float>(vb::Val(Marge(2).Text())), toutes ? -1 : 0, premiere, derniere);
    }
  } catch (...) {
    // Reporting the error here, rather than letting it leave the handler, ensures that the dialog
    // is still unloaded below.
    SignaleErreurCapturee();
  }
  DechargeFeuille(*this);
}

// Cancelling gives up the print but not the settings, which are offered again next time.
void Impression::Fermer_Click() {
  MemoriseReglages();
  DechargeFeuille(*this);
}

void Impression::BoutonAide_Click() {
  EtapeSansErreur([this] { AfficheAide(1, ModeTexte() ? AideImpressionTexte : AideImpressionCourbe); });
}

// F1 sets the help topic for the current mode and leaves the key code unchanged; the other keys go
// on to GereToucheClavier.
void Impression::Touche(int& keyCode, int shift) {
  if (keyCode == tk::vbKeyF1) {
    SetHelpContextID(ModeTexte() ? AideImpressionTexte : AideImpressionCourbe);
    return;
  }
  GereToucheClavier(-1, keyCode, shift, -1);
}
