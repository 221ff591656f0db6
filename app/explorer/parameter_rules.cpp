#include "app/explorer/parameter_rules.h"

#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

namespace {

std::string Texte(double x) { return FormateNombre(x, -20); }

// A value held between 0 and 1, the box showing the bound it met.
void Borne01(double& v, std::string& box) {
  if (v < 0) {
    v = 0;
    box = "0";
  } else if (v > 1) {
    v = 1;
    box = "1";
  }
}

}  // namespace

std::string QuitteParametre(std::string text, bool entier, bool signe, double minimum, double maximum) {
  if (entier && !text.empty()) {
    const double n = std::floor(std::fabs(LitNombre(text)));
    // Beyond the 32-bit range the integer cannot be formed: the box reads 0.
    text = n > 2147483647.0 ? "0" : FormateNombre(n, 0);
  }
  if (!signe && LitNombre(text) < 0) text = Texte(std::fabs(LitNombre(text)));
  if (text.empty()) text = "1";
  if (minimum != 0 && !(LitNombre(text) >= minimum)) text = Texte(minimum);
  if (maximum != 0 && LitNombre(text) > maximum) text = Texte(maximum);
  return text;
}

std::string QuitteNonCentre(std::string text, bool positif, double minimum, double maximum) {
  if (positif && LitNombre(text) < 0) text = Texte(std::fabs(LitNombre(text)));
  if ((minimum > 0 || (!positif && minimum > -1e300)) && LitNombre(text) < minimum) text = Texte(minimum);
  if (maximum != 0 && LitNombre(text) > maximum) text = Texte(maximum);
  return text;
}

namespace {

struct Refus {
  int boite;
};

void ReglesParCode(const std::string& code, std::array<double, 6>& v, BoitesParametres& b, LectureParametres& out) {
  auto refuse = [](int k) { throw Refus{k}; };
  if (code == CodeBinCF || code == CodeBinNegF) {
    Borne01(v[3], b.Param[3]);
  } else if (code == CodePoiCF) {
    Borne01(v[2], b.Param[2]);
  } else if (code == CodeHGF) {
    v[4] = LitNombre(b.Param[4]);
    Borne01(v[4], b.Param[4]);
  } else if (code == CodeHGncF) {
    v[5] = LitNombre(b.Param[6]);
    Borne01(v[5], b.Param[6]);
  } else if (code == CodeR) {
    if (!(v[2] > 2)) {
      b.Param[2] = "3";
      v[2] = 3;
    }
    v[2] = v[2] - 1;
    v[3] = v[2] - 1;
  } else if (code == CodeRM || code == CodeR2M) {
    if (!(v[2] > v[1])) refuse(2);
  } else if (code == Code1HG) {
    if (!(1 <= v[2] && v[2] < v[1])) refuse(2);
    if (v[3] > v[1]) refuse(4);
  } else if (code == Code1HGNC) {
    if (!(1 <= v[2] && v[2] < v[1])) refuse(2);
    if (v[3] > v[1]) refuse(3);
    if (!(v[5] > 0)) {
      v[5] = 0.0001;
      b.NonCentre[1] = "0.0001";
    }
  } else if (code == Code1HGNa) {
    if (!(v[2] < v[1])) refuse(2);
    if (!(1 <= v[3] && v[3] <= v[1] - v[2])) refuse(3);
  } else if (code == Code1HGN1 || code == Code1HGN2) {
    if (!(1 <= v[3] && v[3] <= v[1])) refuse(3);
    if (!(1 <= v[2] && v[2] <= v[3])) refuse(2);
  } else if (code == Code1BNMin) {
    if (!(v[2] > 1)) refuse(2);
  } else if (code == CodeFdnc || code == Codetdnc || code == CodeBdnc) {
    v[4] = LitNombre(b.NonCentre[2]);
  } else if (code == CodeLQ) {
    if (v[1] == v[2]) {
      v[1] = PlusGrand(0, v[2] - 1);
      b.Param[1] = FormateSansExposant(v[1], 15);
    }
    if (v[2] < v[1]) {
      std::swap(b.Param[1], b.Param[2]);
      std::swap(v[1], v[2]);
    }
  } else if (code == CodenorR || code == CodenorRdll) {
    v[5] = LitNombre(b.Param[6]);
    if (!(v[5] > -1 && v[5] < 1)) {
      b.Param[6] = v[5] <= -1 ? "-0.99" : "0.99";
      v[5] = LitNombre(b.Param[6]);
    }
  } else if (code == Codept || code == CodeptK) {
    out.NomVariable = "p";
    v[4] = LitNombre(b.Param[7]);
    if (v[4] < 0) {
      v[4] = std::fabs(v[4]);
      b.Param[7] = b.Param[7].substr(1);
    }
    if (v[4] == 0) {
      v[4] = 1;
      b.Param[7] = "1";
    }
  } else if (code == Codetri) {
    Borne01(v[5], b.NonCentre[1]);
  }
}

}  // namespace

LectureParametres LitParametres(const std::string& code, const std::string& transformation, double r,
                                const ReglesParametres& regles, BoitesParametres& b) {
  LectureParametres out;
  try {
    for (int i = 1; i <= 7; ++i) {
      if (!regles.ParametreSigne[size_t(i)] && Trim(b.Param[size_t(i)]).empty()) b.Param[size_t(i)] = "1";
      b.Param[size_t(i)] = QuitteParametre(b.Param[size_t(i)], regles.ParametreEntier[size_t(i)],
                                           regles.ParametreSigne[size_t(i)], regles.ParametreMinimum[size_t(i)],
                                           regles.ParametreMaximum[size_t(i)]);
    }
    b.NonCentre[1] = QuitteNonCentre(b.NonCentre[1], regles.NonCentrePositif[1], regles.NonCentreMinimum[1],
                                     regles.NonCentreMaximum[1]);
    auto& v = out.valeurs;
    v[1] = LitNombre(b.Param[1]);
    v[2] = LitNombre(b.Param[2]);
    v[3] = LitNombre(b.ParamVisible[3] ? b.Param[3] : b.Param[4]);
    v[4] = LitNombre(b.Param[5]);
    v[5] = LitNombre(b.NonCentre[1]);
    ReglesParCode(code, v, b, out);
    if (transformation == "X=|V|^r" && r == 0) throw Refus{0};
  } catch (const Refus& refus) {
    out.resultat = -1;
    out.boite = refus.boite;
  } catch (const vb::RuntimeError&) {
    out.resultat = -1;
    out.erreur = true;
  }
  return out;
}

std::vector<double> LitDonneesEmpiriques(const std::string& text) {
  std::vector<double> out;
  const std::string lignes = RemplaceTexte(RemplaceTexte(text, "\r", " "), "\n", " ");
  int32_t count = 0, stray = 0;
  const std::string items = DecoupeNombres(lignes, count, stray);
  size_t start = 0;
  for (size_t end; (end = items.find(MarqueNombre, start)) != std::string::npos; start = end + MarqueNombre.size()) {
    const std::string item = items.substr(start, end - start);
    if (!item.empty()) out.push_back(LitNombre(item));
  }
  return out;
}
