#include "app/platform/toolkit/document_view.h"

#include <QFile>
#include <QFileInfo>
#include <QPdfDocument>
#include <QPdfView>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QUrl>

#include "app/platform/toolkit/html_text.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

enum Page { kHtmlPage = 0, kPdfPage = 1 };

}  // namespace

DocumentView::~DocumentView() = default;

QWidget* DocumentView::makeWidget(QWidget* parent) {
  location_.clear();
  name_.clear();
  auto* stack = new QStackedWidget(parent);
  // Not the view's child: closing a document signals the view, which must
  // still be whole then (it is taken down after the document).
  auto* document = new QPdfDocument(stack);
  auto* browser = new QTextBrowser(stack);
  // The documents are shown, never followed out of the view.
  browser->setOpenLinks(false);
  stack->addWidget(browser);
  auto* pdf = new QPdfView(stack);
  pdf->setPageMode(QPdfView::PageMode::MultiPage);
  pdf->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  pdf->setDocument(document);
  stack->addWidget(pdf);
  return stack;
}

QStackedWidget* DocumentView::stack() const { return static_cast<QStackedWidget*>(widget()); }
QTextBrowser* DocumentView::browser() const { return static_cast<QTextBrowser*>(stack()->widget(kHtmlPage)); }
QPdfView* DocumentView::pdfView() const { return static_cast<QPdfView*>(stack()->widget(kPdfPage)); }

void DocumentView::Navigate(const std::string& path) {
  const QFileInfo file(Q(path));
  const QString suffix = file.suffix().toLower();
  QString title;
  QPdfDocument* pdf = pdfView()->document();
  pdf->close();
  browser()->clear();
  if (suffix == "pdf") {
    if (pdf->load(file.filePath()) == QPdfDocument::Error::None)
      title = pdf->metaData(QPdfDocument::MetaDataField::Title).toString().trimmed();
    stack()->setCurrentIndex(kPdfPage);
  } else {
    QString html;
    QFile f(file.filePath());
    if (!path.empty() && f.open(QIODevice::ReadOnly)) {
      const QByteArray bytes = f.readAll();
      if (suffix == "mht" || suffix == "mhtml") html = HtmlOfWebArchive(bytes).value_or(QString());
      else html = DecodeHtml(bytes);
    }
    browser()->document()->setBaseUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
    browser()->setHtml(html);
    title = HtmlTitle(html);
    stack()->setCurrentIndex(kHtmlPage);
  }
  location_ = path;
  name_ = !title.isEmpty() ? S(title) : S(file.fileName());
  DocumentComplete();
}

int DocumentView::PageCount() const {
  return stack()->currentIndex() == kPdfPage ? pdfView()->document()->pageCount() : 0;
}

std::string DocumentView::Text() const { return S(browser()->toPlainText()); }

}  // namespace tarvo::tk
