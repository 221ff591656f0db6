// The command-language pages beside the program teach: every paragraph and
// command of the command window's lists, in both keyword languages, has its
// page with its syntax, the meaning of its values, an example and its
// messages; an example said to come from a GUIDE program stands in that
// program; every link of the pages leads to a page (and anchor) that exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands/command_lists.h"
#include "app/texts/interface_words.h"
#include "testing/file_bytes.h"
#include "testing/help_links.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAide = fs::path(TARVO_BIN_DIR) / "aide";

using testing_files::ReadBytes;

std::string Unescape(std::string s) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities)
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + 1)) s.replace(p, strlen(from), to);
  return s;
}

std::string Title(const std::string& page) {
  std::smatch m;
  return std::regex_search(page, m, std::regex("<title>([^<]*)</title>")) ? Unescape(m[1].str()) : std::string();
}

// The words of the page's body outside its tags.
size_t BodyWords(const std::string& page) {
  const size_t body = page.find("<body>");
  const std::string text = std::regex_replace(page.substr(body == std::string::npos ? 0 : body), std::regex("<[^>]*>"), " ");
  std::istringstream in(text);
  size_t n = 0;
  for (std::string w; in >> w;) ++n;
  return n;
}

struct Language {
  int16_t code;
  const char* folder;
  const char* guide;
  std::vector<const char*> sections;  // syntax, meaning, example, messages
};

const Language kLanguages[] = {
    {0, "fr", "GUIDE", {"<h2>Syntaxe</h2>", "<h2>Ce que disent les valeurs</h2>", "<h2>Exemple</h2>", "<h2>Messages</h2>"}},
    {1, "en", "GUIDE English", {"<h2>Syntax</h2>", "<h2>What the values mean</h2>", "<h2>Example</h2>", "<h2>Messages</h2>"}},
};

void UseKeywords(int16_t code) {
  Langue = code;
  LangueMotsCles = code;
  InitialiseMotsCles();
}

// The page of a command: its help id's, unless a window's page holds that id.
fs::path CommandPage(const Language& l, int32_t id, const std::string& title) {
  const fs::path own = kAide / l.folder / (std::to_string(id) + ".html");
  return Title(ReadBytes(own)) == title ? own : kAide / l.folder / ("c" + std::to_string(id) + ".html");
}

std::vector<fs::path> GeneratedPages(const Language& l) {
  std::vector<fs::path> pages{kAide / l.folder / "commandes.html"};
  UseKeywords(l.code);
  for (int p = 0; p < kNombreParagraphesListe; ++p) {
    pages.push_back(kAide / l.folder / (std::to_string(AideParagraphe(p)) + ".html"));
    const std::vector<std::string> commands = CommandesParagraphe(p);
    for (size_t i = 0; i < commands.size(); ++i)
      pages.push_back(CommandPage(l, BaseAideCommandes(p) + int32_t(i), commands[i] + " (" + NomParagrapheListe(p) + ")"));
  }
  return pages;
}

TEST(CommandHelpPages, EveryParagraphAndCommandHasATeachingPage) {
  for (const Language& l : kLanguages) {
    UseKeywords(l.code);
    size_t commandPages = 0;
    for (int p = 0; p < kNombreParagraphesListe; ++p) {
      const std::string paragraph = NomParagrapheListe(p);
      const std::string page = ReadBytes(kAide / l.folder / (std::to_string(AideParagraphe(p)) + ".html"));
      ASSERT_FALSE(page.empty()) << l.folder << " " << paragraph;
      EXPECT_NE(page.find(l.sections[0]), std::string::npos) << paragraph;
      EXPECT_NE(page.find("<pre class=\"guide\""), std::string::npos) << l.folder << " " << paragraph;
      EXPECT_NE(page.find(l.sections[3]), std::string::npos) << paragraph;

      const std::vector<std::string> commands = CommandesParagraphe(p);
      for (size_t i = 0; i < commands.size(); ++i) {
        const std::string title = commands[i] + " (" + paragraph + ")";
        const fs::path file = CommandPage(l, BaseAideCommandes(p) + int32_t(i), title);
        const std::string text = ReadBytes(file);
        ASSERT_EQ(Title(text), title) << file;
        ++commandPages;
        for (const char* section : l.sections) EXPECT_NE(text.find(section), std::string::npos) << file << " " << section;
        EXPECT_NE(text.find("<pre class="), std::string::npos) << file << ": no example";
        // More than a help line: its syntax, meaning and example in words.
        const size_t from = text.find(l.sections[0]), to = text.find(l.sections[3]);
        ASSERT_LT(from, to) << file;
        EXPECT_GE(BodyWords("<body>" + text.substr(from, to - from)), 20u) << file;
        // The paragraph's table leads to the command's page.
        EXPECT_NE(page.find("<a href=\"" + file.filename().string() + "\"><b>" + commands[i] + "</b></a>"),
                  std::string::npos)
            << paragraph << " " << commands[i];
      }
    }
    EXPECT_EQ(commandPages, 62u) << l.folder;
  }
}

// Every example said to be a GUIDE program's stands, line after line, in it.
TEST(CommandHelpPages, GuideExamplesStandInTheirPrograms) {
  const std::regex example("<pre class=\"guide\" title=\"([^\"]+)\">([^<]*)</pre>");
  for (const Language& l : kLanguages) {
    size_t examples = 0;
    std::set<std::string> programs;
    for (const fs::path& file : GeneratedPages(l)) {
      const std::string page = ReadBytes(file);
      for (std::sregex_iterator m(page.begin(), page.end(), example), end; m != end; ++m) {
        const std::string program = Unescape((*m)[1].str());
        std::vector<std::string> lines;
        std::istringstream in(ReadBytes(fs::path(TARVO_BIN_DIR) / l.guide / program));
        for (std::string line; std::getline(in, line);) {
          const size_t a = line.find_first_not_of(" \t\r"), b = line.find_last_not_of(" \t\r");
          lines.push_back(a == std::string::npos ? "" : line.substr(a, b - a + 1));
        }
        std::vector<std::string> shown;
        std::istringstream block(Unescape((*m)[2].str()));
        for (std::string line; std::getline(block, line);) shown.push_back(line);
        ASSERT_FALSE(shown.empty()) << file;
        bool found = false;
        for (size_t k = 0; k + shown.size() <= lines.size() && !found; ++k)
          found = std::equal(shown.begin(), shown.end(), lines.begin() + std::ptrdiff_t(k));
        EXPECT_TRUE(found) << file << ": not in " << l.guide << "/" << program << ": " << shown.front();
        ++examples;
        programs.insert(program);
      }
    }
    // Every paragraph and all but the text and frequency objects' commands
    // (ALPHA, FREQUENCE, TEXTES) show a line of a GUIDE program.
    EXPECT_EQ(examples, 7u + 62u - 3u) << l.folder;
    EXPECT_GE(programs.size(), 5u) << l.folder;
  }
}

// Every link of the command pages reaches a page beside them, and its anchor.
TEST(CommandHelpPages, LinksResolve) {
  for (const Language& l : kLanguages) {
    size_t links = 0;
    for (const fs::path& file : GeneratedPages(l)) {
      const testing_help::HelpLinks checked = testing_help::CheckHelpLinks(file);
      links += checked.count;
      EXPECT_TRUE(checked.broken.empty()) << testing_help::Lines(checked.broken);
    }
    EXPECT_GT(links, 62u * 3) << l.folder;
  }
}

// A keyword of the prose that has a page is a link to it, in both languages:
// the formulas' page names the abscissae, whose id is the output window's.
TEST(CommandHelpPages, KeywordsOfTheProseLinkToTheirPages) {
  struct Case {
    const char* folder;
    const char* page;
    const char* link;
  };
  const Case cases[] = {
      {"fr", "1121.html", "<a href=\"c1122.html\">RABSCISSES</a>"},
      {"en", "1121.html", "<a href=\"c1122.html\">XCOEFFICIENTS</a>"},
      {"fr", "1005.html", "<a href=\"1080.html\">$TRANSFORMATIONS</a>"},
      {"en", "1005.html", "<a href=\"1021.html\">NAMES</a>"},
      {"fr", "1103.html", "<a href=\"1105.html\">DEPENDANTES</a>"},
  };
  for (const Case& c : cases)
    EXPECT_NE(ReadBytes(kAide / c.folder / c.page).find(c.link), std::string::npos) << c.folder << "/" << c.page << " " << c.link;
  // Never a link to the page itself.
  EXPECT_EQ(ReadBytes(kAide / "fr" / "1121.html").find("href=\"1121.html\""), std::string::npos);
}

// Every command page shows what the engine of its language writes for its
// example line, run on the program that holds the line: a part of the real
// listing, or why the listing writes nothing of it. A few parts are checked
// against what the line asks for (the grouped data's frequencies, the
// guarantee of the limits, the title), which only a run writes.
TEST(CommandHelpPages, EveryCommandPageShowsWhatItsExampleWrites) {
  const char* headings[] = {"<h2>Ce qu'écrit le moteur</h2>", "<h2>What the engine writes</h2>"};
  const std::regex output("<pre class=\"output\">([^<]+)</pre>");
  for (const Language& l : kLanguages) {
    size_t none = 0;
    UseKeywords(l.code);
    for (int p = 0; p < kNombreParagraphesListe; ++p) {
      const std::vector<std::string> commands = CommandesParagraphe(p);
      for (size_t i = 0; i < commands.size(); ++i) {
        const fs::path file = CommandPage(l, BaseAideCommandes(p) + int32_t(i), commands[i] + " (" + NomParagrapheListe(p) + ")");
        const std::string page = ReadBytes(file);
        const size_t at = page.find(headings[l.code]);
        ASSERT_NE(at, std::string::npos) << file;
        std::smatch m;
        const std::string section = page.substr(at, page.find("<h2>", at + 4) - at);
        if (section.find("<p class=\"output-none\">") != std::string::npos) {
          ++none;
          continue;
        }
        ASSERT_TRUE(std::regex_search(section, m, output)) << file;
        EXPECT_EQ(m[1].str().find("Page "), std::string::npos) << file << ": a page heading";
      }
    }
    // BOUNDS under BRIEF, GMAXIMUM and NO TABLE write nothing of their own.
    EXPECT_EQ(none, 3u) << l.folder;
  }
  struct Case {
    const char* page;
    const char* fr;
    const char* en;
  };
  const Case cases[] = {
      {"1024.html", "      1 1           3.000000      1.000000      12.00000",
       "      1 1           3.000000      1.000000      12.00000"},
      {"1136.html", "Pr(-2.9104254 <  effet vrai  < 0.62709210) = 0.9500",
       "Pr(-2.9104254 &lt;  true effect  &lt; 0.62709210) = 0.9500"},
      {"1001.html", "Lecture des donnees, transformations et sauvegarde",
       "Trend of the doses and options of the comparisons"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(ReadBytes(kAide / "fr" / c.page).find(std::regex_replace(c.fr, std::regex("<"), "&lt;")), std::string::npos) << c.page;
    EXPECT_NE(ReadBytes(kAide / "en" / c.page).find(c.en), std::string::npos) << c.page;
  }
}

}  // namespace
