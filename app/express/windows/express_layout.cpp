// The layout of the Zadovud window: the minimum size, the tab strip and the
// eight pages placed from the inner size, and the enlarged editing box.
#include <QFontMetrics>

#include "app/express/windows/express_window.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/text.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

constexpr int m = 100;  // the margin unit
constexpr tk::Colour kJauneEdition = 0xE8FFFD;

// Each placement stands alone: one the window system refuses leaves its control as it was.
template <class F>
void P(F&& step) {
  EtapeSansErreur(std::forward<F>(step));
}

}  // namespace

void FExpress::Redimensionne() {
  if (WindowState() == tk::vbMinimized) return;
  P([this] {
    if (Width() < tk::AsHeld(12050)) {
      if (WindowState() == tk::vbMaximized) SetWindowState(tk::vbNormal);
      SetWidth(12050);
    }
  });
  P([this] {
    if (Height() < 7200) {
      if (WindowState() == tk::vbMaximized) SetWindowState(tk::vbNormal);
      SetHeight(7200);
    }
  });
  InitTailleExpress();
}

void FExpress::InitTailleExpress() {
  if (WindowState() == tk::vbMinimized) return;
  P([this] { CFenetre.Move(0, 0, ScaleWidth(), 330); });
  for (int i = 1; i <= 8; ++i)
    P([this, i] { GrandCadre(i).Move(0, CFenetre.Height(), CFenetre.Width(), ScaleHeight() - CFenetre.Height()); });
  DisposePages1a5();
  DisposePages6a8();
  P([this] { Refresh(); });
}

void FExpress::DisposePages1a5() {
  // Page 1.
  const int l1 = GrandCadre(1).Width(), h1 = GrandCadre(1).Height();
  P([&] { CadreTitre.SetLeft(25); });
  P([&] { CadreTitre.SetWidth(l1 - 50); });
  P([&] { TxtTitre.SetLeft(CadreChoisir.Left()); });
  P([&] { TxtTitre.SetWidth(CadreTitre.Width() - 3 * m / 2); });
  P([&] { CadreFichier.SetWidth(CadreTitre.Width()); });
  P([&] { TxtFichier.SetLeft(CadreChoisir.Left() + CadreChoisir.Width() + m / 2); });
  P([&] { TxtFichier.SetWidth(l1 - TxtFichier.Left() - 3 * m / 2); });
  P([&] { CadreNombreObjets.SetLeft(CadreTitre.Left()); });
  // Clear of the window's foot, where its border would merge with the edge.
  P([&] { CadreNombreObjets.SetTop(h1 - CadreNombreObjets.Height() - 50); });
  P([&] { CadreNombreObjets.SetWidth(CadreTitre.Width()); });
  P([&] { CadreFichier.SetLeft(CadreTitre.Left()); });
  P([&] { CadreFichier.SetHeight(CadreNombreObjets.Top() - CadreFichier.Top() - 50); });
  P([&] { TexteDonnees.SetLeft(75); });
  P([&] { TexteDonnees.SetWidth(CadreFichier.Width() - 150); });
  P([&] { TexteDonnees.SetHeight(CadreFichier.Height() - TexteDonnees.Top() - 75); });
  P([&] { GrilleDonnees.Move(TexteDonnees.Left(), TexteDonnees.Top(), TexteDonnees.Width(), TexteDonnees.Height()); });

  // Page 2.
  const int l2 = GrandCadre(2).Width(), h2 = GrandCadre(2).Height();
  P([&] { BoutonEditeurDonnees(1).SetLeft(l2 - BoutonEditeurDonnees(1).Width()); });
  P([&] { BoutonEditeurDonnees(2).SetLeft(BoutonEditeurDonnees(1).Left() - BoutonEditeurDonnees(2).Width()); });
  P([&] { BoutonExemples.SetLeft(BoutonEditeurDonnees(2).Left() - BoutonExemples.Width()); });
  P([&] { EtiDonnees.SetWidth(BoutonExemples.Left()); });
  P([&] { CadreConversion.SetTop(h2 - CadreConversion.Height()); });
  int h = 0;
  P([&] { h = CadreConversion.Visible() ? CadreConversion.Height() : 0; });
  P([&] {
    const int hauteur = h2 - EtiDonnees.Height() - h;
    if (hauteur < 0) vb::Raise(380);
    TexteEditeur.Move(0, EtiDonnees.Height(), l2, hauteur);
  });

  // Page 3.
  const int l3 = GrandCadre(3).Width(), h3 = GrandCadre(3).Height();
  P([&] { CadreDefauts.SetTop(h3 - CadreDefauts.Height() - 50); });
  P([&] { CadreDefauts.SetLeft(l3 - CadreDefauts.Width() - 50); });
  P([&] { CadreComplets.SetTop(CadreDefauts.Top() + CadreDefauts.Height() - CadreComplets.Height()); });
  P([&] { CadreLabelFrequence.SetTop(CadreDefauts.Top()); });
  P([&] { EtiGrille(1).SetTop(0); });
  P([&] { Grille(1).SetLeft(0); });
  P([&] { Grille(1).SetTop(EtiGrille(1).Height()); });
  P([&] { Grille(1).SetWidth(l3); });
  P([&] { Grille(2).SetWidth(Grille(1).Width()); });
  if (LitNombre(TxtObjets(2)) == 0) {
    P([&] { Grille(1).SetHeight(h3 - EtiGrille(1).Height() - CadreDefauts.Height() - 100); });
    P([&] { Grille(2).SetVisible(false); });
  } else {
    P([&] { Grille(2).SetLeft(0); });
    P([&] { Grille(1).SetHeight(h3 - 3500); });
    P([&] { EtiGrille(2).SetTop(Grille(1).Top() + Grille(1).Height() + 50); });
    P([&] { Grille(2).SetTop(EtiGrille(2).Top() + EtiGrille(2).Height()); });
    P([&] { Grille(2).SetHeight(h3 - Grille(2).Top() - CadreDefauts.Height() - 100); });
    P([&] {
      if (Grille(1).Height() + Grille(2).Top() > h3)
        Grille(2).SetHeight(h3 - Grille(2).Top() - CadreDefauts.Height() - 250);
    });
    P([&] { Grille(2).SetVisible(true); });
  }
  for (int i = 1; i <= 2; ++i) {
    for (tk::ControlArray<tk::TextBox>* editeurs : {&TexteGrille, &TexteGrilleCodes}) {
      P([&] { (*editeurs)(i).SetLeft(Grille(i).CellLeft() - 50); });
      P([&] { (*editeurs)(i).SetWidth(Grille(i).CellWidth() + 100); });
      P([&] { (*editeurs)(i).SetTop(Grille(i).Top() + Grille(i).CellTop() - 25); });
    }
  }
  P([this] { Refresh(); });

  // Page 4.
  const int l4 = GrandCadre(4).Width(), h4 = GrandCadre(4).Height();
  P([&] { CadreFichierSauvegarde(1).SetLeft(m / 2); });
  P([&] { CadreFichierSauvegarde(2).SetLeft(CadreFichierSauvegarde(1).Left()); });
  P([&] { CadreFichierSauvegarde(1).SetWidth(l4 - m); });
  P([&] { CadreFichierSauvegarde(2).SetWidth(CadreFichierSauvegarde(1).Width()); });
  P([&] { CadreObjetsSauvegarde.SetWidth(CadreFichierSauvegarde(2).Width()); });
  P([&] {
    CadreBoutonSauvegarde(1).SetLeft(CadreFichierSauvegarde(1).Width() - CadreBoutonSauvegarde(1).Width() - m);
  });
  P([&] { CadreBoutonSauvegarde(2).SetLeft(CadreBoutonSauvegarde(1).Left()); });
  P([&] { CadreTous.SetLeft(CadreBoutonSauvegarde(1).Left()); });
  P([&] { TraitSauvegarde.SetWidth(l4); });
  P([&] { CadreFichierSauvegarde(2).SetTop(h4 - CadreFichierSauvegarde(2).Height() - 50); });
  P([&] { TraitSauvegarde.SetTop(CadreFichierSauvegarde(2).Top() - 75); });
  P([&] { TexteFichierSauvegarde(1).SetWidth(CadreBoutonSauvegarde(1).Left() - 2 * m); });
  P([&] { TexteFichierSauvegarde(2).SetWidth(TexteFichierSauvegarde(1).Width()); });
  P([&] { TexteObjetsSauvegarde.SetWidth(TexteFichierSauvegarde(1).Width()); });
  P([&] { CadreListeSauvegarde.SetLeft(TexteFichierSauvegarde(2).Left()); });
  P([&] { CadreListeSauvegarde.SetWidth(CadreFichierSauvegarde(2).Width() - 2 * CadreListeSauvegarde.Left()); });
  P([&] { ListeSauve.SetWidth(CadreListeSauvegarde.Width() - 40); });
  P([&] {
    CadreObjetsSauvegarde.SetHeight(h4 - CadreObjetsSauvegarde.Top() - CadreFichierSauvegarde(2).Height() - 200);
  });
  P([&] { CadreListeSauvegarde.SetHeight(CadreObjetsSauvegarde.Height() - CadreListeSauvegarde.Top() - 100); });
  P([&] { ListeSauve.SetHeight(CadreListeSauvegarde.Height() - 40); });
  P([&] { CadreListeSauvegarde.SetHeight(ListeSauve.Height() + 40); });
  P([this] { Refresh(); });

  // Page 5.
  const int l5 = GrandCadre(5).Width(), h5 = GrandCadre(5).Height();
  P([&] { CadreListeTrans(1).SetLeft(l5 - CadreListeTrans(1).Width() - m / 2); });
  P([&] { CadreListeTrans(2).SetLeft(CadreListeTrans(1).Left()); });
  P([&] { CadreListeTrans(1).SetTop(50); });
  P([&] { CadreListeTrans(2).SetTop(h5 - CadreListeTrans(2).Height() - m / 2); });
  P([&] { CadreListeTrans(1).SetHeight(CadreListeTrans(2).Top() - 100); });
  P([&] { TexteTransformations.SetLeft(50); });
  P([&] { TexteTransformations.SetTop(350); });
  P([&] { TexteTransformations.SetHeight(h5 - 400); });
  P([&] { TexteTransformations.SetWidth(CadreListeTrans(1).Left() - 100); });
  P([this] { Refresh(); });
}

// A Move whose size would be negative is refused whole, as the window system refuses it.
static void Deplace(tk::Control& c, int left, int top, int width, int height = -1) {
  if (width < 0 || height < -1) vb::Raise(380);
  c.Move(left, top, width, height);
}

void FExpress::DisposePages6a8() {
  // Page 6.
  const int h6 = GrandCadre(6).Height();
  P([&] { Deplace(CadreGFacteurs, 25, 0, CFenetre.Width() - 50, h6 - CadreGFacteurs.Top() - 50); });
  P([&] { CadreObjets(1).SetHeight(h6 - CadreObjets(1).Top() - 75); });
  P([&] { CadreGMaximum.SetTop(CadreObjets(1).Height() - CadreGMaximum.Height() - 100); });
  P([&] { CadreListe(0).SetTop(150); });
  P([&] { CadreListe(0).SetLeft(CadreGFacteurs.Width() - CadreListe(0).Width() - m / 2); });
  P([&] { CadreListe(0).SetHeight(CadreGFacteurs.Height() - CadreListe(0).Top() - 50); });
  P([&] {
    if (CadreListe(0).Height() + CadreListe(0).Top() > h6) CadreListe(0).SetHeight(CadreListe(0).Height() - 200);
  });
  P([&] { ListeG.SetHeight(CadreListe(0).Height() - 40); });
  P([&] { CadreListe(0).SetHeight(ListeG.Height() + 40); });
  P([&] { Deplace(CadreObjets(1), m, CadreObjets(1).Top(), CadreListe(0).Left() - 3 * m / 2); });
  P([&] { Trait.SetWidth(CadreObjets(1).Width() - 50); });
  P([&] { EtiListe(1).Move(CadreListe(0).Left() - EtiListe(1).Width() - m, CadreListe(0).Top()); });
  for (int i = 1; i <= 8; ++i) {
    P([&] { TxtCodesG(i).SetWidth(int((CadreObjets(1).Width() - TxtCodesG(1).Left() - 100) * 0.5)); });
    P([&] { TxtLabelsG(i).SetWidth(TxtCodesG(1).Width()); });
    P([&] { TxtLabelsG(i).SetLeft(TxtCodesG(1).Left() + TxtCodesG(1).Width()); });
  }
  P([&] { EtiTitres.SetWidth(CadreObjets(1).Width() - 200); });
  P([&] { EtiLabels.SetLeft(EticodesG.Left() + TxtLabelsG(1).Width()); });
  P([&] { CadreLabelsGroupes.SetWidth(CadreObjets(1).Width() - 200); });
  P([&] { TxtLabelsGroupes.SetWidth(CadreLabelsGroupes.Width() - 200); });
  P([this] { Refresh(); });
  P([this] { Refresh(); });

  // Page 7.
  const int h7 = GrandCadre(7).Height();
  P([&] { CadreOccasions.SetLeft(25); });
  P([&] { CadreOccasions.SetWidth(CFenetre.Width() - 75); });
  P([&] { Cadre.SetHeight(h7 - Cadre.Top() - 50); });
  P([&] { CadreNomsVariables(1).SetWidth(CadreOccasions.Width() - CadreNomsVariables(1).Left() - 50); });
  P([&] { CadreNomsVariables(2).SetWidth(CadreNomsVariables(1).Width()); });
  P([&] { TxtNomsVariables(1).SetWidth(CadreNomsVariables(1).Width() - TxtNomsVariables(1).Left() - 25); });
  P([&] { TxtNomsVariables(2).SetWidth(TxtNomsVariables(1).Width()); });
  P([&] { CadreLabelsOccasions.SetWidth(TxtNomsVariables(1).Width()); });
  P([&] { TxtLabelsOccasions.SetWidth(TxtNomsVariables(1).Width()); });
  P([&] { Deplace(Cadre, 0, CadreOccasions.Top() + CadreOccasions.Height() + m / 2, CFenetre.Width() - 25); });
  P([&] { Deplace(CadreRangs, m, CadreRangs.Top(), Cadre.Width() - 2 * m); });
  P([&] { TxtRangsOccasions.SetWidth(CadreRangs.Width() - TxtRangsOccasions.Left() - 75); });
  P([&] { CadreOPoids.SetTop(Cadre.Height() - CadreOPoids.Height() - 100); });
  P([&] { CadreListe(2).SetLeft(Cadre.Width() - CadreListe(2).Width() - m / 2); });
  P([&] { CadreListe(2).SetTop(CadreRangs.Top() + CadreRangs.Height() + 75); });
  P([&] { CadreListe(2).SetHeight(Cadre.Height() - CadreListe(2).Top() - 50); });
  P([&] {
    if (CadreListe(2).Height() + CadreListe(2).Top() > Cadre.Height())
      CadreListe(2).SetHeight(CadreListe(2).Height() - 200);
  });
  P([&] { ListeO.SetHeight(CadreListe(2).Height() - 40); });
  P([&] { CadreListe(2).SetHeight(ListeO.Height() + 40); });
  P([&] { Deplace(CadreObjets(2), m, CadreObjets(2).Top(), CadreListe(2).Left() - 3 * m / 2); });
  P([&] { Deplace(CadreOPoids, m, CadreOPoids.Top(), CadreObjets(2).Width()); });
  P([&] { TxtOPoids.SetWidth(CadreOPoids.Width() - TxtOPoids.Left() - 100); });
  P([&] { EtiListe(2).SetLeft(CadreListe(2).Left() - EtiListe(2).Width() - m / 2); });
  P([&] { BoutonTous.SetLeft(EtiListe(2).Left() + int((EtiListe(2).Width() - BoutonTous.Width()) * 0.5)); });
  int w = 0;
  P([&] { w = CaseONoms.Value() == tk::vbChecked ? TxtNomsOccasions(1).Width() : 0; });
  for (int i = 1; i <= 8; ++i) {
    P([&] { EtiOF(i).SetWidth(CadreObjets(2).Width() - 2 * EtiOF(i).Left()); });
    P([&] { TxtNomsOccasions(i).SetLeft(EtiOF(i).Width() - TxtNomsOccasions(i).Width()); });
    P([&] { TxtOStructure(i).SetWidth(EtiOF(i).Width() - w - TxtOStructure(i).Left()); });
  }
  P([&] { CaseONoms.SetLeft(TxtNomsOccasions(1).Left() + 125); });
  P([this] { Refresh(); });
  P([this] { Refresh(); });

  // Page 8.
  const int l8 = GrandCadre(8).Width(), h8 = GrandCadre(8).Height();
  P([&] { CadreSorties.Move(l8 - CadreSorties.Width(), 0); });
  P([&] { CadreSpecifiques.Move(CadreSorties.Left(), CadreSorties.Top() + CadreSorties.Height()); });
  P([&] { CadreGarantie.Move(CadreSorties.Left(), CadreSpecifiques.Top() + CadreSpecifiques.Height()); });
  P([&] { Deplace(CadreHypLim, 25, h8 - CadreHypLim.Height(), l8 - 50); });
  P([&] { Deplace(CadreRegression, 25, CadreHypLim.Top() - CadreRegression.Height(), CadreHypLim.Width()); });
  P([&] { Deplace(TxtRAbscisses, m, TxtRAbscisses.Top(), CadreRegression.Width() - TxtRAbscisses.Left() - m); });
  P([&] { Deplace(TxtHypotheses, TxtHypotheses.Left(), TxtHypotheses.Top(), CadreHypLim.Width() - TxtHypotheses.Left() - m); });
  P([&] { Deplace(TxtLimites, TxtHypotheses.Left(), TxtLimites.Top(), TxtHypotheses.Width()); });
  P([&] { CadreListe(3).SetVisible(false); });
  int L = 0;
  P([&] { L = CadreRegression.Top() - CadreSorties.Top(); });
  P([&] { CadreListe(4).SetVisible(false); });
  P([&] { ListeC(1).SetHeight(L); });
  P([&] { CadreListe(3).SetLeft(CadreSorties.Left() - CadreListe(3).Width()); });
  P([&] { CadreListe(3).SetHeight(ListeC(1).Height() + 40); });
  P([this] { Refresh(); });
  P([&] { Deplace(TxtFormules, 0, 0, CadreListe(3).Left(), L); });
  P([&] { CadreListe(3).SetVisible(true); });
}

void FExpress::AgranditZoneTexte(tk::TextBox& Texte) {
  std::string s = Trim(Texte.Text());
  s = RemplaceTexte(s, ",,", ",");
  NettoieFinTexte(s);
  const QFontMetrics metrics(Texte.widget()->font());
  const int largeur = metrics.horizontalAdvance(tarvo::tk::Q(s)) * tk::kTwipsPerPixel;
  if (largeur > Texte.Width() - 400 || s.find(SautLigne) != std::string::npos) {
    // The caret counts characters; the split falls at most at the end of the tidied text.
    const std::string texte = Texte.Text();
    const int k = Texte.SelStart();
    const QString tout = tarvo::tk::Q(s);
    const int coupure = std::min<int>(k, int(tout.size()));
    std::string tete = tarvo::tk::S(tout.left(coupure)), queue = tarvo::tk::S(tout.mid(coupure));
    tete = RemplaceTexte(tete, "  ", " ");
    queue = RemplaceTexte(queue, "  ", " ");
    if (Texte.Name() != "TexteGrilleCodes") Texte.SetBackColor(kJauneEdition);
    Texte.SetText(tete + queue);
    Texte.SetHeight(1500);
    s = tete;
  }
  const int position = int(tarvo::tk::Q(s).size());
  Texte.SetTag(std::to_string(position));
  Texte.SetSelLength(0);
  Texte.SetSelStart(position);
  Texte.ZOrder(0);
}
