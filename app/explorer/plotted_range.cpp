/*
 * Works out what is shown around a distribution curve: the plotted range and its end texts, the
 * handling of drawn samples, and the marking of a statement along the axis. The functions keep no
 * state; what must last between calls is held by the caller and passed in. The range has to be
 * settled, and widened if it collapsed, before a statement is marked, since positions are
 * fractions of its width.
 */
#include "app/explorer/plotted_range.h"

#include <algorithm>
#include <cmath>

#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

double RegleAxePersonnalise(PlageTracee& p, bool axePersonnalise, double inf, double sup, int typeCourbe,
                            const std::array<double, 6>& OrdonneesMax) {
  if (!axePersonnalise) {
    p.AbscisseMinPersonnelle = p.AbscisseMin;
    p.AbscisseMaxPersonnelle = p.AbscisseMax;
    return 0;
  }
  p.EchecBornes = false;
  // Each chosen end is tested against the opposite end of the support. On [0, 1] a chosen minimum
  // of 2 falls back to the computed one, while -5 is kept.
  if (p.AbscisseMinPersonnelle > sup) p.AbscisseMinPersonnelle = p.AbscisseMin;
  if (p.AbscisseMaxPersonnelle < inf) p.AbscisseMaxPersonnelle = p.AbscisseMax;
  p.AbscisseMin = p.AbscisseMinPersonnelle;
  p.AbscisseMax = p.AbscisseMaxPersonnelle;
  // Only these curve types have a kept ordinate maximum; the others return 0.
  const bool ordonneeGardee = typeCourbe == 1 || typeCourbe == 4 || typeCourbe == 5;
  return ordonneeGardee ? OrdonneesMax[size_t(typeCourbe)] : 0;
}

void ElargitPlageDiscrete(double& AbscisseMin, double& AbscisseMax, double inf, double sup) {
  if (AbscisseMin != AbscisseMax) return;
  // With a support ending at 10, the range [10, 10] becomes [9, 10]. If the support holds a single
  // value there is no step to either side, and 0.1 is added only to give the axis a width.
  if (AbscisseMax + 1 > sup) {
    if (AbscisseMin - 1 >= inf)
      AbscisseMin -= 1;
    else
      AbscisseMax += 0.1;
  } else {
    AbscisseMax += 1;
  }
}

std::pair<std::string, std::string> TextesBornesAxe(double AbscisseMin, double AbscisseMax, bool discrete,
                                                    int decimalesLimite) {
  if (discrete) return {vb::CStr(AbscisseMin), vb::CStr(AbscisseMax)};
  return {FormateSansExposant(AbscisseMin, int16_t(decimalesLimite)),
          FormateSansExposant(AbscisseMax, int16_t(decimalesLimite))};
}

std::pair<std::string, std::string> TextesBornesReseau(double gauche, double droite, int decimalesLimite) {
  std::string g, d;
  // Each end gets its own number of decimals, and the search stops at the first text that shows
  // more than 0. An end that is exactly 0 runs through to 15 and keeps the last text.
  for (int k = decimalesLimite; k <= 15; ++k) {
    g = FormateNombre(gauche, int16_t(-k));
    if (g != "0") break;
  }
  for (int k = decimalesLimite; k <= 15; ++k) {
    d = FormateNombre(droite, int16_t(-k));
    if (LitNombre(d) != 0) break;
  }
  return {g, d};
}

NombreTirages LitNombreTirages(const std::string& text) {
  NombreTirages t;
  t.n = vb::CLng(LitNombre(text));
  if (t.n < 1) {
    t.n = 1;
    t.corrige = true;
  }
  return t;
}

bool NouveauTirage(bool tirer, int32_t n, int32_t NombreTirages, bool TirageDisponible) {
  return tirer && (n != NombreTirages || !TirageDisponible);
}

bool RedessineCourbe(bool CourbeARetracer, bool nouveauTirage, bool courbeAffichee) {
  return CourbeARetracer || nouveauTirage || !courbeAffichee;
}

std::optional<std::string> TexteListeTirages(const std::string& notation, int32_t n, const std::string& listing) {
  if (listing.empty() || n > 100) return std::nullopt;
  return Trim(notation) + " - n = " + vb::CStr(n) + SautLigne + listing;
}

// Kinds 1 and 2 mark the left and right side of v, 3 and 5 the inside of an interval, 4 and 6 its
// outside. For discrete values a strict bound moves by one: on the range 0 to 10, kind 3 with v =
// 4 draws from 0 to 3, so positions 0 to 0.3, while MarqueFin stays 4.
MarqueAxe MarqueEnonce(int kind, bool discrete, double v, double x2, double AbscisseMin, double AbscisseMax,
                       double inf, double sup) {
  MarqueAxe m;
  double s = 0, e = 0;
  bool entre = true;
  if (kind == 1 || (kind == 3 && discrete)) {
    s = AbscisseMin, e = kind == 3 ? v - 1 : v;
    m.MarqueDebut = inf, m.MarqueFin = v;
  } else if (kind == 2 || (kind == 4 && discrete)) {
    s = kind == 2 && discrete ? v + 1 : v, e = AbscisseMax;
    m.MarqueDebut = v, m.MarqueFin = sup;
  } else if (kind == 3 || kind == 4) {
    s = -v, e = v, entre = kind == 3;
    m.MarqueDebut = s, m.MarqueFin = e;
  } else if (kind == 5 || kind == 6) {
    s = std::min(v, x2) + (kind == 5 && discrete ? 1 : 0), e = std::max(v, x2), entre = kind == 5;
    m.MarqueDebut = s, m.MarqueFin = e;
  } else {
    return m;
  }
  s = std::max(s, AbscisseMin);
  // The inner max keeps the upper limit from falling below s, as std::clamp requires.
  e = std::clamp(e, s, std::max(s, AbscisseMax));
  const double largeur = AbscisseMax - AbscisseMin;
  s = (s - AbscisseMin) / largeur;
  e = (e - AbscisseMin) / largeur;
  if (entre) {
    // An interval reduced to a point gets a short segment around it, otherwise nothing would show.
    if (s == e)
      m.traits.push_back({s - 0.0001, s + 0.0001});
    else
      m.traits.push_back({s, e});
  } else {
    // The outside is drawn as up to two pieces, empty ones left out. Over 0 to 10, kind 6 with 2
    // and 5 gives 0 to 0.2 and 0.5 to 1.
    if (s != 0) m.traits.push_back({0, s});
    if (e != 1) m.traits.push_back({e, 1});
  }
  return m;
}
