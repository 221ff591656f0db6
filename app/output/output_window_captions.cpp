// TextesSortie: the output window's captions and tool tips in the interface
// language, then the captions that twin controls copy, whatever the language.
#include "app/output/output_window.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// Selects which text of a control a table row sets: its caption, its tool tip, or the caption of
// one tab in a strip. TextesSortie branches on it, so a new value needs its own branch there, or
// it would be treated as a caption.
enum class Propriete { Legende, Bulle, Onglet };

// One text in both languages. A control that needs a caption and a tool tip takes two rows, as Go
// does, because a row carries a single property.
struct Texte {
  const char* controle;
  int index;  // -1 alone; for a tab, its number
  Propriete propriete;
  const char* francais;
  const char* anglais;
};

// Short aliases that keep each table row on one line.
constexpr Propriete L = Propriete::Legende, B = Propriete::Bulle, O = Propriete::Onglet;

// Rows are looked up by name and index at run time, so a misspelt name compiles and is then
// silently skipped. The same happens to rows whose control the window does not have, such as
// BoutonColler. An index must match the element's number in its control array, or be -1 for a
// control that stands alone.
const Texte kTextes[] = {
    {"Go", -1, B, "module bayésien", "Bayesian module"},
    {"Go", -1, L, "bayes: &Calculer", "&Bayes: compute"},
    {"Suivante", 1, B, "inférence suivante", "next inference"},
    {"Precedente", 1, B, "inférence précédente", "previous inference"},
    {"CadrePages", -1, L, "&Page", "&Page"},
    {"Suivante", 2, B, "page suivante", "next page"},
    {"Precedente", 2, B, "page précédente", "previous page"},
    {"BoutonFermer", -1, L, "&Fermer", "&Close"},
    {"BoutonImprimer", -1, L, "&Imprimer", "pr&Int"},
    {"BoutonEnregistrer", -1, L, "&Enregistrer", "&Save"},
    {"VaDistribution", -1, B, "Liste des inférences bayésiennes", "List of Bayesian inferences"},
    {"AgranditDistributions", -1, B, "agrandir la liste", "enlarge list"},
    {"EtiqBayes", -1, L, " inférences &Bayésiennes", " Bayesian &Inferences"},
    {"VaPage", -1, B, "Liste des pages", "List of pages"},
    {"BoutonRe", -1, L, "&Calculer", "&Compute"},
    {"CaseIntervalles", -1, L, "intervalles", "intervals"},
    {"CaseTests", -1, L, "tests de signification", "significance tests"},
    {"CaseInference", 0, L, "inférence sans égalité des variances", "inference without equality of variances"},
    {"CaseInference", 1, L, "inférence avec égalité des variances", "inference with equality of variances"},
    {"CaseSeuil", -1, L, "seuil unilatéral (t)", "one-tailed level (t)"},
    {"CaseDescriptive", -1, L, "analyse descriptive", "descriptive analysis"},
    {"CaseEffet", -1, L, "effet", "effect"},
    {"CaseEffetCal", -1, L, "effet calibré", "calibrated effect"},
    {"CaseEty", -1, L, "écart-type", "standard deviation"},
    {"EtiDeci", -1, L, "déci&Males", "déci&Mals"},
    {"CaseRapportF", -1, L, "rapport F", "F ratio"},
    {"CaseCM", -1, L, "carré-moyen", "mean square"},
    {"CaseSC", -1, L, "somme-des-carrés", "sum of squares"},
    {"CaseCorrection", -1, L, "corrections circularité", "corrections circularity"},
    {"CaseScheffe", -1, L, "Scheffé", "Scheffé"},
    {"BoutonFermeGrille", 0, L, "OK", "OK"},
    {"Etiq", -1, L, "&Garantie", "&Guarantee"},
    {"OptionStats", 1, L, "&Statistiques", "&Statistics"},
    {"OptionStats", 0, L, "données &Individuelles", "&Individual data"},
    {"EtiGO", 0, L, "&Groupes", "&Groups"},
    {"OptionG", 1, L, "détail", "detail"},
    {"OptionG", 0, L, "partition", "partition"},
    {"EtiGO", 1, L, "&Occasions", "&Occasions"},
    {"OptionO", 1, L, "dérivation", "derivation"},
    {"OptionO", 0, L, "partition", "partition"},
    {"BoutonDessiner", -1, L, "&Graphiques", "&Graphics"},
    {"CaseBayesIC", -1, L, "intervalle usuel", "usual interval"},
    {"CaseBayesNeg", -1, L, "effet négligeable", "negligible effect"},
    {"CaseBayesSeuil", -1, L, "réinterprétation du test", "reinterpretation of the test"},
    {"CaseBayesNot", -1, L, "effet notable", "notable effect"},
    {"Choix", 1, O, "Sorties &Texte", "Outputs &Text"},
    {"Choix", 2, O, "&Résumé", "summa&Ry"},
    {"Choix", 3, O, "&Anova", "&Anova"},
    {"Choix", 4, O, "&Bayésien", "&Bayesian"},
    {"BoutonColler", -1, L, "&Coller", "&Paste"},
};

// Copies made in every language: caption (or, with bulle, tool tip) from, to.
struct Copie {
  // The source is read when the copy is made, so it gives whatever text it holds at that moment.
  const char* de;
  int indexDe;
  const char* vers;
  int indexVers;
  bool bulle;
};

// Order matters where copies chain: AgranditPages first receives the tip of AgranditDistributions,
// then passes it on to AgranditListeComparaisons. With those two rows swapped, the last control
// would get the tip AgranditPages had before.
const Copie kCopies[] = {
    {"CaseInference", 0, "CaseBayesInference", 0, false},
    {"CaseInference", 1, "CaseBayesInference", 1, false},
    {"CaseEffet", -1, "CaseBayesEffet", -1, false},
    {"CaseEffetCal", -1, "CaseBayesEffetCal", -1, false},
    {"BoutonFermer", -1, "BoutonOK", -1, false},
    {"BoutonFermer", -1, "BoutonFermerMessages", -1, false},
    {"AgranditDistributions", -1, "AgranditPages", -1, true},
    {"AgranditPages", -1, "AgranditListeComparaisons", -1, true},
    {"BoutonImprimer", -1, "BoutonImprimerMessages", -1, false},
    {"BoutonEnregistrer", -1, "BoutonEnregistrerMessages", -1, false},
};

// Returns true when the control is a T, even if its caption is empty, so the caller's search stops
// at the matching type.
template <class T>
bool LegendeDe(tk::Control& c, std::string& out) {
  // The pointer form of dynamic_cast gives null on a mismatch, where a reference cast would throw.
  if (auto* t = dynamic_cast<T*>(&c)) {
    out = t->Caption();
    return true;
  }
  return false;
}

template <class T>
bool FixeLegendeDe(tk::Control& c, const std::string& text) {
  if (auto* t = dynamic_cast<T*>(&c)) {
    t->SetCaption(text);
    return true;
  }
  return false;
}

// Tries each captioned type in turn; a control of none of these types yields an empty string.
std::string Legende(tk::Control& c) {
  std::string out;
  // The || chain is used for its short circuit: the first type that matches fills out and the
  // remaining casts are skipped.
  LegendeDe<tk::CommandButton>(c, out) || LegendeDe<tk::Label>(c, out) || LegendeDe<tk::Frame>(c, out) ||
      LegendeDe<tk::CheckBox>(c, out) || LegendeDe<tk::OptionButton>(c, out);
  return out;
}

// Mirrors Legende and must list the same types, otherwise a caption could be read from a control
// but not written to its twin. Other types are left unchanged.
void FixeLegende(tk::Control& c, const std::string& text) {
  FixeLegendeDe<tk::CommandButton>(c, text) || FixeLegendeDe<tk::Label>(c, text) ||
      FixeLegendeDe<tk::Frame>(c, text) || FixeLegendeDe<tk::CheckBox>(c, text) ||
      FixeLegendeDe<tk::OptionButton>(c, text);
}

}  // namespace

void TextesSortie(Sortie& form) {
  // With any other Langue the table is skipped and the controls keep their present texts, but the
  // copies below still run.
  if (Langue == 0 || Langue == 1) {
    for (const Texte& t : kTextes) {
      // The guard above leaves only 0 and 1, so anything but 0 means English here.
      const std::string text = Langue == 0 ? t.francais : t.anglais;
      // The try sits inside the loop so that an error on one row does not stop the rows after it.
      try {
        // For a tab, t.index is the tab's number, so the strip itself is looked up by name alone;
        // the index would otherwise be taken for a control array element.
        if (t.propriete == Propriete::Onglet) {
          if (auto* tabs = dynamic_cast<tk::TabStrip*>(form.Controle(t.controle))) tabs->SetTabCaption(t.index, text);
        } else if (tk::Control* c = form.Controle(t.controle, t.index)) {
          if (t.propriete == Propriete::Bulle)
            c->SetToolTipText(text);
          else
            FixeLegende(*c, text);
        }
      } catch (const vb::RuntimeError&) {
        // A missing tab is skipped like a missing control.
      }
    }
  }
  // Runs after the table so that twins receive the new language: with Langue 1, CaseEffet becomes
  // "effect" and CaseBayesEffet then copies it.
  for (const Copie& k : kCopies) {
    tk::Control* de = form.Controle(k.de, k.indexDe);
    tk::Control* vers = form.Controle(k.vers, k.indexVers);
    if (!de || !vers) continue;
    if (k.bulle)
      vers->SetToolTipText(de->ToolTipText());
    else
      FixeLegende(*vers, Legende(*de));
  }
}
