// Turning foreign text (tabs, semicolons, decimal commas, letters, header lines)
// into the data format by rules the user chooses, and the two exchange files
// that carry a conversion and its undo.
#pragma once

#include <cstdint>
#include <string>

// commaMode 1 turns commas into ".", 2 into blanks, any other value keeps them;
// characterMode 1 removes every character other than blanks, "+", ",", "-",
// "." and digits, 2 makes it a blank, 3 a "0", any other value keeps it.
std::string ConvertitLigne(const std::string& line, int16_t commaMode, int16_t characterMode);

// The text converted line by line, after dropping headerLines lines when
// skipHeader is set; lines left blank are dropped, every other line ends with CR LF.
std::string ConvertitTexte(const std::string& text, int16_t commaMode, int16_t characterMode, bool skipHeader,
                           int16_t headerLines);

// The converted text, one file in the working folder for every window.
std::string FichierConversion();
// The copy of a window's text before its last conversion: "!TEMPOT", the
// window's kind letter, its number and ".DON", in the working folder.
std::string CopieAvantConversion(const std::string& kind, int16_t number);

// Writes an exchange file with CR LF line ends: Windows-1252 when every
// character has a byte there, else UTF-8, so that no character of the text is
// lost. Raises the runtime's file errors.
void EcritFichierEchange(const std::string& path, const std::string& text);
