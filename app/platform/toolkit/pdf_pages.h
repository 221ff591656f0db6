// The PDF page of the document view lives in a library of its own, loaded at
// the first PDF shown: the PDF libraries, and the network and Kerberos
// libraries they bring, are then not loaded at every start of the program.
#pragma once

class QString;
class QWidget;

namespace tarvo::tk {

struct PdfPages {
  // A view with an empty document, a child of parent.
  QWidget* (*make)(QWidget* parent);
  // Shows the file; false when it cannot be read, the view then empty.
  // title: the document's own, empty when it has none.
  bool (*open)(QWidget* view, const QString& file, QString& title);
  void (*close)(QWidget* view);
  int (*pageCount)(QWidget* view);
};

inline constexpr const char* kPdfPagesLibrary = "libtarvo_pdf_pages.so";
inline constexpr const char* kPdfPagesRoutine = "tarvo_pdf_pages";
using PdfPagesRoutine = const PdfPages*();

}  // namespace tarvo::tk
