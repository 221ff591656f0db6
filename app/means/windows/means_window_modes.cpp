// Input modes, the flash-mode switch, the data routes through the group
// window and the examples.
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/means/windows/scale_dialog.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/support/list_helpers.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/main_window_seams.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/means_examples.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// BoutonExemples_Click hands this text over with a comma as separator, so no label may contain
// one. The order matters as well: the number that comes back decides the route, 1 for a mean, 2 to
// 10 for groups, 11 to 18 for a coded data set. Inserting a label in the middle shifts those that
// follow onto another route or another code.
const char* const ExemplesFrancais =
    "Student (page 47),Médicament/Placebo (page 61),Modèle additif (page 74),Mesures de crânes (page 79),"
    "Milieu et pédagogie - Combinatoire (page 92),Milieu et pédagogie - Probabilités (page 93),"
    "Milieu et pédagogie - Logique des Propositions (page 93),Milieu et pédagogie - Mathématiques (page 93),"
    "Milieu et pédagogie - données de 33 élèves (pages 162 et 203),"
    "Exemple plus significatif \"sans égalité des variances\" (page 206),Plan S<G2>×A3×B2 (page 129),"
    "Plan S<G3>×A3×B2 (page 141),Temps de réaction (page 151),"
    "Cross Over deux traitements et trois périodes (page 173),Une étude de bioéquivalence (page 218),"
    "Apprentissage perceptif incident (page 189),Inférence spécifique: plan S<G3>*A2*B2,Régression polynômiale";

namespace {

// Codes of the examples numbered 11 to 18, in the order of the last eight labels. They are read at
// k - 11, so example 13, the reaction times, takes entry 2, "TPSREAC". A new coded example needs a
// label, an entry here and a higher upper limit in BoutonExemples_Click.
const char* const kCodesExemples[] = {"G2O6", "G3O6", "TPSREAC", "T2P3", "BIOEQUIV", "APPINCID", "INFSPE", "REG"};

}  // namespace

// CEntree takes its index by reference and may rewrite it, so it gets a local copy; the empty
// strings mean that no example or file is named.
void Quilvar::Entree_Click(int Index) {
  int16_t index = int16_t(Index);
  CEntree(index, "", "", "");
}

// Index comes in as the requested mode and goes out as the mode really laid out: 3 becomes 2 once
// data are loaded, 1 becomes 2 when groups come back, and 2 becomes 1 when a single mean comes
// back. The work runs in three phases: save the present state, obtain the data according to the
// mode, then either lay the window out or restore what was saved. Steps are trapped one by one, so
// a failure in one does not stop the next.
void Quilvar::CEntree(int16_t& Index, const std::string& Exemple, const std::string& Titre,
                      const std::string& Fichier) {
  const std::string n = Tag();
  // The previous structure serves twice: cases 2 and 3 look at it to decide whether groups are
  // already there, and an abandoned request puts it back.
  const std::string S = StructureDonnees;
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbHourglass); });
  // What an abandoned request gives back: the correlation mode and its frames.
  const int16_t correlationAvant = ModeCorrelation;
  // Starts as true so that a failed reading of the frame still leaves it visible after an abandon.
  bool ecranAvant = true;
  EtapeSansErreur([&] { ecranAvant = CadreEcran.Visible(); });
  ModeCorrelation = Index == 11 ? -1 : 0;
  const std::string T1 = Langue == 1 ? "Inference about a mean" : "Inférence sur une moyenne";
  EtapeSansErreur([this] {
    if (!CadreEcran.Visible()) CadreEcran.SetVisible(true);
  });
  EtapeSansErreur([this] {
    if (Don(1).Visible() && Don(1).Enabled()) DonneFocus(Don(1));
  });
  // ModeEntree keeps the requested mode while Index may change below. After a successful load
  // ModeEntree is 3 and Index 2, so the later tests on one are not interchangeable with those on
  // the other.
  ModeEntree = Index;
  EtapeSansErreur([this] {
    BoutonCalcule.SetTag("");
    // Case 2 reads this tag back into ModeComparaison after the group set-up, so a value left by
    // an earlier request must be gone by then.
    Entree(2).SetTag("");
  });
  // Modes up to 3 index the table of group windows by this window's number, so the table is
  // enlarged first; taking the larger of the two numbers keeps the request from falling below the
  // highest one in use.
  if (Index <= 3)
    EtapeSansErreur([this] { FenetresGroupes.Agrandit(std::max<int>(Numero(), DernierNumeroFenetre("B"))); });

  // The group window of this number; an abandon when it cannot be had.
  auto groupes = [this]() -> ContratGroupes& { return Contrat<ContratGroupes>(FenetresGroupes(Numero())); };
  bool abandon = false;
  switch (Index) {
    case 1:
      ModeComparaison.clear();
      StructureDonnees = "m";
      // A failed set-up leaves the preset "m" in place, which would read as success. The inner
      // catch therefore empties the structure before passing the error on to the step's trap, and
      // the test below sees an abandon. Cases 2 and 3 use the same device.
      EtapeSansErreur([&] {
        try {
          groupes().Initialisekgroupes(*this, "", StructureDonnees, Decimales.Text(), T1);
        } catch (...) {
          StructureDonnees.clear();
          throw;
        }
      });
      if (StructureDonnees.empty()) {
        StructureDonnees = S;
        abandon = true;
      } else if (StructureDonnees != "m") {
        // The set-up came back with a structure other than a single mean, so the layout continues
        // as for groups.
        Index = 2;
      } else {
        EtapeSansErreur([&] { SetCaption("'Quilvar " + n + "' " + T1); });
      }
      break;
    case 2:
      // Without groups from before, the request starts on "g" with no comparison. An existing
      // group structure is kept together with its comparison, so that the set-up receives both
      // again.
      if (S.empty() || S == "m") {
        StructureDonnees = "g";
        ModeComparaison.clear();
      }
      EtapeSansErreur([&] {
        try {
          groupes().Initialisekgroupes(*this, ModeComparaison, StructureDonnees, Decimales.Text(), T1);
        } catch (...) {
          StructureDonnees.clear();
          throw;
        }
      });
      EtapeSansErreur([this] { ModeComparaison = Entree(2).Tag(); });
      // An empty structure normally means an abandon, but with the comparison "r" it is a valid
      // answer and the layout goes on.
      if (StructureDonnees.empty() && ModeComparaison != "r") {
        StructureDonnees = S;
        abandon = true;
      }
      break;
    case 3:
      if (S.empty() || S == "m") {
        StructureDonnees = "g";
        ModeComparaison.clear();
      }
      EtapeSansErreur([&] {
        try {
          groupes().InitialiseData(*this, "d", Exemple, Titre, Fichier, StructureDonnees, Decimales.Text(), "");
        } catch (...) {
          StructureDonnees.clear();
          throw;
        }
      });
      if (!StructureDonnees.empty()) {
        // Loaded data are laid out like groups entered by hand.
        Index = 2;
      } else {
        StructureDonnees = S;
        abandon = true;
      }
      break;
    case 6:
    case 7:
      // From here on the modes take nothing from the group window: they mark the input as changed
      // and draw their title from the caption of their own button.
      SaisieModifiee = -1;
      EtapeSansErreur([&] {
        const std::string F = ModeEclair ? (Langue == 1 ? " [FLASH] " : " [ECLAIR] ") : "";
        SetCaption("'Quilvar " + n + "' " + F + FormateLibelle(Entree(Index).Caption(), 0));
      });
      break;
    case 8:
      SaisieModifiee = -1;
      EtapeSansErreur([&] { SetCaption("'Quilvar " + n + "' " + Entree(8).Caption()); });
      break;
    case 11:
      EtapeSansErreur([this] { CadreDegres.SetVisible(false); });
      SaisieModifiee = -1;
      EtapeSansErreur([&] { SetCaption("'Quilvar " + n + "' " + Entree(11).Caption()); });
      break;
    default: break;
  }
  if (!abandon) {
    EtapeSansErreur([this] {
      if (!BoutonCalcule.Tag().empty()) VideResultats();
    });
    // The group set-up of mode 2 may return a single mean; the layout then falls back to mode 1,
    // which hides the frames of the group comparison.
    if (StructureDonnees == "m" && Index == 2) Index = 1;
    if (Index == 8)
      EtapeSansErreur([this] {
        if (DialogueEchelle().Loaded()) DechargeFeuille(DialogueEchelle());
        OptionEgalite(1).SetValue(true);
      });
    if (Index > 3)
      EtapeSansErreur([this] {
        if (FenetresGroupes.Cree(Numero())) DechargeFeuille(FenetresGroupes(Numero()));
      });
    // D and G steer the visibility below. Mode 1 gives D false and G true, modes 2 and 8 give both
    // true, modes 6, 7 and 11 give D true and G false.
    const bool D = Index == 2 || Index > 3;
    const bool G = (Index >= 1 && Index <= 5) || Index == 8;
    if (Index == 6 || Index == 7) {
      CourbesDisponibles[2] = false;
      EtapeSansErreur([this] { OptionEgalite(1).SetValue(true); });
      EtapeSansErreur([this] { CadreVariables.SetVisible(false); });
      // The second degrees-of-freedom box is hidden in these modes, so the frame is cut 100 units
      // below the first one.
      EtapeSansErreur([this] { CadreDegres.SetHeight(Dl1(1).Top() + Dl1(1).Height() + 100); });
      EtapeSansErreur([this] { EtiDlv.SetCaption(AbregeDegresLiberte + "1"); });
      EtapeSansErreur([this] {
        CadreDegres.SetEnabled(true);
        CadreDonnees.SetEnabled(true);
      });
      // Boxes hidden in modes 6 and 7 still hold values, so they are set to fixed ones: 1 for the
      // second degrees of freedom, then 1 and 0 for the two variables. Text and tag are set
      // together so that neither keeps an earlier entry.
      EtapeSansErreur([this] {
        Dl1(2).SetTag("1");
        Dl1(2).SetText("1");
      });
      EtapeSansErreur([this] {
        Variables(1).SetTag("1");
        Variables(1).SetText("1");
      });
      EtapeSansErreur([this] {
        Variables(2).SetTag("0");
        Variables(2).SetText(Variables(2).Tag());
      });
      EtapeSansErreur([this] { OptionCircularite(1).SetValue(true); });
      EtapeSansErreur([this] { OptionEgalite(2).SetValue(true); });
    } else if (G) {
      EtapeSansErreur([&] {
        if (Index != 2) {
          CadreConditions(1).SetVisible(D);
          CadreConditions(2).SetVisible(D);
        }
      });
      EtapeSansErreur([&] { CadreVariables.SetVisible(D); });
      EtapeSansErreur([this] { CadreDegres.SetHeight(CadreVariables.Height()); });
      EtapeSansErreur([this] {
        EtiDlv.SetCaption("v=");
        EtiDlw.SetCaption("w=");
      });
    }
    if (ModeEntree < 6) EtapeSansErreur([this] { CaseOptionVariance.SetValue(tk::vbUnchecked); });
    EtapeSansErreur([&] {
      VoirConditions.SetVisible(G);
      EtiDlg.SetVisible(G);
      EtiDlo.SetVisible(G);
      EtiDlw.SetVisible(G);
      Dl1(2).SetVisible(G);
      AscDl1(2).SetVisible(G);
    });
    EtapeSansErreur([&] { BoutonOptions.SetVisible(Index >= 6 && Index <= 8); });
    EtapeSansErreur([this] { CadreMajorant.SetVisible(ModeEntree == 6 || ModeEntree == 7); });
    EtapeSansErreur([&] { CadreDegres.SetVisible(D && OptionEclair(0).Value() && ModeEclair == 0); });
    EtapeSansErreur([this] { CaseDonnees.SetValue(tk::vbChecked); });
    if (Index <= 8 || Index == 11) EtapeSansErreur([this] { AfficheCadres(); });
    EtapeSansErreur([this] {
      if (!CadreEcran.Visible() && ModeCorrelation == 0) CadreEcran.SetVisible(true);
    });
    // Modes 1 and 2 already have their data and are calculated at once; from 6 on this method
    // starts no calculation.
    if (Index < 6) {
      EtapeSansErreur([this] { CaseInitiale.SetValue(tk::vbUnchecked); });
      EtapeSansErreur([this] { CalculeFinale(0, 0); });
    }
    EtapeSansErreur([this] {
      if (CadreDonnees.Enabled() && CadreDonnees.Visible()) DonneFocus(Don(1));
    });
  } else {
    // The group window closed without data: a correlation window stays one,
    // its data frame hidden again under the correlation frame it stood behind.
    ModeCorrelation = correlationAvant;
    EtapeSansErreur([&] { CadreEcran.SetVisible(ecranAvant); });
  }
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
}

// Mode 1 switches the flash layout on, another value switches it off. F stands for the ordinary
// layout and drives the visibility of the entry buttons. The method ends in CEntree, which lays
// the window out for the given entry mode.
void Quilvar::InitialiseModeEclair(int16_t& Mode, int16_t& NEntree) {
  bool F = true;
  if (Mode == 1) {
    EtapeSansErreur([this] { BoutonVarnoud.SetVisible(ModeEclair == 0); });
    // The flash layout accepts at most 1 here: an entry of 12 is replaced by 1, an entry of 1
    // stays.
    EtapeSansErreur([this] {
      if (vb::Val(Dl1(1).Text()) > 1) Dl1(1).SetText("1");
    });
    EtapeSansErreur([this] { CaseTest.SetValue(tk::vbChecked); });
    F = false;
  } else {
    EtapeSansErreur([this] { BoutonVarnoud.SetVisible(true); });
    EtapeSansErreur([this] {
      Don(2).SetBackColor(tk::kWindowBackground);
      Don(4).SetBackColor(tk::kWindowBackground);
    });
  }
  EtapeSansErreur([this] {
    CadreEclair.SetVisible(ModeEclair == 0);
    CadreTirer.SetVisible(ModeEclair == 0);
  });
  EtapeSansErreur([&] { EtiEclair.SetVisible(!F); });
  for (int i : {1, 2, 8}) EtapeSansErreur([&, i] { Entree(i).SetVisible(F); });
  EtapeSansErreur([&] {
    BoutonDonnees.SetVisible(F);
    BoutonExemples.SetVisible(F);
  });
  // A copy, because CEntree may change its index and the caller's NEntree must not follow.
  int16_t index = NEntree;
  CEntree(index, "", "", "");
}

void Quilvar::OptionEclair_Click(int Index) {
  if (dessin_) return;
  // A click event from an option that is not selected must not switch the mode.
  if (!OptionEclair(Index).Value()) return;
  int16_t mode = int16_t(Index), entree = EntreeEclair;
  InitialiseModeEclair(mode, entree);
}

void Quilvar::BoutonExemples_Click() {
  FenetreListeGene* liste = FenetresPrincipales.ListeGene;
  if (!liste) return;
  std::string texte = Langue == 1 ? ListeExemplesAnglais() : std::string(ExemplesFrancais);
  int k = 0;
  std::string titre;
  try {
    std::string separateur = ",";
    RemplitListeDernierCompris(liste->Liste(), texte, separateur, 0, -1, 0);
    liste->Feuille().SetCaption(Langue == 1 ? "select the example" : "choisissez l'exemple");
    liste->InitListeGene("n", kAideExemplesMoyennes);
    AfficheFeuille(liste->Feuille(), 1);
    // The answer comes back in two tags, the example's number in the form's and its title in the
    // list's. Both have to be read before the form is unloaded. A choice given up leaves no
    // positive number, and an empty tag reads as 0.
    k = int(vb::Val(liste->Feuille().Tag()));
    titre = liste->Liste().Tag();
    DechargeFeuille(liste->Feuille());
  } catch (const vb::RuntimeError&) {
    return;  // the trap of this step: a run-time error ends it alone
  }
  EtapeSansErreur([this, k] {
    tk::SetMousePointer(tk::vbHourglass);
    BoutonExemples.SetTag(std::to_string(k));
    tk::SetMousePointer(tk::vbDefault);
  });
  if (k <= 0) {
    BoutonExemples.SetTag("");
  } else if (k <= 10) {
    EtapeSansErreur([this] { Entree(2).SetTag(""); });
    // Set before the call, so CEntree finds a group structure already there and leaves
    // ModeComparaison as it is.
    if (k >= 2) StructureDonnees = "g";
    SaisieModifiee = -1;
    int16_t index = k == 1 ? 1 : 2;
    CEntree(index, "", "", "");
  } else if (k <= 18) {
    int16_t index = 3;
    // Examples 11 to 18 enter through mode 3 with their code and title: number 18 reads entry 7,
    // "REG". The button's tag is emptied afterwards.
    CEntree(index, kCodesExemples[k - 11], titre, "");
    EtapeSansErreur([this] { BoutonExemples.SetTag(""); });
    EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
  }
}
