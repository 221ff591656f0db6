/*
 * Converts the text of a rich-text box through files: the current text goes to the caller's undo
 * copy, the converted text to an exchange file, and the box is reloaded from that file. A separate
 * filter handles the keys typed for header lines.
 */
#include "app/shared/windows/conversion_panel.h"

#include "app/data/data_conversion.h"
#include "app/platform/toolkit/application.h"
#include "app/support/file_operations.h"
#include "app/support/windows/numbered_messages.h"

namespace tk = tarvo::tk;

int16_t ConvertitDonnees(const std::string& title, tk::RichTextBox& box, int16_t commaMode, int16_t characterMode,
                         int16_t skipHeader, int16_t headerLines, const std::string& undoCopy) {
  tk::SetMousePointer(tk::vbHourglass);
  std::string converted;
  try {
    converted = FichierConversion();
    const std::string text = box.Text();
    // The undo copy is written before LoadFile replaces the box's content, so the text before
    // conversion is already on disk by then.
    EcritFichierEchange(undoCopy, text);
    EcritFichierEchange(converted, ConvertitTexte(text, commaMode, characterMode, skipHeader != 0, headerLines));
    box.LoadFile(converted, tk::rtfText);
    tk::SetMousePointer(tk::vbDefault);
    return -1;
  } catch (...) {
    // No converted text of an earlier run may be taken for this one's.
    if (!converted.empty()) SupprimeFichier(converted);
    tk::SetMousePointer(tk::vbDefault);
    AfficheMessageFichier(10040, 0, "", title);
    return 0;
  }
}

void FiltreToucheLignes(int& key) {
  // The bound of 14 keeps Backspace (8) and Enter (13) working; setting key to 0 is what drops a
  // character.
  if ((key >= '0' && key <= '9') || key == '/' || key == ':' || key == ' ' || key < 14) return;
  if (key == 'd' || key == 'D') key = 'D';
  else if (key == 'e' || key == 'E') key = 'E';
  else key = 0;
}
