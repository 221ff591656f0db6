/*
 * Passes text and pictures to and from the application's one QClipboard, with S and Q converting
 * between std::string and QString; no state is kept here.
 */
#include "app/platform/toolkit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/platform/toolkit/text.h"

namespace tarvo::tk::Clipboard {

void Clear() { QGuiApplication::clipboard()->clear(); }

std::string GetText() { return S(QGuiApplication::clipboard()->text()); }

void SetText(const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); }

QImage GetData() { return QGuiApplication::clipboard()->image(); }

void SetData(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

}  // namespace tarvo::tk::Clipboard
