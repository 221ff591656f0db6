// Display names of the distributions in both interface languages, and the
// captions and tags of the Distributions menu items built from them.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

// The English-list name of a code; "" when the English list has none (the
// shared names, "Bess1", "Bess2" and any text that no list holds).
std::string NomDistributionAnglais(const std::string& code);

// The caption of a code in the interface language (Langue): its own list, then
// the shared list, then the code itself. The empty code names the logistic family.
std::string DistributionMenuCaption(const std::string& code);
// The tag of a menu item: the code on a family heading (item "MenuD"), else the
// code, "-" and the family number that follows "Menu" in the item's name.
std::string DistributionMenuTag(const std::string& code, const std::string& itemName);

template <class Item>
concept DistributionMenuItem = requires(Item& item, const Item& constItem, std::string text) {
  item.SetTag(text);
  item.SetCaption(text);
  { constItem.Name() } -> std::convertible_to<std::string>;
};

template <DistributionMenuItem Item>
void IntituleMenuDistribution(Item& item, const std::string& code) {
  item.SetTag(code);
  item.SetCaption(DistributionMenuCaption(code));
  item.SetTag(DistributionMenuTag(code, std::string(item.Name())));
}

// Captions a family heading of the Distributions menu: the family's name and "...".
template <class Item>
  requires DistributionMenuItem<Item> && requires(const Item& i) {
    { i.Caption() } -> std::convertible_to<std::string>;
  }
void IntituleMenuFamille(Item& item, const std::string& code) {
  IntituleMenuDistribution(item, code);
  item.SetCaption(std::string(item.Caption()) + "...");
}
