// Stand-ins of the print options dialog, the plot window and its legend
// editor for the printed labels and the printed plot, and the words of a PDF
// with their boxes (pdftotext -bbox).
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <array>
#include <string>
#include <vector>

#include "app/plotting/plot_windows.h"
#include "app/plotting/tests/pdf_words.h"

// Sizes 6 to 40, "12" selected in both lists; "Times New Roman", centred.
struct DialogueFactice : FenetreImpression {
  std::string police = "Times New Roman";
  bool gras = false;
  std::array<int, 2> position{6, 6};
  std::string epaisseur[3] = {"", "6", "12"};
  bool intervalleAuto = true, fine = false, centreV = true, centreH = true;
  std::string marges[3] = {"", "", ""};

  std::string Police() override { return police; }
  bool Gras() override { return gras; }
  std::string TexteCorps(int k) override { return std::to_string(6 + position[size_t(k)]); }
  int PositionCorps(int k) override { return position[size_t(k)]; }
  std::string EntreeCorps(int, int i) override { return std::to_string(6 + i); }
  std::string TexteEpaisseur(int k) override { return epaisseur[k]; }
  bool OptionIntervalle(int i) override { return i == 1 ? intervalleAuto : !intervalleAuto; }
  bool CourbeSupFine() override { return fine; }
  bool OptionCentrer(int i) override { return i == 1 ? centreV : i == 3 ? centreH : false; }
  std::string TexteMarge(int i) override { return marges[i]; }
};

// Six legends with their places in cm; the picture 12 cm wide.
struct DensiteFactice : FenetreDensite {
  std::array<std::string, 6> tags{};
  std::array<PlaceControle, 6> places{};
  PlaceControle graphique{0, 0, 12, 8};
  std::string TagEtiquette(int i) override { return tags[size_t(i)]; }
  PlaceControle Etiquette(int i) override { return places[size_t(i)]; }
  void DeplaceEtiquette(int, double, double) override {}
  PlaceControle Graphique() override { return graphique; }
  std::string TagDessine() override { return ""; }
  PlaceControle CadreOptions3() override { return {}; }
  PlaceControle CadreHaut() override { return {}; }
  PlaceControle EtatLegende() override { return {}; }
  double Hauteur() override { return 10; }
  double HauteurInterne() override { return 10; }
  std::string TexteLargeurTrace() override { return ""; }
  std::string CheminTableTexte() override { return ""; }
  void Decharge() override {}
};

struct EtiquettesFactices : FenetreEtiquettes {
  std::array<bool, 7> ok{};
  std::array<std::string, 7> positions{}, textes{};
  bool OKValeur(int i) override { return ok[size_t(i)]; }
  std::string TexteValeur(int i) override { return positions[size_t(i)]; }
  std::string TxtValeur(int i) override { return textes[size_t(i)]; }
};


inline const Mot* Trouve(const std::vector<Mot>& mots, const std::string& text) {
  for (const Mot& m : mots)
    if (m.text == text) return &m;
  return nullptr;
}

inline std::string Liste(const std::vector<Mot>& mots) {
  std::string s;
  for (const Mot& m : mots) s += "[" + m.text + "] ";
  return s;
}

// The number of pages of a PDF; 0 when there is none.
inline int PagesPdf(const std::string& pdf) {
  QProcess p;
  p.start("pdfinfo", {QString::fromStdString(pdf)});
  p.waitForFinished(20000);
  static const QRegularExpression pages("Pages:\\s+(\\d+)");
  const auto m = pages.match(QString::fromUtf8(p.readAllStandardOutput()));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}
