// The help viewer: one modeless window over a folder of HTML pages, one page
// per help context id ("<id>.html") and "index.html" as the contents, with a
// keyword index (the pages' "keywords" meta tags), a full-text search, and
// Back and Forward through the pages shown (buttons, Alt+Left, Alt+Right).
// F1 in a dialog or child window calls the handler registered here.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tarvo::tk {

enum HelpTab { HelpContentsTab = 0, HelpIndexTab = 1, HelpSearchTab = 2 };

// The viewer's own words, in the interface language.
struct HelpLabels {
  std::string contents = "Contents";
  std::string index = "Index";
  std::string search = "Search";
  std::string listTopics = "List topics";
  std::string back = "Back";
  std::string forward = "Forward";
};

struct HelpHit {
  std::string title;
  std::string path;
};

class HelpViewer {
 public:
  HelpViewer();
  ~HelpViewer();
  HelpViewer(const HelpViewer&) = delete;
  HelpViewer& operator=(const HelpViewer&) = delete;

  void SetLabels(const HelpLabels& labels);
  // The contents page of the folder.
  void DisplayContents(const std::string& folder);
  // The page of a context id, scrolled to the anchor when one is given; the
  // contents when the folder has no such page.
  void DisplayContext(const std::string& folder, int id, const std::string& anchor = {});
  void DisplayIndex(const std::string& folder);
  // The search tab with the query in its box, run at once when asked.
  void DisplaySearch(const std::string& folder, const std::string& query, bool execute);

  bool Visible() const;
  int CurrentTab() const;
  // The file of the page shown; empty before the first.
  std::string CurrentPage() const;
  // The pages shown before and after the current one in the window's history.
  bool CanGoBack() const;
  bool CanGoForward() const;
  std::string SearchText() const;
  std::vector<HelpHit> SearchHits() const;
  // Index entries in order, one per keyword and page.
  std::vector<std::string> IndexEntries() const;
  QWidget* window() const;

 private:
  class Window;
  Window* window_ = nullptr;
  Window& ensure();
};

// The program's one help viewer.
HelpViewer& Help();

// The routine that F1 calls with the help context id of the active control,
// else of its window, once the window's key handlers have let the key pass.
void SetContextHelpHandler(std::function<void(int id)> handler);
void ShowContextHelp(int id);

// The pages of a help folder, for searching and indexing: the file's text as
// shown, its title and its keywords.
struct HelpPage {
  std::string path;
  std::string title;
  std::string text;
  std::vector<std::string> keywords;
};
std::vector<HelpPage> ReadHelpPages(const std::string& folder);
// The pages whose title or text holds every word of the query, case ignored,
// by title.
std::vector<HelpHit> SearchHelpPages(const std::vector<HelpPage>& pages, const std::string& query);

}  // namespace tarvo::tk
