// The plot window's labels (pressing, dropping, parking), the operation
// icon's drops, the pointer readout, the exports with their tick, the values
// page, the options menu and printing.
#include <string>

#include "app/plotting/plot_window_rules.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/windows/legend_editor.h"
#include "app/plotting/windows/plot_window.h"
#include "app/plotting/windows/print_options.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/file_kinds.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/caught_errors.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

float Densite::LargeurGraphique() { return static_cast<float>(Graphique.Width()); }

// The source text is kept in the tag because the drawn label cannot give it back: the editor and
// the curve records read it there. The width is taken after the drawing, so it is that of the new
// text.
int Densite::EcritEtiquette(int k, const std::string& texte) {
  float w = LargeurGraphique();
  DessineTexteEnrichi(0, 1, w, 8.25f, 6.0f, texte, etiq(k));
  etiq(k).SetTag(texte);
  return etiq(k).Width();
}

void Densite::MontreEtatLegende(const std::string& caption) {
  EtatLegende.SetCaption(caption);
  EtatLegende.SetVisible(true);
  // Etiq_MouseDown reads this mark when the editor returns, and then starts dragging the label
  // instead of cancelling the drag.
  EtatLegende.SetTag("1");
}

// As ParqueEtiquette, but the row's top is cut to whole twips, not rounded.
void Densite::RangeEtiquette(int k) {
  etiq(k).Move(CadreOptions(3).Left(), static_cast<int>(HautParking(CadreOptions(3).Top(), CadreOptions(3).Height(), k,
                                                                    etiq(0).Height())));
}

std::string Densite::TitreValeurs() { return M_Valeurs.Caption(); }
// Both bounds are read from the boxes as typed, which may be ahead of Minabscisse and Maxabscisse
// until an export or a drawing takes them over.
double Densite::AbscisseMinimale() { return LitNombre(MinAbs); }
double Densite::AbscisseMaximale() { return LitNombre(MaxAbs); }

// There is a single slot: a second save before RetablitEchelle would overwrite the first, so the
// two calls must stay paired and not be nested.
void Densite::SauveEchelle() {
  echelle_ = {Graphique.ScaleMode(), Graphique.ScaleLeft(), Graphique.ScaleTop(), Graphique.ScaleWidth(),
              Graphique.ScaleHeight()};
}

void Densite::RetablitEchelle() {
  // Only a user scale needs its origin and extent put back; any other mode is fully given by its
  // number. For a user scale the mode is set first, then the four values.
  if (echelle_.mode != tk::vbUser) {
    Graphique.SetScaleMode(echelle_.mode);
    return;
  }
  Graphique.SetScaleMode(tk::vbUser);
  Graphique.SetScaleLeft(echelle_.left);
  Graphique.SetScaleTop(echelle_.top);
  Graphique.SetScaleWidth(echelle_.width);
  Graphique.SetScaleHeight(echelle_.height);
}

// The left button starts a drag at once; another button opens the legend editor on the label. Both
// ways leave the label's index in the editor's tag and the starting point in the Glisser
// variables, which PlaceEtiquette needs at the drop.
void Densite::Etiq_MouseDown(int i, int button, double X, double Y) {
  try {
    SauveEchelle();
    Graphique.SetScaleMode(tk::vbTwips);
    Etiquettes& editeur = FeuilleEtiquettes();
    editeur.InitLegende(0, *this);
    editeur.SetTag(std::to_string(i));
    GlisserDepartX = static_cast<float>(X);
    GlisserDepartY = static_cast<float>(Y);
    GlisserGauche = static_cast<float>(etiq(i).Left());
    GlisserHaut = static_cast<float>(etiq(i).Top());
    // A reference, so the default set below goes into the shared array. 0 is the centring of a
    // parked label, and 3 replaces it as soon as the label is taken up.
    int16_t& k = CentrageEtiquettes[static_cast<size_t>(i)];
    if (button == 1) {
      if (k == 0) k = 3;
      EtatLegende.SetCaption(FormateLibelle(editeur.CentrerTexte(k).Caption(), 0));
      EtatLegende.SetVisible(true);
      // The scale goes back before the drag starts, because the drop saves it again: saved while
      // still in twips, the curve's own scale would be lost.
      RetablitEchelle();
      etiq(i).Drag(1);
      return;
    }
    editeur.Texte.SetText(etiq(i).Tag());
    editeur.SetTop(static_cast<int>(HautEditeur(GlisserHaut, Height(), editeur.Height())));
    if (k == 0) k = 3;
    editeur.CentrerTexte(k).SetValue(true);
    RetablitEchelle();
    AfficheFeuille(editeur, 1);
    if (EtatLegende.Tag() == "1") etiq(i).Drag(1);
    else etiq(i).Drag(0);
    EtatLegende.SetTag("");
  } catch (const vb::RuntimeError&) {
    EtapeSansErreur([this] { RetablitEchelle(); });
  }
}

// The source is recognised by its control name, so renaming these controls would silently stop
// their drops; anything else dropped here is ignored.
void Densite::Depot(tk::Control& source, int16_t CGraphique, double X, double Y) {
  if (source.Name() == "operation") return DepotOperation(source);
  if (source.Name() != "etiq") return;
  PlaceEtiquette(CGraphique, source, static_cast<float>(X), static_cast<float>(Y));
}

void Densite::DepotOperation(tk::Control& source) {
  source.Drag(0);
  AppliqueOperation(operation, -9);
}

void Densite::Operation_Click() {
  TypeOperation = 0;
  operation.Drag(1);
}

// Works in twips throughout, then gives the picture its former scale back. A drop beyond the right
// edge of the plot parks the label; any other drop places it, with PlaceDepot working out the
// position from the point where the label was seized.
void Densite::PlaceEtiquette(int16_t CGraphique, tk::Control& Source, float X, float Y) {
  SauveEchelle();
  double x = X, y = Y;
  Graphique.SetScaleMode(tk::vbTwips);
  if (CGraphique != 0 && echelle_.mode == tk::vbUser) {
    // Turns curve units into twips, also for an axis that runs upwards: with top 1, height -1 and
    // a picture 4000 high, Y = 0.25 gives (0.25 - 1) * 4000 / -1 = 3000 from the top.
    x = (X - echelle_.left) * Graphique.ScaleWidth() / echelle_.width;
    y = (Y - echelle_.top) * Graphique.ScaleHeight() / echelle_.height;
  }
  // The index comes from the press that began the drag, not from Source, so Etiq_MouseDown must
  // have run first.
  const int k = static_cast<int>(LitNombre(FeuilleEtiquettes().Tag()));
  const double GW = Graphique.Width();
  if (x > GW) {
    CentrageEtiquettes[static_cast<size_t>(k)] = 0;
    ParqueEtiquette(k, 0);
  } else {
    // 0 would still count as parked, so a label that lands on the plot needs a centring of at
    // least 1.
    if (CentrageEtiquettes[static_cast<size_t>(k)] == 0) CentrageEtiquettes[static_cast<size_t>(k)] = 1;
    const auto place = PlaceDepot(x, y, GlisserDepartX, GlisserDepartY, GW, Source.Width(), CadreHaut.Height(),
                                  EtatLegende.Top());
    Source.Move(static_cast<int>(place.first), static_cast<int>(place.second));
    AjusteEtiquette(k);
  }
  RetablitEchelle();
  EtatLegende.SetVisible(false);
  Source.Drag(0);
}

void Densite::Graphique_MouseMove(double X) {
  EtapeSansErreur([&] {
    if (CVarnoud != 0) AffichePoints.SetTag("P");
    const std::string texte = LecturePointeur(X, OrdonneesCourbe1, Minabscisse, Maxabscisse, CVarnoud != 0,
                                              AffichePoints.Tag(), Declim, DecProba);
    AffichePoints.SetCaption(texte);
    AffichePoints.ZOrder(0);
    Graphique.SetToolTipText(texte);
  });
}

// Shows the tick just left of the button used and starts the timer, whose first tick hides it and
// stops the timer again. The export has just drawn the plot, so no redraw is pending any more.
void Densite::MontreCoche(tk::Control& bouton) {
  BoutonOK.SetLeft(bouton.Left() - BoutonOK.Width());
  BoutonOK.SetVisible(true);
  Chrono.SetEnabled(true);
  EtiquettesModifiees = 0;
}

void Densite::M_PressePapier_Click(int j) {
  // Starts as a failure and is cleared only once the drawing has returned 0, so an exception on
  // the way is reported as well.
  std::string echec = MotImpossible;
  try {
    if (EtiquettesModifiees != 0) Dessine_Click();
    EtiquettesModifiees = 0;
    std::string chemin;
    if (j == 2) {
      chemin = ChoisitFichier("", "", 10, "C", "B");
      if (chemin.empty()) return;
    }
    M_PressePapier(2).SetTag(chemin);
    tk::SetMousePointer(tk::vbHourglass);
    Minabscisse = LitNombre(MinAbs);
    Maxabscisse = LitNombre(MaxAbs);
    // Equal bounds are refused too, as they leave the axis no width.
    if (Maxabscisse <= Minabscisse) {
      tk::SetMousePointer(tk::vbDefault);
      AfficheMessageNumero(9001, 1);
      DonneFocus(MinAbs);
      return;
    }
    // The first argument selects the output: 1 for the printer, 2 for the clipboard, 3 for the
    // bitmap and 4 for the text file. Hence j + 1 here, with j = 1 for the clipboard and 2 for the
    // bitmap.
    if (DessineDensite(static_cast<int16_t>(j + 1), DensRepartitionCourante, -1) == 0) {
      echec.clear();
      MontreCoche(j == 1 ? static_cast<tk::Control&>(BoutonPressePapier) : BoutonBitmap);
      return;
    }
    AfficheMessageNumero(4, 1000);
  } catch (const vb::RuntimeError&) {
    // The failure is said below, with the step that failed.
  }
  tk::SetMousePointer(tk::vbDefault);
  if (echec.empty() && j == 2) AfficheMessageNumero(0, 33, M_PressePapier(2).Tag());
  else if (!echec.empty()) tk::MsgBox(echec, tk::vbOKOnly, FormateLibelle(M_PressePapier(j).Caption(), 0));
}

void Densite::MenuDensFichier_Click() {
  try {
    const std::string chemin = ChoisitFichier("", "", 11, "C", "X");
    if (chemin.empty()) return;
    MenuDensFichier.SetTag(chemin);
    if (DessineDensite(4, DensRepartitionCourante, -1) != 0) {
      AfficheMessageNumero(4, 1000);
      return;
    }
    MontreCoche(BoutonTexte);
    MenuDensFichier.SetTag("");
  } catch (...) {
    SignaleErreurCapturee();
  }
}

void Densite::Chrono_Timer() {
  Chrono.SetEnabled(false);
  BoutonOK.SetVisible(false);
}

void Densite::M_Valeurs_Click() {
  try {
    Etiquettes& editeur = FeuilleEtiquettes();
    editeur.InitLegende(-1, *this);
    AfficheFeuille(editeur, 1);
    // Read only after AfficheFeuille has returned, when the user is done with the editor. Rows 1
    // to 3 hold the centre and the two limits; if no choice is marked, TypeInt keeps its value.
    DisCentre = LitNombre(editeur.TxtValeur(1));
    Limite1 = LitNombre(editeur.TxtValeur(2));
    Limite2 = LitNombre(editeur.TxtValeur(3));
    for (int i = 0; i <= 4; ++i)
      if (editeur.ChoixLim(i).Value()) {
        TypeInt = static_cast<int16_t>(i);
        break;
      }
    Dessine_Click();
  } catch (const vb::RuntimeError&) {
    // The curve stays as last drawn.
  }
}

void Densite::M_Options_Click() {
  EtapeSansErreur([this] {
    // Captions and check marks are copied from the option buttons at each opening, so the menu
    // follows a change of language or of curve type without separate upkeep.
    for (int i = 1; i <= 3; ++i) {
      MenuRepartition(i).SetCaption(OptionRepartition(i).Caption());
      MenuRepartition(i).SetChecked(i == DensRepartitionCourante);
    }
  });
}

void Densite::Imprime_Click() {
  // A pending change is drawn first. The print window then receives a function, not a picture, and
  // the plot is drawn for the printer when that function is called.
  if (EtiquettesModifiees != 0) Dessine_Click();
  Impression& impression = FeuilleImpression();
  impression.ImprimeGraphique = [this] { return DessineDensite(1, 0, -1); };
  AfficheFeuille(impression, 1);
}
