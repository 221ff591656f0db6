/*
 * Fills the main window's distribution menus from per-language tables. Each table row yields a
 * family menu, captioned and tagged first because its items derive their texts from it, then an
 * item array kept in the window's MenusFamilles map. Items are loaded on demand and reused, so a
 * language change rewrites them in place and drops or hides what no longer applies. A second pass
 * fills the five parent distributions of the sampling menu.
 */
#include "app/explorer/windows/distributions_menu.h"

#include <set>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/family_names.h"
#include "app/explorer/menu_tables.h"
#include "app/mainwindow/distribution_handover.h"
#include "app/mainwindow/main_window.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/file_kinds.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// Captions item 1 of a family from the family's caption; text "" is MotStandard.
static void IntituleMenuStandard(tarvo::tk::Menu& item, const tarvo::tk::Menu& family, std::string text);
using P = PremierElement;

namespace {

tk::Menu& Famille(frmMdi& f, int k) { return f.MenuD.Exists(k) ? f.MenuD(k) : f.MenuD.Load(k); }

// The item array Menu<k> of family k with its item 1; its Click hands the item over.
MenuItems& Elements(frmMdi& f, int k) {
  // A reference into the map, so filling an empty slot stores the new array there. Later calls
  // find it filled, and the Click handler is installed once per family.
  auto& slot = f.MenusFamilles[k];
  if (!slot) {
    slot = std::make_unique<MenuItems>(&Famille(f, k), "Menu" + std::to_string(k), std::initializer_list<int>{1});
    MenuItems* items = slot.get();
    if (k == 501) {
      items->On(&tk::Menu::Click, [](int i) {
        // Langue is read at the click, not when the handler is installed. The target is looked up
        // without creating it, so a shortcut to an absent family or item does nothing.
        const RaccourciMenu r = RaccourciSpecial(i, Langue);
        frmMdi& m = FenetreMdi();
        auto it = m.MenusFamilles.find(r.famille);
        if (it != m.MenusFamilles.end() && it->second->Exists(r.element)) (*it->second)(r.element).Click();
      });
    } else {
      // The raw pointer stays good while the slot owns the array: the map holds a unique_ptr, so
      // adding families does not move the array itself.
      items->On(&tk::Menu::Click, [items](int i) { FenetreMdi().ChangeLaDistribution((*items)(i)); });
    }
  }
  return *slot;
}

// Item i of a family, created at the end as a copy of item 1 when it is new.
tk::Menu& Element(MenuItems& items, int i) {
  // An existing item comes back untouched. A new one copies item 1's tag and visibility, so
  // callers must set those on item 1 first.
  if (items.Exists(i)) return items(i);
  tk::Menu& m = items.Load(i);
  m.SetTag(items(1).Tag());
  m.SetVisible(items(1).Visible());
  return m;
}

// A separator keeps the tag it was copied with; it cannot be chosen.
void Nomme(tk::Menu& item, const std::string& code) {
  if (code == "-") item.SetCaption("-");
  else IntituleMenuDistribution(item, code);
}

void ConstruitFamille(frmMdi& f, const FamilleMenu& fam) {
  tk::Menu& d = Famille(f, fam.numero);
  d.SetVisible(true);
  // A separator returns before Elements is called, so it gets no item array.
  if (fam.premier == P::Trait) {
    d.SetCaption("-");
    d.SetTag("");
    return;
  }
  IntituleMenuFamille(d, std::string(fam.code));
  MenuItems& items = Elements(f, fam.numero);
  tk::Menu& first = items(1);
  first.SetVisible(true);
  int last = 1;
  switch (fam.premier) {
    case P::Standard: IntituleMenuStandard(first, d, ""); break;
    case P::Generale: IntituleMenuStandard(first, d, MotGenerale); break;
    case P::Tukey: IntituleMenuStandard(first, d, "Tukey"); break;
    case P::Bessel: {
      IntituleMenuDistribution(first, "Bessel");
      // Read before the suffix is added; otherwise item 2 would end in " - Type 1 - Type 2".
      const std::string noted = first.Caption();
      first.SetCaption(noted + " - Type 1");
      Element(items, 2).SetCaption(noted + " - Type 2");
      last = 2;
      break;
    }
    case P::Burr:
      // CodesBurr is indexed from 1 here, matching the item numbers, so it needs at least 13
      // entries.
      for (int i = 1; i <= 12; ++i) EtapeSansErreur([&] { IntituleMenuDistribution(Element(items, i), CodesBurr[size_t(i)]); });
      last = 12;
      break;
    case P::Speciaux: {
      const bool fr = Langue == 0;
      const std::string word = fr ? "Valeur extrême" : "Extreme value", letter = fr ? "K" : "C";
      const std::string captions[] = {"Cauchy (t)", "Erlang (Gamma)", "Gumbel (" + word + ")",
                                      "Maxwell (" + letter + "hi)", "Rayleigh (" + letter + "hi)"};
      // Cleared before the loop because new items copy this tag. The position of each caption is
      // the number the click passes to RaccourciSpecial, so the two orders must agree.
      first.SetTag("");
      for (int i = 1; i <= 5; ++i) EtapeSansErreur([&] { Element(items, i).SetCaption(captions[i - 1]); });
      last = 5;
      break;
    }
    default: break;
  }
  // With indexSuivant 2 and three codes, items 2, 3 and 4 are filled and last ends at 4. An empty
  // list leaves last as the switch set it.
  int i = fam.indexSuivant;
  for (std::string_view code : fam.elements) {
    EtapeSansErreur([&] { Nomme(Element(items, i), std::string(code)); });
    last = i++;
  }
  // What the language's menu does not hold goes, so a rebuild equals a fresh build.
  for (int j = items.UBound(); j > last; --j)
    if (items.Exists(j)) items.Unload(j);
  // Comes after the list is filled, since the list itself may have put an item 2 here.
  if (fam.numero == 170 && items.Exists(2)) items.Unload(2);
}

}  // namespace

static void IntituleMenuStandard(tk::Menu& item, const tk::Menu& family, std::string text) {
  if (text.empty()) text = MotStandard;
  // A family captioned "Abc..." with the text "Tukey" gives "Abc - Tukey".
  item.SetCaption(RemplaceTexte(family.Caption(), "...", "") + " - " + text);
  item.SetTag(DistributionMenuTag(family.Tag(), item.Name()));
}

void ConstruitMenuDistributions() {
  frmMdi& f = FenetreMdi();
  std::set<int> built;
  for (const FamilleMenu& fam : FamillesMenuDistributions(Langue)) {
    EtapeSansErreur([&] { ConstruitFamille(f, fam); });
    built.insert(fam.numero);
  }
  // Families without a row in this language are hidden, not unloaded; their item arrays stay for a
  // later rebuild, which shows them again.
  for (int k : NumerosFamillesMenu())
    if (!built.count(k) && f.MenuD.Exists(k)) f.MenuD(k).SetVisible(false);

  // The loop below reads entries 0 to 4 unchecked, so each language must supply at least five
  // codes.
  const std::vector<std::string_view> codes = CodesMenuEchantillonnage(Langue);
  for (int i = 1; i <= 5; ++i)
    EtapeSansErreur([&] {
      tk::Menu& m = f.MenuListeDistributionsEch.Exists(i) ? f.MenuListeDistributionsEch(i)
                                                          : f.MenuListeDistributionsEch.Load(i);
      m.SetVisible(true);
      const std::string code(codes[size_t(i - 1)]);
      m.SetCaption(DistributionMenuCaption(code));
      m.SetTag(code);
      // Assigning replaces the previous handler, so rebuilding does not stack clicks. The item is
      // captured by reference and must outlive its handler.
      m.Click = [&m] { RemetParentEchantillonnage(m); };
    });
}

// Only sets the hook; nothing is built until the main initialisation calls it, so install it
// before the window starts.
void InstalleMenuDistributions() { InitialiseMenuDistributions = ConstruitMenuDistributions; }
