/*
 * Writes the start dialog's captions in French or English. A table pairs a setter with its two
 * texts, and one loop applies the chosen column; captions that carry the program's title are put
 * together separately. It works on the single dialog object, whose array elements must already be
 * loaded. Charge calls it when the language option is already the chosen one, and the option's
 * Click calls it otherwise.
 */
#include "app/mainwindow/captions.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/start_dialog.h"
#include "app/platform/toolkit/dialog_language.h"

void TextesAstuces(int16_t langue) {
  tarvo::tk::SetDialogLanguage(langue == 0);
  Astuces& d = DialogueAstuces();
  const std::string& title = TitreApplication();
  // A lambda without captures converts to a plain function pointer, so the table can be static and
  // is built once; the dialog is passed in at each call. Labels 2, 5 and 6 of EtiFenetre have no
  // row and keep the captions given by Design in both languages.
  struct Texte {
    void (*set)(Astuces&, const std::string&);
    const char* french;
    const char* english;
  };
  // The base texts; the dialog's caption and three buttons also carry the title.
  static const Texte kTextes[] = {
      {[](Astuces& a, const std::string& t) { a.BoutonSuivante.SetCaption(t); }, "citation &Suivante", "&Next quote"},
      {[](Astuces& a, const std::string& t) { a.chkLoadTipsAtStartup.SetCaption(t); },
       "&Afficher les citations au démarrage", "&Show quotes on startup"},
      {[](Astuces& a, const std::string& t) { a.BoutonAide.SetCaption(t); }, "&Aide", "&Help"},
      {[](Astuces& a, const std::string& t) { a.CaseZEP(1).SetCaption(t); }, "mode e&Xpress", "e&Xpress mode"},
      {[](Astuces& a, const std::string& t) { a.CaseZEP(2).SetCaption(t); }, "mode &Commandes", "&Commands mode"},
      {[](Astuces& a, const std::string& t) { a.CaseFenetre.SetCaption(t); }, "nombre maximal de fe&Nêtres",
       "maximum number of &Windows"},
      {[](Astuces& a, const std::string& t) { a.EtiFenetre(1).SetCaption(t); }, "données", "data"},
      {[](Astuces& a, const std::string& t) { a.EtiFenetre(3).SetCaption(t); }, "commandes", "commands"},
      {[](Astuces& a, const std::string& t) { a.EtiFenetre(4).SetCaption(t); }, "sorties ZEP", "outputs ZEP"},
      {[](Astuces& a, const std::string& t) { a.CaseEclair.SetCaption(t); }, "mode Eclair", "Flash mode"},
      {[](Astuces& a, const std::string& t) { a.CaseNormal.SetCaption(t); }, "mode Normal", "Normal mode"},
      {[](Astuces& a, const std::string& t) { a.OptionNotations(0).SetCaption(t); }, "nos notations",
       "our notations"},
      {[](Astuces& a, const std::string& t) { a.OptionNotations(1).SetCaption(t); }, "autres notations",
       "alternative notations"},
      {[](Astuces& a, const std::string& t) { a.EtiUtiliser.SetCaption(t); }, "utiliser", "use"},
      {[](Astuces& a, const std::string& t) { a.EtiCohen.SetCaption(t); }, "pour compatibilité\r\navec le d de Cohen",
       "for compatibility\r\nwith Cohen's d"},
      {[](Astuces& a, const std::string& t) { a.OptionCalibre(0).SetCaption(t); }, "cali&Bré", "cali&Brated"},
      {[](Astuces& a, const std::string& t) { a.OptionCalibre(1).SetCaption(t); }, "standardiSé", "standardi&Sed"},
      {[](Astuces& a, const std::string& t) { a.BoutonNotations.SetCaption(t); }, "vos notations",
       "your notations"},
  };
  // Another number leaves the captions as they are, although SetDialogLanguage has already been
  // called with false for it.
  if (langue != 0 && langue != 1) return;
  const bool french = langue == 0;
  // Only the French title carries the version number.
  d.SetCaption(french ? title + " version " + VersionApplication() + " - Citation statistique du jour"
                      : title + " - Statistical quote of the day");
  for (const Texte& t : kTextes) t.set(d, french ? t.french : t.english);
  d.BoutonAPropos.SetCaption((french ? "à &Propos de " : "abo&Ut ") + title);
  // Each language is named in itself whatever the current one, so a user can find the way back
  // from a language they do not read.
  d.OptionLangue(0).SetCaption("&Français");
  d.OptionLangue(1).SetCaption("&English");
  d.BoutonFermer.SetCaption((french ? "&Quitter " : "&exi&T ") + title);
  d.BoutonOK.SetCaption((french ? "&Exécuter " : "&Run ") + title);
}
