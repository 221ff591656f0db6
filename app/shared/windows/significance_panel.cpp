/*
 * Turns an F statistic, an effect and its degrees of freedom into a p value, and writes the title,
 * hypotheses, test line, Bayesian statement and mark into five controls. The helpers find out by
 * dynamic_cast what kind of control they were given, so the same code serves picture boxes, labels
 * and check boxes. AfficheTestSignification clears first, then computes, then composes the texts,
 * since the probability step may change the F that is printed. A control that lacks what is asked
 * of it raises a run-time error, which ends the call with -1.
 */
#include "app/shared/windows/significance_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/means/significance_test.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/support/number_display.h"
#include "app/support/windows/typeset_label.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// Reading a value from a control that holds none raises run-time error 438
// (no such property), which the step that asked reports with its number.
constexpr int kProprieteAbsente = 438;

int Valeur(tk::Control& c) {
  if (auto* box = dynamic_cast<tk::CheckBox*>(&c)) return box->Value();
  vb::Raise(kProprieteAbsente);
}

std::string Libelle(tk::Control& c) {
  if (auto* label = dynamic_cast<tk::Label*>(&c)) return label->Caption();
  if (auto* box = dynamic_cast<tk::CheckBox*>(&c)) return box->Caption();
  vb::Raise(kProprieteAbsente);
}

void FixeLibelle(tk::Control& c, const std::string& text) {
  if (auto* label = dynamic_cast<tk::Label*>(&c))
    label->SetCaption(text);
  else if (auto* box = dynamic_cast<tk::CheckBox*>(&c))
    box->SetCaption(text);
  else
    vb::Raise(kProprieteAbsente);
}

// Unlike FixeLibelle, this lets other controls pass without an error: a label keeps its caption
// until something is written over it.
void Efface(tk::Control& c) {
  if (auto* picture = dynamic_cast<tk::PictureBox*>(&c)) picture->Cls();
}

// Cleared, then the line at the panel's sizes; an empty line leaves the picture blank.
void Dessine(tk::Control& c, const std::string& text) {
  auto* picture = dynamic_cast<tk::PictureBox*>(&c);
  if (!picture) return;
  if (text.empty()) {
    picture->Cls();
    picture->SetTag({});
    return;
  }
  float largeur = 20000;
  DessineTexteEnrichi(0, 1, largeur, 8.25f, 6, text, *picture);
}

// A message or result in the test control: drawn into a picture, a label's caption.
void Ecrit(tk::Control& c, const std::string& text) {
  if (dynamic_cast<tk::PictureBox*>(&c))
    Dessine(c, text);
  else
    FixeLibelle(c, text);
}

// From this many denominator degrees of freedom on, the test line prints "infini" in both
// languages.
constexpr double kInfini = 1E10;

}  // namespace

double AfficheTestSignification(int16_t Mode, int16_t Affichage, const ControlesTest& controles,
                                const DonneesTest& test, double& F, int16_t AvecTrace, const DecimalesTest& decimales) {
  auto& [Etoiles, ZoneHypotheses, ZoneTest, ZoneEnonce, CaseTest] = controles;
  const auto& [Effet, EcartEffet, TypeTest, ValeurTestee, Dl1, Dl2, Dl3] = test;
  const auto& [DecStatistique, DecDl, DecEffet, DecProba] = decimales;
  try {
    std::string suffixe;
    const std::string titre = TitreTestSignification(Mode, Effet, TypeTest, suffixe);
    // The return comes before a control is touched, so a panel whose box is not ticked keeps its
    // earlier results.
    if (Affichage == 0 && Valeur(CaseTest) == 0) return 0;
    // With Affichage 9 the title, the tick and the old contents are left alone. The single-label
    // form needs this, as a label in the place of CaseTest would raise at the tick.
    if (Affichage != 9) {
      CaseTest.SetVisible(true);
      if (auto* box = dynamic_cast<tk::CheckBox*>(&CaseTest))
        box->SetValue(tk::vbChecked);
      else
        vb::Raise(kProprieteAbsente);
      // Same condition as for drawing the statement at the end; keep the two in step. Mode 3 gets
      // the longer title with Dl1 = 1 but not with Dl1 = 2.
      const bool avecSuffixe = Mode == 1 || Mode == 4 || Mode == 8 || ((Mode == 3 || Mode == 6) && Dl1 == 1);
      FixeLibelle(CaseTest, titre + (avecSuffixe ? suffixe : ""));
      FixeLibelle(Etoiles, "");
      Efface(ZoneTest);
      Efface(ZoneEnonce);
    }

    const bool compact = Mode == 9;
    // A DecProba of 6 gives 4 decimals in the compact form and 6 otherwise; 1 gives 3 in both. The
    // precision asked is two digits finer than the display: 4 decimals give 1e-6.
    int16_t dp = compact ? std::min<int16_t>(4, DecProba) : DecProba;
    dp = std::max<int16_t>(dp, 3);
    const double precision = std::pow(10.0, -(dp + 2));

    if (F == -1) {
      Ecrit(ZoneTest, Langue == 0 ? "Effectifs insuffisants" : "Insufficient counts");
      return 0;
    }
    if (Affichage != 9 && AvecTrace != 0) FixeLibelle(CaseTest, Libelle(CaseTest) + " (Trace)");

    int16_t erreur = 0;
    // Must run before the texts are formatted, because TypeTest 3 replaces F: an effect of 0.5
    // with Dl3 = 18 makes it 0.25*18/0.75 = 6.
    const double p = ProbabiliteSignification(TypeTest, Effet, F, ValeurTestee, Dl1, Dl2, Dl3, precision, erreur);
    if (erreur == -1) {
      Ecrit(ZoneTest, CalculImpossible);
      return 0;
    }

    const std::string pTxt = FormateNombre(p, dp);
    const std::string qTxt = FormateNombre(1 - p, dp);
    const std::string FTxt = FormateNombre(F, DecStatistique);
    // Computed whatever the form, so an EcartEffet of 0 ends the call even when only F would be
    // printed.
    const std::string tTxt = FormateNombre(vb::Divide(Effet, EcartEffet), DecStatistique);
    const std::string dlTxt = Dl2 >= kInfini ? "infini" : FormateNombre(Dl2, static_cast<int16_t>(-DecDl));
    // On a label this tag survives and gives F and p beside a caption that shows t; on a picture
    // box the drawing further down replaces it.
    if (Mode != 1) ZoneTest.SetTag("F=" + FTxt + "   p=" + pTxt);
    const std::string marque = MarqueSignification(p);

    const bool correlation = TypeTest != 0;
    const std::string sym = correlation ? "¤r" : NotationVraie + (Mode == 3 ? "#/¤s" : "") + "#";
    const std::string rhoTxt = FormateNombre(ValeurTestee, -20);
    const std::string dlMot = " " + AbregeDegresLiberte + "]";

    std::string hypotheses, enonce;
    if (Dl1 == 1) {
      if (!correlation) {
        hypotheses = "H{0# : " + sym + "=0 vs H{1# : " + sym + "¤¹0";
      } else {
        hypotheses = "H{0# : ¤r=" + rhoTxt + " vs H{1# : ¤r";
        if (TypeTest == 1)
          hypotheses += ">" + rhoTxt;
        else if (TypeTest == 2)
          hypotheses += "<" + rhoTxt;
        else if (TypeTest == 3)
          hypotheses += "¤¹0";
      }
      // A two-sided test states the side the effect fell on, zero counting as ">"; TypeTest 1 and
      // 2 fix the side whatever the sign.
      std::string rel = Effet >= 0 ? ">" : "<";
      if (TypeTest == 1) rel = ">";
      if (TypeTest == 2) rel = "<";
      // The two-sided p is halved for the one-sided statement: p = 0.0593 gives 1-p/2 = 0.9704.
      const bool moitie = TypeTest == 0 || TypeTest == 3;
      if (Mode == 1 || Mode == 3 || Mode == 8)
        enonce = "Pr(" + sym + rel + (correlation ? rhoTxt : "0") + ")=1-" + (moitie ? "p/2" : "p") + "=" +
                 FormateNombre(moitie ? 1 - p / 2 : 1 - p, dp);
      if (compact) {
        // The correlation tests have no half p: the caption names the value it shows.
        if (TypeTest == 0)
          Ecrit(ZoneTest, "t=" + tTxt + "   p/2=" + FormateNombre(p / 2, dp));
        else
          Ecrit(ZoneTest, "t=" + tTxt + "   p=" + pTxt);
      } else {
        std::string ligne = "t=" + tTxt;
        if (Mode != 8) ligne += " (F=" + FTxt + ")";
        ligne += "  p=" + pTxt;
        if (!correlation) ligne += " [" + dlTxt + dlMot;
        Dessine(ZoneTest, ligne);
        // Other modes leave the mark empty, as cleared above, which also decides its size and
        // place at the end.
        if (Mode == 1 || Mode == 3 || Mode == 8) FixeLibelle(Etoiles, marque);
      }
    } else {
      const std::string S = Dl3 > 1 ? "|S" : "";
      const std::string psym = "¤l" + S + "#";
      hypotheses = "H{0# : " + psym + "=0 vs H{a# : " + psym + ">0";
      if (compact) {
        Ecrit(ZoneTest, "F=" + FTxt + "   p=" + pTxt);
      } else {
        Dessine(ZoneTest, "F=" + FTxt + "   p=" + pTxt + " [" + std::to_string(vb::CLng(Dl1)) + "," + dlTxt + dlMot);
        if (Mode == 1) enonce = "Pr(¤z" + S + "#<" + FormateNombre(Effet, DecEffet) + ")=1-p=" + qTxt;
      }
      FixeLibelle(Etoiles, marque);
    }

    // Dessine ignores labels, so a single label passed for all five controls keeps the result
    // already in it; Ecrit would overwrite it.
    Dessine(ZoneHypotheses, hypotheses);
    if (compact) return p;
    if (Mode == 1 || Mode == 4 || Mode == 8 || ((Mode == 3 || Mode == 6) && Dl1 == 1)) Dessine(ZoneEnonce, enonce);

    // Read back from the control, since some modes never wrote the mark. Stars are raised and
    // enlarged; letters such as "NS", or nothing, sit level with the test line.
    const std::string mark = Libelle(Etoiles);
    if (!mark.empty() && mark[0] == '*') {
      Etoiles.SetTop(ZoneTest.Top() - 50);
      Etoiles.SetFontSize(16);
    } else {
      Etoiles.SetTop(ZoneTest.Top());
      Etoiles.SetFontSize(8.25);
    }
    return p;
  } catch (const vb::RuntimeError&) {
    return -1;
  }
}
