/*
 * Draws a label one character at a time, reading marks such as #, {, } and @ as changes of face,
 * size and height, and writes the texts under an axis with it. Both DessineTexteEnrichi forms go
 * through the free Draw, which builds a Renderer for one call and absorbs run-time errors. The
 * same walk only measures when maxWidth is not positive, and EcritBornesAxe relies on that to
 * place its end labels. Position and font live in the surface itself, so measuring moves the
 * current x, and a caller has to set it again before drawing.
 */
#include "app/support/windows/typeset_label.h"

#include <algorithm>
#include <cmath>

#include "app/platform/runtime/runtime_error.h"
#include "app/support/label_markup.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

constexpr const char* kScriptFont = "Small Fonts";
constexpr const char* kSymbolFont = "Symbol";

class Renderer {
 public:
  Renderer(tk::Surface& surface, tk::PictureBox* control) : s_(surface), c_(control) {}

  void Draw(int16_t indent, int16_t mode, float& maxWidth, float normalSize, float scriptSize,
            const std::string& text) {
    if (c_) c_->ZOrder(0);
    // A normal size of 8.25 gives PoliceCadre; 7 or less gives Small Fonts for the plain
    // characters too.
    base_ = normalSize > 7 ? PoliceCadre : kScriptFont;
    normal_ = normalSize;
    script_ = scriptSize;
    s_.SetFontName(base_);
    s_.SetFontItalic(false);
    s_.SetFontSize(normal_);
    const double u = s_.TextHeight("1") / 4;
    double y0;
    if (mode == -1) s_.Cls();
    if (mode >= 1) {
      s_.Cls();
      s_.SetCurrentY(u);
      y0 = u;
      if (c_) {
        c_->SetVisible(false);
        // Room for the text while it is drawn; the fit after the loop sets the final width.
        if (mode == 1) c_->SetWidth(20000);
      }
    } else {
      y0 = s_.CurrentY();
    }
    if (c_) c_->SetTag(text == LibelleVide ? std::string() : text);

    // The leading # makes the loop start upright, in the base face and at y0. A negative indent
    // counts as 0, as it would otherwise turn into a huge unsigned length.
    std::string work = "#" + std::string(static_cast<size_t>(std::max<int16_t>(indent, 0)), ' ') + Trim(text);
    if (work == "#") {
      if (mode != 1) return;
      work = "#" + std::string(LibelleVide);
    }

    const bool draw = maxWidth > 0;
    bool script = false, pairing = false, movePast = false, scriptBack = false, symbol = false;
    double supStart = 0, supEnd = 0, xMax = 0, inkEnd = 0, supInkBottom = 0;
    double x = s_.CurrentX(), y = s_.CurrentY();
    auto movePastSuperscript = [&] {
      if (!movePast) return;
      movePast = false;
      x = std::max(x, supEnd);
    };
    for (const std::string& c : CaracteresLibelle(work)) {
      if (c == MarqueSymbole) {
        Face(kSymbolFont);
        s_.SetFontSize(normal_);
        symbol = true;
      } else if (c == "#" || c == "\\") {
        movePastSuperscript();
        script = false;
        s_.SetFontName(base_);
        s_.SetFontItalic(c == "\\");
        s_.SetFontSize(normal_);
        y = y0;
      } else if (c == "{" || c == "}" || c == "@") {
        movePastSuperscript();
        if (c == "{") {
          // A { after an @ stacks the subscript under the superscript: x goes back to where the
          // superscript began, and supEnd keeps where it ended. With a superscript from 100 to 130
          // and a subscript ending at 115, the next mark that calls movePastSuperscript resumes at
          // 130.
          if (pairing) {
            pairing = false;
            movePast = true;
            supEnd = x;
            x = supStart;
          }
          y = y0 + 1.75 * u;
          // A subscript stacked under a superscript starts below its ink: a
          // Greek letter, drawn at the normal size, would reach into it.
          // (u is negative on a scale whose y grows upwards.)
          if (movePast && (supInkBottom - y) * u > 0) y = supInkBottom;
        } else {
          y = y0 - 0.6 * u;
          if (c == "@") {
            pairing = true;
            supStart = x;
            supInkBottom = y;
          }
        }
        script = true;
        Face(kScriptFont);
        s_.SetFontItalic(false);
        s_.SetFontSize(script_);
      } else {
        const double savedY = y;
        // Inside a script these three marks are still drawn in the base face at normal size;
        // scriptBack then restores the script face for what follows.
        if (script && (c == "'" || c == "*" || c == "\"")) {
          s_.SetFontName(base_);
          s_.SetFontSize(normal_);
          y = y0 - 0.1 * u;
          scriptBack = true;
        } else if (c == "~") {
          // Lowered for this character alone: savedY brings the line back after it.
          y = y0 + 0.75 * u;
        }
        if (symbol && (c == "j" || c == "g" || c == "¥")) y -= 0.5 * u;
        if (draw) {
          s_.SetCurrentX(x);
          s_.SetCurrentY(y);
          s_.Print(c, false);
        }
        inkEnd = std::max(inkEnd, x + s_.TextWidth(c));
        // Follows the lowest ink of the superscript while a subscript may still be stacked under
        // it; multiplying by u keeps the comparison right when y grows upwards.
        if (pairing && script && (y + s_.TextInkBottom(c) - supInkBottom) * u > 0) supInkBottom = y + s_.TextInkBottom(c);
        x += s_.TextWidth(c) / 1.125;
        y = savedY;
        // The symbol mark holds for one character, so the base face returns here.
        if (symbol) {
          s_.SetFontName(base_);
          s_.SetFontSize(normal_);
          symbol = false;
        }
        if (scriptBack) {
          scriptBack = false;
          Face(kScriptFont);
          s_.SetFontSize(script_);
          y = y0 - 0.6 * u;
        }
      }
      s_.SetCurrentX(x);
      s_.SetCurrentY(y);
      // x can go back to supStart, so the furthest point is kept apart: a superscript longer than
      // the subscript under it still counts.
      xMax = std::max(xMax, x);
    }

    if (c_ && mode == 1 && maxWidth > 0) {
      // The characters step by their width over 1.125, but the last one is
      // drawn whole: the fitted width takes it in.
      const double fitted = std::min(std::max(xMax, inkEnd) + 20, static_cast<double>(maxWidth));
      // The fit is computed in the surface's scale and the width is set in twips, rounded to the
      // nearest. An end at 1010 with maxWidth 900 gives 900 before the conversion.
      c_->SetWidth(static_cast<int>(s_.ScaleX(fitted, s_.ScaleMode(), tk::vbTwips) + 0.5));
    }
    if (c_ && mode >= 1) c_->SetVisible(true);
    // This is a position, not a length: it includes the x where the label started.
    if (mode == 0 && maxWidth < 0) maxWidth = static_cast<float>(xMax);
    // Callers measure plain text right after a label, as EcritBornesAxe does, so the font is left
    // at the normal face and size.
    s_.SetFontName(PoliceCadre);
    s_.SetFontItalic(false);
    s_.SetFontSize(normal_);
    s_.SetCurrentY(y0);
  }

 private:
  // Symbol and script faces go through AppliquePolice, which also turns bold on.
  void Face(const char* face) {
    // A control takes the face through AppliquePolice, with its fallback to PoliceCadre, so ok is
    // not read. On a plain surface a run-time error goes up to the free Draw and ends the label.
    if (c_) {
      int16_t ok = 0;
      AppliquePolice(0, *c_, face, ok);
    } else {
      s_.SetFontName(face);
      s_.SetFontBold(true);
    }
  }

  tk::Surface& s_;
  // The same object as s_ seen as a control, or null when the surface is none.
  tk::PictureBox* c_;
  std::string base_;
  double normal_ = 8.25, script_ = 6;
};

void Draw(tk::Surface& surface, tk::PictureBox* control, int16_t indent, int16_t mode, float& maxWidth,
          float normalSize, float scriptSize, const std::string& text) {
  try {
    Renderer(surface, control).Draw(indent, mode, maxWidth, normalSize, scriptSize, text);
  } catch (const vb::RuntimeError&) {
    // A label is cosmetic: the surface keeps what was drawn so far.
  }
}

}  // namespace

void DessineTexteEnrichi(int16_t indent, int16_t mode, float& maxWidth, float normalSize, float scriptSize,
                         const std::string& text, tk::PictureBox& surface) {
  Draw(surface, &surface, indent, mode, maxWidth, normalSize, scriptSize, text);
}

void DessineTexteEnrichi(int16_t indent, int16_t mode, float& maxWidth, float normalSize, float scriptSize,
                         const std::string& text, tk::Surface& surface) {
  Draw(surface, nullptr, indent, mode, maxWidth, normalSize, scriptSize, text);
}

void EcritBornesAxe(tk::PictureBox& surface, const std::string& leftText, const std::string& rightText,
                    double minimum, double maximum, double value, int16_t decimals) {
  try {
    const float normal = 8.25f, script = 6;
    // Starting at x 0 makes the right end that comes back equal to the width.
    auto measure = [&](const std::string& label) {
      float width = -1;
      surface.SetCurrentX(0);
      DessineTexteEnrichi(0, 0, width, normal, script, label, surface);
      return static_cast<double>(width);
    };
    auto draw = [&](const std::string& label, float maxWidth) {
      DessineTexteEnrichi(0, 0, maxWidth, normal, script, label, surface);
    };

    const double wL = measure(leftText);
    double x = surface.ScaleLeft() + 0.01 * surface.ScaleWidth();
    surface.SetCurrentX(x);
    const double leftEnd = x + wL;
    const double margin = x - surface.ScaleLeft();
    surface.SetCurrentY(0.3 * surface.TextHeight("1"));
    // In mode 0 the size of maxWidth does not matter, only that it is positive, which turns
    // drawing on.
    draw(leftText, 1000000);

    const double wR = measure(rightText);
    // The right label keeps the same margin from its edge as the left one. Its y needs no setting,
    // since a label in mode 0 puts the current y back where it began.
    x = surface.ScaleLeft() + surface.ScaleWidth() - wR - margin;
    surface.SetCurrentX(x);
    const double rightLimit = x - wR;
    draw(rightText, 100000);

    if (value < minimum || value > maximum) return;
    // A centre computed at zero comes back as rounding noise (-4.3E-16), which
    // the exponent form would show as a value: far below any decimal of the
    // axis, it is 0.
    if (std::fabs(value) < 1e-12 * (maximum - minimum)) value = 0;
    const double w0 = surface.TextWidth("0");
    const std::string s = Trim(FormateNombre(value, decimals));
    const double ws = surface.TextWidth(s);
    const double f = (value - minimum) / (maximum - minimum);
    measure(s);
    // Centred on the value's place, but kept from half a digit before 0 to half a digit before 1.
    // With ws 0.1, w0 0.02 and f 0.02, centring gives -0.03 and the limit makes it -0.01.
    x = std::min(1 - w0 / 2, std::max(-w0 / 2, f - ws / 2));
    double y;
    const bool raised = x > rightLimit - ws || x < leftEnd + ws;
    if (raised)
      y = -1.2 * surface.TextHeight("0");
    else
      y = surface.ScaleLeft() + 0.01 * surface.ScaleWidth();
    if (raised && minimum <= 0 && 0 <= maximum && value != 0) {
      // The zero mark is taken as one digit wide, centred on zero: from -2 to 6 zero lies at 0.25,
      // so a digit of 0.02 covers 0.24 to 0.26. A raised value that overlaps it moves up by one
      // more text height.
      const double z0 = -minimum / (maximum - minimum) - w0 / 2, z1 = z0 + w0;
      const double right = x + ws;
      if ((x > z0 && x < z1) || (right > z0 && right < z1) || (x < z0 && right > z1))
        y = -2.2 * surface.TextHeight("0");
    }
    surface.SetCurrentX(x);
    surface.SetCurrentY(y);
    surface.Print(s);
  } catch (const vb::RuntimeError&) {
    // A label that cannot be drawn is left out; the drawing goes on.
  }
}
