#include "app/output/output_window.h"

#include <QDate>
#include <QLocale>

#include <QFontMetrics>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/recent_files.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/output/bayes_file.h"
#include "app/output/listing_text.h"
#include "app/output/log_messages.h"
#include "app/output/output_seams.h"
#include "app/output/text16.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/keys.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/support/file_kinds.h"
#include "app/support/file_operations.h"
#include "app/support/list_helpers.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/text_loading.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

int16_t DecimalesSorties = 0;
SeamsSorties ServicesSorties;

std::function<std::string()> DateCourteSorties = [] {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
};

namespace {

// A listing not read, or its reading stopped by the user.
struct LectureInterrompue {};

constexpr int kLargeurMinimale = 9200, kHauteurMinimale = 3000;
constexpr int kHauteurOnglets = 360;
const tk::Colour kNoir = tk::RGB(0, 0, 0);

// The place of a window number when it was last closed (or minimised); a
// number never closed has state -1. The window objects of the numbers share it.
struct Geometrie {
  int etat = -1, haut = 0, gauche = 0, largeur = 0, hauteur = 0;
};
std::vector<Geometrie>& Geometries() {
  static std::vector<Geometrie> places;
  return places;
}
int SommeMaxima() { return MaxFenetresAnalyse + MaxFenetresExpress + MaxFenetresCommandes + MaxFenetresSorties; }
Geometrie* GeometrieDe(int n) {
  auto& places = Geometries();
  if (n < 1 || n > int(places.size())) return nullptr;
  return &places[size_t(n - 1)];
}

// Sizes read back in whole pixels: a minimum met to the pixel counts as met.
bool EnDessous(int size, int minimum) { return size + tk::kTwipsPerPixel / 2 < minimum; }

// The default extensions of file kinds 1 (listings) and 4 (Bayes results).
const std::string& ExtensionSorties() { return ExtensionGenre[2]; }
const std::string& ExtensionBayes() { return ExtensionGenre[5]; }

bool FinitParSortie(const std::string& path) {
  return path.size() >= 4 && LowerCase(path.substr(path.size() - 4)) == LowerCase(ExtensionSorties());
}

// A copy counts as made when the target holds as many bytes as the source.
bool CopieFaite(const std::string& source, const std::string& target) {
  std::error_code e1, e2;
  const auto a = std::filesystem::file_size(source, e1), b = std::filesystem::file_size(target, e2);
  return !e1 && !e2 && a == b;
}

}  // namespace

Sortie::Sortie() : Form("Sortie", tk::FormKind::MdiChild) {
  LoadEvent = [this] { Charge(); };
  Activate = [this] { Active(); };
  QueryUnload = [this](int& cancel, int mode) { DemandeFermeture(cancel, mode); };
  UnloadEvent = [this](int& cancel) { Decharge(cancel); };
  Resize = [this] { Dispose(); };
  KeyDown = [this](int& keyCode, int) {
    if (keyCode == tk::vbKeyF1) SetHelpContextID(AideSorties);
  };
  Choix.Click = [this] { Choix_Click(); };
  ChoixMessages.Click = [this] { ChoixMessages_Click(); };
  BoutonFermer.Click = [this] { DechargeFeuille(*this); };
  BoutonFermerMessages.Click = [this] { DechargeFeuille(*this); };
  BoutonEnregistrer.Click = [this] { SauvegarderSorties(-1); };
  BoutonEnregistrerMessages.Click = [this] { SauvegarderSorties(-1); };
  BoutonImprimer.Click = [this] {
    if (ServicesSorties.LanceImpression) ServicesSorties.LanceImpression(2, FichierSortie);
  };
  BoutonImprimerMessages.Click = [this] {
    if (ServicesSorties.LanceImpression) ServicesSorties.LanceImpression(2, FichierJournal);
  };

  VaPage.Click = [this] { VaPage_Click(); };
  VaPage.GotFocus = [this] { PageImposee = false; };
  VaPage.KeyDown = [this](int& keyCode, int shift) { VaPage_KeyDown(keyCode, shift); };
  AgranditPages.Click = [this] { AgranditPages_Click(); };
  Precedente.On(&tk::CommandButton::Click, [this](int i) { Precedente_Click(i); });
  Suivante.On(&tk::CommandButton::Click, [this](int i) { Suivante_Click(i); });
  Out.SelChange = [this] { Out_SelChange(); };
  Out.KeyPress = [](int& key) { key = 0; };
  Out.KeyDown = [this](int& keyCode, int shift) { Out_KeyDown(keyCode, shift); };
  Out.KeyUp = [](int& keyCode, int shift) {
    if (shift != 1 && shift != 3) keyCode = 0;
  };
  Out.MouseDown = [this](int, int, double, double) { EtapeSansErreur([this] { Out.SetFocus(); }); };
  Out.MouseUp = [this](int button, int, double, double) { Out_MouseUp(button); };

  VaDistribution.Click = [this] { VaDistribution_Click(); };
  VaDistribution.GotFocus = [this] { DistributionImposee = false; };
  VaDistribution.KeyDown = [this](int& keyCode, int shift) { VaDistribution_KeyDown(keyCode, shift); };
  VaDistribution.KeyUp = [](int& keyCode, int) { keyCode = 0; };
  AgranditDistributions.Click = [this] { AgranditDistributions_Click(); };
  Go.Click = [this] { Go_Click(); };
  Go.LostFocus = [this] { DistributionImposee = true; };

  for (tk::Control* c : std::initializer_list<tk::Control*>{
           &Choix, &ChoixMessages, &CadreOut, &Out, &CadreVaDistribution, &AgranditDistributions, &VaDistribution,
           &CadreVaPage, &AgranditPages, &VaPage, &Go, &EtiqBayes, &CadrePages, &EtiPage, &BoutonImprimer,
           &BoutonEnregistrer, &BoutonFermer, &CadreMessages, &TexteMessages, &CadreM, &BoutonImprimerMessages,
           &BoutonEnregistrerMessages, &BoutonFermerMessages, &CadreGrille, &Grille, &Grilles, &CadreDeci,
           &Decimales, &BoutonRe, &CadreStats, &CadreListeComparaisons, &ListeComparaisons, &CadreGarantie, &Proba})
    Enregistre(*c);
  LieGrilles();
}

void Sortie::Enregistre(tk::Control& control) { controles_[{control.Name(), -1}] = &control; }

tk::Control* Sortie::Controle(const std::string& name, int index) const {
  auto it = controles_.find({name, index});
  return it == controles_.end() ? nullptr : it->second;
}

void Sortie::Design() {
  Move(0, 0, 12300, 7400);
  Choix.Move(0, 0, 12000, kHauteurOnglets);
  for (const char* tab : {"Sorties &Texte", "&Résumé", "&Anova", "&Bayésien", "&Messages"}) Choix.AddTab(tab);
  ChoixMessages.Move(0, 0, 12000, kHauteurOnglets);
  for (const char* tab : {"Sorties &Texte", "&Messages"}) ChoixMessages.AddTab(tab);
  Choix.SetVisible(false);
  ChoixMessages.SetVisible(false);

  CadreOut.Move(0, kHauteurOnglets, 12000, 6600);
  CadreOut.SetCaption("");
  CadreOut.SetBorderStyle(0);
  Place(Out, CadreOut, 0, 700, 12000, 5900);
  Out.SetScrollBars(3);
  Out.SetFontName("Courier New");
  Out.SetFontSize(9);

  Place(CadreVaDistribution, CadreOut, 50, 400, 5950, 300);
  CadreVaDistribution.SetCaption("");
  CadreVaDistribution.SetBorderStyle(0);
  Place(AgranditDistributions, CadreVaDistribution, 0, 0, 250, 300);
  AgranditDistributions.SetCaption("...");
  Place(VaDistribution, CadreVaDistribution, 250, 0, 5700, 300);
  VaDistribution.SetStyle(2);
  Place(EtiqBayes, CadreOut, 50, 90, 2000, 255);
  EtiqBayes.SetCaption(" inférences &Bayésiennes");
  Place(Precedente.Load(1), CadreOut, 2100, 25, 330, 345);
  Place(Suivante.Load(1), CadreOut, 2430, 25, 330, 345);
  Place(Go, CadreOut, 4345, 25, 1605, 345);
  Go.SetCaption("bayes: &Calculer");

  Place(CadrePages, CadreOut, 6050, 0, 6000, 405);
  CadrePages.SetCaption("");
  CadrePages.SetBorderStyle(0);
  Place(EtiPage, CadrePages, 100, 90, 600, 255);
  EtiPage.SetCaption("");  // the frame's own caption names the page buttons
  Place(Precedente.Load(2), CadrePages, 700, 30, 330, 345);
  Place(Suivante.Load(2), CadrePages, 1030, 30, 330, 345);
  for (auto* arrows : {&Precedente, &Suivante})
    for (int i : {1, 2}) (*arrows)(i).SetFontName("Symbol");
  Suivante(1).SetCaption("\u00af");
  Suivante(2).SetCaption("\u00af");
  Place(BoutonImprimer, CadrePages, 2600, 30, 1100, 345);
  BoutonImprimer.SetCaption("&Imprimer");
  Place(BoutonEnregistrer, CadrePages, 3700, 30, 1100, 345);
  BoutonEnregistrer.SetCaption("&Enregistrer");
  Place(BoutonFermer, CadrePages, 4800, 30, 1100, 345);
  BoutonFermer.SetCaption("&Fermer");
  Place(CadreVaPage, CadreOut, 6050, 400, 5950, 300);
  CadreVaPage.SetCaption("");
  CadreVaPage.SetBorderStyle(0);
  Place(AgranditPages, CadreVaPage, 0, 0, 250, 300);
  AgranditPages.SetCaption("...");
  Place(VaPage, CadreVaPage, 250, 0, 5700, 300);
  VaPage.SetStyle(2);

  CadreMessages.Move(0, kHauteurOnglets, 12000, 6600);
  CadreMessages.SetCaption("");
  CadreMessages.SetBorderStyle(0);
  // Below the count labels and the button band, which would hide the log's first lines.
  Place(TexteMessages, CadreMessages, 0, 450, 12000, 6150);
  TexteMessages.SetScrollBars(3);
  for (int i : {0, 1}) {
    Place(EtiMessages.Load(i), CadreMessages, 100, 90, 1800, 255);
    EtiMessages(i).SetCaption("");
    // The two share the left place when only one has a count: the empty one must not cover it.
    EtiMessages(i).SetBackStyle(0);
  }
  EtiMessages(0).SetForeColor(tk::RGB(255, 128, 0));
  EtiMessages(1).SetForeColor(tk::RGB(128, 64, 0));
  Place(CadreM, CadreMessages, 6050, 0, 6000, 405);
  CadreM.SetCaption("");
  CadreM.SetBorderStyle(0);
  Place(BoutonImprimerMessages, CadreM, 2600, 30, 1100, 345);
  Place(BoutonEnregistrerMessages, CadreM, 3700, 30, 1100, 345);
  Place(BoutonFermerMessages, CadreM, 4800, 30, 1100, 345);
  CadreMessages.SetVisible(false);

  CadreGrille.Move(0, kHauteurOnglets, 12000, 6700);
  Place(Grille, CadreGrille, 0, 0, 12000, 5125);
  Place(Grilles, CadreGrille, 0, 0, 12000, 5125);
  Place(CadreDeci, CadreGrille, 9350, 5525, 2500, 350);
  CadreDeci.SetCaption("");
  Place(Decimales, CadreDeci, 1800, 20, 600, 300);
  Place(CadreOK.Load(0), CadreGrille, 9350, 6000, 2500, 540);
  CadreOK(0).SetCaption("");
  Place(BoutonRe, CadreOK(0), 100, 100, 2300, 345);
  Place(CadreOK.Load(1), CadreGrille, 7900, 6000, 1450, 560);
  CadreOK(1).SetCaption("");
  const int largeurs[] = {7700, 4125, 7250}, hauteurs[] = {945, 945, 950};
  for (int i : {1, 2, 3}) {
    Place(CadreSorties.Load(i), CadreGrille, 150, 5225, largeurs[i - 1], hauteurs[i - 1]);
    CadreSorties(i).SetCaption("");
  }
  Place(CadreStats, CadreGrille, 150, 5490, 3950, 1050);
  CadreStats.SetCaption("");
  Place(CadreListeComparaisons, CadreGrille, 150, 5300, 6000, 300);
  CadreListeComparaisons.SetBorderStyle(0);
  Place(ListeComparaisons, CadreListeComparaisons, 250, 0, 5500, 300);
  Place(CadreGarantie, CadreGrille, 150, 6220, 3275, 330);
  CadreGarantie.SetBorderStyle(0);
  Place(Proba, CadreGarantie, 1500, 0, 1700, 300);
  DisposeGrilles();
  CadreGrille.SetVisible(false);

  Enregistre(Suivante, {1, 2});
  Enregistre(Precedente, {1, 2});
  Enregistre(EtiMessages, {0, 1});
  Enregistre(CadreOK, {0, 1});
  Enregistre(CadreSorties, {1, 2, 3});
  SetKeyPreview(true);
}

int16_t Sortie::Numero() const { return int16_t(vb::Val(Tag())); }

void Sortie::Charge() {
  EtapeSansErreur([this] { PrendNumeroFenetre(*this, "S"); });
  EtapeSansErreur([this] {
    Precedente(1).SetCaption("\u00ad");
    Precedente(2).SetCaption("\u00ad");
  });
  EtapeSansErreur([this] { TextesSortie(*this); });
  EtapeSansErreur([] {
    auto& places = Geometries();
    if (int(places.size()) < SommeMaxima()) places.resize(size_t(SommeMaxima()));
  });
  const int n = Numero();
  EtapeSansErreur([&] {
    const Geometrie* g = GeometrieDe(n);
    if (!g) return;
    if (g->etat == 1 || g->etat == 2) {
      SetWindowState(tk::vbMaximized);
    } else if (g->etat == 0 && g->largeur > 0 && g->hauteur > 0) {
      SetWindowState(tk::vbNormal);
      Move(g->gauche, g->haut, g->largeur, g->hauteur);
    }
  });
  EtapeSansErreur([&] {
    Out.SetBackColor(n > SommeMaxima() ? tk::kWindowBackground : tk::RGB(251, 244, 217));
    VaPage.SetBackColor(Out.BackColor());
    VaDistribution.SetBackColor(Out.BackColor());
  });
  EtapeSansErreur([] { MiseAJourListeFenetres("S"); });
  EtapeSansErreur([this] { ChoixMessages.SetTabCaption(1, Choix.TabCaption(1)); });
  EtapeSansErreur([this] { Dispose(); });
  EtapeSansErreur([this] { AppliquePoliceFixe(Out); });
  EtapeSansErreur([this] {
    if (DecimalesSorties == 0) DecimalesSorties = 4;
    Decimales.SetText(std::to_string(DecimalesSorties));
  });
  EtapeSansErreur([this] {
    if (ListeGaranties.empty()) {
      ListeGaranties = "0.90,0.95,0.975,0.99,0.999";
      Garantie = "0.90";
    }
    std::string separator = ",";
    RemplitListeDernierCompris(Proba, ListeGaranties, separator, 0, -1, 0);
    Proba.SetText(Garantie);
  });
  Active();
}

void Sortie::Active() {
  EtapeSansErreur([this] { MiseAJourFenetreActive(*this, true); });
  EtapeSansErreur([this] { Refresh(); });
}

void Sortie::DemandeFermeture(int& cancel, int) {
  if (SauvegarderSorties(0) == tk::vbCancel) cancel = 1;
}

void Sortie::Decharge(int&) {
  const int n = Numero();
  EtapeSansErreur([&] {
    Geometrie* g = GeometrieDe(n);
    if (!g || WindowState() == tk::vbMinimized) return;
    *g = {WindowState(), Top(), Left(), Width(), Height()};
  });
  EtapeSansErreur([this] { Garantie = Proba.Text(); });
  EtapeSansErreur([this] { LibereNumeroFenetre(*this, "S"); });
}

void Sortie::OuvreFichierVisualiser(const std::string& Fout, const std::string& NomSauvegardeFichier,
                                    const std::string& Genre, const std::string& EnTete, bool CExecution) {
  tk::SetMousePointer(tk::vbHourglass);
  EtapeSansErreur([this] {
    Choix.SetVisible(false);
    ChoixMessages.SetVisible(false);
  });
  EstExecution = CExecution;
  SortiesEnregistrees = !CExecution;
  EtapeSansErreur([this] { Out.SetText(""); });
  for (tk::Control* c : std::initializer_list<tk::Control*>{&CadreOut, &CadreGrille, &CadreVaDistribution,
                                                            &CadreVaPage, &CadrePages})
    EtapeSansErreur([c] { c->SetVisible(false); });
  EtapeSansErreur([this] {
    EtiMessages(0).SetCaption("");
    EtiMessages(1).SetCaption("");
  });
  EtapeSansErreur([this] { Refresh(); });
  EtapeSansErreur([this] {
    VaPage.Clear();
    VaDistribution.Clear();
  });
  FichierJournal.clear();
  EtapeSansErreur([this] { TexteMessages.SetText(""); });

  if (FinitParSortie(Fout)) FichierJournal = EnleveExtension(Fout) + ".log";
  bool journalCharge = false;
  std::string avertissements, erreurs;
  int16_t messages = 0;
  if (!EstFichierAbsent(FichierJournal)) {
    EtapeSansErreur([&] { journalCharge = ChargeFichierTexte(TexteMessages, FichierJournal) == -1; });
    if (journalCharge) messages = ChercheErreurLog(avertissements, erreurs);
  }
  FichierBayes.clear();
  if (FinitParSortie(Fout)) FichierBayes = EnleveExtension(Fout) + ExtensionBayes();
  if (!EstFichierAbsent(FichierBayes)) {
    EtapeSansErreur([this] {
      const Texte16 log = Utf16(TexteMessages.Text());
      const Texte16 mot = Langue == 0 ? u"GARANTIE = " : u"GUARANTEE = ";
      const int32_t g = Position(log, mot);
      if (g == 0) return;
      const int32_t debut = g + int32_t(mot.size()), fin = Position(log, u";", debut);
      if (fin == 0) return;
      Garantie = Utf8(Milieu(log, debut, fin - debut));
      Proba.SetText(Garantie);
    });
    ChargementEnCours = true;
    ParcourtBayes();
  }

  bool pages = false, distributions = false, grilles = false;
  if (!ChercheFichier(Fout).empty()) {
    try {
      // A long listing shows the progress window, whose Stop leaves it empty.
      SuiviCalcul suivi(Langue == 0 ? "Lecture des sorties" : "Reading the outputs", this);
      const Avancement avance = suivi.Fonction();
      if (ChargeFichierTexte(Out, Fout, [&](double share) { return avance(share / 2); }) != -1)
        throw LectureInterrompue{};
      // The text is rewritten and marked as text, then given to the box with
      // its colours in one edit: made in the box, each mark laid the whole
      // listing out again.
      Texte16 t = Utf16(Out.Text());
      std::vector<tk::TextMark> marques{{0, int(t.size()), kNoir}};
      const bool pagine = ListingPagine(t);
      if (pagine) {
        t = EspaceEntetes(t);
        ReecritEntetesPages(t);
        MarquePages(t, marques);
        MarqueDistributions(t, marques);
      }
      const std::string texte = pagine ? Utf8(t) : std::string();
      if (!Out.SetMarkedText(pagine ? &texte : nullptr, marques, [&](double share) { return avance(0.5 + share / 2); })) {
        EtapeSansErreur([this] { Out.SetText(""); });
        throw LectureInterrompue{};
      }
      EtapeSansErreur([this] { Out.SetSelStart(0); });
      EtapeSansErreur([&] {
        if (VaPage.ListCount() > 0) {
          PageImposee = true;
          VaPage.SetListIndex(0);
          PageImposee = false;
          pages = true;
        }
      });
      EtapeSansErreur([&] {
        if (VaDistribution.ListCount() > 0) {
          DistributionImposee = true;
          VaDistribution.SetListIndex(0);
          DistributionImposee = false;
          distributions = true;
        }
      });
      ChargementEnCours = false;
      EtapeSansErreur([&] {
        CadreVaDistribution.SetVisible(distributions);
        if (ExisteFenetreMdi()) FenetreMdi().MenuBayes(2).SetVisible(distributions);
      });
      for (tk::Control* c : std::initializer_list<tk::Control*>{&EtiqBayes, &Suivante(1), &Precedente(1), &Go})
        EtapeSansErreur([&] { c->SetVisible(distributions); });
      EtapeSansErreur([&] {
        CadreVaPage.SetVisible(pages);
        CadrePages.SetVisible(pages);
      });
      if (VaPage.ListCount() > 0) {
        EtapeSansErreur([this] {
          PageImposee = true;
          VaPage.SetListIndex(0);
          PageImposee = false;
        });
        VaPage_Click();
      }
      int haut = 0;
      if (!pages && !distributions) {
        EtapeSansErreur([this] { Choix.SetSelectedTab(1); });
      } else {
        EtapeSansErreur([&] { haut = CadreVaPage.Top() + CadreVaPage.Height(); });
        if (distributions) {
          EtapeSansErreur([&] {
            grilles = ChargeFichierGrille(Fout, 1);
          });
        }
      }
      EtapeSansErreur([&] {
        CadreOut.Move(0, journalCharge || grilles ? kHauteurOnglets : 0, ScaleWidth());
        CadreOut.SetHeight(ScaleHeight() - CadreOut.Top());
      });
      EtapeSansErreur([&] {
        Out.Move(0, haut, ScaleWidth());
        Out.SetHeight(CadreOut.Height() - haut);
      });
      EtapeSansErreur([&] {
        const std::string nom = Fout.substr(Fout.find_last_of("/\\") == std::string::npos
                                                ? 0
                                                : Fout.find_last_of("/\\") + 1);
        const bool large = QFontMetrics(Out.widget()->font()).horizontalAdvance(QString::fromStdString(Fout)) *
                               tk::kTwipsPerPixel >
                           4000;
        Out.SetToolTipText(distributions && large ? nom : Fout);
      });
      FichierSortie = Fout;
      NomSauvegarde = NomSauvegardeFichier;
      DossierSauvegarde = ExtraitDossier(NomSauvegardeFichier);
      EtapeSansErreur([&] { AfficheTitreFenetre(Genre, *this, EnTete); });
      if (!CExecution) EtapeSansErreur([&] { AjouteRecentSortie(Fout); });
    } catch (const vb::RuntimeError&) {
      // The rest of the listing's steps are skipped; the window still shows what it has.
    } catch (const LectureInterrompue&) {
      // The same when the listing was not read or its reading was stopped.
    }
  }
  ChargementEnCours = false;
  tk::SetMousePointer(tk::vbDefault);

  EtapeSansErreur([&] {
    const int last = Choix.TabCount();
    if (messages == 0) {
      Choix.SetSelectedTab(1);
      ChoixMessages.SetSelectedTab(1);
      Choix.SetTabCaption(last, "&Messages");
      ChoixMessages.SetTabCaption(2, "&Messages");
    } else {
      const std::string compte = erreurs.empty() ? avertissements : erreurs;
      Choix.SetSelectedTab(last);
      Choix.SetTabCaption(last, compte);
      ChoixMessages.SetTabCaption(2, compte);
      ChoixMessages.SetSelectedTab(2);
    }
  });
  EtapeSansErreur([this] { ActiveFenetre(*this); });
  EtapeSansErreur([&] {
    Choix.SetVisible(grilles);
    CadreOut.SetVisible(messages == 0 && OngletCourant == 1);
    CadreGrille.SetVisible(messages == 0 && OngletCourant > 1 && OngletCourant < Choix.TabCount());
    ChoixMessages.SetVisible(journalCharge && !grilles);
    CadreMessages.SetVisible(journalCharge && messages != 0);
  });
}

void Sortie::ParcourtBayes() {
  try {
    ParcoursBayes scan = ParcourtFichierBayes(FichierBayes);
    PositionsBayes = std::move(scan.positions);
    for (const std::string& entree : scan.entrees) VaDistribution.AddItem(entree);
    DistributionImposee = false;
  } catch (const vb::RuntimeError&) {
    // A Bayes-results file that cannot be scanned gives an empty list of distributions.
  }
}

std::string Sortie::DecritDistribution(int fileNumber, int32_t position) {
  const std::string description = DecritEnregistrement(fileNumber, position);
  DistributionImposee = false;
  return description;
}

void Sortie::Choix_Click() {
  int onglet = Choix.SelectedTab();
  if (onglet < 1) onglet = 1;
  if (onglet == OngletCourant) return;
  OngletCourant = int16_t(onglet);
  EtapeSansErreur([&] { ChargeFichierGrille(BoutonRe.Tag(), OngletCourant); });
}

void Sortie::ChoixMessages_Click() {
  EtapeSansErreur([this] { CadreMessages.SetVisible(ChoixMessages.SelectedTab() == 2); });
  EtapeSansErreur([this] { CadreOut.SetVisible(true); });
}

void Sortie::Colore(int32_t debut, int32_t fin, tk::Colour couleur, tk::RichTextBox& box) {
  EtapeSansErreur([&] {
    if (fin < debut) return;
    box.SetSelStart(debut - 1);
    box.SetSelLength(fin - debut + 1);
    box.SetSelBold(true);
    box.SetSelColor(couleur);
  });
}

int16_t Sortie::ChercheErreurLog(std::string& QAvertissements, std::string& QErreurs) {
  BlocsJournal avertissements, erreurs;
  auto retire = [this](const char16_t* open, const char16_t* close) {
    EtapeSansErreur([&] {
      for (const Plage& l : LignesMarques(Utf16(TexteMessages.Text()), open, close)) {
        TexteMessages.SetSelStart(l.debut - 1);
        TexteMessages.SetSelLength(l.fin - l.debut + 1);
        TexteMessages.SetSelText("");
      }
    });
  };
  try {
    avertissements = ChercheAvertissements(Utf16(TexteMessages.Text()));
    for (const Plage& p : avertissements.couleurs) Colore(p.debut, p.fin, tk::RGB(255, 128, 0), TexteMessages);
    retire(u"{{", u"}}");
    erreurs = ChercheErreurs(Utf16(TexteMessages.Text()));
    for (const Plage& p : erreurs.couleurs) Colore(p.debut, p.fin, tk::RGB(128, 64, 0), TexteMessages);
  } catch (const vb::RuntimeError&) {
    // Colouring is a display step: the messages stay readable without it.
  }
  retire(u"{", u"}");
  EtapeSansErreur([&] {
    const bool both = avertissements.premier > 0 && erreurs.premier > 0;
    TexteMessages.SetSelLength(0);
    TexteMessages.SetSelStart(both ? std::min(avertissements.premier, erreurs.premier) - 1 : 0);
  });
  if (avertissements.nombre > 0) QAvertissements = TexteCompte(avertissements.nombre, false, Langue);
  if (erreurs.nombre > 0) QErreurs = TexteCompte(erreurs.nombre, true, Langue);
  EtapeSansErreur([&] {
    EtiMessages(0).SetCaption(QAvertissements);
    EtiMessages(1).SetCaption(QErreurs);
    EtiMessages(0).SetLeft(QErreurs.empty() ? 100 : 2000);
  });
  return int16_t(avertissements.nombre | erreurs.nombre);
}

void Sortie::ReecritEntetesPages(Texte16& texte) {
  EtapeSansErreur([&] { texte = AppliqueRemplacements(texte, ReecritureEntetes(texte, Utf16(DateCourteSorties()))); });
  PageImposee = false;
  DistributionImposee = false;
}

namespace {

// From debut through fin (positions from 1), as Colore marks it.
tk::TextMark Marque(int32_t debut, int32_t fin, tk::Colour couleur, double plus = 0) {
  return {debut - 1, fin - debut + 1, couleur, true, plus};
}

}  // namespace

void Sortie::MarquePages(const Texte16& texte, std::vector<tk::TextMark>& marques) {
  MarquesListing m;
  EtapeSansErreur([&] { m = MarqueListing(texte); });
  if (m.lettrage) marques.push_back(Marque(m.lettrage->debut, m.lettrage->fin, tk::RGB(128, 0, 128)));
  if (m.banniere) marques.push_back(Marque(m.banniere->debut, m.banniere->fin, tk::RGB(0, 128, 0), 4));
  for (const PageListing& page : m.pages) {
    marques.push_back(Marque(page.entete.debut, page.entete.fin, tk::RGB(0, 0, 128)));
    EtapeSansErreur([&] { VaPage.AddItem(Utf8(page.entree)); });
  }
  PageImposee = false;
  DistributionImposee = false;
}

void Sortie::MarqueDistributions(const Texte16& texte, std::vector<tk::TextMark>& marques) {
  for (const Plage& p : MarquesInferences(texte)) marques.push_back(Marque(p.debut, p.fin, tk::RGB(0, 128, 0)));
}

namespace {

// Scrolls the box so that the caret's line is the first one shown, as far as
// the text reaches below it.
void CaretEnHaut(tk::RichTextBox& box) {
  auto* edit = qobject_cast<QTextEdit*>(box.widget());
  if (!edit) return;
  edit->ensureCursorVisible();
  QScrollBar* bar = edit->verticalScrollBar();
  bar->setValue(bar->value() + edit->cursorRect().top());
}

}  // namespace

void Sortie::VaPage_Click() {
  if (PageImposee) {
    PageImposee = false;
    return;
  }
  EtapeSansErreur([this] {
    const Texte16 h = Milieu(Utf16(VaPage.Text()), 1, 8);
    DonneFocus(Out);
    const Texte16 t = Utf16(Out.Text());
    const int32_t p = Position(t, h);
    Out.SetSelStart(p - 1);
    // The page's header at the top of the view, whatever the window's height.
    if (Out.Height() > 4000) EtapeSansErreur([this] { CaretEnHaut(Out); });
  });
  PageImposee = false;
  DistributionImposee = false;
}

void Sortie::VaPage_KeyDown(int& keyCode, int shift) {
  PageImposee = false;
  if (keyCode == tk::vbKeyPageDown && (shift & 7) != 0) AgranditPages_Click();
  if (keyCode == tk::vbKeySpace || keyCode == tk::vbKeyReturn) VaPage_Click();
  if (keyCode >= tk::vbKeyPageUp && keyCode <= tk::vbKeyDown) PageImposee = true;
}

void Sortie::Out_SelChange() {
  if (ChargementEnCours) return;
  if (PageImposee || DistributionImposee) {
    PageImposee = false;
    DistributionImposee = false;
    return;
  }
  Texte16 t;
  int32_t c = 0;
  try {
    t = Utf16(Out.Text());
    c = Out.SelStart();
  } catch (const vb::RuntimeError&) {
    return;  // the trap of this step: a run-time error ends it alone
  }
  // Each list follows the caret with its guard up, so its Click does not move the caret back.
  const auto suit = [&](bool& imposee, tk::ComboBox& list, int32_t (*auCurseur)(std::u16string_view, int32_t)) {
    imposee = true;
    EtapeSansErreur([&] {
      const int32_t n = auCurseur(t, c);
      if (n < 0) {
        list.SetListIndex(0);
      } else if (n >= 1 && n <= list.ListCount()) {
        list.SetListIndex(n - 1);
      }
    });
    imposee = false;
  };
  suit(DistributionImposee, VaDistribution, InferenceAuCurseur);
  suit(PageImposee, VaPage, PageAuCurseur);
}

void Sortie::Precedente_Click(int index) {
  tk::ComboBox& list = index == 1 ? VaDistribution : VaPage;
  (index == 1 ? DistributionImposee : PageImposee) = false;
  EtapeSansErreur([&] {
    const int current = list.ListIndex(), target = std::max(0, current - 1);
    if (target == current) {
      if (index == 1)
        VaDistribution_Click();
      else
        VaPage_Click();
    } else {
      list.SetListIndex(target);
    }
  });
  DonneFocus(Out);
}

void Sortie::Suivante_Click(int index) {
  tk::ComboBox& list = index == 1 ? VaDistribution : VaPage;
  (index == 1 ? DistributionImposee : PageImposee) = false;
  EtapeSansErreur([&] {
    const int current = list.ListIndex();
    int target = std::min(list.ListCount() - 1, current + 1);
    if (index == 1 && AvantPremiereInference(Utf16(Out.Text()), Out.SelStart())) target = 0;
    if (target == current) {
      if (index == 1)
        VaDistribution_Click();
      else
        VaPage_Click();
    } else {
      list.SetListIndex(target);
    }
  });
  DonneFocus(Out);
}

void Sortie::AgranditPages_Click() {
  AideListe = AideSorties;
  int16_t chosen = -1;
  EtapeSansErreur([&] {
    AfficheListeAgrandie(VaPage, std::string(Langue == 0 ? "choisissez la" : "select the") + " page", "n", chosen,
                         0);
  });
  if (chosen <= 0) return;
  if (chosen == VaPage.ListIndex() + 1)
    VaPage_Click();
  else
    EtapeSansErreur([&] { VaPage.SetListIndex(chosen - 1); });
}

void Sortie::Out_KeyDown(int& keyCode, int shift) {
  // Ctrl+Insert copies; Shift+Insert would paste into the listing.
  if (keyCode == tk::vbKeyInsert && shift != 2) keyCode = 0;
  if (shift > 3 && keyCode != tk::vbKeyTab) keyCode = 0;
}

void Sortie::Out_MouseUp(int button) {
  if (button == 1 || !ExisteFenetreMdi()) return;
  frmMdi& mdi = FenetreMdi();
  const bool selection = Out.SelLength() > 0;
  const bool cherche = ServicesSorties.MotCherche && !ServicesSorties.MotCherche().empty();
  EtapeSansErreur([&] {
    mdi.MenuOut(0).SetVisible(selection);
    mdi.MenuOut(1).SetVisible(selection);
    for (int i : {2, 3, 4}) mdi.MenuOut(i).SetVisible(true);
    for (int i : {5, 6}) mdi.MenuOut(i).SetVisible(cherche);
    for (int i : {7, 8}) mdi.MenuOut(i).SetVisible(VaPage.Visible());
    for (int i : {9, 10}) mdi.MenuOut(i).SetVisible(VaDistribution.Visible());
    mdi.MenuBayes(2).SetVisible(VaDistribution.Visible());
    mdi.MenuBayes(2).SetCaption(VaDistribution.Text());
    for (int i : {0, 1})
      if (mdi.ExisteElement("M_Distributions", i)) mdi.Element("M_Distributions", i).SetVisible(false);
  });
  EtapeSansErreur([&] { PopupMenu(mdi.M_Bayes); });
  EtapeSansErreur([&] {
    for (int i = 1; i <= 10; ++i) mdi.MenuOut(i).SetVisible(false);
    for (int i : {0, 1})
      if (mdi.ExisteElement("M_Distributions", i)) mdi.Element("M_Distributions", i).SetVisible(false);
  });
}

void Sortie::VaDistribution_Click() {
  if (DistributionImposee) {
    DistributionImposee = false;
    return;
  }
  if (VaDistribution.Text().empty()) {
    DonneFocus(VaDistribution);
    return;
  }
  EtapeSansErreur([this] {
    const Texte16 code = Milieu(Utf16(VaDistribution.Text()), 1, 4);
    const Texte16 t = Utf16(Out.Text());
    const int32_t p = Position(t, code);
    DonneFocus(Out);
    Out.SetSelStart(p);
    if (Out.Height() > 4000) EtapeSansErreur([&] { Out.SetSelStart(PositionDefilement(t, p, u"@", 5)); });
    Out.SetSelStart(p);
  });
}

void Sortie::VaDistribution_KeyDown(int& keyCode, int shift) {
  DistributionImposee = false;
  if (keyCode == tk::vbKeyPageDown && (shift & 7) != 0) AgranditDistributions_Click();
  VaDistribution.SetTag("");
  if (keyCode == tk::vbKeySpace || keyCode == tk::vbKeyReturn) VaDistribution_Click();
  if (keyCode >= tk::vbKeyPageUp && keyCode <= tk::vbKeyDown) DistributionImposee = true;
}

void Sortie::AgranditDistributions_Click() {
  AideListe = AideSorties;
  int16_t chosen = -1;
  EtapeSansErreur([&] {
    AfficheListeAgrandie(VaDistribution,
                         std::string(Langue == 0 ? "choisissez la" : "select the") + " distribution", "n", chosen, 0);
  });
  if (chosen <= 0) {
    VaDistribution.SetTag("n");
  } else if (chosen == VaDistribution.ListIndex() + 1) {
    VaDistribution_Click();
  } else {
    EtapeSansErreur([&] { VaDistribution.SetListIndex(chosen - 1); });
  }
}

void Sortie::Go_Click() {
  tk::SetMousePointer(tk::vbHourglass);
  EtapeSansErreur([this] { Refresh(); });
  bool stop = false;
  EtapeSansErreur([&] {
    if (Go.Tag().empty() || Out.SelLength() <= 0) return;
    Go.SetTag("");
    const std::string h = Utf8(Milieu(Utf16(Out.SelText()), 1, 4));
    if (h.rfind("@", 0) != 0) return;
    const int n = int(vb::Val(h.size() > 3 ? h.substr(h.size() - 3) : h.substr(1)));
    if (VaDistribution.ListCount() < n) {
      stop = true;
      return;
    }
    VaDistribution.SetListIndex(std::max(0, n - 1));
  });
  if (stop) {
    tk::SetMousePointer(tk::vbDefault);
    return;
  }
  EtapeSansErreur([this] {
    ZOrder(0);
    DonneFocus(Out);
  });
  int16_t i = 0;
  EtapeSansErreur([&] { i = vb::CInt(vb::Val(Utf8(Milieu(Utf16(VaDistribution.Text()), 2, 3)))); });
  std::string entete;
  EtapeSansErreur([&] {
    const std::string caption = Caption();
    const size_t quote = caption.find("' ");
    entete = (quote == std::string::npos ? std::string() : caption.substr(0, quote + 1)) + ": Distribution " +
             RemplaceTexte(VaDistribution.Text(), "@", "");
  });
  AffichePIFIni(i, entete);
  tk::SetMousePointer(tk::vbDefault);
}

void Sortie::AffichePIFIni(int16_t I, std::string EnTete) {
  try {
    const EnregistrementBayes r = LitEnregistrementBayes(FichierBayes, PositionsBayes.at(size_t(I - 1)));
    const int16_t n = Numero();
    FenetresMoyennes.Agrandit(std::max<int>(n, DernierNumeroFenetre("B")));
    const std::string caption = Caption();
    const size_t mark = caption.find("':");
    EnTete = (mark == std::string::npos ? std::string() : caption.substr(0, mark + 1)) + EnTete;
    NumeroMoyennes = n;
    tk::Form& form = FenetresMoyennes(n);
    QuilvarSortie& q = Contrat<QuilvarSortie>(form);
    SaisieQuilvar s;
    s.origine = SaisieQuilvar::Origine::Sortie;
    s.DlGroupes = r.I6;
    s.DlOccasions = r.I7;
    s.Variables = {r.I1, r.I2};
    s.Circularite = r.I5 == 1 ? 1 : r.I5 == 0 ? 2 : 0;
    s.Egalite = r.I4 == 1 ? 1 : r.I4 == 0 ? 2 : 0;
    s.Effet = r.X1;
    s.EcartType = r.X2;
    s.DlErreur = r.X5;
    s.Echelle = r.I4 == 1 ? r.X4 : r.X3;
    q.Recoit(s);
    q.CalculeFinale(0, 0);
    AfficheTitreFenetre("B", form, EnTete);
    ActiveFenetre(form);
  } catch (const vb::RuntimeError&) {
    // The opening ends without a word; what the means window already took stays.
  } catch (const std::out_of_range&) {
    // The same for a record beyond the file's (the runtime's subscript error).
  }
}

int16_t Sortie::SauvegarderSorties(int16_t Enregistrer) {
  if (!Enregistrer) {
    if (!EstExecution || SortiesEnregistrees) return 0;
    EtapeSansErreur([this] {
      ZOrder(0);
      MiseAJourFenetreActive(*this, true);
    });
    const int16_t answer = PoseQuestionFichier(3, 0, "", Caption(), int16_t(tk::vbYesNoCancel + tk::vbQuestion));
    if (answer == tk::vbNo || answer == tk::vbCancel) return answer;
  }
  const std::string n = ChoisitFichier(DossierSauvegarde, NomSauvegarde, 1, "E", "P");
  if (n.empty()) return tk::vbCancel;

  // Nothing is recorded until every copy is made: a failed save keeps the
  // window on the files it showed, still to be saved.
  bool ok = true;
  auto copie = [&](const std::string& source, const std::string& target) {
    CopieDeSecours(target);
    if (vb::SamePath(source, target)) return;
    CopieFichier(source, target, 0);
    if (!CopieFaite(source, target)) ok = false;
  };
  std::string bayes = FichierBayes, journal = FichierJournal;
  try {
    copie(FichierSortie, n);
    if (ok && !EstFichierAbsent(FichierBayes)) {
      bayes = EnleveExtension(n) + ExtensionBayes();
      copie(FichierBayes, bayes);
    }
    // The log goes with the listing whether or not the run left a Bayes file.
    if (ok && !EstFichierAbsent(FichierJournal)) {
      journal = EnleveExtension(n) + ".log";
      copie(FichierJournal, journal);
    }
  } catch (...) {
    ok = false;
  }
  if (!ok) {
    AfficheMessageNumero(5, 0, "", n);
    return tk::vbCancel;
  }
  NomSauvegarde = n;
  DossierSauvegarde = ExtraitDossier(n);
  SortiesEnregistrees = true;
  FichierSortie = n;
  FichierBayes = bayes;
  FichierJournal = journal;
  EtapeSansErreur([&] { AjouteRecentSortie(n); });
  EtapeSansErreur([&] {
    const std::string caption = Caption();
    const size_t colon = caption.find(':');
    SetCaption(colon == std::string::npos ? n : caption.substr(0, colon + 2) + n);
  });
  EtapeSansErreur([&] { Out.SetToolTipText(n); });
  return 0;
}

void Sortie::Dispose() {
  const int n = Numero();
  if (WindowState() == tk::vbMinimized) {
    auto& places = Geometries();
    if (n >= 1 && n > int(places.size())) places.resize(size_t(n));
    if (Geometrie* g = GeometrieDe(n)) g->etat = 1;
    return;
  }
  if (WindowState() == tk::vbNormal) {
    if (EnDessous(Width(), kLargeurMinimale)) {
      EtapeSansErreur([this] { SetWidth(kLargeurMinimale); });
      return;
    }
    if (EnDessous(Height(), kHauteurMinimale)) {
      EtapeSansErreur([this] { SetHeight(kHauteurMinimale); });
      return;
    }
  } else if (EnDessous(Width(), kLargeurMinimale)) {
    EtapeSansErreur([this] {
      SetWindowState(tk::vbNormal);
      SetWidth(kLargeurMinimale);
    });
    return;
  }
  const int w = ScaleWidth(), h = ScaleHeight();
  auto pas = [](auto&& step) { EtapeSansErreur(step); };
  pas([&] { Choix.Move(0, 0, w, kHauteurOnglets); Choix.ZOrder(0); });
  pas([&] { ChoixMessages.Move(0, 0, w, kHauteurOnglets); ChoixMessages.ZOrder(0); });
  pas([&] { CadreOut.SetLeft(0); CadreOut.SetWidth(w); CadreOut.SetHeight(h - CadreOut.Top()); });
  pas([&] { Out.SetWidth(w); Out.SetHeight(CadreOut.Height() - Out.Top()); });
  pas([&] { CadreMessages.SetWidth(w); CadreMessages.SetHeight(h - CadreMessages.Top()); });
  pas([&] { TexteMessages.SetWidth(w); TexteMessages.SetHeight(CadreMessages.Height() - TexteMessages.Top()); });
  int l = 4500;
  pas([&] { l = std::max(4500, Out.Width() / 2); });
  pas([&] {
    CadreVaDistribution.Move(50, 400);
    CadreVaDistribution.SetWidth(l - 50);
    VaDistribution.SetWidth(CadreVaDistribution.Width() - AgranditDistributions.Width());
  });
  int r = 1500;
  pas([&] { r = std::max(1500, Out.Width() - l); });
  pas([&] { CadrePages.Move(l + 50, 0, r); });
  pas([&] { Go.SetLeft(CadreVaDistribution.Width() - Go.Width()); });
  pas([&] {
    CadreVaPage.Move(CadrePages.Left(), CadreVaDistribution.Top());
    CadreVaPage.SetWidth(CadrePages.Width() - 50);
    VaPage.SetWidth(CadreVaPage.Width() - AgranditPages.Width());
  });
  pas([&] {
    BoutonFermer.SetLeft(CadrePages.Width() - BoutonFermer.Width() - 100);
    BoutonEnregistrer.SetLeft(BoutonFermer.Left() - BoutonEnregistrer.Width());
    BoutonImprimer.SetLeft(BoutonEnregistrer.Left() - BoutonImprimer.Width());
  });
  pas([&] {
    CadreM.Move(l + 50, 0, std::max(1500, Out.Width() - l));
    BoutonFermerMessages.SetLeft(CadrePages.Width() - BoutonFermerMessages.Width() - 100);
    BoutonEnregistrerMessages.SetLeft(BoutonFermerMessages.Left() - BoutonEnregistrerMessages.Width());
    BoutonImprimerMessages.SetLeft(BoutonEnregistrerMessages.Left() - BoutonImprimerMessages.Width());
  });
  pas([&] { Refresh(); });
  // Down to the foot of the inner area, below the tabs.
  pas([&] { CadreGrille.Move(0, kHauteurOnglets); CadreGrille.SetWidth(w); CadreGrille.SetHeight(h - kHauteurOnglets); });
  pas([&] { Grille.Move(0, 0); Grille.SetWidth(CadreGrille.Width()); Grille.SetHeight(CadreGrille.Height() - 1575); });
  pas([&] {
    Grilles.SetLeft(Grille.Left());
    Grilles.SetTop(Grille.Top());
    Grilles.SetWidth(Grille.Width());
    Grilles.SetHeight(Grille.Height());
  });
  pas([&] { CadreDeci.Move(CadreGrille.Width() - CadreOK(0).Width() - 150, Grille.Height() + 400); });
  pas([&] { CadreOK(0).Move(CadreDeci.Left(), CadreDeci.Top() + CadreDeci.Height() + 125); });
  pas([&] { CadreOK(1).Move(CadreOK(0).Left() - CadreOK(1).Width(), CadreOK(0).Top()); });
  for (int i : {1, 2, 3}) pas([&] { CadreSorties(i).Move(150, Grille.Height() + 100); });
  pas([&] { CadreStats.Move(150, CadreOK(1).Top() + CadreOK(0).Height() - CadreStats.Height()); });
  pas([&] {
    CadreListeComparaisons.Move(150, Grille.Height() + 175, 6000);
    ListeComparaisons.SetWidth(5500);
  });
  pas([&] { CadreGarantie.Move(150, CadreSorties(1).Top() + CadreSorties(1).Height() + 50); });
  pas([&] { Refresh(); });
}

void InstalleFenetresSorties() {
  FenetresSorties.Fabrique = [] { return std::make_unique<Sortie>(); };
}
