// The library of the Qt printer.
#include "app/platform/toolkit/printing_device.h"

#include <QPrintDialog>
#include <QPrinter>

namespace tarvo::tk {
namespace {

QPrinter* P(QPagedPaintDevice* printer) { return static_cast<QPrinter*>(printer); }
const QPrinter* P(const QPagedPaintDevice* printer) { return static_cast<const QPrinter*>(printer); }

QPagedPaintDevice* Make() {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  printer->setResolution(600);
  printer->setFullPage(false);
  return printer;
}

void SetOutputFile(QPagedPaintDevice* printer, const QString& path) {
  P(printer)->setOutputFormat(path.isEmpty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
  P(printer)->setOutputFileName(path);
}

QString PrinterName(const QPagedPaintDevice* printer) { return P(printer)->printerName(); }
int Copies(const QPagedPaintDevice* printer) { return P(printer)->copyCount(); }
void SetCopies(QPagedPaintDevice* printer, int n) { P(printer)->setCopyCount(n); }
int Resolution(const QPagedPaintDevice* printer) { return P(printer)->resolution(); }
void Abort(QPagedPaintDevice* printer) { P(printer)->abort(); }

QString PdfFile(const QPagedPaintDevice* printer) {
  return P(printer)->outputFormat() == QPrinter::PdfFormat ? P(printer)->outputFileName() : QString();
}

bool Dialog(QPagedPaintDevice* printer, QWidget* owner) {
  QPrintDialog d(P(printer), owner);
  return d.exec() == QDialog::Accepted;
}

constexpr PrintingDevice kDevice{Make, SetOutputFile, PrinterName, Copies, SetCopies, Resolution, Abort, PdfFile, Dialog};

}  // namespace
}  // namespace tarvo::tk

extern "C" __attribute__((visibility("default"))) const tarvo::tk::PrintingDevice* tarvo_printing() {
  return &tarvo::tk::kDevice;
}
