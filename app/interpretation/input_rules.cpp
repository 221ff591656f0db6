#include "app/interpretation/input_rules.h"

#include <cmath>

#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

namespace {

// Characters, not bytes: a typed text may hold accented letters.
int Caracteres(std::string_view t) {
  int n = 0;
  for (unsigned char c : t)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool Chiffre(char c) { return c >= '0' && c <= '9'; }

// "0.9": such a probability is shown with two decimals. Only a decimal
// number gets the "0": a three-character quotient such as "1/2" must keep
// its value.
bool DecimaleAUnChiffre(const std::string& t) { return t.size() == 3 && Chiffre(t[0]) && t[1] == '.' && Chiffre(t[2]); }

}  // namespace

DecimalesNormalisees NormaliseDecimales(const std::string& texte, int minimum, int maximum) {
  if (!EstNumerique(texte)) return {"", std::nullopt};
  const double v = LitNombre(std::string_view(texte));
  if (v < minimum || v > maximum) return {std::to_string(maximum), std::nullopt};
  const int n = int(std::nearbyint(v));
  return {std::to_string(n), n};
}

int16_t ValeurDecimales(const std::string& texte) {
  return int16_t(std::nearbyint(LitNombre(std::string_view(texte))));
}

std::string DecimalesParDefaut(const std::string& texte, int index) {
  if (LitNombre(std::string_view(texte)) != 0) return texte;
  return index == 1 ? "2" : "0";
}

std::string ProbabiliteArrondie(double p, int a) {
  const std::string t = FormateNombre(p, int16_t(a));
  if (LitNombre(std::string_view(t)) >= 1) return FormateNombreLibre(1 - std::pow(10.0, -a));
  return t;
}

std::string LimiteArrondie(const std::string& texte, int a) {
  return FormateNombre(LitNombre(std::string_view(texte)), int16_t(a));
}

int DecimalesTapees(const std::string& texte) {
  const size_t point = texte.rfind('.');
  if (point == std::string::npos) return Caracteres(texte);
  return Caracteres(std::string_view(texte).substr(point + 1));
}

std::optional<int> DecimalesPourLimite(const std::string& texte, int actuelles) {
  const std::string t = Trim(texte);
  if (t.empty()) return std::nullopt;
  const int k = DecimalesTapees(t);
  if (actuelles < k) return k;
  return std::nullopt;
}

ProbabiliteNormalisee NormaliseProbabilite(const std::string& texte, int d) {
  const double p = LitNombre(std::string_view(texte));
  std::string t = Trim(texte);
  // The sign goes; the number left is taken as it stands.
  if (p < 0) t = Trim(t.substr(1));
  if (p == 0) return {FormateNombreLibre(std::pow(10.0, -d)), false, std::nullopt};
  if (p >= 1) return {FormateNombreLibre(1 - std::pow(10.0, -d)), false, std::nullopt};
  if (t.empty()) return {t, false, std::nullopt};
  if (t.front() == '.') t = "0" + t;
  if (DecimaleAUnChiffre(t)) t += "0";
  ProbabiliteNormalisee r{t, true, std::nullopt};
  if (const int k = DecimalesTapees(t); d < k) r.decimales = k;
  return r;
}

std::string TexteUnite(bool pourcent, int fonction, const std::string& etiquetteParametre) {
  std::string u = pourcent ? "%" : "";
  if (fonction == 1) {
    u += "x";
  } else if (fonction == 2) {
    u += "s";
    if (etiquetteParametre == "¤s}2#")
      u += "}2";
    else if (etiquetteParametre == "s}2#")
      u += "@2{0";
  }
  return u;
}
