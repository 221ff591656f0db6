// The clipboard: text and pictures.
#pragma once

#include <QImage>
#include <string>

namespace tarvo::tk::Clipboard {

void Clear();
std::string GetText();
void SetText(const std::string& text);
QImage GetData();
void SetData(const QImage& picture);

}  // namespace tarvo::tk::Clipboard
