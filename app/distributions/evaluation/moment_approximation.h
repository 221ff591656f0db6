// Moment-matched approximations of a law given by its code: a normal, a
// scaled (possibly reflected) chi-square or a scaled F variable with the same
// first three moments.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/distributions/codes/family_record.h"

// X ≈ location + scale·Y with Y standard normal (degrees of freedom 0), χ²_ν/ν,
// or F(ν, m) for "K2" and "Fnc". Outputs are left as they were when the
// moments cannot be had or the variance is 0 (so a scale left at 0 is a failure).
void CalculeParametresApproximation(const std::string& code, double tolerance, double P1, double P2, double P3,
                                    double P4, double P5, double& location, double& echelle, double& degres,
                                    double& moyenne, double& variance);

// The approximation of one component for its law's density row, at the
// skewness below which it is a normal; its mean is not kept.
template <const std::string_view& code, double tolerance>
void ApproximationDensite(double P1, double P2, double P3, double P4, double P5, double& A1, double& A2, double& A3,
                          double& var) {
  double moyenne = 0;
  CalculeParametresApproximation(std::string(code), tolerance, P1, P2, P3, P4, P5, A1, A2, A3, moyenne, var);
}

// The approximate distribution function at x; 0 with err -1 on failure.
double RepartitionApprochee(double x, const std::string& code, double P1, double P2, double P3, double P4, double P5,
                            double tolerance, int16_t& err);
