// Text utilities that the windows and the other support routines rest on.
// Texts are UTF-8; positions count bytes from 1, as the text's own indices do.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Blanks (spaces) removed at both ends, at the start, at the end.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
// Case of the letters of Windows-1252 (ASCII, accented Latin letters, Œ, Š, Ž, Ÿ).
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// Every occurrence of sought replaced; a shorter replacement searches again at
// the same place, so runs collapse ("  " → " "). Empty sought gives "".
std::string RemplaceTexte(std::string_view text, std::string_view sought, std::string_view replacement);
// Position (from 1) of the last occurrence of sought that starts before limit; 0 when none.
int32_t ChercheDernierePosition(int32_t limit, std::string_view text, std::string_view sought);
// Any number of leading (trailing) repetitions removed; text is changed in place.
std::string EnleveDebut(std::string& text, std::string_view prefix);
std::string EnleveFin(std::string_view text, std::string_view suffix);
// Trailing commas, question marks and characters of code 32 or below removed, in place.
std::string NettoieFinTexte(std::string& text);
// Trimmed, line breaks turned into ",", runs of blanks and of commas collapsed,
// then cleaned at its end.
std::string NettoieListeVirgules(std::string_view text);

// The words of the last DecoupeEnMots, positions from 1 (element 0 unused).
extern std::vector<std::string> MotsDecoupes;
// Fills MotsDecoupes with the words of text cut at separator (a blank when
// empty); status 1 for an empty text, -1 on a failure, else unchanged.
void DecoupeEnMots(std::string& text, std::string& separator, int16_t& status);

// Every line longer than 80 characters cut into pieces of 80, a cut comment
// going on with "#" (a "#" between apostrophes is text); a cut that would
// part two apostrophes in a row comes one character sooner. Each line ends
// with CR LF.
std::string CoupeLignesLongues(std::string_view text);
// text, a line break when text is not empty, "#" when text holds "#", then line.
std::string AjouteLigne(std::string_view text, std::string_view line);

// Captions: "&" removed, lower case with a capital first letter.
std::string CapitaliseLibelle(std::string_view caption);
// "&" removed; mode -1 upper case, 0 lower case, 1 capital first letter, other unchanged.
std::string FormateLibelle(std::string_view caption, int16_t mode);

// File name of a manual document of the help folder; "" for an unknown code.
std::string NomDocumentManuel(std::string_view letter, std::string_view number);
