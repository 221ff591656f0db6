#include "app/support/windows/question_dialog.h"

#include <QTimer>
#include <QWidget>
#include <deque>

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// Captions the three buttons of Dialogue in the interface language.
static void TextesDialogue();

int16_t ReponseDialogue = 0;

DialogueForm& Dialogue() {
  static DialogueForm* form = new DialogueForm;
  return *form;
}

AfficheMessageForm& AfficheMessage() {
  static AfficheMessageForm* form = new AfficheMessageForm;
  return *form;
}

namespace {

std::deque<int16_t>& QueuedAnswers() {
  static std::deque<int16_t> answers;
  return answers;
}

std::vector<DialogueTesting::Shown>& ShownDialogues() {
  static std::vector<DialogueTesting::Shown> shown;
  return shown;
}

tk::FontSpec SansSerif(double size, bool bold) {
  tk::FontSpec f;
  f.name = "MS Sans Serif";
  f.size = size;
  f.bold = bold;
  return f;
}

}  // namespace

DialogueForm::DialogueForm() : Form("Dialogue") {
  LoadEvent = [] { TextesDialogue(); };
  Bouton.On(&tk::CommandButton::Click, [](int index) {
    ReponseDialogue = static_cast<int16_t>(index);
    DechargeFeuille(Dialogue());
  });
}

void DialogueForm::Design() {
  SetFixedBorder(true);
  Move(Left(), Top(), 5790, 1425);
  Etiquette.Move(100, 100, 5600, 500);
  Etiquette.SetFont(SansSerif(8.25, true));
  const int places[3][2] = {{4200, 1455}, {120, 1550}, {1680, 2500}};
  for (int i = 0; i < 3; ++i) {
    tk::CommandButton& b = Bouton.Load(i);
    b.Move(places[i][0], 700, places[i][1], 615);
    b.SetFont(SansSerif(9.75, false));
  }
}

static void TextesDialogue() {
  const bool french = Langue == 0;
  Dialogue().Bouton(0).SetCaption(french ? "&Annuler" : "&Cancel");
  Dialogue().Bouton(1).SetCaption(french ? "&Enregistrer" : "&Save");
  Dialogue().Bouton(2).SetCaption(french ? "&Rejeter les modifications" : "&Discard changes");
}

int16_t AfficheDialogue(const std::string& title, const std::string& question) {
  // Closing the box without a button is a cancel: acting on the answer of an
  // earlier box could discard unsaved data.
  ReponseDialogue = 0;
  if (tk::Form* frame = tk::MdiFrame())
    Dialogue().Move(frame->Left() + 2500, frame->Top() + 2500);
  else
    Dialogue().Load();
  Dialogue().SetCaption(title);
  Dialogue().Etiquette.SetCaption(question);
  if (!QueuedAnswers().empty()) {
    const int16_t answer = QueuedAnswers().front();
    QueuedAnswers().pop_front();
    QTimer::singleShot(0, [answer] {
      DialogueTesting::Shown shown{Dialogue().Caption(), Dialogue().Etiquette.Caption(), {}, Dialogue().Left(),
                                   Dialogue().Top()};
      for (int i = 0; i < 3; ++i) shown.buttons.push_back(Dialogue().Bouton(i).Caption());
      ShownDialogues().push_back(shown);
      if (answer < 0)
        Dialogue().window()->close();
      else
        Dialogue().Bouton(answer).SetValue(true);
    });
  } else if (tk::testing::Unattended()) {
    DechargeFeuille(Dialogue());
    return ReponseDialogue;
  }
  AfficheFeuille(Dialogue(), 1);
  return ReponseDialogue;
}

namespace DialogueTesting {
void QueueAnswer(int16_t button) { QueuedAnswers().push_back(button); }
const std::vector<Shown>& ShownBoxes() { return ShownDialogues(); }
void Clear() {
  QueuedAnswers().clear();
  ShownDialogues().clear();
}
}  // namespace DialogueTesting

AfficheMessageForm::AfficheMessageForm() : Form("AfficheMessage") {
  LoadEvent = [this] {
    if (tk::Form* frame = tk::MdiFrame()) {
      SetLeft((frame->Width() + frame->Left() - Width()) / 2);
      SetTop(frame->Top() + 50);
    }
  };
  Chrono.TimerEvent = [] { DechargeFeuille(AfficheMessage()); };
}

void AfficheMessageForm::Design() {
  SetFixedBorder(true);
  SetShowInTaskbar(false);
  Move(Left(), Top(), 6915, 345);
  Eti.SetMultiLine(true);
  // The window's inner area, which cut the designed box.
  Eti.Move(0, 0, ScaleWidth(), ScaleHeight());
  Eti.SetAlignment(tk::vbCenter);
  Eti.SetLocked(true);
  Eti.SetBackColor(tk::kButtonFace);
  Eti.SetFont(SansSerif(9.75, true));
  Chrono.SetInterval(3000);
}

void AfficheBandeau(const std::string& caption, const std::string& status) {
  const bool french = Langue == 0;
  std::string text = status;
  if (status == "a")
    text = french ? "exécution annulée" : "canceled";
  else if (status == "x")
    text = french ? "exécution..." : "running...";
  else if (status == "s")
    text = french ? "exécution arrêtée" : "run stopped";
  else if (status == "o")
    text = "OK";
  try {
    // Loaded before its text box is touched: the box becomes multi-line at the load.
    if (!AfficheMessage().Loaded()) AfficheMessage().Load();
    AfficheMessage().SetCaption(caption);
    AfficheMessage().Eti.SetText(text);
    AfficheMessage().Show(0);
  } catch (const vb::RuntimeError&) {
    // A box that cannot be shown leaves the question to the caller's default.
  }
}
