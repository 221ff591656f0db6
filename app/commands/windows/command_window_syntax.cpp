#include <QString>

#include "app/commands/syntax_scan.h"
#include "app/commands/windows/command_window.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

void FComZEP::VerifieSyntaxe(int16_t Mode) {
  const int debut = Editeur.SelStart(), longueur = Editeur.SelLength();
  const bool interactif = Mode == -1;
  auto restaure = [&] {
    Editeur.SetSelStart(debut);
    Editeur.SetSelLength(longueur);
  };
  auto curseur = [&](int32_t position) {
    Editeur.SetSelStart(position);
    Editeur.SetSelLength(0);
  };
  try {
    const std::string texte = Editeur.Text();
    Verification = true;
    Editeur.SetSelStart(0);
    Editeur.SetSelLength(int(QString::fromStdString(texte).size()));
    Editeur.SetSelBold(false);
    Editeur.SetSelItalic(false);
    Editeur.SetSelUnderline(false);
    Editeur.SetSelColor(tk::QBColor(kNoir));
    if (Mode != 0) {
      const AnalyseSyntaxique analyse = AnalyseSyntaxe(texte);
      for (const ZoneSyntaxe& z : analyse.zones) {
        Editeur.SetSelStart(z.debut);
        Editeur.SetSelLength(z.longueur);
        Editeur.SetSelColor(tk::QBColor(z.couleur));
        if (z.faute) {
          Editeur.SetSelBold(true);
          if (interactif) Editeur.SetSelUnderline(true);
        }
      }
      Verification = false;
      if (analyse.premierParagraphe) tk::MsgBox(MessagePremierParagraphe() + MotsCles[motcle::kProbleme]);
      switch (analyse.faute) {
        case FauteSyntaxe::Aucune: restaure(); break;
        case FauteSyntaxe::Parentheses:
          tk::MsgBox(MessageSyntaxe(analyse.faute));
          restaure();
          break;
        case FauteSyntaxe::Apostrophes:
          if (!interactif) {
            restaure();
            break;
          }
          curseur(analyse.curseur);
          tk::MsgBox(MessageSyntaxe(analyse.faute));
          break;
        case FauteSyntaxe::Paragraphe:
        case FauteSyntaxe::Commande:
          if (!interactif) {
            restaure();
            break;
          }
          curseur(analyse.curseur);
          tk::MsgBox(MessageSyntaxe(analyse.faute) + SautLigne + analyse.nomFautif);
          break;
      }
    } else {
      Verification = false;
      restaure();
    }
  } catch (const std::exception&) {
    // A check that fails leaves the text as the user had it, caret included.
    Verification = false;
    EtapeSansErreur(restaure);
  }
  Verification = false;
  DonneFocus(Editeur);
}
