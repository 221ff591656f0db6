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

double Quilvar::Grandeur(tk::TextBox& box) { return std::fabs(vb::Val(box.Text())); }

bool Quilvar::ChoixEffetOffert(int16_t ModeExclu) {
  return ModeCorrelation == 0 && ModeEclair == 0 && OptionEclair(0).Value() &&
         !(DeltaRestreint || ModeEntree == ModeExclu || (CasePredictive.Visible() && CasePredictive.Checked()));
}

void Quilvar::AfficheCadres() {
  if (SaisieModifiee == 0) return;
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([this] { VideResultats(); });
  E([this] {
    CadreEcran.SetVisible(ModeCorrelation != -1);
    CadreCorrel.SetVisible(ModeCorrelation != 0);
  });
  CoordonneesCourbe.Redimensionne(1, 0);
  CoordonneesEcart.Redimensionne(1, 0);
  TirageDisponible = 0;
  CourbesDisponibles[2] = false;
  CourbesDisponibles[3] = false;

  bool VoirCircularite = false, VoirVariablesC = false, VoirEgalite = false, VoirTest = false,
       VoirPredictive = false, VoirVariance = false, VoirLigneb = false;
  DeltaRestreint = false;
  std::string TexteDl;
  const int16_t mode = ModeEntree;
  const bool mode67 = mode == 6 || mode == 7;

  double v = 0, w = 0, R = 0, C = 0;
  E([&] {
    v = Grandeur(Dl1(1));
    w = Grandeur(Dl1(2));
    R = Grandeur(Variables(1));
    C = Grandeur(Variables(2));
  });
  E([&] {
    if (w > 1) {
      VoirCircularite = true;
      OptionEgalite(1).SetValue(true);
    }
  });
  E([&] {
    if (OptionCircularite(1).Value()) v *= Grandeur(Dl1(2));
    else R *= Grandeur(Dl1(2));
  });
  E([&] {
    if (v * R == 1) {
      VoirVariablesC = true;
      if (C == 0) VoirEgalite = true;
      else OptionEgalite(1).SetValue(true);
    } else {
      Variables(2).SetTag("0");
      Variables(2).SetText("0");
    }
  });
  CourbesDisponibles[1] = true;
  E([this] {
    CaseEchelle.SetVisible(false);
    Caseb.SetVisible(false);
  });

  if (ModeCorrelation != 0) {
    E([this] {
      Dis(3).SetBackColor(kBlanc);
      CadreCourbe(3).SetBackColor(kBlanc);
      Message(3).SetBackColor(kBlanc);
      Courbe(3).SetBackColor(kGrisClair);
    });
    E([this] {
      CaseDistribution(0).SetVisible(false);
      CaseDistribution(1).SetVisible(false);
    });
  } else {
    E([this] {
      Dis(3).SetBackColor(kVertPale);
      CadreCourbe(3).SetBackColor(kVertPale);
      Message(3).SetBackColor(kVertPale);
      Courbe(3).SetBackColor(kVertClair);
    });
    auto symboles = [&](const std::string& d1, const std::string& d2, const std::string& c1, const std::string& c2) {
      E([&] { DessineSymbole(ImageDelta(1), d1); });
      E([&] { DessineSymbole(ImageDelta(2), d2); });
      E([&] { DessineSymbole(ImageDeltaCal(1), c1); });
      E([&] { DessineSymbole(ImageDeltaCal(2), c2); });
    };
    auto cacheDistributions = [&] {
      E([this] {
        CaseDistribution(0).SetVisible(false);
        CaseDistribution(1).SetVisible(false);
      });
    };
    auto distributionsSelonCases = [&] {
      E([this] {
        const bool voir = CaseDonnees.Checked() && CaseInitiale.Checked();
        CaseDistribution(0).SetVisible(voir);
        CaseDistribution(1).SetVisible(voir);
      });
    };
    if (R > 1) {
      // Case A: several variables.
      CourbesDisponibles[3] = true;
      SuffixeEffet = LibelleEffet;
      E([this] { EtiEff.SetCaption(SuffixeEffet + MotGrandeur); });
      TexteDl = "q";
      VoirLigneb = true;
      E([this] {
        EtiEty.SetVisible(false);
        Don(2).SetVisible(false);
        Fin(2).SetVisible(false);
        CaseInitiale.SetVisible(false);
      });
      cacheDistributions();
      E([this] {
        EtiValeursAjustees.SetVisible(false);
        EtiApprox.SetVisible(false);
      });
      symboles("¤l|S", "¤z|S", "¤l|¤S", "¤z|¤S");
      E([&] { DeltaRestreint = (OptionCircularite(1).Value() && w > 1) || (v > 1 && R > 1); });
    } else if (v > 1) {
      // Case B: one variable, several degrees of freedom.
      E([this] { EtiEff.SetCaption(LibelleEffet + MotGrandeur); });
      symboles("¤l", "¤z", "¤l/¤s", "¤z/¤s");
      if (C == 0) {
        E([&] { CaseInitiale.SetVisible(!mode67); });
        cacheDistributions();
        E([this] { CaseInitiale_Click(); });
        E([this] {
          Init(1).SetText("0");
          Init(1).SetBackColor(tk::kButtonFace);
        });
      }
      E([this] {
        EtiValeursAjustees.SetVisible(false);
        EtiApprox.SetVisible(false);
      });
      if (mode67) {
        VoirVariance = true;
        VoirTest = true;
        E([this] {
          OptionAfficheTest(0).SetVisible(false);
          if (OptionAfficheTest(0).Value()) {
            OptionAfficheTest(1).SetValue(true);
            OptionAfficheTest_Click(1);
          }
        });
        E([this] {
          Don(2).SetVisible(false);
          Don(0).SetVisible(true);
          EtiEty.SetVisible(false);
        });
        TexteDl = "q=" + AbregeDegresLiberte + "2";
        VoirLigneb = mode == 7;
        if (mode == 7) {
          SuffixeEffet = IntituleEffet;
          E([this] { EtiEff.SetCaption(SuffixeEffet + MotGrandeur); });
        }
        E([&] {
          CaseEchelle.SetVisible(mode == 6);
          Caseb.SetVisible(mode == 7);
        });
      } else {
        CourbesDisponibles[2] = true;
        CourbesDisponibles[3] = true;
        E([this] {
          EtiEty.SetVisible(true);
          Don(2).SetVisible(true);
          Fin(2).SetVisible(true);
        });
        VoirVariance = true;
        TexteDl = "q";
        VoirLigneb = true;
      }
    } else {
      // Case C: one variable, one degree of freedom.
      E([this] { EtiEff.SetCaption(LibelleEffet + " " + NotationObservee); });
      symboles(NotationVraie, "¤z=" + NotationDifference, NotationVraie + "/¤s",
               "¤z/¤s=" + NotationDifference + "/¤s");
      bool inegales = false;
      E([&] { inegales = OptionEgalite(2).Value(); });
      if (inegales || mode67) {
        E([this] {
          EtiEty.SetVisible(false);
          Fin(2).SetVisible(false);
        });
        if (mode67) {
          // C1a.
          cacheDistributions();
          VoirPredictive = VoirVariance = VoirTest = true;
          E([this] { OptionAfficheTest(0).SetVisible(true); });
          E([this] {
            Don(2).SetVisible(false);
            Don(0).SetVisible(true);
          });
          if (mode == 6) {
            E([this] { CaseEchelle.SetVisible(true); });
            E([this] { OptionPrediction(1).SetValue(true); });
            E([this] {
              if (CasePredictive.Checked()) CourbesDisponibles[3] = true;
            });
            E([&] {
              if (!CaseOptionVariance.Checked()) {
                CaseInitiale.SetVisible(false);
              } else {
                CaseInitiale.SetVisible(ModeEclair == 0);
                CaseInitiale_Click();
                distributionsSelonCases();
              }
            });
          } else {
            E([this] {
              Caseb.SetVisible(true);
              CaseInitiale.SetVisible(false);
            });
          }
          E([this] { EtiApprox.SetVisible(false); });
          TexteDl = "q=" + AbregeDegresLiberte + "2";
          E([this] { CadreConditions(2).SetVisible(false); });
          VoirLigneb = mode == 7;
          if (mode == 7) E([this] { EtiEff.SetCaption(IntituleEffet + " " + NotationObserveeStandardisee); });
          E([&] {
            if (mode == 6 && CaseEchelle.Checked()) {
              CaseEchelle_Click();
            } else if (mode == 7 && Caseb.Checked()) {
              Caseb_Click();
            } else {
              CaseTest.SetValue(tk::vbChecked);
              CaseTest_Click();
            }
          });
        } else {
          // C1b.
          E([this] {
            Don(2).SetVisible(false);
            CaseInitiale.SetVisible(false);
          });
          cacheDistributions();
          E([this] { EtiApprox.SetVisible(true); });
          TexteDl = "q";
        }
      } else {
        // C2.
        VoirVariance = true;
        CourbesDisponibles[2] = true;
        CourbesDisponibles[3] = true;
        E([this] {
          EtiApprox.SetVisible(false);
          EtiEty.SetVisible(true);
          Don(2).SetVisible(true);
          Fin(2).SetVisible(true);
        });
        TexteDl = "q";
        VoirLigneb = true;
        if (C == 0) {
          E([this] { EtiValeursAjustees.SetVisible(false); });
          E([this] { CaseInitiale.SetVisible(OptionEclair(0).Value()); });
          distributionsSelonCases();
          VoirPredictive = true;
          E([this] { CasePredictive.SetVisible(true); });
          E([this] { Init(1).SetBackColor(tk::kWindowBackground); });
          E([this] { CaseInitiale_Click(); });
          E([this] { CasePredictive_Click(); });
        } else {
          E([this] {
            EtiValeursAjustees.SetVisible(true);
            CaseInitiale.SetVisible(false);
          });
          cacheDistributions();
        }
      }
    }
    E([&] {
      EtiTest.SetVisible(VoirTest);
      if (!VoirTest) {
        Don(0).SetVisible(false);
        Don(4).SetEnabled(true);
        Don(4).SetBackColor(tk::kWindowBackground);
      }
    });
    if (!mode67) E([this] { Don(2).SetBackColor(tk::kWindowBackground); });
  }

  // Closing steps.
  E([this] { CadreDelta.SetVisible(ChoixEffetOffert(7)); });
  E([this] { CadreDeltaCal.SetVisible(ChoixEffetOffert(6)); });
  E([this] {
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
  E([&] { CadreVariance.SetVisible(VoirVariance); });
  E([&] {
    CadreSigma.SetVisible(ModeCorrelation == 0 && !mode67 && VoirVariance && !CaseOptionVariance.Checked());
  });
  bool VoirDl = true;
  E([&] {
    VoirDl = !CaseOptionVariance.Checked() || !VoirVariance;
    Etidl.SetVisible(VoirDl);
    Don(3).SetVisible(VoirDl);
    Fin(3).SetVisible(VoirDl);
    Init(2).SetVisible(VoirDl);
    Init(3).SetVisible(VoirDl);
    FuturQ.SetVisible(VoirDl);
  });
  E([this] {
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
  if (mode == 7 || mode == 11) {
    CourbesDisponibles[1] = false;
    CourbesDisponibles[3] = true;
  }
  E([&] { CasePredictive.SetVisible(VoirPredictive); });
  E([&] {
    BoutonVarnoud.SetVisible(OptionEclair(0).Value() && ModeEclair == 0 && VoirPredictive);
    BoutonVarnoud.ZOrder(0);
  });
  E([&] { Etidl.SetCaption(LibelleDegresLiberte + TexteDl); });
  E([this] {
    if (!CaseInitiale.Visible()) CadreInitiale.SetVisible(false);
  });
  E([&] {
    if (!VoirPredictive) {
      CasePredictive.SetValue(tk::vbUnchecked);
      CasePredictive_Click();
      CadrePredictive.SetVisible(false);
    }
  });
  E([&] {
    CadreOptionPrediction.SetVisible(CasePredictive.Checked() && VoirPredictive);
    OptionPrediction(0).SetVisible(mode != 6);
    OptionPrediction(2).SetVisible(mode != 7);
    OptionPrediction(3).SetVisible(mode != 7);
    ListeProba.SetVisible(mode != 7);
  });
  E([&] {
    if (CasePredictive.Checked() && VoirPredictive) CasePredictive_Click();
  });
  E([&] {
    Etib.SetVisible(VoirLigneb);
    EtiEchelle.SetVisible(!VoirLigneb);
    GroupeAfficheb.SetVisible(VoirLigneb);
    GroupeAfficheEchelle.SetVisible(!VoirLigneb);
  });
  E([&] {
    Variables(2).SetEnabled(VoirVariablesC);
    Variables(2).SetVisible(VoirVariablesC);
    AscVariables(2).SetEnabled(VoirVariablesC);
    AscVariables(2).SetVisible(VoirVariablesC);
    EtiVar(2).SetVisible(VoirVariablesC);
    EtiC.SetVisible(VoirVariablesC);
  });
  E([&] {
    CadreConditions(1).SetVisible(VoirCircularite);
    CadreConditions(2).SetVisible(mode != 1 && VoirEgalite);
  });
  E([&] { BoutonOptions.SetVisible(R == 1 && C == 0 && (mode == 6 || mode == 7 || mode == 8)); });
  // The form options and the test switch belong to their rows, so they are
  // seen only with them (the complete mode has no test row).
  E([this] {
    GroupeAfficheTest.SetVisible(EtiTest.Visible());
    CaseTest.SetVisible(EtiTest.Visible());
    GroupeAfficheEty.SetVisible(EtiEty.Visible());
  });
}

// ---- Design inputs ----

void Quilvar::ChangeBoiteDesign(tk::TextBox& box) {
  if (dessin_) return;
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
  IncrementeParAscenseur(AscVariables(Index), Variables(Index), int16_t(std::abs(Index - 2)));
}

void Quilvar::OptionCircularite_Click(int) {
  if (dessin_ || ModeEntree != 8) return;
  SaisieModifiee = -1;
  AfficheCadres();
}

void Quilvar::OptionEgalite_Click(int) {
  if (dessin_) return;
  SaisieModifiee = -1;
  AfficheCadres();
}
