// The parents of the simulator window: the family menu, the parameter
// captions, the checks and repairs of the parameters, the moments shown and
// what one or two parents change in the statistic options.
#include <cmath>
#include <utility>

#include "app/mainwindow/main_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/keys.h"
#include "app/sampling/windows/bormane.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/control_captions.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The captions of a family's two parameter frames. The code is compared with the Tag of BoutonDis;
// index 0 of each caption pair is French and index 1 English.
struct LegendesFamille {
  const char* code;
  // French, English; no first caption: the frame is hidden.
  const char *param1[2], *param2[2];
};

// The ampersand marks the access key, and the two captions of a family use different letters in
// each language. Exp has no first parameter to enter, hence its null captions.
constexpr LegendesFamille kFamilles[] = {
    {"Exp", {nullptr, nullptr}, {"ec&Helle", "sca&Le"}},
    {"Gamma", {"pa&Ramètre", "pa&Rameter"}, {"ec&Helle", "sca&Le"}},
    {"kh2", {"de&Grés de liberté", "de&Grees of freedom"}, {"ec&Helle", "sca&Le"}},
    {"nor", {"&Moyenne", "M&Ean"}, {"écart-t&Ype", "standard &Deviation"}},
    {"Uni", {"m&Inimum", "m&Inimum"}, {"ma&Ximum", "maxim&Um"}},
};

// Gives nullptr for a code that is not in the table, so the result has to be tested before use.
// The comparison is exact, including case.
const LegendesFamille* Famille(const std::string& code) {
  for (const LegendesFamille& f : kFamilles)
    if (code == f.code) return &f;
  return nullptr;
}

}  // namespace

void Bormane::ChangeLaDistribution(int16_t I, tk::Menu& M) {
  if (I == 0) I = ParenteCourante;
  if (I != 1 && I != 2) return;
  EtapeSansErreur([&] {
    BoutonDis(I).SetCaption(M.Caption());
    BoutonDis(I).SetTag(M.Tag());
    CodesParentes[I] = M.Tag();
  });
  EtapeSansErreur([&] { ActualiseMomentsParente(I); });
  const std::string code = BoutonDis(I).Tag();
  const LegendesFamille* f = Famille(code);
  const int l = Langue == 1 ? 1 : 0;
  // For Uni the second parameter is the maximum, which may be zero or negative. For the other
  // families 0 becomes 1 and a negative value loses its sign, so -2.5 becomes 2.5.
  if (code != "Uni") {
    EtapeSansErreur([&] {
      if (LitNombre(Param2(I)) == 0) Param2(I).SetText("1");
    });
    EtapeSansErreur([&] {
      const double v = LitNombre(Param2(I));
      if (v < 0) Param2(I).SetText(Trim(vb::CStr(std::fabs(v))));
    });
  }
  if (!f) return;
  EtapeSansErreur([&] {
    CadreParam1(I).SetVisible(f->param1[l] != nullptr);
    if (f->param1[l]) CadreParam1(I).SetCaption(f->param1[l]);
  });
  EtapeSansErreur([&] {
    CadreParam2(I).SetVisible(true);
    CadreParam2(I).SetCaption(f->param2[l]);
  });
}

// Reads parent k into d and returns whether it was accepted. LitParente judges the two texts and
// may correct them, and the corrected texts go back to the boxes even when the parent is refused.
// On refusal d is left untouched, so callers must test the result.
bool Bormane::LitDistributionParente(bool avecMessages, int16_t k, DescripteurLoi& d) {
  // A parameter that is no number ("1E309", letters, nothing) is refused
  // where it was typed, never read as 0.
  for (auto [cadre, boite] : {std::pair{&CadreParam1(k), &Param1(k)}, std::pair{&CadreParam2(k), &Param2(k)}}) {
    // A hidden first parameter, as for Exp, is skipped: whatever its box still contains must not
    // block the reading.
    if (!cadre->Visible() || NombreLisible(boite->Text())) continue;
    if (avecMessages) {
      RefuseNombreIllisible(NomDeChamp(*cadre), boite->Text());
      EtapeSansErreur([&] { DonneFocus(*boite); });
    }
    return false;
  }
  const LectureParente l = LitParente(BoutonDis(k).Tag(), Param1(k).Text(), Param2(k).Text(), avecMessages);
  // Each repaired text goes back at once; its Change shows the moments again.
  EtapeSansErreur([&] { Ecrit(Param2(k), l.texte2); });
  EtapeSansErreur([&] { Ecrit(Param1(k), l.texte1); });
  if (!l.acceptee) {
    if (l.message != 0) {
      EtapeSansErreur([&] { AfficheMessageNumero(l.message, 1); });
      EtapeSansErreur([&] { DonneFocus(l.boite == 1 ? Param1(k) : Param2(k)); });
    }
    return false;
  }
  d = l.descripteur;
  return true;
}

// Hides the curve first, because it was drawn for earlier parameters, then reads the parent
// without messages. If the reading is refused the method ends there and the two moment labels keep
// their texts.
void Bormane::ActualiseMomentsParente(int16_t k) {
  EtapeSansErreur([&] {
    ImageCadreCourbe(k).SetVisible(false);
    Courbe(k).Cls();
    Message(k).SetVisible(false);
  });
  DescripteurLoi d;
  if (!LitDistributionParente(false, k, d)) return;
  const MomentsLoi m = MomentsDescripteur(d, NombreDecimales);
  // The Tag keeps the value itself and the caption its rounded form. An undefined moment gets an
  // empty Tag and a backslash.
  auto montre = [this](tk::Label& boite, bool defini, double v) {
    EtapeSansErreur([&] {
      boite.SetTag(defini ? vb::CStr(v) : "");
      boite.SetCaption(defini ? FormateNombre(v, NombreDecimales) : "\\");
    });
  };
  montre(Moy(k), m.moyenne.statut == statut_loi::Succes, m.moyenne.valeur);
  montre(Ety(k), m.variance.statut == statut_loi::Succes, std::sqrt(std::fabs(m.variance.valeur)));
}

// Shows or hides the controls of parent k, then sets the option captions for one or two parents.
// If this leaves neither parent shown, the other box is ticked: 3 - k turns 1 into 2 and 2 into 1.
void Bormane::CaseParente_Click(int k) {
  const bool coche = CaseParente(k).Value() == tk::vbChecked;
  EtapeSansErreur([&] {
    for (tk::PictureBox* p : {&ImageCadreParente(k), &ImageCadreDis(k), &ImageCadreEntier(k), &ImageCadreMoments(k)})
      p->SetVisible(coche);
  });
  if (!coche) ActualiseMomentsParente(int16_t(k));
  if (!ImageCadreParente(1).Visible() && !ImageCadreParente(2).Visible()) CaseParente(3 - k).SetValue(tk::vbChecked);
  EtapeSansErreur([this] {
    // The boxes are read again here because the step above may just have ticked the other one.
    const bool deux = CaseParente(1).Value() == tk::vbChecked && CaseParente(2).Value() == tk::vbChecked;
    const bool en = Langue == 1;
    if (deux) {
      OptionStats(0).SetCaption(NotationObservee + "/s");
      OptionStats(1).SetCaption((en ? "difference of the means " : "différence des moyennes ") + NotationObservee);
      CaseHypothese(0).SetCaption(en ? "difference of the parent means" : "différence des moyennes parentes");
    } else {
      OptionStats(0).SetCaption("m/s");
      OptionStats(1).SetCaption(en ? "mean m" : "moyenne m");
      CaseHypothese(0).SetCaption(en ? "parent mean" : "moyenne parente");
    }
  });
  if (coche) EtapeSansErreur([&] { DonneFocus(BoutonDis(k)); });
}

// Opens the family menu under the button. ParenteCourante is set first, since ChangeLaDistribution
// falls back on it when called with 0.
void Bormane::BoutonDis_Click(int k) {
  ParenteCourante = int16_t(k);
  EtapeSansErreur([&] {
    const int x = ImageCadreDis(k).Left() + 400;
    // Top is measured inside the band, so the second parent adds the height of the first band.
    // With the designed sizes y is 400 + 510 + 90 = 1000 for parent 1 and 3350 for parent 2.
    const int y = ImageCadreDis(k).Top() + BoutonDis(k).Height() + 90 + (k == 2 ? ImageCadreDistri(1).Height() : 0);
    PopupMenu(FenetreMdi().M_Bormane, x, y);
  });
}

void Bormane::BoutonDis_MouseDown(int k, int button) {
  ParenteCourante = int16_t(k);
  // The right button pops the menu up too.
  if (button == 2) BoutonDis_Click(k);
}
