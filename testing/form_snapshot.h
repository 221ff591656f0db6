// What a window shows, control by control, as text: two windows that show
// the same thing give the same lines, so a window that computed before can be
// compared with a fresh one computing the same inputs, and what stayed from
// the first computation is named by the lines that differ.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>
#include <map>
#include <string>

#include "app/platform/toolkit/control.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/grid.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/text_box.h"

namespace form_snapshot {

inline std::string Empreinte(const QImage& image) {
  if (image.isNull()) return "-";
  // The colours seen, row by row: not the alpha nor the padding of a row.
  const QImage i = image.convertToFormat(QImage::Format_RGB888);
  QCryptographicHash h(QCryptographicHash::Md5);
  for (int y = 0; y < i.height(); ++y)
    h.addData(QByteArrayView(reinterpret_cast<const char*>(i.constScanLine(y)), qsizetype(i.width()) * 3));
  return std::to_string(i.width()) + "x" + std::to_string(i.height()) + ":" + h.result().toHex().left(12).toStdString();
}

// A hidden control's caption is written again before it shows.
template <class C>
void Legende(tarvo::tk::Control* c, std::string& out) {
  if (auto* x = dynamic_cast<C*>(c); x && c->Visible()) out += " caption=" + x->Caption();
}

// One line for each control made: visible, enabled, caption, tag, text,
// value, items, cells and drawings.
inline std::map<std::string, std::string> Etat(const tarvo::tk::Form& form) {
  namespace tk = tarvo::tk;
  std::map<std::string, std::string> out;
  for (tk::Control* c : tk::ControlsOf(form)) {
    if (!c->created()) continue;
    std::string s = std::string(c->Visible() ? "shown" : "hidden") + (c->Enabled() ? "" : " disabled");
    Legende<tk::Label>(c, s);
    Legende<tk::Frame>(c, s);
    Legende<tk::CommandButton>(c, s);
    Legende<tk::CheckBox>(c, s);
    Legende<tk::OptionButton>(c, s);
    if (auto* x = dynamic_cast<tk::CheckBox*>(c)) s += " value=" + std::to_string(x->Value());
    if (auto* x = dynamic_cast<tk::OptionButton*>(c)) s += std::string(" value=") + (x->Value() ? "1" : "0");
    s += " tag=" + c->Tag();
    if (auto* x = dynamic_cast<tk::TextBox*>(c)) s += " text=" + x->Text();
    if (auto* x = dynamic_cast<tk::ListBox*>(c)) {
      s += " items=" + std::to_string(x->ListCount()) + "@" + std::to_string(x->ListIndex());
      for (int i = 0; i < x->ListCount(); ++i) s += "|" + x->List(i);
    }
    if (auto* x = dynamic_cast<tk::ComboBox*>(c)) {
      s += " combo=" + x->Text() + "@" + std::to_string(x->ListIndex());
      for (int i = 0; i < x->ListCount(); ++i) s += "|" + x->List(i);
    }
    if (auto* x = dynamic_cast<tk::Grid*>(c)) {
      s += " cells=" + std::to_string(x->Rows()) + "x" + std::to_string(x->Cols());
      for (int r = 0; r < x->Rows(); ++r)
        for (int k = 0; k < x->Cols(); ++k) s += "|" + x->TextMatrix(r, k);
    }
    if (auto* x = dynamic_cast<tk::PictureBox*>(c)) {
      // The weight of a typeset text follows what the box drew before it in
      // the same window (a face of symbols turns bold on and leaves it, and
      // a label's box is fitted to it): a drawing is compared by its texts
      // and its kept picture.
      s += " picture=" + Empreinte(x->Picture());
      for (const auto& t : x->DrawnTexts()) s += "|" + t.text.toStdString();
    }
    out[c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "")] = s;
  }
  return out;
}

// The lines where two states differ, "" when they agree.
inline std::string Ecarts(const std::map<std::string, std::string>& apres,
                          const std::map<std::string, std::string>& seul) {
  std::string out;
  for (const auto& [nom, v] : seul) {
    auto it = apres.find(nom);
    if (it == apres.end()) out += nom + ": missing after, alone " + v + "\n";
    else if (it->second != v) out += nom + ":\n  after: " + it->second + "\n  alone: " + v + "\n";
  }
  for (const auto& [nom, v] : apres)
    if (!seul.count(nom)) out += nom + ": only after " + v + "\n";
  return out;
}

}  // namespace form_snapshot
