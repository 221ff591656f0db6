/*
 * Shows a folder of HTML help pages in one window, with contents, keyword index and search lists
 * beside a page browser. The public Display calls create the window on demand, have it read the
 * folder, choose a page and then bring a tab forward. List clicks, links and Display calls go
 * through one routine that records the page in the history and loads it, while back and forward
 * only move within that history. The folder must be read before a page is shown, because a change
 * of folder empties the history. Context help is separate: it passes an id to a handler that the
 * application sets.
 */
#include "app/platform/toolkit/help_viewer.h"

#include <QApplication>
#include <QDir>
#include <QWindow>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "app/platform/toolkit/html_text.h"
#include "app/platform/toolkit/text.h"

namespace tarvo::tk {
namespace {

// Item data role under which the lists keep the path of the page an entry opens; the code that
// fills the lists and the code that reads them must use the same role.
constexpr int kPathRole = Qt::UserRole + 1;
const char* const kContentsPage = "index.html";

// A file that cannot be opened gives an empty string, so callers see a page without title,
// keywords or text rather than an error.
QString ReadPage(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return DecodeHtml(f.readAll());
}

std::vector<std::string> Keywords(const QString& html) {
  // The closing quote must be the same as the opening one (\1), so the apostrophe in
  // content="driver's log, fuel" does not end the value. The name attribute has to come before
  // content.
  static const QRegularExpression meta(
      R"(<meta\s+name\s*=\s*["']keywords["']\s+content\s*=\s*(["'])(.*?)\1)",
      QRegularExpression::CaseInsensitiveOption);
  std::vector<std::string> out;
  QRegularExpressionMatch m = meta.match(html);
  if (!m.hasMatch()) return out;
  // Going through an HTML fragment turns entities in the attribute into plain characters before
  // the split at commas.
  const QString words = QTextDocumentFragment::fromHtml(m.captured(2)).toPlainText();
  for (const QString& w : words.split(',', Qt::SkipEmptyParts))
    if (!w.trimmed().isEmpty()) out.push_back(S(w.trimmed()));
  return out;
}

// The links of the contents page to other pages of its folder, in order.
std::vector<HelpHit> ContentsLinks(const QString& folder) {
  // The address must end in .html right before its quote, so a link such as "12.html#top" is not
  // matched. The label may run over several lines and ends at the first closing tag.
  static const QRegularExpression link(R"(<a\s[^>]*href\s*=\s*["']([^"'#]+\.html)["'][^>]*>(.*?)</a>)",
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
  std::vector<HelpHit> out;
  const QString html = ReadPage(folder + "/" + kContentsPage);
  for (auto it = link.globalMatch(html); it.hasNext();) {
    QRegularExpressionMatch m = it.next();
    QString file = QDir(folder).filePath(m.captured(1));
    // Links to files that do not exist are dropped, and so are addresses with a slash, which keeps
    // the list to pages lying directly in the folder.
    if (!QFileInfo(file).isFile() || m.captured(1).contains('/')) continue;
    out.push_back({S(QTextDocumentFragment::fromHtml(m.captured(2)).toPlainText().simplified()), S(file)});
  }
  return out;
}

// Words in order with accents and case set aside, the same on every system.
QString SortKey(const QString& text) {
  // Decomposing splits an accented letter into its base letter and a combining mark, and the mark
  // is then left out: "Été" becomes "ete".
  QString key;
  for (QChar c : text.normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing) key += c.toCaseFolded();
  return key;
}

// The one stored handler, shared by reference between setting and calling. As a local static it
// exists from the first call on, whatever the order of static initialisation.
std::function<void(int)>& HelpHandler() {
  static std::function<void(int)> handler;
  return handler;
}

}  // namespace

std::vector<HelpPage> ReadHelpPages(const std::string& folder) {
  std::vector<HelpPage> pages;
  QDir dir(Q(folder));
  // Name order matters later: search hits with equal sort keys and index entries with the same
  // keyword stay in the order the pages were read.
  for (const QFileInfo& info : dir.entryInfoList({"*.html"}, QDir::Files, QDir::Name)) {
    const QString html = ReadPage(info.filePath());
    QTextDocument doc;
    doc.setHtml(html);
    HelpPage page;
    page.path = S(info.filePath());
    page.title = S(HtmlTitle(html));
    // A page without a title goes by its file name, so its entry in a list is not blank.
    if (page.title.empty()) page.title = S(info.fileName());
    page.text = S(doc.toPlainText());
    page.keywords = Keywords(html);
    pages.push_back(std::move(page));
  }
  return pages;
}

// A page is a hit when each word of the query occurs somewhere in its title or text, in any order
// and also inside longer words: "print bill" finds "Billing and printers". Case is ignored, but
// accents count here, unlike in the sorting.
std::vector<HelpHit> SearchHelpPages(const std::vector<HelpPage>& pages, const std::string& query) {
  const QStringList words = Q(query).split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
  std::vector<HelpHit> hits;
  // Without this return a blank query would match every page, since all_of is true for an empty
  // range.
  if (words.isEmpty()) return hits;
  for (const HelpPage& page : pages) {
    // The line break keeps a query word from matching across the end of the title and the start of
    // the text.
    const QString text = Q(page.title) + "\n" + Q(page.text);
    bool all = std::all_of(words.begin(), words.end(),
                           [&](const QString& w) { return text.contains(w, Qt::CaseInsensitive); });
    if (all) hits.push_back({page.title, page.path});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const HelpHit& a, const HelpHit& b) {
    return SortKey(Q(a.title)) < SortKey(Q(b.title));
  });
  return hits;
}

// The actual window, with its widgets, the pages read and the history. HelpViewer reaches straight
// into its members, so renaming or reordering them affects the functions below as well.
class HelpViewer::Window : public QWidget {
 public:
  Window() {
    setWindowFlag(Qt::Window, true);
    resize(900, 620);
    auto* splitter = new QSplitter(this);
    tabs_ = new QTabWidget(splitter);

    // Widgets made without a parent are adopted by the tab widget or layout they are added to, and
    // are deleted with the window. The order of the addTab calls must agree with the Help...Tab
    // constants, which serve as tab indexes.
    contents_ = new QListWidget;
    tabs_->addTab(contents_, {});

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexFilter_ = new QLineEdit;
    index_ = new QListWidget;
    indexLayout->addWidget(indexFilter_);
    indexLayout->addWidget(index_);
    tabs_->addTab(indexPage, {});

    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    query_ = new QLineEdit;
    listTopics_ = new QPushButton;
    hits_ = new QListWidget;
    searchLayout->addWidget(query_);
    searchLayout->addWidget(listTopics_);
    searchLayout->addWidget(hits_);
    tabs_->addTab(searchPage, {});

    auto* pagePane = new QWidget(splitter);
    auto* pageLayout = new QVBoxLayout(pagePane);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    back_ = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), {});
    forward_ = new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward), {});
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    browser_ = new QTextBrowser;
    // With its own link opening off, the browser only reports a click and Follow decides.
    // Otherwise it would load the target itself, past the history and the folder check.
    browser_->setOpenLinks(false);
    pageLayout->addLayout(buttons);
    pageLayout->addWidget(browser_);
    splitter->addWidget(tabs_);
    splitter->addWidget(pagePane);
    // Only the page pane has a stretch factor, so extra width goes to the page and the lists keep
    // theirs.
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({300, 600});
    for (QListWidget* list : {contents_, index_, hits_}) list->setWordWrap(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // Activation covers the keyboard and clicking the mouse; one gesture may raise both signals,
    // which is harmless to the history because ShowPage does not record the current page twice.
    auto open = [this](QListWidgetItem* item) {
      if (item) ShowPage(item->data(kPathRole).toString());
    };
    connect(contents_, &QListWidget::itemActivated, this, open);
    connect(contents_, &QListWidget::itemClicked, this, open);
    connect(index_, &QListWidget::itemActivated, this, open);
    connect(index_, &QListWidget::itemClicked, this, open);
    connect(hits_, &QListWidget::itemActivated, this, open);
    connect(hits_, &QListWidget::itemClicked, this, open);
    // Typing selects the first entry that begins with the text but does not open it. Without a
    // match the selection stays, and an emptied box selects the first entry. textEdited is not
    // raised when code sets the text.
    connect(indexFilter_, &QLineEdit::textEdited, this, [this](const QString& t) {
      for (int i = 0; i < index_->count(); ++i)
        if (index_->item(i)->text().startsWith(t, Qt::CaseInsensitive)) {
          index_->setCurrentRow(i);
          index_->scrollToItem(index_->item(i));
          return;
        }
    });
    connect(listTopics_, &QPushButton::clicked, this, [this] { RunSearch(); });
    connect(query_, &QLineEdit::returnPressed, this, [this] { RunSearch(); });
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { Follow(url); });
    // Window shortcuts: the page, the lists and the boxes leave Alt+arrows to them.
    backKey_ = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    forwardKey_ = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    connect(back_, &QPushButton::clicked, this, [this] { GoTo(position_ - 1); });
    connect(forward_, &QPushButton::clicked, this, [this] { GoTo(position_ + 1); });
    connect(backKey_, &QShortcut::activated, this, [this] { GoTo(position_ - 1); });
    connect(forwardKey_, &QShortcut::activated, this, [this] { GoTo(position_ + 1); });
    // Both calls touch tabs, buttons and shortcuts, so they must come after all of these are made.
    SetLabels({});
    UpdateHistoryButtons();
  }

  // Escape closes the viewer wherever its focus stands: its lists, boxes and
  // page leave the key to the window.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    QWidget::keyPressEvent(event);
  }

  // The tooltips name the key combinations set in the constructor; change both together.
  void SetLabels(const HelpLabels& l) {
    tabs_->setTabText(HelpContentsTab, Q(l.contents));
    tabs_->setTabText(HelpIndexTab, Q(l.index));
    tabs_->setTabText(HelpSearchTab, Q(l.search));
    listTopics_->setText(Q(l.listTopics));
    back_->setText(Q(l.back));
    forward_->setText(Q(l.forward));
    back_->setToolTip(Q(l.back) + " (Alt+Left)");
    forward_->setToolTip(Q(l.forward) + " (Alt+Right)");
  }

  // Reads the folder again when it changed or its pages may have.
  void Open(const std::string& folder) {
    // Made absolute so that the same folder given in another form keeps its history, and so that
    // page paths begin with folder_ and a slash, as the Display functions test.
    const QString opened = QDir(Q(folder)).absolutePath();
    // The pages of another folder (the other language) are another history.
    if (opened != folder_) {
      history_.clear();
      position_ = -1;
      UpdateHistoryButtons();
    }
    folder_ = opened;
    pages_ = ReadHelpPages(S(folder_));
    const QString contents = folder_ + "/" + kContentsPage;
    contents_->clear();
    auto add = [](QListWidget* list, const QString& text, const QString& path) {
      auto* item = new QListWidgetItem(text, list);
      item->setData(kPathRole, path);
    };
    QString title = HtmlTitle(ReadPage(contents));
    // Canonical paths already in the contents list. The contents page goes in first, so a link
    // back to itself is not listed again.
    QStringList listed;
    if (QFileInfo(contents).isFile()) {
      add(contents_, title.isEmpty() ? QString(kContentsPage) : title, contents);
      listed << QFileInfo(contents).canonicalFilePath();
    }
    for (const HelpHit& link : ContentsLinks(folder_)) {
      // A page linked twice is listed once.
      const QString page = QFileInfo(Q(link.path)).canonicalFilePath();
      if (listed.contains(page)) continue;
      listed << page;
      add(contents_, Q(link.title), Q(link.path));
    }
    setWindowTitle(title.isEmpty() ? QStringLiteral("Tarvo") : title);

    std::multimap<QString, std::pair<QString, QString>> entries;  // keyword, (title, path)
    // Counted by sort key, so "Print" on one page and "print" on another count as two, and both
    // entries get their page title added.
    std::map<QString, int> perKeyword;
    for (const HelpPage& p : pages_)
      for (const std::string& k : p.keywords) {
        // The key sorts without regard to accents and case, yet carries the keyword as written
        // after the separator. Character 1 sorts before a space, so "bill" comes before "bill
        // book".
        entries.emplace(SortKey(Q(k)) + "\x01" + Q(k), std::make_pair(Q(p.title), Q(p.path)));
        ++perKeyword[SortKey(Q(k))];
      }
    index_->clear();
    for (const auto& [key, page] : entries) {
      const QString keyword = key.section('\x01', 1);
      // A keyword of several pages names the page it leads to.
      add(index_, perKeyword[SortKey(keyword)] > 1 ? keyword + " - " + page.first : keyword, page.second);
    }
  }

  // A page shown anew: the pages after the current one in the history go.
  void ShowPage(const QString& path) {
    // With A, B, C in the history and B current, showing D cuts the list to A, B and appends D,
    // leaving position_ at 2. Showing the current page again only reloads it, and the later pages
    // stay.
    if (position_ < 0 || history_[size_t(position_)] != path) {
      history_.resize(size_t(position_ + 1));
      history_.push_back(path);
      position_ = int(history_.size()) - 1;
    }
    Load(path);
    UpdateHistoryButtons();
  }

  void ScrollToAnchor(const QString& anchor) { browser_->scrollToAnchor(anchor); }

  // Moves within the history without changing it, so the pages on the other side stay reachable. A
  // position outside the list is ignored.
  void GoTo(int position) {
    if (position < 0 || position >= int(history_.size())) return;
    position_ = position;
    Load(history_[size_t(position)]);
    UpdateHistoryButtons();
  }

  void Load(const QString& path) {
    current_ = path;
    // Relative addresses in the page, such as those of images, resolve against this base, so it
    // has to be in place before the HTML is set.
    browser_->document()->setBaseUrl(QUrl::fromLocalFile(path));
    browser_->setHtml(ReadPage(path));
  }

  void UpdateHistoryButtons() {
    // Shortcuts are switched together with their buttons. At position 1 of three pages both
    // directions are on; with an empty history, position_ is -1 and both are off.
    const bool back = position_ > 0, forward = position_ + 1 < int(history_.size());
    back_->setEnabled(back);
    backKey_->setEnabled(back);
    forward_->setEnabled(forward);
    forwardKey_->setEnabled(forward);
  }

  void ShowWindow(int tab) {
    tabs_->setCurrentIndex(tab);
    // Asked from a modal dialog, the viewer must not be blocked by it, as the
    // platform's viewer is not.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this && modal->windowHandle()) {
      // A widget has no window handle until its native window is created, which for a viewer not
      // yet shown has to be forced here.
      if (!windowHandle()) createWinId();
      windowHandle()->setTransientParent(modal->windowHandle());
    }
    show();
    raise();
    activateWindow();
  }

  void RunSearch() {
    hits_->clear();
    for (const HelpHit& h : SearchHelpPages(pages_, S(query_->text()))) {
      auto* item = new QListWidgetItem(Q(h.title), hits_);
      item->setData(kPathRole, Q(h.path));
    }
  }

  // Only pages of the help folder are followed; every other address is left alone.
  void Follow(const QUrl& url) {
    // A bare "#name" link scrolls within the current page and leaves the history as it is.
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
      browser_->scrollToAnchor(url.fragment());
      return;
    }
    // Resolved against the page on show: "12.html" clicked in 3.html leads to 12.html beside it.
    // Targets that are not local files are dropped.
    const QUrl target = QUrl::fromLocalFile(current_).resolved(url);
    if (!target.isLocalFile()) return;
    const QFileInfo file(target.toLocalFile());
    const QString inside = QFileInfo(folder_).canonicalFilePath();
    // The file's directory, with links and ".." resolved, must be the help folder itself, so
    // subfolders are refused too. The empty check covers a help folder that does not exist.
    if (!file.isFile() || file.suffix().toLower() != "html" || inside.isEmpty() ||
        file.canonicalPath() != inside)
      return;
    ShowPage(file.canonicalFilePath());
    // Scrolling has to follow ShowPage, which replaces the document the anchor is looked up in.
    if (url.hasFragment()) browser_->scrollToAnchor(url.fragment());
  }

  QString folder_;
  // Path of the page last loaded. A change of folder clears the history but not this, so it may
  // name a page of the former folder until the next page is shown.
  QString current_;
  std::vector<QString> history_;
  // Index of the current page in history_, or -1 while the history is empty.
  int position_ = -1;
  QPushButton* back_;
  QPushButton* forward_;
  QShortcut* backKey_;
  QShortcut* forwardKey_;
  // Replaced at each Open; searches run on these texts and do not read the files again.
  std::vector<HelpPage> pages_;
  QTabWidget* tabs_;
  QListWidget* contents_;
  QLineEdit* indexFilter_;
  QListWidget* index_;
  QLineEdit* query_;
  QPushButton* listTopics_;
  QListWidget* hits_;
  QTextBrowser* browser_;
};

HelpViewer::HelpViewer() = default;

// The window has no parent widget to delete it, so the viewer does; deleting a null pointer does
// nothing.
HelpViewer::~HelpViewer() { delete window_; }

HelpViewer::Window& HelpViewer::ensure() {
  if (!window_) window_ = new Window;
  return *window_;
}

void HelpViewer::SetLabels(const HelpLabels& labels) { ensure().SetLabels(labels); }

void HelpViewer::DisplayContents(const std::string& folder) {
  Window& w = ensure();
  w.Open(folder);
  w.ShowPage(w.folder_ + "/" + kContentsPage);
  w.ShowWindow(HelpContentsTab);
}

void HelpViewer::DisplayContext(const std::string& folder, int id, const std::string& anchor) {
  Window& w = ensure();
  w.Open(folder);
  // Id 42 leads to "42.html". For id 0, or when there is no such file, the contents page is shown
  // instead and the anchor is ignored.
  const QString page = w.folder_ + "/" + QString::number(id) + ".html";
  const bool found = id != 0 && QFileInfo(page).isFile();
  w.ShowPage(found ? page : w.folder_ + "/" + kContentsPage);
  w.ShowWindow(HelpContentsTab);
  if (found && !anchor.empty()) w.ScrollToAnchor(Q(anchor));
}

void HelpViewer::DisplayIndex(const std::string& folder) {
  Window& w = ensure();
  w.Open(folder);
  // A page already open in this folder stays; otherwise the contents page is shown. The slash in
  // the comparison keeps a folder "help" from matching pages of "help2".
  if (w.current_.isEmpty() || !w.current_.startsWith(w.folder_ + "/")) w.ShowPage(w.folder_ + "/" + kContentsPage);
  w.ShowWindow(HelpIndexTab);
  w.indexFilter_->setFocus();
}

void HelpViewer::DisplaySearch(const std::string& folder, const std::string& query, bool execute) {
  Window& w = ensure();
  w.Open(folder);
  if (w.current_.isEmpty() || !w.current_.startsWith(w.folder_ + "/")) w.ShowPage(w.folder_ + "/" + kContentsPage);
  w.query_->setText(Q(query));
  // Cleared even when the search is not run, so that hits of an earlier query do not stand under
  // the new text.
  w.hits_->clear();
  if (execute) w.RunSearch();
  w.ShowWindow(HelpSearchTab);
}

// These queries do not create the window; before the first Display or SetLabels call they answer
// false, -1 or empty.
bool HelpViewer::Visible() const { return window_ && window_->isVisible(); }
int HelpViewer::CurrentTab() const { return window_ ? window_->tabs_->currentIndex() : -1; }
std::string HelpViewer::CurrentPage() const { return window_ ? S(window_->current_) : std::string(); }
bool HelpViewer::CanGoBack() const { return window_ && window_->back_->isEnabled(); }
bool HelpViewer::CanGoForward() const { return window_ && window_->forward_->isEnabled(); }
std::string HelpViewer::SearchText() const { return window_ ? S(window_->query_->text()) : std::string(); }

// Read back from the list as shown, so the result follows the last search run rather than the text
// now in the box.
std::vector<HelpHit> HelpViewer::SearchHits() const {
  std::vector<HelpHit> out;
  if (!window_) return out;
  for (int i = 0; i < window_->hits_->count(); ++i)
    out.push_back({S(window_->hits_->item(i)->text()), S(window_->hits_->item(i)->data(kPathRole).toString())});
  return out;
}

// Entries come as displayed, including the " - title" added to a keyword that occurs more than
// once.
std::vector<std::string> HelpViewer::IndexEntries() const {
  std::vector<std::string> out;
  if (!window_) return out;
  for (int i = 0; i < window_->index_->count(); ++i) out.push_back(S(window_->index_->item(i)->text()));
  return out;
}

QWidget* HelpViewer::window() const { return window_; }

HelpViewer& Help() {
  // Never deleted: its window must not be taken down after the application object.
  static HelpViewer* viewer = new HelpViewer;
  return *viewer;
}

void SetContextHelpHandler(std::function<void(int)> handler) { HelpHandler() = std::move(handler); }

void ShowContextHelp(int id) {
  // Without a handler the request is ignored; calling an empty std::function would throw.
  if (HelpHandler()) HelpHandler()(id);
}

}  // namespace tarvo::tk
