/*
 * Builds the text tables that show how interval limits move while a count, a size or alpha varies.
 * TableCoherence hands the request to a Calcul, which picks one layout; the layout loops over the
 * varying quantity, asks a catalogue for the limits and gives them to a Table, which formats the
 * row and marks a limit that moved against its rule. The full hypergeometric table takes another
 * path: RangsHypergeometriques keeps its own previous limits and writes marked rows only, and the
 * text grows by one block per a. The catalogues are passed in as functions, and
 * CataloguesIntervalles supplies the usual set.
 */
#include "app/coverage/coherence_tables.h"

#include <algorithm>
#include <vector>

#include "app/frequentist/binomial_catalogue.h"
#include "app/frequentist/hypergeometric_catalogue.h"
#include "app/frequentist/negative_binomial_catalogue.h"
#include "app/frequentist/poisson_catalogue.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

// Movements up to this size are left unmarked, so the last digits of an iterative result do not
// count as a move.
constexpr double kTolerance = 1e-7;

// Cuts towards zero without rounding, so 12.9 would give "12"; the callers pass whole numbers held
// in doubles.
std::string Entier(double x) { return std::to_string(int64_t(x)); }

// The direction in which a limit moving is marked, and its tolerance.
enum class Sens { Hausse, Baisse };
struct Regle {
  Sens inf, sup;
  double tolerance;
};

// The comparison is strict: with Hausse and 1e-7, going from 0.3 to 0.30000005 gives no mark,
// going to 0.3001 does.
bool Marque(Sens sens, double tolerance, double actuelle, double precedente) {
  return sens == Sens::Hausse ? actuelle > precedente + tolerance : actuelle < precedente - tolerance;
}

// One table of rows, with or without marks; the last valid limits are the
// ones a new row is compared with.
class Table {
 public:
  // A null regle turns the marks off. The pointer is kept, so the rule must outlive the table, as
  // the constants below do.
  Table(const Regle* regle, double borne, int16_t decimales, bool entiers)
      : regle_(regle), borne_(borne), decimales_(decimales), entiers_(entiers) {}

  void Ligne(const std::string& texte, const LimitesCoherence& l) {
    // The return comes before the limits are stored, so the next good row is compared with the
    // last valid one and not with the zeros of a failed call.
    if (!l.ok) {
      rangs_ += texte + " /" + SautLigne;
      return;
    }
    std::string marques;
    if (regle_ && valide_) {
      // A limit lying at 0 or at the upper bound, in this row or the previous one, takes no part:
      // a lower limit going from 0 to 0.05 is not marked.
      if (l.inf > 0 && inf_ > 0 && Marque(regle_->inf, regle_->tolerance, l.inf, inf_)) marques += "-----";
      if (l.sup < borne_ && sup_ < borne_ && Marque(regle_->sup, regle_->tolerance, l.sup, sup_)) marques += "+++++";
    }
    rangs_ += texte + " [" + Nombre(l.inf) + "," + Nombre(l.sup) + "] " + marques + SautLigne;
    inf_ = l.inf;
    sup_ = l.sup;
    valide_ = true;
  }
  const std::string& Rangs() const { return rangs_; }

 private:
  std::string Nombre(double x) const { return entiers_ ? Entier(x) : FormateNombre(x, decimales_); }

  const Regle* regle_;
  double borne_;
  int16_t decimales_;
  bool entiers_;
  bool valide_ = false;
  double inf_ = 0, sup_ = 0;
  std::string rangs_;
};

// The rules name the direction that gets a mark, which is the opposite of the expected one. Here b
// grows while a stays, the proportion a / (a + b) falls, and a rising limit is marked.
const Regle kBinomialeAFixe{Sens::Hausse, Sens::Hausse, kTolerance};
// With a zero tolerance the smallest decrease is marked, unlike in the other rules.
const Regle kBinomialeBFixe{Sens::Baisse, Sens::Baisse, 0};
// A larger alpha narrows the interval, so the lower limit should rise and the upper one fall; this
// is the one rule whose two directions differ.
const Regle kAlpha{Sens::Baisse, Sens::Hausse, kTolerance};
const Regle kNegativeBFixe{Sens::Baisse, Sens::Baisse, kTolerance};
const Regle kPoissonSFixe{Sens::Hausse, Sens::Hausse, kTolerance};

// Gives an empty string when the symbol is absent; the alpha header then begins directly with its
// " n = ", " a = " or " s = " part.
std::string AvantSymbole(const std::string& titre) {
  const size_t p = titre.find("¤");
  return p == std::string::npos ? std::string() : titre.substr(0, p);
}

class Calcul {
 public:
  // The three arguments are kept as references, so a Calcul must not outlive the call that
  // supplied them.
  Calcul(const DemandeCoherence& d, const CataloguesCoherence& c, const ProgresCoherence& p)
      : d_(d), c_(c), progres_(p), hyper_(d.Modele == 4) {}

  std::string Execute() {
    const int16_t M = d_.Modele;
    // The order of the tests matters. Model 4 with the second option shares the binomial layout
    // with b fixed, while with the first option it falls through to its own table. Models 2 and 3
    // have no table for the second option and give one empty line.
    if (M < 1 || M > 4) return SautLigne;
    if (!d_.nFixe) {
      if (M == 1 || (M == 4 && !d_.premiere)) return d_.premiere ? BinomialeAFixe() : BinomialeBFixe();
      if (!d_.premiere) return SautLigne;
      if (M == 2) return NegativeBFixe();
      if (M == 3) return PoissonSFixe();
      return Hypergeometrique();
    }
    if (d_.tousIntervalles) {
      if (M == 2) return NegativeTous();
      if (M == 3) return PoissonTous();
      return BinomialeTous();
    }
    return Alpha();
  }

 private:
  // The binomial pair, or the hypergeometric one with n = a + b for the
  // binomial layouts of the hypergeometric model.
  LimitesCoherence Paire(double a, double b, double alpha) const {
    // The sample size is rebuilt from the two counts: a = 3 and b = 7 ask for 3 successes in a
    // sample of 10 out of NN.
    if (hyper_) return c_.hypergeometrique(d_.YFreq, a, d_.NN, a + b, alpha);
    return c_.binomiale(d_.YFreq, a, b, alpha);
  }
  // Hypergeometric limits are counts in the population, so their upper end is NN and not 1; the
  // same flag makes Table print them as whole numbers.
  double Borne() const { return hyper_ ? double(d_.NN) : 1.0; }
  Table Marquee(const Regle& r) const { return Table(&r, Borne(), 6, hyper_); }
  Table SansMarques() const { return Table(nullptr, Borne(), 8, hyper_); }
  std::string Texte(const std::string& suffixe, const std::string& colonnes, const Table& t) const {
    return d_.Titre + suffixe + SautLigne + colonnes + SautLigne + t.Rangs();
  }
  static std::string AB(double a, const char* separateur, double b) { return Entier(a) + separateur + Entier(b); }

  std::string BinomialeAFixe() {
    Table t = Marquee(kBinomialeAFixe);
    const double a = d_.x1;
    // With a = 0 the loop starts at b = 1, which avoids an empty sample. The end 1000 - a keeps n
    // at 1000 or less: a = 3 runs b from 0 to 997.
    for (double b = a == 0 ? 1 : 0; b <= 1000 - a; ++b) t.Ligne(AB(a, " \\ ", b), Paire(a, b, d_.XAlpha));
    return Texte("  (a fixe, n varie)", "a \\ b", t);
  }

  std::string BinomialeBFixe() {
    Table t = Marquee(kBinomialeBFixe);
    const double b = d_.x0;
    for (double a = 0; a <= 1000; ++a) t.Ligne(AB(a, " \\ ", b), Paire(a, b, d_.XAlpha));
    return Texte("  (b fixe, n varie)", "a \\ b", t);
  }

  std::string BinomialeTous() {
    Table t = SansMarques();
    const double n = d_.n;
    for (double a = 0; a <= n; ++a) t.Ligne(AB(a, " \\ ", n - a), Paire(a, n - a, d_.XAlpha));
    return Texte("  (n fixe, a varie)", "a \\ b", t);
  }

  std::string NegativeBFixe() {
    Table t = Marquee(kNegativeBFixe);
    // The fixed b comes from x1 here, whereas the binomial layout with b fixed reads x0.
    const double b = d_.x1;
    for (double a = 1; a <= 1000; ++a) t.Ligne(AB(a, " / ", b), c_.binomialeNegative(d_.YFreq, a, b, d_.XAlpha));
    return Texte("  (b fixe, a varie)", "a / b", t);
  }

  std::string NegativeTous() {
    Table t = SansMarques();
    // In this model the n field of the request holds the number of successes a; Alpha reads it the
    // same way.
    const double a = d_.n;
    for (double b = 0; b <= 1000; ++b) t.Ligne(AB(a, " \\", b), c_.binomialeNegative(d_.YFreq, a, b, d_.XAlpha));
    return Texte("  (a fixe, b varie)", "a \\ b", t);
  }

  std::string PoissonSFixe() {
    Table t = Marquee(kPoissonSFixe);
    const double s = d_.x1;
    // Starts at 1 because the rate s / n has no meaning for a size of 0.
    for (double n = 1; n <= 1000; ++n) t.Ligne(AB(s, " / ", n), c_.poisson(d_.YFreq, s, n, d_.XAlpha));
    return Texte("  (s fixe, n varie)", "s / n", t);
  }

  std::string PoissonTous() {
    Table t = SansMarques();
    const double n = d_.n;
    for (double s = 0; s <= 1000; ++s) t.Ligne(AB(s, " / ", n), c_.poisson(d_.YFreq, s, n, d_.XAlpha));
    return Texte("  (n fixe, s varie)", "s / n", t);
  }

  // alpha from 0.005 by steps of 0.005 while it does not exceed 0.5; the
  // repeated sum passes 0.5 at the hundredth step.
  std::string Alpha() {
    Table t = Marquee(kAlpha);
    const int16_t M = d_.Modele;
    double a = 0, b = 0, s = 0, n = d_.n;
    std::string entete = AvantSymbole(d_.Titre);
    if (M == 1 || M == 4) {
      // One count is read and the other derived, so that a + b stays n: n = 20 with x0 = 5 gives a
      // = 15.
      if (!d_.premiere) {
        b = d_.x0;
        a = n - b;
      } else {
        a = d_.x1;
        b = n - a;
      }
      entete += " n = " + Entier(n) + " a = " + Entier(a) + " \\ b = " + Entier(b) + "  (a et b fixes, alpha varie)";
    } else if (M == 2) {
      a = d_.n;
      b = d_.x1;
      entete += " a = " + Entier(a) + " b = " + Entier(b) + "  (a et b fixes, alpha varie)";
    } else {
      s = d_.x1;
      entete += " s = " + Entier(s) + " / n = " + Entier(n) + "  (s et n fixes, alpha varie)";
    }
    for (double alpha = 0.005; alpha <= 0.5; alpha += 0.005) {
      // Paire serves models 1 and 4 and chooses between their catalogues itself.
      const LimitesCoherence l = M == 2   ? c_.binomialeNegative(d_.YFreq, a, b, alpha)
                                 : M == 3 ? c_.poisson(d_.YFreq, s, n, alpha)
                                          : Paire(a, b, alpha);
      t.Ligne(FormateNombre(alpha, 3), l);
    }
    return entete + SautLigne + "alpha unilatéral" + SautLigne + t.Rangs();
  }

  // A block per a, shown as it grows.
  std::string Hypergeometrique() {
    std::string texte = d_.Titre + "  (a fixe, n varie)" + SautLigne + "a \\ b" + SautLigne;
    // Once a exceeds the largest sample size the block is just its blank line: with NN = 50 this
    // holds from a = 50 on. An empty progres_ is not called, and a refusal keeps the text built so
    // far, including the current block.
    for (double a = 0; a <= 1000; ++a) {
      texte += SautLigne + RangsHypergeometriques(c_, d_.YFreq, a, d_.NN, d_.XAlpha);
      if (progres_ && !progres_(texte)) break;
    }
    return texte;
  }

  const DemandeCoherence& d_;
  const CataloguesCoherence& c_;
  const ProgresCoherence& progres_;
  bool hyper_;
};

}  // namespace

// The previous limits start at NN, so that the first n of an a carries no mark.
std::string RangsHypergeometriques(const CataloguesCoherence& c, int16_t methode, double a, int32_t NN, double alpha) {
  // The sample stays smaller than the population and never exceeds 1000: NN = 1001 and a = 500
  // give the 501 sizes from 500 to 1000.
  const double fin = std::min(double(NN) - 1, 1000.0);
  double inf = NN, sup = NN;
  std::string rangs;
  for (double n = a == 0 ? 1 : a; n <= fin; ++n) {
    const LimitesCoherence l = c.hypergeometrique(methode, a, NN, n, alpha);
    const std::string ligne = Entier(a) + " \\ " + Entier(n - a);
    // Only marked rows are written: a failed call is left out and takes no part.
    if (!l.ok) continue;
    // The brackets hold the old and the new value of one limit, not an interval: a lower limit
    // going from 12 to 13 writes [12,13]-----. No tolerance is needed since the limits are whole
    // counts. One n can write two rows, one per limit.
    if (l.inf > 0 && inf > 0 && l.inf > inf)
      rangs += ligne + " [" + Entier(inf) + "," + Entier(l.inf) + "]-----" + SautLigne;
    if (l.sup < NN && sup < NN && l.sup > sup)
      rangs += ligne + " [" + Entier(sup) + "," + Entier(l.sup) + "]+++++" + SautLigne;
    inf = l.inf;
    sup = l.sup;
  }
  return rangs;
}

const CataloguesCoherence& CataloguesIntervalles() {
  // Built at the first call and kept until the program ends, so the returned reference can be
  // stored.
  static const CataloguesCoherence c{
      [](int16_t m, double a, double b, double alpha) {
        std::string label;
        LimitesCoherence l;
        int16_t e1 = 0, e2 = 0;
        const int16_t s = IntervalleBinomiale(0, m, a, b, alpha, 2, label, l.inf, l.sup, e1, e2);
        l.ok = s == 0 && e1 == 0 && e2 == 0;
        return l;
      },
      [](int16_t m, double a, double b, double alpha) {
        std::string label;
        LimitesCoherence l;
        int16_t e1 = 0, e2 = 0;
        const int16_t s = IntervalleBinomialeNegative(0, m, a, b, alpha, 2, label, l.inf, l.sup, e1, e2);
        l.ok = s == 0 && e1 == 0 && e2 == 0;
        return l;
      },
      [](int16_t m, double s, double n, double alpha) {
        std::string label;
        LimitesCoherence l;
        int16_t e1 = 0, e2 = 0;
        const int16_t r = IntervallePoisson(0, 0, m, s, n, alpha, 2, label, l.inf, l.sup, e1, e2);
        l.ok = r == 0 && e1 == 0 && e2 == 0;
        return l;
      },
      [](int16_t m, double a, double NN, double n, double alpha) {
        std::string label;
        LimitesCoherence l;
        // This routine returns its limits as 32-bit integers by reference, so they pass through
        // locals before being widened to the doubles of LimitesCoherence.
        int32_t inf = 0, sup = 0;
        int16_t e1 = 0, e2 = 0;
        const int16_t r = IntervalleHypergeometrique(0, m, a, NN, n, alpha, 2, label, inf, sup, e1, e2);
        l.ok = r == 0 && e1 == 0 && e2 == 0;
        l.inf = inf;
        l.sup = sup;
        return l;
      }};
  return c;
}

std::string TableCoherence(const DemandeCoherence& d, const CataloguesCoherence& c, const ProgresCoherence& progres) {
  return Calcul(d, c, progres).Execute();
}
