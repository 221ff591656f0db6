#include "app/platform/toolkit/text.h"

#include <algorithm>

namespace tarvo::tk {
namespace {

// Codes 128..159 of Windows-1252; 0 marks the five codes the set leaves undefined.
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

}  // namespace

QChar FromCp1252(int code) {
  if (code < 0 || code > 255) return QChar(0xFFFD);
  if (code >= 128 && code < 160) {
    char16_t u = kHigh[code - 128];
    return QChar(u ? u : char16_t(0xFFFD));
  }
  return QChar(char16_t(code));
}

int ToCp1252(QChar c) {
  char16_t u = c.unicode();
  if (u < 128 || (u >= 160 && u < 256)) return u;
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] && kHigh[i] == u) return 128 + i;
  return -1;
}

int CrLfOffset(const QString& t, int position) {
  position = std::clamp(position, 0, int(t.size()));
  return position + int(QStringView(t).left(position).count('\n'));
}

int EditorPosition(const QString& t, int offset) {
  int pos = 0, count = 0;
  while (pos < t.size() && count < offset) {
    count += t[pos] == '\n' ? 2 : 1;
    ++pos;
  }
  return pos;
}

// Both conversions run in one pass over the bytes: QString's replace moves
// the tail of the text at each block of matches, seconds for a large table.
// Both copy the runs between line breaks whole: texts of a table run to
// tens of megabytes.
QString EditorText(const std::string& text) {
  std::string t;
  t.reserve(text.size());
  size_t from = 0;
  for (size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', from)) {
    t.append(text, from, cr - from);
    t += '\n';
    from = cr + 1 < text.size() && text[cr + 1] == '\n' ? cr + 2 : cr + 1;
  }
  t.append(text, from);
  return Q(t);
}

std::string CrLfText(const QString& editorText) {
  const std::string t = S(editorText);
  std::string out;
  out.reserve(t.size() + size_t(std::count(t.begin(), t.end(), '\n')));
  size_t from = 0;
  for (size_t lf = t.find('\n'); lf != std::string::npos; lf = t.find('\n', from)) {
    out.append(t, from, lf - from);
    out += "\r\n";
    from = lf + 1;
  }
  out.append(t, from);
  return out;
}

}  // namespace tarvo::tk
