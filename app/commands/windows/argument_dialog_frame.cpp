/*
 * Builds the header band that the command-argument dialogs share and the data view that unfolds
 * beneath it. The constructor wires the handlers, DesignCadre lays out the band, and Prepare fills
 * it from the program-wide paragraph settings. Unfolding keeps the form's height in the view's Tag
 * and folding reads it back, so the two functions work as a pair. InstalleDialoguesArguments fills
 * the hooks through which other code reaches these dialogs, and must run before those hooks are
 * called.
 */
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "app/commands/command_lists.h"
#include "app/commands/windows/argument_dialogs.h"
#include "app/commands/windows/command_window.h"
#include "app/commands/windows/file_name_dialog.h"
#include "app/commands/windows/format_dialog.h"
#include "app/commands/windows/names_list_dialog.h"
#include "app/commands/windows/number_dialog.h"
#include "app/commands/windows/yes_no_dialog.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/toolkit/application.h"
#include "app/shared/windows/data_file_reading.h"
#include "app/shared/windows/engine_bridge.h"
#include "app/support/remembered_files.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

bool CreerParagraphe = false;
std::string LibelleCreerParagraphe;
std::string DossierDialogueFichier, FichierDialogueFichier;

namespace {

// The pictures of the header band: a pointing mark and a help mark.
QPixmap Dessin(bool aide) {
  QPixmap p(20, 20);
  // A new QPixmap holds undefined pixels, so it is cleared before anything is drawn.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  if (aide) {
    g.setBrush(QColor(255, 255, 225));
    g.setPen(QPen(QColor(0, 0, 128), 1.5));
    g.drawEllipse(2, 2, 16, 16);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(12);
    g.setFont(f);
    g.drawText(QRect(2, 2, 16, 16), Qt::AlignCenter, "?");
  } else {
    g.setBrush(QColor(0, 0, 128));
    g.setPen(Qt::NoPen);
    // The seven points form an arrow symmetrical about y = 10: a shaft from y 7 to 13, a head from
    // y 2 to 18, and the tip at (18, 10).
    const QPointF fleche[] = {{2, 7}, {11, 7}, {11, 2}, {18, 10}, {11, 18}, {11, 13}, {2, 13}};
    g.drawPolygon(fleche, 7);
  }
  return p;
}

}  // namespace

DialogueArgument::DialogueArgument(std::string name, int16_t kind)
    : Form(std::move(name), tk::FormKind::Dialog), genreVue_(kind) {
  // The view is there to be read, not typed in.
  TexteD.KeyPress = [](int& key) { key = 0; };
  // The command window is looked up at each click, so the page follows the command selected at
  // that moment. ListIndex is -1 with no selection, hence the test before the index is used.
  BoutonAideCommande.Click = [] {
    auto& w = static_cast<FComZEP&>(FenetresCommandes(NumeroCommandes));
    const int i = w.Commandes.ListIndex();
    if (i >= 0 && size_t(i) < AideParagraphes.size()) AfficheAide(1, AideParagraphes[size_t(i)]);
  };
  VoirData.Click = [this] { AfficheDonneesDialogue(false, *this, TexteD, genreVue_); };
}

// Message takes what the fixed parts leave. With width 9000 it is 3300 wide, the help button
// starts at 7150 and VoirData runs from 7550 to 8900. A width of 5700 or less would leave Message
// no room.
void DialogueArgument::DesignCadre(int width) {
  SetFixedBorder(true);
  SetKeyPreview(true);
  CadreMessage.Move(0, 0, width, 600);
  CadreMessage.SetBorderStyle(0);
  Place(cadreParagraphe, CadreMessage, 60, 0, 3300, 560);
  Place(Paragraphe, cadreParagraphe, 100, 200, 3100, 300);
  Place(Main, CadreMessage, 3450, 150, 300, 300);
  Main.SetPicture(Dessin(false));
  Place(Message, CadreMessage, 3800, 180, width - 3800 - 1900, 300);
  Place(BoutonAideCommande, CadreMessage, width - 1850, 120, 360, 360);
  BoutonAideCommande.SetPicture(Dessin(true));
  Place(VoirData, CadreMessage, width - 1450, 120, 1350, 360);
  VoirData.SetCaption(Langue == 1 ? "sho&W data" : "&Voir données");
  TexteD.SetVisible(false);
  TexteD.SetScrollBars(3);
  for (tk::Control* c : std::initializer_list<tk::Control*>{&Paragraphe, &Message, &VoirData}) c->SetFontBold(true);
}

void DialogueArgument::RangeeBoutons(tk::PictureBox& strip,
                                     std::initializer_list<std::pair<tk::CommandButton*, const char*>> buttons) {
  // Each button starts 1215 after the one before it: 0, 1215, 2430 and so on.
  int gauche = 0;
  for (const auto& [b, texte] : buttons) {
    Place(*b, strip, gauche, 20, 1200, 380);
    b->SetCaption(texte);
    b->SetFontBold(true);
    gauche += 1200 + 15;
  }
}

void DialogueArgument::Prepare(const std::string& paragraph, const std::string& keyword) {
  SetCaption(paragraph + ": " + keyword);
  Message.SetCaption(keyword);
  Paragraphe.SetCaption(LibelleCreerParagraphe + paragraph);
  // The box is set from CreerParagraphe on each call, so a reused dialog does not keep the tick of
  // its last use.
  Paragraphe.SetValue(CreerParagraphe ? tk::vbChecked : tk::vbUnchecked);
  BoutonAideCommande.SetToolTipText(keyword + "?");
}

std::string DialogueArgument::BulleDonnees() { return "données: " + FichierDonneesProgramme(); }

void DialogueArgument::AideDialogue(int id) {
  SetHelpContextID(id);
  AfficheAide(1, id);
}

// A hidden view is unfolded and loaded. A visible one only takes the focus, unless the call comes
// from the file box: then it is reloaded for the new name without being resized.
void AfficheDonneesDialogue(bool fromFileBox, tk::Form& form, tk::RichTextBox& view, int16_t kind) {
  bool lire = true;
  if (!view.Visible()) {
    EtapeSansErreur([&] {
      // The height must be stored before the form grows, because MasqueDonneesDialogue returns to
      // it.
      view.SetTag(std::to_string(form.Height()));
      // The view starts at the lower edge of the present client area, so it is placed before
      // SetHeight changes ScaleHeight. Its height is limited by the screen: 11000 with a form of
      // 9600 leaves 1400 instead of 2000.
      view.Move(0, form.ScaleHeight(), form.ScaleWidth(), std::min(2000, tk::ScreenHeight() - form.Height()));
      form.SetHeight(form.Height() + view.Height());
      CentreFeuille(form);
    });
  } else if (!fromFileBox) {
    DonneFocus(view);
    lire = false;
  }
  if (!lire) return;
  std::string nom;
  EtapeSansErreur([&] {
    nom = fromFileBox ? FeuilleDialogueFichier().TexteFichier.Text() : FichierDonneesProgramme();
    view.SetText("");
  });
  bool charge = false;
  EtapeSansErreur([&] {
    if (nom.empty()) return;
    std::string premiere;
    // The name is tried as written, then behind the remembered folder, and the second read happens
    // only if the first does not return -1. The folder is joined without a separator and so must
    // end with one. An empty name leaves charge false and leads to the message below.
    charge = LitFichierDonnees(kind, nom, premiere) == -1 ||
             LitFichierDonnees(kind, DossierGenre[7] + nom, premiere) == -1;
  });
  EtapeSansErreur([&] {
    if (!charge) view.SetText(Langue == 0 ? "impossible d'afficher le fichier de données" : "unable to display the data file");
  });
  EtapeSansErreur([&] { view.SetVisible(true); });
}

void MasqueDonneesDialogue(tk::Form& form, tk::RichTextBox& view) {
  EtapeSansErreur([&] { view.SetText(""); });
  EtapeSansErreur([&] {
    // A Tag without a number gives 0 and the height is left alone. The form is only ever made
    // smaller here: stored 4500 against a present 6500 gives 4500.
    const double h = vb::Val(view.Tag());
    if (h > 0 && h < form.Height()) form.SetHeight(int(h));
  });
  EtapeSansErreur([&] { view.SetVisible(false); });
}

void InstalleDialoguesArguments() {
  DechargeDialoguesArguments = [] {
    tk::Form* dialogues[] = {&FeuilleDialogueBinaire(), &FeuilleDialogueEntier(), &FeuilleDialogueFormatDescription(),
                             &FeuilleDialogueListeNoms(), &FeuilleDialogueFichier()};
    for (tk::Form* f : dialogues) DechargeFeuille(*f);
  };
  // Maps a destination kind to the view of its dialog. Kinds outside 2 to 6 give a null pointer,
  // which the caller must test.
  VueDonneesDialogue = [](int16_t kind) -> tk::RichTextBox* {
    switch (kind) {
      case 2: return &FeuilleDialogueBinaire().TexteD;
      case 3: return &FeuilleDialogueEntier().TexteD;
      case 4: return &FeuilleDialogueFormatDescription().TexteD;
      case 5: return &FeuilleDialogueListeNoms().TexteD;
      case 6: return &FeuilleDialogueFichier().TexteD;
      default: return nullptr;
    }
  };
  // The return type is written out because a lambda would otherwise deduce a value and not a
  // reference to the form.
  FenetresSeules.DialogueEntier = []() -> tk::Form& { return FeuilleDialogueEntier(); };
}
