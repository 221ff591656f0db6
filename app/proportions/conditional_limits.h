// Conditional inference on the odds ratio psi of a 2x2 table: tail
// probabilities of one cell's count given both margins (the noncentral
// hypergeometric distribution), and the psi at which a tail reaches a target.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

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

// The psi in [XInf, XSup] where the tail Tdis equals F. ErreurEx -1: no
// starting value; 1: start at Ex itself; otherwise start from the normal
// approximation around Ex with step sqrt(Sx) (|Ex| when ErreurSx is set).
// Failure: 1e300 with Erreur -1 (never cleared).
double FrInverseImpli(const std::string& Tdis, double F, int16_t& NoXInf, double& XInf, int16_t& NoXSup,
                      double& XSup, double Ex, int16_t ErreurEx, double Sx, int16_t ErreurSx, double P, double Q,
                      double R, double S, double Delta0, int16_t& Erreur);
