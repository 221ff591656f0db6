// The means window's one entry for the windows that hand it a comparison
// and for its scale dialog: the values shown in its own controls, in the
// order of each sender's route, and what those windows read of its wording
// and layout.
#include <span>

#include "app/means/windows/means_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"

namespace tk = tarvo::tk;

namespace {

// One step of a hand-over; the text box steps keep the shown text as the
// box's tag, the value the display options show again in other forms.
enum class Pas : uint8_t {
  OublieExemple,      // the example number consumed
  MarqueComparaison,  // a comparison came back (BoutonCalcule's tag)
  CaseDonnees,        // the observations ticked
  Effet,              // Don(1)
  EcartType,          // Don(2), then its tag
  DlErreur,           // Don(3)
  Echelle,            // Don(4), then its tag
  Dl,                 // Dl1(1), Dl1(2)
  Variables,          // Variables(1), Variables(2)
  Circularite,        // OptionCircularite(1), (2)
  Egalite,            // OptionEgalite(1), (2)
  FormeEty,           // OptionAfficheEty(0): s itself
  Formeb,             // OptionAfficheb(0): b itself
  FormeEchelle,       // OptionAfficheEchelle(0): e itself
  Ecran,              // the screen frame shown
};

// Each handler sees the values written before it, so each route keeps the
// order its sender has always written in.
constexpr Pas kGroupes[] = {Pas::OublieExemple, Pas::Effet,    Pas::DlErreur, Pas::Dl,      Pas::Variables,
                            Pas::Circularite,   Pas::Egalite,  Pas::EcartType, Pas::FormeEty, Pas::Formeb,
                            Pas::FormeEchelle,  Pas::Echelle};
constexpr Pas kRegression[] = {Pas::MarqueComparaison, Pas::Variables, Pas::Circularite, Pas::Formeb,
                               Pas::FormeEchelle,      Pas::Egalite,   Pas::EcartType,   Pas::Echelle,
                               Pas::Dl,                Pas::Effet,     Pas::DlErreur};
constexpr Pas kSortie[] = {Pas::CaseDonnees, Pas::Dl,       Pas::Variables, Pas::Circularite, Pas::Egalite,
                           Pas::Effet,       Pas::EcartType, Pas::FormeEty,  Pas::DlErreur,    Pas::Echelle,
                           Pas::Formeb,      Pas::Ecran};

std::span<const Pas> Route(SaisieQuilvar::Origine origine) {
  switch (origine) {
    case SaisieQuilvar::Origine::Groupes: return kGroupes;
    case SaisieQuilvar::Origine::Regression: return kRegression;
    case SaisieQuilvar::Origine::Sortie: return kSortie;
  }
  return {};
}

void MontreEtGarde(tk::TextBox& boite, double x) {
  boite.SetText(FormateNombreLibre(x));
  boite.SetTag(boite.Text());
}

// Option 1 or 2 of a pair selected; 0 clears both.
void Choisit(tk::ControlArray<tk::OptionButton>& paire, int16_t choix) {
  paire(1).SetValue(choix == 1);
  paire(2).SetValue(choix == 2);
}

}  // namespace

void Quilvar::Recoit(const SaisieQuilvar& s) {
  for (Pas pas : Route(s.origine)) {
    switch (pas) {
      case Pas::OublieExemple: BoutonExemples.SetTag(""); break;
      // Any text but empty; the regression window's hand-over puts its
      // structure there once it closes.
      case Pas::MarqueComparaison: BoutonCalcule.SetTag(Tag()); break;
      case Pas::CaseDonnees: CaseDonnees.SetValue(tk::vbChecked); break;
      case Pas::Effet: Don(1).SetText(FormateNombreLibre(s.Effet)); break;
      case Pas::EcartType:
        if (s.EcartType) MontreEtGarde(Don(2), *s.EcartType);
        break;
      case Pas::DlErreur: Don(3).SetText(FormateNombreLibre(s.DlErreur)); break;
      case Pas::Echelle: MontreEtGarde(Don(4), s.Echelle); break;
      case Pas::Dl:
        Dl1(1).SetText(std::to_string(s.DlGroupes));
        Dl1(2).SetText(std::to_string(s.DlOccasions));
        break;
      case Pas::Variables:
        Variables(1).SetText(std::to_string(s.Variables[0]));
        Variables(2).SetText(std::to_string(s.Variables[1]));
        break;
      case Pas::Circularite: Choisit(OptionCircularite, s.Circularite); break;
      case Pas::Egalite: Choisit(OptionEgalite, s.Egalite); break;
      case Pas::FormeEty: OptionAfficheEty(0).SetValue(true); break;
      case Pas::Formeb: OptionAfficheb(0).SetValue(true); break;
      case Pas::FormeEchelle: OptionAfficheEchelle(0).SetValue(true); break;
      case Pas::Ecran: CadreEcran.SetVisible(true); break;
    }
  }
}

// Each value through its handler, in the order the dialog has always given them.
void Quilvar::RecoitEchelle(const RetourEchelle& r) {
  OptionAfficheb(0).SetValue(true);
  OptionAfficheEchelle(0).SetValue(true);
  Dl1(1).SetText(r.DlGroupes);
  Don(3).SetText(r.DlErreur);
  // A window that takes its scale from its test box (Test ticked) derives
  // e = d / t again at each box written: its test box first gets the t of the
  // effect and scale written back, or the scale written would be lost.
  if (CaseTest.Visible() && CaseTest.Checked() && r.TestEffetEchelle) {
    Don(0).SetTag(FormateNombreLibre(*r.TestEffetEchelle));
    MiseAJourTest(AffichageTest);
  }
  Don(1).SetText(r.Effet);
  Don(4).SetText(r.Echelle);
  if (r.Majorant) {
    CaseMajorant.SetValue(*r.Majorant ? tk::vbChecked : tk::vbUnchecked);
    CaseMajorant.SetForeColor(r.CouleurMajorant);
  }
  if (r.EcartType) {
    OptionAfficheEty(0).SetValue(true);
    Don(2).SetText(FormateNombreLibre(*r.EcartType));
  }
  BoutonOptions.SetTag("o");
}

int16_t Quilvar::ExempleChoisi() const { return int16_t(vb::Val(BoutonExemples.Tag())); }

void Quilvar::MarqueRegression(const std::string& structure) {
  BoutonCalcule.SetTag(structure);
  Entree(2).SetTag("r");
}

// The data mode has a button of its own and no Entree(3): the mark is
// refused (error 340), and the sender skips it.
void Quilvar::MarqueDonneesBrutes() { Entree(3).SetTag("o"); }

LegendesQuilvar Quilvar::Legendes() const {
  return {BoutonCalcule.Caption(),
          EtiDeci.Caption(),
          EtiFinale.Caption(),
          {OptionEgalite(1).Caption(), OptionEgalite(2).Caption()},
          {CadreConditions(1).Caption(), CadreConditions(2).Caption()}};
}

GeometrieCourbeQuilvar Quilvar::GeometrieCourbe() const {
  return {CadreCourbe(1).Height(), CadreCourbe(1).Width(), Courbe(1).Width(), Message(1).Top(),
          Message(1).Width()};
}

std::string Quilvar::TypeCourbeMessage(int k) const { return Message(k).Tag(); }
