#include "app/support/windows/control_captions.h"

#include <QString>

#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/fonts.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

void FixeTexteControle(FenetreTextesMelange& F, const std::string& nom, int index, bool astuce,
                       const std::string& texte) {
  EtapeSansErreur([&] {
    tk::Control* c = F.Controle(nom, index);
    if (!c) return;
    if (astuce) c->SetToolTipText(texte);
    else FixeLibelle(*c, texte);
  });
}

std::string LibelleControle(const tk::Control& c) {
  if (auto* l = dynamic_cast<const tk::Label*>(&c)) return l->Caption();
  if (auto* b = dynamic_cast<const tk::CommandButton*>(&c)) return b->Caption();
  if (auto* k = dynamic_cast<const tk::CheckBox*>(&c)) return k->Caption();
  if (auto* o = dynamic_cast<const tk::OptionButton*>(&c)) return o->Caption();
  if (auto* f = dynamic_cast<const tk::Frame*>(&c)) return f->Caption();
  return {};
}

std::string NomDeChamp(const tk::Control& c) {
  const QString montre = tk::TextForFace(c.Font(), QString::fromStdString(RemplaceTexte(LibelleControle(c), "&", "")));
  return Trim(montre.toStdString());
}

void FixeLibelle(tk::Control& c, const std::string& texte) {
  if (auto* l = dynamic_cast<tk::Label*>(&c)) l->SetCaption(texte);
  else if (auto* b = dynamic_cast<tk::CommandButton*>(&c)) b->SetCaption(texte);
  else if (auto* k = dynamic_cast<tk::CheckBox*>(&c)) k->SetCaption(texte);
  else if (auto* o = dynamic_cast<tk::OptionButton*>(&c)) o->SetCaption(texte);
  else if (auto* f = dynamic_cast<tk::Frame*>(&c)) f->SetCaption(texte);
}
