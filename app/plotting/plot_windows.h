// What the plotters read and move of the windows that call them, declared
// here and implemented by those windows: the plot window and its legend
// editor (for the curve plotter and the printed plot), the print options
// dialog (for the printed plot and its labels), the histogram window of the
// simulated sampling distributions (for the histogram). Lengths are in centimetres, in
// the coordinates of the window that holds the control. Until a window
// registers itself the plotters read nothing of it.
#pragma once

#include <string>

// A control's place: left, top, width and height, cm.
struct PlaceControle {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

// The legend editor's rows, i = 0 zero, 1 centre, 2 limit 1, 3 limit 2,
// 4 and 5 the supplementary limits, 6 the extra value. The editor loads
// itself when a row is read.
class FenetreEtiquettes {
 public:
  virtual ~FenetreEtiquettes() = default;
  // OKValeur(i) ticked.
  virtual bool OKValeur(int i) = 0;
  // The texts of TexteValeur(i) (the position) and TxtValeur(i) (the marked-up text).
  virtual std::string TexteValeur(int i) = 0;
  virtual std::string TxtValeur(int i) = 0;
};

// The plot window: its six labels etiq(0) to etiq(5) (each label's marked-up
// text in its Tag), its picture Graphique and the controls that bound where
// the labels may go.
class FenetreDensite {
 public:
  virtual ~FenetreDensite() = default;
  virtual std::string TagEtiquette(int i) = 0;
  virtual PlaceControle Etiquette(int i) = 0;
  virtual void DeplaceEtiquette(int i, double left, double top) = 0;
  virtual PlaceControle Graphique() = 0;
  // The Tag of Dessine: "n" for the first drawing of a new plot.
  virtual std::string TagDessine() = 0;
  virtual PlaceControle CadreOptions3() = 0;
  virtual PlaceControle CadreHaut() = 0;
  virtual PlaceControle EtatLegende() = 0;
  // The window's Height and ScaleHeight.
  virtual double Hauteur() = 0;
  virtual double HauteurInterne() = 0;
  // The Dimension(2) text (the printed width) and the Tag of MenuDensFichier
  // (the path of the text table), which the ordinates read.
  virtual std::string TexteLargeurTrace() = 0;
  virtual std::string CheminTableTexte() = 0;
  // Unloads the window (DechargeFeuille).
  virtual void Decharge() = 0;
};

// The print options dialog Impression while it is loaded: the controls that
// the printed plot and its labels read.
class FenetreImpression {
 public:
  virtual ~FenetreImpression() = default;
  // The text of ListePolices; Gras ticked.
  virtual std::string Police() = 0;
  virtual bool Gras() = 0;
  // Listecorps(k), k = 0 values, 1 legends: its text, selected position and entries.
  virtual std::string TexteCorps(int k) = 0;
  virtual int PositionCorps(int k) = 0;
  virtual std::string EntreeCorps(int k, int i) = 0;
  // The text of ListeEpaisseur(k).
  virtual std::string TexteEpaisseur(int k) = 0;
  // OptionIntervalle(i) selected, i = 1 automatic, 2 from the list.
  virtual bool OptionIntervalle(int i) = 0;
  // EpaisseurCourbeSup ticked.
  virtual bool CourbeSupFine() = 0;
  // OptionCentrer(i) selected (1 vertically centred, 3 horizontally).
  virtual bool OptionCentrer(int i) = 0;
  // The text of Marge(i), 1 top, 2 left.
  virtual std::string TexteMarge(int i) = 0;
};

// The histogram window EchantillonsDensite: its style option and its four
// legend pictures etiq(0) to etiq(3).
class FenetreEchantillonsDensite {
 public:
  virtual ~FenetreEchantillonsDensite() = default;
  // OptionStyle(2), "&Hachuré", selected.
  virtual bool BarresHachurees() = 0;
  virtual std::string TagEtiquette(int k) = 0;
  virtual PlaceControle Etiquette(int k) = 0;
};

// The registered windows; nullptr when none. A window registers itself when
// it is created and withdraws (nullptr) when it is destroyed.
FenetreDensite* FenetreDensiteActive();
FenetreEtiquettes* FenetreEtiquettesActive();
FenetreEchantillonsDensite* FenetreEchantillonsActive();
FenetreImpression* FenetreImpressionActive();
void DefinitFenetreDensite(FenetreDensite* window);
void DefinitFenetreEtiquettes(FenetreEtiquettes* window);
void DefinitFenetreEchantillons(FenetreEchantillonsDensite* window);
void DefinitFenetreImpression(FenetreImpression* window);
