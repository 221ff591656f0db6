// The distribution function of a distribution given by its code: a mixture of
// components of one family, transformed, located and scaled, truncated; or the
// p-value function of a two-sample test named by its method code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/family_record.h"
#include "app/distributions/evaluation/law_components.h"

// The p-value function of a two-sample test: P1, P2 the successes and P3, P4
// the sizes of the two samples, z the hypothesised value of the compared
// parameter. The frequentist module registers its method codes here, so that
// the evaluation by code does not depend on it; an unregistered code fails.
using FonctionPValeurMethode = double (*)(const std::string& code, double z, double P1, double P2, double P3, double P4,
                                          int16_t& err);
void EnregistreMethodePValeur(std::string_view code, FonctionPValeurMethode fonction);

// A code looked up once for a curve, a table or a search: the method's p-value
// function, else the record of its law (nullptr for a code without one).
struct LoiParCode {
  FonctionPValeurMethode methode = nullptr;
  const Famille* famille = nullptr;
};
LoiParCode TrouveLoi(const std::string& Tdis);

// P(X <= x), or P(-x <= X <= x) (mode -1), P(1/x <= X <= x) (mode 1). The
// arrays are indexed from 1 (element 0 unused); m is the upper bound of poids.
// nombrePas 0 is replaced by the default and written back. Erreur leaves as 0
// or -1; with -1 the value carries no meaning.
double CalculeRepartition(int32_t& NombrePas, const std::string& Tdis, const std::string& Transfo,
                          double ValTransPuissance, int16_t CTronc, double ProbaD, double ProbaDE, double D, double E,
                          double x, int16_t ModeIntervalle, const ComposantesLoi& Composantes, double TransPosition,
                          double TransEchelle, double Precision, int16_t& Erreur);
// The same with the component vectors one by one.
double CalculeRepartition(int32_t& NombrePas, const std::string& Tdis, const std::string& Transfo,
                          double ValTransPuissance, int16_t CTronc, double ProbaD, double ProbaDE, double D, double E,
                          double x, int16_t ModeIntervalle, const std::vector<double>& Poids,
                          const std::vector<double>& Param1, const std::vector<double>& Param2,
                          const std::vector<double>& Param3, const std::vector<double>& Param4,
                          const std::vector<double>& NonCentre, const std::vector<double>& Position,
                          const std::vector<double>& Echelle, double TransPosition, double TransEchelle,
                          double Precision, int16_t& Erreur);

// The same with the code already looked up (loi is TrouveLoi(Tdis)).
double CalculeRepartition(const LoiParCode& loi, int32_t& NombrePas, const std::string& Tdis,
                          const std::string& Transfo, double ValTransPuissance, int16_t CTronc, double ProbaD,
                          double ProbaDE, double D, double E, double x, int16_t ModeIntervalle,
                          const ComposantesLoi& Composantes, double TransPosition, double TransEchelle,
                          double Precision, int16_t& Erreur);

// A component's record, made at its first point and copied at every later
// one.
struct ComposantePreparee {
  bool prete = false;
  ComposanteRepartition modele;
  double facteur = 0, decalage = 0;  // z = v·facteur + decalage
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
};

// The two ways of the call below: a point of a call told plain, and any other.
double RepartitionSimple(const ComposantesPreparees& preparees, int32_t& NombrePas, const std::string& Tdis, double x,
                         double Precision, double TransEchelle, int16_t& Erreur);
double RepartitionPreparee(const LoiParCode& loi, ComposantesPreparees& preparees, int32_t& NombrePas,
                           const std::string& Tdis, const std::string& Transfo, double ValTransPuissance,
                           int16_t CTronc, double ProbaD, double ProbaDE, double D, double E, double x,
                           int16_t ModeIntervalle, const ComposantesLoi& Composantes, double TransPosition,
                           double TransEchelle, double Precision, int16_t& Erreur);

// The same again, for a curve or a search that calls it with one code and the
// same arguments but x at every point: preparees starts empty and keeps the
// records. Inline, so that a plain point does not pass what it does not read.
inline double CalculeRepartition(const LoiParCode& loi, ComposantesPreparees& preparees, int32_t& NombrePas,
                                 const std::string& Tdis, const std::string& Transfo, double ValTransPuissance,
                                 int16_t CTronc, double ProbaD, double ProbaDE, double D, double E, double x,
                                 int16_t ModeIntervalle, const ComposantesLoi& Composantes, double TransPosition,
                                 double TransEchelle, double Precision, int16_t& Erreur) {
  if (preparees.forme == ComposantesPreparees::Forme::Simple) [[likely]]
    return RepartitionSimple(preparees, NombrePas, Tdis, x, Precision, TransEchelle, Erreur);
  return RepartitionPreparee(loi, preparees, NombrePas, Tdis, Transfo, ValTransPuissance, CTronc, ProbaD, ProbaDE, D, E,
                             x, ModeIntervalle, Composantes, TransPosition, TransEchelle, Precision, Erreur);
}

// How many times the distribution function by code has run: the cost measure
// of the searches built on it.
int64_t EvaluationsRepartition();
