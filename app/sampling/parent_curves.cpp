/*
 * Gives each parent's support and writes an axis end so that it cannot be mistaken for the
 * support's own end.
 */
#include "app/sampling/parent_curves.h"

#include "app/support/number_display.h"

std::pair<double, double> SupportParente(const DescripteurLoi& d) {
  if (d.code == "Uni") return {d.location, d.location + d.scale};
  if (d.code == "Exp" || d.code == "Gamma" || d.code == "kh2") return {d.location, 1e100};
  return {-1e100, 1e100};
}

std::string TexteBoutAxe(double bout, double borneSupport, int16_t decimales) {
  int16_t d = decimales;
  // With decimales = 2, the end 0.004 and the bound 0 read alike; at 3 they differ and the loop
  // stops. Equal values never stop it, hence the 15 below.
  for (; d <= 15; ++d)
    if (bout != borneSupport && FormateNombre(bout, static_cast<int16_t>(-d)) !=
                                    FormateNombre(borneSupport, static_cast<int16_t>(-d)))
      break;
  if (d > 15) d = 15;
  return FormateNombre(bout, static_cast<int16_t>(-d));
}
