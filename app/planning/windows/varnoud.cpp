/*
 * Runs the window that links sample sizes to a predictive probability: it prepares the controls,
 * keeps layout and results in step with the choices, and binds the events. Loading leads from
 * Charge to PrepareFenetre, which sets the defaults before MiseAJour shows the boxes that apply.
 * An input change goes through VideResultats, so that old results do not stand beside new inputs,
 * and the Compute buttons, the Enter key and the curve lead to calcul. InferenceSur and TypeEnonce
 * hold the two main choices. Boxes 2 and 4 keep their value in Tag, apart from the form shown in
 * Text.
 */
#include "app/planning/windows/varnoud.h"

#include <cmath>

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/window_model.h"
#include "app/planning/group_sizes.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// Draws a typeset label with the sizes shared by this window's labels. The drawn text can be read
// back from the picture's Tag, as the tests do with "¤s", so a change of notation here also
// changes those checks.
void Dessine(tk::PictureBox& p, int16_t mode, const std::string& texte) {
  EtapeSansErreur([&] {
    float largeur = 20000;
    DessineTexteEnrichi(0, mode, largeur, 8.25f, 6.0f, texte, p);
  });
}

// The comparison types' Σv² and number of groups.
struct TypeComparaison {
  const char *Vg2, *Groupes;
};
// Row k - 1 belongs to entry k of ListeComparaisons, so both must keep the same order and length.
// Entry 2, for example, gives "1/2" and "2".
constexpr TypeComparaison kTypes[] = {{"1", "1"}, {"1/2", "2"}, {"2", "2"}, {"1", "1"},
                                      {"2", "2"}, {"1/2", "2"}, {"2", "2"}};

}  // namespace

Varnoud::Varnoud() : Form("Varnoud", tk::FormKind::MdiChild) {
  // The probability is a replaceable member, so another function can be put in its place without
  // touching calcul. The default passes a callback that puts a question to the user and gives true
  // only for Yes. It captures this, so the window must stay at its address.
  ProbabilitePredictive = [this](const DonneesPredictives& d, double n, double& L, int16_t& s, int16_t& e) {
    return CalculeProbabilitePredictive(d, n, L, s, e, [this] {
      return DemandeConfirmation(5, 101, "", "", 36) == tk::vbYes;
    });
  };
  LieEvenements();
}

// ---- Life cycle ----

void Varnoud::Charge() {
  tk::SetMousePointer(tk::vbHourglass);
  // The number must be taken before the caption is written, because the caption reads it from Tag.
  // The first window becomes 'Varnoud 1'.
  EtapeSansErreur([this] { PrendNumeroFenetre(*this, "F"); });
  EtapeSansErreur([this] { SetCaption("'Varnoud " + Tag() + "'"); });
  PrepareFenetre();
}

void Varnoud::Decharge() {
  // Gives the number back, so that a window opened later can use it.
  EtapeSansErreur([this] { LibereNumeroFenetre(*this, "F"); });
  NumeroEffectifs = 0;
}

void Varnoud::PrepareFenetre() {
  // These two are set first because MiseAJour, at the end, decides from InferenceSur what is
  // visible.
  InferenceSur = 1;
  TypeEnonce = 0;
  EtapeSansErreur([this] { TextesVarnoud(*this); });
  // Copies the caption of the first interval label, so it has to follow TextesVarnoud, which
  // writes the texts.
  EtapeSansErreur([this] { EtiqIntervalle(2).SetCaption(EtiqIntervalle(1).Caption()); });
  EtapeSansErreur([this] {
    Gamma.Clear();
    for (const char* g : {"0.90", "0.95", "0.975", "0.99"}) Gamma.AddItem(g);
    // Index 1 is "0.95"; further down, index 6 of TexteP is "0.90". Adding a value in front of
    // these would change the defaults.
    Gamma.SetListIndex(1);
  });
  EtapeSansErreur([this] {
    TexteP.Clear();
    for (const char* p : {"0.50", "0.60", "0.70", "0.75", "0.80", "0.85", "0.90", "0.95", "0.975", "0.99"})
      TexteP.AddItem(p);
    TexteP.SetListIndex(6);
  });
  // Box 1 is filled first: the handler for box 2 gives up unless both texts are numbers.
  EtapeSansErreur([this] { Decimales(1).SetText("3"); });
  EtapeSansErreur([this] { Decimales(2).SetText("3"); });
  EtapeSansErreur([this] { PoliceCadre = BoutonFermer.FontName(); });
  DessineLibelles();
  EtapeSansErreur([this] { MiseAJour(1); });
  // Ends the hourglass that Charge started.
  tk::SetMousePointer(tk::vbDefault);
}

void Varnoud::DessineLibelles() {
  // Draws the fixed notation once. MiseAJour runs afterwards and redraws the labels that depend on
  // the options.
  Dessine(ImageDelta(1), -1, NotationVraie);
  Dessine(ImageDelta(2), -1, NotationVraie + "/¤s");
  Dessine(DessinSvg2, -1, "¤Sv@2{g");
  // The statement pictures carry their own text in Tag, so each is drawn from what it already
  // holds.
  for (int i = 0; i <= 3; ++i) Dessine(DessinConclusion(i), -1, DessinConclusion(i).Tag());
  Dessine(ImageEffetInitial, 1, "d{0");
  Dessine(ImageEty(0), 1, "s{0");
  Dessine(ImageEty(1), 1, "s@2{0");
  // The three pictures follow the indexes of OptionAfficheb and AfficheForme: the value, its
  // square and the inverse of its square.
  Dessine(Imageb(0), 1, "b{0");
  Dessine(Imageb(1), 1, "b@2{0");
  Dessine(Imageb(2), 1, "1/b@2{0#~n{0");
  Dessine(EtiDl, 1, "q{0");
}

void Varnoud::InitialiseQuilvar(int16_t& CVarianceConnue, int16_t& Cb, int16_t& CeTy, std::string& A,
                                std::string& I2c, std::string& B, std::string& C, std::string& I4c, std::string& D) {
  // The form options come before the texts and tags. Choosing a form can rewrite its box from the
  // Tag of that moment, which would replace the values passed in if it ran last.
  OptionAfficheb(Cb).SetValue(true);
  OptionAfficheEty(CeTy).SetValue(true);
  CaseOptionVariance.SetValue(CVarianceConnue ? tk::vbChecked : tk::vbUnchecked);
  TexteInitiale(1).SetText(A);
  TexteInitiale(2).SetText(I2c);
  // Boxes 2 and 4 get a shown text and a stored value separately; boxes 1 and 3 have just their
  // text.
  TexteInitiale(2).SetTag(B);
  TexteInitiale(3).SetText(C);
  TexteInitiale(4).SetText(I4c);
  TexteInitiale(4).SetTag(D);
  Show();
}

double Varnoud::frInverseSpeciale(const std::string& texte, const std::string& code, double P, double p1,
                                  double p2, double p3, double p4, double p5, double p7, double precision,
                                  int16_t& erreur) {
  // The leading :: selects the free function of the same name; without it the lookup would stop at
  // this member, which has no callback parameter. The callback lets a long computation ask whether
  // to go on.
  return ::frInverseSpeciale(texte, code, P, p1, p2, p3, p4, p5, p7, precision, erreur,
                             [] { return DemandeConfirmation(5, 101, "", "", 36) == tk::vbYes; });
}

// ---- Layout and results ----

void Varnoud::MiseAJour(int16_t) {
  // The ticks are read once, before any control changes. The argument is not used.
  const bool effetConnu = CaseOptionEffetConnu.Value() == tk::vbChecked;
  const bool variance = CaseOptionVariance.Value() == tk::vbChecked;
  const bool qInfini = CaseqInfini.Value() == tk::vbChecked;
  EtapeSansErreur([this] {
    if (Langue == 1) {
      BoutonCalcule(1).SetCaption("compute &P");
      EtiqProbaPredictive.SetCaption("predictive probability P");
      EtiIntervalle(1).SetCaption("&Limit");
    } else {
      BoutonCalcule(1).SetCaption("calculer &P");
      EtiqProbaPredictive.SetCaption("probabilité prédictive P");
    }
  });
  // A known effect is labelled with the true value, standardised when InferenceSur is 2; otherwise
  // the label is d0.
  Dessine(ImageEffetInitial, 1,
          effetConnu ? (InferenceSur == 1 ? NotationVraie : NotationVraie + "/¤s") : std::string("d{0"));
  Dessine(ImageEty(0), 1, variance ? "¤s" : "s{0");
  Dessine(ImageEty(1), 1, variance ? "¤s}2" : "s@2{0");
  EtapeSansErreur([&] {
    CaseOptionVariance.SetVisible(InferenceSur == 1);
    Etib.SetVisible(!effetConnu);
    EtiEty.SetVisible(!effetConnu || InferenceSur == 1);
    // Read after EtiEty has been set, as it depends on it. The degrees of freedom are needed when
    // an unknown standard deviation is entered, and also for a known standardised effect unless
    // CaseqInfini is ticked. In that second case the box shows although the standard deviation is
    // hidden.
    EtiDl.SetVisible((!qInfini && effetConnu && InferenceSur == 2) || (!variance && EtiEty.Visible()));
    TexteInitiale(1).SetVisible(true);
    // Each box follows its label, so a visibility rule has to be changed in one place.
    TexteInitiale(2).SetVisible(EtiEty.Visible());
    TexteInitiale(3).SetVisible(EtiDl.Visible());
    TexteInitiale(4).SetVisible(Etib.Visible());
  });
  EtapeSansErreur([&] {
    // Unticking runs the Click handler, which calls MiseAJour again with the new state and so
    // corrects the visibility computed above from the old tick. The second pass finds the box
    // unticked and ends there.
    if (InferenceSur == 2 && !qInfini) CaseOptionVariance.SetValue(tk::vbUnchecked);
  });
  EtapeSansErreur([this] {
    for (int i = 1; i <= 2; ++i) {
      EtiqIntervalle(i).SetVisible(InferenceSur == 2);
      TexteIntervalle(i).SetVisible(InferenceSur == 2);
    }
    CadreConclusion(1).SetVisible(true);
    CadreEnonce.SetVisible(true);
  });
}

void Varnoud::VideResultats(int16_t kind) {
  // Kind 1 clears the results for given sizes, kind 2 those of the search for a size, and 0 clears
  // both. The list and the message go in every case. The curve is hidden except for kind 2, since
  // a new target does not change it.
  EtapeSansErreur([this] { cadreListeP.SetVisible(false); });
  EtapeSansErreur([this] { Message.SetCaption(""); });
  EtapeSansErreur([this] { TexteProbaP.SetVisible(true); });
  if (kind != 2) {
    EtapeSansErreur([this] {
      TexteProbaP.SetText("");
      TexteIntervalle(1).SetText("");
      // The curve no longer matches the inputs.
      ImageCadreCourbe.SetVisible(false);
    });
  }
  if (kind != 1) {
    EtapeSansErreur([this] {
      TexteEffectifn.SetText("");
      TexteIntervalle(2).SetText("");
    });
  }
}

void Varnoud::EcritIntervalle(int16_t index, int16_t kind, double value, int16_t decimals) {
  // The English word is the French one plus "ty". For the value 1.5, kind 0 gives "[1.5,infinity["
  // and kinds 2 and 3 give "[-1.5,1.5]"; another kind returns before the box is written.
  const std::string v = FormateNombre(value, decimals), s = Langue == 1 ? "ty" : "";
  std::string texte;
  switch (kind) {
    case 0: texte = "[" + v + ",infini" + s + "["; break;
    case 1: texte = "]-infini" + s + "," + v + "]"; break;
    case 2:
    case 3: texte = "[-" + v + "," + v + "]"; break;
    default: return;
  }
  TexteIntervalle(index).SetText(texte);
}

void Varnoud::SelectionneTexte(tk::Control& control) {
  EtapeSansErreur([&] {
    // Text boxes and combo boxes have separate selection methods, hence the two casts; another
    // type of control is left as it is.
    if (auto* box = dynamic_cast<tk::TextBox*>(&control)) {
      box->SetSelStart(0);
      box->SetSelLength(int(box->Text().size()));
    } else if (auto* list = dynamic_cast<tk::ComboBox*>(&control)) {
      list->SetSelStart(0);
      list->SetSelLength(int(list->Text().size()));
    }
  });
}

// ---- Stored values and shown forms ----

double Varnoud::LitTag(tk::TextBox& box) {
  // The stored text passes through a scratch box so that it is read by the same rules as a typed
  // box. The previous text of TexteTempo is lost.
  TexteTempo.SetText(box.Tag());
  return LitNombre(TexteTempo);
}

void Varnoud::AfficheForme(bool ecartType, int i) {
  EtapeSansErreur([&] {
    // Rewrites the shown text and leaves Tag alone. With 0.5 stored, form 0 shows 0.5, form 1
    // shows 0.25 and form 2 shows 4; a stored 0 has no inverse, so form 2 then keeps the text.
    // Writing the box raises Change, which clears the results.
    tk::TextBox& box = TexteInitiale(ecartType ? 2 : 4);
    const double v = LitTag(box);
    if (i == 0) box.SetText(FormateNombreLibre(v));
    else if (i == 1) box.SetText(FormateNombre(v * v, -20));
    else if (v != 0) box.SetText(FormateNombre(1 / (v * v), -20));
  });
}

void Varnoud::TexteInitiale_LostFocus(int i) {
  // The flag is set by a change in any of the four boxes, so leaving an untouched box does not
  // derive its Tag again from a rounded text.
  if (InitialeModifiee == 0) return;
  InitialeModifiee = 0;
  if (i != 2 && i != 4) return;
  tk::TextBox& box = TexteInitiale(i);
  double w = LitNombre(box);
  // A standard deviation or b has no sign, so a negative entry is replaced by its absolute value
  // before it is stored.
  if (w < 0) {
    w = -w;
    box.SetText(FormateNombreLibre(w));
  }
  const bool carre = i == 2 ? OptionAfficheEty(1).Value() : OptionAfficheb(1).Value();
  const bool inverse = i == 4 && OptionAfficheb(2).Value();
  // Undoes the shown form. In the inverse form 4 stores 1/sqrt(4) = 0.5, and 0 stores 1e300 in
  // place of an infinite value.
  if (inverse) box.SetTag(w == 0 ? FormateNombreLibre(1e300) : FormateNombreLibre(1 / std::sqrt(w)));
  else if (carre) box.SetTag(FormateNombreLibre(std::sqrt(w)));
  else box.SetTag(box.Text());
}

// ---- Decimals, range, comparison types, readout ----

void Varnoud::Decimales_Change() {
  const std::string t1 = Decimales(1).Text(), t2 = Decimales(2).Text();
  // An unfinished entry such as "abc" is left in the box, and the earlier number of decimals stays
  // in force.
  if (!EstNumerique(t1) || !EstNumerique(t2)) return;
  try {
    DecimalesLimites = vb::CInt(vb::Val(t1));
    DecimalesProbabilites = vb::CInt(vb::Val(t2));
  } catch (const vb::RuntimeError&) {
    return;
  }
  const double m = LitNombre(Decimales(2));
  // A value outside 2 to the scroll bar's maximum becomes "2". Typing 12 first sets
  // DecimalesProbabilites to 12, then SetText("2") raises Change again and brings it to 2. The
  // comparison before SetText ends this recursion.
  std::string texte = "2";
  if (m >= 2 && m <= Ascens(2).Max()) {
    const int16_t k = vb::CInt(m);
    texte = std::to_string(k);
    EtapeSansErreur([&] { Ascens(2).SetValue(k); });
  }
  if (Decimales(2).Text() != texte) Decimales(2).SetText(texte);
}

void Varnoud::Decimales_LostFocus() {
  // A blank or unreadable text reads as 0, and is replaced here because Decimales_Change leaves it
  // alone.
  if (LitNombre(Decimales(2)) == 0) Decimales(2).SetText("2");
}

void Varnoud::CaseTable_Click() {
  const bool on = CaseTable.Value() == tk::vbChecked;
  EtapeSansErreur([&] {
    TexteEffectif(2).SetVisible(on);
    Ascenseur(2).SetVisible(on);
  });
  // An upper size already present is kept; a blank one becomes the lower size plus one, as in 10
  // giving 11.
  if (on && Trim(TexteEffectif(2).Text()).empty()) {
    TexteEffectif(2).SetText(FormateNombreLibre(LitNombre(TexteEffectif(1)) + 1));
    DonneFocus(TexteEffectif(2));
  }
  VideResultats(1);
}

void Varnoud::VoirListe_Click() {
  int16_t k = -1;
  AfficheListeAgrandie(ListeComparaisons, Langue == 1 ? "type of comparison" : "type de comparaison", "", k, 0);
  // k counts from 1, and a list closed without a choice leaves it outside the range, so the two
  // boxes keep their values.
  if (k < 1 || k > 7) return;
  Vg2.SetText(kTypes[k - 1].Vg2);
  Groupes.SetText(kTypes[k - 1].Groupes);
}

void Varnoud::Courbe_MouseMove(double X) {
  EtapeSansErreur([&] {
    // Slot 0 of the curve is unused, so the number of points is the size less one, and an empty
    // curve stops here.
    const int32_t k = int32_t(ProbabilitesCourbe.size()) - 1;
    if (k < 1) return;
    const double etendue = DernierEffectif - PremierEffectif;
    // Turns the position into a fraction of the range, with 0 for a range of no width. On 10 to
    // 14, X = 12.48 gives 0.62, which PointLu maps to point 3, that is n = 12.
    const double f = etendue > 0 ? (X - PremierEffectif) / etendue : 0;
    const int32_t j = PointLu(f, k);
    const double p = ProbabilitesCourbe[size_t(j)];
    // A negative value marks a size whose computation failed, and its P is left blank.
    const std::string t = p >= 0 ? FormateNombre(p, std::max<int16_t>(3, DecimalesProbabilites)) : "";
    // The last point need not lie on the step. From 2 to 1002 in steps of 3, point 335 would come
    // out as 2 + 334 × 3 = 1004, so the last size is used instead.
    const double n = j == k ? DernierEffectif : PremierEffectif + (j - 1) * double(PasEffectif);
    const std::string texte = "n=" + FormateNombreLibre(n) + "  P=" + t;
    Message.SetCaption(texte);
    CadreMessage.ZOrder(0);
    Courbe.SetToolTipText(texte);
  });
}

// ---- Events ----

void Varnoud::LieEvenements() {
  LoadEvent = [this] { Charge(); };
  Activate = [this] { EtapeSansErreur([this] { MiseAJourFenetreActive(*this, true); }); };
  QueryUnload = [this](int& cancel, int mode) {
    // The question is asked when the close box is used; other ways of closing pass without it.
    if (mode == tk::vbFormControlMenu && !ConfirmeFermeture("F", Caption())) cancel = 1;
  };
  UnloadEvent = [this](int&) { Decharge(); };
  KeyDown = [this](int& keyCode, int shift) {
    if (keyCode == tk::vbKeyF1) {
      SetHelpContextID(AideVarnoud);
      return;
    }
    GereToucheClavier(-1, keyCode, shift, -1);
  };
  KeyPress = [](int& key) { FiltreToucheNombre(-1, key); };
  BoutonCalcule.On(&tk::CommandButton::Click, [this](int i) { calcul(int16_t(i), 0); });
  TexteEffectif.On(&tk::TextBox::KeyDown, [this](int, int& keyCode, int) {
    if (keyCode == tk::vbKeyReturn) calcul(1, 0);
  });
  TexteP.KeyDown = [this](int& keyCode, int) {
    if (keyCode == tk::vbKeyReturn) calcul(2, 0);
  };
  // The second argument -1 asks calcul to open the enlarged plot as well, where the Compute
  // buttons pass 0.
  Courbe.Click = [this] { calcul(1, -1); };
  Message.Click = [this] { calcul(1, -1); };
  BoutonLoupe.Click = [this] { calcul(1, -1); };
  Courbe.MouseMove = [this](int, int, double X, double) { Courbe_MouseMove(X); };
  AgranditListeP.Click = [this] {
    int16_t k = -1;
    AfficheListeAgrandie(ListeP, "Table: N -> " + EtiqProbaPredictive.Caption(), "o", k, 0);
  };
  VoirListe.Click = [this] { VoirListe_Click(); };
  CaseTable.Click = [this] { CaseTable_Click(); };
  OptionDelta.On(&tk::OptionButton::Click, [this](int i) {
    VideResultats(0);
    // Set before MiseAJour, which reads it to choose the visible boxes.
    InferenceSur = int16_t(i);
    MiseAJour(1);
  });
  ImageDelta.On(&tk::PictureBox::Click, [this](int i) { OptionDelta(i).SetValue(true); });
  OptionEnonce.On(&tk::OptionButton::Click, [this](int i) {
    VideResultats(0);
    TypeEnonce = int16_t(i);
  });
  DessinConclusion.On(&tk::PictureBox::Click, [this](int i) { OptionEnonce(i).SetValue(true); });
  CaseOptionEffetConnu.Click = [this] {
    VideResultats(0);
    MiseAJour(1);
  };
  CaseOptionVariance.Click = [this] {
    VideResultats(0);
    // With the inference on the effect, CaseqInfini requires the known variance, so removing one
    // removes the other. The handler of CaseqInfini keeps the same rule in the other direction.
    if (InferenceSur == 1 && CaseqInfini.Value() == tk::vbChecked && CaseOptionVariance.Value() == tk::vbUnchecked)
      CaseqInfini.SetValue(tk::vbUnchecked);
    MiseAJour(1);
  };
  CaseqInfini.Click = [this] {
    if (CaseqInfini.Value() == tk::vbChecked) CaseOptionVariance.SetValue(tk::vbChecked);
    else if (InferenceSur == 2) CaseOptionVariance.SetValue(tk::vbUnchecked);
  };
  // The designed choice writes no box.
  OptionAfficheEty.On(&tk::OptionButton::Click, [this](int i) {
    if (!loading() && OptionAfficheEty(i).Value()) AfficheForme(true, i);
  });
  OptionAfficheb.On(&tk::OptionButton::Click, [this](int i) {
    if (!loading() && OptionAfficheb(i).Value()) AfficheForme(false, i);
  });
  TexteInitiale.On(&tk::TextBox::Change, [this](int) {
    // Marks the boxes as modified for TexteInitiale_LostFocus, which stores nothing without this
    // flag.
    InitialeModifiee = -1;
    VideResultats(0);
  });
  TexteInitiale.On(&tk::TextBox::LostFocus, [this](int i) { TexteInitiale_LostFocus(i); });
  for (tk::TextBox* b : {&Vg2, &TexteX, &Groupes}) b->Change = [this] { VideResultats(0); };
  Gamma.Change = [this] { VideResultats(0); };
  Gamma.Click = [this] { VideResultats(0); };
  // A size affects the probability results, and the target affects the search result, so each
  // clears its own side and keeps the other.
  TexteEffectif.On(&tk::TextBox::Change, [this](int) { VideResultats(1); });
  TexteP.Change = [this] { VideResultats(2); };
  TexteP.Click = [this] { VideResultats(2); };
  Ascenseur.On(&tk::HScrollBar::Change, [this](int i) {
    if (i == 0) {
      IncrementeParAscenseur(Ascenseur(0), Groupes, 0);
      return;
    }
    IncrementeParAscenseur(Ascenseur(i), TexteEffectif(i), 0);
    // Using the stepper of the upper size implies a range. The size is written before the tick,
    // because CaseTable_Click fills in a blank box.
    if (i == 2) CaseTable.SetValue(tk::vbChecked);
  });
  Decimales.On(&tk::TextBox::Change, [this](int i) {
    if (i == 2) Decimales_Change();
  });
  Decimales.On(&tk::TextBox::LostFocus, [this](int i) {
    if (i == 2) Decimales_LostFocus();
  });
  Ascens.On(&tk::HScrollBar::LostFocus, [this](int) { Decimales_LostFocus(); });
  // Goes through the text box, so Decimales_Change applies its limits to scrolled values too.
  // Scroll is bound as well as Change to follow the bar while it is dragged.
  Ascens.On(&tk::HScrollBar::Change, [this](int i) { Decimales(2).SetText(std::to_string(Ascens(i).Value())); });
  Ascens.On(&tk::HScrollBar::Scroll, [this](int i) { Decimales(2).SetText(std::to_string(Ascens(i).Value())); });
  // These build a handler for one control held by reference. The controls belong to the window, as
  // do the handlers, so the references last as long as they are used.
  auto selection = [this](tk::Control& c) { return [this, &c] { SelectionneTexte(c); }; };
  auto operation = [](tk::Control& c) {
    return [&c](tk::Control&, double, double) { AppliqueOperation(c, -1); };
  };
  TexteInitiale.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneTexte(TexteInitiale(i)); });
  TexteEffectif.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneTexte(TexteEffectif(i)); });
  Decimales.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneTexte(Decimales(i)); });
  TexteInitiale.On(&tk::TextBox::DragDrop,
                   [this](int i, tk::Control&, double, double) { AppliqueOperation(TexteInitiale(i), -1); });
  TexteEffectif.On(&tk::TextBox::DragDrop,
                   [this](int i, tk::Control&, double, double) { AppliqueOperation(TexteEffectif(i), -1); });
  for (tk::Control* c : std::initializer_list<tk::Control*>{&TexteP, &Gamma, &TexteX, &Vg2, &Groupes}) {
    c->GotFocus = selection(*c);
    c->DragDrop = operation(*c);
  }
  BoutonFermer.Click = [this] { DechargeFeuille(*this); };
}

void InstalleFenetresEffectifs() {
  // Must run before the collection has to build a window; after that, the collection owns what the
  // factory returns.
  FenetresEffectifs.Fabrique = [] { return std::make_unique<Varnoud>(); };
}
