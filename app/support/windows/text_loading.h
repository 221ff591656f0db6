// Loading a text or RTF file into a rich-text box, in the fixed-pitch font.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/toolkit/rich_text_box.h"

// -1 when the last file loaded by ChargeFichierTexte was RTF, else 0.
extern int16_t FichierRTF;

// RTF or plain text by the file's first characters; -1 when loaded.
int16_t ChargeFichierTexte(tarvo::tk::RichTextBox& box, const std::string& path);
// Plain text; -1 when loaded (line by line when the box cannot load it).
int16_t ChargeTexteBrut(tarvo::tk::RichTextBox& box, const std::string& path);
// Line by line; -1 when loaded, 0 after a failure, which is shown as message 6.
int16_t ChargeTexteParLignes(tarvo::tk::RichTextBox& box, const std::string& path);
// "Courier New", or "Courier" when that face cannot be set.
void AppliquePoliceFixe(tarvo::tk::Control& box);
