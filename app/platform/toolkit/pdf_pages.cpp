// The library of the document view's PDF page.
#include "app/platform/toolkit/pdf_pages.h"

#include <QPdfDocument>
#include <QPdfView>

namespace tarvo::tk {
namespace {

QPdfView* View(QWidget* view) { return static_cast<QPdfView*>(view); }

QWidget* Make(QWidget* parent) {
  // The document is the parent's child, made first so that it is taken down
  // before the view: closing it signals the view, which must still be whole.
  auto* document = new QPdfDocument(parent);
  auto* view = new QPdfView(parent);
  view->setPageMode(QPdfView::PageMode::MultiPage);
  view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  view->setDocument(document);
  return view;
}

bool Open(QWidget* view, const QString& file, QString& title) {
  QPdfDocument* document = View(view)->document();
  if (document->load(file) != QPdfDocument::Error::None) return false;
  title = document->metaData(QPdfDocument::MetaDataField::Title).toString().trimmed();
  return true;
}

void Close(QWidget* view) { View(view)->document()->close(); }

int PageCount(QWidget* view) { return View(view)->document()->pageCount(); }

constexpr PdfPages kPages{Make, Open, Close, PageCount};

}  // namespace
}  // namespace tarvo::tk

extern "C" __attribute__((visibility("default"))) const tarvo::tk::PdfPages* tarvo_pdf_pages() {
  return &tarvo::tk::kPages;
}
