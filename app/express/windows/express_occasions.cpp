// Page 7 of the Zadovud window: the ranks of the occasions checked in their
// list, the counts and default names, the occasion factors with their
// letters, names and the structures dragged from the templates, the labels
// box that grows while edited, and the tool tips that quote the counts.
#include <cmath>

#include "app/express/dictionary.h"
#include "app/express/object_lists.h"
#include "app/express/occasions.h"
#include "app/express/windows/express_boxes.h"
#include "app/express/windows/express_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;
using express::kJaune;

namespace {

// A count as an integer, halves to even; 0 when it cannot be one.
int32_t Entier(double x) { return std::fabs(x) < 2147483647.0 ? vb::CLng(x) : 0; }

}  // namespace

void FExpress::VideOFacteurs(bool ClearListe) {
  if (ClearListe) {
    EtapeSansErreur([this] { ListeO.Clear(); });
  } else {
    for (int i = 0; i < ListeO.ListCount(); ++i) EtapeSansErreur([&] { ListeO.SetSelected(i, false); });
  }
  EtapeSansErreur([this] { TxtRangsOccasions.SetText(""); });
  EtapeSansErreur([this] { TxtOccasions.SetText("1"); });
  EtapeSansErreur([this] { TxtVariables(1).SetText("1"); });
  EtapeSansErreur([this] { TxtVariables(2).SetText("0"); });
  for (tk::TextBox* b : {&TxtOPoids, &TxtLabelsOccasions, &TxtNomsVariables(1), &TxtNomsVariables(2)})
    EtapeSansErreur([b] { b->SetText(""); });
  EtapeSansErreur([this] { CaseONoms.SetValue(tk::vbUnchecked); });
  EtapeSansErreur([this] { CasePoidsOccasions.SetValue(tk::vbUnchecked); });
  for (int i = 1; i <= 8; ++i)
    for (tk::ControlArray<tk::TextBox>* b : {&TxtLO, &TxtOStructure, &TxtNomsOccasions})
      EtapeSansErreur([&] { (*b)(i).SetText(""); });
}

void FExpress::InitVoirOccasions() {
  EtapeSansErreur([this] { ChangerTabs(false); });
  const int k = (CaseSauvegarde(0).Value() == tk::vbChecked ? 1 : 0) +
                (CaseTransformations(0).Value() == tk::vbChecked ? 1 : 0);
  EtapeSansErreur([&] { CFenetre.SetSelectedTab(5 + k); });
  EtapeSansErreur([this] { DonneFocus(TxtRangsOccasions); });
}

std::string FExpress::ChercheLettreLibreO() {
  std::vector<std::string> lettres;
  for (int i = 1; i <= 8; ++i)
    if (!Trim(TxtLO(i).Text()).empty() && !Trim(TxtOStructure(i).Text()).empty())
      lettres.push_back(Trim(TxtLO(i).Text()));
  return LettreLibre(lettres, 'O');
}

void FExpress::DeposeGabarit(int i, tk::Control& source) {
  EtapeSansErreur([&] { source.Drag(0); });
  int32_t n = 0;
  EtapeSansErreur([&] { n = Entier(vb::Val(TxtOccasions.Text())); });
  if (n == 0) return;
  const StructureGabarit g = StructureDuGabarit(DefautGlisse, n);
  if (g.impair) {
    AfficheMessageFichier(405, 22, "", "");
    return;
  }
  if (!g.structure) return;
  EtapeSansErreur([&] { TxtOStructure(i).SetText(*g.structure); });
  if (!TxtLO(i).Text().empty()) return;
  EtapeSansErreur([&] {
    const std::string nom = TxtNomsOccasions(i).Text();
    if (CaseONoms.Value() == tk::vbChecked && !nom.empty()) TxtLO(i).SetText(nom.substr(0, 1));
    else TxtLO(i).SetText(ChercheLettreLibreO());
  });
}

void FExpress::ClicListeO(int index) {
  tk::DoEvents();
  if (IgnoreClicListeO) return;
  if (!ListeO.Tag().empty()) {
    ListeO.SetTag("");
    return;
  }
  const int r = index + 1;
  std::string e;
  EtapeSansErreur([&] { e = ListeO.List(index); });
  const char c = e.empty() ? '\0' : e[0];
  if (e.empty() || c == 'L' || c == 'F') {
    EtapeSansErreur([&] { ListeO.SetSelected(index, false); });
    return;
  }
  if (c == '$') {
    // Unchecking it again runs this handling once more: that one says nothing.
    if (!ListeO.Selected(index)) return;
    AfficheMessageFichier(712, 22, e, "");
    EtapeSansErreur([&] { ListeO.SetSelected(index, false); });
    return;
  }
  EtapeSansErreur([&] { BasculeNumeroTexte(ListeO, TxtRangsOccasions, index, std::to_string(r)); });
  EtapeSansErreur([this] {
    const int32_t compte = CompteRangs(TxtRangsOccasions.Text());
    if (LitNombre(TxtVariables(1).Text()) <= 1 && LitNombre(TxtVariables(2).Text()) == 0)
      TxtOccasions.SetText(std::to_string(compte));
  });
}

void FExpress::BasculeNumeroTexte(tk::ListBox& Liste, tk::TextBox& Texte, int Index, const std::string& Numero) {
  bool selectionne = false;
  EtapeSansErreur([&] { selectionne = Liste.Selected(Index); });
  const std::string s = BasculeNumero(Texte.Text(), Numero, selectionne);
  EtapeSansErreur([&] { Texte.SetText(s); });
  EtapeSansErreur([&] { Texte.SetSelStart(int(tk::Q(s).size())); });
}

void FExpress::ComptesEtNomsVariables(int i) {
  tk::TextBox& b = TxtVariables(i);
  if (vb::Val(b.Text()) == 0 || Trim(b.Text()).empty()) b.SetText(i == 1 ? "1" : "0");
  const int32_t a = Entier(LitNombre(TxtVariables(1).Text()));
  if (i == 1 && Trim(TxtNomsVariables(1).Text()).empty()) TxtNomsVariables(1).SetText(NomsVariablesDefaut(a));
  const int32_t bc = Entier(LitNombre(TxtVariables(2).Text()));
  if (i == 2 && Trim(TxtNomsVariables(2).Text()).empty() && bc > 0)
    TxtNomsVariables(2).SetText(NomsCovariablesDefaut(bc));
}

void FExpress::LieEvenementsOccasions() {
  auto jamaisZero = [this] {
    if (vb::Val(TxtOccasions.Text()) == 0) TxtOccasions.SetText("1");
  };
  TxtOccasions.Change = jamaisZero;
  TxtOccasions.LostFocus = jamaisZero;
  TxtOccasions.GotFocus = [this] { SelectionneTout(TxtOccasions); };
  AscensO.On(&tk::VScrollBar::Change, [this](int k) {
    if (k == 2 || k == 3) IncrementeParAscenseur(AscensO(k), TxtVariables(k - 1), 0);
    else if (k == 4) IncrementeParAscenseur(AscensO(4), TxtOccasions, 1);
  });
  AscensO.On(&tk::VScrollBar::LostFocus, [this](int k) {
    if (k == 2 || k == 3) ComptesEtNomsVariables(k - 1);
  });
  TxtVariables.On(&tk::TextBox::Change, [this](int) {
    if (vb::Val(TxtVariables(1).Text()) == 0) TxtVariables(1).SetText("1");
  });
  TxtVariables.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneTout(TxtVariables(i)); });
  TxtVariables.On(&tk::TextBox::LostFocus, [this](int i) { ComptesEtNomsVariables(i); });
  auto filtreNom = [](int& key) { key = FiltreToucheNom(key, -1, 0, 0); };
  TxtNomsVariables.On(&tk::TextBox::KeyPress, [filtreNom](int, int& key) { filtreNom(key); });
  TxtNomsVariables.On(&tk::TextBox::MouseMove, [this](int i, int, int, double, double) {
    TxtNomsVariables(i).SetToolTipText(InfoBulleNomsVariables(i, TxtVariables(i).Text()));
  });

  // The labels box grows while it is edited.
  tk::TextBox& labels = TxtLabelsOccasions;
  labels.KeyPress = filtreNom;
  labels.MouseMove = [this](int, int, double, double) {
    TxtLabelsOccasions.SetToolTipText(InfoBulleLabelsOccasions(TxtOccasions.Text()));
  };
  labels.GotFocus = [this] { AgranditZoneTexte(TxtLabelsOccasions); };
  labels.Click = [this] {
    tk::TextBox& b = TxtLabelsOccasions;
    b.SetSelLength(0);
    if (!b.Tag().empty()) b.SetSelStart(int(vb::Val(b.Tag())));
    b.SetTag("");
  };
  labels.Change = [this] {
    tk::TextBox& b = TxtLabelsOccasions;
    const bool jaune = express::Deborde(b) || EtiLabelsOccasions.Height() > 500 || express::ASautLigne(b.Text());
    EtapeSansErreur([&] { b.SetBackColor(jaune ? kJaune : tk::kWindowBackground); });
  };
  auto perdFocus = [this] {
    tk::TextBox& b = TxtLabelsOccasions;
    EtapeSansErreur([&] { EtiLabelsOccasions.SetHeight(TxtLG(1).Height()); });
    EtapeSansErreur([&] { b.SetHeight(TxtLG(1).Height()); });
    EtapeSansErreur([&] { EtiLabelsOccasions.SetLeft(CadreLabelsOccasions.Left() + 550); });
    EtapeSansErreur([&] {
      const std::string propre = NettoieListeVirgules(b.Text());
      if (propre != b.Text()) b.SetText(propre);
    });
    EtapeSansErreur([&] {
      if (!express::Deborde(b, b.Text(), 200)) b.SetBackColor(tk::kWindowBackground);
    });
  };
  labels.LostFocus = perdFocus;
  labels.KeyDown = [this, perdFocus](int& key, int) {
    if (key == tk::vbKeyEscape) return perdFocus();
    if (express::Deborde(TxtLabelsOccasions) || key == tk::vbKeyReturn) {
      EtapeSansErreur([this] { EtiLabelsOccasions.SetHeight(1050); });
      EtapeSansErreur([this] { TxtLabelsOccasions.SetHeight(1050); });
    }
    EtapeSansErreur([this] { CadreOccasions.ZOrder(0); });
    EtapeSansErreur([this] { EtiLabelsOccasions.ZOrder(0); });
  };

  // The list of objects and the ranks.
  ListeO.ItemCheck = [this](int index) { ClicListeO(index); };
  ListeO.KeyDown = [this](int& key, int) {
    // Enter toggles the current entry as Space does.
    if (key != tk::vbKeyReturn) return;
    key = 0;
    const int i = ListeO.ListIndex();
    if (i >= 0) EtapeSansErreur([&] { ListeO.SetSelected(i, !ListeO.Selected(i)); });
  };
  ListeO.GotFocus = [this] { ListeO.SetBackColor(kJaune); };
  ListeO.LostFocus = [this] { ListeO.SetBackColor(tk::kWindowBackground); };
  BoutonTous.Click = [this] {
    VideOFacteurs(false);
    for (int i = 0; i < ListeO.ListCount(); ++i) EtapeSansErreur([&] { ListeO.SetSelected(i, true); });
  };
  EffaceO.Click = [this] { VideOFacteurs(false); };
  TxtRangsOccasions.Change = [this] { TxtRangsOccasions.SetTag(" "); };
  TxtRangsOccasions.GotFocus = [this] { SelectionneTout(TxtRangsOccasions); };
  TxtRangsOccasions.LostFocus = [this] {
    if (TxtRangsOccasions.Tag().empty()) return;
    TxtRangsOccasions.SetTag("");
    CocherListe(TxtRangsOccasions.Text(), ListeO);
  };
  TxtRangsOccasions.MouseMove = [this](int, int, double, double) {
    TxtRangsOccasions.SetToolTipText(
        InfoBulleRangsOccasions(TxtOccasions.Text(), TxtVariables(1).Text(), TxtVariables(2).Text()));
  };

  // The templates and the occasion factors.
  Defaut.On(&tk::Label::MouseDown, [this](int i, int, int, double, double) {
    DefautGlisse = int16_t(i);
    Defaut(i).Drag(1);
  });
  for (tk::ControlArray<tk::TextBox>* cibles : {&TxtOStructure, &TxtLO})
    cibles->On(&tk::TextBox::DragDrop, [this](int i, tk::Control& source, double, double) { DeposeGabarit(i, source); });
  TxtOStructure.On(&tk::TextBox::GotFocus, [this](int i) { SelectionneTout(TxtOStructure(i)); });
  TxtOStructure.On(&tk::TextBox::MouseMove, [this](int i, int, int, double, double) {
    TxtOStructure(i).SetToolTipText(
        InfoBulleStructure(TxtOccasions.Text(), TxtVariables(1).Text(), TxtVariables(2).Text()));
  });
  LieBoitesLettres(TxtLO, [this](int i) {
    if (Trim(TxtNomsOccasions(i).Text()).empty()) TxtNomsOccasions(i).SetText(TxtLO(i).Text());
  });
  TxtNomsOccasions.On(&tk::TextBox::KeyPress, [](int, int& key) {
    if (key >= 'a' && key <= 'z') key -= 32;
    key = FiltreToucheNom(key, 0, 0, 0);
    FiltreToucheNombre(0, key);
  });
  CaseONoms.Click = [this] {
    ExpressModifie = true;
    const bool noms = CaseONoms.Value() == tk::vbChecked;
    const int w = noms ? TxtNomsOccasions(1).Width() : 0;
    for (int i = 1; i <= 8; ++i) {
      EtapeSansErreur([&] { TxtNomsOccasions(i).SetLeft(EtiOF(i).Width() - TxtNomsOccasions(i).Width()); });
      EtapeSansErreur([&] { TxtOStructure(i).SetWidth(EtiOF(i).Width() - w - TxtOStructure(i).Left()); });
      EtapeSansErreur([&] { TxtNomsOccasions(i).SetVisible(noms); });
    }
  };
  CasePoidsOccasions.Click = [this] {
    ExpressModifie = true;
    TxtOPoids.SetVisible(CasePoidsOccasions.Value() == tk::vbChecked);
  };
}
