/*
 * Directs a coverage request to the routine for its model, parameter and design, and gathers text,
 * grid and notices in one result. PrepareDemande comes first: it completes the request in place
 * and gives the ends of the abscissa; CalculeCouverture then chooses the routine. The calls go
 * through the RoutinesCouverture interface, whose implementation here forwards to the frequentist
 * catalogues and copies their curves into plain grids. The remaining functions supply the method
 * names, their numbers and the end of the window title.
 */
#include "app/coverage/coverage_dispatch.h"

#include <cmath>

#include "app/frequentist/binomial_catalogue.h"
#include "app/frequentist/odds_ratio_catalogue.h"
#include "app/frequentist/one_sample_coverage.h"
#include "app/frequentist/poisson_ratio_catalogue.h"
#include "app/frequentist/poisson_ratio_coverage_table.h"
#include "app/frequentist/proportion_difference_catalogue.h"
#include "app/frequentist/proportion_ratio_catalogue.h"
#include "app/frequentist/two_sample_coverage.h"
#include "app/frequentist/two_sample_coverage_tables.h"
#include "app/support/number_display.h"

namespace {

// The curve counts its points and its two limits from 1 while the grid counts from 0, so point 1
// lands in R[0].
GrilleResultats Grille(const CourbeCouverture& c) {
  GrilleResultats R(size_t(c.Points()));
  for (int k = 1; k <= c.Points(); ++k) R[size_t(k - 1)] = {c(k, 1), c(k, 2)};
  return R;
}

class Frequentistes : public RoutinesCouverture {
 public:
  std::string UnEchantillon(int16_t Indicateur, const DemandeCouverture& d, std::vector<std::string>& L,
                            GrilleResultats& R, double& ErreurMoyenne, AvisCalcul& avis,
                            const Avancement& avancement) override {
    const double alpha = d.alpha, a = d.a, b = d.b;
    const int16_t m = d.methode, fixe = d.fixe ? 1 : 0;
    const int32_t n1 = d.n1, n2 = d.n2, N = d.N;
    // A copy: the routines take the reference by reference.
    double valeur = d.valeur;
    CourbeCouverture c;
    std::string t;
    // The binomial routine is the one that receives ErreurMoyenne; for the other models the
    // caller's value stays as it was.
    switch (d.Modele) {
      case 1:
        t = CouvertureBinomiale(Indicateur, L, c, alpha, m, n1, n2, a, b, fixe, valeur, ErreurMoyenne, avis,
                                avancement);
        break;
      case 2:
        t = CouvertureBinomialeNegative(Indicateur, L, c, alpha, m, n1, n2, a, b, fixe, valeur, avis, avancement);
        break;
      case 3:
        t = CouverturePoisson(Indicateur, L, c, alpha, m, n1, n2, a, b, fixe, valeur, avis, avancement);
        break;
      case 4: {
        // This routine takes its reference as a 32-bit integer by reference, hence the rounded
        // local in place of valeur.
        int32_t reference = int32_t(std::lround(valeur));
        t = CouvertureHypergeometrique(Indicateur, L, c, alpha, m, n1, n2, N, a, b, fixe, reference, avis,
                                       avancement);
        break;
      }
      default:
        // Leaves before R is assigned, so an unknown model keeps the caller's grid.
        return {};
    }
    R = Grille(c);
    return t;
  }
  std::string DeuxProportions(int16_t Parametre, GrilleResultats& R, double alpha, int16_t m, int32_t n1,
                              int32_t n2, double a, double b, double c, AvisCalcul& avis,
                              const Avancement& avancement) override {
    CourbeCouverture courbe;
    std::string t;
    // Parametre and the Plan of the table method below number the same comparisons differently:
    // the ratio is Parametre 2 but Plan 1, while the difference is 3 and the odds ratio 4 in both.
    if (Parametre == 2) t = CouvertureRapportBinomiales(courbe, alpha, m, n1, n2, a, b, c, avis, avancement);
    else if (Parametre == 3) t = CouvertureDifferenceBinomiales(courbe, alpha, m, n1, n2, a, b, c, avis, avancement);
    else if (Parametre == 4) t = CouvertureOddsRatio(courbe, alpha, m, n1, n2, a, b, c, avis, avancement);
    R = Grille(courbe);
    return t;
  }
  std::string TableDeuxProportions(int16_t Plan, int32_t n1, int32_t n2, double a, double b, int16_t fixe,
                                   double valeur, double alpha, AvisCalcul& avis,
                                   const Avancement& avancement) override {
    if (Plan == 1) return TableCouvertureRapportBinomiales(n1, n2, a, b, fixe, valeur, alpha, avis, avancement);
    if (Plan == 3) return TableCouvertureDifferenceBinomiales(n1, n2, a, b, fixe, valeur, alpha, avis, avancement);
    if (Plan == 4) return TableCouvertureOddsRatio(n1, n2, a, b, fixe, valeur, alpha, avis, avancement);
    // A plan without a table gives an empty text and calls no routine.
    return {};
  }
  std::string RapportPoisson(std::vector<std::string>& L, GrilleResultats& R, double alpha, int16_t m, int32_t n1,
                             int32_t n2, double a, double b, double c, int16_t fixe, double valeur,
                             AvisCalcul& avis, const Avancement& avancement) override {
    CourbeCouverture courbe;
    const std::string t =
        CouvertureRapportPoisson(L, courbe, alpha, m, n1, n2, a, b, c, fixe, valeur, avis, avancement);
    R = Grille(courbe);
    return t;
  }
  std::optional<QuestionCalcul> QuestionTableRapportPoisson(double n1, double n2, double a, double b) override {
    return QuestionCouvertureRapportPoisson(n1, n2, a, b);
  }
  std::string TableRapportPoisson(double n1, double n2, double a, double b, double alphaTotal, AvisCalcul& avis,
                                  const Avancement& avancement) override {
    return TableCouvertureRapportPoisson(n1, n2, a, b, alphaTotal, 0, avis, avancement);
  }
  void ListeMethodes(int16_t Modele, int16_t Parametre, std::vector<std::string>& L) override {
    // For Poisson the ratio is the one list offered, whatever Parametre says; LibellesMethodes
    // gets the one-sample names through UnEchantillon instead.
    if (Modele == 3) {
      ListeMethodesRapportPoisson(L);
      return;
    }
    switch (Parametre) {
      case 1: ListeMethodesBinomiale(L); break;
      case 2: ListeMethodesRapportBinomiales(L); break;
      case 3: ListeMethodesDifferenceBinomiales(L); break;
      case 4: ListeMethodesOddsRatio(L); break;
      default: L.clear();
    }
  }
};

}  // namespace

RoutinesCouverture& RoutinesFrequentistes() {
  // One shared object is enough because the class has no data members.
  static Frequentistes routines;
  return routines;
}

void PrepareDemande(DemandeCouverture& d, double& AbscisseDebut, double& AbscisseFin) {
  // The two abscissas are written in grid mode only; otherwise the caller's values are left alone.
  if (d.grille) {
    if (!d.tailleVarie) {
      AbscisseDebut = d.a;
      AbscisseFin = d.b;
      // With one group and a varying parameter, n1 to n2 must be a single size, so n2 follows n1.
      // A two-group parameter keeps both sizes.
      if (d.Parametre <= 1) d.n2 = d.n1;
    } else {
      // When the size varies the parameter range shrinks to the point a, and the abscissa runs
      // over the sizes from n1 to n2.
      d.b = d.a;
      AbscisseDebut = d.n1;
      AbscisseFin = d.n2;
    }
    return;
  }
  d.fixe = false;
  d.valeur = 0;
  // A two-group design needs both groups as entered. For one group the chosen one is copied over
  // the other, so that both ranges are single points: with groupe1 false, n2 = 30 and b = 0.4 give
  // n1 = 30 and a = 0.4.
  if (d.Plan != 0) return;
  if (d.groupe1) {
    d.n2 = d.n1;
    d.b = d.a;
  } else {
    d.n1 = d.n2;
    d.a = d.b;
  }
}

ResultatCouverture CalculeCouverture(const DemandeCouverture& d, RoutinesCouverture& routines,
                                     const Avancement& avancement) {
  ResultatCouverture r;
  std::vector<std::string> L;
  const int16_t fixe = d.fixe ? 1 : 0;
  int16_t plan = d.Plan;
  // A two-group parameter cannot be studied with one group, so design 0 becomes 1 in the local
  // copy; d.Plan itself keeps its value and still selects the table below.
  if (plan < 2 && ((d.Modele == 1 && d.Parametre >= 2) || (d.Modele == 3 && d.Parametre == 2))) plan = 1;
  // In grid mode the parameter alone decides: the design left from the
  // design panel would otherwise compute nothing (binomial difference) or the
  // ratio in place of the one-group study.
  if (d.grille) plan = d.Parametre >= 2 ? 1 : 0;
  switch (d.Modele) {
    case 1:
      // The one-group study is tested first, then the tables, then the grids. For design 4 the
      // odds are turned into proportions: an odds of 3 becomes 3 / 4 = 0.75. A combination that
      // matches no branch leaves the text and the grid empty.
      if (plan == 0)
        r.texte = routines.UnEchantillon(0, d, L, r.grille, r.erreurMoyenne, r.avis, avancement);
      else if (!d.grille && d.Plan == 4)
        // The boxes hold odds.
        r.texte = routines.TableDeuxProportions(4, d.n1, d.n2, d.a / (d.a + 1), d.b / (d.b + 1), fixe, d.valeur,
                                                d.alpha, r.avis, avancement);
      else if (!d.grille && (d.Plan == 1 || d.Plan == 3))
        r.texte =
            routines.TableDeuxProportions(d.Plan, d.n1, d.n2, d.a, d.b, fixe, d.valeur, d.alpha, r.avis, avancement);
      else if (d.grille && d.Parametre >= 2 && d.Parametre <= 4)
        r.texte = routines.DeuxProportions(d.Parametre, r.grille, d.alpha, d.methode, d.n1, d.n2, d.a, d.b, d.c,
                                           r.avis, avancement);
      break;
    case 2:
      if (d.Plan == 0)
        r.texte = routines.UnEchantillon(0, d, L, r.grille, r.erreurMoyenne, r.avis, avancement);
      break;
    case 3:
      // For design 2 outside grid mode nothing is computed here: strates is set and the caller has
      // to act on it.
      if (plan == 0)
        r.texte = routines.UnEchantillon(0, d, L, r.grille, r.erreurMoyenne, r.avis, avancement);
      else if (plan == 1 && !d.grille) {
        // A question stops the work: it is returned in place of the table, and the caller has to
        // call again with confirme set to get the text. With confirme already set the question is
        // not asked.
        if (!d.confirme) r.question = routines.QuestionTableRapportPoisson(d.n1, d.n2, d.a, d.b);
        // The request holds the alpha of one limit and the table wants the total of both: 0.025 is
        // passed as 0.05.
        if (!r.question) r.texte = routines.TableRapportPoisson(d.n1, d.n2, d.a, d.b, 2 * d.alpha, r.avis, avancement);
      } else if (plan == 1)
        r.texte = routines.RapportPoisson(L, r.grille, d.alpha, d.methode, d.n1, d.n2, d.a, d.b, d.c, fixe,
                                          d.valeur, r.avis, avancement);
      else if (plan == 2)
        r.strates = true;
      break;
    case 4:
      if (d.Plan == 0) {
        // The reference of the hypergeometric study is a count.
        DemandeCouverture entiere = d;
        // The request is const, so the rounding is done on a copy: a reference of 12.6 is studied
        // as 13.
        entiere.valeur = std::round(d.valeur);
        r.texte = routines.UnEchantillon(0, entiere, L, r.grille, r.erreurMoyenne, r.avis, avancement);
      }
      break;
    default:
      break;
  }
  return r;
}

std::optional<std::vector<std::string>> LibellesMethodes(int16_t Modele, int16_t Parametre,
                                                         RoutinesCouverture& routines, AvisCalcul& avis) {
  std::vector<std::string> L;
  // nullopt says that no list applies to this choice, which the caller can tell apart from a list
  // that is empty.
  if (Modele == 3 && Parametre == 0) return std::nullopt;
  if (Modele == 1 || (Modele == 3 && Parametre == 2)) {
    routines.ListeMethodes(Modele, Modele == 3 ? 2 : Parametre, L);
    return L;
  }
  // List mode of the one-sample routines.
  GrilleResultats R;
  // The grid and the mean error are only there to satisfy the signature; L is what this call is
  // made for.
  double erreur = 0;
  routines.UnEchantillon(
      -1, {.Modele = Modele, .alpha = 0.01, .N = 4, .n1 = 2, .n2 = 2, .a = 0.5, .b = 0.5, .methode = 0}, L, R, erreur,
      avis, {});
  return L;
}

std::vector<int16_t> IndicesDesMethodes(const std::vector<std::string>& L) {
  std::vector<int16_t> indices;
  // A method's number is its position in L, so empty names are skipped without renumbering: slots
  // 1 and 3 filled with 2 empty give 1 and 3. Slot 0 is never taken, and the result stops at 100
  // numbers.
  for (size_t i = 1; i < L.size() && indices.size() < 100; ++i)
    if (!L[i].empty()) indices.push_back(int16_t(i));
  return indices;
}

std::string FinTitreCouverture(int16_t Modele, double a, double b, double phi, int32_t n1, double erreurMoyenne,
                               double U) {
  std::string t;
  // phi is shown only when the parameter range is a single point, as it is after PrepareDemande in
  // a study where the size varies.
  if (a == b) t += "   phi = " + FormateNombre(phi, -20);
  t += "   n = " + FormateNombre(n1, 0);
  // The mean error is computed for the binomial model only, so the title shows it there alone; U
  // is added when it is positive.
  if (Modele == 1) {
    t += "  Erreur moyenne " + FormateNombre(erreurMoyenne, 4);
    if (U > 0) t += "   U = " + FormateNombre(U, 3);
  }
  return t;
}
