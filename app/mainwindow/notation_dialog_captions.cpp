#include "app/mainwindow/notation_dialog.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

void TextesFeuilleNotations(FeuilleNotations& f) {
  if (Langue != 0 && Langue != 1) return;
  const bool fr = Langue == 0;
  // A caption that cannot be set is skipped; the next one goes on.
  auto set = [](auto&& step) {
    try {
      step();
    } catch (const vb::RuntimeError&) {
    }
  };
  set([&] { f.OptionNotations(0).SetCaption(fr ? "&Nos notations" : "&Our notations"); });
  set([&] { f.OptionNotations(1).SetCaption(fr ? "&Vos notations" : "&Your notations"); });
  set([&] { f.EtiEff(0).SetCaption(fr ? "Effet à 1 degré de liberté" : "1 degree of freedom &Effect"); });
  set([&] { f.EtiEff(3).SetCaption(fr ? "&Déviation" : "&Deviation"); });
  set([&] { f.EtiEff(1).SetCaption(fr ? "&Observé" : "&Observed"); });
  set([&] { f.EtiEff(2).SetCaption(fr ? "&Vrai" : "&True"); });
  set([&] {
    f.EtiEff(4).SetCaption("|" + FormateLibelle(f.EtiEff(2).Caption(), 0) + "-" +
                           FormateLibelle(f.EtiEff(1).Caption(), 0) + "|");
  });
}
