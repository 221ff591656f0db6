// The plot window's curve memory: storing the shown curve, the "&Courbes"
// menu that lists, reads, saves and empties curve files and removes an added
// curve, the main window's way in (InitFichier), and the "&Table" button.
#include <optional>

#include "app/mainwindow/window_contracts.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/plotting/curve_records.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/windows/curve_list.h"
#include "app/plotting/windows/legend_editor.h"
#include "app/plotting/windows/plot_window.h"
#include "app/support/file_kinds.h"
#include "app/support/file_operations.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// An empty result means that there is no memory file to touch: EnregistreCourbe returns at once on
// it, and saving and emptying both test for it before they look for the file.
std::string MemoireCourbes() {
  return FichierCourbesTemporaire.empty() ? std::string() : vb::WorkingFile(FichierCourbesTemporaire);
}

// Stores functions, not windows: neither window is created here, only when the main window first
// calls the matching entry.
void InstalleDensite() {
  FenetresSeules.Densite = []() -> tk::Form& { return FeuilleDensite(); };
  FenetresSeules.Etiquettes = []() -> tk::Form& { return FeuilleEtiquettes(); };
}

void Densite::BrancheCourbes() {
  M_Distributions.Click = [this] { M_Distributions_Click(); };
  M_ChoisirDistribution.Click = [this] { M_ChoisirDistribution_Click(); };
  M_Enregistre.Click = [this] { M_Enregistre_Click(); };
  M_Lire.Click = [this] { M_Lire_Click(); };
  M_Fichier.Click = [this] { M_Fichier_Click(); };
  M_Sauve.Click = [this] { M_Sauve_Click(); };
  M_VideMemoire.Click = [this] { M_VideMemoire_Click(); };
  M_Supprime.On(&tk::Menu::Click, [this](int i) { M_Supprime_Click(i); });
  BoutonListe.On(&tk::CommandButton::Click, [this](int i) { BoutonListe_Click(i); });
}

// Builds the record from the controls as they stand, not from the values of the last drawing, so
// bounds or sizes typed since then are stored too. The six legend lines come from the legend
// editor, which holds their check boxes and texts.
EnregistrementCourbe Densite::CourbeAffichee() {
  EnregistrementCourbe e;
  e.Numero = NumeroCourbe;
  e.Legende = Caption();
  // The readers take a code beginning with "1" for a discrete curve; the
  // curve of the sample-size window has no code.
  if (CVarnoud == 0) e.Code = Tdis;
  e.CodeAjoutee = CodeCourbeAjoutee;
  e.CodeAjoutee2 = CodeCourbeAjoutee2;
  e.De = MinAbs.Text();
  e.A = MaxAbs.Text();
  e.MaxiOrd = MaxiOrd.Text();
  e.Hauteur = Dimension(1).Text();
  e.Largeur = Dimension(2).Text();
  // The tag holds a label's source text, put there by EcritEtiquette; the box itself only shows
  // the drawn result.
  for (int i = 0; i <= 5; ++i) e.Etiquettes[static_cast<size_t>(i)] = etiq(i).Tag();
  Etiquettes& editeur = FeuilleEtiquettes();
  e.Zero = static_cast<int16_t>(editeur.OKValeur(0).Value());
  for (int i = 1; i <= 6; ++i)
    e.Lignes[static_cast<size_t>(i)] = {static_cast<int16_t>(editeur.OKValeur(i).Value()), editeur.TxtValeur(i).Text(),
                                        editeur.TexteValeur(i).Text()};
  e.Valeurs = ValeursCourbe;
  e.MarqueLimites = MarqueLimites;
  e.Ajoutee = CourbeAjoutee;
  e.MarqueSupplementaires = MarqueLimitesSupplementaires;
  e.ValeursAjoutee = ValeursCourbeAjoutee;
  return e;
}

void Densite::EnregistreCourbe(const std::string& chemin) {
  if (NumeroCourbe == 0 || chemin.empty()) return;
  bool fait = false;
  try {
    const EnregistrementCourbe e = CourbeAffichee();
    // The same path is given as source and target, so the records already in the file are kept and
    // the new one follows them.
    fait = EcritFichierCourbes(chemin, chemin, &e);
  } catch (const vb::RuntimeError&) {
    // The failure is said below: nothing was written.
  }
  // A refused write and a runtime error both leave fait false and end in this one message.
  if (!fait) AfficheMessageNumero(5, 0, "", chemin);
}

// Storing raises the number afterwards: curve 1 becomes 2 once it has been stored, and only then
// is there something to choose from.
void Densite::M_Distributions_Click() { M_ChoisirDistribution.SetEnabled(NumeroCourbe > 1); }

void Densite::M_ChoisirDistribution_Click() {
  // InitListeD takes no path, so the shared FichierCourbes must name the file before the list is
  // started. The three menu entries that open the list differ mainly in what they put there.
  FichierCourbes = MemoireCourbes();
  int16_t cpasOK = 0;
  FeuilleListeDis().InitListeD(DisDiscrete, cpasOK);
}

void Densite::M_Enregistre_Click() {
  // The record must be written before the number moves on. With curve 3 shown, the file receives a
  // record numbered 3, and the window then carries 4 in its caption.
  EnregistreCourbe(MemoireCourbes());
  ++NumeroCourbe;
  SetCaption(LegendeNumerotee(NumeroCourbe, Caption()));
}

void Densite::M_Lire_Click() {
  ChoixCourbeAnnule = 0;
  // The tag is a one-time message from InitFichier. It is cleared as soon as it is read, otherwise
  // the next click on the menu would reopen the same file without asking.
  std::string chemin = M_Lire.Tag();
  M_Lire.SetTag("");
  if (chemin.empty()) chemin = ChoisitFichier("", "", 15, "O", "?");
  if (chemin.empty()) {
    ChoixCourbeAnnule = -1;
    return;
  }
  M_Fichier.SetVisible(true);
  M_Fichier.SetCaption(chemin);
  FichierCourbes = chemin;
  FeuilleListeDis().InitListeD(DisDiscrete, ChoixCourbeAnnule);
}

void Densite::InitFichier(const std::string& Fichier) {
  M_Lire.SetTag(Fichier);
  M_Lire_Click();
}

void Densite::M_Fichier_Click() {
  // The menu entry's caption is itself the store of the path, written by M_Lire_Click and
  // M_Sauve_Click; a decorated or shortened caption would break this reopening.
  FichierCourbes = M_Fichier.Caption();
  int16_t cpasOK = 0;
  FeuilleListeDis().InitListeD(DisDiscrete, cpasOK);
}

void Densite::M_Sauve_Click() {
  tk::SetMousePointer(tk::vbHourglass);
  const std::string chemin = ChoisitFichier("", "", 15, "E", "?");
  if (chemin.empty()) return;
  try {
    // Must come before both branches below, since one deletes the chosen file and the other
    // replaces it.
    CopieDeSecours(chemin);
    const std::string memoire = MemoireCourbes();
    const std::string source = !memoire.empty() && !ChercheFichier(memoire).empty() ? memoire : std::string();
    // With no stored curve and none shown there is nothing to write, so an existing file of that
    // name is removed rather than left with its old curves.
    if (source.empty() && NumeroCourbe == 0) {
      SupprimeFichier(chemin);
    } else {
      // The memory's records, then the shown curve, replace the file whole.
      std::optional<EnregistrementCourbe> e;
      if (NumeroCourbe != 0) e = CourbeAffichee();
      // A false return is turned into an exception so that it reaches the same message as the
      // other failures, and the menu entry keeps its former path.
      if (!EcritFichierCourbes(chemin, source, e ? &*e : nullptr)) vb::Raise(vb::err::DeviceIO, chemin);
    }
    M_Fichier.SetVisible(true);
    FichierCourbes = chemin;
    M_Fichier.SetCaption(chemin);
  } catch (...) {
    tk::SetMousePointer(tk::vbDefault);
    AfficheMessageNumero(5, 0, "", chemin);
  }
  tk::SetMousePointer(tk::vbDefault);
}

void Densite::M_VideMemoire_Click() {
  // Nothing is changed before the user has answered yes. The number then returns to 0, the state
  // in which EnregistreCourbe stores nothing, and the window is closed last.
  if (DemandeConfirmation(0, 0, FormateLibelle(M_VideMemoire.Caption(), 0), "", 292) != tk::vbYes) return;
  NumeroCourbe = 0;
  const std::string memoire = MemoireCourbes();
  if (!memoire.empty() && !ChercheFichier(memoire).empty()) SupprimeFichier(memoire);
  Fermer_Click();
}

void Densite::M_Supprime_Click(int) {
  EtapeSansErreur([] {
    CourbeAjoutee = 0;
    CodeCourbeAjoutee.clear();
    EtiquettesModifiees = -1;
  });
  EtapeSansErreur([this] { MaxiOrd.SetText("0"); });
  EtapeSansErreur([] {
    Etiquettes& e = FeuilleEtiquettes();
    for (int i = 4; i <= 6; ++i) e.OKValeur(i).SetValue(tk::vbUnchecked);
  });
  EtapeSansErreur([this] { SetCaption(LegendeSansAjout(Caption())); });
  EtapeSansErreur([this] { Dessine_Click(); });
}

void Densite::BoutonListe_Click(int) {
  Liste.Clear();
  Liste.AddItem(" N\t P");
  // Ordinates start at index 1, so slot 0 is not a point. The test for empty keeps the unsigned
  // size from wrapping round to a huge count.
  const size_t n = OrdonneesCourbe1.empty() ? 0 : OrdonneesCourbe1.size() - 1;
  // Abscissas are not stored but spread evenly between the bounds: with bounds 0 and 10 and five
  // points, the third stands at 0 + 10 * 2 / 4 = 5. An ordinate of exactly -1 marks a value that
  // could not be computed and is listed as words.
  for (size_t i = 1; i <= n; ++i) {
    const double y = OrdonneesCourbe1[i];
    const std::string valeur = y != -1 ? FormateNombre(y, DecProba) : CalculImpossible;
    // A single point stands at the lower bound.
    const double x = n == 1 ? Minabscisse
                            : Minabscisse + (Maxabscisse - Minabscisse) * static_cast<double>(i - 1) /
                                                static_cast<double>(n - 1);
    Liste.AddItem(vb::CStr(x) + "\t" + valeur);
  }
  int16_t choisi = 0;
  AfficheListeAgrandie(Liste, "Table: N -> " + Caption(), "o", choisi, 0);
}
