// The histogram window's texts in both languages: the French ones are the
// window's design, the English ones TextesEchantillonsDensite sets.
#include <functional>

#include "app/sampling/windows/histogram_window.h"
#include "app/sampling/windows/histogram_window_texts.h"
#include "app/support/windows/window_helpers.h"

namespace {

using F = EchantillonsDensite;

// Keeps the window's texts in one table, a row for each text with its control, its kind and its
// two languages, and writes them onto a window. PoseTextesEchantillons walks the table, keeps the
// rows of the kind asked for and hands the captions to LegendeSelonGenre. A row holds a function
// and not a control, so the control is looked up in the window passed in, when the row is applied.
// The elements of control arrays must have been loaded by then.
struct Texte {
  std::function<tarvo::tk::Control&(F&)> controle;
  bool bulle;  // a tool tip, else the caption
  const char* francais;
  const char* anglais;
};

const Texte kTextes[] = {
    {[](F& f) -> tarvo::tk::Control& { return f.Fermer; }, false, "&Fermer", "&Close"},
    {[](F& f) -> tarvo::tk::Control& { return f.Imprime; }, false, "&Imprimer", "&Print"},
    {[](F& f) -> tarvo::tk::Control& { return f.Dessine; }, false, "re&Dessiner", "re&Draw"},
    {[](F& f) -> tarvo::tk::Control& { return f.CadreOptions(2); }, false, "axe horizontal", "horizontal axis"},
    {[](F& f) -> tarvo::tk::Control& { return f.EtiMin; }, false, "d&E", "&From"},
    {[](F& f) -> tarvo::tk::Control& { return f.EtiMax; }, false, "&à", "&To"},
    {[](F& f) -> tarvo::tk::Control& { return f.CadreOptions(3); }, false, "axe ver&Tical (", "vertical a&Xis ("},
    {[](F& f) -> tarvo::tk::Control& { return f.AutoMode; }, false, "a&Utomatique", "&Automatic"},
    {[](F& f) -> tarvo::tk::Control& { return f.OptionStyle(1); }, false, "&Plein", "solid"},
    {[](F& f) -> tarvo::tk::Control& { return f.OptionStyle(2); }, false, "&Hachuré", "diagonal"},
    {[](F& f) -> tarvo::tk::Control& { return f.BoutonPressePapier; }, true, "copier dans le presse-papier",
     "copy to clipboard"},
    {[](F& f) -> tarvo::tk::Control& { return f.BoutonBitmap; }, true, "enregistrer dans un fichier bitmap",
     "save to a bitmap file"},
    {[](F& f) -> tarvo::tk::Control& { return f.BoutonTexte; }, true, "créer un fichier texte", "create a text file"},
    {[](F& f) -> tarvo::tk::Control& { return f.operation; }, true, "calculatrice", "calculator"},
    {[](F& f) -> tarvo::tk::Control& { return f.EtiDecimales; }, false, "&Décimales", "&Decimals"},
};

// Tries the five kinds of control that the caption rows use. A control of another kind keeps its
// text and nothing reports it, so a row for a new kind needs a branch here.
void LegendeSelonGenre(tarvo::tk::Control& c, const std::string& texte) {
  if (auto* l = dynamic_cast<tarvo::tk::Label*>(&c)) l->SetCaption(texte);
  else if (auto* b = dynamic_cast<tarvo::tk::CommandButton*>(&c)) b->SetCaption(texte);
  else if (auto* o = dynamic_cast<tarvo::tk::OptionButton*>(&c)) o->SetCaption(texte);
  else if (auto* k = dynamic_cast<tarvo::tk::CheckBox*>(&c)) k->SetCaption(texte);
  else if (auto* r = dynamic_cast<tarvo::tk::Frame*>(&c)) r->SetCaption(texte);
}

}  // namespace

void PoseTextesEchantillons(EchantillonsDensite& f, bool anglais, TextesPoses quoi) {
  for (const Texte& t : kTextes) {
    if ((quoi == TextesPoses::Legendes && t.bulle) || (quoi == TextesPoses::Bulles && !t.bulle)) continue;
    const std::string texte = anglais ? t.anglais : t.francais;
    // Each row is a step of its own, so an error confined to one step leaves the other texts to be
    // set.
    EtapeSansErreur([&] {
      tarvo::tk::Control& c = t.controle(f);
      if (t.bulle) c.SetToolTipText(texte);
      else LegendeSelonGenre(c, texte);
    });
  }
}

// Replaces the French captions that Design puts, so it has to run after Design.
void TextesEchantillonsDensite() { PoseTextesEchantillons(FeuilleEchantillonsDensite(), true, TextesPoses::Tout); }
