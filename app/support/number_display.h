// How every window shows and reads numbers: the display texts bind digit for
// digit (tables, labels and exported text carry them), "." is always the
// decimal point on output and a comma is accepted for it on input.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// Anything whose default property is a text: text box, label, combo box.
template <class C>
concept ControlWithText = requires(const C& c) {
  { c.Text() } -> std::convertible_to<std::string>;
};
template <class C>
concept EditableControl = ControlWithText<C> && requires(C& c, std::string s) { c.SetText(s); };

// decimals >= 0: exactly that many decimals; < 0: at most -decimals, trailing
// zeros dropped. Very large and small magnitudes take the exponent form.
std::string FormateNombre(double x, int16_t decimals);
std::string FormateNombreLibre(double x);
// A sign column: one blank in front unless the text begins with "-".
std::string FormateNombreSigne(double x, int16_t decimals);
// "0" followed by width blanks for 0, else FormateNombre.
std::string FormateNombreOuZero(double x, int16_t decimals, int16_t width);
// The fixed form with as few decimals as possible from decimals up to 15.
std::string FormateSansExposant(double x, int16_t decimals);

// The leading number of a text, a comma counting as the point; 0 when none.
double ValeurTexte(std::string_view text);
// "a/b" read as a quotient (a zero divisor taken as 1), else ValeurTexte.
double ConvertitFraction(std::string_view text);
// A typed number: a quotient "a/b", else a product "a*b", else ValeurTexte; 0 on failure.
double LitNombre(std::string_view text);
// True when LitNombre reads the text as the number it spells: a whole number
// (a product or quotient of two), finite, no divisor 0; false for an empty
// text, letters, or a number beyond the range of a double ("1E309").
bool NombreLisible(std::string_view text);
template <ControlWithText C>
double LitNombre(const C& control) {
  const std::string text = control.Text();
  return LitNombre(std::string_view(text));
}
template <EditableControl C>
double FixeValeurControle(const std::string& text, C& control) {
  control.SetText(text);
  return LitNombre(control);
}

// True when the whole text, blanks at either end aside, is one number.
bool EstNumerique(std::string_view text);
bool EstNombreValide(std::string_view text);

double PlusGrand(double a, double b);
double PlusPetit(double a, double b);

// The mark that ends each item of DecoupeNombres.
inline constexpr std::string_view MarqueNombre = "\u00A4";
// The line rewritten as number items each ended by MarqueNombre; count grows by
// the items, strayFlag becomes -1 when characters were dropped.
std::string DecoupeNombres(std::string_view line, int32_t& count, int32_t& strayFlag);
