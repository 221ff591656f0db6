// The arithmetic of the plot window that needs no widget: the texts of the
// abscissa boxes at set-up, the pointer readout, the text table and its safe
// writing, and the size, placement and parking rules of its layout and labels.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The texts of MinAbs and MaxAbs for a distribution's range: plain digits of
// an integer-valued law; otherwise the first count of decimals from DecDistri
// to 9 whose texts read back as the bounds, 9 when none does.
std::pair<std::string, std::string> TextesAbscisses(double Minabscisse, double Maxabscisse, int16_t DecDistri,
                                                    bool discrete);
// The same for a curve given with its centre: at the first drawing (Redessine
// 0) the texts must keep the bounds apart and the centre strictly between
// them (unless the centre lies outside the range); at a redraw they must read
// back as the bounds.
std::pair<std::string, std::string> TextesAbscissesVarnoud(double Minabscisse, double Maxabscisse, double Centre,
                                                           int16_t DecDistri, int16_t Redessine);

// The readout at the relative abscissa X (0 first point, 1 last) of the
// ordinates y(1..n) (element 0 unused) over [Xmin, Xmax]; nom is the function
// named ("p(x)", or "P" for the curve given with its centre).
std::string LecturePointeur(double X, const std::vector<double>& ordonnees, double Xmin, double Xmax, bool varnoud,
                            const std::string& nom, int16_t Declim, int16_t DecProba);

// The text table's lines: abscissa with 15 decimals (none for the given
// curve), a blank, the ordinate with 6, a CR LF each; ordonnees from 1.
std::string TableTexte(double Minabscisse, double Maxabscisse, const std::vector<double>& ordonnees, bool varnoud);

// Writes bytes to path through a new file beside it, renamed over it only
// when it is complete, so a failed write leaves an existing file as it was.
// ecrit writes the bytes to the stream (a test may make it fail); false on
// any failure.
using EcritureOctets = std::function<bool(std::ostream&, const std::string&)>;
bool EcritFichierEntier(const std::string& path, const std::string& octets, const EcritureOctets& ecrit = {});

// A size box left with text when its bar stands at s cm: "2.0" below 2 cm, s
// above it, the text with 1 decimal otherwise.
std::string TailleQuittee(const std::string& texte, double s);
// The bar value of a size text: 10 × the number, negated for the height,
// rounded halves to even.
int ValeurAscenseur(const std::string& texte, bool hauteur);
// The largest plot sizes, whole cm, from the places in cm of the button
// column's bottom and the tool bar's height, and from the plot's width.
int HauteurMaximale(double basActions, double hauteurCadreHaut);
int LargeurMaximale(double largeurGraphique, bool varnoud);
// A remembered size cut to the maximum, digits only when cut.
std::string TailleMemoriseeBornee(const std::string& texte, int maximum);
// A bound of an integer-valued law: the integer part of its number, in digits.
std::string BorneEntiereDensite(const std::string& texte);

// Where a label dropped at X, Y (twips of the window) goes: not left of 0 nor
// beyond the plot's width less the label's, not above 1.1 × the tool bar's
// height nor below 60 twips under the mode label's top.
std::pair<double, double> PlaceDepot(double X, double Y, double departX, double departY, double largeurGraphique,
                                     double largeurEtiquette, double hauteurCadreHaut, double hautEtatLegende);
// The parked top of label k under the vertical axis frame.
double HautParking(double hautCadre3, double hauteurCadre3, int k, double hauteurEtiquette);
// The legend page's top, by the pressed label's top H in a window of height W
// for a page of height E.
double HautEditeur(double H, double W, double E);
