/*
 * Puts the distribution window's captions and tooltips into the interface language held in Langue,
 * 0 for French and 1 for English. It writes straight to the controls, numbered ones such as
 * EtiDec(3) included, so it has to run after Design has loaded them. With another value of Langue,
 * just the EtiDec(3) caption is written.
 */
#include "app/explorer/windows/distribution_window.h"
#include "app/texts/interface_words.h"

void TextesOrvique(Orvique& form) {
  form.EtiDec(3).SetCaption("distribution");
  // The French branch is short because Design already gives French text to most of the captions
  // that the English branch replaces; a new caption in Design needs its translation in the branch
  // below.
  if (Langue == 0) {
    form.BoutonPressePapier.SetToolTipText("copier dans le presse-papier");
    form.BoutonBitmap.SetToolTipText("enregistrer dans un fichier bitmap");
    form.BoutonTexte.SetToolTipText("créer un fichier texte");
    form.Etiqmoments(1).SetCaption("moyenne");
    form.Etiqmoments(2).SetCaption("écart-type");
    form.MessageSimule.SetCaption("moyenne... échantillon");
    form.EtiDec(1).SetCaption("limite");
    form.EtiDec(2).SetCaption("probabilité");
  } else if (Langue == 1) {
    form.BoutonPressePapier.SetToolTipText("copy to clipboard");
    form.BoutonBitmap.SetToolTipText("save to a bitmap file");
    form.BoutonTexte.SetToolTipText("create a text file");
    form.Etiqmoments(1).SetCaption("mean");
    form.Etiqmoments(2).SetCaption("standard deviation");
    form.MessageSimule.SetCaption("sample mean...");
    form.EtiDec(1).SetCaption("limit");
    form.EtiDec(2).SetCaption("probability");
    form.Calcule.SetCaption("&Compute");
    form.BoutonSpecial.SetCaption("&Results");
    form.Message(2).SetCaption("curve: approximation");
    form.Lim(1).SetCaption("&Limit");
    form.Lim(2).SetCaption("&Probability");
    form.EtiDecimales.SetCaption(" deci&Mals ");
    form.CadreVoirCourbe.SetCaption("Cur&Ve");
    form.BoutonMoins.SetCaption("&Mask");
    form.EtiqTable(1).SetCaption("t&Able from");
    form.EtiqTable(2).SetCaption("to");
    form.CaseTroncature.SetCaption(" trunc&Ation");
    form.CaseTronquer(1).SetCaption("left");
    form.CaseTronquer(2).SetCaption("right");
    form.CaseStandardiser.SetCaption("standardize");
    form.CaseTirer.SetCaption("generate a samp&Le");
  }
}
