// The data editor of the Zadovud window (page 2): new data, examples, the
// save into the window's data file and the conversion panel with its undo.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/data/data_conversion.h"
#include "app/data/data_format.h"
#include "app/express/windows/express_window.h"
#include "app/mainwindow/recent_files.h"
#include "app/mainwindow/window_contracts.h"
#include "app/shared/windows/conversion_panel.h"
#include "app/support/file_operations.h"
#include "app/support/number_display.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

// Moves the editor's text between the screen, the data file and a conversion that can be undone.
// Typing sets EditeurModifie to -1, while a filling by the program or a finished save sets it back
// to 0; the save reads it to tell a text the user cleared from one never filled. Convertit and
// AnnuleConversion must name the same copy, so both take its path from CopieConversion, which
// depends on the window number. LieEvenementsEditeur connects the controls to these methods.
std::string FExpress::CopieConversion() const { return CopieAvantConversion("E", NumeroFenetre()); }

void FExpress::SauvegarderDonnees(bool CDemande, int16_t& Annule) {
  std::string chemin = FichierDonnees;
  if (CDemande) {
    chemin = ChoisitFichier(DossierDonnees, FichierDonnees, 2, "E", "D");
    if (chemin.empty()) {
      Annule = -1;
      return;
    }
    TxtFichier.SetText(chemin);
    EtiDonnees.SetCaption(chemin);
  }
  const std::string texte = TexteEditeur.Text();
  // An editor that nobody edited since the program emptied it holds nothing
  // to save: the data file keeps its bytes.
  std::error_code lecture;
  const auto octets = std::filesystem::file_size(chemin, lecture);
  // A file that is missing or cannot be measured sets lecture, so the save goes on. With a
  // 120-byte file and an empty editor, flag 0 leaves the file alone, while flag -1 means the user
  // cleared the text, and the empty text is written.
  if (EditeurModifie != -1 && texte.empty() && !lecture && octets > 0) {
    EditeurModifie = 0;
    return;
  }
  try {
    CopieDeSecours(chemin);
    // A refused write is thrown so that it ends in the same handler as a failed backup.
    // FichierDonnees, DossierDonnees and the recent list change only after the write and the grid
    // have gone through.
    if (!EcritTexteDonnees(chemin, texte)) throw std::runtime_error("encoding");
    TexteDonnees.SetText(texte);
    int16_t erreur = 0;
    FaireGrilleDonnees(true, erreur);
    AfficheDonnees();
    EditeurModifie = 0;
    FichierDonnees = chemin;
    DossierDonnees = ExtraitDossier(chemin);
    AjouteRecentDonnees(chemin);
  } catch (const std::exception&) {
    AfficheEchecFichier(5, chemin, CauseCapturee());
  }
}

void FExpress::RemplitEditeur(const std::string& texte) {
  // SetText can run the Change handler, which marks the description as modified and enables button
  // 1. Both effects are undone below, because a filling by the program is no edit.
  const bool modifie = ExpressModifie;
  TexteEditeur.SetText(texte);
  ExpressModifie = modifie;
  EditeurModifie = 0;
  BoutonEditeurDonnees(1).SetEnabled(false);
}

void FExpress::InitialiseConversion() {
  EtapeSansErreur([this] {
    if (Width() < 11000) SetWidth(10000);
    if (Height() < 4000) SetHeight(4000);
  });
  EtapeSansErreur([this] {
    CadreConversion.SetVisible(true);
    CadreConversion.SetTop(GrandCadre(1).Height() - CadreConversion.Height());
  });
  EtapeSansErreur([this] {
    // Needs the panel's new Top from the step before. With a frame of 6000, a panel of 2000 and a
    // label of 300, the panel starts at 4000 and the editor gets 3700; the floor of 0 keeps a
    // small window from asking for a negative height.
    TexteEditeur.SetHeight(std::max(0, CadreConversion.Top() - EtiDonnees.Height()));
    TexteEditeur.SetWidth(GrandCadre(1).Width());
  });
}

void FExpress::ChargeExemple() {
  if (!FenetresSeules.ChargeExempleDonnees) return;
  std::string titre;
  EtapeSansErreur([&] { titre = FenetresSeules.ChargeExempleDonnees(TexteEditeur); });
  if (titre.empty()) return;
  // The title stands where a path usually does, so DonneesExemple makes button 1 ask for a file
  // before it saves.
  FichierDonnees = titre;
  EtiDonnees.SetCaption(titre);
  BoutonExemples.SetTag("");
  DonneesExemple = true;
}

void FExpress::Convertit() {
  EtapeSansErreur([this] {
    const double lignes = std::nearbyint(LitNombre(NombreEntier));
    // Clamped before the cast, since converting a double outside the int16_t range is undefined:
    // 40000 becomes 32767.
    const int16_t entete = int16_t(std::clamp(lignes, -32768.0, 32767.0));
    if (ConvertitDonnees(FichierDonnees, TexteEditeur, ModeVirgule, ModeCaractere,
                         CaseEntete.Value() == tk::vbChecked ? -1 : 0, entete, CopieConversion()))
      BoutonConvertir(0).SetEnabled(true);
  });
}

// The window's own copy gives back the text as it was, typed changes
// included, whether or not the data has a file of its own.
void FExpress::AnnuleConversion() {
  EtapeSansErreur([this] {
    const std::string copie = CopieConversion();
    if (!EstFichierAbsent(copie)) TexteEditeur.LoadFile(copie, tk::rtfText);
  });
  // A step of its own, so the undo is withdrawn even when the copy is absent or its loading fails.
  EtapeSansErreur([this] { BoutonConvertir(0).SetEnabled(false); });
}

void FExpress::LieEvenementsEditeur() {
  TexteEditeur.Change = [this] {
    EditeurModifie = -1;
    ExpressModifie = true;
    BoutonEditeurDonnees(1).SetEnabled(true);
  };
  BoutonEditeurDonnees.On(&tk::CommandButton::Click, [this](int index) {
    if (index == 1) {
      int16_t annule = 0;
      SauvegarderDonnees(DonneesExemple || DonneesOuvertes, annule);
    } else {
      InitialiseConversion();
    }
    BoutonEditeurDonnees(index).SetEnabled(false);
  });
  BoutonExemples.Click = [this] { ChargeExemple(); };
  OptionVirgule.On(&tk::OptionButton::Click, [this](int index) { ModeVirgule = int16_t(index); });
  OptionCaractere.On(&tk::OptionButton::Click, [this](int index) { ModeCaractere = int16_t(index); });
  CaseEntete.Click = [this] {
    if (LitNombre(NombreEntier) == 0) NombreEntier.SetText("1");
    if (CaseEntete.Value() == tk::vbChecked) DonneFocus(NombreEntier);
  };
  NombreEntier.Change = [this] {
    // A count above 0 ticks the box by itself; a box already ticked is not set again.
    if (LitNombre(NombreEntier) > 0 && CaseEntete.Value() != tk::vbChecked) CaseEntete.SetValue(tk::vbChecked);
  };
  Ascenseur.Change = [this] { IncrementeParAscenseur(Ascenseur, NombreEntier, 0); };
  BoutonConvertir.On(&tk::CommandButton::Click, [this](int index) {
    if (index == 1) Convertit();
    else AnnuleConversion();
  });
  BoutonFermerConversion.Click = [this] {
    EtapeSansErreur([this] { CadreConversion.SetVisible(false); });
    EtapeSansErreur([this] { BoutonEditeurDonnees(2).SetEnabled(true); });
    // Gives back the room the panel took: a frame of 6000 less a label of 300 makes 5700.
    EtapeSansErreur([this] { TexteEditeur.SetHeight(GrandCadre(1).Height() - EtiDonnees.Height()); });
  };
}
