/*
 * Builds the caption of an effect curve: an optional symbol, then a law with its degrees of
 * freedom, location and scale in the caption markup. The symbol is first reduced to a key, the
 * numbers are formatted once, and a chain of comparisons on the key picks the template; the first
 * match returns. Where a template allows for it, infinite degrees of freedom switch to a simpler
 * law with fewer subscripts.
 */
#include "app/means/effect_notation.h"

#include <cmath>

#include "app/support/number_display.h"
#include "app/texts/effect_words.h"

namespace {

constexpr double kInfini = 1E10;

bool StartsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

// A limit symbol carries its probability after the brace, so "L{0.95#" is cut to "L{" to be
// compared; other symbols pass unchanged.
std::string Cle(const std::string& symbole) {
  std::string cle = symbole;
  for (const char* tete : {"L{", "L}", "$L{", "$L}"})
    if (StartsWith(cle, tete)) cle = tete;
  return cle;
}

}  // namespace

std::string NotationDistributionEffet(int16_t AvecSymbole, const std::string& Symbole, double P, double Q, double R,
                                      double A, double D, double E, int16_t Dec) {
  // cle picks the template while montre is what gets displayed: a leading "£" or "$" only marks
  // the family and is dropped from montre. "£" is measured with size() because it can take more
  // than one byte.
  const std::string cle = Cle(Symbole);
  std::string montre = Symbole;
  if (StartsWith(cle, "£"))
    montre = Symbole.substr(std::string("£").size());
  else if (StartsWith(cle, "$"))
    montre = Symbole.substr(1);
  const std::string pre = AvecSymbole != 0 ? montre + "# ~ " : "";

  const bool qInfini = Q >= kInfini, rInfini = R >= kInfini;
  const int16_t auPlus = static_cast<int16_t>(-Dec);
  const std::string Ps = FormateNombre(P, auPlus);
  // The infinity sign of the Symbol font (code 165) set as a subscript.
  const std::string Qs = qInfini ? "{¤¥#" : FormateNombre(Q, auPlus);
  const std::string Rs = FormateNombre(R, auPlus);
  const std::string Ds = FormateNombre(D, Dec), Es = FormateNombre(E, Dec), As = FormateNombre(A, Dec);
  const std::string AEs = FormateNombre(A * E, Dec);
  // Absolute values for the limit captions, where the sign is written apart: A = −2 and E = 0.25
  // give " - " and then 0.50 with two decimals.
  const std::string aAEs = FormateNombre(std::fabs(A * E), Dec), aEs = FormateNombre(std::fabs(E), Dec);

  std::string W;
  if (A == 0 || (qInfini && rInfini))
    W = "N#";
  else if (rInfini)
    W = "¤L#@'{" + Qs + "#";
  else if (qInfini)
    W = "t#@'{" + Rs + "#";
  else
    W = "K#@'{" + Qs + "," + Rs + "#";

  const std::string variance = "(" + AEs + "," + Es + "}2#)";
  const std::string psi = pre + Es + "¤Y{" + Ps + "," + Qs + "#(" + As + ")";
  const std::string signe = A >= 0 ? " + " : " - ";

  if (cle == NotationVraie || cle == NotationObservee)
    return pre + (qInfini ? "N#" : "t#{" + Qs + "#") + "(" + Ds + "," + Es + "}2#)";
  if (cle == "¤z" || cle == "¤z=" + NotationDifference)
    return qInfini ? pre + Es + "¤j{" + Ps : pre + Es + "F#@1/2{" + Ps + "," + Qs;
  if (cle == "¤l") return psi;
  if (cle == "¤s") return pre + Es + "¤j@-1{" + Qs;
  if (cle == "¤s}2#") return pre + Es + "¤j#@-2{" + Qs;
  if (cle == NotationVraieStandardisee)
    return pre + (A == 0 || qInfini ? "N#" : "¤L#@'{" + Qs + "#") + variance;
  if (cle == "¤z/¤s" || cle == "¤z|¤S" || cle == "¤z/¤s=" + NotationDifference + "/¤s") return pre + Es + "¤j{" + Ps;
  if (cle == "¤z|S") return psi;
  if (cle == "¤l/¤s" || cle == "¤l|¤S") return pre + Es + "¤L#{" + Ps + "," + Qs + "#(" + As + ")";
  if (cle == "¤l|S") return psi;
  if (cle == "¤r") return pre + "r-K#@'{" + Qs + "," + Rs + "#(" + As + ")";
  if (cle == "s") return pre + Es + "F#@1/2{" + Ps + "," + Qs;
  if (cle == "s}2#") return pre + Es + "F#" + "{" + Ps + "," + Qs;
  if (cle == NotationObserveeStandardisee || cle == "t") return pre + W + variance;
  if (cle == "L{" || cle == "L}") return pre + Ds + signe + W + "(" + aAEs + "," + aEs + "}2#)";
  if (cle == "$d" || cle == "$m") return pre + "N#(" + Ds + "," + Es + "}2#)";
  if (cle == "$s") return pre + Es + "¤j{" + Qs;
  if (cle == "$t") return pre + "t#{" + Qs;
  if (cle == "£t") return A == 0 ? pre + "t#{" + Qs : pre + "t#@'{" + Qs + "#" + variance;
  if (cle == "$L{" || cle == "$L}") return pre + Ds + signe + "¤L@'{" + Qs + "#(" + aAEs + "," + aEs + "}2#)";
  // An unknown key gives an empty string, without the prefix even when AvecSymbole is set.
  return {};
}
