/*
 * Checks how HTML is taken out of web archives and how a document view opens pages. The archive
 * cases hand byte strings to HtmlOfWebArchive and look at the optional result. The view cases
 * write files into a temporary folder, navigate the view of a small form to them, then read back
 * its text, name and page count. The PDF library's folder and the printer outlive a single test,
 * so they are set before the view navigates or the printer prints.
 */
#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/document_view.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/html_text.h"
#include "app/platform/toolkit/pdf_pages.h"
#include "app/platform/toolkit/printer.h"

namespace tarvo::tk {
namespace {

// A failed ASSERT in a helper leaves the helper alone, so the calling test goes on. The file is
// closed when f goes out of scope, which puts the bytes on disk before a view reads them.
void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class Vue : public Form {
 public:
  Vue() : Form("Vue") {
    // Counts completions, so that a test can tell a finished navigation from one that reported
    // nothing.
    WebBrowser.DocumentComplete = [this] { ++completed; };
  }
  DocumentView WebBrowser{this, "WebBrowser"};
  int completed = 0;

 protected:
  void Design() override { WebBrowser.Move(0, 0, 6000, 4000); }
};

TEST(WebArchive, TheHtmlPartDecoded) {
  struct Case {
    const char* name;
    QByteArray archive;
    const char* text;  // empty: no HTML part
  };
  // The declared boundary itself begins with two dashes, so the part lines carry four: "--" and
  // "--b1" give "----b1", and the closing line is "----b1--". The boundary stands on a folded
  // header line that starts with a tab.
  const QByteArray head = "MIME-Version: 1.0\r\nContent-Type: multipart/related;\r\n\tboundary=\"--b1\"\r\n\r\n";
  // In the first case "=C3=A9" is the two UTF-8 bytes of é, and "=" at a line end joins the lines
  // without a break. In the second the single byte E9 is é.
  const Case cases[] = {
      {"quoted-printable UTF-8 with a soft break",
       head + "----b1\r\nContent-Type: text/html; charset=\"utf-8\"\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
              "<p>r=C3=A9f=\r\n=C3=A9rences</p>\r\n----b1--\r\n",
       "<p>référence"},
      {"quoted-printable Windows-1252",
       head + "----b1\r\nContent-Type: text/html; charset=windows-1252\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
              "<p>=E9t=E9</p>\r\n----b1--\r\n",
       "<p>été</p>"},
      {"base64 after an image part",
       head + "----b1\r\nContent-Type: image/png\r\nContent-Transfer-Encoding: base64\r\n\r\niVBORw0K\r\n"
              "----b1\r\nContent-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
              "PHA+w6k8L3A+\r\n----b1--\r\n",
       "<p>é</p>"},
      {"nested alternative", head + "----b1\r\nContent-Type: multipart/alternative; boundary=in\r\n\r\n--in\r\n"
                                    "Content-Type: text/plain\r\n\r\nplain\r\n--in\r\nContent-Type: text/html\r\n\r\n"
                                    "<b>html</b>\r\n--in--\r\n----b1--\r\n",
       "<b>html</b>"},
      {"LF line ends, one part", "Content-Type: text/html; charset=utf-8\n\n<i>seul</i>\n", "<i>seul</i>"},
      {"no HTML part", head + "----b1\r\nContent-Type: text/plain\r\n\r\nplain\r\n----b1--\r\n", ""},
      {"no boundary", "Content-Type: multipart/related\r\n\r\n--x\r\n", ""},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    const auto html = HtmlOfWebArchive(c.archive);
    // An empty expected text asks for no result at all, and the continue keeps the loop from
    // reading an optional that holds nothing.
    if (!*c.text) {
      EXPECT_FALSE(html.has_value()) << c.name;
      continue;
    }
    ASSERT_TRUE(html.has_value()) << c.name;
    EXPECT_TRUE(html->contains(QString::fromUtf8(c.text))) << c.name << ": " << html->toStdString();
  }
}

TEST(WebArchive, DeepNestingIsNotFollowed) {
  QByteArray a = "<p>fond</p>";
  // Round 0 wraps the HTML part itself, and each later round wraps the whole archive so far in
  // another multipart. The HTML ends up 50 levels down, where the search must have given up.
  for (int i = 0; i < 50; ++i)
    a = "Content-Type: multipart/related; boundary=b" + QByteArray::number(i) + "\r\n\r\n--b" +
        QByteArray::number(i) + "\r\n" + (i == 0 ? "Content-Type: text/html\r\n\r\n" : "") + a + "\r\n--b" +
        QByteArray::number(i) + "--\r\n";
  EXPECT_FALSE(HtmlOfWebArchive(a).has_value());
}

TEST(DocumentView, HtmlAndMhtPagesShowTheirTextAndTitle) {
  QTemporaryDir dir;
  Write(dir.path() + "/biblio.mht",
        "MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=\"sep\"\r\n\r\n--sep\r\n"
        "Content-Type: text/html; charset=\"utf-8\"\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
        "<html><head><title>R=C3=A9f=C3=A9rences</title></head><body><p>Th=C3=A9orie</p></body></html>\r\n--sep--\r\n");
  // The byte E9 followed by "<" is not valid UTF-8, and the page names neither a charset nor a
  // title, so both fallbacks are needed.
  Write(dir.path() + "/page.html", "<html><body><p>sans titre \xe9</p></body></html>");
  Vue v;
  v.WebBrowser.Navigate((dir.path() + "/biblio.mht").toStdString());
  // No event loop is run by the test, so the completion must have been reported by the time
  // Navigate returns.
  EXPECT_EQ(v.completed, 1);
  EXPECT_NE(v.WebBrowser.Text().find("Théorie"), std::string::npos) << v.WebBrowser.Text();
  EXPECT_EQ(v.WebBrowser.LocationName(), "Références");
  EXPECT_EQ(v.WebBrowser.PageCount(), 0);
  v.WebBrowser.Navigate((dir.path() + "/page.html").toStdString());
  EXPECT_NE(v.WebBrowser.Text().find("sans titre é"), std::string::npos);  // Windows-1252 without a charset
  EXPECT_EQ(v.WebBrowser.LocationName(), "page.html");
  // An empty address clears the text and the name and still counts as a completed navigation, the
  // third one.
  v.WebBrowser.Navigate("");
  EXPECT_EQ(v.WebBrowser.Text(), "");
  EXPECT_EQ(v.WebBrowser.LocationName(), "");
  EXPECT_EQ(v.completed, 3);
  v.Unload();
}

TEST(DocumentView, APdfWrittenByThePrinterOpens) {
  SetPdfPagesFolder(TARVO_BIN_DIR);
  QTemporaryDir dir;
  const std::string pdf = (dir.path() + "/Guide.pdf").toStdString();
  PrinterSurface& p = Printer();
  p.SetOutputFile(pdf);
  // The document name given to the printer comes back as the view's LocationName, so it must be
  // set before the first Print.
  PrinterDevice().setDocName("Guide de test");
  p.Print("une page");
  // EndDoc finishes the file, which has to be complete before the view opens it.
  p.EndDoc();
  // The printer is shared, so the output file and the name are put back for whatever prints next.
  p.SetOutputFile("");
  PrinterDevice().setDocName("");
  Vue v;
  v.WebBrowser.Navigate(pdf);
  EXPECT_EQ(v.WebBrowser.PageCount(), 1);
  EXPECT_EQ(v.WebBrowser.LocationName(), "Guide de test");
  // Closing the window with the document open takes both down.
  v.Unload();
  // Carries out the deletions that Qt has put off until an event loop runs, so that the next
  // Navigate starts after the old widgets are gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  v.WebBrowser.Navigate(pdf);
  EXPECT_EQ(v.WebBrowser.PageCount(), 1);
  // A file that is no PDF: an empty view named by its file.
  Write(dir.path() + "/faux.pdf", "pas un pdf");
  v.WebBrowser.Navigate((dir.path() + "/faux.pdf").toStdString());
  EXPECT_EQ(v.WebBrowser.PageCount(), 0);
  EXPECT_EQ(v.WebBrowser.LocationName(), "faux.pdf");
  v.Unload();
}

// Without the PDF page's library a PDF gives a message and an empty page
// named by its file; HTML pages still show.
TEST(DocumentView, AMissingPdfLibraryIsSaid) {
  QTemporaryDir dir;
  // The folder is new and empty, so the library cannot be found there.
  SetPdfPagesFolder(dir.path().toStdString());
  Write(dir.path() + "/page.html", "<html><head><title>Page</title></head><body>texte</body></html>");
  testing::Clear();
  Vue v;
  // Guide.pdf is not written here: the missing library is reported whether or not the document
  // exists.
  v.WebBrowser.Navigate((dir.path() + "/Guide.pdf").toStdString());
  // Stops the test when there is no message, as the next line reads the first one.
  ASSERT_EQ(testing::Shown().size(), 1u);
  EXPECT_NE(testing::Shown()[0].text.find(kPdfPagesLibrary), std::string::npos);
  EXPECT_EQ(v.WebBrowser.PageCount(), 0);
  EXPECT_EQ(v.WebBrowser.LocationName(), "Guide.pdf");
  EXPECT_EQ(v.completed, 1);
  v.WebBrowser.Navigate((dir.path() + "/page.html").toStdString());
  EXPECT_EQ(v.WebBrowser.LocationName(), "Page");
  EXPECT_EQ(v.WebBrowser.Text(), "texte");
  v.Unload();
  testing::Clear();
  // The setting outlives this test while its folder is deleted with dir, so it must not go on
  // naming that folder.
  SetPdfPagesFolder({});
}

}  // namespace
}  // namespace tarvo::tk
