// Text conversions between the program's UTF-8 strings, Qt's strings and the
// 8-bit Windows-1252 codes that key events and RTF escapes carry.
#pragma once

#include <QString>
#include <string>

namespace tarvo::tk {

inline QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
inline std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// The character of a Windows-1252 code (0..255); undefined codes give U+FFFD.
QChar FromCp1252(int code);
// The Windows-1252 code of a character, or -1 when the set lacks it.
int ToCp1252(QChar c);

// Places in an editor's text (lines ended by one "\n") as offsets in the same
// text with CR LF line ends, and back: the windows count a line break as two.
int CrLfOffset(const QString& editorText, int position);
int EditorPosition(const QString& editorText, int offset);
// A CR LF (or lone CR) text as an editor holds it, lines ended by "\n".
QString EditorText(const std::string& text);
// An editor's text with its lines ended by CR LF, as the windows read it.
std::string CrLfText(const QString& editorText);

}  // namespace tarvo::tk
