/*
 * Turns a file of numbers into the texts of a group window's boxes, through a dialog where the
 * user picks the objects that define groups and those that are observations. Opening it reads the
 * file into a preview and proposes an object count; the preview is then cut into that many
 * entries, offered in two parallel tick lists. The ticks keep two counts and two summary boxes up
 * to date, and confirming reads the file again and writes the groups out. Changing the object
 * count hides the lists until they are rebuilt, because their entries belong to the old count.
 */
#include "app/groups/windows/data_format_import.h"

#include <cmath>

#include "app/data/data_format.h"
#include "app/groups/group_import.h"
#include "app/groups/windows/group_window.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/text_loading.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

FormatZEP::FormatZEP() : Form("FormatZEP", tk::FormKind::Dialog) { LieEvenements(); }

void FormatZEP::Design() {
  SetKeyPreview(true);
  SetFixedBorder(true);
  Move(0, 0, 9000, 6900);
  SetCaption("Format ZEP");
  Texte.Move(120, 120, 8640, 2400);
  Texte.SetScrollBars(3);
  CadreNombreObjets.Move(120, 2700, 2000, kBoite);
  CadreNombreObjets.SetCaption(" &Nombre d'objets");
  Nombre.Move(2150, 2640, 900, 360);
  Nombre.SetFontSize(12);
  Nombre.SetFontBold(true);
  Ascens.Move(3050, 2640, 400, 360);
  // The scroll bar serves as a pair of arrows: it rests at 0, a click takes it to -1 or 1, and
  // Ascens_Change puts it back.
  Ascens.SetMin(-1);
  Ascens.SetMax(1);
  Ascens.SetValue(0);
  FaitListe.Move(3700, 2640, 1800, 380);
  FaitListe.SetCaption("&Choisir les objets");
  BoutonAide.Move(5600, 2640, 1500, 380);
  BoutonAbandon.Move(7200, 2640, 1560, 380);
  BoutonAbandon.SetCaption("&Annuler");

  CadreListes.Move(120, 3150, 8640, 3300);
  Place(EtiListe, CadreListes, 120, 250, 8400, 240);
  // Index 1 is the factor side and index 2 the occasion side in all three control arrays; the
  // second frame starts at 120 + 3520 = 3640.
  for (int i = 1; i <= 2; ++i) {
    Place(CadreObjets.Load(i), CadreListes, 120 + 3520 * (i - 1), 600, 3400, 2600);
    Place(Liste.Load(i), CadreObjets(i), 120, 280, 3160, 1800);
    Liste(i).SetStyle(1);
    Place(Choix.Load(i), CadreObjets(i), 120, 2180, 3160, kBoite);
    Choix(i).SetLocked(true);
    Choix(i).SetBackColor(tk::RGB(255, 255, 192));
  }
  CadreObjets(1).SetCaption("g&Facteurs");
  CadreObjets(2).SetCaption("occa&Sions");
  Place(Go, CadreListes, 7200, 2700, 1300, 380);
  Go.SetCaption("o&K");
  // The o&K button sits in this frame, so it stays out of reach until FaitListe_Click has filled
  // the lists.
  CadreListes.SetVisible(false);
}

void FormatZEP::LieEvenements() {
  LoadEvent = [this] {
    if (Langue == 1) EtapeSansErreur([this] { TextesFormatZEP(*this); });
    EtapeSansErreur([this] { BoutonAide.SetCaption(FenetreMdi().M_Aide(1).Tag()); });
    EtapeSansErreur([this] { PlaceFeuille(*this); });
    EtapeSansErreur([this] { AppliquePoliceFixe(Texte); });
  };
  Activate = [this] {
    // The length is only noted while the file is read; the message waits until the dialog is
    // active, which then closes as a cancel.
    if (!TexteTropLong) return;
    AfficheMessageNumero(8, 0, "", Fichier);
    Abandonne();
  };
  KeyDown = [this](int& keyCode, int shift) {
    if (keyCode == tk::vbKeyF1) {
      SetHelpContextID(kAideStructureGroupes);
      return;
    }
    if (keyCode == tk::vbKeyReturn) {
      if (ActiveControl() == &Nombre) {
        // The key is used up here, so that Enter in the count box acts as the &Choisir button and
        // does nothing more.
        keyCode = 0;
        FaitListe_Click();
        return;
      }
      // Enter in a list toggles the tick of its current entry, as the space key does.
      for (int i = 1; i <= 2; ++i)
        if (ActiveControl() == &Liste(i)) {
          const int k = Liste(i).ListIndex();
          if (k >= 0) Liste(i).SetSelected(k, !Liste(i).Selected(k));
          keyCode = 0;
          return;
        }
    }
    GereToucheClavier(0, keyCode, shift, 0);
  };
  KeyPress = [](int& key) { FiltreToucheNombre(0, key); };
  // The preview has to stay as it was read, because FaitListe_Click takes the entries from its
  // text.
  Texte.KeyPress = [](int& key) { key = 0; };
  Nombre.Change = [this] { Nombre_Change(); };
  Ascens.Change = [this] { Ascens_Change(); };
  FaitListe.Click = [this] { FaitListe_Click(); };
  Liste.On(&tk::ListBox::ItemCheck, [this](int i, int) { Liste_ItemCheck(i); });
  Go.Click = [this] { Go_Click(); };
  BoutonAbandon.Click = [this] { Abandonne(); };
  BoutonAide.Click = [] { AfficheAide(1, kAideStructureGroupes); };
}

void FormatZEP::InitialiseFormatZEP(kgroupes& Feuille, const std::string& LeFichier) {
  FeuilleImport = &Feuille;
  Fichier = LeFichier;
  // Loading comes first, so that the captions set below replace those of the design.
  ChargeSansErreur(*this);
  EtapeSansErreur([this] { SetCaption(Fichier); });
  EtapeSansErreur([this] {
    EtiListe.SetCaption(Langue == 1 ? "List of objects and object value for the first subject"
                                    : "Liste des objets et valeur de l'objet pour le premier sujet");
  });
  EtapeSansErreur([this] { CadreListes.SetVisible(false); });
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbHourglass); });
  ApercuImport apercu;
  try {
    apercu = LitApercuImport(LitTexteDonnees(Fichier));
  } catch (...) {
    EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
    AfficheMessageFichier(6, 0, "", Fichier);
    DechargeFeuille(*this);
    return;
  }
  // Setting the count also runs Nombre_Change, which leaves the lists hidden.
  EtapeSansErreur([&] { Nombre.SetText(std::to_string(apercu.nombres)); });
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
  EtapeSansErreur([&] { Texte.SetText(apercu.texte); });
  TexteTropLong = apercu.tropLong;
  if (apercu.nonNumerique) {
    AfficheMessageFichier(711, 0, "", Fichier);
    DechargeFeuille(*this);
    return;
  }
  // The call returns once the dialog is closed; TexteTropLong must be set before it, since
  // Activate tests it.
  AfficheFeuille(*this, 1);
}

void FormatZEP::Abandonne() {
  // The tag is written before the unloading, so that it is in place when the caller gets control
  // back.
  EtapeSansErreur([this] { FeuilleImport->BoutonOuvreGData.SetTag("n"); });
  DechargeFeuille(*this);
}

void FormatZEP::Nombre_Change() {
  for (int i = 1; i <= 2; ++i) EtapeSansErreur([this, i] { Choix(i).SetText(""); });
  EtapeSansErreur([this] { CadreListes.SetVisible(false); });
}

void FormatZEP::Ascens_Change() {
  const int pas = Ascens.Value();
  // Putting the bar back to 0 below raises Change again, and this test ends that second call. With
  // "3" in the box, a step of 1 gives "4"; with "1", a step of -1 gives 0, which is replaced by
  // "1".
  if (pas == 0) return;
  const double n = vb::Val(Nombre.Text()) + pas;
  EtapeSansErreur([this, n] { Nombre.SetText(n <= 0 ? "1" : Trim(vb::Str(n))); });
  EtapeSansErreur([this] { Ascens.SetValue(0); });
}

void FormatZEP::FaitListe_Click() {
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbHourglass); });
  NombreFacteurs = NombreOccasionsChoisies = 0;
  for (int i = 1; i <= 2; ++i) EtapeSansErreur([this, i] { Choix(i).SetText(""); });
  const double n = LitNombre(Nombre);
  if (n == 0) EtapeSansErreur([this] { Nombre.SetText("1"); });
  if (n > double(kLongueurImport)) EtapeSansErreur([this] { Nombre.SetText(std::to_string(kLongueurImport)); });
  // The count is read again from the box, since the two lines above may have corrected it: an
  // entry of 0 has become "1" and gives one object.
  const std::vector<std::string> entrees = EntreesObjets(Texte.Text(), int(std::lround(LitNombre(Nombre))));
  // Refilling the lists must not run Liste_ItemCheck; the counts and the summary boxes have
  // already been reset.
  Decoche = true;
  for (int i = 1; i <= 2; ++i)
    EtapeSansErreur([&, i] {
      Liste(i).Clear();
      for (const std::string& e : entrees) Liste(i).AddItem(e);
    });
  Decoche = false;
  // Shown last, because correcting the count above runs Nombre_Change, which hides this frame.
  EtapeSansErreur([this] { CadreListes.SetVisible(true); });
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
}

void FormatZEP::Liste_ItemCheck(int i) {
  if (Decoche) return;
  // The ticks are counted afresh at each call rather than added up, so the count cannot drift from
  // what the list shows.
  auto Coches = [this, i] {
    int compte = 0, dernier = -1;
    for (int k = 0; k < Liste(i).ListCount(); ++k)
      if (Liste(i).Selected(k)) {
        ++compte;
        dernier = k;
      }
    return std::pair{compte, dernier};
  };
  auto [compte, dernier] = Coches();
  // At most 8 occasions are kept. With entries 1 to 8 ticked, ticking entry 9 makes 9; the ticked
  // entry lowest in the list is taken off and the new count is 8. Decoche keeps that unticking
  // from entering this method again.
  if (i == 2 && compte > 8) {
    Decoche = true;
    EtapeSansErreur([&] { Liste(i).SetSelected(dernier, false); });
    Decoche = false;
    AfficheMessageNumero(201, 201);
    compte = Coches().first;
  }
  std::string texte;
  for (int k = 0; k < Liste(i).ListCount(); ++k)
    if (Liste(i).Selected(k)) {
      const std::string e = Liste(i).List(k);
      // Only the first word of an entry is kept, with its space as separator: "abc 12" gives "abc
      // ". Without a space, find returns npos, npos + 1 wraps to 0 and nothing is added.
      texte += e.substr(0, e.find(' ') + 1);
    }
  (i == 1 ? NombreFacteurs : NombreOccasionsChoisies) = int16_t(compte);
  EtapeSansErreur([&] { Choix(i).SetText(Trim(texte)); });
}

void FormatZEP::Go_Click() {
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbHourglass); });
  int n = vb::CInt(LitNombre(Nombre));
  if (n == 0) n = 1;
  // At least one occasion is required, while factors may be left out; the dialog stays open for
  // another choice.
  if (NombreOccasionsChoisies == 0) {
    EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
    AfficheMessageNumero(202, 2);
    return;
  }
  // Both vectors have one flag per object, in list order. The length of list 1 serves for both, as
  // FaitListe_Click gives the two lists the same entries.
  std::vector<bool> facteurs, occasions;
  for (int k = 0; k < Liste(1).ListCount(); ++k) {
    facteurs.push_back(Liste(1).Selected(k));
    occasions.push_back(Liste(2).Selected(k));
  }
  // The whole file is read before the boxes are emptied: a refused file leaves them as they were.
  ImportGroupes lu;
  // A read that throws is turned into status 6, so that it takes the same refusal path as a file
  // the import rejects.
  try {
    lu = ImporteGroupes(LitTexteDonnees(Fichier), n, facteurs, occasions);
  } catch (const vb::RuntimeError&) {
    lu.status = 6;
  }
  if (lu.status != 0) {
    EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
    AfficheMessageNumero(6, 0, "", Fichier);
    return;
  }
  kgroupes& F = *FeuilleImport;
  for (int i = 1; i <= 8; ++i)
    EtapeSansErreur([&F, i] {
      if (F.Tg.Exists(i)) F.Tg(i).SetText("");
    });
  const int G = std::max<int>(1, int(lu.textes.size()));
  const int O = NombreOccasionsChoisies;
  // Group counts use the option index itself and occasion counts the index plus 10: 3 groups on 4
  // occasions select options 3 and 14.
  auto Comptes = [&F, G, O] {
    EtapeSansErreur([&F, G] { F.NombredeGroupesGdata(G).SetValue(true); });
    EtapeSansErreur([&F, O] { F.NombredeGroupesGdata(10 + O).SetValue(true); });
  };
  Comptes();
  for (size_t g = 0; g < lu.textes.size(); ++g) EtapeSansErreur([&, g] { F.Tg(int(g) + 1).SetText(lu.textes[g]); });
  // With factors ticked, the user is shown which key became which group. Any answer but 1 keeps
  // the dialog open without the "o" tag; the texts already written stay until the next o&K empties
  // the boxes.
  if (NombreFacteurs > 0) {
    std::string liste;
    for (size_t g = 0; g < lu.cles.size(); ++g) liste += "g" + std::to_string(g + 1) + " -> " + lu.cles[g] + SautLigne;
    if (DemandeConfirmation(0, 302, liste, std::to_string(G), 33) != 1) {
      EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
      return;
    }
  }
  Comptes();
  EtapeSansErreur([&F] { F.BoutonOuvreGData.SetTag("o"); });
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
  DechargeFeuille(*this);
}
