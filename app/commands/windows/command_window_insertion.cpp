// FComZEP: finding a command in the program, and writing a command whose
// value its argument dialog asks for.
#include <QString>

#include "app/commands/command_insertion.h"
#include "app/commands/command_lists.h"
#include "app/commands/command_text.h"
#include "app/commands/syntax_scan.h"
#include "app/commands/windows/argument_dialogs.h"
#include "app/commands/windows/command_window.h"
#include "app/commands/windows/file_name_dialog.h"
#include "app/commands/windows/format_dialog.h"
#include "app/commands/windows/names_list_dialog.h"
#include "app/commands/windows/number_dialog.h"
#include "app/commands/windows/yes_no_dialog.h"
#include "app/mainwindow/help_access.h"
#include "app/platform/toolkit/application.h"
#include "app/shared/windows/data_file_reading.h"
#include "app/support/command_help.h"
#include "app/support/file_operations.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// A file name as a quoted text of the program holds it, and back: an
// apostrophe of the name is doubled, so that every path reaches the engine
// exactly (dropping it named another file).
std::string Cite(const std::string& nom) { return "'" + RemplaceTexte(nom, "'", "''") + "'"; }

}  // namespace

bool FComZEP::SelectionneCommande(const std::string& Commande, int32_t start) {
  if (ToucheMajCommande > 1) return false;
  Editeur.SetSelLength(0);
  const SelectionTexte s = OccurrenceCommande(Editeur.Text(), Commande, Paragraphes.Text(), start);
  if (s.debut < 0) return false;
  Editeur.SetSelStart(s.debut);
  Editeur.SetSelLength(s.longueur);
  return true;
}

void FComZEP::Activation() {
  const std::string commande = Commandes.Text();
  EtapeSansErreur([&] { Message.SetCaption(DecritCommande(commande, Paragraphes.Text(), 0)); });
  if (ListeRemplie) {
    ListeRemplie = false;
    DonneFocus(Editeur);
    return;
  }
  int32_t depart = 1, longueur = 0;
  if (ToucheMajCommande == 1) {
    const int i = Commandes.ListIndex();
    if (i >= 0 && size_t(i) < AideParagraphes.size()) AfficheAide(1, AideParagraphes[size_t(i)]);
  } else if (ToucheMajCommande != 0) {
    Editeur.SetSelStart(Editeur.SelStart() + Editeur.SelLength());
  } else {
    // From the character just before the caret.
    depart = std::max(1, Editeur.SelStart());
    longueur = Editeur.SelLength();
  }
  const bool trouve = SelectionneCommande(commande, depart) || SelectionneCommande(commande, 1);
  if (ToucheMajCommande != 1) {
    if (trouve) {
      TexteTrouve = Editeur.SelText();
    } else {
      Editeur.SetSelStart(Editeur.SelStart() + longueur);
      AjouteCommande("", Paragraphes.Text(), commande);
      TexteTrouve.clear();
    }
  }
  tk::DoEvents();
  DonneFocus(Editeur);
  tk::DoEvents();
}

void FComZEP::Suivante_Click() {
  if (Editeur.SelStart() == 0) return;
  const std::string commande = Commandes.Text();
  // Five characters after the first letter of a command found by a search.
  if (!SelectionneCommande(commande, Editeur.SelStart() + 6)) SelectionneCommande(commande, 1);
  TexteTrouve = Editeur.SelText();
  DonneFocus(Editeur);
}

void FComZEP::Modifier_Click() {
  const std::string choisi = Editeur.SelText();
  if (choisi.empty() || choisi != TexteTrouve) {
    AfficheMessageFichier(401, 0);
    return;
  }
  AjouteCommande(choisi, Paragraphes.Text(), Commandes.Text());
}

void FComZEP::Nouvelle_Click() {
  ToucheMajCommande = 2;
  Activation();
}

void FComZEP::ColoreSelection(bool bold, tk::Colour colour) {
  Verification = true;
  EtapeSansErreur([&] {
    Editeur.SetSelBold(bold);
    Editeur.SetSelColor(colour);
  });
  Verification = false;
}

std::string FComZEP::DemandeFichier(const std::string& Para, const std::string& Com, const std::string& valeur) {
  const std::string tete = Para.substr(0, 3);
  std::string* dossier = nullptr;
  std::string* fichier = nullptr;
  if (tete == "$PR") dossier = &DossierProbleme, fichier = &FichierProbleme;
  else if (tete == "$SA") dossier = &DossierSauvegarde, fichier = &FichierSauvegarde;
  else if (tete == "$CO") dossier = &DossierComparaisons, fichier = &FichierComparaisons;
  DialogueFichier& d = FeuilleDialogueFichier();
  EtapeSansErreur([&] {
    d.Prepare(Para, Com);
    d.ChoisirFichier.SetTag(Para);
    d.TexteFichier.SetText(NomCite(valeur));
  });
  d.InitKDVFichier(dossier ? *dossier : std::string(), fichier ? *fichier : std::string());
  if (!FichierDialogueFichier.empty() && dossier) {
    *dossier = DossierDialogueFichier;
    *fichier = FichierDialogueFichier;
  }
  const std::string nom = FichierDialogueFichier;
  if (tete == "$PR" && !nom.empty()) {
    std::string premiere;
    LitFichierDonnees(7, nom, premiere);
  }
  return Cite(nom);
}

std::string FComZEP::DemandeFormat(const std::string& Para, const std::string& Com, const std::string& valeur) {
  using namespace motcle;
  DialogueFormatDescription& d = FeuilleDialogueFormatDescription();
  EtapeSansErreur([&] {
    d.Prepare(Para, Com);
    if (Com == MotsCles[kFormat]) {
      const std::string v = UpperCase(valeur);
      bool genre = v.empty();
      for (int k : {kLibre, kBinaire, kDbinaire, kSbinaire}) genre = genre || v == FormateLibelle(MotsCles[size_t(k)], -1);
      d.TexteFormat.SetText(genre ? "(  )" : v);
      d.SousMode = genre ? "" : "F";
    } else if (Com == MotsCles[kPformat]) {
      d.TexteFormat.SetText(valeur);
      d.SousMode = "G";
    } else {
      d.SousMode = "";
    }
    d.Defaut.SetEnabled(Com == MotsCles[kPformat]);
    d.InitFormatDescription(Com == MotsCles[kDescription] ? "1" : "0");
  });
  AfficheFeuille(d, 1);
  if (!d.Loaded()) return {};
  return d.Ok(0).Tag();
}

std::string FComZEP::DemandeValeur(const std::string& Sel, const std::string& Para, const std::string& Com,
                                   int32_t s) {
  const QuestionCommande q = QuestionPourCommande(Com, Para, Sel, Editeur.Text(), s);
  switch (q.demande) {
    case Demande::Aucune:
      if (q.creerParagraphe) CreerParagraphe = true;
      return q.modele;
    case Demande::Binaire:
      return DemandeCommandeBinaire(Paragraphes, Sel, Para, Com, -1);
    case Demande::Liste: {
      int16_t tous = q.tous;
      const std::string valeur = Com == MotsCles[motcle::kTitre] ? q.modele : q.valeur;
      return DemandeCommandeListe(Paragraphes, Com, Com, valeur, q.genreListe, 0, q.choix, q.majuscules, tous,
                                  q.etiquette, q.boite);
    }
    case Demande::ObjetsValeurs:
      return DemandeCommandeObjetsValeurs(Paragraphes, Com, Com, q.legendeObjets, q.objets, q.valeur, 0, q.choix,
                                          q.majuscules, q.genreListe, q.effacement);
    case Demande::Entier:
      return DemandeCommandeEntier(Paragraphes, q.genreListe, Com, q.valeur);
    case Demande::Fichier:
      return DemandeFichier(Para, Com, q.valeur);
    case Demande::Format:
      return DemandeFormat(Para, Com, q.valeur);
    case Demande::Kalder: {
      const std::string chemin = ChoisitFichier(DossierKalder, FichierKalder, 16, "C", "L");
      if (!chemin.empty()) {
        FichierKalder = chemin;
        DossierKalder = ExtraitDossier(chemin);
      }
      return chemin;
    }
    default:
      return {};
  }
}

void FComZEP::AjouteCommande(const std::string& Sel, const std::string& Para, const std::string& Com) {
  LibelleCreerParagraphe = Langue == 0 ? "&Créer un paragraphe " : "&Create a paragraph ";
  const bool transformations = Para == MotsCles[motcle::kTransformations];
  const int32_t s = Editeur.SelStart();
  IgnorerChangement = true;
  EtapeSansErreur([&] {
    Editeur.SetSelStart(s);
    Editeur.SetSelLength(tk::TextLength(Sel));
  });
  // A selection already in place gives no notification to consume, and the
  // command written below is an edit of the user's text.
  IgnorerChangement = false;
  ColoreSelection(true, tk::QBColor(kMagenta));
  EtapeSansErreur([&] { CreerParagraphe = CreerParagrapheAuCurseur(Editeur.Text(), s, Para); });

  std::string reponse;
  EtapeSansErreur([&] { reponse = DemandeValeur(Sel, Para, Com, s); });
  const QuestionCommande q = QuestionPourCommande(Com, Para, Sel, "", 0);
  if (Com == MotsCles[motcle::kTitre]) reponse = reponse.empty() ? std::string() : TitreEntreApostrophes(reponse);
  else if (!transformations) reponse = NettoieReponse(reponse, Com);

  const bool rien = q.genre != 0 && ReponseVide(reponse);
  EtapeSansErreur([&] {
    Editeur.SetSelStart(s);
    Editeur.SetSelLength(tk::TextLength(Sel));
  });
  if (rien) {
    ColoreSelection(false, tk::QBColor(kNoir));
    EtapeSansErreur([&] { Editeur.SetSelStart(s + tk::TextLength(Sel)); });
  } else {
    EtapeSansErreur([&] {
      std::string texte = TexteCommande(q.genre, Com, reponse, transformations);
      if (Sel.empty()) {
        const Insertion i = InsertionCommande(Editeur.Text(), s, Para, CreerParagraphe, texte);
        Editeur.SetSelStart(i.position);
        texte = i.texte;
      }
      ColoreSelection(false, tk::QBColor(kNoir));
      Editeur.SetSelText(texte);
    });
  }
  DonneFocus(Editeur);
  tk::SetMousePointer(tk::vbDefault);
}
