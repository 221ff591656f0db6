/*
 * Draws a distribution's notation and returns it as plain text. Both overloads pass through one
 * template, so a picture box and a surface get the same layout and the same handling of errors.
 */
#include "app/plotting/sample_plot/distribution_caption.h"

#include <exception>

#include "app/distributions/evaluation/distribution_notation.h"
#include "app/support/windows/typeset_label.h"

namespace {

template <class Picture>
NotationLoi Dessine(int16_t drawMode, Picture& picture, const DemandeNotation& demande) {
  NotationLoi n = NotationEnrichie(demande);
  try {
    float largeur = 20000.0F;
    DessineTexteEnrichi(demande.indent, drawMode, largeur, 9.75F, 6.75F, n.texte, picture);
  } catch (const std::exception&) {
    n.texte.clear();
    return n;
  }
  // Simplified only now, since the drawing above needs the enriched text.
  n.texte = TexteSimpleNotation(n.texte);
  return n;
}

}  // namespace

NotationLoi NotationDistribution(int16_t drawMode, tarvo::tk::PictureBox& picture, const DemandeNotation& demande) {
  return Dessine(drawMode, picture, demande);
}

NotationLoi NotationDistribution(int16_t drawMode, tarvo::tk::Surface& picture, const DemandeNotation& demande) {
  return Dessine(drawMode, picture, demande);
}
