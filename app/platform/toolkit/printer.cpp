/*
 * Draws on paper through a Qt printer reached by a table of routines from a library loaded on
 * first use. A document is open exactly while painter_ exists: beginPaint opens it at the first
 * figure, NewPage moves it on, and EndDoc or KillDoc closes it. The rest reads or sets the page
 * layout and copies, lists fonts, and tells which face and size a font request ends up with.
 */
#include "app/platform/toolkit/printer.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <vector>

#include "app/platform/runtime/library_loader.h"
#include "app/platform/toolkit/errors.h"
#include "app/platform/toolkit/printing_device.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

// The faces that the toolkit maps by name, as the other system spells them.
const char* const kFacesMapped[] = {"MS Sans Serif", "Tahoma", "Courier New", "Courier", "Symbol",
                                    "Times New Roman"};

// Gives the table's own spelling whatever the case of the name ("tahoma" gives "Tahoma"), or an
// empty string for a face not in the table.
std::string FaceMapped(const std::string& name) {
  for (const char* face : kFacesMapped)
    if (Q(name).compare(QLatin1String(face), Qt::CaseInsensitive) == 0) return face;
  return {};
}

const std::vector<std::string>& PrinterFonts() {
  // Built once, at the first call; a family installed later does not appear. Indexes therefore
  // stay the same for the whole run.
  static const std::vector<std::string> fonts = [] {
    std::vector<std::string> list(std::begin(kFacesMapped), std::end(kFacesMapped));
    for (const QString& family : QFontDatabase::families()) {
      const std::string name = S(family);
      // A family already listed among the mapped faces is skipped, so it does not come twice.
      if (FaceMapped(name).empty()) list.push_back(name);
    }
    return list;
  }();
  return fonts;
}

const PrintingDevice& Device() {
  // Static, as the routine table below is held by reference and comes from this library; it must
  // be loaded before the next line runs.
  static Library library(kPrintingLibrary, kPrintingRoutine);
  static const PrintingDevice& device = *library.routine<PrintingRoutine>()();
  return device;
}

}  // namespace

PrinterSurface::PrinterSurface() : printer_(Device().make()) {
  initColours(RGB(0, 0, 0), RGB(255, 255, 255));
  SetFontName("Arial");
  SetFontSize(10);
}

PrinterSurface::~PrinterSurface() {
  if (painter_) painter_->end();
}

void PrinterSurface::SetOutputFile(const std::string& path) {
  // The output cannot change once a document is open: error 5.
  if (painter_) RaiseError(5);
  Device().setOutputFile(printer_.get(), Q(path));
}

std::string PrinterSurface::DeviceName() const { return S(Device().printerName(printer_.get())); }

int PrinterSurface::Orientation() const {
  return printer_->pageLayout().orientation() == QPageLayout::Landscape ? vbPRORLandscape : vbPRORPortrait;
}

void PrinterSurface::SetOrientation(int o) {
  if (o != vbPRORPortrait && o != vbPRORLandscape) RaiseError(380);
  printer_->setPageOrientation(o == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int PrinterSurface::Copies() const { return Device().copies(printer_.get()); }

void PrinterSurface::SetCopies(int n) {
  if (n < 1) RaiseError(380);
  Device().setCopies(printer_.get(), n);
}

int PrinterSurface::Width() const {
  // Inches to twips, 1440 to the inch, rounded to the nearest: paper 8.5 inches wide gives 12240.
  // This is the full sheet, margins included, while pixelSize covers the printable area.
  return int(printer_->pageLayout().fullRect(QPageLayout::Inch).width() * 1440 + 0.5);
}

int PrinterSurface::Height() const {
  return int(printer_->pageLayout().fullRect(QPageLayout::Inch).height() * 1440 + 0.5);
}

QSize PrinterSurface::pixelSize() const {
  return printer_->pageLayout().paintRectPixels(Device().resolution(printer_.get())).size();
}

double PrinterSurface::dpi() const { return Device().resolution(printer_.get()); }

QPaintDevice* PrinterSurface::device() const { return printer_.get(); }

// Opens the document if none is open, then saves the painter's state; endPaint must restore it, so
// the calls go in pairs.
QPainter* PrinterSurface::beginPaint() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
      // Without this reset a failed start would look like an open document, and the next figure
      // would skip begin.
      painter_.reset();
      RaiseError(482);  // printer error
    }
    page_ = 1;
  }
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, false);
  return painter_.get();
}

void PrinterSurface::endPaint(QPainter* p) { p->restore(); }

void PrinterSurface::NewPage() {
  // Called for its opening of the document; the restore below undoes its save. On a surface with
  // nothing drawn yet, page 1 is thus left blank and drawing goes on at page 2.
  beginPaint();
  painter_->restore();
  // On failure the page number and the position stay as they were.
  if (!printer_->newPage()) RaiseError(482);
  ++page_;
  SetCurrentX(0);
  SetCurrentY(0);
}

void PrinterSurface::EndDoc() {
  if (painter_) {
    // The painter must end before it is dropped and the page count starts again; a later figure
    // then makes a new one. With no document open, just the page and position are reset.
    painter_->end();
    painter_.reset();
  }
  page_ = 1;
  SetCurrentX(0);
  SetCurrentY(0);
}

void PrinterSurface::KillDoc() {
  if (painter_) {
    // Aborted before the painter ends, since ending it is what completes a document.
    Device().abort(printer_.get());
    painter_->end();
    painter_.reset();
    // A dropped document leaves no file behind it either.
    if (const QString pdf = Device().pdfFile(printer_.get()); !pdf.isEmpty()) QFile::remove(pdf);
  }
  page_ = 1;
}

void PrinterSurface::Cls() {
  // With no document open there is nothing to clear, and no page is started.
  if (painter_) NewPage();
}

// Paper has no background to clear.
void PrinterSurface::SetBackColor(Colour c) { initColours(ForeColor(), c); }

int PrinterSurface::FontCount() const { return int(PrinterFonts().size()); }

std::string PrinterSurface::Fonts(int index) const {
  if (index < 0 || index >= FontCount()) RaiseError(380);
  return PrinterFonts()[size_t(index)];
}

// Tries the mapped faces first, then the installed families, which read back as set, and last the
// family Qt substitutes. An empty name stays empty.
std::string PrinterSurface::ResolvedFontName() const {
  const std::string name = FontName();
  if (name.empty()) return {};
  const std::string mapped = FaceMapped(name);
  if (!mapped.empty()) return mapped;
  if (QFontDatabase::hasFamily(Q(name))) return name;
  return S(QFontInfo(ToQFont(Font())).family());
}

double PrinterSurface::ResolvedFontSize() const {
  const double size = FontSize();
  const std::string name = ResolvedFontName();
  // Mapped and scalable faces take any size, so the size set is returned unchanged.
  if (!FaceMapped(name).empty() || QFontDatabase::isSmoothlyScalable(Q(name))) return size;
  const QList<int> sizes = QFontDatabase::pointSizes(Q(name));
  if (sizes.isEmpty()) return size;
  double nearest = sizes.front();
  for (int s : sizes)
    if (std::abs(s - size) < std::abs(nearest - size)) nearest = s;
  return nearest;
}

PrinterSurface& Printer() {
  // Kept to the end of the process: Qt's printing must not outlive the application.
  static auto* printer = new PrinterSurface;
  return *printer;
}

bool PrinterSurface::Dialog(QWidget* owner) { return Device().dialog(printer_.get(), owner); }

// The cast relies on the library's make having created a QPrinter.
QPrinter& PrinterSurface::qprinter() { return static_cast<QPrinter&>(*printer_); }

QPrinter& PrinterDevice() { return Printer().qprinter(); }

}  // namespace tarvo::tk
