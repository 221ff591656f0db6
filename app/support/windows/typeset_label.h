// Drawing of typeset labels (Greek letters, exponents, indices, italics) on a
// drawing surface, and the end texts and one value under a horizontal axis.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/surface.h"

// mode -1: clear, then draw at the current y; 0 and below: draw at the current
// position; 1: clear, draw a quarter line down and fit the width to the text
// (at most maxWidth); 2 and above: clear and draw a quarter line down.
// maxWidth <= 0 measures only; in mode 0 a negative maxWidth receives the right
// end reached. Sizes in points (the windows pass 8.25 and 6).
void DessineTexteEnrichi(int16_t indent, int16_t mode, float& maxWidth, float normalSize, float scriptSize,
                         const std::string& text, tarvo::tk::PictureBox& surface);
// The same on a surface that is no control (printer, bitmap): its order, tag,
// width and visibility are left alone.
void DessineTexteEnrichi(int16_t indent, int16_t mode, float& maxWidth, float normalSize, float scriptSize,
                         const std::string& text, tarvo::tk::Surface& surface);

// The two end labels and the value at its place under an axis whose
// horizontal scale runs from 0 to 1; the value is raised when it would touch
// an end label or the zero mark.
void EcritBornesAxe(tarvo::tk::PictureBox& surface, const std::string& leftText, const std::string& rightText,
                    double minimum, double maximum, double value, int16_t decimals);

