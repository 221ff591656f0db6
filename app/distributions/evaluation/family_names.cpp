#include "app/distributions/evaluation/family_names.h"

#include "app/distributions/evaluation/family_registry.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/texts/interface_words.h"

namespace {

// The names know the Burr codes by their usual spelling even before the codes are filled.
const NomsFamille* NomsDe(const std::string& code) {
  const Famille* famille = TrouveFamilleNommee(code);
  return famille ? &famille->noms : nullptr;
}

}  // namespace

std::string NomDistributionAnglais(const std::string& code) {
  const NomsFamille* noms = NomsDe(code);
  return noms && noms->anglais ? noms->anglais : "";
}

std::string DistributionMenuCaption(const std::string& code) {
  const NomsFamille* noms = NomsDe(code);
  std::string found;
  if (Langue == 0) {
    if (noms && noms->francais) found = noms->francais;
  } else {
    found = NomDistributionAnglais(code);
  }
  if (found.empty()) found = noms && noms->commun ? noms->commun : code;
  return found;
}

std::string DistributionMenuTag(const std::string& code, const std::string& itemName) {
  if (itemName == "MenuD") return code;
  try {
    return code + "-" + std::to_string(vb::CInt(vb::Val(itemName.size() > 4 ? itemName.substr(4) : "")));
  } catch (const vb::RuntimeError&) {
    return code;  // a name that is neither "MenuD" nor "Menu" and a number
  }
}
