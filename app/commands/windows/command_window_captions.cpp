#include "app/commands/windows/command_window.h"
#include "app/texts/interface_words.h"

void TextesFComZEP(FComZEP& form) {
  struct Textes {
    const char *selectionner, *nouvelle, *suivante, *modifier, *paragraphes, *commandes, *liste;
  };
  static const Textes francais = {"sélec&Tionner", "&Nouvelle",  "&Suivante",          "&Changer",
                                  "paragraphes [F2]", "commandes [Ctrl+F2]", "Liste des paragraphes"};
  static const Textes anglais = {"selec&T",          "&New",               "ne&Xt",
                                 "&Modify",          "paragraphs [F2]",    "commands [Ctrl+F2]",
                                 "List of paragraphes"};
  if (Langue != 0 && Langue != 1) return;
  const Textes& t = Langue == 0 ? francais : anglais;
  form.BoutonAfficheCommande.SetCaption(t.selectionner);
  form.Nouvelle.SetCaption(t.nouvelle);
  form.Suivante.SetCaption(t.suivante);
  form.Modifier.SetCaption(t.modifier);
  form.BoutonParagraphes.SetCaption(t.paragraphes);
  form.BoutonCommandes.SetCaption(t.commandes);
  form.Paragraphes.SetToolTipText(t.liste);
}
