// The regression window's set-up, load and unload, the model choice, the
// degree, decimals and condition boxes, the clearing of the results, the
// remembered choices and the hand-over buttons.
#include "app/groups/windows/regression_window.h"

#include <algorithm>

#include "app/groups/windows/group_window.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/window_model.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The whole number a degree box holds, as the title and the memory read it.
int16_t EntierBoite(const tk::TextBox& box) { return vb::CInt(vb::Val(box.Text())); }

}  // namespace

// One window serves the whole program. It is built at the first call and lives until the end, so
// members such as TitreModele keep their values between two openings.
Reg& FenetreRegression() {
  static Reg fenetre;
  return fenetre;
}

Reg::Reg() : Form("Reg", tk::FormKind::Dialog) { LieEvenements(); }

// ---- Load and unload ----

void Reg::Charge() {
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbHourglass); });
  // The tag is the key to the remembered choices: MemoireCourante reads its number, so it must be
  // set before anything asks for them.
  EtapeSansErreur([this] { SetTag(std::to_string(NumeroMoyennes)); });
  EtapeSansErreur([this] { PlaceFeuille(*this); });
  // Resizing keeps the contents, so the choices of other analysis windows survive each load.
  EtapeSansErreur([this] { Memoire.RedimensionneEnGardant(1, MaxFenetresAnalyse); });
  if (Langue != 0) {
    EtapeSansErreur([this] { TextesReg(*this); });
    MotSpecifique = "s&Pecific";
    MotNon = "no ";
  } else {
    MotSpecifique = "s&Pécifique";
    MotNon = "non ";
  }
  EtapeSansErreur([this] {
    // Built after the texts have been put in the chosen language, and in this order, because the
    // caption of 13 starts with that of 12. Captions "A", "B" and "C" would give "A+B" and then
    // "A+B+C".
    OptionDeg(12).SetCaption(OptionDeg(1).Caption() + "+" + OptionDeg(2).Caption());
    OptionDeg(13).SetCaption(OptionDeg(12).Caption() + "+" + OptionDeg(3).Caption());
    OptionDeg(14).SetCaption(OptionDeg(1).Caption() + "+ ... +" + OptionDeg(4).Caption());
  });
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
}

void Reg::ToucheEnfoncee(int& keyCode, int shift) {
  // F1 only sets the help topic and leaves the key code as it is; other keys go through the common
  // keyboard handling.
  if (keyCode == tk::vbKeyF1) {
    SetHelpContextID(kAideRegression);
    return;
  }
  GereToucheClavier(-1, keyCode, shift, -1);
}

// Returns the record itself and not a copy, so callers correct the memory by writing to the
// result. The tag must hold a number from 1 to MaxFenetresAnalyse.
MemoireRegression& Reg::MemoireCourante() { return Memoire(int(vb::Val(Tag()))); }

// ---- Set-up ----

void Reg::InitialiseReg(kgroupes& LaFeuilleGroupes, EntreeQuilvar& LaFeuillePif, const std::string& Lekstruc,
                        const int16_t& LeNGrOccasions, const std::vector<double>& LaCCov, const std::string& Ety,
                        const std::string& HypNul, const std::string& Egal1, const std::string& Egal2,
                        const std::string& Specif, const std::string& CCondition1, const std::string& CCondition2,
                        const int16_t& dec) {
  CCov = LaCCov;
  // Both windows are kept as plain pointers and are used again by the buttons, so they must stay
  // alive for as long as this dialog is open.
  FeuillePif = &LaFeuillePif;
  FeuilleGroupes = &LaFeuilleGroupes;
  kstruc = Lekstruc;
  NGrOccasions = LeNGrOccasions;
  EtapeSansErreur([this] {
    // Only the first opening takes the group window's caption; afterwards the title of the last
    // model stands until a model is selected.
    if (TitreModele.empty()) TitreModele = FeuilleGroupes->Caption();
  });
  EtapeSansErreur([this] {
    // A window already loaded is left alone, since loading again would replace the tag given by
    // RouvreRegression.
    if (!Loaded()) Load();
  });

  EtapeSansErreur([this] { BoutonAide.SetCaption(FenetreMdi().M_Aide(1).Tag()); });
  EtapeSansErreur([this] { SetIcon(FeuillePif->IconeFenetre()); });
  EtapeSansErreur([this] { BoutonCalcule.SetCaption(FeuillePif->Legendes().Calcule); });
  EtapeSansErreur([this] { EtiDeci.SetCaption(FeuillePif->Legendes().Decimales); });
  EtapeSansErreur([&] { OptionEgalite(1).SetCaption(Egal1); });
  EtapeSansErreur([&] { OptionEgalite(2).SetCaption(Egal2); });
  EtapeSansErreur([this] { BoutonAbandon.SetCaption(FeuilleGroupes->BoutonAbandon.Caption()); });
  EtapeSansErreur([&] { EtiH.SetCaption(HypNul); });
  EtapeSansErreur([&] { OptionCircularite(1).SetCaption(Egal1); });
  EtapeSansErreur([&] { OptionCircularite(2).SetCaption(Egal2); });
  EtapeSansErreur([&] { CaseSpecifique.SetCaption(Specif); });
  for (int j = 1; j <= 2; ++j) EtapeSansErreur([&, j] { EtiEty(j).SetCaption(Ety); });
  EtapeSansErreur([&] { CadreConditions(1).SetCaption(CCondition1); });
  EtapeSansErreur([&] { CadreConditions(2).SetCaption(CCondition2); });
  EtapeSansErreur([this] { Etidl(1).SetCaption(">1 " + AbregeDegresLiberte); });
  EtapeSansErreur([this] { Etidl(2).SetCaption("1 " + AbregeDegresLiberte); });

  EtapeSansErreur([this] {
    // Separate groups show the second frame of conditions; another structure shows the first.
    CadreConditions(2).SetVisible(kstruc == "g");
    CadreConditions(1).SetVisible(kstruc != "g");
  });
  // The change handler takes NombreDecimales from this text, so the member needs no assignment
  // here.
  EtapeSansErreur([&] { Decimales.SetText(std::to_string(dec)); });
  EtapeSansErreur([this] {
    Graphe(1).Cls();
    Graphe(2).Cls();
  });

  const int k = NGrOccasions;
  for (int i = 1; i <= 8; ++i)
    EtapeSansErreur([&, i] {
      // With three levels, rows 1 to 3 are shown and filled, and rows 4 to 8 are hidden and
      // skipped.
      const bool ligne = i <= k;
      for (tk::Control* c : std::initializer_list<tk::Control*>{&zg(i), &yg(i), &AJ(i), &yd(i), &Etig(i)})
        c->SetVisible(ligne);
      if (!ligne) return;
      Etig(i).SetCaption(kstruc + std::to_string(i));
      yg(i).SetCaption(FormateNombre(LitNombre(FeuilleGroupes->yg(i)), dec));
    });

  EtapeSansErreur([this] {
    MemoireRegression& m = MemoireCourante();
    // Zero marks a record with no choice yet and becomes the first option, in the memory too.
    if (m.ChoixEgalite == 0) m.ChoixEgalite = 1;
    OptionEgalite(m.ChoixEgalite).SetValue(true);
  });
  // The memory holds the opposite of the box: NonSpecifique false gives a checked box.
  EtapeSansErreur([this] { CaseSpecifique.SetValue(MemoireCourante().NonSpecifique ? tk::vbUnchecked : tk::vbChecked); });
  EtapeSansErreur([this] { Hypo.SetText(MemoireCourante().TexteHypo); });
  EtapeSansErreur([this] {
    const auto& textes = MemoireCourante().TextesAbscisses;
    // Eight empty texts mean that nothing was remembered, and the abscissas become 1 to 8. A
    // single filled text is enough for the remembered ones to be used as they are.
    const bool vides = std::all_of(textes.begin(), textes.end(), [](const std::string& t) { return t.empty(); });
    for (int i = 1; i <= 8; ++i) zg(i).SetText(vides ? std::to_string(i) : textes[size_t(i - 1)]);
  });

  // The model is read now and applied at the end. Filling the Nombre boxes below raises
  // Nombre_Change, which selects option 4 or 14 and so overwrites ChoixModele. The memory holds
  // the option number plus one, which leaves 0 for no choice: 0 becomes 2 and gives option 1.
  int m = 1;
  EtapeSansErreur([&] {
    int16_t& choix = MemoireCourante().ChoixModele;
    if (choix == 0) choix = 2;
    m = choix - 1;
  });

  EtapeSansErreur([&] {
    // k points allow degrees up to k - 1, so the sum of degrees 1 and 2 needs three points and the
    // sum up to 3 needs four.
    OptionDeg(12).SetVisible(k > 2);
    OptionDeg(12).SetEnabled(k > 2);
  });
  EtapeSansErreur([&] {
    OptionDeg(13).SetVisible(k > 3);
    OptionDeg(13).SetEnabled(k > 3);
  });
  for (int x = 0; x <= 3; ++x)
    EtapeSansErreur([&, x] {
      // With k at 3, options 0, 1 and 2 remain; with 4 or more, all four do.
      OptionDeg(x).SetVisible(x < k);
      OptionDeg(x).SetEnabled(x < k);
    });
  for (int i = 1; i <= 7; ++i) EtapeSansErreur([&, i] { CaseDegre(i).SetVisible(i < k); });
  // Set before the boxes are filled, because Nombre_Change checks their texts against this range
  // and would otherwise use the limits of the previous opening.
  for (int j = 1; j <= 2; ++j) EtapeSansErreur([&, j] { Ascens(j).SetMax(k - 1); });

  EtapeSansErreur([&] {
    int16_t& n = MemoireCourante().DegreComposante;
    // A degree remembered from a larger design is brought back into range, and the reference
    // corrects the memory as well.
    if (n > k - 1) n = 1;
    Nombre(1).SetText(std::to_string(n));
  });
  EtapeSansErreur([&] {
    int16_t& n = MemoireCourante().DegreMax;
    // A remembered 5 becomes 2 with four levels, where 3 is the highest degree, and 1 with two
    // levels, where no other degree is possible.
    if (n > k - 1) n = k < 3 ? 1 : 2;
    Nombre(2).SetText(std::to_string(n));
  });

  EtapeSansErreur([&] {
    // A remembered model may not fit this design: option 13 is disabled with three levels and
    // gives way to option 1. This step comes after the boxes so that it has the last word on the
    // selection.
    if (!OptionDeg.Exists(m) || !OptionDeg(m).Enabled()) m = 1;
    ChoisitModele(m);
  });
  EtapeSansErreur([this] {
    ImageCadreGraphe(0).SetVisible(true);
    ImageCadreGraphe(1).SetVisible(false);
    ImageCadreGraphe(2).SetVisible(false);
    BoutonLoupe.SetVisible(false);
  });
  // Shown once everything is filled in. OuvreRegression looks at the hand-over tag when this
  // method has returned.
  EtapeSansErreur([this] { AfficheFeuille(*this, 1); });
}

// ---- The model ----

std::vector<int> Reg::OrdreModeles() const {
  std::vector<int> ordre;
  // The simple degrees come first, up to 3 or one less than the number of levels. Three levels
  // give the order 0, 1, 2, 4, 8, 9, 14, 12, 22; from four levels on, 13 comes just before 22.
  for (int x = 0; x <= std::min(NGrOccasions - 1, 3); ++x) ordre.push_back(x);
  for (int x : {4, 8, 9, 14, 12}) ordre.push_back(x);
  if (NGrOccasions >= 4) ordre.push_back(13);
  ordre.push_back(22);
  return ordre;
}

// Returns the first selected option in the order of OrdreModeles, or -1 when none is on. The cast
// is there because the control accessors are not const; nothing is modified.
int Reg::ModeleChoisi() const {
  auto& f = const_cast<Reg&>(*this);
  for (int x : OrdreModeles())
    if (f.OptionDeg(x).Value()) return x;
  return -1;
}

std::string Reg::TitreComposantes() const {
  auto& f = const_cast<Reg&>(*this);
  std::string titre = Langue == 0 ? "composantes de degrés:" : "components of degrees:";
  for (int i = 1; i <= std::min<int>(NGrOccasions, 8) - 1; ++i)
    if (f.CaseDegre(i).Value() == tk::vbChecked && f.CaseDegre(i).Visible()) titre += " " + std::to_string(i);
  return titre;
}

std::string Reg::TitreOption(int x) const {
  auto& f = const_cast<Reg&>(*this);
  const int haut = NGrOccasions - 1;
  if (x == 4 || x == 14) {
    // The limit is needed because Nombre_Change selects the option, and so asks for the title,
    // before it has checked the typed text. With four levels, a typed 9 is titled as 3.
    const int n = std::min<int>(EntierBoite(f.Nombre(x == 4 ? 1 : 2)), haut);
    // All degrees up to 1 is the same model as degree 1 alone, so option 14 then borrows the
    // caption of option 4.
    if (x == 4 || n == 1) return f.OptionDeg(4).Caption() + " " + std::to_string(n);
    return f.OptionDeg(14).Caption() + " " + std::to_string(n);
  }
  if (x == 22) return TitreComposantes();
  return f.OptionDeg(x).Caption();
}

// Selects a model and makes sure that its handler runs, even when the option was already on and
// setting it would change nothing.
void Reg::ChoisitModele(int x) {
  if (OptionDeg(x).Value())
    OptionDeg_Click(x);
  else
    OptionDeg(x).SetValue(true);
}

void Reg::OptionDeg_Click(int Index) {
  // The design's selection is nobody's choice of a model.
  if (loading()) return;
  // Stored at once, as the number plus one, and not on unloading: MemoriseChoixRegression does not
  // save the model.
  EtapeSansErreur([&] { MemoireCourante().ChoixModele = int16_t(Index + 1); });
  EtapeSansErreur([this] {
    const int m = ModeleChoisi();
    // With no option on, the previous title stays.
    if (m >= 0) TitreModele = TitreOption(m);
  });
  EtapeSansErreur([this] { SetCaption(TitreModele); });
  EtapeSansErreur([this] { VideResultatsReg(0); });
}

void Reg::CaseDegre_Click(int) {
  EtapeSansErreur([this] {
    // Written here as well as in OptionDeg_Click, because checking another component while option
    // 22 is already on starts no click of that option.
    TitreModele = TitreComposantes();
    SetCaption(TitreModele);
  });
  EtapeSansErreur([this] { VideResultatsReg(0); });
  EtapeSansErreur([this] {
    if (!OptionDeg(22).Value()) OptionDeg(22).SetValue(true);
  });
}

// Typing a degree also chooses the model that uses it: box 1 belongs to option 4 and box 2 to
// option 14. The text is then checked and rewritten as a whole number.
void Reg::Nombre_Change(int Index) {
  EtapeSansErreur([this] { VideResultatsReg(0); });
  EtapeSansErreur([&] {
    tk::OptionButton& option = OptionDeg(Index == 1 ? 4 : 14);
    if (!option.Value()) option.SetValue(true);
  });
  EtapeSansErreur([&] {
    tk::TextBox& box = Nombre(Index);
    const std::string texte = box.Text();
    // A text that is not a number takes the value -1 and ends in the branch that empties the box.
    const double v = EstNumerique(texte) ? vb::Val(texte) : -1;
    // The limits are those set by InitialiseReg: with four levels the maximum is 3, so "3" is kept
    // and "5" is emptied.
    if (EstNumerique(texte) && v >= Ascens(Index).Min() && v <= Ascens(Index).Max()) {
      const int16_t n = vb::CInt(v);
      box.SetText(std::to_string(n));
      Ascens(Index).SetValue(n);
    } else {
      box.SetText("");
    }
  });
}

void Reg::Nombre_LostFocus(int Index) {
  EtapeSansErreur([&] {
    // Emptying is tolerated while typing; on leaving, a box read as zero gets its default, 0 for
    // the single degree and 1 for the highest degree.
    if (LitNombre(Nombre(Index)) == 0) Nombre(Index).SetText(Index == 1 ? "0" : "1");
  });
}

void Reg::Decimales_Change() {
  EtapeSansErreur([this] {
    const std::string texte = Decimales.Text();
    // From 0 to 8 decimals are accepted: "07" becomes "7", while "9" empties the box.
    if (EstNumerique(texte) && vb::Val(texte) >= 0 && vb::Val(texte) <= 8) {
      const int16_t n = vb::CInt(vb::Val(texte));
      Decimales.SetText(std::to_string(n));
      AscensDecimales.SetValue(n);
    } else {
      Decimales.SetText("");
    }
  });
  // Runs in both cases. An emptied box reads as 0, so the calculations then use no decimals until
  // a new number is typed.
  EtapeSansErreur([this] { NombreDecimales = vb::CInt(vb::Val(Decimales.Text())); });
}

void Reg::DefautAbscisses_Click(int Index) {
  // Index 0 gives 1 to 8 and index 1 gives 0 to 7. Each changed box also clears the results
  // through its change event.
  for (int i = 1; i <= 8; ++i) EtapeSansErreur([&, i] { zg(i).SetText(std::to_string(i - Index)); });
}

// The hypothesis concerns the first test alone, so the second test keeps its result; the list
// quotes both and is emptied.
void Reg::Hypo_Change() {
  EtapeSansErreur([this] { GrandeurEffet(1).SetCaption(""); });
  EtapeSansErreur([this] { test1(1).SetCaption(""); });
  EtapeSansErreur([this] { ListeANOVA.Clear(); });
}

// ---- Conditions ----

void Reg::EffaceEcartsEtEffets() {
  // A checked box keeps these captions. Both OptionEgalite_Click and CaseSpecifique_Click rely on
  // this test, so the state must be up to date before the call.
  if (CaseSpecifique.Value() != tk::vbUnchecked) return;
  for (int j = 1; j <= 2; ++j) {
    EcartType(j).SetCaption("");
    EffetCal(j).SetCaption("");
  }
}

void Reg::OptionEgalite_Click(int) {
  // Values set by the design during loading are not a change made by the user and must not touch
  // the results.
  if (loading()) return;
  EtapeSansErreur([this] { CaseSpecifique.SetVisible(OptionEgalite(1).Value()); });
  EtapeSansErreur([this] {
    test1(1).SetVisible(false);
    test1(2).SetVisible(false);
    EtiApprox.SetVisible(false);
  });
  EtapeSansErreur([this] {
    ListeANOVA.Clear();
    ImageCadreANOVA.SetVisible(false);
  });
  EtapeSansErreur([this] { EffaceEcartsEtEffets(); });
}

void Reg::CaseSpecifique_Click() {
  if (loading()) return;
  EtapeSansErreur([this] {
    // The words are prepared by Charge in the chosen language: unchecked gives "non s&Pécifique"
    // or "no s&Pecific", checked gives the second word alone.
    CaseSpecifique.SetCaption((CaseSpecifique.Value() == tk::vbUnchecked ? MotNon : "") + MotSpecifique);
  });
  EtapeSansErreur([this] {
    test1(1).SetVisible(false);
    test1(2).SetVisible(false);
  });
  EtapeSansErreur([this] { EffaceEcartsEtEffets(); });
}

// ---- Results and memory ----

void Reg::VideResultatsReg(int16_t Mode) {
  // Mode -1 keeps the frames and the calculated columns in place and empties only the tests,
  // effects, list and graphs. Another mode, such as the 0 of the change handlers, clears
  // everything.
  if (Mode != -1) {
    EtapeSansErreur([this] {
      CadreCalculs.SetVisible(false);
      ImageCadreANOVA.SetVisible(false);
    });
    for (int i = 1; i <= 8; ++i)
      EtapeSansErreur([&, i] {
        AJ(i).SetCaption("");
        yd(i).SetCaption("");
        // Rows in use keep their yg captions, which InitialiseReg copied from the group window and
        // which do not depend on the model.
        if (i > NGrOccasions) yg(i).SetCaption("");
      });
  }
  EtapeSansErreur([this] {
    Message.SetVisible(false);
    EtiApprox.SetVisible(false);
  });
  EtapeSansErreur([this] { ListeANOVA.Clear(); });
  for (int j = 1; j <= 2; ++j)
    EtapeSansErreur([&, j] {
      GrandeurEffet(j).SetCaption("");
      EcartType(j).SetCaption("");
      EffetCal(j).SetCaption("");
    });
  EtapeSansErreur([this] {
    ImageCadreGraphe(1).SetVisible(false);
    BoutonLoupe.SetVisible(false);
  });
  // The stored ordinates go together with the drawing, so that nothing can be drawn again from an
  // earlier model.
  OrdonneesGraphe.clear();
  EtapeSansErreur([this] {
    Graphe(1).Cls();
    Graphe(2).Cls();
  });
  EtapeSansErreur([this] {
    BoutonPressePapier.SetVisible(false);
    BoutonBitmap.SetVisible(false);
    BoutonTexte.SetVisible(false);
  });
  // The tags too: a test that cannot be computed leaves its tag, which the
  // list would otherwise quote from an earlier run.
  for (int j = 1; j <= 2; ++j)
    EtapeSansErreur([&, j] {
      test1(j).SetCaption("");
      test1(j).SetTag("");
    });
}

// Saves the boxes in the record of the current tag, from which InitialiseReg fills them at the
// next opening. It runs on every unload, and once more before it in BoutonGo_Click; the second
// pass writes the same values.
void Reg::MemoriseChoixRegression() {
  EtapeSansErreur([this] {
    MemoireRegression& m = MemoireCourante();
    // The numbers are saved as read and not as typed. Boxes count from 1 and the stored texts from
    // 0.
    for (int i = 1; i <= 8; ++i) m.TextesAbscisses[size_t(i - 1)] = vb::CStr(LitNombre(zg(i)));
    m.ChoixEgalite = OptionEgalite(1).Value() ? 1 : 2;
    m.NonSpecifique = CaseSpecifique.Value() == tk::vbUnchecked;
    m.TexteHypo = Hypo.Text();
    m.DegreComposante = EntierBoite(Nombre(1));
    m.DegreMax = EntierBoite(Nombre(2));
  });
  EtapeSansErreur([this] {
    Graphe(1).Cls();
    Graphe(1).SetAutoRedraw(false);
    Graphe(2).Cls();
  });
  EtapeSansErreur([this] {
    BoutonPressePapier.SetVisible(false);
    BoutonBitmap.SetVisible(false);
    BoutonTexte.SetVisible(false);
  });
  EtapeSansErreur([this] { Graphe(2).SetAutoRedraw(false); });
}

// ---- Hand-over ----

void Reg::BoutonGo_Click(int Index) {
  // A regression that cannot be calculated leaves the window open and nothing handed over.
  if (!CalculeRegression(int16_t(Index))) return;
  EtapeSansErreur([this] {
    auto& W = Contrat<EntreeQuilvar>(FenetresMoyennes(NumeroMoyennes));
    EtapeSansErreur([&] {
      // With window number 3, this gives "'Quilvar 3': ", the group window's caption, a dash and
      // the text left in the tag of BoutonCalcule.
      W.FixeTitre("'Quilvar " + std::to_string(NumeroMoyennes) + "': " + FeuilleGroupes->Caption() + " - " +
                  BoutonCalcule.Tag());
    });
    EtapeSansErreur([&] { W.FixeDecimales(Decimales.Text()); });
  });
  MemoriseChoixRegression();
  // This is the sign OuvreRegression looks for once the dialog is done, and it makes the group
  // window close too. It must be set before the unload below.
  EtapeSansErreur([this] { FeuilleGroupes->BoutonRegression.SetTag("r"); });
  EtapeSansErreur([this] { FeuillePif->MarqueRegression(kstruc); });
  DechargeFeuille(*this);
}

void Reg::AgranditANOVA_Click() {
  AideListe = 1005;
  int16_t choisi = -1;
  AfficheListeAgrandie(ListeANOVA, Langue == 0 ? "résultats" : "results", "o", choisi, 0);
}

// ---- Events ----

void Reg::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  // Saving hangs on the unload itself, so the choices are kept whether the window is left by
  // BoutonGo or by BoutonAbandon.
  UnloadEvent = [this](int&) { MemoriseChoixRegression(); };
  KeyDown = [this](int& keyCode, int shift) { ToucheEnfoncee(keyCode, shift); };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };

  BoutonCalcule.Click = [this] { CalculeRegression(0); };
  BoutonGo.On(&tk::CommandButton::Click, [this](int j) { BoutonGo_Click(j); });
  BoutonAbandon.Click = [this] { DechargeFeuille(*this); };
  BoutonAide.Click = [] { AfficheAide(1, kAideRegression); };
  AgranditANOVA.Click = [this] { AgranditANOVA_Click(); };
  OptionDeg.On(&tk::OptionButton::Click, [this](int x) { OptionDeg_Click(x); });
  // Pressing the option that is already on changes no value, yet it must still clear the results;
  // the mouse event takes care of that.
  OptionDeg.On(&tk::Control::MouseDown, [this](int, int, int, double, double) { VideResultatsReg(0); });
  CaseDegre.On(&tk::CheckBox::Click, [this](int i) { CaseDegre_Click(i); });
  Nombre.On(&tk::TextBox::Change, [this](int j) { Nombre_Change(j); });
  Nombre.On(&tk::TextBox::LostFocus, [this](int j) { Nombre_LostFocus(j); });
  // Both events are bound, so the boxes follow the control while it is being dragged and not just
  // at the end. The boxes' own handlers write the value back, which keeps the two in step.
  for (auto evenement : {&tk::RangeControl::Change, &tk::RangeControl::Scroll}) {
    Ascens.On(evenement, [this](int j) { Nombre(j).SetText(std::to_string(Ascens(j).Value())); });
    (AscensDecimales.*evenement) = [this] { Decimales.SetText(std::to_string(AscensDecimales.Value())); };
  }
  Decimales.Change = [this] { Decimales_Change(); };
  Decimales.GotFocus = [this] { SelectionneTout(Decimales); };
  zg.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneTout(zg(i)); });
  // New abscissas make the fitted values outdated, so each change clears them, including those
  // made by InitialiseReg and DefautAbscisses_Click.
  zg.On(&tk::TextBox::Change, [this](int) { VideResultatsReg(0); });
  DefautAbscisses.On(&tk::CommandButton::Click, [this](int x) { DefautAbscisses_Click(x); });
  Hypo.Change = [this] { Hypo_Change(); };
  OptionEgalite.On(&tk::OptionButton::Click, [this](int j) { OptionEgalite_Click(j); });
  CaseSpecifique.Click = [this] { CaseSpecifique_Click(); };
  LieEvenementsGraphe();
}
