#include "app/output/listing_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/analyses/banner_marks.h"

namespace {

// A page header as the engine writes it (form feed, "Page", I4, " - ", title).
std::string Entete(int page, const std::string& mark = "\f") {
  char number[8];
  std::snprintf(number, sizeof number, "%4d", page);
  return mark + "Page" + number + " - ZEP    15/12/26\r\n";
}

std::string Banniere() {
  return " " + std::string(tarvo::banner::kLogoTopRow) + "\r\n  " + std::string(tarvo::banner::kLogoLastRow) +
         "\r\n  \r\n           Programme:  " + std::string(tarvo::banner::kClosingWord) + "\r\n";
}

TEST(ListingText, HeadersAreRewrittenToTheLineBreak) {
  const std::string text = Banniere() + Entete(1) + "COMM x\r\nFirst title\r\n" + Entete(2) +
                           "\fPage   3 no dash\r\nA\r\n" + Entete(3) + "B\r\n";
  const Texte16 t = AppliqueRemplacements(Utf16(text), ReecritureEntetes(Utf16(text), u"01/02/27"));
  EXPECT_EQ(Utf8(t), Banniere() + "\fPage   1 - ZEP  01/02/27\r\nCOMM x\r\nFirst title\r\n" +
                         "\fPage   2 - ZEP  01/02/27\r\n\fPage   3 no dash\r\nA\r\n" +
                         "\fPage   3 - ZEP  01/02/27\r\nB\r\n");
  // Without any form feed, a line feed before "Page" marks the header.
  const std::string plain = "x\r\n" + Entete(1, "") + "y\r\n";
  EXPECT_EQ(Utf8(AppliqueRemplacements(Utf16(plain), ReecritureEntetes(Utf16(plain), u"D"))),
            "x\r\nPage   1 - ZEP  D\r\ny\r\n");
  // A header with no line break after it ends the rewriting.
  EXPECT_TRUE(ReecritureEntetes(u"\fPage   1 - ZEP", u"D").empty());
}

// The rewriting as the window once made it, one header after the other, each
// replacing every occurrence of the old header in the text as it then stood.
std::string RecritUnParUn(const std::string& text, const std::string& date) {
  const char mark = text.find('\f') != std::string::npos ? '\f' : '\n';
  std::string current = text;
  for (size_t from = 0;;) {
    const size_t s = text.find(std::string(1, mark) + "Page", from);
    if (s == std::string::npos) break;
    const size_t p = text.find("\r\n", s);
    if (p == std::string::npos) break;
    const std::string h = text.substr(s + 1, p - s - 1);
    const size_t dash = h.find("- ");
    if (dash != std::string::npos) {
      const std::string header = h.substr(0, dash + 2) + "ZEP  " + date;
      if (header != h)
        for (size_t at = 0; (at = current.find(h, at)) != std::string::npos; at += header.size())
          current.replace(at, h.size(), header);
    }
    from = p + 2;
  }
  return current;
}

// Headers met again (two runs, each from page 1), quoted in the body, short,
// or one that the rewriting of another makes: the one-pass rewriting gives the
// text that the header-by-header one gives.
TEST(ListingText, HeadersRewrittenInOnePassAsOneByOne) {
  const std::vector<std::string> texts = {
      Entete(1) + "a\r\n" + Entete(2) + "b\r\n" + Entete(1) + "c\r\n" + Entete(2) + "d\r\n",
      Entete(1) + "see Page   2 - ZEP    15/12/26 below\r\n" + Entete(2) + "x Page   1 - ZEP    15/12/26\r\n",
      "\fPage 1 - a\r\nPage 1 - a and Page 1 - ab\r\n\fPage 1 - ab\r\n",
      "\fPage 1 - ZEP  D9\r\n\fPage 1 - ZEP  D\r\nq\r\n",
      "\fPage   1 - t\r\n\fPage   1 - t\r\nPagePage   1 - t\r\n",
      Banniere() + "no header at all\r\n",
  };
  for (const std::string& text : texts)
    EXPECT_EQ(Utf8(AppliqueRemplacements(Utf16(text), ReecritureEntetes(Utf16(text), u"D"))), RecritUnParUn(text, "D"))
        << text;
}

TEST(ListingText, PagedListingsAndSpacing) {
  EXPECT_TRUE(ListingPagine(Utf16(Entete(1))));
  EXPECT_TRUE(ListingPagine(Utf16(Banniere())));
  EXPECT_FALSE(ListingPagine(Utf16("x\r\n" + Entete(1, ""))));
  EXPECT_EQ(Utf8(EspaceEntetes(Utf16("a\r\n" + Entete(1) + "b"))), "a\r\n\r\n\r\n" + Entete(1) + "b");
}

TEST(ListingText, PagesTakeTheirTitleFromTheFirstUsableLine) {
  const std::string skip5 = "COMM a\r\n<<<< b\r\n--- c\r\n**** d\r\n  \r\n";
  const std::string text = Banniere() + Entete(1) + skip5 + "late\r\n" + Entete(2) + " <<<<x\r\n  Second  \r\n" +
                           Entete(3) + skip5 + Entete(4) + "COMMENT\r\n---x\r\n";
  const Texte16 t = Utf16(text);
  const MarquesListing m = MarqueListing(t);
  ASSERT_EQ(m.pages.size(), 4u);
  EXPECT_EQ(Utf8(m.pages[0].entree), "Page   1 \u00bb ");
  EXPECT_EQ(Utf8(m.pages[1].entree), "Page   2 \u00bb Second");
  EXPECT_EQ(Utf8(m.pages[2].entree), "Page   3 \u00bb Second");
  EXPECT_EQ(Utf8(m.pages[3].entree), "Page   4 \u00bb ---x");
  // The header's range runs from its "P" through its carriage return.
  const Plage h = m.pages[1].entete;
  EXPECT_EQ(Utf8(Milieu(t, h.debut, h.fin - h.debut + 1)), Entete(2).substr(1, Entete(2).size() - 2));
  // The lettering from the second character through the last-row piece, the
  // rest through the character after the closing word.
  ASSERT_TRUE(m.lettrage && m.banniere);
  const int32_t b = Position(t, Utf16(std::string(tarvo::banner::kLogoLastRow)));
  EXPECT_EQ(m.lettrage->debut, 2);
  EXPECT_EQ(m.lettrage->fin, b + 9);
  EXPECT_EQ(Milieu(t, m.banniere->fin - 11, 11), Utf16(std::string(tarvo::banner::kClosingWord)));
  EXPECT_FALSE(MarqueListing(u"no banner").lettrage);
  // Without any form feed, line feeds before "Page" mark the pages.
  const MarquesListing lf = MarqueListing(Utf16(Banniere() + "x\r\n" + Entete(1, "") + "Only\r\n"));
  ASSERT_EQ(lf.pages.size(), 1u);
  EXPECT_EQ(Utf8(lf.pages[0].entree), "Page   1 \u00bb Only");
}

TEST(ListingText, TheCaretFindsItsInferenceAndPage) {
  const std::string text = Entete(1) + "intro\r\n@001 first\r\n" + Entete(2) + "@002 second\r\nend\r\n";
  const Texte16 t = Utf16(text);
  const int32_t second = Position(t, u"@002");
  EXPECT_EQ(InferenceAuCurseur(t, second + 2), 2);
  EXPECT_EQ(InferenceAuCurseur(t, second - 2), 1);
  EXPECT_EQ(InferenceAuCurseur(t, 3), -1);
  EXPECT_EQ(PageAuCurseur(u"no page", 3), -1);
  EXPECT_EQ(PageAuCurseur(t, second + 2), 2);
  EXPECT_EQ(PageAuCurseur(t, 10), 1);
  EXPECT_TRUE(AvantPremiereInference(t, 0));
  EXPECT_TRUE(AvantPremiereInference(t, 5));
  EXPECT_FALSE(AvantPremiereInference(t, second));
  const std::vector<Plage> marks = MarquesInferences(t);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(Utf8(Milieu(t, marks[1].debut, marks[1].fin - marks[1].debut + 1)), "@002 second");
}

TEST(ListingText, ScrollingStopsBeforeTheNextMark) {
  std::string text = "@001\r\n";
  for (int k = 0; k < 20; ++k) text += "line\r\n";
  const Texte16 t = Utf16(text + "@002\r\n");
  EXPECT_EQ(PositionDefilement(t, 1, u"@", 5), 6 + 6 * 9);  // the tenth line feed
  const Texte16 near = Utf16("@001\r\n" + std::string(5 * 6, 'x') + "@002\r\n" + text);
  EXPECT_EQ(PositionDefilement(near, 1, u"@", 5), Position(near, u"@002") - 10);
}

}  // namespace
