/*
 * Draws the theoretical curve of a law, then on request the curve of a random sample over it, in
 * the same kind and at the same scale. The theoretical curve comes from the stored curves or from
 * a new evaluation; the sample comes from a new run or from the counts kept of the last one, which
 * are turned into densities, distribution functions or hazards before plotting. The state travels
 * by value from the caller and back, while the status and size of the last run are kept in two
 * globals shared between calls. A private exception ends the routine early with the state reached
 * so far.
 */
#include "app/plotting/sample_plot/sample_plot.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/evaluation/ordinates_by_code.h"
#include "app/distributions/draws/sampling_run.h"
#include "app/mainwindow/main_window.h"
#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/error_reports.h"
#include "app/plotting/curve_plotter.h"
#include "app/plotting/picture_ordinates.h"
#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "app/support/windows/main_window_seams.h"
#include "app/support/windows/numbered_messages.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// Status and size of the last run, kept between calls. They decide whether the counts in the
// caller's state can be drawn again without a new run, and whether a failure has to be told again.
int16_t EtatDernierTirage = 0;
int32_t NombreDernierTirage = 0;

namespace {

struct Textes {
  const char *annule, *tirages, *indisponible, *erreur;
  // After the error message: the separator, then the causes of a failed run.
  const char *deuxPoints, *intervalleVide, *tropEssais, *aucuneValeur, *fichier;
};
// Index 0 is French and 1 English; the entries are positional, so a new text must take the same
// place in the struct and in both rows.
constexpr Textes kTextes[2] = {
    {"Tirage annulé", " tirages", "Tirage non disponible pour cette distribution", "Erreur Tirage", " : ",
     "l'intervalle de troncature est vide ou hors de l'étendue tracée",
     "trop d'essais, les bornes retiennent moins d'une valeur tirée sur 1000",
     "aucune des 10000 premières valeurs tirées n'est dans les bornes",
     "le fichier de l'échantillon ne peut être ouvert ou écrit : "},
    {"Drawing canceled", " drawings", "Drawing non available for this distribution", "Error drawing", ": ",
     "the truncation interval is empty or outside the plotted range",
     "too many tries, the bounds keep fewer than one value drawn in 1000",
     "none of the first 10000 values drawn lies within the bounds",
     "the sample file cannot be opened or written: "},
};

// Ends the routine without a message.
struct Fin {};

// The plotter's call for this routine's two curves: the frame of the picture,
// relative ordinates already scaled to 1, the centre and the caller's decimals.
int16_t Trace(const TableCourbes& courbes, int16_t kind, tk::PictureBox& feuille, int16_t mode, int16_t redraw,
              tk::Colour colour, double DisMinimum, double DisMaximum, double Minabscisse, double Maxabscisse,
              double Centre, int16_t DecDistri, int16_t Declim) {
  // The curves arrive already divided by their scale, so the top of the frame is 1. The colours
  // count from curve 1, which is why the list starts with an unused 0.
  int16_t cible = 0, axe = 0;
  double maxOrdonnee = 1;
  return TraceGraphique({.Courbes = courbes,
                         .DensRepartition = kind,
                         .AvecCourbeAjoutee = 1,
                         .Feuille = feuille,
                         .ModeTrace = mode,
                         .EcranImprimante = cible,
                         .Redessine = redraw,
                         .BorneInferieure = DisMinimum,
                         .BorneSuperieure = DisMaximum,
                         .Minabscisse = Minabscisse,
                         .Maxabscisse = Maxabscisse,
                         .MaxOrdonnee = maxOrdonnee,
                         .AvecAxe = -1,
                         .AxeOrdonnees = axe,
                         .DisCentre = Centre,
                         .DecDistri = DecDistri,
                         .Declim = Declim,
                         .Couleurs = {0, colour}});
}

// Called in pairs around a run: the windows disabled before it must be enabled again on every way
// out, the error path included.
void ActiveFenetres(tk::Form& fenetre, bool on) {
  if (ExisteFenetreMdi()) FenetreMdi().SetEnabled(on);
  fenetre.SetEnabled(on);
}

}  // namespace

// Status -2 has a sentence of its own, four other statuses add their cause after the general
// error, and the rest give the general error alone. The file case shows the path when one is
// known, otherwise the bare file name built from NomTirage.
std::string MessageEchecTirage(int16_t etat, const std::string& NomTirage) {
  const Textes& t = kTextes[Langue == 0 ? 0 : 1];
  if (etat == -2) return t.indisponible;
  std::string cause;
  switch (etat) {
    case kTirageIntervalleVide: cause = t.intervalleVide; break;
    case kTirageTropEssais: cause = t.tropEssais; break;
    case kTirageAucuneValeurDansBornes: cause = t.aucuneValeur; break;
    case kTirageFichierImpossible: {
      const std::string chemin = CheminFichierTirage(NomTirage);
      cause = std::string(t.fichier) + (chemin.empty() ? "!Tirage-" + NomTirage + ".tmp" : chemin);
      break;
    }
    default: return t.erreur;
  }
  return t.erreur + std::string(t.deuxPoints) + cause;
}

EtatTirages TraceTirages(const ParametresTirages& Parametres) {
  const auto& [DensRepartition, Fenetre, Feuille, DecDistri, Declim, Couleur, ControleCache, Message, Reglages,
               NomTirage, DepuisStockees, MontreTirage, EtatInitial] = Parametres;
  // The routine works on a copy of the caller's state through the references bound below, so an
  // early end still returns what was set up to that point.
  EtatTirages etat = EtatInitial;
  auto& [ResultatCourbe, ResultatTirage, Ordonnees, Moyenne, Variance, MoyenneTirage, EcartTypeTirage, NombreClasses,
         PasClasse, MaxOrdonnee, NouveauxTirages, TirageDisponible, NombreTirages, Liste, Comptes, CourbesStockees,
         SansOrdonnees] = etat;
  const auto& [Tdis, Transfo, ValTransPuissance, Composantes, TransPosition, TransEchelle, TronqueGauche,
               TronqueDroite, ProbaD, ProbaDE, D, E, DisMinimum, DisMaximum, Minabscisse, Maxabscisse, Centre] =
      Reglages;
  const std::vector<double>& Param1 = Composantes.Param1;
  const Textes& t = kTextes[Langue == 0 ? 0 : 1];
  const Famille* loi = TrouveEnregistrement(Tdis);
  const bool entier = LoiEntiere(Tdis);
  // The ordinates kept of a law that is its list of values are those values.
  const bool liste = loi && loi->courbe.liste;
  const int16_t kind = DensRepartition;
  // The theoretical curve, then the draws' one: each drawn as soon as it is made.
  TableCourbes courbes;
  try {
    ControleCache.SetVisible(false);
    Message.SetVisible(false);
    Message.SetCaption("");
    // A run is needed only when the sample is to be shown and either none is available or its size
    // differs from the last one. Asking for 1000 draws again after a run of 1000 gives 0 here, and
    // the counts already held are reused.
    NouveauxTirages =
        MontreTirage != 0 && (TirageDisponible == 0 || NombreTirages != NombreDernierTirage) ? -1 : 0;
    const int16_t CTronc = static_cast<int16_t>(TronqueGauche | TronqueDroite);
    const LoiDonnee loiTracee{Tdis, Transfo, ValTransPuissance, CTronc, ProbaD, ProbaDE, D, E,
                              Composantes, TransPosition, TransEchelle};
    Feuille.SetPicture(QImage());

    // The theoretical curve, from the stored curves when asked and there.
    const auto stocke = [&](int k) { return k >= 1 && k <= 5 && !CourbesStockees.empty() && CourbesStockees[0][k] != 0; };
    // Kinds 2 and 3 are complements, so one stored curve serves both: a stored 0.3 of the one
    // gives 0.7 for the other. The marker -1, a point without ordinate, is passed on unchanged, as
    // 1 - v would make it 2.
    const int complement = kind == 2 ? 3 : kind == 3 ? 2 : 0;
    bool existe = false;
    double M = 0;
    if (DepuisStockees != 0 && (stocke(kind) || (complement && stocke(complement)))) {
      const bool direct = stocke(kind);
      const int k = direct ? kind : complement;
      // Row 0 holds the flags of the stored kinds and the points start at row 1, so 101 rows give
      // 100 points.
      const int n = static_cast<int>(CourbesStockees.size()) - 1;
      courbes.Recree(n);
      for (int i = 1; i <= n; ++i) {
        const double v = CourbesStockees[static_cast<size_t>(i)][k];
        const double y = direct || v == -1 ? v : 1 - v;
        courbes(i, 1) = y;
        M = std::max(M, y);
      }
      existe = n > 0;
    } else {
      SurfaceFeuille surface(Feuille);
      // Starts from the mean and variance already held, so that a value the evaluation does not
      // set survives the copy back below.
      ResultatsOrdonnees resultats{.MaxOrdonnee = M, .Moyenne = Moyenne, .Variance = Variance};
      existe = !CalculeOrdonnees({1, 0, DensRepartition, loiTracee, DisMinimum, DisMaximum, 0, Minabscisse,
                                  Maxabscisse, 0},
                                 surface, resultats, courbes, CourbesStockees)
                    .Echoue();
      M = resultats.MaxOrdonnee;
      Moyenne = resultats.Moyenne;
      Variance = resultats.Variance;
      MontreAvis(surface.avis);
    }
    if (M > 0 && existe) {
      if (kind == 1 || kind == 4 || kind == 5) {
        // A nonzero MaxOrdonnee from the caller imposes the scale, which lets successive drawings
        // be compared; 0 takes this curve's own maximum and returns it.
        if (MaxOrdonnee != 0) M = MaxOrdonnee;
        else MaxOrdonnee = M;
      }
      const int n = courbes.Points();
      Ordonnees.assign(static_cast<size_t>(n) + 1, 0.0);
      for (int i = 1; i <= n; ++i) {
        // Kept before the division on the next step, so the caller reads real ordinates and not
        // the scaled ones. A list law gives its values instead, and 0 past their end.
        Ordonnees[static_cast<size_t>(i)] =
            liste ? (static_cast<size_t>(i) < Param1.size() ? Param1[static_cast<size_t>(i)] : 0)
                  : courbes(i, 1);
        courbes(i, 1) /= M;
      }
    }
    // The law's own mode in the registry comes first; without one, integer laws use -1 and the
    // others 0.
    const int16_t style = loi && loi->courbe.modeEchantillon != 0 ? loi->courbe.modeEchantillon : entier ? -1 : 0;
    const tk::Colour couleur = Couleur == 0 ? tk::RGB(74, 85, 221) : Couleur;
    // No ordinate at all (a law or a range the computation could not take):
    // nothing is drawn and the caller tells its own failure, not the
    // plotter's index error.
    if (courbes.Courbes() < 1 || courbes.Points() < 1)
      ResultatCourbe = 0;
    else
      ResultatCourbe = Trace(courbes, DensRepartition, Feuille, style, 0, couleur, DisMinimum, DisMaximum,
                             Minabscisse, Maxabscisse, Centre, DecDistri, Declim);

    // The draws, or the last sample again.
    int16_t k = 200;
    NombreClasses = k;
    int16_t arret = 0;
    if (NouveauxTirages == 0) {
      // The flag changes meaning here. So far it said whether a run was needed; from now on 0
      // means that a run began without reaching the sample curve, and -1 that no run was needed or
      // that the curve was reached.
      NouveauxTirages = -1;
    } else {
      NouveauxTirages = 0;
      // Cleared before the run, so that a run ended by an error cannot pass for the last sample:
      // the next request for a nonzero size differs from 0 and draws again.
      NombreDernierTirage = 0;
      Tirages& progression = FenetreTirages();
      progression.SetCaption(std::to_string(NombreTirages) + t.tirages);
      progression.Show(0);
      ActiveFenetres(Fenetre, false);
      tk::SetMousePointer(tk::vbDefault);
      if (FenetresPrincipales.Calc && FenetresPrincipales.Calc->Feuille().Loaded())
        FenetresPrincipales.Calc->Feuille().Unload();
      int16_t etat = 0;
      try {
        // The window keeps the run's status as the state of its last sample.
        EchantillonTire tirage = TireEchantillon(loiTracee, TronqueGauche, TronqueDroite, NombreTirages, k, NomTirage,
                                                 Minabscisse, Maxabscisse);
        etat = tirage.statut.statut;
        Comptes = std::move(tirage.comptes);
        // The count comes back from the run because it can stop early; the frequencies below must
        // be divided by the draws made, not by those asked for.
        NombreTirages = tirage.N;
        arret = tirage.arret;
        Liste += tirage.liste;
        // A failed run leaves the last sample's statistics.
        if (etat >= 0) {
          MoyenneTirage = tirage.moyenne;
          EcartTypeTirage = tirage.ecartType;
        }
      } catch (const std::exception&) {
        // Without this step an error would leave the main and calling windows disabled. The error
        // is then thrown again for the handlers at the end, which tell it in the label.
        if (progression.Loaded()) progression.Unload();
        ActiveFenetres(Fenetre, true);
        tk::SetMousePointer(tk::vbDefault);
        NouveauxTirages = 0;
        throw;
      }
      ActiveFenetres(Fenetre, true);
      tk::SetMousePointer(tk::vbDefault);
      if (etat >= 0) TirageDisponible = -1;
      // Failed runs are recorded too. When the sample is to be shown, a later call with the
      // returned state and the same size skips the run and repeats the failure message from the
      // stored status.
      EtatDernierTirage = etat;
      NombreDernierTirage = NombreTirages;
      // A cancelled run (-1) ends here and leaves only the theoretical curve; a stopped one (1)
      // tells the number of draws reached and goes on to draw them.
      if (arret == -1) {
        tk::MsgBox(t.annule);
        throw Fin{};
      }
      if (arret == 1) tk::MsgBox(std::to_string(NombreTirages) + t.tirages);
    }
    if (MontreTirage == 0) throw Fin{};
    TirageDisponible = -1;
    if (EtatDernierTirage < 0) {
      const std::string texte = MessageEchecTirage(EtatDernierTirage, NomTirage);
      tk::MsgBox(texte);
      Message.SetCaption(texte);
      Message.SetVisible(true);
      throw Fin{};
    }

    // The sample curve in the kind of the theoretical one.
    NouveauxTirages = -1;
    const double largeur = Maxabscisse - Minabscisse;
    const double h = largeur / k;
    PasClasse = h;
    double g = 1;
    if (entier) {
      k = static_cast<int16_t>(Comptes.size() - 1);
      // Number of integer values in one cell: a range from 0 to 399 at scale 1 holds 400 values,
      // so 200 cells give g = 2. The densities below are divided by it to become a mean
      // probability per value.
      g = vb::CLng((largeur / TransEchelle + 1) / k);
    }
    const double N = NombreDernierTirage;
    auto c = [&](int i) { return Comptes.at(static_cast<size_t>(i)); };
    // Class i (1 … k): two half-width cells of a continuous law, one cell of an integer law.
    auto classe = [&](int i) { return entier ? c(i) : c(2 * i - 1) + c(2 * i); };
    // F after class i; before the first class of a continuous law, the cell below.
    std::vector<double> F(static_cast<size_t>(k) + 1, 0.0);
    double cumul = entier ? 0 : c(0);
    if (!entier) F[0] = cumul / N;
    for (int i = 1; i <= k; ++i) {
      cumul += classe(i);
      F[static_cast<size_t>(i)] = cumul / N;
    }
    std::vector<double> points;
    if (kind == 2 || kind == 3 || (kind == 4 && !entier)) {
      // A continuous law starts at F[0], the lower edge of the range, and so has one point more
      // than classes: 201 for 200. An integer law has one point per cell.
      for (int i = entier ? 1 : 0; i <= k; ++i) points.push_back(F[static_cast<size_t>(i)]);
      if (kind == 3)
        for (double& y : points) y = 1 - y;
      // Cumulative hazard, -ln(1 - F): F = 0.5 gives about 0.693. Where F reaches 1 the logarithm
      // has no finite value, so the point takes the marker -1.
      if (kind == 4)
        for (double& y : points) y = std::abs(1 - y) > 1e-14 ? -std::log(1 - y) : -1;
    } else {
      // Frequency per unit of width, or per value for an integer law: 25 draws out of 1000 in a
      // class of width 0.1 give 0.25, and 30 out of 1000 in a cell of two values give 0.015.
      for (int i = 1; i <= k; ++i) points.push_back(classe(i) / (N * (entier ? g : h)));
      if (kind == 5 || kind == 4) {
        double somme = 0;
        for (int i = 1; i <= k; ++i) {
          double& y = points[static_cast<size_t>(i - 1)];
          const double Fi = F[static_cast<size_t>(i)];
          // Hazard: the density over what remains after the class, with -1 once nothing remains.
          // Densities 0.2 and 0.3 with F at 0.2 and 0.5 give 0.25 and 0.6; kind 4 sums them to
          // 0.25 and 0.85, leaving the markers out of the sum.
          y = Fi != 1 ? y / (1 - Fi) : -1;
          if (kind == 4 && y != -1) y = somme += y;
        }
      }
    }
    const double plusGrand = points.empty() ? 0 : *std::max_element(points.begin(), points.end());

    // The sample normally keeps the divisor of the theoretical curve, so that both can be compared
    // in one frame. Its own maximum serves only when that curve was not drawn or its top is beyond
    // 1e100.
    if (M > 1e100 || ResultatCourbe != -1) M = plusGrand;
    const int n = static_cast<int>(points.size());
    courbes.Recree(n);
    for (int i = 1; i <= n; ++i) {
      double y = points[static_cast<size_t>(i - 1)];
      if (M > 0) y /= M;
      courbes(i, 1) = y;
    }
    ResultatTirage = Trace(courbes, DensRepartition, Feuille, entier ? -2 : 1, -1, tk::QBColor(8), DisMinimum,
                           DisMaximum, Minabscisse, Maxabscisse, Centre, DecDistri, Declim);
    if (ResultatTirage != 0) {
      Feuille.SetPicture(Feuille.Image());
      // Ordonnees already describes the theoretical curve when that one was drawn; the sample's
      // ordinates replace it only when it was not.
      if (ResultatCourbe != 0) throw Fin{};
      const double facteur = kind == 2 || kind == 3 ? 1 : M;
      Ordonnees.assign(static_cast<size_t>(n) + 1, 0.0);
      for (int i = 2; i <= n; ++i) Ordonnees[static_cast<size_t>(i)] = courbes(i, 1) * facteur;
    } else if (arret != -1) {
      tk::MsgBox(t.erreur);
    }
  } catch (const Fin&) {
  } catch (const vb::RuntimeError&) {
    // A run-time error ends the drawing; the caller's label tells it, as it
    // tells a failed run.
    Message.SetCaption(t.erreur);
    Message.SetVisible(true);
  } catch (const tarvo::LibraryError& e) {
    tk::ReportLibraryError(e);
    Message.SetCaption(t.erreur);
    Message.SetVisible(true);
  }
  // Reached after a normal end, an early end and the errors handled above. The table holds the
  // sample curve if the routine got that far, otherwise the theoretical one.
  SansOrdonnees = courbes.Points() < 1;
  return etat;
}
