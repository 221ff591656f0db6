// The printer as a drawing surface: the page's printable area in the scale's
// units, NewPage, EndDoc, and its fonts. The document starts with the first
// figure. The Qt printer under it comes from the printing library, loaded
// when the first printer surface is made.
#pragma once

#include <memory>
#include <string>

#include "app/platform/toolkit/surface.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace tarvo::tk {

enum PrinterOrientation { vbPRORPortrait = 1, vbPRORLandscape = 2 };

class PrinterSurface : public Surface {
 public:
  PrinterSurface();
  ~PrinterSurface() override;

  // Printing goes into a PDF file instead of the printer (empty: the printer).
  void SetOutputFile(const std::string& path);
  std::string DeviceName() const;
  int Orientation() const;
  void SetOrientation(int o);
  int Copies() const;
  void SetCopies(int n);
  // Paper size in twips.
  int Width() const;
  int Height() const;
  // The page being drawn, from 1.
  int Page() const { return page_; }
  void NewPage();
  // Ends the document and sends it; the next figure starts another.
  void EndDoc();
  // Drops the document being drawn.
  void KillDoc();
  // Cls on paper starts a new page, as NewPage does.
  void Cls() override;
  void SetBackColor(Colour c) override;

  // The printer's fonts by index, 0 to FontCount() - 1: the faces mapped by
  // name ("Courier New", "Times New Roman", "Symbol" ...), then the system's
  // families. Error 380 outside.
  int FontCount() const;
  std::string Fonts(int index) const;
  // The font name and size set, read back as the printer resolves them: a
  // name it has reads back as set, another as the face it prints with; a size
  // as the nearest one the face has.
  std::string ResolvedFontName() const;
  double ResolvedFontSize() const;

  // The print dialog on this printer: true when the user prints.
  bool Dialog(QWidget* owner);

  QSize pixelSize() const override;
  QPrinter& qprinter();

 protected:
  double dpi() const override;
  QPaintDevice* device() const override;
  QPainter* beginPaint() override;
  void endPaint(QPainter* p) override;

 private:
  std::unique_ptr<QPagedPaintDevice> printer_;
  std::unique_ptr<QPainter> painter_;
  int page_ = 1;
};

// The program's one printer.
PrinterSurface& Printer();
// The Qt printer under it, for the print dialog.
QPrinter& PrinterDevice();

}  // namespace tarvo::tk
