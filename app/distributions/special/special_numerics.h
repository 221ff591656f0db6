// Numeric routines of the support module that a single caller each uses, and
// the reading of a typed list of numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The integrand of the characteristic-function inversion for a weighted sum of
// three gamma-type terms (scales g, h, l; shapes m, o, r), in t itself. 0 at t = 0;
// a floating-point fault gives 0 with err -1.
double IntegrandeInversionCaracteristiqueDirecte(double t, double g, double h, double l, double m, double o,
                                                 double r, int16_t& err);

// P(T_nu <= -sqrt(nu)·cot(phi)) by the finite trigonometric series of Student's law.
// Below F = 0.01 the series' remainder gives F, so that the lower tail keeps
// its digits.
double RepartitionAngleStudent(double phi, double nu, int16_t& err);
// P(Φ > φ) of the same law, the upper tail computed directly; 0 from the
// bound of its support on, as F is 1 there.
double ComplementAngleStudent(double phi, double nu, int16_t& err);

// The message a window shows for status -1 of LitListeNombres, in both languages.
inline constexpr const char* kTexteErreurListe = "erreur dans les données...";

// The numbers typed in text, stored at values[first], values[first + 1] ...
// (values is resized to end with the last one; lower elements are kept). text
// is trimmed and rewritten in place; status 1 for an empty text, -1 after a
// fault (for the window to show kTexteErreurListe, its default pointer back
// first), else unchanged.
void LitListeNombres(std::vector<double>& values, std::string& text, int16_t first, int16_t& status);
