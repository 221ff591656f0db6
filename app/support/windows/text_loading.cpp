#include "app/support/windows/text_loading.h"

#include <sys/stat.h>

#include <cstring>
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

// Whether a plain-text file holds a mark, read by chunks from the file: the
// box's text, tens of megabytes for a large table, is then read back only
// for a file that has one (or that cannot be read again to tell).
bool HoldsEndOfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    if (std::memchr(chunk, kEndOfFile[0], size_t(in.gcount()))) return true;
  return !in.eof();
}

bool BeginsAsRtf(const std::string& path) { return vb::ReadFileBytes(path, 5).starts_with("{\\rtf"); }

// A file past what a box may hold is refused aloud, before a byte is read.
bool RefuseTropGrand(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || uintmax_t(info.st_size) <= kTexteMaximal)
    return false;
  AfficheMessageFichier(550, 0, "", path);
  return true;
}

}  // namespace

void AppliquePoliceFixe(tk::Control& box) {
  int16_t ok = 0;
  AppliquePolice(-1, box, "Courier New", ok);
  if (ok != -1) AppliquePolice(-1, box, "Courier", ok);
}

int16_t ChargeFichierTexte(tk::RichTextBox& box, const std::string& path,
                           const tk::RichTextBox::LoadProgress& progress) {
  FichierRTF = 0;
  if (RefuseTropGrand(path)) return 1;
  try {
    AppliquePoliceFixe(box);
    if (BeginsAsRtf(path)) {
      FichierRTF = -1;
      if (!box.LoadFile(path, tk::rtfRTF, progress)) return 1;
      RemoveEndOfFile(box);
      return -1;
    }
  } catch (const vb::RuntimeError&) {
    FichierRTF = 0;  // an unreadable RTF text is read as plain text
  }
  return ChargeTexteBrut(box, path, progress);
}

int16_t ChargeTexteBrut(tk::RichTextBox& box, const std::string& path, const tk::RichTextBox::LoadProgress& progress) {
  if (RefuseTropGrand(path)) return 1;
  try {
    if (!box.LoadFile(path, tk::rtfText, progress)) return 1;
    if (HoldsEndOfFile(path)) RemoveEndOfFile(box);
    return -1;
  } catch (const vb::RuntimeError&) {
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
  } catch (const vb::RuntimeError&) {
    AfficheMessageNumero(6, 22, path, "");
    return 0;
  }
}
