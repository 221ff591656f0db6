#include "app/mainwindow/notation_dialog.h"

#include "app/mainwindow/options.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/settings.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

constexpr int kA = 97, kD = 100, kK = 107, kY = 121, kZ = 122;

std::string Lettre(int code) { return std::string(1, char(code)); }

// The code of the letter a list shows; the lists always hold a selection.
int16_t Choisie(tk::ListBox& list) { return int16_t(kA + std::max(0, list.ListIndex())); }

}  // namespace

FeuilleNotations& DialogueNotations() {
  static FeuilleNotations dialog;
  return dialog;
}

FeuilleNotations::FeuilleNotations() : Form("FeuilleNotations") {
  LoadEvent = [this] { TextesFeuilleNotations(*this); };
  UnloadEvent = [this](int&) { Ferme(); };
  Liste.On(&tk::ListBox::Click, [this](int) { ListeClick(); });
  OptionNotations.On(&tk::OptionButton::Click, [this](int i) { OptionNotationsClick(i); });
  OK.Click = [this] { Unload(); };
}

void FeuilleNotations::Design() {
  SetFixedBorder(true);
  SetShowInTaskbar(false);
  Move(0, 0, 6120, 4650);
  SetCaption("notations");

  CadreNotations.Load(1).Move(120, 60, 5760, 660);
  CadreNotations(1).SetCaption("");
  for (int i : {0, 1}) {
    tk::OptionButton& o = OptionNotations.Load(i);
    o.Move(240 + 2760 * i, 260, 2500, 300);
    o.SetContainer(CadreNotations(1));
  }
  OptionNotations(0).SetCaption("&Nos notations");
  OptionNotations(1).SetCaption("&Vos notations");

  EtiEff.Load(0).Move(120, 840, 5760, 300);
  EtiEff(0).SetAlignment(tk::vbCenter);
  EtiEff(0).SetCaption("Effet à 1 degré de liberté");
  const char* rows[] = {"", "&Observé", "&Vrai", "&Déviation"};
  for (int i = 1; i <= 3; ++i) {
    const int left = 120 + 1440 * (i - 1);
    tk::Label& title = EtiEff.Load(i);
    title.Move(left, 1200, 1320, 300);
    title.SetAlignment(tk::vbCenter);
    title.SetCaption(rows[i]);
    tk::ListBox& list = Liste.Load(i);
    list.Move(left, 1530, 1320, 2100);
    tk::Label& shown = EtiEffet.Load(i);
    shown.Move(left, 3690, 1320, 450);
    shown.SetAlignment(tk::vbCenter);
    const bool symbol = i > 1;
    for (tk::Control* c : {static_cast<tk::Control*>(&list), static_cast<tk::Control*>(&shown)}) {
      c->SetFontName(symbol ? "Symbol" : "MS Sans Serif");
      c->SetFontSize(symbol ? 14.25 : 13.5);
    }
  }
  EtiEff.Load(4).Move(4440, 1530, 1440, 300);
  EtiEff(4).SetAlignment(tk::vbCenter);

  ImageCadreOK.Move(4440, 3300, 1440, 840);
  ImageCadreOK.SetBorderStyle(0);
  OK.Move(120, 120, 1200, 600);
  OK.SetContainer(ImageCadreOK);
  OK.SetCaption("&OK");
  OK.SetDefault(true);
}

void FeuilleNotations::InitialiseNotations(tk::Form& F, const std::string& C) {
  EtapeSansErreur([&] {
    Move(F.Left(), F.Top());
    SetCaption(C);
    SetIcon(F.Icon());
  });
  const int16_t defaut = int16_t(NotationsUtilisateur != 0 ? kK : kD);
  // The lists hold a to z only: a stored letter outside them takes the default.
  auto garde = [&](int16_t& lettre) {
    if (lettre == 0 || lettre < kA || lettre > kZ) lettre = defaut;
  };
  garde(LettreEffetObserve);
  garde(LettreEffetVrai);
  LettreEcart = kZ;
  for (int i = 1; i <= 3; ++i) {
    Liste(i).Clear();
    for (int c = kA; c <= kZ; ++c) Liste(i).AddItem(Lettre(c));
  }
  // Each selection runs the lists' rule, as a click does.
  const int16_t lettres[] = {LettreEffetObserve, LettreEffetVrai, LettreEcart};
  for (int i = 1; i <= 3; ++i) EtapeSansErreur([&] { Liste(i).SetListIndex(lettres[i - 1] - kA); });
  EtapeSansErreur([&] { OptionNotations(NotationsUtilisateur).SetValue(true); });
}

void FeuilleNotations::ListeClick() {
  const int n = Liste(1).ListIndex(), t = Liste(2).ListIndex(), e = Liste(3).ListIndex();
  const bool nos = n == kD - kA && t == kD - kA && e == kZ - kA;
  OptionNotations(nos ? 0 : 1).SetValue(true);
  // The deviation letter never equals the true-effect letter.
  if (t >= 0 && t == e) Liste(3).SetListIndex(e == kZ - kA ? kY - kA : e + 1);
  for (int i = 1; i <= 3; ++i) EtiEffet(i).SetCaption(Liste(i).Text());
}

void FeuilleNotations::OptionNotationsClick(int index) {
  if (index != 0) return;
  LettreEcart = kZ;
  LettreEffetObserve = kD;
  LettreEffetVrai = kD;
  Liste(1).SetListIndex(kD - kA);
  Liste(2).SetListIndex(kD - kA);
  Liste(3).SetListIndex(kZ - kA);
}

void FeuilleNotations::Ferme() {
  LettreEffetObserve = Choisie(Liste(1));
  LettreEffetVrai = Choisie(Liste(2));
  LettreEcart = Choisie(Liste(3));
  NotationsUtilisateur = LettreEffetObserve == kD && LettreEffetVrai == kD && LettreEcart == kZ ? 0 : 1;
  auto save = [](const char* key, int value) {
    EtapeSansErreur([&] { tk::SaveSetting("Options", key, std::to_string(value)); });
  };
  save("ON", NotationsUtilisateur);
  save("Qd", LettreEffetObserve);
  save("QT", LettreEffetVrai);
  save("Qc", LettreEcart);
}
