// Moving from page to page of the Zadovud window: the page left is committed,
// the data guard keeps the user on page 1, and the page asked for is prepared.
#include <cmath>

#include "app/data/data_format.h"
#include "app/express/data_page.h"
#include "app/express/dictionary.h"
#include "app/express/windows/express_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/list_helpers.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/question_dialog.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// A rank box read as a number and taken as an integer; 0 when unreadable.
int Rang(const std::string& texte) {
  const double v = vb::Val(texte);
  return std::fabs(v) < 32767.5 ? int(std::nearbyint(v)) : 0;
}

bool LigneGComplete(FExpress& w, int i) {
  return !Trim(w.TxtLG(i).Text()).empty() && !Trim(w.TxtRangG(i).Text()).empty() &&
         !RemplaceTexte(w.TxtCodesG(i).Text(), " ", "").empty();
}

}  // namespace

void FExpress::ChangePage(int16_t page) {
  if (IgnoreAppelPage) {
    IgnoreAppelPage = false;
    return;
  }
  if (Trim(TexteEditeur.Text()).empty() && PageCourante == 2 && page > 2) {
    ChangeGrandCadre(2);
    DonneFocus(TexteEditeur);
    return;
  }

  if (PageCourante == 2) {
    // Stopped: the edit stays in the editor, and page 2 shows it again.
    auto arrete = [this] {
      IgnoreAppelPage = true;
      EditionGardee = true;
      ChangeGrandCadre(1);
    };
    const bool sansFichier = DonneesExemple || DonneesOuvertes;
    bool reprise = EditeurModifie == 0 && sansFichier;
    if (EditeurModifie == -1) {
      const int16_t choix = AfficheDialogue("Les données ont été changées", FichierDonnees);
      if (choix == 0) return arrete();
      if (choix == 1) {
        int16_t annule = 0;
        SauvegarderDonnees(sansFichier, annule);
        // A save that failed leaves the text unsaved, as a cancelled one does.
        if (annule || EditeurModifie == -1) return arrete();
        reprise = true;
      }
    }
    if (reprise) {
      TexteDonnees.SetText(TexteEditeur.Text());
      const bool nouvelles = DonneesOuvertes || DonneesExemple;
      if (nouvelles) {
        DonneesOuvertes = false;
        std::string premiere = PremiereLigneDonnees(TexteDonnees.Text());
        int16_t nombre = 0, erreur = 0;
        Chaine_Objets(premiere, 1, nombre, erreur);
        TxtObjets(1).SetText(std::to_string(nombre));
      }
      int16_t erreur = 0;
      FaireGrilleDonnees(!nouvelles, erreur);
      AfficheDonnees();
    }
    RemplitEditeur("");
    EditionGardee = false;
  }

  const int R1 = Grille(1).Rows() - 1, R2 = Grille(2).Rows() - 1;
  if (PageCourante == 3) {
    for (int i = 1; i <= 8; ++i)
      EtapeSansErreur([&] {
        const int r = Rang(TxtRangG(i).Text());
        if (r >= 1 && r <= R1) TxtCodesG(i).SetText(Grille(1).TextMatrix(r, 3));
        else if (Grille(2).Visible() && r > R1 && r <= R1 + R2) TxtCodesG(i).SetText(Grille(2).TextMatrix(r - R1, 3));
      });
  }
  if (PageCourante == 6) {
    for (int i = 1; i <= 8; ++i)
      EtapeSansErreur([&] {
        const int r = Rang(TxtRangG(i).Text());
        const std::string codes = TxtCodesG(i).Text();
        if (Trim(codes).empty()) return;
        if (r >= 1 && r <= R1) Grille(1).SetTextMatrix(r, 3, codes);
        else if (r > R1 && r <= R1 + R2) Grille(2).SetTextMatrix(r - R1, 3, codes);
      });
  }

  if (Trim(TxtFichier.Text()).empty() || (TexteDonnees.Text().empty() && page != 1)) {
    ChangeGrandCadre(1);
    DonneFocus(TxtFichier);
    return;
  }

  tk::Control* focus = nullptr;
  if (page >= 3 && page <= 7) EtapeSansErreur([this] { FaireGrilleObjets(false); });
  if (page >= 4 && page <= 7) EtapeSansErreur([this] { MettreAJourListes(); });
  switch (page) {
    case 2:
      EtapeSansErreur([this] { EtiDonnees.SetCaption(TxtFichier.Text()); });
      if (!EditionGardee) RemplitEditeur(TexteDonnees.Text());
      EditionGardee = false;
      focus = &TexteEditeur;
      break;
    case 4: EtapeSansErreur([this] { CocherListe(TexteObjetsSauvegarde.Text(), ListeSauve); }); break;
    case 5: focus = &TexteTransformations; break;
    case 6:
      for (int i = 1; i <= 8; ++i)
        EtapeSansErreur([&] {
          if (!LigneGComplete(*this, i)) return;
          IgnoreClicListeG = true;
          ListeG.SetSelected(int(vb::Val(Trim(TxtRangG(i).Text()))) - 1, true);
        });
      IgnoreClicListeG = false;
      break;
    case 7: EtapeSansErreur([this] { CocherListe(TxtRangsOccasions.Text(), ListeO); }); break;
    case 8: {
      std::vector<std::string> g, o;
      for (int i = 1; i <= 8; ++i) {
        if (LigneGComplete(*this, i)) g.push_back(Trim(TxtLG(i).Text()));
        if (!Trim(TxtLO(i).Text()).empty() && !Trim(TxtOStructure(i).Text()).empty()) o.push_back(TxtLO(i).Text());
      }
      const std::string vocabulaire =
          VocabulaireFormules(g, o, MotsCles[motcle::kOrd], MotsCles[motcle::kMoy]);
      for (int k = 0; k <= 1; ++k)
        EtapeSansErreur([&] {
          std::string texte = vocabulaire, separateur = ",";
          RemplitListeDernierCompris(ListeC(k), texte, separateur, 0, -1, 0);
        });
      focus = &TxtFormules;
      break;
    }
    default: break;
  }
  ChangeGrandCadre(page);
  if (focus) DonneFocus(*focus);
  DonneesAActualiser = false;
}
