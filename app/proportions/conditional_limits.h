// Conditional inference on the odds ratio psi of a 2x2 table: tail
// probabilities of one cell's count given both margins (the noncentral
// hypergeometric distribution), and the psi at which a tail reaches a target.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/distributions/codes/law_result.h"

// The question asked after 50 iterations of FrInverseImpli, with the
// arguments of DemandeConfirmation; set by the proportions window. Unset, the
// answer is No.
extern std::function<int16_t(int16_t question, int16_t title, const std::string& text1,
                             const std::string& text2, int16_t buttons)>
    QuestionProportions;

// InfSup 1 the lower tail, 2 the upper; ExclInclMid 0 exclusive, 1 inclusive,
// 2 mid-p. N11 is the observed count, E and F the margins holding it, N the
// total. Rho <= 0 and Rho >= 1e10 give the tails of the point mass at the
// lowest or the highest count. Failure: -1 with ErreurHCL -1.
double HCL(int16_t InfSup, int16_t ExclInclMid, double Rho, double N11, double E, double F, double N,
           int16_t& ErreurHCL);

// The tail named by Tdis ("infexc", "infinc", "infmid", "supexc", "supinc",
// "supmid") at psi = X, non-decreasing in X; 0 for any other code. P, Q, R, S
// are N11, E, F, N of HCL.
double FrDirecteImpli(const std::string& Tdis, double X, double P, double Q, double R, double S, int16_t& Ierr);

// A search of the psi in [XInf, XSup] where the tail Tdis equals F. NoXInf
// and NoXSup set mark an unbounded end (as a bound beyond ±1e100 does).
// ErreurEx -1: no starting value; 1: start at Ex itself; otherwise start from
// the normal approximation around Ex with step sqrt(Sx) (|Ex| when ErreurSx is
// set). P, Q, R, S as FrDirecteImpli takes them; the tolerance from Delta0.
struct DemandeInverseImpli {
  std::string Tdis{};
  double F = 0;
  int16_t NoXInf = 0;
  double XInf = 0;
  int16_t NoXSup = 0;
  double XSup = 0, Ex = 0;
  int16_t ErreurEx = 0;
  double Sx = 0;
  int16_t ErreurSx = 0;
  double P = 0, Q = 0, R = 0, S = 0, Delta0 = 0;
};

// The psi found. Failure: 1e300 with the status -1.
ResultatLoi FrInverseImpli(const DemandeInverseImpli& demande);
