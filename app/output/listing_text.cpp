/*
 * Reads a listing as UTF-16 text and returns edits, ranges and numbers, leaving the input as it
 * was. ReecritureEntetes works out header rewrites against the original text, and
 * AppliqueRemplacements then plays them in a single pass. MarqueListing finds the banner and the
 * pages, while the caret functions look backwards or forwards from a position. Position counts
 * from 1 and gives 0 for not found, whereas find counts from 0, hence the shifts by one between
 * the two.
 */
#include "app/output/listing_text.h"

#include <algorithm>
#include <unordered_map>

#include "app/platform/runtime/number_text.h"
#include "engine/analyses/banner_marks.h"

namespace {

const Texte16 kPage = u"Page";
const Texte16 kSaut = u"\r\n";

// Widens byte by byte, which is right only for ASCII.
Texte16 Morceau(std::string_view ascii) { return Texte16(ascii.begin(), ascii.end()); }

bool TitreExclu(std::u16string_view line) {
  const Texte16 t = Rogne(line);
  if (t.empty()) return true;
  const Texte16 debut = t.substr(0, 4);
  return debut == u"COMM" || debut == u"<<<<" || debut == u"--- " || debut == u"****";
}

// Val stops at the first character that cannot belong to a number, so "12 a" gives 12; text
// without digits gives 0.
int32_t Nombre(std::u16string_view digits) { return int32_t(vb::Val(Utf8(digits))); }

}  // namespace

// The form feed when the text holds one, else the line feed.
static char16_t MarquePage(std::u16string_view text) { return text.find(u'\f') != text.npos ? u'\f' : u'\n'; }

bool ListingPagine(std::u16string_view text) {
  return text.find(u"\fPage") != text.npos || text.find(Morceau(tarvo::banner::kLogoTopRow)) != text.npos;
}

Texte16 EspaceEntetes(std::u16string_view text) {
  Texte16 out;
  size_t from = 0;
  for (size_t p; (p = text.find(u"\fPage", from)) != text.npos; from = p + 1) {
    out.append(text.substr(from, p - from));
    // The empty lines go before the form feed, so "\fPage" stays in one piece for later searches:
    // "a\fPage 1" becomes "a\r\n\r\n\fPage 1".
    out += u"\r\n\r\n";
    out += u'\f';
  }
  out.append(text.substr(from));
  return out;
}

namespace {

// The text as the rewrites leave it, kept as the original with, at some of
// its "Page" anchors, the rewritten text that stands for a run of the
// original: a header is sought only where a "Page" stands, the only places
// where one can begin, and only among the anchors whose first characters
// agree with it, so that the rewriting of thousands of pages stays linear.
class Reecriture {
 public:
  explicit Reecriture(std::u16string_view text) : text_(text) {
    // An anchor starts with no length and no text of its own, so it reads as the original until a
    // rewrite gives it some.
    for (size_t p = text.find(kPage); p != text.npos; p = text.find(kPage, p + 1)) anchors_.push_back({p, 0, {}, false});
    for (size_t i = 0; i < anchors_.size(); ++i) buckets_[key(i)].push_back(i);
  }

  void Replace(const Texte16& old, const Texte16& header) {
    std::vector<size_t> candidates;
    if (old.size() >= kCle) {
      auto it = buckets_.find(old.substr(0, kCle));
      if (it == buckets_.end()) return;
      // Rewrites add an anchor to new buckets without taking it out of the old ones. A bucket can
      // therefore hold repeats and outdated entries: the first are dropped here, the second fail
      // matches below.
      candidates = it->second;
      std::sort(candidates.begin(), candidates.end());
      candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    } else {
      for (size_t i = 0; i < anchors_.size(); ++i) candidates.push_back(i);
    }
    // In order along the text; a match swallows the anchors it covers.
    size_t end = 0;
    for (size_t i : candidates) {
      Anchor& a = anchors_[i];
      if (a.dead || a.at < end || !matches(a, old)) continue;
      // Either the old header lies within the anchor's own text, or it runs on into the original,
      // and the anchor takes over more of it. With 30 units of text standing for 40, an old header
      // of 42 makes the length 40 + 42 - 30 = 52.
      if (old.size() <= a.texte.size()) {
        a.texte = header + a.texte.substr(old.size());
      } else {
        a.longueur += old.size() - a.texte.size();
        a.texte = header;
      }
      end = a.at + a.longueur;
      // These anchors stand in original text that is now replaced, so they must neither match
      // again nor give an edit.
      for (size_t j = i + 1; j < anchors_.size() && anchors_[j].at < end; ++j) anchors_[j].dead = true;
      // Filed under its new beginning, so that a later header equal to the rewritten one finds it.
      buckets_[key(i)].push_back(i);
    }
  }

  std::vector<Remplacement> Edits() const {
    std::vector<Remplacement> edits;
    for (const Anchor& a : anchors_)
      if (!a.dead && (a.longueur > 0 || !a.texte.empty()))
        edits.push_back({int32_t(a.at + 1), int32_t(a.longueur), a.texte});
    return edits;
  }

 private:
  // An old header shorter than this has no full key and is tried on all the anchors.
  static constexpr size_t kCle = 12;
  struct Anchor {
    size_t at;
    size_t longueur = 0;  // of the original that texte stands for
    Texte16 texte;
    bool dead = false;
  };
  // The current text from anchor a, as far as n units.
  Texte16 from(const Anchor& a, size_t n) const {
    Texte16 t = a.texte.substr(0, n);
    // The min keeps substr from throwing when the anchor's run reaches past the end; the result is
    // then shorter than n and cannot match a longer header.
    if (t.size() < n) t.append(text_.substr(std::min(text_.size(), a.at + a.longueur), n - t.size()));
    return t;
  }
  Texte16 key(size_t i) const { return from(anchors_[i], kCle); }
  bool matches(const Anchor& a, const Texte16& old) const { return from(a, old.size()) == old; }

  std::u16string_view text_;
  std::vector<Anchor> anchors_;
  std::unordered_map<Texte16, std::vector<size_t>> buckets_;
};

}  // namespace

std::vector<Remplacement> ReecritureEntetes(std::u16string_view text, std::u16string_view date) {
  const Texte16 mark = Texte16(1, MarquePage(text)) + kPage;
  Reecriture current(text);
  for (int32_t from = 1;;) {
    // The search stays on the original text, so positions do not move while current gathers the
    // rewrites.
    const int32_t s = Position(text, mark, from);
    if (s == 0) break;
    const int32_t p = Position(text, kSaut, s);
    if (p == 0) break;
    // The header runs to the line break: the engine drops its trailing blanks,
    // so nothing of the old title may stay behind the date.
    const Texte16 h = Milieu(text, s + 1, p - s - 1);
    if (h.empty()) break;
    const size_t dash = h.find(u"- ");
    if (dash != h.npos) {
      // "Page 3 - Test" becomes "Page 3 - ZEP  " and the date; a header without "- " is left
      // alone.
      const Texte16 header = h.substr(0, dash + 2) + u"ZEP  " + Texte16(date);
      if (header != h) current.Replace(h, header);
    }
    from = p + 2;
  }
  return current.Edits();
}

Texte16 AppliqueRemplacements(std::u16string_view text, const std::vector<Remplacement>& edits) {
  Texte16 out;
  out.reserve(text.size());
  size_t from = 0;
  for (const Remplacement& e : edits) {
    // The edits must rise and not overlap, or this unsigned length would wrap. For "abcdef" with
    // {3, 2, "X"}, "ab" is copied, then "X", then "ef".
    out.append(text.substr(from, size_t(e.debut - 1) - from));
    out += e.texte;
    from = size_t(e.debut - 1 + e.longueur);
  }
  out.append(text.substr(std::min(from, text.size())));
  return out;
}

MarquesListing MarqueListing(std::u16string_view text) {
  MarquesListing out;
  const int32_t b = Position(text, Morceau(tarvo::banner::kLogoLastRow));
  if (b > 0) {
    // The two ranges touch without overlapping: with b = 100 the lettering is 2 to 109 and the
    // rest starts at 110.
    out.lettrage = Plage{2, b + 9};
    const int32_t e = Position(text, Morceau(tarvo::banner::kClosingWord), b);
    if (e > 0) out.banniere = Plage{b + 10, e + 11};
  }
  const Texte16 mark = Texte16(1, MarquePage(text)) + kPage;
  // Kept across pages: a page with no usable title line takes over the last title found.
  Texte16 titre;
  for (int32_t from = 1;;) {
    const int32_t s = Position(text, mark, from);
    if (s == 0) break;
    const int32_t p = Position(text, kSaut, s);
    if (p == 0) break;
    PageListing page{{s + 1, p}, Milieu(text, s + 1, 8)};
    int32_t previous = p, lastStart = p + 2;
    bool found = false;
    // At most five lines after the header are tried for a title.
    for (int k = 0; k < 5 && !found; ++k) {
      const int32_t start = previous + 2;
      lastStart = start;
      const int32_t end = Position(text, kSaut, start);
      const Texte16 line = end ? Milieu(text, start, end - start) : Milieu(text, start);
      if (!TitreExclu(line)) {
        titre = Rogne(line);
        found = true;
      }
      if (end == 0) break;
      previous = end;
    }
    page.entree += u" \u00bb " + titre;
    out.pages.push_back(std::move(page));
    from = lastStart + 1;
  }
  return out;
}

std::vector<Plage> MarquesInferences(std::u16string_view text) {
  std::vector<Plage> out;
  for (int32_t a = Position(text, u"@"); a > 0; a = Position(text, u"@", a + 1)) {
    const int32_t end = Position(text, kSaut, a);
    // Without a line break after it, the last mark's range runs to the end of the text.
    out.push_back({a, (end ? end : int32_t(text.size()) + 1) - 1});
  }
  return out;
}

int32_t InferenceAuCurseur(std::u16string_view text, int32_t caret) {
  const int32_t a = DernierePosition(text, u"@", caret + 2);
  return a ? Nombre(Milieu(text, a + 1, 3)) : -1;
}

int32_t PageAuCurseur(std::u16string_view text, int32_t caret) {
  // Four units are read after the word, so "Page  12" gives 12. A result of 0 means a "Page"
  // without a number, unlike -1.
  const int32_t p = DernierePosition(text, kPage, caret + 3);
  return p ? Nombre(Milieu(text, p + 4, 4)) : -1;
}

bool AvantPremiereInference(std::u16string_view text, int32_t caret) {
  return caret == 0 || Position(text, u"@001", caret + 1) > 0;
}

int32_t PositionDefilement(std::u16string_view text, int32_t p, std::u16string_view next, int32_t skip) {
  const int32_t q = Position(text, next, p + skip);
  int32_t t = p;
  for (int k = 0; k < 10; ++k) t = Position(text, u"\n", t + 2);
  // A q of 0 means that next was not found and must stay out of the minimum. With q = 500 and the
  // line target at 620, the result is 490.
  if (q != 0) t = std::min(t, q - 10);
  return t;
}
