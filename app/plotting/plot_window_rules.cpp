/*
 * Works out the texts, sizes and positions a plot window shows from plain numbers and box texts,
 * keeping no state between calls. The bounds' texts are found by trial: format, read back, add a
 * decimal until nothing needed is lost. The readout and the table pass the ordinates, less their
 * unused first element, to shared curve helpers. The layout functions are mostly clamps, where the
 * order of min and max decides which limit wins.
 */
#include "app/plotting/plot_window_rules.h"

#include <cstdio>
#include <fstream>

#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/curve_readout.h"
#include "app/support/file_operations.h"
#include "app/support/number_display.h"
#include <algorithm>
#include "app/texts/interface_words.h"

namespace {

// A box's text read with the point as the only decimal separator.
double Relu(const std::string& t) { return vb::Val(t); }

}  // namespace

std::pair<std::string, std::string> TextesAbscisses(double Minabscisse, double Maxabscisse, int16_t DecDistri,
                                                    bool discrete) {
  if (discrete) return {vb::CStr(Minabscisse), vb::CStr(Maxabscisse)};
  // Both texts share one count of decimals, so the finer bound sets it: for 0 to 0.125 from
  // DecDistri 2, two decimals fail to read back and three succeed.
  for (int d = DecDistri; d <= 9; ++d) {
    std::string a = FormateNombre(Minabscisse, static_cast<int16_t>(d));
    std::string b = FormateNombre(Maxabscisse, static_cast<int16_t>(d));
    if (Relu(a) == Minabscisse && Relu(b) == Maxabscisse) return {a, b};
  }
  return {FormateNombre(Minabscisse, 9), FormateNombre(Maxabscisse, 9)};
}

std::pair<std::string, std::string> TextesAbscissesVarnoud(double Minabscisse, double Maxabscisse, double Centre,
                                                           int16_t DecDistri, int16_t Redessine) {
  for (int d = DecDistri; d <= 9; ++d) {
    const auto dd = static_cast<int16_t>(d);
    std::string ta = FormateNombre(Minabscisse, dd), tb = FormateNombre(Maxabscisse, dd);
    // The centre is rounded like the bounds because rounding can push it onto one: with 0 to 1 and
    // a centre of 0.96, one decimal reads 1.0 and is refused, two are accepted.
    const double a = Relu(ta), b = Relu(tb), m = Relu(FormateNombre(Centre, dd));
    const bool bon = Redessine == 0
                         ? a < b && ((a < m && m < b) || Centre <= Minabscisse || Centre >= Maxabscisse)
                         : a == Minabscisse && b == Maxabscisse;
    if (bon) return {ta, tb};
  }
  return {FormateNombre(Minabscisse, 9), FormateNombre(Maxabscisse, 9)};
}

std::string LecturePointeur(double X, const std::vector<double>& ordonnees, double Xmin, double Xmax, bool varnoud,
                            const std::string& nom, int16_t Declim, int16_t DecProba) {
  // An empty vector has no element 0 to skip, and subspan(1) on it would be undefined.
  if (ordonnees.empty()) return {};
  return TexteLecture(std::span(ordonnees).subspan(1), Xmin, Xmax, X, varnoud ? "n" : "x",
                      static_cast<int16_t>(-Declim), varnoud ? std::string("P") : nom,
                      std::max<int16_t>(3, DecProba))
      .value_or("");
}

std::string TableTexte(double Minabscisse, double Maxabscisse, const std::vector<double>& ordonnees, bool varnoud) {
  if (ordonnees.empty()) return {};
  return TableTexteCourbe(std::span(ordonnees).subspan(1), Minabscisse, Maxabscisse, varnoud ? 0 : 15, " ", 6);
}

bool EcritFichierEntier(const std::string& path, const std::string& octets, const EcritureOctets& ecrit) {
  return RemplaceFichierEntier(path, [&](const std::string& nouveau) {
           std::ofstream out(nouveau, std::ios::binary | std::ios::trunc);
           bool fait = static_cast<bool>(out);
           if (fait)
             fait = ecrit ? ecrit(out, octets) : static_cast<bool>(out.write(octets.data(), std::streamsize(octets.size())));
           // Closing flushes the buffer, so a full disk may only show here; the test for failure
           // has to come after it.
           out.close();
           if (!fait || out.fail()) vb::Raise(vb::err::PathFileAccess);
         }) == 0;
}

std::string TailleQuittee(const std::string& texte, double s) {
  const std::string p = FormateNombre(LitNombre(texte), 1);
  if (LitNombre(p) < 2) return "2.0";
  if (LitNombre(p) > s) return FormateNombre(s, 1);
  return p;
}

int ValeurAscenseur(const std::string& texte, bool hauteur) {
  // 12.25 gives 122 for a width and -122 for a height, so a taller plot has a lower bar value.
  const double v = 10 * LitNombre(texte);
  return vb::CInt(hauteur ? -v : v);
}

int HauteurMaximale(double basActions, double hauteurCadreHaut) {
  return static_cast<int>(vb::Int(basActions - 3 * hauteurCadreHaut - 2.5));
}

int LargeurMaximale(double largeurGraphique, bool varnoud) {
  return static_cast<int>(vb::Int(largeurGraphique - (varnoud ? 4 : 1)));
}

std::string TailleMemoriseeBornee(const std::string& texte, int maximum) {
  if (LitNombre(texte) > maximum) return std::to_string(maximum);
  return texte;
}

// Int rounds down, not towards zero: -2.5 gives -3.
std::string BorneEntiereDensite(const std::string& texte) { return vb::CStr(vb::Int(LitNombre(texte))); }

std::pair<double, double> PlaceDepot(double X, double Y, double departX, double departY, double largeurGraphique,
                                     double largeurEtiquette, double hauteurCadreHaut, double hautEtatLegende) {
  // The right limit is applied last and wins: a label 3000 wide on a plot 2000 wide goes to -1000.
  const double left = std::min(std::max(0.0, X - departX), largeurGraphique - largeurEtiquette);
  const double top = std::min(std::max(1.1 * hauteurCadreHaut, Y - departY), hautEtatLegende + 60);
  return {left, top};
}

double HautParking(double hautCadre3, double hauteurCadre3, int k, double hauteurEtiquette) {
  return hautCadre3 + hauteurCadre3 + k * 0.75 * hauteurEtiquette;
}

double HautEditeur(double H, double W, double E) {
  // The page opens below a label of the upper half and above any other: with W 10000 and E 3000, H
  // 2000 gives 2400 and H 8000 gives 4900.
  if (W / 2 > H) return std::min(H + 400, W - E - 50);
  return std::max(50.0, H - E - 100);
}
