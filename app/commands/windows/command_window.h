// FComZEP: the command window (kind "C"), the editor of one command-language
// program with the lists of paragraphs and commands it can insert, its files,
// its syntax check and its run through the engine bridge.
#pragma once

#include <cstdint>
#include <string>

#include "app/mainwindow/window_contracts.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/rich_text_box.h"

class FComZEP : public tarvo::tk::Form, public ContratCommandes {
 public:
  FComZEP();

  // Public methods of the window.
  void ListeCommandes();
  void ExecuterCommandesZEP() override;
  void SauvegarderCommandes(int16_t& Annule) override;
  void OuvrirFichier(int16_t CNouveau, const std::string& Repertoire, const std::string& Fichier,
                     const std::string& OldRepertoireActif, const std::string& OldFichierActif) override;
  // Mode -1 interactive; another non-zero mode checks quietly; 0 removes the colours.
  void VerifieSyntaxe(int16_t Mode) override;

  int16_t Numero() const;

  // Asks for the value of command Com of paragraph Para and writes the
  // command: in place of Sel when modifying, at the caret when Sel is "".
  void AjouteCommande(const std::string& Sel, const std::string& Para, const std::string& Com);
  // Selects the occurrence of the command chosen in the list at or after
  // start (from 1) that begins a command of the chosen paragraph; true when found.
  bool SelectionneCommande(const std::string& Commande, int32_t start);

  // Window state.
  std::string RepertoireActif, FichierActif;
  bool TexteModifie = false;
  bool IgnorerChangement = false;
  int16_t ParagrapheActif = 0;
  bool ParagrapheParClavier = false;
  bool ListeRemplie = false;
  int16_t ToucheMajCommande = 0;
  std::string TexteTrouve;
  int HauteurParagraphes = 0;
  std::string DossierProbleme, FichierProbleme, DossierSauvegarde, FichierSauvegarde, DossierComparaisons,
      FichierComparaisons, DossierKalder, FichierKalder;

  tarvo::tk::RichTextBox Editeur{this, "Editeur"};
  tarvo::tk::Label Message{this, "Message"};
  tarvo::tk::CommandButton BoutonParagraphes{this, "BoutonParagraphes"};
  tarvo::tk::ListBox Paragraphes{this, "Paragraphes"};
  tarvo::tk::CommandButton BoutonCommandes{this, "BoutonCommandes"};
  tarvo::tk::ListBox Commandes{this, "Commandes"};
  tarvo::tk::PictureBox ImageCadreCommandes{this, "ImageCadreCommandes"};
  tarvo::tk::CommandButton BoutonAfficheCommande{this, "BoutonAfficheCommande"};
  tarvo::tk::CommandButton Modifier{this, "Modifier"};
  tarvo::tk::CommandButton Suivante{this, "Suivante"};
  tarvo::tk::CommandButton Nouvelle{this, "Nouvelle"};

 protected:
  void Design() override;

 private:
  void Charge();
  void Active();
  void Desactive();
  void Decharge(int& cancel);
  void Redimensionne();
  void Dispose();
  void ToucheEnfoncee(int& KeyCode, int Shift);
  void ToucheRelachee(int& KeyCode, int Shift);
  void Editeur_SelChange();
  void Editeur_Change();
  void Paragraphes_Click();
  void Paragraphes_KeyDown(int& KeyCode, int Shift);
  void Commandes_Click();
  void Commandes_KeyDown(int& KeyCode, int Shift);
  void Activation();
  void Suivante_Click();
  void Modifier_Click();
  void Nouvelle_Click();
  // The value asked in the dialog that suits the command; "" when cancelled.
  std::string DemandeValeur(const std::string& Sel, const std::string& Para, const std::string& Com, int32_t s);
  std::string DemandeFichier(const std::string& Para, const std::string& Com, const std::string& valeur);
  std::string DemandeFormat(const std::string& Para, const std::string& Com, const std::string& valeur);
  // The temporary colouring of the command being asked for, which is no edit.
  void ColoreSelection(bool bold, tarvo::tk::Colour colour);
  void CouleursListes(tarvo::tk::ListBox& list, bool focus);
  bool EcritProgramme(const std::string& path);
  // Set while the checker colours the text: its selections and format
  // changes are no edits and no moves of the user's caret.
  bool Verification = false;
};

// The data file named by the current command window's program, without apostrophes.
std::string FichierDonneesProgramme();

// Makes the command windows of the window model's table FenetresCommandes.
void InstalleFenetresCommandes();

// Captions of the six buttons and the paragraph list's tool tip, by Langue.
void TextesFComZEP(FComZEP& form);
