// The conversion panel that the data window and the Zadovud builder carry
// under the same control names: the text of a rich-text box converted into the
// data format, the filter of its header-lines box and its English captions.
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

// English captions of the panel.
template <class F>
void TextesConversion(F& form) {
  const char* options[] = {" comma ", " non numerical ", " heading "};
  for (int i = 0; i < 3; ++i) form.cadreOptions(i).SetCaption(options[i]);
  form.OptionVirgule(0).SetCaption("&No converting");
  form.OptionVirgule(1).SetCaption("convert into &Point");
  form.OptionVirgule(2).SetCaption("convert into spac&E");
  form.OptionCaractere(0).SetCaption("no conver&Ting");
  form.OptionCaractere(1).SetCaption("&Delete");
  form.OptionCaractere(2).SetCaption("convert into sp&Ace");
  form.OptionCaractere(3).SetCaption("convert into &Zero");
  form.CaseEntete.SetCaption("de&Lete");
  form.EtiLignes.SetCaption("lines");
  form.BoutonConvertir(1).SetCaption("con&Vert");
  form.BoutonConvertir(0).SetCaption("&Cancel convert");
  form.BoutonFermerConversion.SetCaption("&Close");
}
