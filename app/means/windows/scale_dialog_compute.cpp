// The scale dialog's three computing buttons and the write-back into the
// calling means window.
#include <cmath>

#include "app/mainwindow/help_contexts.h"
#include "app/means/scale_derivation.h"
#include "app/means/windows/means_window.h"
#include "app/means/windows/scale_dialog.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// The message comes first and the focus moves afterwards, so the user returns to the box that
// needs correcting.
void PIFEchelle::Refuse(int16_t message, int16_t title, tk::Control& boite, const std::string& texte2) {
  AfficheMessageNumero(message, title, "", texte2);
  DonneFocus(boite);
}

// Button 0 calculates and shows; button 1 also writes back and closes. The returned value is not
// needed here, since a refusal has already shown its message.
void PIFEchelle::BoutonCalcule_Click(int Index) {
  try {
    Calcule(Index);
  } catch (const vb::RuntimeError&) {
    // What was written into the dialog stays; the window is left untouched.
    if (Index == 1) AfficheMessageNumero(2, 2, "", Caption());
  }
}

// Checks the inputs, turns the chosen one into an F ratio, fills in the equivalent boxes, then
// derives the scale from the effect or the effect from the scale. Each refusal returns before
// anything is sent to the window.
bool PIFEchelle::Calcule(int Index) {
  if (LitNombre(Dl1(2)) <= 0) {
    Refuse(21, 2, Dl1(2));
    return false;
  }
  const double dl1 = LitNombre(Dl1(1));
  const double dl2 = LitNombre(Dl1(2));
  // A sign has meaning only for an effect with one degree of freedom; with more, the effect is
  // made positive. The scale is made positive in every case.
  if (dl1 > 1 && LitNombre(TxtEntree(0)) < 0) TxtEntree(0).SetText(FormateNombreLibre(std::fabs(LitNombre(TxtEntree(0)))));
  if (LitNombre(TxtEntree(1)) < 0) TxtEntree(1).SetText(FormateNombreLibre(std::fabs(LitNombre(TxtEntree(1)))));
  const bool effetDonne = OptionCalcul(0).Value();
  if (effetDonne && LitNombre(TxtEntree(0)) == 0) {
    Refuse(26, 2, TxtEntree(0));
    return false;
  }
  if (OptionCalcul(1).Value() && LitNombre(TxtEntree(1)) == 0) {
    Refuse(ModeAppelant == 6 ? 23 : 22, 2, TxtEntree(1));
    return false;
  }

  const int k = EntreeChoisie();
  const double v = LitNombre(Don(k));
  const double v2 = k == kSommesCarres || k == kCarresMoyens ? LitNombre(Don(k + 4)) : 0;
  // A result of 0 accepts the values. Any other is the number of the box to correct, which may be
  // the second one, k + 4.
  if (const int j = BoiteRefusee(k, v, v2)) {
    const std::string valeur = Trim(Don(j).Text());
    Refuse(49, 0, Don(j),
           "'" + FormateLibelle(OptionEntree(k).Caption(), 1) + "' = " + (valeur.empty() ? "0" : valeur));
    return false;
  }
  // The two bounds are kept in step: p < 0.05 writes 0.025 into the one-tailed box, and the next
  // line does the reverse by doubling.
  if (k == kMajorantSeuil) Don(9).SetText(FormateNombre(v * 0.5, 6));
  if (k == kMajorantUnilateral) Don(8).SetText(FormateNombre(2 * v, 6));
  double a = 1;
  if (ModeAppelant == 8) {
    a = LitNombre(TxtEntree(2));
    if (a <= 0) {
      Refuse(25, 2, TxtEntree(2));
      return false;
    }
  }

  const double d = LitNombre(TxtEntree(0));
  const RapportEchelle r = RapportDepuisEntree(k, v, v2, dl1, dl2);
  if (r.Echec) {
    AfficheMessageNumero(3, 22);
    return false;
  }
  double F = r.F;
  // t takes the sign of the given effect.
  if (k == kStudent && effetDonne && (d < 0) != (v < 0)) Don(3).SetText(FormateNombreLibre(-v));
  if (k == kSommesCarres) {
    Don(7).SetText(FormateNombre(r.CMn, 6));
    Don(11).SetText(FormateNombre(r.CMe, 6));
  }
  // A sum of squares is the mean square times its degrees of freedom: 12 with 3 degrees gives 36.
  if (k == kCarresMoyens) {
    Don(6).SetText(FormateNombre(r.CMn * dl1, 6));
    Don(10).SetText(FormateNombre(dl2 * r.CMe, 6));
  }

  // Every box shows what the chosen input amounts to.
  if (k != kRapportF) Don(2).SetText(FormateNombre(F, 6));
  if (k != kSeuil && k != kSeuilUnilateral) Don(4).SetText(FormateNombre(SeuilDepuisRapport(F, dl1, dl2), 6));
  // A ratio or a level does not determine the squares behind it, so old values in these boxes are
  // removed.
  if (k < 6)
    for (int i : {6, 10, 7, 11}) Don(i).SetText("");
  if (k < 8)
    for (int i : {8, 9}) Don(i).SetText("");
  if (LitNombre(Dl1(1)) != 1) {
    for (int i : {3, 5, 9}) Don(i).SetText("");
  } else {
    // With one numerator degree of freedom F is the square of t, so F = 4 gives t = 2. The root is
    // positive; the sign of a negative effect is added further down.
    if (k != kStudent) Don(3).SetText(FormateNombre(std::sqrt(F), 6));
    if (k != kSeuilUnilateral) Don(5).SetText(FormateNombre(LitNombre(Don(4)) * 0.5, 6));
  }
  DonneFocus(Don(k));
  SigneEchelle = k > 7 ? "<" : "=";
  SigneEchelleInverse = k > 7 ? ">" : "=";
  // From here on mode 8 works with the numerator mean square in place of the ratio.
  if (ModeAppelant == 8) F = r.CMn;

  // The result labels are filled only after the input boxes, because each change of a box empties
  // them.
  double g = 0, effet = d;
  if (effetDonne) {
    if (LitNombre(TxtEntree(0)) < 0 && LitNombre(Don(3)) > 0) Don(3).SetText("-" + Don(3).Text());
    g = EchelleDepuisEffet(d, F, a);
    EtiInf.SetVisible(SigneEchelle == "<");
    CadreOptionCalcul(1).SetCaption(FormateNombre(g, 6));
  } else {
    g = LitNombre(TxtEntree(1));
    effet = EffetDepuisEchelle(g, F, a);
    // A negative t passes its sign to the effect. In the other cases the effect comes out
    // positive, and with one degree of freedom the OK button says so before writing back.
    if (k == kStudent && v < 0) {
      effet = -effet;
    } else if (Index == 1 && dl1 == 1) {
      tk::MsgBox(Langue == 1 ? "the effect found is positive: change its sign if the observed effect is negative"
                             : "l'effet trouvé est positif : changez son signe si l'effet observé est négatif",
                 tk::vbOKOnly + tk::vbExclamation, FormateLibelle(OptionCalcul(0).Caption(), 0));
    }
    CadreOptionCalcul(0).SetCaption(FormateNombre(effet, 6));
  }
  const double s = std::sqrt(r.CMe) * a;
  CadreOptionCalcul(2).SetCaption(FormateNombre(s, 6));
  if (Index == 1) {
    // Writing back must come before the unload, which clears FenetreAppelante.
    RenvoieDansFenetre(g, effet, s);
    DechargeFeuille(*this);
  }
  return true;
}

void PIFEchelle::RenvoieDansFenetre(double g, double d, double s) {
  RetourEchelle r;
  r.DlGroupes = Trim(Dl1(1).Text());
  r.DlErreur = Trim(Dl1(2).Text());
  {
    const double effet = OptionCalcul(0).Value() ? LitNombre(TxtEntree(0)) : d;
    const double e = OptionCalcul(0).Value() ? g : LitNombre(TxtEntree(1));
    // The ratio is set only when both numbers differ from 0, which also avoids a division by 0. An
    // effect of 3 with a scale of 1.5 gives 2.
    if (e != 0 && effet != 0) r.TestEffetEchelle = effet / e;
  }
  // The given quantity goes back exactly as typed and only the derived one is formatted. A bound
  // can occur in this branch alone, as options 8 and 9 are hidden when the scale is given.
  if (OptionCalcul(0).Value()) {
    r.Effet = TxtEntree(0).Text();
    r.Echelle = FormateNombreLibre(g);
    const int k = EntreeChoisie();
    r.Majorant = k == 8 || k == 9;
    r.CouleurMajorant = EtiMajorant.ForeColor();
  } else {
    r.Effet = FormateNombreLibre(d);
    r.Echelle = TxtEntree(1).Text();
  }
  if (ModeAppelant == 8) r.EcartType = s;
  FenetreAppelante->RecoitEchelle(r);
}

void PIFEchelle::BoutonCalculerb_Click() {
  const double n = LitNombre(TexteEffectif);
  if (n <= 0) {
    Refuse(310, 2, TexteEffectif);
    return;
  }
  AideListe = 0;
  int16_t choisi = -1;
  AfficheListeAgrandie(ListeComparaisons, Langue == 1 ? "type of comparison" : "type de comparaison", "n", choisi, 0);
  // Only the list's seven positions are valid; the starting value -1 or any other number leaves
  // both constants as they were.
  if (choisi < 1 || choisi > 7) return;
  const ConstantesPlan c = ConstantesPlanEquilibre(choisi, n);
  TxtEntree(1).SetText(FormateNombreLibre(c.b));
  // Outside mode 8 the frame holding a is hidden and Calcule uses 1 in its place.
  TxtEntree(2).SetText(FormateNombreLibre(c.a));
}
