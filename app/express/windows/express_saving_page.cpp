// Pages 4 and 5 of the Zadovud window: the twin switches that show their
// tabs, the objects to save ticked in their list or typed, the save files,
// and the object names and statement templates inserted into the
// transformations text.
#include "app/express/dictionary.h"
#include "app/express/windows/express_boxes.h"
#include "app/express/windows/express_window.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/file_operations.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

const std::string kBlancs(20, ' ');

std::string Modele(int k) {
  switch (k) {
    case 1: return "DO_  a = b > c : d;\r\n" + kBlancs + ";\r\nENDDO";
    case 2: return "IF (" + kBlancs + ") THEN\r\n" + kBlancs + ";\r\nENDIF";
    case 3: return "IF (" + kBlancs + ") THEN\r\n" + kBlancs + ";\r\n  ELSE\r\n" + kBlancs + ";\r\nENDIF";
    default: return {};
  }
}

}  // namespace

void FExpress::CaseSauvegarde_Click(int index) {
  ExpressModifie = true;
  CaseSauvegarde(1 - index).SetValue(CaseSauvegarde(index).Value());
  ChangerTabs(true);
}

void FExpress::CaseTransformations_Click(int index) {
  ExpressModifie = true;
  CaseTransformations(1 - index).SetValue(CaseTransformations(index).Value());
  ChangerTabs(true);
  // Without transformations there is no added object.
  if (CaseTransformations(index).Value() != tk::vbChecked) TxtObjets(2).SetText("0");
}

void FExpress::InsereTransformation(const std::string& texte) {
  tk::RichTextBox& t = TexteTransformations;
  EtapeSansErreur([&] {
    const int p = t.SelStart();
    t.SetSelText(" ");
    t.SetSelStart(p);
    t.SetSelLength(1);
    t.SetSelText(texte);
    t.SetSelLength(0);
  });
  DonneFocus(t);
}

void FExpress::LieEvenementsSauvegardes() {
  CaseSauvegarde.On(&tk::CheckBox::Click, [this](int index) { CaseSauvegarde_Click(index); });
  CaseTransformations.On(&tk::CheckBox::Click, [this](int index) { CaseTransformations_Click(index); });
  BoutonChoisirFichierSauvegarde.On(&tk::CommandButton::Click, [this](int i) {
    const std::string path =
        ChoisitFichier(DossiersSauvegarde[size_t(i)], FichiersSauvegarde[size_t(i)], int16_t(i + 7), "S", "S");
    if (path.empty()) return;
    FichiersSauvegarde[size_t(i)] = path;
    DossiersSauvegarde[size_t(i)] = ExtraitDossier(path);
    TexteFichierSauvegarde(i).SetText(path);
  });
  BoutonTousSauvegarde.Click = [this] {
    for (int i = 0; i < ListeSauve.ListCount(); ++i) EtapeSansErreur([&] { ListeSauve.SetSelected(i, true); });
  };
  ListeSauve.ItemCheck = [this](int k) {
    // The checks that CocherListe makes follow the text; they do not edit it.
    if (IgnoreClicListeO) return;
    if (!ListeSauve.Tag().empty()) {
      ListeSauve.SetTag("");
      return;
    }
    EtapeSansErreur([&] { BasculeNumeroTexte(ListeSauve, TexteObjetsSauvegarde, k, std::to_string(k + 1)); });
  };
  TexteObjetsSauvegarde.Change = [this] { TexteObjetsSauvegarde.SetTag(" "); };
  TexteObjetsSauvegarde.GotFocus = [this] { SelectionneTout(TexteObjetsSauvegarde); };
  TexteObjetsSauvegarde.LostFocus = [this] {
    if (TexteObjetsSauvegarde.Tag() != " ") return;
    TexteObjetsSauvegarde.SetTag("");
    CocherListe(TexteObjetsSauvegarde.Text(), ListeSauve);
  };
  TexteObjetsSauvegarde.MouseMove = [this](int, int, double, double) {
    TexteObjetsSauvegarde.SetToolTipText("liste des numéros des objets à sauvegarder séparés par une virgule");
  };
  // Our lists run Click only when their item changes: the entry is let go
  // once inserted, so that the same entry can be clicked again.
  ListeTrans.Click = [this] {
    const int k = ListeTrans.ListIndex();
    if (k < 0) return;
    std::string nom;
    EtapeSansErreur([&] { nom = NomEntree(ListeTrans.List(k)); });
    InsereTransformation(nom);
    EtapeSansErreur([this] { ListeTrans.SetListIndex(-1); });
  };
  ListeTransfo.Click = [this] {
    const int k = ListeTransfo.ListIndex();
    if (k < 0) return;
    InsereTransformation(Modele(k + 1));
    EtapeSansErreur([this] { ListeTransfo.SetListIndex(-1); });
  };
  for (tk::ListBox* l : {&ListeTrans, &ListeTransfo}) {
    l->GotFocus = [l] { l->SetBackColor(express::kJaune); };
    l->LostFocus = [l] { l->SetBackColor(tk::kWindowBackground); };
  }
}
