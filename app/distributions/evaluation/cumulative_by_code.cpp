#include "app/distributions/evaluation/cumulative_by_code.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/special/guarded_functions.h"
#include "app/distributions/codes/last_lookup.h"
#include "app/distributions/evaluation/variable_transformations.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"

using repartition_par_code::Ajoute;
using repartition_par_code::AjouteLigne;
using repartition_par_code::Commence;
using repartition_par_code::Probabilite;

namespace {

std::map<std::string, FonctionPValeurMethode, std::less<>>& MethodesPValeur() {
  static std::map<std::string, FonctionPValeurMethode, std::less<>> methodes;
  return methodes;
}

// Counts the registrations: a look-up remembered from before one is stale.
uint64_t VersionMethodes = 0;

struct Melange {
  const std::vector<double>& poids;
  const std::vector<double>* P[7];
};

// The record of component i as the arrays give it.
ComposanteRepartition Lit(const Melange& m, size_t i) {
  ComposanteRepartition c;
  c.poids = &m.poids;
  c.param1 = m.P[0];
  c.param2 = m.P[1];
  c.P1 = m.P[0]->at(i); c.P2 = m.P[1]->at(i); c.P3 = m.P[2]->at(i); c.P4 = m.P[3]->at(i);
  c.P5 = m.P[4]->at(i); c.P6 = m.P[5]->at(i); c.P7 = m.P[6]->at(i);
  return c;
}

// The record of component i with its location and scale; a component the
// law cannot take is a run-time error.
ComposantePreparee Prepare(const Famille& famille, const Melange& m, size_t i, bool entier) {
  ComposantePreparee p;
  p.modele = Lit(m, i);
  const ComposanteRepartition& c = p.modele;
  if (!ComposanteAdmise(famille, c.P1, c.P2, c.P3, c.P4, c.P5, c.P6, c.P7)) vb::Raise(vb::err::InvalidArgument);
  if (!entier) {
    p.facteur = vb::DivideByScale(1.0, p.modele.P7);
    p.decalage = vb::Checked(-p.modele.P6 * p.facteur);
  }
  p.complement = famille.complement;
  p.prete = true;
  return p;
}

// The kept record of component i, made at its first use; a preparation that
// fails is made again at the next point, which fails as it would have.
const ComposantePreparee& Preparee(std::vector<ComposantePreparee>& preparees, const Famille& famille,
                                   const Melange& m, size_t i, bool entier) {
  ComposantePreparee& p = preparees[i];
  if (!p.prete) p = Prepare(famille, m, i, entier);
  return p;
}

// Where the components' values stand off the integers; components whose
// values lie on different grids have no one value below a point.
double OrigineCommune(const Famille& famille, const Melange& m) {
  if (!famille.origine) return 0;
  double origine = std::nan("");
  for (size_t i = 1; i < m.poids.size(); ++i) {
    if (!(m.poids[i] > 0)) continue;
    const ComposanteRepartition c = Lit(m, i);
    const double o = famille.origine(c.P1, c.P2, c.P3, c.P4, c.P5);
    if (origine == origine && o != origine) vb::Raise(vb::err::InvalidArgument);
    origine = o;
  }
  return origine == origine ? origine : 0;
}

// A point moved and scaled back to a value of a law whose values are its
// list (v[1], v[2] … sorted) comes a rounding off it: within that it is the
// value.
double SurLaListe(double z, const std::vector<double>& v) {
  if (v.size() < 2) return z;
  const auto i = std::lower_bound(v.begin() + 1, v.end(), z);
  const double jeu = 1e-12 * (1 + std::fabs(z));
  if (i != v.end() && *i - z <= jeu) return *i;
  if (i != v.begin() + 1 && z - *(i - 1) <= jeu) return *(i - 1);
  return z;
}

// The greatest value of the list below z, where P(V >= z) = P(V > that
// value); below the first, a point below them all.
double ListeAvant(double z, const std::vector<double>& v) {
  if (v.size() < 2) return z;
  const auto i = std::lower_bound(v.begin() + 1, v.end(), z);
  return i == v.begin() + 1 ? -HUGE_VAL : *(i - 1);
}

// One pass over the components at v: the weighted sum, or -1 in err at the
// first component that fails.
double Passe(const Famille& famille, const Melange& m, ComposantesPreparees* preparees, double v, bool entier,
             double acc, double transEchelle, int32_t& nombrePas, int16_t& err, bool superieure = false) {
  const LigneRepartition ligne = famille.repartition;
  double S = 0;
  const size_t n = m.poids.size();
  std::vector<ComposantePreparee>* liste = preparees ? &preparees->composantes : nullptr;
  if (liste && liste->size() < n) liste->resize(n);
  for (size_t i = 1; i < n; ++i) {
    if (!(m.poids[i] > 0)) continue;
    if (liste)
      S = Ajoute(S, ligne, Preparee(*liste, famille, m, i, entier), m.poids[i], v, entier, acc, transEchelle,
                 nombrePas, err, superieure);
    else
      S = Ajoute(S, ligne, Prepare(famille, m, i, entier), m.poids[i], v, entier, acc, transEchelle, nombrePas, err,
                 superieure);
    if (err == -1) return S;
  }
  return S;
}

}  // namespace

int64_t repartition_par_code::evaluations = 0;

int64_t EvaluationsRepartition() { return repartition_par_code::evaluations; }

void EnregistreMethodePValeur(std::string_view code, FonctionPValeurMethode fonction) {
  MethodesPValeur()[std::string(code)] = fonction;
  ++VersionMethodes;
}

uint64_t VersionMethodesPValeur() { return VersionMethodes; }

namespace {

LoiParCode Cherche(std::string_view code) {
  LoiParCode loi;
  // A method code is never looked up in the registry.
  const auto it = MethodesPValeur().find(code);
  if (it != MethodesPValeur().end()) {
    loi.methode = it->second;
    loi.domaine = TrouveFamille(code);
  } else {
    loi.famille = TrouveFamille(code);
  }
  return loi;
}

}  // namespace

LoiParCode TrouveLoi(const std::string& Tdis) {
  // The answer for the last code, kept while no method is registered. The
  // Burr types' codes are filled at start-up and change with the language,
  // so a Burr record, or no record, is looked up again.
  constinit thread_local DerniereRecherche<LoiParCode> derniere{};
  const LoiParCode loi = derniere(Tdis, VersionMethodes, Cherche);
  if (!loi.methode && (!loi.famille || loi.famille->typeBurr != 0)) return Cherche(Tdis);
  return loi;
}

ResultatLoi CalculeRepartition(int32_t& NombrePas, const LoiDonnee& Loi, double x, int16_t ModeIntervalle,
                               double Precision) {
  return CalculeRepartition(TrouveLoi(Loi.Tdis), NombrePas, Loi, x, ModeIntervalle, Precision);
}

namespace {

bool Entiere(const LoiParCode& loi) { return loi.famille && loi.famille->entiere; }

int32_t PasParDefaut(const LoiParCode& loi) { return loi.famille ? loi.famille->pasRepartition : kPasRepartition; }

// A continuous law's components alone between x and the value: each gives
// either tail of its own.
bool QueuesDirectes(const LoiParCode& loi, const std::string& Transfo, int16_t CTronc, int16_t ModeIntervalle) {
  return !loi.methode && !Entiere(loi) && Transfo.empty() && CTronc == 0 && ModeIntervalle == 0;
}

ResultatLoi Repartition(const LoiParCode& loi, ComposantesPreparees* preparees, int32_t& NombrePas,
                        const LoiDonnee& Loi, double x, int16_t ModeIntervalle, double Precision,
                        bool superieure = false) {
  const auto& [Tdis, Transfo, ValTransPuissance, CTronc, ProbaD, ProbaDE, D, E, Composantes, TransPosition,
               TransEchelle] = Loi;
  const auto& [Poids, Param1, Param2, Param3, Param4, NonCentre, Position, Echelle] = Composantes;
  const bool directes = QueuesDirectes(loi, Transfo, CTronc, ModeIntervalle);
  if (superieure && !directes) {
    const ResultatLoi F = Repartition(loi, preparees, NombrePas, Loi, x, ModeIntervalle, Precision);
    return F.Echoue() ? F : ResultatLoi{1 - F.valeur, F.statut};
  }
  // A negative scale of X asks the other tail of each component.
  const bool haut = directes && superieure != (TransEchelle < 0);
  Commence(NombrePas, PasParDefaut(loi));
  int16_t Erreur = statut_loi::Succes;
  const Melange m{Poids, {&Param1, &Param2, &Param3, &Param4, &NonCentre, &Position, &Echelle}};
  // Every comparison with a NaN point is false: it would pass for a point below the support.
  if (x != x) return {0, statut_loi::Echec};
  try {
    double S = 0;
    if (Entiere(loi)) {
      if (CTronc != 0) {
        if (D - x > 1e-14) return {0, Erreur};
        if (x - E + 1 > 1e-14) return {1, Erreur};
      }
      const Famille* famille = loi.famille;
      if (!famille || !famille->repartition) return {0, statut_loi::Echec};
      const auto [c, d] = DeplacementDeLaLoiEntiere(Composantes, TransPosition, TransEchelle);
      const double facteur = vb::Divide(1.0, d);
      double z = TransformationAffine(x, vb::Checked(-c * facteur), facteur);
      // X = c + d·V with d < 0: P(X <= x) = P(V >= z) = P(V > v) for v the
      // law's value below z (⌈z⌉ - 1 for whole values), from the components'
      // own upper tails when their weights add up to 1 (a mixture's upper
      // tail is then theirs, weighted), else 1 - F(v).
      if (famille->courbe.liste) {
        // The values are the list (the data, sorted), where F steps already.
        if (c != 0 || d != 1) z = SurLaListe(z, Param1);
        if (d < 0) z = ListeAvant(z, Param1);
      } else {
        const double origine = OrigineCommune(*famille, m);
        if (c != 0 || d != 1) z = SurLesValeurs(z, origine);
        z = d < 0 ? ValeurAvant(z, origine) : ValeurAuPlus(z, origine);
      }
      double total = 0;
      for (size_t i = 1; i < Poids.size(); ++i) total += Poids[i] > 0 ? Poids[i] : 0;
      const bool superieure = d < 0 && famille->complement && std::fabs(total - 1) <= 1e-12;
      S = Passe(*famille, m, preparees, z, true, Precision, TransEchelle, NombrePas, Erreur, superieure);
      if (Erreur >= 0 && d < 0 && !superieure && S >= 0) S = 1 - S;
      if (CTronc != 0) S = vb::Divide(S - ProbaD, ProbaDE);
    } else {
      const FonctionPValeurMethode methode = loi.methode;
      const LigneRepartition ligne = loi.famille ? loi.famille->repartition : nullptr;
      const bool demandeIntervalle = ModeIntervalle == -1 || ModeIntervalle == 1;
      bool intervalle = demandeIntervalle;
      double L = 0;
      if (ModeIntervalle == -1) {
        if (x <= 0) return {0, Erreur};
        L = -x;
      } else if (ModeIntervalle == 1) {
        if (x <= 1) return {0, Erreur};
        L = vb::Divide(1.0, x);
      }
      if (CTronc != 0) {
        if (!intervalle) {
          if (D - x > 1e-14) return {0, Erreur};
          if (x - E > 1e-14) return {1, Erreur};
        } else {
          x = std::clamp(x, D, E);
          L = std::clamp(L, D, E);
        }
      }
      if (!ligne && !methode) return {0, statut_loi::Echec};
      // A method code's p-value function at the hypothesised value x.
      auto evalue = [&](double v, int16_t& err) -> double {
        if (!methode)
          return Passe(*loi.famille, m, preparees, v, false, Precision, TransEchelle, NombrePas, err, haut);
        const double x1 = Param1.at(1), x2 = Param2.at(1), n1 = Param3.at(1), n2 = Param4.at(1);
        if (x1 != x1 || x2 != x2 || n1 != n1 || n2 != n2) vb::Raise(vb::err::InvalidArgument);
        // An impossible table has no p-value, as its quantile says.
        if (loi.domaine && !ComposanteAdmise(*loi.domaine, x1, x2, n1, n2, NonCentre.at(1), Position.at(1),
                                             Echelle.at(1)))
          vb::Raise(vb::err::InvalidArgument);
        const double p = methode(Tdis, v, x1, x2, n1, n2, err);
        if (err == -1 || !(p >= 0)) err = -1;
        return p;
      };
      PointTransforme t;
      t.v = x;
      double xPrime = x;
      if (!Transfo.empty()) {
        const double facteur = vb::Divide(1.0, TransEchelle);
        xPrime = PointReduit(x, vb::Checked(-TransPosition * facteur), facteur, TransPosition, TransEchelle);
        t = InverseTransformation(Transfo, xPrime, ValTransPuissance);
        if (t.genre == GenreTransformation::DeuxCotes || ModeIntervalle == -1) {
          intervalle = true;
          L = -t.v;
        }
      }
      if (t.sousSupport) {
        S = 0;
      } else {
        const double P1 = evalue(t.v, Erreur);
        double P = P1;
        bool deuxPasses = false;
        if (Erreur >= 0) {
          const bool cote = t.genre == GenreTransformation::SigneCoupe && t.cote != 0;
          if (cote || intervalle) {
            int16_t err2 = 0;
            P = evalue(cote ? t.coupure : L, err2);
            if (err2 == -1 || (err2 > 0 && Erreur == 0)) Erreur = err2;
            deuxPasses = true;
          }
        }
        if (Erreur >= 0) {
          if (t.genre == GenreTransformation::Complement) P = (deuxPasses ? P1 : 0.0) + 1 - P;
          // With r < 0, X decreases: the two values change places.
          const double Pv = t.decroissante ? P : P1, Pc = t.decroissante ? P1 : P;
          if (t.genre == GenreTransformation::SigneCoupe && t.cote == 1) P = 1 - Pv + Pc;
          if (t.genre == GenreTransformation::SigneCoupe && t.cote == 2) P = Pc - Pv;
          if (intervalle) P = P1 - P;
        }
        if (t.genre == GenreTransformation::Repliee) {
          P = P / 2;
          P = xPrime == 0 ? 0.5 : (xPrime < 0 ? 0.5 - P : 0.5 + P);
        }
        if (t.puissanceNegative) P = 1 - P;
        S = P;
      }
      if (!directes && Erreur >= 0 && TransEchelle < 0 && S >= 0) S = 1 - S;
      // Under truncation a two-sided value is already a difference of F.
      if (CTronc != 0) S = demandeIntervalle ? vb::Divide(S, ProbaDE) : vb::Divide(S - ProbaD, ProbaDE);
    }
    return Probabilite(S, Erreur);
  } catch (const std::exception&) {
    return {0, statut_loi::Echec};
  }
}

// A call with every point in the plain case: one component of weight above 0
// of a law with a record, no transformation (a negative scale of it would
// complement), no truncation, no interval.
bool CasSimple(const LoiParCode& loi, const std::string& Transfo, int16_t CTronc, int16_t ModeIntervalle,
               const std::vector<double>& Poids, double TransEchelle) {
  return !loi.methode && loi.famille && loi.famille->repartition && !Entiere(loi) && Transfo.empty() && CTronc == 0 &&
         ModeIntervalle == 0 && Poids.size() == 2 && Poids[1] > 0 && !(TransEchelle < 0);
}

}  // namespace

ResultatLoi CalculeRepartition(const LoiParCode& loi, int32_t& NombrePas, const LoiDonnee& Loi, double x,
                               int16_t ModeIntervalle, double Precision) {
  return Repartition(loi, nullptr, NombrePas, Loi, x, ModeIntervalle, Precision);
}

ResultatLoi RepartitionUnComposant(const LoiParCode& loi, int32_t& NombrePas, double x, const double (&P)[7],
                                   const ComposantesLoi* tableaux, double Precision) {
  Commence(NombrePas, PasParDefaut(loi));
  int16_t Erreur = statut_loi::Succes;
  if (x != x) return {0, statut_loi::Echec};
  try {
    // The steps of Prepare and Ajoute on the one record, built in place:
    // a single F pays for its law, not for copies of its component.
    const Famille& famille = *loi.famille;
    // Every field given: the record is written once, not cleared first. The
    // checks read it, so that the parameters are not kept a second time
    // around the law's domain.
    ComposanteRepartition c{.z = 0, .v = x, .P1 = P[0], .P2 = P[1], .P3 = P[2], .P4 = P[3], .P5 = P[4], .P6 = P[5],
                            .P7 = P[6], .acc = Precision, .transEchelle = 1,
                            .poids = tableaux ? &tableaux->Poids : nullptr,
                            .param1 = tableaux ? &tableaux->Param1 : nullptr,
                            .param2 = tableaux ? &tableaux->Param2 : nullptr, .nombrePas = &NombrePas};
    if (!ComposanteAdmise(famille, c.P1, c.P2, c.P3, c.P4, c.P5, c.P6, c.P7)) vb::Raise(vb::err::InvalidArgument);
    const double facteur = vb::DivideByScale(1.0, c.P7);
    c.z = PointReduit(x, vb::Checked(-c.P6 * facteur), facteur, c.P6, c.P7);
    const double S = AjouteLigne(0, famille.repartition, famille.complement, c, 1, false, Erreur);
    return Probabilite(S, Erreur);
  } catch (const std::exception&) {
    return {0, statut_loi::Echec};
  }
}

ResultatLoi CalculeComplement(int32_t& NombrePas, const std::string& Tdis, const std::string& Transfo,
                              double ValTransPuissance, int16_t CTronc, double ProbaD, double ProbaDE, double D,
                              double E, double x, const ComposantesLoi& Composantes, double TransPosition,
                              double TransEchelle, double Precision) {
  return Repartition(TrouveLoi(Tdis), nullptr, NombrePas,
                     {Tdis, Transfo, ValTransPuissance, CTronc, ProbaD, ProbaDE, D, E, Composantes, TransPosition,
                      TransEchelle},
                     x, 0, Precision, true);
}

ResultatLoi RepartitionPreparee(const LoiParCode& loi, ComposantesPreparees& preparees, int32_t& NombrePas,
                                const LoiDonnee& Loi, double x, int16_t ModeIntervalle, double Precision,
                                bool superieure) {
  const ResultatLoi S = Repartition(loi, &preparees, NombrePas, Loi, x, ModeIntervalle, Precision, superieure);
  const std::vector<double>& Poids = Loi.Composantes.Poids;
  // Told once the component is made: until then each point prepares it.
  using Forme = ComposantesPreparees::Forme;
  if (preparees.forme == Forme::Inconnue) {
    if (!CasSimple(loi, Loi.Transfo, Loi.CTronc, ModeIntervalle, Poids, Loi.TransEchelle)) {
      preparees.forme = Forme::Generale;
    } else if (preparees.composantes.size() == 2 && preparees.composantes[1].prete) {
      preparees.forme = Forme::Simple;
      preparees.ligne = loi.famille->repartition;
      preparees.pas = loi.famille->pasRepartition;
      preparees.poids = Poids[1];
    }
  }
  return S;
}
