// The document view: the browser control of the manual windows, showing a
// local file by its kind: PDF, HTML, or the HTML part of an MHT web archive.
#pragma once

#include <string>

#include "app/platform/toolkit/control.h"

class QStackedWidget;
class QTextBrowser;

namespace tarvo::tk {

// The folder that the PDF page's library loads from, for a process that is
// not the installed program; empty: the program's folder.
void SetPdfPagesFolder(const std::string& folder);

class DocumentView : public Control {
 public:
  using Control::Control;
  ~DocumentView() override;

  // Shows the file at once (the empty text: an empty page), then runs
  // DocumentComplete. A file that cannot be read shows an empty page.
  void Navigate(const std::string& path);
  // The file shown.
  std::string LocationURL() const { return location_; }
  // The document's title, else its file name.
  std::string LocationName() const { return name_; }
  // Pages of a PDF document; 0 for other pages.
  int PageCount() const;
  // The text of an HTML or MHT page as shown.
  std::string Text() const;

  Event<> DocumentComplete;

 protected:
  QWidget* makeWidget(QWidget* parent) override;

 private:
  QStackedWidget* stack() const;
  // The PDF page, made at the first PDF shown; null before.
  QWidget* pdfPage() const;
  QWidget* makePdfPage();
  QTextBrowser* browser() const;
  std::string location_;
  std::string name_;
};

}  // namespace tarvo::tk
