#include "app/plotting/sample_plot/distribution_caption.h"

#include <exception>

#include "app/distributions/evaluation/distribution_notation.h"
#include "app/support/windows/typeset_label.h"

namespace {

template <class Picture>
std::string Dessine(int16_t& mode, int16_t drawMode, int16_t indent, Picture& picture, const std::string& variable,
                    const std::string& underlying, const std::string& Tdis, std::string& Transfo, double r,
                    int16_t CTronc, double a1, double a2, double a3, double a4, double a5, double c, double d,
                    double cTrans, double dTrans, int16_t decimals) {
  const std::string markup = NotationEnrichie(mode, indent, variable, underlying, Tdis, Transfo, r, CTronc, a1, a2,
                                              a3, a4, a5, c, d, cTrans, dTrans, decimals);
  try {
    float largeur = 20000.0F;
    DessineTexteEnrichi(indent, drawMode, largeur, 9.75F, 6.75F, markup, picture);
  } catch (const std::exception&) {
    return {};
  }
  return TexteSimpleNotation(markup);
}

}  // namespace

std::string NotationDistribution(int16_t& mode, int16_t drawMode, int16_t indent, tarvo::tk::PictureBox& picture,
                                 const std::string& variable, const std::string& underlying,
                                 const std::string& Tdis, std::string& Transfo, double r, int16_t CTronc, double a1,
                                 double a2, double a3, double a4, double a5, double c, double d, double cTrans,
                                 double dTrans, int16_t decimals) {
  return Dessine(mode, drawMode, indent, picture, variable, underlying, Tdis, Transfo, r, CTronc, a1, a2, a3, a4, a5,
                 c, d, cTrans, dTrans, decimals);
}

std::string NotationDistribution(int16_t& mode, int16_t drawMode, int16_t indent, tarvo::tk::Surface& picture,
                                 const std::string& variable, const std::string& underlying,
                                 const std::string& Tdis, std::string& Transfo, double r, int16_t CTronc, double a1,
                                 double a2, double a3, double a4, double a5, double c, double d, double cTrans,
                                 double dTrans, int16_t decimals) {
  return Dessine(mode, drawMode, indent, picture, variable, underlying, Tdis, Transfo, r, CTronc, a1, a2, a3, a4, a5,
                 c, d, cTrans, dTrans, decimals);
}
