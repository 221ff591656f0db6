// The distribution function of a distribution given by its code: a mixture of
// components of one family, transformed, located and scaled, truncated; or the
// p-value function of a two-sample test named by its method code.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_record.h"
#include "app/distributions/codes/law_result.h"
#include "app/distributions/evaluation/law_components.h"
#include "app/distributions/special/guarded_functions.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"

// The p-value function of a two-sample test: P1, P2 the successes and P3, P4
// the sizes of the two samples, z the hypothesised value of the compared
// parameter. The frequentist module registers its method codes here, so that
// the evaluation by code does not depend on it; an unregistered code fails.
using FonctionPValeurMethode = double (*)(const std::string& code, double z, double P1, double P2, double P3, double P4,
                                          int16_t& err);
void EnregistreMethodePValeur(std::string_view code, FonctionPValeurMethode fonction);

// A code looked up once for a curve, a table or a search: the method's p-value
// function, else the record of its law (nullptr for a code without one). A
// method with a record of its own ("GN") takes its table's domain from it.
struct LoiParCode {
  FonctionPValeurMethode methode = nullptr;
  const Famille* famille = nullptr;
  const Famille* domaine = nullptr;
};
LoiParCode TrouveLoi(const std::string& Tdis);
// Counts the registrations of method codes: a look-up kept from before one is
// stale.
uint64_t VersionMethodesPValeur();

// P(X <= x), or P(-x <= X <= x) (mode -1), P(1/x <= X <= x) (mode 1). The
// arrays are indexed from 1 (element 0 unused); m is the upper bound of poids.
// nombrePas 0 is replaced by the default and written back. The status is the
// components' flag: 0, a positive flag with a usable value (22, 9, 3), or -1
// with a value that carries no meaning.
ResultatLoi CalculeRepartition(int32_t& NombrePas, const LoiDonnee& Loi, double x, int16_t ModeIntervalle,
                               double Precision);

// The same with the code already looked up (loi is TrouveLoi(Loi.Tdis)), for
// a caller that holds the law as a record.
ResultatLoi CalculeRepartition(const LoiParCode& loi, int32_t& NombrePas, const LoiDonnee& Loi, double x,
                               int16_t ModeIntervalle, double Precision);

// Whether a call of one component at position 0 and scale 1, without
// transformation or truncation, is the plain case that RepartitionUnComposant
// answers: a continuous law with a distribution function, no interval.
// Inline: a single F asks it at every call.
inline bool RepartitionUnComposantSimple(const LoiParCode& loi, int16_t ModeIntervalle) {
  return !loi.methode && loi.famille && loi.famille->repartition && !loi.famille->entiere && ModeIntervalle == 0;
}
// CalculeRepartition of that call for one component of weight 1 and
// parameters P (P1 … P7), the same steps without the general ones: a single F
// pays for its law. tableaux holds the component's arrays (element 0 unused)
// for a law that reads them (Famille::litTableaux), else nullptr.
ResultatLoi RepartitionUnComposant(const LoiParCode& loi, int32_t& NombrePas, double x, const double (&P)[7],
                                   const ComposantesLoi* tableaux, double Precision);

// P(X > x) (mode 0 only): the laws' complements where no transformation,
// truncation or p-value method stands between, else 1 - F.
ResultatLoi CalculeComplement(int32_t& NombrePas, const std::string& Tdis, const std::string& Transfo,
                              double ValTransPuissance, int16_t CTronc, double ProbaD, double ProbaDE, double D,
                              double E, double x, const ComposantesLoi& Composantes, double TransPosition,
                              double TransEchelle, double Precision);

// A component's record, made at its first point and copied at every later
// one.
struct ComposantePreparee {
  bool prete = false;
  ComposanteRepartition modele;
  double facteur = 0, decalage = 0;  // z = v·facteur + decalage
  LigneRepartition complement = nullptr;  // the law's upper tail, when it has one
};
struct ComposantesPreparees {
  std::vector<ComposantePreparee> composantes;
  // Whether every point is the plain case (one component of a law with a
  // record, no transformation, truncation or interval), told at the first
  // point, or for the plain case at the first whose component was made; then
  // its row and weight.
  enum class Forme : uint8_t { Inconnue, Generale, Simple } forme = Forme::Inconnue;
  LigneRepartition ligne = nullptr;
  double poids = 0;
  int32_t pas = kPasRepartition;  // the law's steps where the caller gives none
};

namespace repartition_par_code {

// How many times the distribution function by code has run.
extern int64_t evaluations;

// What every evaluation does first.
inline void Commence(int32_t& NombrePas, int32_t pasParDefaut) {
  ++evaluations;
  if (NombrePas == 0) NombrePas = pasParDefaut;
}

// S plus the weighted F of one component at v, or S with -1 in err. A
// component whose family gives a negative value (its failure value, with or
// without the flag) fails, so that the final absolute value cannot turn a
// failure into a probability. What the components share comes by value: a
// copy of a record just written would stall every point. The row works on a
// copy of the component's record, so that what it writes into it never
// reaches the next point. superieure asks P(X > v); a negative scale asks the
// other tail of the law, from its complement where it has one (an
// integer-valued law's scale is its path's, which asks by superieure).
inline double AjouteLigne(double S, LigneRepartition ligne, LigneRepartition complement, ComposanteRepartition& c,
                          double poids, bool entier, int16_t& err, bool superieure = false) {
  const bool haut = entier ? superieure : (c.P7 < 0) != superieure;
  const bool direct = haut && complement;
  double F = direct ? complement(c, err) : ligne(c, err);
  if (err == -1 || !(F >= 0)) {
    err = -1;
    return S;
  }
  if (haut != direct) F = 1 - F;
  return vb::Checked(S + F * poids);
}

// The same from a kept record, at v.
inline double Ajoute(double S, LigneRepartition ligne, const ComposantePreparee& p, double poids, double v,
                     bool entier, double acc, double transEchelle, int32_t& nombrePas, int16_t& err,
                     bool superieure = false) {
  ComposanteRepartition c = p.modele;
  c.acc = acc;
  c.transEchelle = transEchelle;
  c.nombrePas = &nombrePas;
  c.v = v;
  c.z = entier ? v : PointReduit(v, p.decalage, p.facteur, c.P6, c.P7);
  return AjouteLigne(S, ligne, p.complement, c, poids, entier, err, superieure);
}

// The result for the sum S and the components' flag.
inline ResultatLoi Probabilite(double S, int16_t Erreur) {
  // 1 is the failure some routines report; the other positive flags (22, 9,
  // 3) come with a usable value and stay for the caller to read.
  if (Erreur == statut_loi::EchecRoutine) Erreur = statut_loi::Echec;
  S = vb::Checked(std::fabs(S));
  // Families that take a parameter outside its range can return a "probability"
  // far above 1 with a clear flag; rounding above 1 is kept at 1.
  if (S > 1 + 1e-6) vb::Raise(6);
  return {std::min(S, 1.0), Erreur};
}

}  // namespace repartition_par_code

// The two ways of the call below: a point of a call told plain, and any other.
// Inline, so that a curve or a search runs a plain point in its own loop.
inline ResultatLoi RepartitionSimple(const ComposantesPreparees& preparees, int32_t& NombrePas, double x,
                                     double Precision, double TransEchelle, bool superieure = false) {
  using namespace repartition_par_code;
  Commence(NombrePas, preparees.pas);
  int16_t Erreur = statut_loi::Succes;
  try {
    const double S = Ajoute(0, preparees.ligne, preparees.composantes[1], preparees.poids, x, false, Precision,
                            TransEchelle, NombrePas, Erreur, superieure);
    return Probabilite(S, Erreur);
  } catch (const std::exception&) {
    return {0, statut_loi::Echec};
  }
}
ResultatLoi RepartitionPreparee(const LoiParCode& loi, ComposantesPreparees& preparees, int32_t& NombrePas,
                                const LoiDonnee& Loi, double x, int16_t ModeIntervalle, double Precision,
                                bool superieure = false);

// The same again, for a curve or a search that calls it with one code and the
// same law but x at every point: preparees starts empty and keeps the
// records. Inline, so that a plain point does not pass what it does not read.
inline ResultatLoi CalculeRepartition(const LoiParCode& loi, ComposantesPreparees& preparees, int32_t& NombrePas,
                                      const LoiDonnee& Loi, double x, int16_t ModeIntervalle, double Precision,
                                      bool superieure = false) {
  if (preparees.forme == ComposantesPreparees::Forme::Simple) [[likely]]
    return RepartitionSimple(preparees, NombrePas, x, Precision, Loi.TransEchelle, superieure);
  return RepartitionPreparee(loi, preparees, NombrePas, Loi, x, ModeIntervalle, Precision, superieure);
}

// How many times the distribution function by code has run: the cost measure
// of the searches built on it.
int64_t EvaluationsRepartition();
