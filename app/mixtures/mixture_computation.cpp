/*
 * Computes what a mixture window draws and lists from one set of inputs. CalculeMelange runs a
 * single-use Calcul, whose Execute reads the prior into one column, updates it into a second,
 * fills a third with the reference posterior, then maps the columns that can be drawn to curves.
 * The summary column is chosen before the predictive overwrites it, and the list comes before the
 * plotting range, which reuses the mean and variance the list leaves in the results. An early
 * return leaves the outcome at SansCourbe, while an exception turns it into Faute.
 */
#include "app/mixtures/mixture_computation.h"

#include <array>
#include <cmath>
#include <exception>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/evaluation/distribution_notation.h"
#include "app/distributions/draws/plotting_range.h"
#include "app/distributions/evaluation/quantile_by_code.h"
#include "app/distributions/special/special_functions.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/number_display.h"
#include "app/support/numeric_constants.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace {

constexpr double kPrecision = 1e-8;
const std::string E(6, ' ');

// The first n characters of a UTF-8 text.
std::string Debut(const std::string& s, size_t n) {
  size_t i = 0, count = 0;
  while (i < s.size() && count < n) {
    // Takes a lead byte, then its continuation bytes (10xxxxxx), so an accented letter counts
    // once: the first 11 characters of "prédicti&Ve n =" are 12 bytes and end at "Ve".
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    ++count;
  }
  return s.substr(0, i);
}

struct Libelles {
  std::string mediane, asymetrie, aplatissement, intervalle, initiale, finale;
};

Libelles LibellesLangue() {
  // The blank ending some words adds to the one Bloc puts before the value, hence two blanks in
  // "médiane  0.676196".
  if (Langue == 0) return {"médiane ", "assymétrie ", "aplatissement", "intervalle ", "Initiale", "Finale"};
  return {"median", "skewness ", "kurtosis", "interval ", "Prior", "Posterior"};
}

// One computation: the component table (columns 1 prior, 2 posterior, 3
// reference posterior) and the curve bookkeeping.
class Calcul {
 public:
  Calcul(const EntreesMelange& e, ResultatsMelange& r)
      : e_(e), r_(r), L_(LibellesLangue()), prop_(e.Genre == 1), precision_(prop_ ? 0 : kPrecision) {}

  void Execute() {
    Selectionne();
    // Without a chosen row nothing is read, and the columns stay unsized until Reference gives
    // them one component.
    if (K_ > 0 && !LitInitiale()) return;
    ValideInitiale();
    if (!e_.Donnees && !utilisable_) return;
    if (e_.Donnees && utilisable_ && !Finale()) return;
    // With an unusable prior the predictive has only the reference posterior to rest on, so it is
    // computed even when JeffreysVisible is off; Jeffreys must be set either way.
    if (e_.Jeffreys && (e_.JeffreysVisible || (e_.TypeFinale == 1 && !utilisable_))) Reference();
    // For "p" the prior column holds the rate until here because Finale adds x1 to it and takes
    // its logarithm. Only now does it become a scale, as the posterior's already is: a rate of 2
    // is drawn as 0.5.
    if (e_.Famille == "p")
      for (int k = 1; k <= K_; ++k)
        if (col_[1].Echelle[size_t(k)] > 0) col_[1].Echelle[size_t(k)] = 1 / col_[1].Echelle[size_t(k)];
    if (C_ == 0) {
      // The proportion window sizes its curve tables for no curve: a fault.
      if (prop_) r_.fin = FinMelange::Faute;
      return;
    }
    for (int c = 1; c <= C_; ++c) r_.courbes.push_back(Colonne(carte_[size_t(c)]));
    r_.couleurs.assign(couleurs_.begin() + 1, couleurs_.begin() + 1 + C_);
    // A single curve is its own summary. Among several the posterior wins, and without one the
    // second curve is the reference.
    resume_ = C_ == 1 ? carte_[1] : (finaleDisponible_ ? 2 : carte_[2]);
    r_.resume = Colonne(resume_);
    // Sets the support of the family's own law first; Predictive then replaces it, except for the
    // normal, which keeps it.
    Support(e_.CodeInitiale);
    if (e_.TypeFinale == 1) Predictive();
    Liste();
    Etendue();
    PanneauMoments();
    r_.fin = FinMelange::Dessin;
  }

 private:
  // Numbers the chosen rows consecutively: rows 2 and 5 become components 1 and 2, and rangs_
  // remembers the typed row of each.
  void Selectionne() {
    const int Nd = int(e_.lignes.size());
    r_.ComposantesChoisies.assign(size_t(Nd) + 1, 0);
    for (int j = 1; j <= Nd; ++j)
      if (e_.lignes[size_t(j - 1)].choisie) {
        r_.ComposantesChoisies[size_t(j)] = -1;
        rangs_.push_back(j);
      }
    K_ = int(rangs_.size());
  }

  // False when the proportion window meets a zero weight among several rows.
  bool LitInitiale() {
    // All columns get the same K_, so loops over components can index any of them, although
    // Reference fills component 1 alone.
    for (auto& c : col_) c.Dimensionne(K_);
    LoiMelange& p = col_[1];
    const std::string& f = e_.Famille;
    for (int k = 1; k <= K_; ++k) {
      const LigneComposante& l = e_.lignes[size_t(rangs_[size_t(k - 1)] - 1)];
      const size_t i = size_t(k);
      if (prop_) {
        if (l.poids == 0 && K_ > 1) return false;
        // A lone row needs no typed weight: 0 counts as 1.
        p.Poids[i] = l.poids == 0 ? 1 : l.poids;
        somme_ += p.Poids[i];
        // Beta rows (a, b, scale 1); gamma rows: the sum S is the shape, n the rate.
        const bool gamma = f == "p";
        p.Param1[i] = gamma ? 0 : l.param1;
        p.Param2[i] = l.param2;
        p.Echelle[i] = gamma ? l.param1 : 1;
        inutilisable_ |= l.param1 == 0 || l.param2 == 0;
        continue;
      }
      if (f == "b" || f == "bn") {
        p.Param1[i] = l.param1;
        p.Param2[i] = l.param2;
        p.Echelle[i] = 1;
        // impropre_ only keeps the prior from being drawn, and the update still runs: Beta(0, 2)
        // with data 3 and 7 gives Beta(3, 9). inutilisable_ stops both the prior curve and the
        // update.
        impropre_ |= p.Param1[i] == 0;
        inutilisable_ |= p.Param2[i] == 0;
      } else if (f == "g" || f == "p") {
        // The two gamma families type their rows in opposite order: "g" gives shape then scale,
        // "p" gives rate then shape. The rate is stored in Echelle as it stands.
        p.Param2[i] = f == "g" ? l.param1 : l.param2;
        p.Echelle[i] = f == "g" ? l.param2 : l.param1;
        impropre_ |= p.Param2[i] == 0;
        inutilisable_ |= p.Echelle[i] == 0;
      } else {
        p.Position[i] = l.param1;
        // The sign of a typed deviation is dropped; only zero makes the row unusable.
        p.Echelle[i] = std::fabs(l.param2);
        inutilisable_ |= p.Echelle[i] == 0;
      }
      p.Poids[i] = l.poids == 0 && K_ == 1 ? 1 : l.poids;
      somme_ += p.Poids[i];
    }
    return true;
  }

  // Normalises the prior weights and counts the prior as curve 1 when it is proper and asked for.
  // Weights that sum to zero, such as 1 and -1, make the prior unusable without raising the
  // improper mark, which depends on the rows and their parameters.
  void ValideInitiale() {
    utilisable_ = K_ > 0 && somme_ != 0 && !inutilisable_;
    if (utilisable_) {
      for (int k = 1; k <= K_; ++k) col_[1].Poids[size_t(k)] = vb::Divide(col_[1].Poids[size_t(k)], somme_);
      if (e_.Initiale && !impropre_) C_ = 1;
    }
    if (prop_) {
      r_.impropre = inutilisable_;
    } else if (K_ == 0 || inutilisable_) {
      r_.impropre = true;
      ligneImpropre_ = "--- " + e_.LibelleImpropre + " ---";
    }
  }

  // False when a normal log weight leaves the range of exp: the end step
  // follows with nothing drawn.
  bool Finale() {
    const std::string& f = e_.Famille;
    LoiMelange &p = col_[1], &q = col_[2];
    const double x1 = e_.x1, x2 = e_.x2;
    double somme = 0;
    double t = 0;
    // t is the precision of the observation, 1/x2²: a deviation of 0.5 gives 4. A deviation that
    // is not positive forms no posterior, but the caller goes on with the prior and the reference.
    if (f == "n") {
      if (!(x2 > 0)) return true;
      t = vb::Divide(1.0, x2 * x2);
    }
    for (int k = 1; k <= K_; ++k) {
      const size_t i = size_t(k);
      if (f == "b" || f == "bn") {
        q.Param1[i] = p.Param1[i] + x1;
        q.Param2[i] = p.Param2[i] + x2;
        q.Echelle[i] = 1;
        // The weight is multiplied by B(posterior)/B(prior), where subtracting x1 and x2 recovers
        // the prior parameters. Factors of the data shared by the components are left out because
        // the final division cancels them. A single component skips the formula, so a zero
        // parameter never reaches the beta function there.
        q.Poids[i] = K_ == 1 ? 1
                             : vb::Checked(p.Poids[i] * vb::Exp(MoinsLnBeta(q.Param1[i] - x1, q.Param2[i] - x2) -
                                                                MoinsLnBeta(q.Param1[i], q.Param2[i])));
      } else if (f == "p") {
        q.Param2[i] = p.Param2[i] + x2;
        q.Echelle[i] = p.Echelle[i] + x1;
        // Both logarithms take rates, so the posterior rate may be inverted only after this
        // weight. Rate 2 and shape 3 with data 5 and 10 give rate 7 and shape 13, then the scale
        // 1/7.
        q.Poids[i] = K_ == 1 ? 1
                             : vb::Checked(p.Poids[i] * vb::Exp(p.Param2[i] * vb::Log(p.Echelle[i]) -
                                                                q.Param2[i] * vb::Log(q.Echelle[i]) +
                                                                LnGamma(q.Param2[i]) - LnGamma(p.Param2[i])));
        if (q.Echelle[i] > 0) q.Echelle[i] = 1 / q.Echelle[i];
      } else if (f == "g") {
        q.Param2[i] = p.Param2[i] + x1;
        // Leaving here keeps finaleDisponible_ false and C_ unchanged, so the half-filled column
        // is neither drawn nor listed.
        if (!(p.Echelle[i] > 0 && x2 > 0)) return true;
        // Scales combine through their reciprocals: 3 and 0.1 give 1/(1/3 + 10) = 3/31.
        q.Echelle[i] = vb::Divide(1.0, 1 / p.Echelle[i] + 1 / x2);
        q.Poids[i] = K_ == 1 ? 1
                             : vb::Checked(p.Poids[i] * vb::Exp(-p.Param2[i] * vb::Log(p.Echelle[i]) +
                                                                q.Param2[i] * vb::Log(q.Echelle[i]) +
                                                                LnGamma(q.Param2[i]) - LnGamma(p.Param2[i])));
      } else {
        const double t0 = vb::Divide(1.0, p.Echelle[i] * p.Echelle[i]), t1 = t0 + t;
        if (!(t1 > 0)) return true;
        // Precision-weighted mean: a prior at 0 with deviation 1 and an observation 2 with
        // deviation 0.5 give u = 8, t1 = 5 and position 1.6.
        const double u = t0 * p.Position[i] + t * x1;
        q.Position[i] = u / t1;
        q.Echelle[i] = 1 / std::sqrt(t1);
        if (K_ == 1) {
          q.Poids[i] = 1;
        } else {
          // Log of the prior weight times the marginal likelihood, without the constant shared by
          // the components. Working in logs means a zero weight faults here, whereas in the other
          // families it just stays zero.
          const double L = vb::Checked(vb::Log(p.Poids[i]) + (vb::Log(t) + vb::Log(t0) - vb::Log(t1)) / 2 +
                                       (u * u / (t0 + t) - (t0 * p.Position[i] * p.Position[i] + t * x1 * x1)) / 2);
          if (L < kBorneExpInf || L > kBorneExpSup) return false;
          q.Poids[i] = std::exp(L);
        }
      }
      somme += q.Poids[i];
    }
    for (int k = 1; k <= K_; ++k) q.Poids[size_t(k)] = vb::Divide(q.Poids[size_t(k)], somme);
    // The prior is not drawn, so the posterior takes the place and colour of curve 1.
    if (C_ == 0) {
      carte_[1] = 2;
      couleurs_[1] = kCouleurFinale;
    }
    if (somme > 0) {
      ++C_;
      finaleDisponible_ = true;
    }
    return true;
  }

  void Reference() {
    // With no chosen row the columns still need one component, and K_ must say so for the later
    // loops over components to reach the reference.
    if (K_ == 0) {
      K_ = 1;
      for (auto& c : col_) c.Dimensionne(1);
    }
    LoiMelange& j = col_[3];
    const std::string& f = e_.Famille;
    j.Poids[1] = 1;
    if (f == "b" || f == "bn") {
      // Data 4 and 6 give Beta(4.5, 6.5) for "b" but Beta(4, 6.5) for "bn", where only the second
      // parameter gains a half.
      j.Param1[1] = f == "b" ? e_.x1 + 0.5 : e_.x1;
      j.Param2[1] = e_.x2 + 0.5;
      j.Echelle[1] = 1;
    } else if (f == "g") {
      j.Param2[1] = e_.x1;
      j.Echelle[1] = e_.x2;
    } else if (f == "p") {
      j.Param2[1] = e_.x2 + 0.5;
      j.Echelle[1] = vb::Divide(1.0, e_.x1);
    } else {
      j.Position[1] = e_.x1;
      j.Echelle[1] = e_.x2;
    }
    // With two curves already counted no entry changes, because carte_ and couleurs_ start with
    // the reference in third place.
    if (C_ == 0) {
      carte_[1] = 3;
      couleurs_[1] = kCouleurReference;
    } else if (C_ == 1) {
      carte_[2] = 3;
      couleurs_[2] = kCouleurReference;
    }
    ++C_;
    referenceDisponible_ = true;
  }

  // Returns a copy carrying the prior's code, since the columns themselves are filled without one.
  LoiMelange Colonne(int c) const {
    LoiMelange l = col_[size_t(c)];
    l.Code = e_.CodeInitiale;
    return l;
  }

  void Support(const std::string& code) {
    if (code == CodeBet) r_.supportMin = 0, r_.supportMax = 1;
    else if (code == Codenor) r_.supportMin = -1e100, r_.supportMax = 1e100;
    else r_.supportMin = 0, r_.supportMax = 1e100;
  }

  int32_t CouleurColonne(int c) const {
    return c == 1 ? kCouleurInitiale : (c == 2 ? kCouleurFinale : kCouleurReference);
  }

  // The summary column turned in place into the family's predictive law.
  void Predictive() {
    // One predictive curve replaces whatever curves were counted before. s refers to the stored
    // column, so Bloc later lists the predictive parameters from it.
    C_ = 1;
    const double m = e_.NSupplement;
    LoiMelange& s = col_[size_t(resume_)];
    const std::string& f = e_.Famille;
    for (int k = 1; k <= K_; ++k) {
      const size_t i = size_t(k);
      if (f == "b" || f == "bn") {
        s.Param3[i] = m;
      } else if (f == "p") {
        // Echelle must already be a scale here, so its inverse is the rate: rate 12 and m = 5 give
        // 1 - 5/17 = 12/17.
        s.Param1[i] = 1 - vb::Divide(m, m + vb::Divide(1.0, s.Echelle[i]));
        s.Echelle[i] = 1;
      } else if (f == "g") {
        // Uses the shape before it is doubled below: shape 7 and scale 3/31 give 31/21, then 14 as
        // the second parameter.
        s.Echelle[i] = vb::Divide(1.0, s.Param2[i] * s.Echelle[i]);
        s.Param1[i] = 2 * m;
        s.Param2[i] = 2 * s.Param2[i];
      } else {
        // The variance of a mean of m future observations with unit deviation adds to that of the
        // position.
        s.Echelle[i] = vb::Sqr(s.Echelle[i] * s.Echelle[i] + vb::Divide(1.0, m));
      }
    }
    std::string code = "nor";
    // The count laws get their own support: 0 to m for "b", from m upward for "bn".
    if (f == "b") code = "1BB", r_.supportMin = 0, r_.supportMax = m;
    else if (f == "bn") code = "1BBN2", r_.supportMin = m, r_.supportMax = 1e100;
    else if (f == "p") code = "1BN1", r_.supportMin = 0, r_.supportMax = 1e100;
    else if (f == "g") code = "F", r_.supportMin = 0, r_.supportMax = 1e100;
    r_.resume = col_[size_t(resume_)];
    r_.resume.Code = code;
    r_.courbes.assign(1, r_.resume);
    r_.couleurs.assign(1, CouleurColonne(resume_));
    texteM_ = " " + FormateNombreLibre(m);
    // Cutting at 11 characters drops the " n =" tail, and the capitalised label loses its "&":
    // "prédicti&Ve n =" becomes "Prédictive".
    libellePrediction_ = CapitaliseLibelle(Debut(e_.LibellePrediction, 11));
  }

  // Searches within the support held in r_, so Support and Predictive must have run. When trouve
  // comes back false the value must not be shown.
  double Quantile(const LoiMelange& l, double p, bool& trouve) const {
    int32_t pas = 0;
    int16_t err = 0;
    const double v = ValeurEtStatut(
        CalculeQuantile(pas, {l.Code, "", 0, 0, 0, 0, r_.supportMin, r_.supportMax, l.Composantes(), 0, 1}, 0, p,
                        precision_),
        err);
    trouve = err == 0;
    return v;
  }

  void Moments(const LoiMelange& l, SortiesMoments& s) const {
    MomentsMelange(l.Code, "", 0, l.Composantes(), 0, 1, e_.Decimales, s);
  }

  void Ajoute(std::string ligne) { r_.lignes.push_back(std::move(ligne)); }

  void Liste() {
    const bool pred = e_.TypeFinale == 1;
    Ajoute(CapitaliseLibelle(e_.LibelleFinale) + (pred ? texteM_ : "") + " ...");
    if (!ligneImpropre_.empty()) Ajoute(ligneImpropre_);
    // In predictive mode the other columns still hold laws of the parameter, which do not fit the
    // predictive code that Bloc applies.
    const std::vector<int> colonnes = pred ? std::vector<int>{resume_} : std::vector<int>{1, 2, 3};
    for (int c : colonnes) Bloc(c, pred);
  }

  void Bloc(int c, bool pred) {
    const int16_t D = e_.Decimales;
    // The data lines belong to the turn of column 2, so they stand between the prior and the
    // posteriors, even when only the reference follows.
    if (c == 2 && (finaleDisponible_ || referenceDisponible_)) {
      // A negative count means at most D decimals, so beta data read 7 rather than 7.000000.
      const int16_t d = r_.resume.Code == CodeBet ? int16_t(-D) : D;
      Ajoute(CapitaliseLibelle(e_.LibelleDonnees) + ":");
      Ajoute(E + e_.LibelleParametre1 + " -> " + FormateNombre(e_.x1, d));
      Ajoute(E + e_.LibelleParametre2 + " -> " + FormateNombre(e_.x2, d));
    }
    std::string mot;
    if (c == 1 && (utilisable_ || (prop_ && K_ > 0))) mot = L_.initiale;
    else if (c == 2 && finaleDisponible_) mot = L_.finale;
    else if (c == 3 && referenceDisponible_) mot = CapitaliseLibelle(e_.LibelleJeffreys) + ":";
    else return;
    // libellePrediction_ is empty unless Predictive ran, so a prior or posterior heading starts
    // directly with the separator.
    if (prop_) Ajoute(libellePrediction_ + " | " + mot);
    else Ajoute(pred ? libellePrediction_ + "|" + mot : mot);

    LoiMelange l = col_[size_t(c)];
    l.Code = r_.resume.Code;
    // Only Predictive fills Param3, and it does so in the summary.
    l.Param3 = r_.resume.Param3;
    const std::string variable = e_.Famille == "p" ? "¤l" : "";
    for (int k = 1; k <= K_; ++k) {
      const size_t i = size_t(k);
      // Components of weight zero are left out, as Beta rows with a zero prior weight are after
      // the update.
      if (!(l.Poids[i] > 0)) continue;
      const std::string notation = TexteSimpleNotation(NotationEnrichie({.mode = 3,
                                                                         .indent = 1,
                                                                         .variable = variable,
                                                                         .Tdis = l.Code,
                                                                         .ValTransPuissance = 0,
                                                                         .a1 = l.Param1[i],
                                                                         .a2 = l.Param2[i],
                                                                         .a3 = l.Param3[i],
                                                                         .c = l.Position[i],
                                                                         .d = l.Echelle[i],
                                                                         .decimals = D})
                                                           .texte);
      Ajoute("   " + (l.Poids[i] != 1 ? "<" + FormateNombre(l.Poids[i], e_.NombreDecimales) + ">" : std::string()) +
             notation);
    }

    SortiesMoments s;
    Moments(l, s);
    // Each block overwrites these, so the last one listed supplies the values Bornes passes on.
    r_.moyenne = s.moyenne;
    r_.variance = s.variance;
    if (s.moyenne.statut == statut_loi::Succes) Ajoute(E + e_.LibelleMoyenne + " " + s.textes[32]);
    if (s.variance.statut == statut_loi::Succes) {
      Ajoute(E + e_.LibelleEcartType + " " + s.textes[43]);
      Ajoute(E + "variance " + FormateNombre(s.variance.valeur, D));
    }
    if (s.bruts[3].statut == statut_loi::Succes) {
      // A symmetric law has no skewness line, only the kurtosis: Beta(5, 5) is such a case.
      if (std::fabs(s.asymetrie.valeur) > 1e-9) Ajoute(E + L_.asymetrie + " " + s.textes[44]);
      Ajoute(E + L_.aplatissement + " " + s.textes[45]);
    }
    bool t1 = false, t2 = false;
    const double med = Quantile(l, 0.5, t1);
    if (t1) Ajoute(E + L_.mediane + " " + FormateNombre(med, D));
    const double q1 = Quantile(l, 0.25, t1), q3 = Quantile(l, 0.75, t2);
    if (t1 && t2) Ajoute(E + "quartiles " + FormateNombre(q1, D) + " " + FormateNombre(q3, D));
    // Each entry pairs the probability left in one tail with its label: 0.05 on both sides leaves
    // 90%.
    static const std::array<std::pair<double, const char*>, 3> niveaux{
        {{0.05, "90% ["}, {0.025, "95% ["}, {0.005, "99% ["}}};
    for (size_t n = 0; n < niveaux.size(); ++n) {
      const double bas = Quantile(l, niveaux[n].first, t1), haut = Quantile(l, 1 - niveaux[n].first, t2);
      // The levels widen, so the first one without both ends closes the list. The heading is
      // written only once the 90% interval exists.
      if (!(t1 && t2)) break;
      if (n == 0) Ajoute(E + L_.intervalle);
      Ajoute(E + "  " + niveaux[n].second + FormateNombre(bas, D) + "," + FormateNombre(haut, D) + "]");
    }
  }

  EtendueLoi Bornes(const LoiMelange& l) {
    return CalculeBornesEtQuartiles(
        {.code = l.Code, .composantes = l.Composantes(), .paramTransfo = 0, .D = r_.supportMin, .E = r_.supportMax,
         .O = r_.supportMin, .P = r_.supportMax},
        r_.moyenne, r_.variance, precision_);
  }

  void Etendue() {
    if (C_ == 1) {
      // A failed range keeps the ends and the mark the curve had.
      const EtendueLoi e = Bornes(r_.resume);
      if (!e.Echoue()) r_.AbscisseMin = e.lower, r_.AbscisseMax = e.upper;
      if (e.marked) r_.marque = *e.marked;
      return;
    }
    // The upper end starts at 0, so with several curves the range reaches at least to 0 even when
    // they all lie below it.
    r_.AbscisseMin = 1e100;
    r_.AbscisseMax = 0;
    for (int c = 1; c <= C_; ++c) {
      const EtendueLoi e = Bornes(r_.courbes[size_t(c - 1)]);
      if (e.Echoue()) continue;
      r_.AbscisseMin = PlusPetit(r_.AbscisseMin, e.lower);
      r_.AbscisseMax = PlusGrand(r_.AbscisseMax, e.upper);
      // With several curves the marker comes from the second, and is 0 if that curve has none.
      if (c == 2) r_.marque = e.marked.value_or(0);
    }
  }

  // Computes the summary's moments afresh, because r_.moyenne and r_.variance belong to the last
  // listed block, which may be the reference.
  void PanneauMoments() {
    SortiesMoments s;
    Moments(r_.resume, s);
    const bool moyenne = s.moyenne.statut == statut_loi::Succes, variance = s.variance.statut == statut_loi::Succes;
    const std::string absent = prop_ ? "" : "/";
    r_.Moy = moyenne ? FormateNombre(s.moyenne.valeur, e_.Decimales) : absent;
    r_.MoyTag = moyenne ? s.textes[32] : "";
    r_.Ety = variance ? s.textes[43] : absent;
    r_.EtyTag = variance ? s.textes[25] : "";
    if (e_.TypeFinale == 1) r_.couleurMoments = CouleurColonne(resume_);
    else r_.couleurMoments = couleurs_[C_ == 1 ? 1 : 2];
  }

  const EntreesMelange& e_;
  ResultatsMelange& r_;
  const Libelles L_;
  // Must stay declared before precision_, whose initial value is computed from it.
  const bool prop_;
  const double precision_;
  std::vector<int> rangs_;
  // K_ counts the components and C_ the curves; resume_ is the column, not the curve, that is
  // summarised.
  int K_ = 0, C_ = 0, resume_ = 1;
  std::array<LoiMelange, 4> col_;
  // Maps a curve to its column, with element 0 unused. The starting order suits a drawn prior
  // followed by the posterior and the reference.
  std::array<int, 4> carte_{0, 1, 2, 3};
  // Indexed by curve like carte_, so both must change together.
  std::array<int32_t, 4> couleurs_{0, kCouleurInitiale, kCouleurFinale, kCouleurReference};
  double somme_ = 0;
  bool impropre_ = false, inutilisable_ = false, utilisable_ = false;
  bool finaleDisponible_ = false, referenceDisponible_ = false;
  std::string ligneImpropre_, texteM_, libellePrediction_;
};

}  // namespace

// Results are written straight into r, so the lines added before an exception are returned along
// with Faute.
ResultatsMelange CalculeMelange(const EntreesMelange& e) {
  ResultatsMelange r;
  try {
    Calcul(e, r).Execute();
  } catch (const std::exception&) {
    r.fin = FinMelange::Faute;
  }
  return r;
}
