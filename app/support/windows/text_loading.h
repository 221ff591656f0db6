// Loading a text or RTF file into a rich-text box, in the fixed-pitch font.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/toolkit/rich_text_box.h"

// -1 when the last file loaded by ChargeFichierTexte was RTF, else 0.
extern int16_t FichierRTF;

// What a rich-text box may be given to hold: past it a file is refused with
// message 550, since the box would take minutes and gigabytes to show it.
inline constexpr uintmax_t kTexteMaximal = uintmax_t{256} << 20;

// The loads below give -1 when loaded, 0 after a failure and 1 when the file
// was refused as too large (message 550 said) or the user stopped the load in
// progress; then the box keeps its text. progress: see RichTextBox::LoadFile.

// RTF or plain text by the file's first characters.
int16_t ChargeFichierTexte(tarvo::tk::RichTextBox& box, const std::string& path,
                           const tarvo::tk::RichTextBox::LoadProgress& progress = {});
// Plain text (line by line when the box cannot load it).
int16_t ChargeTexteBrut(tarvo::tk::RichTextBox& box, const std::string& path,
                        const tarvo::tk::RichTextBox::LoadProgress& progress = {});
// Line by line; -1 when loaded, 0 after a failure, which is shown as message 6.
int16_t ChargeTexteParLignes(tarvo::tk::RichTextBox& box, const std::string& path);
// "Courier New", or "Courier" when that face cannot be set.
void AppliquePoliceFixe(tarvo::tk::Control& box);
