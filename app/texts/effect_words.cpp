#include "app/texts/effect_words.h"

#include "app/platform/runtime/text_encoding.h"
#include "app/texts/interface_words.h"

int16_t NotationsUtilisateur = 0, EffetStandardise = 0, LettreEffetObserve = 100, LettreEffetVrai = 100,
        LettreEcart = 100;

std::string MotEffet, MotCalibre, MentionCohen, IntituleEffet, IntituleEffetAbrege, IntituleEcart;
std::string NotationObservee, NotationObserveeStandardisee, NotationVraie, NotationVraieStandardisee,
    NotationDifference;

void ConstruitMotsEffet() {
  const bool standardise = EffetStandardise != 0;
  FixeMotInfini();
  if (Langue == 0) {
    MotEffet = "effet";
    MotCalibre = standardise ? "standardisé" : "calibré";
    MentionCohen = standardise ? " [d de Cohen]" : "";
    IntituleEffet = "effet " + MotCalibre;
    IntituleEffetAbrege = "ef." + MotCalibre;
    IntituleEcart = "écart " + MotCalibre;
  } else {
    MotEffet = "effect";
    MotCalibre = standardise ? "standardized" : "calibrated";
    MentionCohen = standardise ? " [Cohen's d]" : "";
    IntituleEffet = MotCalibre + " effect";
    IntituleEffetAbrege = MotCalibre + " ef.";
    IntituleEcart = MotCalibre + " deviation";
  }
}

namespace {
// A letter given by its code in the 8-bit code page, as the texts hold it.
std::string Lettre(int16_t code) { return vb::FromWindows1252(std::string(1, char(code & 0xFF))); }
}  // namespace

void ConstruitNotations() {
  NotationObservee = Lettre(LettreEffetObserve);
  NotationObserveeStandardisee = NotationObservee + "/s";
  NotationVraie = "¤" + Lettre(LettreEffetVrai);
  NotationVraieStandardisee = NotationVraie + "/¤s";
  NotationDifference = "|" + NotationVraie + "-" + NotationObservee + "|";
}
