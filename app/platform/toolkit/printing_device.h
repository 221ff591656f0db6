// The Qt printer lives in a library of its own, loaded at the first print:
// Qt's printing support, which the first window does not need, is then not
// loaded at every start of the program.
#pragma once

class QPagedPaintDevice;
class QString;
class QWidget;

namespace tarvo::tk {

struct PrintingDevice {
  // A printer at 600 dots an inch whose page is the printable area.
  QPagedPaintDevice* (*make)();
  // Printing into the PDF file named, or to the printer for an empty name.
  void (*setOutputFile)(QPagedPaintDevice* printer, const QString& path);
  QString (*printerName)(const QPagedPaintDevice* printer);
  int (*copies)(const QPagedPaintDevice* printer);
  void (*setCopies)(QPagedPaintDevice* printer, int n);
  int (*resolution)(const QPagedPaintDevice* printer);
  // Drops the document being printed.
  void (*abort)(QPagedPaintDevice* printer);
  // The PDF file printed into, empty when printing goes to the printer.
  QString (*pdfFile)(const QPagedPaintDevice* printer);
  // The print dialog on the printer: true when the user prints.
  bool (*dialog)(QPagedPaintDevice* printer, QWidget* owner);
};

inline constexpr const char* kPrintingLibrary = "libtarvo_printing.so";
inline constexpr const char* kPrintingRoutine = "tarvo_printing";
using PrintingRoutine = const PrintingDevice*();

}  // namespace tarvo::tk
