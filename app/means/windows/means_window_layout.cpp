// The layout by mode and design, and the design inputs that lay the window out.
#include <cmath>

#include "app/means/windows/means_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/colors.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

constexpr tk::Colour kBlanc = tk::RGB(255, 255, 255);
constexpr tk::Colour kGrisClair = tk::RGB(224, 224, 224);
constexpr tk::Colour kVertPale = tk::RGB(238, 253, 227);
constexpr tk::Colour kVertClair = tk::RGB(192, 255, 192);

}  // namespace

// Val reads an empty box as 0, and the sign is dropped: "-3" counts as 3.
double Quilvar::Grandeur(tk::TextBox& box) { return std::fabs(vb::Val(box.Text())); }

// ModeExclu is the entry mode in which the frame is not offered: 7 for CadreDelta, 6 for
// CadreDeltaCal. The answer also depends on DeltaRestreint, which a layout run clears at its start
// and may set again in the case of several variables, so within a run it is final only after the
// cases.
bool Quilvar::ChoixEffetOffert(int16_t ModeExclu) {
  return ModeCorrelation == 0 && ModeEclair == 0 && OptionEclair(0).Value() &&
         !(DeltaRestreint || ModeEntree == ModeExclu || (CasePredictive.Visible() && CasePredictive.Checked()));
}

// The conditions of one layout run, recomputed from the controls each time.
struct Quilvar::MiseEnPage {
  // The design quantities as read, then v and R as the circularity makes them.
  double v = 0, w = 0, R = 0, C = 0;
  // All start false, so a case only turns on what it needs and the closing steps hide the rest.
  bool VoirCircularite = false, VoirVariablesC = false, VoirEgalite = false, VoirTest = false,
       VoirPredictive = false, VoirVariance = false, VoirLigneb = false;
  // The end of the degrees-of-freedom caption, added to LibelleDegresLiberte once the case is
  // known.
  std::string TexteDl;
  int16_t mode = 0;
  bool mode67 = false;
};

// One layout run. The design is read into m, one case method sets the flags and controls special
// to it, and the closing steps turn the flags into visible rows and frames. Those steps must come
// last, since they read what the cases decided. With SaisieModifiee at 0 nothing happens, which is
// why the design handlers set it to -1 before calling.
void Quilvar::AfficheCadres() {
  if (SaisieModifiee == 0) return;
  MiseEnPage m;
  m.mode = ModeEntree;
  m.mode67 = m.mode == 6 || m.mode == 7;
  OuvreMiseEnPage();
  LitPlan(m);
  if (ModeCorrelation != 0) {
    CadresCorrelation();
  } else {
    // Undoes the white and grey that CadresCorrelation gives the third curve.
    EtapeSansErreur([this] {
      Dis(3).SetBackColor(kVertPale);
      CadreCourbe(3).SetBackColor(kVertPale);
      Message(3).SetBackColor(kVertPale);
      Courbe(3).SetBackColor(kVertClair);
    });
    // Several variables win over several degrees of freedom: v = 2 with R = 3 goes to the first
    // case. Values of 0, as from empty boxes, end in the last one.
    if (m.R > 1) CadresPlusieursVariables(m);
    else if (m.v > 1) CadresPlusieursDegres(m);
    else CadresUnDegre(m);
    LignesValeurs(m);
  }
  CadresEffetEtDispersion(m);
  CadresPredictive(m);
  LignesPlan(m);
}

// The results cleared, the data or correlation frame shown, the kept
// coordinates and sample dropped.
void Quilvar::OuvreMiseEnPage() {
  EtapeSansErreur([this] { VideResultats(); });
  EtapeSansErreur([this] {
    // -1 shows the correlation frame alone, 0 the data frame alone, and any other value both.
    CadreEcran.SetVisible(ModeCorrelation != -1);
    CadreCorrel.SetVisible(ModeCorrelation != 0);
  });
  CoordonneesCourbe.Redimensionne(1, 0);
  CoordonneesEcart.Redimensionne(1, 0);
  TirageDisponible = 0;
  CourbesDisponibles[2] = false;
  CourbesDisponibles[3] = false;
  // Only CadresPlusieursVariables can set it again, so a restriction from an earlier design does
  // not linger.
  DeltaRestreint = false;
}

// The design read from its boxes: circularity, the C= row and its reset.
void Quilvar::LitPlan(MiseEnPage& m) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([&] {
    m.v = Grandeur(Dl1(1));
    m.w = Grandeur(Dl1(2));
    m.R = Grandeur(Variables(1));
    m.C = Grandeur(Variables(2));
  });
  E([&] {
    if (m.w > 1) {
      m.VoirCircularite = true;
      OptionEgalite(1).SetValue(true);
    }
  });
  E([&] {
    // With v = 1, w = 3 and R = 1, the first option gives v = 3 and R = 1, the other v = 1 and R =
    // 3. The choice therefore decides which case AfficheCadres takes.
    if (OptionCircularite(1).Value()) m.v *= Grandeur(Dl1(2));
    else m.R *= Grandeur(Dl1(2));
  });
  E([&] {
    // The C= row is offered when v times R is 1, as with one variable and one degree of freedom.
    // There a C of 0 leaves the choice of equal or unequal variances open, and any other C selects
    // the first option.
    if (m.v * m.R == 1) {
      m.VoirVariablesC = true;
      if (m.C == 0) m.VoirEgalite = true;
      else OptionEgalite(1).SetValue(true);
    } else {
      // The tag goes first: ChangeBoiteDesign compares the text with it, finds no difference and
      // does not start a second layout run.
      Variables(2).SetTag("0");
      Variables(2).SetText("0");
    }
  });
  // Offered by default; CadresEffetEtDispersion withdraws it for modes 7 and 11.
  CourbesDisponibles[1] = true;
  // Hidden until a case for mode 6 or 7 shows the one it needs.
  E([this] {
    CaseEchelle.SetVisible(false);
    Caseb.SetVisible(false);
  });
}

void Quilvar::CadresCorrelation() {
  EtapeSansErreur([this] {
    Dis(3).SetBackColor(kBlanc);
    CadreCourbe(3).SetBackColor(kBlanc);
    Message(3).SetBackColor(kBlanc);
    Courbe(3).SetBackColor(kGrisClair);
  });
  CacheDistributions();
}

void Quilvar::DessineSymbolesEffet(const std::string& d1, const std::string& d2, const std::string& c1,
                                   const std::string& c2) {
  // One step per symbol, so that a failed drawing does not hold up the others.
  EtapeSansErreur([&] { DessineSymbole(ImageDelta(1), d1); });
  EtapeSansErreur([&] { DessineSymbole(ImageDelta(2), d2); });
  EtapeSansErreur([&] { DessineSymbole(ImageDeltaCal(1), c1); });
  EtapeSansErreur([&] { DessineSymbole(ImageDeltaCal(2), c2); });
}

void Quilvar::CacheDistributions() {
  EtapeSansErreur([this] {
    CaseDistribution(0).SetVisible(false);
    CaseDistribution(1).SetVisible(false);
  });
}

void Quilvar::DistributionsSelonCases() {
  EtapeSansErreur([this] {
    const bool voir = CaseDonnees.Checked() && CaseInitiale.Checked();
    CaseDistribution(0).SetVisible(voir);
    CaseDistribution(1).SetVisible(voir);
  });
}

// Case A: several variables.
void Quilvar::CadresPlusieursVariables(MiseEnPage& m) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  CourbesDisponibles[3] = true;
  SuffixeEffet = LibelleEffet;
  E([this] { EtiEff.SetCaption(SuffixeEffet + MotGrandeur); });
  m.TexteDl = "q";
  m.VoirLigneb = true;
  E([this] {
    EtiEty.SetVisible(false);
    Don(2).SetVisible(false);
    Fin(2).SetVisible(false);
    CaseInitiale.SetVisible(false);
  });
  CacheDistributions();
  E([this] {
    EtiValeursAjustees.SetVisible(false);
    EtiApprox.SetVisible(false);
  });
  DessineSymbolesEffet("¤l|S", "¤z|S", "¤l|¤S", "¤z|¤S");
  // Restricting makes ChoixEffetOffert refuse both effect-choice frames. With R = 3, v = 2
  // restricts, while v = 1 and w = 1 does not.
  E([&] { DeltaRestreint = (OptionCircularite(1).Value() && m.w > 1) || (m.v > 1 && m.R > 1); });
}

// Case B: one variable, several degrees of freedom.
void Quilvar::CadresPlusieursDegres(MiseEnPage& m) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([this] { EtiEff.SetCaption(LibelleEffet + MotGrandeur); });
  DessineSymbolesEffet("¤l", "¤z", "¤l/¤s", "¤z/¤s");
  if (m.C == 0) {
    E([&] { CaseInitiale.SetVisible(!m.mode67); });
    CacheDistributions();
    E([this] { CaseInitiale_Click(); });
    E([this] {
      // The location is fixed at 0 here. The button-face colour is also the mark read by the Init
      // handlers, which then drop key presses and send the focus to Init(4); CadresVariancesEgales
      // restores the window colour.
      Init(1).SetText("0");
      Init(1).SetBackColor(tk::kButtonFace);
    });
  }
  E([this] {
    EtiValeursAjustees.SetVisible(false);
    EtiApprox.SetVisible(false);
  });
  if (m.mode67) {
    m.VoirVariance = true;
    m.VoirTest = true;
    E([this] {
      OptionAfficheTest(0).SetVisible(false);
      // The option being hidden may be the selected one, so the selection moves to the next and
      // its handler is run.
      if (OptionAfficheTest(0).Value()) {
        OptionAfficheTest(1).SetValue(true);
        OptionAfficheTest_Click(1);
      }
    });
    E([this] {
      // Don(0), the test value, is shown in place of the observed s.
      Don(2).SetVisible(false);
      Don(0).SetVisible(true);
      EtiEty.SetVisible(false);
    });
    m.TexteDl = "q=" + AbregeDegresLiberte + "2";
    // Mode 7 shows the b row and mode 6 the scale row; LignesPlan shows one or the other.
    m.VoirLigneb = m.mode == 7;
    if (m.mode == 7) {
      SuffixeEffet = IntituleEffet;
      E([this] { EtiEff.SetCaption(SuffixeEffet + MotGrandeur); });
    }
    E([&] {
      CaseEchelle.SetVisible(m.mode == 6);
      Caseb.SetVisible(m.mode == 7);
    });
  } else {
    CourbesDisponibles[2] = true;
    CourbesDisponibles[3] = true;
    E([this] {
      EtiEty.SetVisible(true);
      Don(2).SetVisible(true);
      Fin(2).SetVisible(true);
    });
    m.VoirVariance = true;
    m.TexteDl = "q";
    m.VoirLigneb = true;
  }
}

// Case C: one variable, one degree of freedom.
void Quilvar::CadresUnDegre(MiseEnPage& m) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([this] { EtiEff.SetCaption(LibelleEffet + " " + NotationObservee); });
  DessineSymbolesEffet(NotationVraie, "¤z=" + NotationDifference, NotationVraie + "/¤s",
                "¤z/¤s=" + NotationDifference + "/¤s");
  bool inegales = false;
  // Stays false if the option cannot be read, which leads to equal variances.
  E([&] { inegales = OptionEgalite(2).Value(); });
  if (!inegales && !m.mode67) {
    CadresVariancesEgales(m);
    return;
  }
  E([this] {
    EtiEty.SetVisible(false);
    Fin(2).SetVisible(false);
  });
  if (m.mode67) {
    CadresTestUnDegre(m);
  } else {
    // C1b: variances not equal.
    E([this] {
      // VoirVariance stays false in this case, so the known-variance frame is hidden and the
      // degrees of freedom remain visible even if that box is still checked. Curves 2 and 3 keep
      // the false set at the start of the run, unless the mode is 11.
      Don(2).SetVisible(false);
      CaseInitiale.SetVisible(false);
    });
    CacheDistributions();
    E([this] { EtiApprox.SetVisible(true); });
    m.TexteDl = "q";
  }
}

// C1a: the effect-and-scale modes, whose value rows hold the test.
void Quilvar::CadresTestUnDegre(MiseEnPage& m) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  CacheDistributions();
  m.VoirPredictive = m.VoirVariance = m.VoirTest = true;
  E([this] { OptionAfficheTest(0).SetVisible(true); });
  E([this] {
    Don(2).SetVisible(false);
    Don(0).SetVisible(true);
  });
  if (m.mode == 6) {
    E([this] { CaseEchelle.SetVisible(true); });
    // CadresPredictive hides option 0 in mode 6, so a choice that stays visible is selected here.
    E([this] { OptionPrediction(1).SetValue(true); });
    E([this] {
      if (CasePredictive.Checked()) CourbesDisponibles[3] = true;
    });
    E([&] {
      // In mode 6 an initial distribution is offered only with a known variance.
      if (!CaseOptionVariance.Checked()) {
        CaseInitiale.SetVisible(false);
      } else {
        CaseInitiale.SetVisible(ModeEclair == 0);
        CaseInitiale_Click();
        // CaseInitiale_Click also asks for CasePredictive to be visible, which this run settles
        // only later in CadresPredictive. The two distribution boxes are therefore set again from
        // the data and initial check marks alone.
        DistributionsSelonCases();
      }
    });
  } else {
    E([this] {
      Caseb.SetVisible(true);
      CaseInitiale.SetVisible(false);
    });
  }
  E([this] { EtiApprox.SetVisible(false); });
  m.TexteDl = "q=" + AbregeDegresLiberte + "2";
  E([this] { CadreConditions(2).SetVisible(false); });
  m.VoirLigneb = m.mode == 7;
  if (m.mode == 7) E([this] { EtiEff.SetCaption(IntituleEffet + " " + NotationObserveeStandardisee); });
  E([&] {
    // Replays the handler of the row already checked, scale in mode 6 or b in mode 7. If it is not
    // checked, the test is switched on, so one of the rows is in use.
    if (m.mode == 6 && CaseEchelle.Checked()) {
      CaseEchelle_Click();
    } else if (m.mode == 7 && Caseb.Checked()) {
      Caseb_Click();
    } else {
      CaseTest.SetValue(tk::vbChecked);
      CaseTest_Click();
    }
  });
}

// C2: variances equal, outside the effect-and-scale modes.
void Quilvar::CadresVariancesEgales(MiseEnPage& m) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  m.VoirVariance = true;
  CourbesDisponibles[2] = true;
  CourbesDisponibles[3] = true;
  E([this] {
    EtiApprox.SetVisible(false);
    EtiEty.SetVisible(true);
    Don(2).SetVisible(true);
    Fin(2).SetVisible(true);
  });
  m.TexteDl = "q";
  m.VoirLigneb = true;
  if (m.C == 0) {
    E([this] { EtiValeursAjustees.SetVisible(false); });
    E([this] { CaseInitiale.SetVisible(OptionEclair(0).Value()); });
    DistributionsSelonCases();
    m.VoirPredictive = true;
    // Shown ahead of CadresPredictive, because CaseInitiale_Click below tests its visibility
    // before showing the distribution boxes.
    E([this] { CasePredictive.SetVisible(true); });
    // Removes the fixed-location mark left by the case of several degrees of freedom. It must
    // precede CaseInitiale_Click, which chooses between Init(1) and Init(4) for the focus by this
    // colour.
    E([this] { Init(1).SetBackColor(tk::kWindowBackground); });
    E([this] { CaseInitiale_Click(); });
    E([this] { CasePredictive_Click(); });
  } else {
    // A C other than 0 shows the adjusted-values label and offers neither an initial distribution
    // nor, with VoirPredictive left false, a prediction.
    E([this] {
      EtiValeursAjustees.SetVisible(true);
      CaseInitiale.SetVisible(false);
    });
    CacheDistributions();
  }
}

// The test row and the dispersion box's colour, after the cases.
void Quilvar::LignesValeurs(const MiseEnPage& m) {
  EtapeSansErreur([&] {
    EtiTest.SetVisible(m.VoirTest);
    // Without a test row Don(4) is open to typing again; with one, its state is left as the cases
    // and their handlers set it.
    if (!m.VoirTest) {
      Don(0).SetVisible(false);
      Don(4).SetEnabled(true);
      Don(4).SetBackColor(tk::kWindowBackground);
    }
  });
  if (!m.mode67) EtapeSansErreur([this] { Don(2).SetBackColor(tk::kWindowBackground); });
}

// The effect-choice frames, the known variance, the degrees of freedom and
// the dispersion symbols.
void Quilvar::CadresEffetEtDispersion(const MiseEnPage& m) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([this] { CadreDelta.SetVisible(ChoixEffetOffert(7)); });
  E([this] { CadreDeltaCal.SetVisible(ChoixEffetOffert(6)); });
  E([this] {
    // A choice that can no longer be seen must not stay in force: option 1 is selected and its
    // handler run. The same holds for the next frame.
    if (!CadreDelta.Visible()) {
      OptionDelta(1).SetValue(true);
      OptionDelta_Click(1);
    }
  });
  E([this] {
    if (!CadreDeltaCal.Visible()) {
      OptionDeltaCal(1).SetValue(true);
      OptionDeltaCal_Click(1);
    }
  });
  E([&] { CadreVariance.SetVisible(m.VoirVariance); });
  E([&] {
    // Needs a variance that is estimated: a known one hides this frame, as do modes 6 and 7.
    CadreSigma.SetVisible(ModeCorrelation == 0 && !m.mode67 && m.VoirVariance && !CaseOptionVariance.Checked());
  });
  E([&] {
    // A known variance has no degrees of freedom to enter, so their boxes and the initial s
    // disappear. The check mark counts only where the variance choice is shown: with VoirVariance
    // false the row stays.
    const bool VoirDl = !CaseOptionVariance.Checked() || !m.VoirVariance;
    Etidl.SetVisible(VoirDl);
    Don(3).SetVisible(VoirDl);
    Fin(3).SetVisible(VoirDl);
    Init(2).SetVisible(VoirDl);
    Init(3).SetVisible(VoirDl);
    FuturQ.SetVisible(VoirDl);
  });
  E([this] {
    // The same flag picks both notations: ImageEty(1) is drawn from "¤s}2" when the box is checked
    // and from "s}2" otherwise.
    const bool connue = CaseOptionVariance.Checked();
    const std::string P = connue ? "¤" : "";
    const std::string Eb = connue ? "¤e=b¤s" : "e=bs";
    const std::string L = connue ? "¤e" : "e";
    DessineSymbole(ImageEty(0), P + "s");
    DessineSymbole(ImageEty(1), P + "s}2");
    DessineSymbole(ImageEchelle(0), P + Eb);
    DessineSymbole(ImageEchelle(1), P + L + "}2");
    DessineSymbole(ImageEchelle(2), P + "1/" + L + "}2");
  });
  // Comes after LitPlan and the cases, whose settings for curves 1 and 3 it overrides.
  if (m.mode == 7 || m.mode == 11) {
    CourbesDisponibles[1] = false;
    CourbesDisponibles[3] = true;
  }
}

// The predictive check box and its frames, the link to the sample-size
// window, the degrees-of-freedom caption and the initial distribution.
void Quilvar::CadresPredictive(const MiseEnPage& m) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([&] { CasePredictive.SetVisible(m.VoirPredictive); });
  E([&] {
    BoutonVarnoud.SetVisible(OptionEclair(0).Value() && ModeEclair == 0 && m.VoirPredictive);
    BoutonVarnoud.ZOrder(0);
  });
  E([&] { Etidl.SetCaption(LibelleDegresLiberte + m.TexteDl); });
  E([this] {
    // CaseInitiale_Click shows this frame from the check mark alone, even when the check box
    // itself is hidden.
    if (!CaseInitiale.Visible()) CadreInitiale.SetVisible(false);
  });
  E([&] {
    // The box is unchecked and its handler run before the next step reads the check mark.
    if (!m.VoirPredictive) {
      CasePredictive.SetValue(tk::vbUnchecked);
      CasePredictive_Click();
      CadrePredictive.SetVisible(false);
    }
  });
  E([&] {
    CadreOptionPrediction.SetVisible(CasePredictive.Checked() && m.VoirPredictive);
    // Mode 6 loses choice 0; mode 7 loses choices 2 and 3 and the probability list. Choice 1 is
    // left alone in both.
    OptionPrediction(0).SetVisible(m.mode != 6);
    OptionPrediction(2).SetVisible(m.mode != 7);
    OptionPrediction(3).SetVisible(m.mode != 7);
    ListeProba.SetVisible(m.mode != 7);
  });
  E([&] {
    // Run once the options have their final visibility; the unchecked case was dealt with above.
    if (CasePredictive.Checked() && m.VoirPredictive) CasePredictive_Click();
  });
}

// The b or scale row, the C= row, the condition frames and the options button.
void Quilvar::LignesPlan(const MiseEnPage& m) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([&] {
    // The b row and the scale row exclude each other, and their display options follow them.
    Etib.SetVisible(m.VoirLigneb);
    EtiEchelle.SetVisible(!m.VoirLigneb);
    GroupeAfficheb.SetVisible(m.VoirLigneb);
    GroupeAfficheEchelle.SetVisible(!m.VoirLigneb);
  });
  E([&] {
    Variables(2).SetEnabled(m.VoirVariablesC);
    Variables(2).SetVisible(m.VoirVariablesC);
    AscVariables(2).SetEnabled(m.VoirVariablesC);
    AscVariables(2).SetVisible(m.VoirVariablesC);
    EtiVar(2).SetVisible(m.VoirVariablesC);
    EtiC.SetVisible(m.VoirVariablesC);
  });
  E([&] {
    CadreConditions(1).SetVisible(m.VoirCircularite);
    // VoirEgalite holds only where v times R is 1 and C is 0.
    CadreConditions(2).SetVisible(m.mode != 1 && m.VoirEgalite);
  });
  // R is the value after circularity, so w = 3 counted as variables hides the button even when the
  // box reads 1.
  E([&] { BoutonOptions.SetVisible(m.R == 1 && m.C == 0 && (m.mode == 6 || m.mode == 7 || m.mode == 8)); });
  // The form options and the test switch belong to their rows, so they are
  // seen only with them (the complete mode has no test row).
  E([this] {
    // Read from the labels themselves, so this must follow the case methods and LignesValeurs,
    // which set them.
    GroupeAfficheTest.SetVisible(EtiTest.Visible());
    CaseTest.SetVisible(EtiTest.Visible());
    GroupeAfficheEty.SetVisible(EtiEty.Visible());
  });
}

// ---- Design inputs ----

void Quilvar::ChangeBoiteDesign(tk::TextBox& box) {
  // Changes made while dessin_ is set do not start a layout.
  if (dessin_) return;
  // The tag holds the text of the last layout, so going from "2" to "2 " changes nothing.
  if (Trim(box.Text()) == box.Tag()) return;
  SaisieModifiee = -1;
  AfficheCadres();
  // Read again: the layout may have reset the box.
  box.SetTag(Trim(box.Text()));
}

void Quilvar::Dl1_Change(int Index) { ChangeBoiteDesign(Dl1(Index)); }
void Quilvar::Variables_Change(int Index) { ChangeBoiteDesign(Variables(Index)); }

void Quilvar::AscDl1_Change(int Index) { IncrementeParAscenseur(AscDl1(Index), Dl1(Index), 1); }

void Quilvar::AscVariables_Change(int Index) {
  // The last argument is 1 for Variables(1) and 0 for Variables(2), the box that LitPlan resets to
  // 0.
  IncrementeParAscenseur(AscVariables(Index), Variables(Index), int16_t(std::abs(Index - 2)));
}

void Quilvar::OptionCircularite_Click(int) {
  // Outside mode 8 a click here starts no layout, though LitPlan reads the option in every mode.
  if (dessin_ || ModeEntree != 8) return;
  SaisieModifiee = -1;
  AfficheCadres();
}

void Quilvar::OptionEgalite_Click(int) {
  if (dessin_) return;
  // Without this mark AfficheCadres would return at once when no entry had changed.
  SaisieModifiee = -1;
  AfficheCadres();
}
