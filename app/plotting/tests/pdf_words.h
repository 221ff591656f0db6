// The words of a PDF with their boxes, read through pdftotext -bbox, for the
// tests of printed pages.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <string>
#include <vector>

struct Mot {
  std::string text;
  double xMin, yMin, xMax, yMax;
  double Centre() const { return (xMin + xMax) / 2; }
};

// In points from each page's top-left.
inline std::vector<Mot> Mots(const std::string& pdf) {
  QProcess p;
  p.start("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
  p.waitForFinished(20000);
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  std::vector<Mot> out;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    auto m = it.next();
    out.push_back({m.captured(5).toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
                   m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return out;
}
