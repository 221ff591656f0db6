// The means window's captions: the French texts that its load sets again, the
// English ones, and two texts of both languages.
#include <functional>
#include <vector>

#include "app/means/windows/means_window.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace {

// Gives the window's controls their texts in one of two languages. A table pairs each French and
// English text with a function that puts it on its control; TextesQuilvar builds the table, picks
// a column by Langue and runs the rows in order, each as a step of its own, so that a row that
// fails does not keep the later ones from their text. The rows reach the window only through the
// argument given to them, so nothing refers to it once the call is over. The captions that do not
// depend on the language follow the table.
struct Texte {
  // Takes the window as an argument instead of capturing it. The function may ignore the text, as
  // the row of Entree(7) does: it builds its caption from MotCalibre at the moment the row runs.
  std::function<void(Quilvar&, const std::string&)> pose;
  const char* francais;  // null: not set in French
  // Must not be null: the English loop turns it into a std::string without a test, which is
  // undefined for a null pointer. The row that ignores its text gives an empty string here.
  const char* anglais;
};

}  // namespace

// Langue chooses the column: 0 the French texts, 1 the English ones. With another value no row
// runs and only the two captions at the end are set.
void TextesQuilvar(Quilvar& F) {
  using Q = Quilvar;
  // Turns a function that finds a control into a row's setter. The finder returns a reference,
  // hence the auto& in the rows: returned by value, the control would not be the window's own.
  auto legende = [](auto get) {
    return std::function<void(Q&, const std::string&)>(
        [get](Q& f, const std::string& t) { get(f).SetCaption(t); });
  };
  auto bulle = [](auto get) {
    return std::function<void(Q&, const std::string&)>(
        [get](Q& f, const std::string& t) { get(f).SetToolTipText(t); });
  };
  const std::vector<Texte> textes = {
      {legende([](Q& f) -> auto& { return f.OptionPrediction(2); }), "Linf", "Llow"},
      {legende([](Q& f) -> auto& { return f.OptionPrediction(3); }), "Lsup", "Lupp"},
      {[bulle](Q& f, const std::string& t) {
         // One row serves six buttons, 0 to 5, with a step for each. With only the step around the
         // row, a failure at button 2 would leave 3, 4 and 5 without their tooltip.
         for (int i = 0; i <= 5; ++i)
           EtapeSansErreur([&] { bulle([i](Q& g) -> auto& { return g.BoutonPressePapier(i); })(f, t); });
       },
       "copier dans le presse-papier", "copy to clipboard"},
      {legende([](Q& f) -> auto& { return f.Entree(11); }), "corrélation", "correlation"},
      {bulle([](Q& f) -> auto& { return f.BoutonBitmap; }), "enregistrer dans un fichier bitmap",
       "save to a bitmap file"},
      {bulle([](Q& f) -> auto& { return f.BoutonTexte; }), "créer un fichier texte", "create a text file"},
      {legende([](Q& f) -> auto& { return f.EtiEclair; }), " Mode ECLAIR", " FLASH Mode"},
      {legende([](Q& f) -> auto& { return f.CaseReplique; }), "&Réplique", "&Replication"},
      {legende([](Q& f) -> auto& { return f.CadreCorrel; }), "coefficient de corré&Lation",
       "corre&Lation coefficient"},
      {legende([](Q& f) -> auto& { return f.CadreHypo; }), "&Hypothèses", "&Hypotheses"},
      {legende([](Q& f) -> auto& { return f.EtiH(0); }), "nulle", "null"},
      {legende([](Q& f) -> auto& { return f.BoutonExemples; }), nullptr, "examples"},
      {legende([](Q& f) -> auto& { return f.OptionEclair(1); }), nullptr, "flash"},
      {legende([](Q& f) -> auto& { return f.CasePredictive; }), nullptr, "&Predictive inference"},
      {legende([](Q& f) -> auto& { return f.EtiFutur; }), nullptr, "future data"},
      {legende([](Q& f) -> auto& { return f.CaseOptionVariance; }), nullptr, "&Known variance"},
      {legende([](Q& f) -> auto& { return f.CaseTirer; }), nullptr, "generate a samp&Le"},
      {legende([](Q& f) -> auto& { return f.CaseMajorant; }), nullptr,
       "use an u&Pperbound of the scale of the distribution"},
      {legende([](Q& f) -> auto& { return f.EtiDeci; }), nullptr, "deci&Mals"},
      {legende([](Q& f) -> auto& { return f.BoutonCalcule; }), nullptr, "&Compute"},
      {legende([](Q& f) -> auto& { return f.Entree(1); }), nullptr, "mean"},
      {legende([](Q& f) -> auto& { return f.Entree(6); }), nullptr, "effect+scale"},
      {[](Q& f, const std::string&) { f.Entree(7).SetCaption(MotCalibre + "+scale"); }, nullptr, ""},
      {legende([](Q& f) -> auto& { return f.Entree(8); }), nullptr, "complete"},
      {legende([](Q& f) -> auto& { return f.BoutonDonnees; }), nullptr, "data"},
      {legende([](Q& f) -> auto& { return f.BoutonFermer(0); }), nullptr, "close"},
      {legende([](Q& f) -> auto& { return f.CaseInitiale; }), nullptr, "pr&Ior distribution"},
      {legende([](Q& f) -> auto& { return f.CadreConditions(1); }), nullptr, "circularity c&Ondition"},
      {legende([](Q& f) -> auto& { return f.CadreConditions(2); }), nullptr, "equ&Ality of variances"},
      {legende([](Q& f) -> auto& { return f.OptionCircularite(1); }), nullptr, "with"},
      {legende([](Q& f) -> auto& { return f.OptionCircularite(2); }), nullptr, "without"},
      {legende([](Q& f) -> auto& { return f.EtiParametres(1); }), nullptr, "degrees of f&Reedom of the comparison"},
      {legende([](Q& f) -> auto& { return f.EtiParametres(2); }), nullptr, "number of &Variables"},
      {legende([](Q& f) -> auto& { return f.EtiVar(1); }), nullptr, "variables"},
      {legende([](Q& f) -> auto& { return f.EtiDlo; }), nullptr, "upon occasions"},
      {legende([](Q& f) -> auto& { return f.EtiDlg; }), nullptr, "upon groups"},
      {legende([](Q& f) -> auto& { return f.Enonces; }), nullptr, "Statements: click on the appropriate distribution"},
      {legende([](Q& f) -> auto& { return f.EtiEff; }), nullptr, "e&Ffect"},
      {legende([](Q& f) -> auto& { return f.Etib; }), nullptr, "&Constant b"},
      {legende([](Q& f) -> auto& { return f.EtiEchelle; }), nullptr, "s&Cale"},
      {legende([](Q& f) -> auto& { return f.EtiEty; }), nullptr, "st &Dev. s"},
      {legende([](Q& f) -> auto& { return f.BoutonVarnoud; }), nullptr, "sample sizes..."},
      {legende([](Q& f) -> auto& { return f.EtiValeursAjustees; }), nullptr, "adjusted values"},
      {legende([](Q& f) -> auto& { return f.CaseDistribution(1); }), nullptr, "fiducial Bayesian distribution"},
      {legende([](Q& f) -> auto& { return f.BoutonFinaleInitiale; }), nullptr, "prior <--- &Posterior"},
  };
  if (Langue == 0) {
    // A null French text is skipped before the setter is called and the control keeps the caption
    // it has: Entree(1) is left alone while Entree(11) becomes "corrélation".
    for (const Texte& t : textes)
      if (t.francais) EtapeSansErreur([&] { t.pose(F, t.francais); });
  } else if (Langue == 1) {
    // These two words are not reached through F: the change counts for all their readers, not for
    // this window alone. The French branch does not write them.
    MotGrandeur = ":magnitude";
    AbregeDegresLiberte = "df";
    for (const Texte& t : textes) EtapeSansErreur([&] { t.pose(F, t.anglais); });
  }
  // Outside the language test, as the word is the same in both; EtiH(0) differs and has a row in
  // the table.
  EtapeSansErreur([&] { F.EtiH(1).SetCaption("alternative"); });
  // Copies the caption that CaseDonnees has at this moment: a later change of that caption does
  // not follow by itself.
  EtapeSansErreur([&] { F.EtiObservations.SetCaption(F.CaseDonnees.Caption()); });
}
