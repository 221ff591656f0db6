// Numbers to text and back in one fixed form, so that stored files, exchange
// files and shown texts read alike on every machine and with the files of the
// earlier program: "." is the only decimal point whatever the locale, 15 significant digits, no digit before the
// point below 1 (".5"), exponent form "1E-05", "1.5E+20".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// The leading number of a text: blanks, tabs and line feeds are skipped anywhere,
// "." is the decimal point, "E" or "D" the exponent; stops at the first other
// character; 0 when there is no number. A value beyond the double range raises
// error 6.
double Val(std::string_view text);

// The plain form of a number (CStr): "-.5", "1E-05", "100000000000000".
std::string CStr(double x);
// The same into `out`, which holds kCStrLength characters; returns the length.
constexpr size_t kCStrLength = 32;
size_t CStr(double x, char* out);

// Str$: the plain form with a blank in place of the sign of non-negative numbers.
std::string Str(double x);

// Round half to even into 16 or 32 bits; out of range (or NaN) raises error 6.
int16_t CInt(double x);
int32_t CLng(double x);

// Int rounds down, Fix rounds towards zero.
double Int(double x);
double Fix(double x);

// The text of printf's "%.*f" and "%.*e" of x (digits rounded from the exact
// binary value, halves to even; "inf", "nan" as printf writes them), with "."
// as the decimal point whatever locale the process or its host has set.
std::string FixedDigits(double x, int decimals);
std::string ScientificDigits(double x, int decimals);

// strtod and strtof in the C locale: "." is the only decimal point.
double StrtodC(const char* text, char** end = nullptr);
float StrtofC(const char* text, char** end = nullptr);

}  // namespace vb
