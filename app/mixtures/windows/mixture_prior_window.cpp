/*
 * Fills the prior window from its caller's exchange, keeps the boxes consistent while they are
 * edited, and writes the accepted rows back. The set-up shows the window in the middle of its own
 * run: what follows that call depends on OKMel and the Sauve texts, which the OK handler stores
 * before the boxes are unloaded. A changed box clears the results and recomputes its dependent
 * box; leaving a box corrects it and asks for a new drawing. EnInitialisation and
 * ResultatsAffiches both hold the drawing back, so results must be cleared before they can be
 * drawn again.
 */
#include "app/mixtures/windows/mixture_prior_window.h"

#include <cmath>
#include <stdexcept>

#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/colors.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The code, "Bet" or "Gamma", decides which rule links the three boxes of a row; the suffix
// completes the caption of the predictive option.
struct Modele {
  const char *famille, *code, *suffixe;
};
// By LeModele: binomial, negative binomial, Poisson.
const Modele kModeles[] = {{"b", "Bet", " n ="}, {"bn", "Bet", " s ="}, {"p", "Gamma", " n ="}};

struct Jeffreys {
  const char *famille, *fr, *en;
};
// Searched by family, so the order is free here, whereas kModeles is indexed by LeModele and must
// keep its order.
const Jeffreys kJeffreys[] = {
    {"b", "finale / initiale &Bêta(1/2,1/2)", "posterior / prior &Beta(1/2,1/2)"},
    {"bn", "finale / initiale &Bêta(0,1/2)", "posterior / prior &Beta(0,1/2)"},
    {"p", "finale / initiale n=0 S=½", "posterior / prior n=0 S=½"},
};

bool Anglais() { return Langue == 1; }

// A control of the calling window; a missing one fails the set-up.
tk::Control& DeLAppelant(AppelantMelangeProp& F, const std::string& nom, int index = -1) {
  tk::Control* c = F.ControleAppelant(nom, index);
  if (!c) vb::Raise(vb::err::InvalidArgument);
  return *c;
}

// The whole number of a text, as the set-up reads the caller's decimals.
int16_t EntierDuTexte(const std::string& t) {
  // The error raised here ends the set-up through its catch, before the window is shown.
  if (!EstNumerique(t)) vb::Raise(vb::err::TypeMismatch);
  return vb::CInt(vb::Val(t));
}

// The integer part of |v| as plain digits, however large.
std::string Chiffres(double v) {
  // The sign is dropped together with the decimals: -3.7 gives "3".
  return vb::FixedDigits(std::trunc(std::fabs(v)), 0);
}

}  // namespace

MelangeProp& FeuilleMelangeProp() {
  // Built at the first call and kept from then on, which is how the mode, the data choice and the
  // number of decimals of one opening are found again at the next.
  static MelangeProp fenetre;
  return fenetre;
}

MelangeProp::MelangeProp() : FenetreMelange("MelangeProp", tk::FormKind::Dialog) { LieEvenements(); }

tk::Control* MelangeProp::Controle(const std::string& nom, int index) {
  // The index counts for arrays only, and an element that is not loaded gives a null pointer
  // instead of an error.
  auto element = [index](auto& array) -> tk::Control* { return array.Exists(index) ? &array(index) : nullptr; };
  if (nom == "Abandon") return &Abandon;
  if (nom == "CaseMelange") return element(CaseMelange);
  if (nom == "OptionFinale") return element(OptionFinale);
  if (nom == "MessageInitiale") return &MessageInitiale;
  if (nom == "MessageImpropre") return &MessageImpropre;
  if (nom == "BoutonPoids") return &BoutonPoids;
  if (nom == "CaseDonnees") return &CaseDonnees;
  if (nom == "BoutonDonnees") return &BoutonDonnees;
  if (nom == "EtiqPoids") return &EtiqPoids;
  return ControleCommun(nom, index);
}

// Button 1 is the mixture, button 0 the single distribution.
bool MelangeProp::MelangeChoisi() { return CaseMelange(1).Value(); }

tk::TextBox& MelangeProp::Boite(int colonne, int Index) {
  return colonne == 1 ? Param1(Index) : colonne == 2 ? Param2(Index) : Param3(Index);
}

// Returned by reference because the focus and drop handlers write the row number through it.
int16_t& MelangeProp::LigneParam(int colonne) {
  return colonne == 1 ? LigneParam1 : colonne == 2 ? LigneParam2 : LigneParam3;
}

// ---- Life cycle ----

void MelangeProp::Charge() {
  CentreFeuille(*this);
  TextesMelange(*this, 1);
  // The boxes these named were unloaded with the last window.
  BoiteActive = nullptr;
  // Rows count from 1, so 0 means that no row is being edited, and TroisiemeBoite then computes
  // nothing.
  LigneParam1 = LigneParam2 = LigneParam3 = 0;
}

// Runs from the caller's request to its answer: the rows are built and filled, the window is
// shown, and once it has closed the accepted values are copied into Echange. A runtime or range
// error on the way unloads the window.
void MelangeProp::initialiseMelangeProp(AppelantMelangeProp& Feuille, EchangeMelangeProp& Echange) {
  const int16_t Nd = Echange.Appel.Nd;
  tk::SetMousePointer(tk::vbHourglass);
  // The boxes written below still reach VideResultats through their Change events; this flag stops
  // dessinecourbe alone, and goes back to 0 once all the rows hold their texts.
  EnInitialisation = -1;
  try {
    // The option buttons are numbered 1 to 3, so the 0 of a first opening must become 1 before it
    // serves as an index.
    if (TypeRepartition == 0) TypeRepartition = 1;
    OptionRepartition(TypeRepartition).SetValue(true);
    Echange.Appel.CChangeDonnees = 0;
    // Only BoutonGo_Click sets this to -1, so a window closed in another way hands nothing back.
    OKMel = 0;
    // Kept as the reference against which BoutonGo_Click decides whether the data were changed.
    DonneeA = Echange.Appel.A;
    DonneeB = Echange.Appel.B;

    const tk::Colour fond = DeLAppelant(Feuille, "Courbe").BackColor();
    Courbe.SetBackColor(fond);
    Message(0).SetBackColor(fond);
    CadreCourbe.SetBackColor(fond);
    for (int i = 1; i <= 2; ++i) Etiqmoments(i).SetCaption(LibelleControle(DeLAppelant(Feuille, "Etiqmoments", i)));
    EtiDeci.SetCaption(LibelleControle(DeLAppelant(Feuille, "CadreDecimales")));
    CaseMelange(1).SetCaption(LibelleControle(DeLAppelant(Feuille, "CaseMelange")));
    // The caller's number is read only while none is held; otherwise the one from the earlier
    // opening stays.
    if (NombreDecimales == 0) {
      auto* d = dynamic_cast<tk::TextBox*>(&DeLAppelant(Feuille, "Decimales", 0));
      if (!d) vb::Raise(vb::err::TypeMismatch);
      NombreDecimales = EntierDuTexte(d->Text());
    }
    Decimales.SetText(std::to_string(NombreDecimales));
    SetCaption(Echange.Appel.CM);

    std::string suffixe;
    if (Echange.Appel.LeModele >= 0 && Echange.Appel.LeModele <= 2) {
      const Modele& m = kModeles[Echange.Appel.LeModele];
      Famille = m.famille;
      CodeInitiale = m.code;
      suffixe = m.suffixe;
    }
    // Built from the Tag and not from the present caption, so that repeated set-ups cannot pile up
    // suffixes.
    OptionFinale(1).SetCaption(OptionFinale(1).Tag() + suffixe);
    NombreComposantes = Nd;

    if (CodeInitiale == "Bet") {
      EtiqParametre(1).SetCaption("1");
      EtiqParametre(2).SetCaption("0");
      // The third column holds the sum of the two beta parameters, so it is shown whatever the
      // caller asked; the visibility loop further down reads this entry.
      Echange.Appel.Voirparam[2] = -1;
      EtiqPositionEchelle.SetCaption(Anglais() ? "sum" : "somme");
    } else if (CodeInitiale == "Gamma") {
      EtiqParametre(1).SetCaption("n");
      EtiqPositionEchelle.SetVisible(true);
      EtiqParametre(2).SetCaption(Anglais() ? "S (sum)" : "S (somme)");
      EtiqPositionEchelle.SetCaption(Anglais() ? "S/n (mean)" : "S/n (moyenne)");
    }
    for (const Jeffreys& j : kJeffreys)
      if (Famille == j.famille) CaseJeffreys.SetCaption(Anglais() ? j.en : j.fr);

    if (Nd < 1) vb::Raise(vb::err::Subscript);
    PositifP.assign(size_t(Nd) + 1, 0);
    EntierP.assign(size_t(Nd) + 1, 0);
    MinimumP.assign(size_t(Nd) + 1, 0.0);
    MaximumP.assign(size_t(Nd) + 1, 0.0);
    // The caller's arrays start at 0 and these at 1, so entry k - 1 goes to slot k and slot 0
    // stays unused. More constraints than Nd raise the subscript error, and the window is not
    // shown.
    for (size_t k = 1; k <= Echange.Appel.CPositifP.size(); ++k) {
      if (k > size_t(Nd)) vb::Raise(vb::err::Subscript);
      PositifP[k] = Echange.Appel.CPositifP[k - 1];
      EntierP[k] = Echange.Appel.CEntierP[k - 1];
      MinimumP[k] = Echange.Appel.CMinimumP[k - 1];
      MaximumP[k] = Echange.Appel.CMaximumP[k - 1];
    }
    AutorisePos = Echange.Appel.AutoriserPos;
    AutoriseEch = Echange.Appel.AutoriserEch;
    // The designed separator gives way to the one loaded below as Trait(Nd + 1), whose height
    // depends on the number of rows.
    Trait(1).SetVisible(false);
    Param3(1).SetVisible(true);

    // The rows: copies of row 1, 320 twips apart, the data row 420 below the last.
    // From row 1: the places are kept in whole pixels, which would add up.
    const int haut1 = Param1(1).Top();
    // With Nd = 3 and row 1 at 900, rows 2 and 3 come at 1220 and 1540, and the data row, m = 4,
    // at 900 + 640 + 420 = 1960.
    for (int m = 2; m <= Nd + 1; ++m) {
      const int haut = haut1 + 320 * (m - 2) + (m == Nd + 1 ? 420 : 320);
      CaseDistribution.Load(m).Move(CaseDistribution(1).Left(), haut);
      Poids.Load(m).Move(Poids(1).Left(), haut);
      Param1.Load(m).Move(Param1(1).Left(), haut);
      Param2.Load(m).Move(Param2(1).Left(), haut);
      Param3.Load(m).Move(Param3(1).Left(), haut);
      OptionDistribution.Load(m).Move(OptionDistribution(1).Left(), haut);
      CaseDistribution(m).SetCaption("&" + std::to_string(m));
      OptionDistribution(m).SetCaption("& " + std::to_string(m));
      // The data row has no weight and cannot be chosen as a component, so these three controls
      // are not made visible for it. Its number boxes are shown by CaseDonnees_Click.
      if (m <= Nd) {
        CaseDistribution(m).SetVisible(true);
        OptionDistribution(m).SetVisible(true);
        Poids(m).SetVisible(true);
      }
      CaseDistribution(m).SetValue(tk::vbUnchecked);
    }
    // Read back from the box instead of computed again, so that the check box and the frame follow
    // the place really kept after rounding to pixels.
    const int donnees = Param1(Nd + 1).Top();
    CaseDonnees.SetTop(donnees);
    for (tk::TextBox* b : {&Param1(Nd + 1), &Param2(Nd + 1)}) {
      b->SetEnabled(true);
      b->SetBackColor(tk::kWindowBackground);
    }
    Param3(Nd + 1).SetWidth(1000);
    Param3(Nd + 1).SetBackColor(tk::kButtonFace);
    Trait.Load(Nd + 1);
    // With Nd = 3 the line lies at 600 + 320 x 4 = 1880, above the data row at 1960, and the frame
    // ends at 1960 + 400 = 2360.
    Trait(Nd + 1).SetEnds(Trait(0).X1(), Trait(0).Y1() + 320 * (Nd + 1), Trait(0).X2(), Trait(0).Y2() + 320 * (Nd + 1));
    Trait(Nd + 1).SetVisible(true);
    CadreDistributions.SetHeight(donnees + 400);
    BoutonPoids.SetTop(CadreDistributions.Height() - 75 - BoutonPoids.Height());
    CadreOperations.SetTop(CadreDistributions.Height() - 25 - CadreOperations.Height());

    for (int k = 1; k <= Nd; ++k) Poids(k).SetText("1");
    Param1(Nd + 1).SetText(Echange.Appel.A);
    Param2(Nd + 1).SetText(Echange.Appel.B);
    for (int k = 1; k <= Nd; ++k) {
      if (Echange.CaseM(k) != 0) CaseDistribution(k).SetValue(tk::vbChecked);
      Param1(k).SetText(Echange.Param1M(k));
      Param2(k).SetText(Echange.Param2M(k));
      Param3(k).SetText(Echange.Param3M(k));
      Poids(k).SetText(Echange.PoidsM(k));
    }
    EnInitialisation = 0;
    ResultatsAffiches = 0;
    for (int k = 1; k <= Nd; ++k) {
      // Voirparam counts the columns from 0, so entry 0 governs Param1. The loop stops at Nd and
      // leaves the data row to its check box.
      Param1(k).SetVisible(Echange.Appel.Voirparam[0] != 0);
      Param2(k).SetVisible(Echange.Appel.Voirparam[1] != 0);
      Param3(k).SetVisible(Echange.Appel.Voirparam[2] != 0);
    }
    // 0 means that the caller has no choice yet; the rows start at 1, so row 1 is taken.
    if (Echange.OptionD == 0) Echange.OptionD = 1;
    OptionDistribution(Echange.OptionD).SetValue(true);
    const int mode = SauveMelange != 0 ? 1 : 0;
    CaseMelange(mode).SetValue(true);
    // Called outright because the design has already selected button 0, and selecting it again may
    // raise no Click.
    CaseMelange_Click(mode);
    if (SauveDonnees != 0) CaseDonnees.SetValue(tk::vbChecked);

    tk::SetMousePointer(tk::vbDefault);
    // The handlers run during this call. The lines after it need the window closed, and read the
    // saved members and not the boxes.
    AfficheFeuille(*this, 1);

    // Unlike the mode and the data choice, the view is not kept: the next opening starts on option
    // 0, the one the design selects.
    TypeFinale = 0;
    Echange.Appel.COKMel = 0;
    if (OKMel != 0) {
      // Changed data replace the caller's only when the answer is 6. With another answer the rows
      // below are still handed back, but A and B stay as the caller gave them.
      if (ChangeDonnees != 0 && DemandeConfirmation(201, 201, "", "", 36) == 6) {
        Echange.Appel.CChangeDonnees = -1;
        Echange.Appel.A = DonneeA;
        Echange.Appel.B = DonneeB;
      }
      for (int k = 1; k <= Nd; ++k) {
        const size_t i = size_t(k);
        Echange.CaseM(k) = SauveCochees.at(i);
        Echange.ChoixM(k) = SauveChoisies.at(i);
        Echange.Param1M(k) = SauveParam1.at(i);
        Echange.Param2M(k) = SauveParam2.at(i);
        Echange.Param3M(k) = SauveParam3.at(i);
        Echange.PoidsM(k) = SauvePoids.at(i);
        // These columns have no part in this window, so the caller receives empty texts for them.
        Echange.NonCentreM(k) = Echange.PositionM(k) = Echange.EchelleM(k) = "";
      }
      Echange.CLaCaseMelange = SauveMelange;
      Echange.Appel.COKMel = -1;
      Echange.OptionD = ChoixDistribution;
    }
    DechargeFeuille(*this);
    tk::SetMousePointer(tk::vbDefault);
  } catch (const vb::RuntimeError&) {
    // A caller's count or control that does not fit: nothing is shown.
    tk::SetMousePointer(tk::vbDefault);
    DechargeFeuille(*this);
  } catch (const std::out_of_range&) {
    // The same for a caller's array too short (the runtime's subscript error).
    tk::SetMousePointer(tk::vbDefault);
    DechargeFeuille(*this);
  }
}

// ---- Closing ----

void MelangeProp::BoutonGo_Click() {
  // Everything is copied before Unload, because the boxes go with the window. OKMel is set last:
  // if a copy fails, the message is shown, the window stays open and nothing counts as accepted.
  try {
    const int Nd = NombreComposantes;
    const size_t n = size_t(Nd) + 1;
    SauveCochees.assign(n, 0);
    SauveChoisies.assign(n, 0);
    ComposantesChoisies.assign(n, 0);
    const bool melange = MelangeChoisi();
    for (int k = 1; k <= Nd; ++k) {
      const size_t i = size_t(k);
      SauveCochees[i] = CaseDistribution(k).Value() == tk::vbChecked ? -1 : 0;
      // With rows 1 and 3 ticked and option 2 selected, a mixture gives -1, 0, -1 and a single
      // distribution 0, -1, 0. The ticks are saved as they are in both modes, so that they come
      // back at the next opening.
      SauveChoisies[i] = melange ? SauveCochees[i] : int16_t(OptionDistribution(k).Value() ? -1 : 0);
      ComposantesChoisies[i] = SauveChoisies[i];
    }
    SauveParam1.assign(n, "");
    SauveParam2.assign(n, "");
    SauveParam3.assign(n, "");
    SauvePoids.assign(n, "");
    for (int k = 1; k <= Nd; ++k) {
      const size_t i = size_t(k);
      SauveParam1[i] = Param1(k).Text();
      SauveParam2[i] = Param2(k).Text();
      SauveParam3[i] = Param3(k).Text();
      SauvePoids[i] = Poids(k).Text();
      if (OptionDistribution(k).Value()) ChoixDistribution = int16_t(k);
    }
    const std::string a = Param1(Nd + 1).Text(), b = Param2(Nd + 1).Text();
    // Compared as texts, not as numbers: "5" replaced by "5.0" counts as a change.
    ChangeDonnees = a != DonneeA || b != DonneeB ? -1 : 0;
    DonneeA = a;
    DonneeB = b;
    SauveMelange = melange ? 1 : 0;
    SauveDonnees = CaseDonnees.Value() == tk::vbChecked ? -1 : 0;
    OKMel = -1;
    Unload();
  } catch (...) {
    AfficheMessageNumero(3, 22);
  }
}

void MelangeProp::Abandon_Click() {
  // Keeps dessinecourbe from drawing if a box loses the focus while the window is being unloaded.
  // The Sauve members are left alone, so the next opening finds the last accepted choices.
  EnInitialisation = -1;
  OKMel = 0;
  DechargeFeuille(*this);
}

// ---- Results cleared, rows in use ----

void MelangeProp::VideResultats() {
  EtapeSansErreur([this] {
    MessageImpropre.SetBackColor(CaseMelange(1).BackColor());
    MessageImpropre.SetForeColor(MessageImpropre.BackColor());
  });
  EtapeSansErreur([this] { ListeResultats.Clear(); });
  EtapeSansErreur([this] { ImageCadreMoments.SetVisible(false); });
  EtapeSansErreur([this] { Courbe.Cls(); });
  EtapeSansErreur([this] { CadreCourbe.SetVisible(false); });
  EtapeSansErreur([this] { Message(0).SetVisible(false); });
  // dessinecourbe returns at once while this is not 0, so a new drawing needs this reset first.
  ResultatsAffiches = 0;
  ValeursCourbes.clear();
  // Done last, since a box written here calls VideResultats again through its Change event.
  TroisiemeBoite();
}

// The third box of the edited row follows the first two, and they follow it.
// Writing a box calls this again through its Change; a box written with
// the text it holds raises nothing, which ends the pass.
void MelangeProp::TroisiemeBoite() {
  auto pas = [](auto&& f) { EtapeSansErreur(f); };
  auto v = [this](int c, int r) { return LitNombre(Boite(c, r)); };
  if (CodeInitiale == "Bet") {
    if (LigneParam1 > 0 || LigneParam2 > 0) {
      // The marker of the column without the focus is normally 0, so the greater of the two is the
      // edited row.
      const int r = int(PlusGrand(LigneParam1, LigneParam2));
      pas([&] {
        if (Blanc(Param1(r))) Param1(r).SetText("");
      });
      pas([&] {
        if (Blanc(Param2(r))) Param2(r).SetText("");
      });
      pas([&] {
        // With 2 and 3 in the first boxes the third becomes 5. A sum that is not positive leaves
        // the third box as it was.
        const double s = v(1, r) + v(2, r);
        if (s > 0) Param3(r).SetText(FormateNombreLibre(s));
      });
    }
    if (LigneParam3 != 0) {
      // The marker gives the direction: while the third box is edited it drives the second, and
      // the first stays fixed. With a sum of 10 and a first box of 4 the second becomes 6; a sum
      // below the first box empties the second, and an equal one leaves it unchanged.
      const int r = LigneParam3;
      pas([&] {
        if (Blanc(Param3(r))) return;
        const double d = v(3, r) - v(1, r);
        if (d > 0)
          Param2(r).SetText(FormateNombreLibre(d));
        else if (d < 0)
          Param2(r).SetText("");
      });
    }
  } else if (CodeInitiale == "Gamma") {
    if (LigneParam1 > 0 || LigneParam2 > 0) {
      const int r = int(PlusGrand(LigneParam1, LigneParam2));
      pas([&] {
        if (Blanc(Param1(r))) Param1(r).SetText("");
      });
      pas([&] {
        // Without S there is no mean, so the third box is emptied with the second.
        if (Blanc(Param2(r))) {
          Param2(r).SetText("");
          Param3(r).SetText("");
        }
      });
      pas([&] {
        // With n = 4 and S = 10 the mean becomes 2.5. The test on n keeps the division away from
        // zero.
        if (v(1, r) > 0 && !Param2(r).Text().empty()) Param3(r).SetText(FormateNombreLibre(v(2, r) / v(1, r)));
      });
    }
    if (LigneParam3 != 0) {
      const int r = LigneParam3;
      pas([&] {
        if (Blanc(Param3(r)))
          Param2(r).SetText("");
        else
          Param2(r).SetText(FormateNombreLibre(v(3, r) * v(1, r)));
      });
    }
  }
}

void MelangeProp::CouleursTextes() {
  for (int k = 1; k <= NombreComposantes; ++k) {
    // If the state of the row cannot be read, it is treated as chosen and stays open to typing.
    bool choisie = true;
    EtapeSansErreur([&] {
      choisie = MelangeChoisi() ? CaseDistribution(k).Value() == tk::vbChecked : OptionDistribution(k).Value();
    });
    auto colore = [&](tk::ControlArray<tk::TextBox>& a, bool actif, bool permis) {
      EtapeSansErreur([&] {
        // NonCentre, Position and Echelle have only row 1 loaded, so the later rows are passed
        // over for them.
        if (!a.Exists(k)) return;
        a(k).SetEnabled(actif);
        a(k).SetBackColor(choisie && permis ? tk::kWindowBackground : tk::kButtonFace);
      });
    };
    for (auto* a : {&Param1, &Param2, &Param3, &NonCentre, &Poids}) colore(*a, choisie, true);
    // These two columns need the caller's permission as well as a chosen row; without it they are
    // disabled and grey even in the chosen one.
    colore(Position, choisie && AutorisePos != 0, AutorisePos != 0);
    colore(Echelle, choisie && AutoriseEch != 0, AutoriseEch != 0);
  }
}

// ---- Options and buttons ----

void MelangeProp::CaseMelange_Click(int Index) {
  MelangeOuLoiSimple(Index, NombreComposantes, BoutonPoids, EtiqPoids, Poids, CaseDistribution, OptionDistribution);
}

void MelangeProp::CaseDonnees_Click() {
  const bool on = CaseDonnees.Value() == tk::vbChecked;
  const int d = NombreComposantes + 1;
  EtapeSansErreur([&] { CaseInitiale.SetVisible(on && TypeFinale == 0); });
  EtapeSansErreur([&] { CaseJeffreys.SetVisible(on && TypeFinale == 0); });
  EtapeSansErreur([&] { Param1(d).SetVisible(on); });
  EtapeSansErreur([&] { Param2(d).SetVisible(on); });
  // The third box of the data row is shown for the beta families only, where it holds the sum of
  // the two data boxes.
  EtapeSansErreur([&] { Param3(d).SetVisible(on && CodeInitiale == "Bet"); });
  VideResultats();
  dessinecourbe();
  EtapeSansErreur([&] { DonneFocus(Param1(d)); });
}

void MelangeProp::MontreChoix(int i) {
  const bool donnees = CaseDonnees.Value() == tk::vbChecked;
  EtapeSansErreur([&] { CaseInitiale.SetVisible(i == 0 && donnees); });
  EtapeSansErreur([&] { CaseJeffreys.SetVisible(i == 0 && donnees); });
  EtapeSansErreur([&] { CadrePrediction.SetVisible(i == 1); });
}

void MelangeProp::OptionFinale_Click(int Index) {
  // A Click from a button that is not selected is ignored, so that the view is changed once, by
  // the button that was chosen.
  if (!OptionFinale(Index).Value()) return;
  MontreChoix(Index);
  TypeFinale = int16_t(Index);
  VideResultats();
  dessinecourbe();
}

void MelangeProp::BoutonCalcule_Click() {
  MontreChoix(TypeFinale);
  VideResultats();
  // The results are already cleared at this point, so a refused box leaves the window empty and
  // not with curves of older values.
  if (!RefuseIllisible()) dessinecourbe();
}

void MelangeProp::OptionDistribution_Click(int Index) { ComposanteChoisie(OptionDistribution, Param1, Index); }

void MelangeProp::CaseDistribution_Click(int Index) { ComposanteCochee(CaseDistribution, Poids, Index); }

void MelangeProp::BoutonPoids_Click() { NormalisePoids(NombreComposantes, CaseDistribution, Poids); }

// ---- Number boxes ----

void MelangeProp::Param_GotFocus(int colonne, int Index) {
  // From here on, each change in this box makes TroisiemeBoite recompute the rest of this row.
  LigneParam(colonne) = int16_t(Index);
  BoiteActivee(Boite(colonne, Index), true);
}

void MelangeProp::Param_DragDrop(int colonne, int Index, tk::Control& Source) {
  // A drop can change a box that does not have the focus, so the row is marked here too, before
  // the operation writes its result.
  LigneParam(colonne) = int16_t(Index);
  EtapeSansErreur([&] { Source.Drag(0); });
  EtapeSansErreur([&] { AppliqueOperation(Boite(colonne, Index), -1); });
}

void MelangeProp::Param_LostFocus(int colonne, int Index) {
  // On a refusal the row stays marked as edited, and neither the corrections nor the drawing take
  // place.
  if (RefuseIllisible(&Boite(colonne, Index))) return;
  LigneParam(colonne) = 0;
  const size_t j = size_t(colonne);
  EtapeSansErreur([&] {
    tk::TextBox& box = Boite(colonne, Index);
    // The box is read again at each step, so every correction works on the result of the one
    // before. In a whole-number column with minimum 1, "-0.4" becomes "0" and then 1. A minimum or
    // maximum of 0 means that there is no limit.
    if (EntierP.at(j) != 0 && !box.Text().empty()) box.SetText(Chiffres(LitNombre(box)));
    if (PositifP.at(j) != 0 && LitNombre(box) < 0) box.SetText(FormateNombre(-LitNombre(box), -20));
    if (MinimumP.at(j) != 0 && LitNombre(box) < MinimumP[j]) box.SetText(FormateNombre(MinimumP[j], -20));
    if (MaximumP.at(j) != 0 && LitNombre(box) > MaximumP[j]) box.SetText(FormateNombre(MaximumP[j], -20));
  });
  EtapeSansErreur([&] {
    // The active box moves on in reading order: first parameter, second parameter, then the weight
    // of the next row. The third column, the last component and the data row leave it unchanged.
    if (colonne == 1)
      BoiteActive = &Param2(Index);
    else if (colonne == 2 && Index < NombreComposantes)
      BoiteActive = &Poids(Index + 1);
  });
  // If no text has changed since the last drawing, ResultatsAffiches is still set and this call
  // does nothing.
  dessinecourbe();
}

void MelangeProp::Poids_LostFocus(int Index) {
  if (RefuseIllisible(&Poids(Index))) return;
  EtapeSansErreur([&] {
    const double v = LitNombre(Poids(Index));
    // A weight of -2 becomes 2 and a weight of 0 becomes 1, so a row is taken out of the mixture
    // by its check box and not by a zero weight.
    if (v < 0) Poids(Index).SetText(vb::CStr(-v));
    if (LitNombre(Poids(Index)) == 0) Poids(Index).SetText("1");
  });
  EtapeSansErreur([&] { BoiteActive = &Param1(Index); });
  dessinecourbe();
}

// ---- Events ----

void MelangeProp::LieEvenements() {
  // Bound once, in the constructor. The array handlers receive the index of the row, so the rows
  // loaded at each set-up need no binding of their own.
  LoadEvent = [this] { Charge(); };
  LieOperations(BoutonGo);
  BoutonGo.Click = [this] { BoutonGo_Click(); };
  Abandon.Click = [this] { Abandon_Click(); };
  BoutonCalcule.Click = [this] { BoutonCalcule_Click(); };
  BoutonPoids.Click = [this] { BoutonPoids_Click(); };
  CaseMelange.On(&tk::OptionButton::Click, [this](int i) {
    if (CaseMelange(i).Value()) CaseMelange_Click(i);
  });
  CaseDonnees.Click = [this] { CaseDonnees_Click(); };
  OptionFinale.On(&tk::OptionButton::Click, [this](int i) { OptionFinale_Click(i); });
  OptionDistribution.On(&tk::OptionButton::Click, [this](int i) { OptionDistribution_Click(i); });
  CaseDistribution.On(&tk::CheckBox::Click, [this](int i) { CaseDistribution_Click(i); });
  // Captured by value in the handlers below, since it goes on to 2 and 3 and no longer exists when
  // they run.
  int c = 1;
  for (auto* colonne : {&Param1, &Param2, &Param3}) {
    colonne->On(&tk::TextBox::Change, [this](int) { VideResultats(); });
    colonne->On(&tk::TextBox::GotFocus, [this, c](int i) { Param_GotFocus(c, i); });
    colonne->On(&tk::TextBox::LostFocus, [this, c](int i) { Param_LostFocus(c, i); });
    colonne->On(&tk::TextBox::DragDrop,
                [this, c](int i, tk::Control& source, double, double) { Param_DragDrop(c, i, source); });
    ++c;
  }
  // A weight sets no row marker, so its changes clear the results without marking a row for
  // TroisiemeBoite.
  Poids.On(&tk::TextBox::Change, [this](int) { VideResultats(); });
  Poids.On(&tk::TextBox::GotFocus, [this](int i) { BoiteActivee(Poids(i), true); });
  Poids.On(&tk::TextBox::LostFocus, [this](int i) { Poids_LostFocus(i); });
  Poids.On(&tk::TextBox::DragDrop, [this](int i, tk::Control& source, double, double) {
    EtapeSansErreur([&] { source.Drag(0); });
    EtapeSansErreur([&] { AppliqueOperation(Poids(i), -1); });
  });
}
