#include "app/support/windows/text_loading.h"

#include <fstream>
#include <sstream>

#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

int16_t FichierRTF = 0;

namespace {

const std::string kEndOfFile(1, '\x1A');

std::string WithoutEndOfFile(const std::string& text) { return RemplaceTexte(text, kEndOfFile, ""); }

// The box's text without the DOS end-of-file marks; put back only when it holds
// some, so that a clean RTF text keeps its formats.
void RemoveEndOfFile(tk::RichTextBox& box) {
  const std::string text = box.Text();
  if (text.find(kEndOfFile) != std::string::npos) box.SetText(WithoutEndOfFile(text));
}

bool BeginsAsRtf(const std::string& path) { return vb::ReadFileBytes(path).starts_with("{\\rtf"); }

}  // namespace

void AppliquePoliceFixe(tk::Control& box) {
  int16_t ok = 0;
  AppliquePolice(-1, box, "Courier New", ok);
  if (ok != -1) AppliquePolice(-1, box, "Courier", ok);
}

int16_t ChargeFichierTexte(tk::RichTextBox& box, const std::string& path) {
  try {
    FichierRTF = 0;
    AppliquePoliceFixe(box);
    if (BeginsAsRtf(path)) {
      FichierRTF = -1;
      box.LoadFile(path, tk::rtfRTF);
      RemoveEndOfFile(box);
      return -1;
    }
  } catch (...) {
    FichierRTF = 0;
  }
  const int16_t loaded = ChargeTexteBrut(box, path);
  try {
    RemoveEndOfFile(box);
  } catch (...) {
    // The text is loaded; its end-of-file marks only stay visible.
  }
  return loaded;
}

int16_t ChargeTexteBrut(tk::RichTextBox& box, const std::string& path) {
  try {
    box.LoadFile(path, tk::rtfText);
    RemoveEndOfFile(box);
    return -1;
  } catch (...) {
    return ChargeTexteParLignes(box, path);
  }
}

int16_t ChargeTexteParLignes(tk::RichTextBox& box, const std::string& path) {
  try {
    std::istringstream lines(vb::DecodeFileText(vb::ReadFileBytes(path)));
    std::string text, line;
    while (std::getline(lines, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      text += line + SautLigne;
    }
    AppliquePoliceFixe(box);
    box.SetText(WithoutEndOfFile(text));
    return -1;
  } catch (...) {
    AfficheMessageNumero(6, 22, path, "");
    return 0;
  }
}
