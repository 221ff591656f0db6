/*
 * Turns the data and prior boxes, the model and the chosen parameter into a distribution code and
 * the component rows that go with it. DecritFinale cleans the boxes, reads them into D and P,
 * clears the posterior arrays to one row, then branches on model and parameter to small lambdas
 * that fill a column and set the matching outputs. A mixture prior goes to calculeBetaMel instead,
 * which resizes the same arrays. Failures are gathered in one Issue value and reported at the end,
 * so a call shows at most one of the two failure messages.
 */
#include "app/proportions/posterior_description.h"

#include <cmath>

#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"

// Text within range comes back character for character, so DecritFinale can detect a change by
// comparing strings and rewrite a box only then.
std::string NormaliseBoiteNombre(const std::string& text) {
  const double x = LitNombre(text);
  if (x > 1e10) return "10000000000";
  if (x < 0) return FormateNombreLibre(-x);
  return text;
}

namespace {

// Echec ends in the CalculImpossible message, EchecG in the invalid parameters message; both make
// DecritFinale return -1.
enum Issue { Reussi, Echec, EchecG };

// Each statement on its own: a run-time error skips it.
template <class F>
void Instruction(F step) {
  // Only vb::RuntimeError is absorbed; another kind of exception still leaves DecritFinale.
  try {
    step();
  } catch (const vb::RuntimeError&) {
    // Skipped on purpose: a statement that fails is left out, the others stand.
  }
}

}  // namespace

// Outputs are written along the way, so after -1 the arrays, Tdis, K and Colonne may hold a
// partial description. Transformation, ParamTransformation and Integrer keep the caller's earlier
// values when the chosen branch has none.
int16_t DecritFinale(FenetreDescription& w, EtatDescription& etat, DescriptionFinale& finale,
                     std::vector<std::string>& ListeBetasFinale, std::string& Tdis, std::string& Transformation,
                     double& ParamTransformation, double& Facteur, int16_t& K, int16_t& Colonne, int16_t& Integrer) {
  // The boxes are normalised before the reading below, so a negative entry counts as its absolute
  // value. Data and prior boxes are guarded separately: an error on one does not stop the other.
  for (int i = 1; i <= 4; ++i) {
    Instruction([&] {
      const std::string d = w.valeurD(i), n = NormaliseBoiteNombre(d);
      if (n != d) w.FixeValeurD(i, n);
    });
    Instruction([&] {
      const std::string p = w.valeurI(i), n = NormaliseBoiteNombre(p);
      if (n != p) w.FixeValeurI(i, n);
    });
  }
  // Element 0 is unused, so that indices match the box numbers.
  double D[5] = {}, P[5] = {};
  const bool donnees = w.CaseDonnees();
  for (int i = 1; i <= 4; ++i) {
    // With the data box unticked the counts are 0, and the sums D + P below reduce to the prior
    // alone.
    D[i] = donnees ? LitNombre(w.valeurD(i)) : 0;
    P[i] = LitNombre(w.valeurI(i));
  }
  Facteur = 1;
  // Row 1 must exist in both columns before seule writes to it, since the arrays raise an error
  // outside their size. The zeros also matter to the check on the sums further down.
  for (TableauComposantes* t : {&finale.PoidsFinale, &finale.Param1Finale, &finale.Param2Finale,
                                &finale.Param3Finale, &finale.Param4Finale, &finale.PositionFinale,
                                &finale.EchelleFinale})
    t->Redimensionne(1);
  const int c = etat.UnGroupe ? etat.ParametreUnGroupe : etat.ParametreDeuxGroupes;

  // One component in row 1 of column col.
  auto seule = [&](int col, double p1, double p2, double position, double echelle) {
    finale.PoidsFinale(1, col) = 1;
    finale.Param1Finale(1, col) = p1;
    finale.Param2Finale(1, col) = p2;
    finale.PositionFinale(1, col) = position;
    finale.EchelleFinale(1, col) = echelle;
    K = 1;
    Colonne = int16_t(col);
  };
  // The mixture of group g when its prior is one, else the single description.
  auto melange = [&](const char* code, int g, double A, double B, auto single) {
    Tdis = code;
    Colonne = int16_t(g);
    // A mixture takes its shapes from etat.Apriori and only the data from A and B; the prior boxes
    // in P play no part.
    if (etat.MelangeGroupe[g] == -1)
      return calculeBetaMel(code, int16_t(g), A, B, K, etat.Apriori, finale, etat.TitreMelange,
                            etat.TitreMelangeBetaII, etat.DecimalesDistribution, ListeBetasFinale) != -1;
    single();
    return true;
  };
  // The two groups' betas, in this order or exchanged.
  auto paire = [&](const char* code, bool echange, const char* transformation) {
    Tdis = code;
    if (transformation) Transformation = transformation;
    // Both betas share row 1 of column 1: the first in Param1 and Param2, the second in Param3 and
    // Param4. The exchange swaps which group comes first, as the transformations of V in cases 9,
    // 12 and 13 expect.
    const double g1[2] = {D[1] + P[1], D[2] + P[2]}, g2[2] = {D[3] + P[3], D[4] + P[4]};
    const double* a = echange ? g2 : g1;
    const double* b = echange ? g1 : g2;
    seule(1, a[0], a[1], 0, 1);
    finale.Param3Finale(1, 1) = b[0];
    finale.Param4Finale(1, 1) = b[1];
    Integrer = -1;
  };
  // The mu rows take no mixture prior.
  auto sansMelange = [&] {
    if (etat.MelangeGroupe[1] != -1) return;
    // The click handler runs first; the flag is then cleared here as well, so the rest of the call
    // sees no mixture whatever the handler did.
    w.DecocheMelange();
    etat.MelangeGroupe[1] = 0;
  };

  Issue issue = Reussi;
  if (etat.ModeleCourant == 0 || etat.ModeleCourant == 1) {
    const bool binomial = etat.ModeleCourant == 0;
    switch (c) {
      case 1:
        if (!melange("Bet", 1, D[1], D[2], [&] { seule(1, D[1] + P[1], D[2] + P[2], 0, 1); })) issue = Echec;
        break;
      case 2:
        if (binomial) {
          if (!melange("Bet", 2, D[3], D[4], [&] { seule(2, D[3] + P[3], D[4] + P[4], 0, 1); })) issue = EchecG;
        } else {
          sansMelange();
          Tdis = "BetII";
          // The shapes are in reverse order compared with case 3, and the scale is the first data
          // count rather than 1.
          seule(1, D[2] + P[2], D[1] + P[1], 0, D[1]);
        }
        break;
      case 3:
        if (!melange("BetII", 1, D[1], D[2], [&] { seule(1, D[1] + P[1], D[2] + P[2], 0, 1); })) issue = EchecG;
        break;
      case 4:
        if (!melange("BetII", 2, D[3], D[4], [&] { seule(2, D[3] + P[3], D[4] + P[4], 0, 1); })) issue = EchecG;
        break;
      case 5: paire("bbd", false, nullptr); break;
      case 6: paire("bbr", false, nullptr); break;
      case 7: paire("bbo", false, nullptr); break;
      case 9: paire("bbr", true, "X=1-V"); break;
      case 10: paire("bbr", false, "X=V-1"); break;
      case 11: paire("bbr", false, "X=2(V-1)/(V+1)"); break;
      case 12: {
        double phi0 = LitNombre(w.valeurI(0));
        // Written as a negated range test so that 0, 1 and a NaN are also replaced; the box is
        // updated to show the value really used.
        if (!(phi0 > 0 && phi0 < 1)) {
          w.FixeValeurI(0, "0.5");
          phi0 = 0.5;
        }
        paire("bbr", true, "X=1/(1+V)");
        // For phi0 = 0.25 this gives 3; for phi0 = 0.5 it gives 1, the constant of case 13.
        ParamTransformation = (1 - phi0) / phi0;
        break;
      }
      case 13:
        paire("bbr", true, "X=1/(1+V)");
        ParamTransformation = 1;
        break;
      case 14: paire("bbo", false, "X=(V-1)/(V+1)"); break;
    }
    if (issue == Reussi) {
      const auto somme = [&](int col, bool second) {
        return second ? finale.Param3Finale(1, col) + finale.Param4Finale(1, col)
                      : finale.Param1Finale(1, col) + finale.Param2Finale(1, col);
      };
      // Only row 1 is tested, and on the sum of two shapes: 0 and 5 pass, 0 and 0 do not. A
      // two-group choice without a case, such as 8, leaves the cleared zeros and so ends as
      // invalid parameters.
      bool correct;
      if (!etat.UnGroupe && etat.ParametreDeuxGroupes > 4) correct = somme(1, false) > 0 && somme(1, true) > 0;
      else if (Colonne == 1 && c >= 1 && c <= 3) correct = somme(1, false) > 0;
      else correct = somme(2, false) > 0;
      if (!correct) issue = EchecG;
    }
  } else if (etat.ModeleCourant == 2) {
    // Shape in Param2Finale; the conditions come before the scale.
    auto gamma = [&](int col, double forme, double taux, double numerateur) {
      Tdis = "Gamma";
      // Testing before seule keeps a zero rate out of the division. With shape 12.5, rate 5 and
      // numerator 1 the scale is 0.2.
      if (!(forme > 0 && taux > 0)) return false;
      seule(col, 0, forme, 0, numerateur / taux);
      return true;
    };
    auto betaII = [&](double a, double b, double position, double numerateur, double denominateur) {
      Tdis = "BetII";
      if (a == 0 || b == 0 || denominateur == 0) return false;
      seule(1, a, b, position, numerateur / denominateur);
      return true;
    };
    const double r1 = D[2] + P[2], r2 = D[4] + P[4];
    bool correct = true;
    if (c == 1) {
      if (etat.MelangeGroupe[1] == -1) {
        // The arguments are the number of observations, then the sum of counts, the reverse of the
        // box order. The empty lambda is never reached, since the mixture flag was just tested.
        if (!melange("Gamma", 1, D[2], D[1], [] {})) issue = Echec;
      } else {
        correct = gamma(1, D[1] + P[1], r1, 1);
      }
    } else if (c == 2 && etat.UnGroupe) {
      sansMelange();
      // The numerator D[2] rescales the rate to the total over the observed number: the scale is
      // D[2] / (D[2] + P[2]).
      correct = gamma(1, D[1] + P[1], r1, D[2]);
    } else if (c == 2) {
      if (etat.MelangeGroupe[2] == -1) {
        if (!melange("Gamma", 2, D[4], D[3], [] {})) issue = Echec;
      } else {
        correct = gamma(2, D[3] + P[3], r2, 1);
      }
    } else if (c == 6 || c == 11) {
      if (c == 11) Transformation = "X=2(V-1)/(V+1)";
      correct = betaII(D[1] + P[1], D[3] + P[3], 0, r2, r1);
    } else if (c == 9) {
      // One minus the ratio is had from the position 1 and a negative scale, with the groups'
      // shapes exchanged: r1 = 4 and r2 = 2 give 1 - 2V.
      correct = betaII(D[3] + P[3], D[1] + P[1], 1, -r1, r2);
    } else if (c == 10) {
      correct = betaII(D[1] + P[1], D[3] + P[3], -1, r2, r1);
    }
    if (!correct) issue = EchecG;
  }

  if (issue == Echec) {
    w.AfficheCalculImpossible();
    return -1;
  }
  if (issue == EchecG) {
    w.AfficheParametresInvalides();
    return -1;
  }
  return 0;
}
