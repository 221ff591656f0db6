/*
 * Turns the raw bytes of a page or a web archive into HTML as a QString. An archive enters at
 * HtmlOfWebArchive; HtmlOfPart then splits headers from body, walks nested multipart bodies depth
 * first and returns the first text/html part it meets. That part's transfer encoding is undone
 * before its bytes reach DecodeHtml, because the character set describes the bytes after that
 * step. HtmlTitle works on the decoded string. Nothing is kept between calls but the two compiled
 * patterns.
 */
#include "app/platform/toolkit/html_text.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocumentFragment>
#include <string>

#include "app/platform/runtime/text_encoding.h"

namespace tarvo::tk {
namespace {

// Deeper nesting than any archive writer produces is not followed.
constexpr int kMaxPartDepth = 8;

struct MimePart {
  QByteArray headers;
  QByteArray body;
};

// The earliest blank line of either kind ends the headers: with a CRLF pair at 40 and a bare LF
// pair at 200 the body starts at 44, and the later pair stays body text. A part with no blank line
// is all headers.
MimePart SplitPart(const QByteArray& part) {
  qsizetype crlf = part.indexOf("\r\n\r\n"), lf = part.indexOf("\n\n");
  if (crlf < 0 && lf < 0) return {part, {}};
  if (lf >= 0 && (crlf < 0 || lf < crlf)) return {part.left(lf), part.mid(lf + 2)};
  return {part.left(crlf), part.mid(crlf + 4)};
}

// A header's value, folded lines joined; empty when absent.
QByteArray Header(const QByteArray& headers, const QByteArray& name) {
  QByteArray value;
  bool inside = false;
  for (QByteArray line : headers.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    // A line that starts with a space or tab continues the value, so a boundary written on its own
    // indented line still belongs to its Content-Type.
    if (inside && !line.isEmpty() && (line[0] == ' ' || line[0] == '\t')) {
      value += ' ' + line.trimmed();
      continue;
    }
    // The first line that is not folded ends the value, so of two headers with one name the first
    // wins.
    if (inside) break;
    qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower()) {
      value = line.mid(colon + 1).trimmed();
      inside = true;
    }
  }
  return value;
}

// A parameter of a header value ("boundary", "charset"), quotes removed.
QByteArray Parameter(const QByteArray& value, const QByteArray& name) {
  for (const QByteArray& piece : value.split(';')) {
    qsizetype eq = piece.indexOf('=');
    if (eq < 0 || piece.left(eq).trimmed().toLower() != name.toLower()) continue;
    // The name is compared without case, but the value keeps its own: a boundary has to match the
    // body byte for byte.
    QByteArray v = piece.mid(eq + 1).trimmed();
    if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"')) v = v.mid(1, v.size() - 2);
    return v;
  }
  return {};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

QByteArray QuotedPrintable(const QByteArray& in) {
  QByteArray out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c != '=') {
      out += c;
      continue;
    }
    // A soft line break joins two lines.
    if (i + 1 < in.size() && in[i + 1] == '\n') {
      i += 1;
      continue;
    }
    if (i + 2 < in.size() && in[i + 1] == '\r' && in[i + 2] == '\n') {
      i += 2;
      continue;
    }
    // The second digit is read only once the first is valid, which also proves it is in range.
    // "=3D" gives 3 * 16 + 13 = 61, an equals sign; "=ZZ" is no escape and is copied as it stands.
    int hi = i + 2 < in.size() ? HexDigit(in[i + 1]) : -1, lo = hi >= 0 ? HexDigit(in[i + 2]) : -1;
    if (hi < 0 || lo < 0) {
      out += c;
      continue;
    }
    out += char(hi * 16 + lo);
    i += 2;
  }
  return out;
}

std::optional<QString> HtmlOfPart(const QByteArray& part, int depth) {
  if (depth > kMaxPartDepth) return std::nullopt;
  const MimePart p = SplitPart(part);
  const QByteArray type = Header(p.headers, "Content-Type");
  const QByteArray mime = type.split(';').value(0).trimmed().toLower();
  if (mime.startsWith("multipart/")) {
    const QByteArray boundary = Parameter(type, "boundary");
    if (boundary.isEmpty()) return std::nullopt;
    const QByteArray delimiter = "--" + boundary;
    QList<QByteArray> pieces;
    // Text before the first delimiter is skipped, and "--" right after a delimiter marks the
    // closing one. When no further delimiter follows, the last piece runs to the end of the body.
    qsizetype at = p.body.indexOf(delimiter);
    while (at >= 0) {
      qsizetype start = at + delimiter.size();
      if (p.body.mid(start, 2) == "--") break;
      qsizetype next = p.body.indexOf(delimiter, start);
      QByteArray piece = p.body.mid(start, next < 0 ? -1 : next - start);
      // The line break after the delimiter belongs to it.
      if (piece.startsWith("\r\n")) piece.remove(0, 2);
      else if (piece.startsWith('\n')) piece.remove(0, 1);
      pieces.append(piece);
      at = next;
    }
    // Pieces are tried in archive order; one without HTML, or nested too deep, only passes the
    // turn to the next.
    for (const QByteArray& piece : pieces)
      if (auto html = HtmlOfPart(piece, depth + 1)) return html;
    return std::nullopt;
  }
  if (mime != "text/html") return std::nullopt;
  const QByteArray encoding = Header(p.headers, "Content-Transfer-Encoding").trimmed().toLower();
  QByteArray bytes = p.body;
  if (encoding == "quoted-printable") bytes = QuotedPrintable(bytes);
  else if (encoding == "base64") bytes = QByteArray::fromBase64(bytes);
  return DecodeHtml(bytes, Parameter(type, "charset"));
}

}  // namespace

QString DecodeHtml(const QByteArray& bytes, const QByteArray& charset) {
  QByteArray declared = charset;
  if (declared.isEmpty()) {
    static const QRegularExpression meta(R"(<meta[^>]*charset\s*=\s*["']?([A-Za-z0-9_\-]+))",
                                         QRegularExpression::CaseInsensitiveOption);
    // The declaration sits in the head, written in ASCII.
    QRegularExpressionMatch m = meta.match(QString::fromLatin1(bytes.left(4096)));
    // Latin-1 maps each byte to one character, so the search works before the real character set
    // is known. A declaration past the first 4096 bytes is not found.
    if (m.hasMatch()) declared = m.captured(1).toLatin1();
  }
  const std::string_view raw(bytes.constData(), size_t(bytes.size()));
  const QByteArray name = declared.toLower();
  // Windows-1252 is done here: Qt's own decoders may lack it.
  if (name == "windows-1252" || name == "cp1252") return QString::fromStdString(vb::FromWindows1252(raw));
  if (!declared.isEmpty()) {
    // A name that Qt has no decoder for is no error: the bytes go on to the detection below.
    QStringDecoder decoder(declared.constData());
    if (decoder.isValid()) return decoder.decode(bytes);
  }
  return QString::fromStdString(vb::DecodeFileText(raw));
}

std::optional<QString> HtmlOfWebArchive(const QByteArray& archive) { return HtmlOfPart(archive, 0); }

QString HtmlTitle(const QString& html) {
  static const QRegularExpression title(R"(<title[^>]*>(.*?)</title>)",
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption);
  QRegularExpressionMatch m = title.match(html);
  if (!m.hasMatch()) return {};
  // Reading the title as an HTML fragment decodes its entities; simplified() then folds line
  // breaks and runs of spaces into single spaces.
  return QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().simplified();
}

}  // namespace tarvo::tk
