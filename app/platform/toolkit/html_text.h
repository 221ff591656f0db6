// HTML as the help viewer and the document view read it: the bytes of a page
// decoded by its declared character set, and the HTML part of a web archive
// (MHT: a MIME message whose text/html part holds the page).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tarvo::tk {

// Decoded by `charset` when given, else by the page's own meta charset; with
// neither, UTF-8 when the bytes are valid UTF-8, else Windows-1252.
QString DecodeHtml(const QByteArray& bytes, const QByteArray& charset = {});

// The first text/html part of a web archive, its transfer encoding
// (quoted-printable, base64, 7bit, 8bit) and character set undone; nothing
// when the archive holds no HTML part.
std::optional<QString> HtmlOfWebArchive(const QByteArray& archive);

// The text of the page's <title>, entities decoded; empty when it has none.
QString HtmlTitle(const QString& html);

}  // namespace tarvo::tk
