// Converting the text of any rich-text box into the data format.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/toolkit/rich_text_box.h"

// Converts the box's text in place (commaMode, characterMode, skipHeader and
// headerLines as ConvertitTexte takes them), after keeping the text before it
// in undoCopy; -1 when the box holds the converted text. A failure shows
// "conversion impossible" titled with title, deletes the converted-text file
// and returns 0.
int16_t ConvertitDonnees(const std::string& title, tarvo::tk::RichTextBox& box, int16_t commaMode,
                         int16_t characterMode, int16_t skipHeader, int16_t headerLines,
                         const std::string& undoCopy);

// Keys of the box that counts header lines: blanks, control codes, digits, "/"
// and ":" pass; "d" and "e" in either case become capitals; others are dropped.
void FiltreToucheLignes(int& key);
