#include "app/platform/toolkit/document_view.h"

#include <QFile>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QUrl>
#include <memory>

#include "app/platform/runtime/library_loader.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/html_text.h"
#include "app/platform/toolkit/pdf_pages.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

enum Page { kHtmlPage = 0, kPdfPage = 1 };

std::unique_ptr<Library>& PdfLibrary() {
  static std::unique_ptr<Library> library = std::make_unique<Library>(kPdfPagesLibrary, kPdfPagesRoutine);
  return library;
}

const PdfPages& Pages() { return *PdfLibrary()->routine<PdfPagesRoutine>()(); }

}  // namespace

void SetPdfPagesFolder(const std::string& folder) {
  PdfLibrary() = std::make_unique<Library>(kPdfPagesLibrary, kPdfPagesRoutine, folder);
}

DocumentView::~DocumentView() = default;

QWidget* DocumentView::makeWidget(QWidget* parent) {
  location_.clear();
  name_.clear();
  auto* stack = new QStackedWidget(parent);
  auto* browser = new QTextBrowser(stack);
  // The documents are shown, never followed out of the view.
  browser->setOpenLinks(false);
  stack->addWidget(browser);
  return stack;
}

QStackedWidget* DocumentView::stack() const { return static_cast<QStackedWidget*>(widget()); }
QTextBrowser* DocumentView::browser() const { return static_cast<QTextBrowser*>(stack()->widget(kHtmlPage)); }
QWidget* DocumentView::pdfPage() const { return stack()->count() > kPdfPage ? stack()->widget(kPdfPage) : nullptr; }

QWidget* DocumentView::makePdfPage() {
  if (QWidget* page = pdfPage()) return page;
  QWidget* page = Pages().make(stack());
  stack()->addWidget(page);
  return page;
}

void DocumentView::Navigate(const std::string& path) {
  const QFileInfo file(Q(path));
  const QString suffix = file.suffix().toLower();
  QString title;
  if (QWidget* page = pdfPage()) Pages().close(page);
  browser()->clear();
  stack()->setCurrentIndex(kHtmlPage);
  if (suffix == "pdf") {
    try {
      QWidget* page = makePdfPage();
      if (!Pages().open(page, file.filePath(), title)) title.clear();
      stack()->setCurrentIndex(kPdfPage);
    } catch (const LibraryError& e) {
      // The page stays empty, named by its file.
      MsgBox(e.what(), vbExclamation);
    }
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
  }
  location_ = path;
  name_ = !title.isEmpty() ? S(title) : S(file.fileName());
  DocumentComplete();
}

int DocumentView::PageCount() const {
  return stack()->currentIndex() == kPdfPage ? Pages().pageCount(pdfPage()) : 0;
}

std::string DocumentView::Text() const { return S(browser()->toPlainText()); }

}  // namespace tarvo::tk
