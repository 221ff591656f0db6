#include "app/distributions/evaluation/ordinates_by_code.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/density_dispatch.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/special/guarded_functions.h"
#include "app/distributions/evaluation/variable_transformations.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/support/numeric_constants.h"

namespace {

constexpr int16_t kMessageSansDensite = 10005;
constexpr int16_t kTitreSansDensite = 22;
constexpr int32_t kMaxPoints = kMaxPointsOrdonnees;

// With a non-negative transformation location, a two-sided form of a law that
// takes no negative value needs no pass at -u below 0.
bool FamilleNonNegative(const Famille* famille, double c, double d, double P1, double P2) {
  if (c * d < 0) return false;
  return famille && famille->nonNegative && famille->nonNegative(P1, P2);
}

int32_t Arrondi(double y) { return vb::CLng(y); }

// The text table open for output on a free number. Ferme closes it and raises
// what the close met; a write that failed first has its own error on the way
// out, and the file is then closed without a second one.
class FichierTable {
 public:
  explicit FichierTable(const std::string& chemin) : numero_(vb::FreeFile()) {
    vb::Open(chemin, vb::OpenMode::Output, numero_);
  }
  ~FichierTable() {
    if (numero_ == 0) return;
    try {
      vb::Close(numero_);
    } catch (const vb::RuntimeError&) {
      // The error that ended the writing is the one the call reports.
    }
  }
  FichierTable(const FichierTable&) = delete;
  FichierTable& operator=(const FichierTable&) = delete;
  int Numero() const { return numero_; }
  void Ferme() {
    const int n = numero_;
    numero_ = 0;
    vb::Close(n);
  }

 private:
  int numero_;
};

// The arguments of the call, by name.
struct Arguments {
  int16_t k, cible, genre;
  const std::string& code;
  const std::string& transfo;
  double r;
  int16_t tronc;
  double probaD, probaDE, D, E, disMin, disMax;
  SurfaceOrdonnees& surface;
  const std::vector<double>& poids;
  const std::vector<double>* P[7];
  double c, d, abscisseUnique, minX, maxX;
  double& moyenne;
  int16_t& tropDePoints;
  int16_t& nonConvergence;
  TableCourbes& courbes;
};

// The law's density row; false when it has none, with the message its
// record asks for in avis.
bool LigneDeLaLoi(const Famille* famille, LigneDensite& ligne, AvisCalcul& avis) {
  AbsenceDensite absence;
  ligne = LigneDensiteParCode(famille, absence);
  if (ligne) return true;
  if (absence == AbsenceDensite::Message) avis.push_back(Avis::Numero(kMessageSansDensite, kTitreSansDensite));
  return false;
}

// Component j as its density row sees it (p: P1 … P5, location, scale; param1
// the whole Param1 array); parameters its law does not have are a run-time
// error, as for the distribution function.
[[gnu::always_inline]] inline ComposanteDensite ComposanteVue(const Famille* famille, const double (&p)[7],
                                                              const std::vector<double>* param1, size_t j,
                                                              const ApproximationsDensite& a) {
  if (famille && !ComposanteAdmise(*famille, p[0], p[1], p[2], p[3], p[4], p[5], p[6]))
    vb::Raise(vb::err::InvalidArgument);
  const bool approchee = !a.A1.empty();
  return {.P1 = p[0], .P2 = p[1], .P3 = p[2], .P4 = p[3], .P5 = p[4], .A1 = approchee ? a.A1[j] : 0,
          .A2 = approchee ? a.A2[j] : 0, .A3 = approchee ? a.A3[j] : 0, .var = a.var, .param1 = param1};
}

// The same from the arrays (P: P1 … P5, location, scale), read with bounds.
ComposanteDensite ComposanteVue(const Famille* famille, const std::vector<double>* const (&P)[7], size_t j,
                                const ApproximationsDensite& a) {
  const double p[7] = {P[0]->at(j), P[1]->at(j), P[2]->at(j), P[3]->at(j), P[4]->at(j), P[5]->at(j), P[6]->at(j)};
  return ComposanteVue(famille, p, P[0], j, a);
}

class Ordonnees : public Arguments {
 public:
  Ordonnees(const Arguments& a, const LoiParCode& loiTrouvee)
      : Arguments(a),
        loi(loiTrouvee),
        famille(loi.methode ? TrouveFamille(a.code) : loi.famille),
        courbe(famille ? famille->courbe : ReglesCourbe{}),
        pasRepartition(courbe.pas) {}

  const LoiParCode loi;  // looked up once for every point of the curve
  const Famille* const famille;  // the law's record, for its density row
  const ReglesCourbe courbe;
  ComposantesPreparees preparees;  // the components read once for every point
  const int32_t pasRepartition;

  bool entier = false;
  int32_t n = 0;
  double x1 = 0, h = 0;
  double M = 0;
  int32_t iMax = 0;
  std::vector<double> survie;  // 1 - F of the points, kinds 4 and 5
  double S0 = 0, S2 = 0, S3 = 0, S4 = 0;

  // Number of points and step; false for a target that has none.
  bool Grille() {
    switch (cible) {
      case -1: case -9: n = 1; break;
      case 0: case 4: {
        n = Arrondi(surface.LargeurImagePixels() / 1.1);
        n = Arrondi(n / static_cast<double>(genre >= 2 ? courbe.diviseurRepartition : courbe.diviseurDensite));
        if (n % 2 == 0) ++n;
        break;
      }
      case 1: {
        const double w = LitNombre(surface.TexteLargeurTrace());
        const double cm = surface.LargeurImprimanteCentimetres();
        const double px = surface.LargeurImprimantePixels();
        n = Arrondi(vb::Divide(vb::Checked(w * px), cm));
        break;
      }
      case 2: case 3: n = Arrondi(3 * surface.LargeurImagePixels()); break;
      case 9:
        h = 1;
        if (courbe.entiers != 0) {
          n = courbe.entiers;
        } else if (courbe.liste) {
          n = static_cast<int32_t>(P[0]->size()) - 1;
        } else {
          const double R = maxX - minX + 1;
          if (R <= 2000) {
            n = Arrondi(R);
          } else {
            h = vb::Int(R / 2000);
            n = Arrondi(R / h);
          }
        }
        break;
      case 10: {
        const double R = maxX - minX + 1;
        if (R <= 10000) {
          n = Arrondi(R);
        } else {
          n = 10000;
          tropDePoints = -1;
        }
        h = 1;
        break;
      }
      case 22: n = Arrondi(r); break;
      default: return false;
    }
    if (cible != 9 && cible != -9) n = std::min(n, kMaxPoints);
    if (n < 1) vb::Raise(9);
    if (cible < 0) {
      x1 = abscisseUnique;
      h = 0;
    } else {
      x1 = courbe.liste ? 1 : minX;
      if (cible != 9 && cible != 10) h = vb::Divide(maxX - minX, n - 1);
    }
    return true;
  }

  void PrepareTable() {
    if (k == 1) courbes.Recree(n);
    else courbes.Redimensionne(n, k);
  }

  ResultatLoi F(double x) {
    int32_t pas = pasRepartition;
    return CalculeRepartition(loi, preparees, pas,
                              {code, transfo, r, tronc, probaD, probaDE, D, E,
                               {poids, *P[0], *P[1], *P[2], *P[3], *P[4], *P[5], *P[6]}, c, d},
                              x, 0, 1e-5);
  }

  // Kinds 2 to 5 and the cells; false when an evaluation failed.
  bool PasseCumulative() {
    const bool garde = genre == 5 || (genre == 4 && entier);
    if (garde) survie.assign(static_cast<size_t>(n) + 1, 0);
    const bool listeEmpirique = courbe.liste;
    // Once the first point has told the call plain, the others need none of
    // the general steps.
    const bool peutEtreSimple = cible != 22 && !listeEmpirique && tronc == 0;
    double x = x1;
    int16_t err = 0;
    for (int32_t i = 1; i <= n; ++i, x += h) {
      if (peutEtreSimple && preparees.forme == ComposantesPreparees::Forme::Simple) {
        if (!PointsSimples(i, x, err, garde)) return false;
        break;
      }
      double& o = courbes(i, k);
      if (cible == 22) {
        const ResultatLoi haut = F(x + h), bas = F(x);
        if (haut.statut == statut_loi::Echec || bas.statut == statut_loi::Echec) return false;
        if (haut.statut == statut_loi::Approche || bas.statut == statut_loi::Approche) nonConvergence = -1;
        o = haut.valeur - bas.valeur;
        if (o > 1) o = -1;
        continue;
      }
      const double a = listeEmpirique ? P[0]->at(static_cast<size_t>(vb::Int(x))) : x;
      if (tronc != 0 && (a < D || a > E)) {
        o = -1;
        continue;
      }
      if (a >= disMin - h && a <= disMax + h) {
        o = ValeurEtStatut(F(a), err);
        if (o > 1) o = -1;
        if (i == n && err == -1) {
          err = 0;
          o = 1;
        }
        if (err == statut_loi::Approche) nonConvergence = -1;
        if (genre >= 3 && o >= 0 && err >= 0) o = 1 - o;
      } else {
        o = -1;
      }
      if (err == -1) return false;
      if (genre == 4 && !entier) {
        if (o > 0) o = -std::log(o);
        else if (o == 0) o = -1;
        if (o > 10000) o = -1;
        M = std::max(M, o);
      }
      if (garde) survie[static_cast<size_t>(i)] = o;
    }
    if (genre == 2 || genre == 3) M = 1;
    return true;
  }

  // The points from i on, each the plain case (no truncation, no cells, no
  // empirical list): the steps of PasseCumulative with what the call fixes
  // read once. False when an evaluation failed.
  bool PointsSimples(int32_t i, double x, int16_t err, bool garde) {
    const double bas = disMin - h, haut = disMax + h, pas = h, echelle = d;
    const int32_t dernier = n;
    const int16_t g = genre;
    const bool logarithme = g == 4 && !entier;
    for (; i <= dernier; ++i, x += pas) {
      double o = -1;
      if (x >= bas && x <= haut) {
        int32_t nombrePas = pasRepartition;
        o = ValeurEtStatut(RepartitionSimple(preparees, nombrePas, x, 1e-5, echelle), err);
        if (o > 1) o = -1;
        if (i == dernier && err == -1) {
          err = 0;
          o = 1;
        }
        if (err == statut_loi::Approche) nonConvergence = -1;
        if (g >= 3 && o >= 0 && err >= 0) o = 1 - o;
      }
      if (err == -1) {
        courbes(i, k) = o;
        return false;
      }
      if (logarithme) {
        if (o > 0) o = -std::log(o);
        else if (o == 0) o = -1;
        if (o > 10000) o = -1;
        M = std::max(M, o);
      }
      courbes(i, k) = o;
      if (garde) survie[static_cast<size_t>(i)] = o;
    }
    return true;
  }

  // Marks the point and keeps the largest ordinate.
  void Garde(int32_t i, double o) {
    courbes(i, k) = o;
    if (o > M) {
      M = o;
      iMax = i;
    }
  }

  // Fails (false) when a density routine reports a failure or the code has none.
  bool Ligne(LigneDensite& ligne) { return LigneDeLaLoi(famille, ligne, surface.avis); }

  // Component j as its density row sees it; parameters its law does not have
  // are a run-time error, as for the distribution function.
  ComposanteDensite Composante(size_t j, const ApproximationsDensite& a) const {
    ComposanteDensite cd = ComposanteVue(famille, P, j, a);
    cd.pas = h;
    return cd;
  }

  // A component of the continuous mixture with its location and scale, made
  // at its first use, in the order in which the points would meet its failures,
  // and read at every later point.
  struct ComposanteMelange {
    bool prete = false;
    ComposanteDensite modele;
    double echelle = 0, facteur = 0, decalage = 0;
  };
  std::vector<ComposanteMelange> composantes;

  [[gnu::always_inline]] ComposanteMelange Faite(size_t j, const ApproximationsDensite& a) const {
    ComposanteMelange c;
    c.modele = Composante(j, a);
    c.echelle = P[6]->at(j);
    c.facteur = vb::Divide(1.0, c.echelle);
    c.decalage = vb::Checked(-P[5]->at(j) * c.facteur);
    c.modele.P6 = P[5]->at(j);
    c.modele.P7 = c.echelle;
    c.prete = true;
    return c;
  }

  // composantes holds a slot for every weight (DensiteContinue sizes it).
  [[gnu::always_inline]] const ComposanteMelange& Prepare(size_t j, const ApproximationsDensite& a) {
    ComposanteMelange& c = composantes[j];
    if (!c.prete) c = Faite(j, a);
    return c;
  }

  // One component at u: its density over its scale in f, or nothing (dans
  // false) where u maps beyond ±1e308; false on a failure.
  [[gnu::always_inline]] bool DensiteComposante(LigneDensite ligne, const ComposanteMelange& c, double u,
                                                double& f, bool& dans) {
    const double v = PointReduit(u, c.decalage, c.facteur, c.modele.P6, c.echelle);
    dans = !(v <= -kBorneInfinie || v >= kBorneInfinie);
    if (!dans) return true;
    ComposanteDensite cd = c.modele;
    cd.x = u;
    int16_t err = 0;
    f = ligne(cd, v, err);
    if (err < 0) return false;
    if (err == 22 || cd.nonConvergence) nonConvergence = -1;
    if (f != -1) f = vb::DivideByScale(f, std::fabs(c.echelle));
    return true;
  }

  // The mixture's density at u; false on a failure.
  [[gnu::always_inline]] bool Melange(LigneDensite ligne, const ApproximationsDensite& a, double u, double& somme) {
    somme = 0;
    const size_t m = poids.size();
    for (size_t j = 1; j < m; ++j) {
      if (!(poids[j] > 0)) continue;
      double f = 0;
      bool dans = false;
      if (!DensiteComposante(ligne, Prepare(j, a), u, f, dans)) return false;
      if (!dans) continue;
      if (m == 2) somme = f;
      else if (somme != -1) somme = f == -1 ? -1 : vb::Checked(somme + poids[j] * f);
    }
    return true;
  }

  // The ordinate from the mixture's value o at point i: the form's factor, the
  // transformation's scale, the truncation and the hazard.
  [[gnu::always_inline]] double Ordonnee(double o, const PointDensite& t, int32_t i) const {
    if (o >= 0) {
      if (t.particulier == FacteurParticulier::OrdonneeMoinsUn) o = -1;
      else if (t.particulier == FacteurParticulier::OrdonneeZero) o = 0;
      else o = vb::Checked(o * t.facteur);
      if (o >= 0) o = vb::DivideByScale(o, std::fabs(d));
    }
    if (tronc != 0 && probaDE > 1e-14 && o != -1) o = vb::Divide(o, probaDE);
    if (genre == 5) o = Hasard(o, survie[static_cast<size_t>(i)], 1e-12);
    return o;
  }

  // Marks point i; a pole at an end of the window would flatten the whole curve.
  [[gnu::always_inline]] void GardeDensite(int32_t i, double o) {
    Garde(i, o);
    if (cible >= 0 && i == 2) {
      const double o1 = courbes(1, k);
      if (o1 > 0 && o > 0 && o1 > 100 * o) courbes(1, k) = -1;
    }
    if (cible >= 0 && i == n && n >= 2) {
      const double avant = courbes(n - 1, k);
      if (avant > 0 && o > 0 && o > 100 * avant) courbes(n, k) = -1;
    }
  }

  // One component on the plain line, the common curve: every point is defined
  // and nothing folds, so a point is the component's density and the steps
  // after it, without the general loop's tests at every point.
  bool DensiteUneComposante(const ApproximationsDensite& a) {
    LigneDensite ligne = nullptr;
    if (!Ligne(ligne)) return false;
    ComposanteMelange une;
    const ComposanteMelange* composante = nullptr;
    if (poids[1] > 0) {
      une = Faite(1, a);
      composante = &une;
    }
    const PointDensite t;
    double x = x1;
    for (int32_t i = 1; i <= n; ++i, x += h) {
      double o = 0;
      if (composante) {
        double f = 0;
        bool dans = false;
        if (!DensiteComposante(ligne, *composante, x, f, dans)) return false;
        if (dans) o = f;
      }
      GardeDensite(i, Ordonnee(o, t, i));
    }
    return true;
  }

  bool DensiteContinue(const ApproximationsDensite& a) {
    LigneDensite ligne = nullptr;
    bool ligneCherchee = false;
    const bool deuxCotes = GenreDe(transfo) == GenreTransformation::DeuxCotes;
    const bool nonNegative = FamilleNonNegative(famille, c, d, P[0]->at(1), P[1]->at(1));
    if (poids.size() == 2 && transfo.empty() && tronc == 0) return DensiteUneComposante(a);
    if (composantes.size() < poids.size()) composantes.resize(poids.size());
    double x = x1;
    for (int32_t i = 1; i <= n; ++i, x += h) {
      double o = -1;
      bool defini = !(tronc != 0 && (x < D || x > E));
      PointDensite t;
      if (defini) {
        if (transfo.empty()) {
          t.u = x;
        } else {
          const double facteur = vb::Divide(1.0, d);
          t = TransformationDensite(transfo, x, PointReduit(x, vb::Checked(-c * facteur), facteur, c, d), r);
          defini = t.valide;
        }
      }
      if (defini) {
        if (!ligneCherchee) {
          ligneCherchee = true;
          if (!Ligne(ligne)) return false;
        }
        if (!Melange(ligne, a, t.u, o)) return false;
        if (deuxCotes && !(nonNegative && t.u < 0)) {
          if (t.u != 0) {
            double o2 = -1;
            if (!Melange(ligne, a, -t.u, o2)) return false;
            o = o >= 0 ? (o2 >= 0 ? o + o2 : o) : o2;
          } else if (o > 0) {
            o = 2 * o;
          }
        }
        o = Ordonnee(o, t, i);
      }
      GardeDensite(i, o);
    }
    return true;
  }

  static double Hasard(double o, double S, double seuil) {
    if (o < 0 || S <= seuil) return -1;
    o = vb::Divide(o, S);
    return o > 1e9 ? -1 : o;
  }

  bool DensiteEntiere(const ApproximationsDensite& a) {
    LigneDensite ligne = nullptr;
    bool ligneCherchee = false;
    double cumul = 0;  // the running sum of kind 4 over the points that have a value
    double x = x1;
    for (int32_t i = 1; i <= n; ++i, x += h) {
      double o = -1;
      if (!(tronc != 0 && (x < D || x > E))) {
        double somme = 0;
        for (size_t j = 1; j < poids.size(); ++j) {
          if (!(poids[j] > 0)) continue;
          double p = -1;
          if (x >= disMin && x <= disMax) {
            if (!ligneCherchee) {
              ligneCherchee = true;
              if (!Ligne(ligne)) return false;
            }
            ComposanteDensite cd = Composante(j, a);
            int16_t err = 0;
            p = ligne(cd, x, err);
            if (err < 0) return false;
            if (err == 22) nonConvergence = -1;
          }
          // A component without a probability leaves the point without one.
          if (somme == -1 || p == -1) somme = -1;
          else somme = vb::Checked(somme + poids[j] * p);
        }
        o = somme;
        if (tronc != 0 && probaDE > 1e-14 && o != -1) o = vb::Divide(o, probaDE);
        if (cible == 10 && o != -1) {
          S0 = vb::Checked(S0 + o);
          moyenne = vb::Checked(moyenne + x * o);
          S2 = vb::Checked(S2 + x * x * o);
          S3 = vb::Checked(S3 + x * x * x * o);
          S4 = vb::Checked(S4 + x * x * x * x * o);
        }
        if (genre == 4 || genre == 5) o = Hasard(o, survie[static_cast<size_t>(i)], 1e-50);
        if (genre == 4 && o != -1) {
          cumul = vb::Checked(cumul + o);
          o = cumul;
        }
      }
      Garde(i, o);
    }
    return true;
  }

  // The largest ordinate, moved off a lone spike next to it; false when the
  // curve has no positive ordinate.
  bool Sommet() {
    if (iMax == 0) return false;
    int32_t i = iMax;
    auto ord = [this](int32_t j) { return courbes(j, k); };
    if (i > 1 && ord(i - 1) > 0 && ord(i - 1) < 0.1 * M) i = i == n ? i - 1 : i + 1;
    if (i < n && ord(i + 1) > 0 && ord(i + 1) < 0.1 * M) i = i < 2 ? i + 1 : i - 1;
    M = ord(i);
    return true;
  }

  // Opened, written and closed here, on a number of its own: a caller's open
  // file keeps its number. A failure to write or close it is the call's.
  void TableTexte() {
    FichierTable table(surface.CheminTableTexte());
    if (k != 1 && k != 2 && k != 4) return table.Ferme();
    const int f = table.Numero();
    double x = minX;
    auto t = [](double v) { return FormateNombre(v, 6); };
    for (int32_t i = 1; i <= n; ++i, x += h) {
      if (k == 1) vb::Print(f, {t(x), vb::Comma, t(courbes(i, 1))});
      else if (k == 2) vb::Print(f, {t(x), vb::Comma, t(courbes(i, 1)), vb::Comma, t(courbes(i, 2))});
      else
        vb::Print(f, {t(x), vb::Comma, t(courbes(i, 1)), vb::Comma, t(courbes(i, 2)), vb::Comma,
                      t(courbes(i, 3)), vb::Comma, t(courbes(i, 4))});
    }
    table.Ferme();
  }
};

// One point of the density (the probability) of one component of a law
// with a record, on the plain line: the steps that the curve takes for that
// point, without the curve's. Answers as CalculeOrdonnees does.
class PointSimple {
 public:
  // The call is of that kind: the density kind at one point into curve 1, no
  // transformation or truncation, arrays of one component.
  static bool Admis(const LoiParCode& loi, int16_t cible, int16_t genre, int16_t courbe, const std::string& transfo,
                    int16_t tronc, const ComposantesLoi& c) {
    if (cible != -1 || genre != 1 || courbe != 1 || !transfo.empty() || tronc != 0 || loi.methode || !loi.famille)
      return false;
    for (const std::vector<double>* v : {&c.Poids, &c.Param1, &c.Param2, &c.Param3, &c.Param4, &c.NonCentre,
                                         &c.Position, &c.Echelle})
      if (v->size() != 2) return false;
    return true;
  }

  // x is a number and the transformation's scale is not 0.
  static StatutLoi Ordonnee(const Famille& famille, double disMin, double disMax, const ComposantesLoi& c, double d,
                            double x, double& ordonnee, double& maxOrdonnee, AvisCalcul& avis, TableCourbes& courbes) {
    try {
      courbes.Recree(1);
      const ResultatLoi r = OrdonneeUnComposant(famille, c, disMin, disMax, d, x, avis);
      if (r.Echoue()) return {statut_loi::Echec};
      const double o = r.valeur;
      courbes(1, 1) = o;
      // The curve's largest ordinate starts at 0.
      const double M = o > 0 ? o : 0;
      if (M > maxOrdonnee) maxOrdonnee = M;
      ordonnee = o;
      return {r.statut};
    } catch (const std::exception&) {
      return {statut_loi::Echec};
    }
  }
};

// Component 1 as its density row sees it; its arrays hold one component (the
// single point's call was told so), read without bounds. Inline in the
// single point, with ComposanteVue: the record is built where the row reads it.
[[gnu::always_inline]] inline ComposanteDensite ComposanteUnique(const Famille& famille, const ComposantesLoi& c,
                                                                 const ApproximationsDensite& a) {
  const double p[7] = {c.Param1[1], c.Param2[1], c.Param3[1], c.Param4[1], c.NonCentre[1], c.Position[1],
                       c.Echelle[1]};
  return ComposanteVue(&famille, p, &c.Param1, 1, a);
}

// The continuous curve's one-component point. Inline in the single point, as
// is the row read from the record where it has one: a call pays for its law.
[[gnu::always_inline]] inline bool Continue(const Famille& famille, const ComposantesLoi& c,
                                            const ApproximationsDensite& a, double d, double x, double& o,
                                            int16_t& nonConvergence, AvisCalcul& avis) {
  LigneDensite ligne = famille.densite;
  if (!ligne && !LigneDeLaLoi(&famille, ligne, avis)) return false;
  if (c.Poids[1] > 0) {
    ComposanteDensite cd = ComposanteUnique(famille, c, a);
    const double echelle = c.Echelle[1];
    const double facteur = vb::DivideByScale(1.0, echelle);
    const double decalage = vb::Checked(-c.Position[1] * facteur);
    const double v = PointReduit(x, decalage, facteur, c.Position[1], echelle);
    cd.x = x, cd.P6 = c.Position[1], cd.P7 = echelle;
    if (!(v <= -kBorneInfinie || v >= kBorneInfinie)) {
      int16_t err = 0;
      double f = ligne(cd, v, err);
      if (err < 0) return false;
      if (err == 22 || cd.nonConvergence) nonConvergence = -1;
      if (f != -1) f = vb::DivideByScale(f, std::fabs(echelle));
      o = f;
    }
  }
  if (o >= 0) o = vb::DivideByScale(vb::Checked(o), std::fabs(d));
  return true;
}

// The integer-valued curve's one-component point.
bool Entiere(const Famille& famille, double disMin, double disMax, const ComposantesLoi& c,
             const ApproximationsDensite& a, double x, double& o, int16_t& nonConvergence, AvisCalcul& avis) {
  if (!(c.Poids[1] > 0)) return true;
  double p = -1;
  if (x >= disMin && x <= disMax) {
    LigneDensite ligne = nullptr;
    if (!LigneDeLaLoi(&famille, ligne, avis)) return false;
    ComposanteDensite cd = ComposanteUnique(famille, c, a);
    int16_t err = 0;
    p = ligne(cd, x, err);
    if (err < 0) return false;
    if (err == 22) nonConvergence = -1;
  }
  o = p == -1 ? -1 : vb::Checked(0 + c.Poids[1] * p);
  return true;
}

// The single point of one plain component, when the call asks for one: true
// with the routine's answer in fait. Inline in each way of the call.
[[gnu::always_inline]] inline bool UnPoint(const LoiParCode& loi, const DemandeOrdonnees& q,
                                           ResultatsOrdonnees& resultats, AvisCalcul& avis, TableCourbes& Courbes,
                                           StatutLoi& fait) {
  const LoiDonnee& l = q.Loi;
  if (!PointSimple::Admis(loi, q.EcranImprimante, q.DensRepartition, q.NumeroCourbe, l.Transfo, l.CTronc,
                          l.Composantes))
    return false;
  if (l.TransEchelle == 0 || q.AbscisseUnique != q.AbscisseUnique) {
    fait = {statut_loi::Echec};
    return true;
  }
  resultats.MaxOrdonnee = q.MaxOrdonneeDepart;
  fait = PointSimple::Ordonnee(*loi.famille, q.DisMinimum, q.DisMaximum, l.Composantes, l.TransEchelle,
                               q.AbscisseUnique, resultats.OrdonneeUnique, resultats.MaxOrdonnee, avis, Courbes);
  return true;
}

// Most laws take no approximation: a point of theirs builds no arrays.
constinit const ApproximationsDensite kSansApproximation{};

}  // namespace

namespace {

// The point with the approximations of its law (prepared at every call), or
// of an integer-valued law. Out of line: the plain continuous point keeps a
// frame of its own size.
[[gnu::noinline]] ResultatLoi OrdonneeUnComposantGenerale(const Famille& famille, const ComposantesLoi& c,
                                                          double DisMinimum, double DisMaximum, double TransEchelle,
                                                          double x, AvisCalcul& avis) {
  double ordonnee = 0;
  int16_t nonConvergence = 0;
  auto point = [&](const ApproximationsDensite& a) {
    return famille.entiere ? Entiere(famille, DisMinimum, DisMaximum, c, a, x, ordonnee, nonConvergence, avis)
                           : Continue(famille, c, a, TransEchelle, x, ordonnee, nonConvergence, avis);
  };
  try {
    const bool fait = famille.approximation ? point(PrepareApproximations(&famille, c.Poids, c.Param1, c.Param2,
                                                                          c.Param3, c.Param4, c.NonCentre))
                                            : point(kSansApproximation);
    if (!fait) return {0, statut_loi::Echec};
    return {ordonnee, nonConvergence != 0 ? statut_loi::Approche : statut_loi::Succes};
  } catch (const std::exception&) {
    return {0, statut_loi::Echec};
  }
}

}  // namespace

ResultatLoi OrdonneeUnComposant(const Famille& famille, const ComposantesLoi& c, double DisMinimum,
                                double DisMaximum, double TransEchelle, double x, AvisCalcul& avis) {
  if (famille.entiere || famille.approximation || !famille.densite)
    return OrdonneeUnComposantGenerale(famille, c, DisMinimum, DisMaximum, TransEchelle, x, avis);
  double ordonnee = 0;
  int16_t nonConvergence = 0;
  try {
    if (!Continue(famille, c, kSansApproximation, TransEchelle, x, ordonnee, nonConvergence, avis))
      return {0, statut_loi::Echec};
    return {ordonnee, nonConvergence != 0 ? statut_loi::Approche : statut_loi::Succes};
  } catch (const std::exception&) {
    return {0, statut_loi::Echec};
  }
}

StatutLoi CalculeOrdonnees(const LoiParCode& loi, const DemandeOrdonnees& Demande, SurfaceOrdonnees& SurfaceDessin,
                           ResultatsOrdonnees& Resultats, TableCourbes& Courbes,
                           TableCourbesStockees& CourbesStockees, double* MomentCentre4) {
  StatutLoi unPoint;
  if (UnPoint(loi, Demande, Resultats, SurfaceDessin.avis, Courbes, unPoint)) return unPoint;
  const auto& [NumeroCourbe, EcranImprimante, DensRepartition, Loi, DisMinimum, DisMaximum, AbscisseUnique,
               Minabscisse, Maxabscisse, MaxOrdonneeDepart] = Demande;
  const auto& [Tdis, Transfo, ValTransPuissance, CTronc, ProbaD, ProbaDE, D, E, Composantes, TransPosition,
               TransEchelle] = Loi;
  const auto& [Poids, Param1, Param2, Param3, Param4, NonCentre, Position, Echelle] = Composantes;
  auto& [OrdonneeUnique, MaxOrdonnee, IntegraleCourbe, Moyenne, Variance, MomentCentre3, TropDePoints] = Resultats;
  // Set by the points whose evaluation gave an approximate value: a curve
  // computed with them says so.
  int16_t NonConvergence = 0;
  const auto calculee = [&NonConvergence] {
    return StatutLoi{NonConvergence != 0 ? statut_loi::Approche : statut_loi::Succes};
  };
  constexpr StatutLoi echec{statut_loi::Echec};
  Ordonnees o(Arguments{NumeroCourbe, EcranImprimante, DensRepartition, Tdis, Transfo, ValTransPuissance, CTronc, ProbaD,
              ProbaDE, D, E, DisMinimum, DisMaximum, SurfaceDessin, Poids,
              {&Param1, &Param2, &Param3, &Param4, &NonCentre, &Position, &Echelle}, TransPosition, TransEchelle,
              AbscisseUnique, Minabscisse, Maxabscisse, Moyenne, TropDePoints, NonConvergence, Courbes},
              loi);
  try {
    o.entier = loi.famille && loi.famille->entiere;
    if (o.entier && o.cible != 10) o.cible = o.cible == -1 ? -9 : 9;
    // One point needs no grid, whichever the code; a NaN point has no ordinate.
    if (TransEchelle == 0) return echec;
    if ((o.cible == -1 || o.cible == -9) && AbscisseUnique != AbscisseUnique) return echec;
    if (o.courbe.entiers == 0 && o.cible != -1 && o.cible != -9 && !(Maxabscisse - Minabscisse > 0)) return echec;
    MaxOrdonnee = MaxOrdonneeDepart;
    if (o.cible == 10) Moyenne = Variance = MomentCentre3 = 0;
    if (!o.Grille()) return echec;
    o.PrepareTable();
    const ApproximationsDensite a =
        PrepareApproximations(o.famille, Poids, Param1, Param2, Param3, Param4, NonCentre);
    const int16_t genre = DensRepartition;
    if (genre >= 2 || o.cible == 22) {
      if (!o.PasseCumulative()) {
        return echec;
      }
    }
    const bool densite = o.cible != 22 && (genre == 1 || genre == 5 || (genre == 4 && o.entier));
    if (densite) {
      if (genre == 4 || genre == 5) o.PrepareTable();
      o.M = 0;
      o.iMax = 0;
      const bool fait = o.entier ? o.DensiteEntiere(a) : o.DensiteContinue(a);
      if (!fait || (o.cible > 0 && !o.entier && !o.Sommet())) {
        return echec;
      }
    }
    o.survie.clear();
    if (o.M > MaxOrdonnee) MaxOrdonnee = o.M;
    if (o.cible == -1 || o.cible == -9) {
      OrdonneeUnique = Courbes(1, NumeroCourbe);
      return calculee();
    }
    // The mass summed tells how far the probabilities' own errors carry.
    if (o.cible == 10) IntegraleCourbe = o.S0;
    Variance = vb::Checked(o.S2 - Moyenne * Moyenne);
    MomentCentre3 = vb::Checked(o.S3 - 3 * Moyenne * o.S2 + 2 * Moyenne * Moyenne * Moyenne);
    if (MomentCentre4) {
      const double m = Moyenne;
      *MomentCentre4 = vb::Checked(o.S4 - 4 * m * o.S3 + 6 * m * m * o.S2 - 3 * m * m * m * m);
    }
    double I = 0;
    if (genre == 1 && o.famille && o.famille->masse &&
        o.famille->masse(Param1.at(1), Param2.at(1), Param3.at(1), Param4.at(1), NonCentre.at(1), I)) {
      IntegraleCourbe = I;
      double somme = 0;
      for (int32_t i = 1; i <= o.n; ++i) {
        double& y = Courbes(i, NumeroCourbe);
        if (y == -1) continue;
        if (I != 0) y = vb::Divide(y, I);
        somme += y;
      }
      IntegraleCourbe = vb::Checked(o.h * somme);
      SurfaceDessin.avis.push_back(Avis::Simple(FormateNombre(IntegraleCourbe, 15)));
    }
    if (o.cible == 4) o.TableTexte();
    if (o.cible == 0 && o.n >= 2) {
      CourbesStockees.resize(static_cast<size_t>(o.n) + 1);
      if (genre < 1 || genre > 5) vb::Raise(9);
      CourbesStockees[0][genre] = MaxOrdonnee;
      for (int32_t i = 1; i <= o.n; ++i) CourbesStockees[static_cast<size_t>(i)][genre] = Courbes(i, 1);
    }
    return calculee();
  } catch (const std::exception&) {
    return echec;
  }
}

StatutLoi CalculeOrdonnees(const DemandeOrdonnees& Demande, SurfaceOrdonnees& SurfaceDessin,
                           ResultatsOrdonnees& Resultats, TableCourbes& Courbes,
                           TableCourbesStockees& CourbesStockees, double* MomentCentre4) {
  const LoiParCode loi = TrouveLoi(Demande.Loi.Tdis);
  StatutLoi unPoint;
  if (UnPoint(loi, Demande, Resultats, SurfaceDessin.avis, Courbes, unPoint)) return unPoint;
  return CalculeOrdonnees(loi, Demande, SurfaceDessin, Resultats, Courbes, CourbesStockees, MomentCentre4);
}


