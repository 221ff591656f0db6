#include "app/support/list_helpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The list-box interface, over a vector.
struct Items {
  std::vector<std::string> items;
  void AddItem(const std::string& s) { items.push_back(s); }
  void Clear() { items.clear(); }
  int ListCount() const { return static_cast<int>(items.size()); }
  std::string List(int i) const { return items[i]; }
};

TEST(RemplitListe, PiecesEndedBySeparator) {
  Items list;
  std::string text = "x,y,", separator = ",";
  RemplitListe(list, text, separator, 0, 0, 0);
  EXPECT_EQ(list.items, (std::vector<std::string>{"x", "y"}));

  text = "x";
  RemplitListe(list, text, separator, 0, -1, 0);
  EXPECT_TRUE(list.items.empty());

  text = "0.90,0.95,0.975,0.99,0";
  RemplitListe(list, text, separator, 0, -1, 2);
  EXPECT_EQ(list.items, (std::vector<std::string>{"  0.90", "  0.95", "  0.975", "  0.99"}));

  std::string empty;
  text = " a\r\n ,b…c,,";
  RemplitListe(list, text, empty, -1, -1, 0);
  EXPECT_EQ(empty, ",");
  EXPECT_EQ(text, " a ,b…c,,");
  EXPECT_EQ(list.items, (std::vector<std::string>{"A", "B,C", ""}));

  std::string lineBreak = "\r\n";
  text = "one\r\ntwo\r\n";
  RemplitListe(list, text, lineBreak, 0, -1, 0);
  EXPECT_EQ(list.items, (std::vector<std::string>{"one", "two"}));
}

TEST(RemplitListeDernierCompris, AddsTheLastPieceUnlessBlankOrARepeat) {
  struct Case {
    const char* text;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"x", {"x"}},
      {"x,y", {"x", "y"}},
      {"x,y,", {"x", "y"}},
      {"x,y,  ", {"x", "y"}},
      {"x,y, y", {"x", "y"}},
      {"x,y,Y", {"x", "y", "Y"}},
      {",x", {"", "x"}},
      {"Pi,BETA(x\u2026y)", {"Pi", "BETA(x,y)"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    Items list;
    std::string text = c.text, separator = ",";
    RemplitListeDernierCompris(list, text, separator, 0, -1, 0);
    EXPECT_EQ(list.items, c.items) << c.text;
  }
  Items list;
  std::string text = "a\r\nb", lineBreak = "\r\n";
  RemplitListeDernierCompris(list, text, lineBreak, -1, -1, 1);
  EXPECT_EQ(list.items, (std::vector<std::string>{" A", " B"}));
}

TEST(AjouteSansDoublon, IgnoresCase) {
  Items list;
  AjouteSansDoublon(list, "Essai.don");
  AjouteSansDoublon(list, "ESSAI.DON");
  AjouteSansDoublon(list, "autre");
  EXPECT_EQ(list.items, (std::vector<std::string>{"Essai.don", "autre"}));
}

}  // namespace
