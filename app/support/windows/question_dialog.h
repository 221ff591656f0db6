// The three-button question box asked when a window with unsaved data closes,
// and the banner that shows the state of a run for three seconds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/text_box.h"

// Index of the button last pressed in Dialogue: 0 cancel, 1 save, 2 discard.
extern int16_t ReponseDialogue;

class DialogueForm : public tarvo::tk::Form {
 public:
  DialogueForm();
  tarvo::tk::Label Etiquette{this, "Etiquette"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> Bouton{this, "Bouton"};

 protected:
  void Design() override;
};
// Made at first use, once the application object exists; it lasts the whole run.
DialogueForm& Dialogue();

// For tests: a queued answer is pressed on the shown box (-1 its close
// button); unattended without one, the box answers cancel unseen.
namespace DialogueTesting {
struct Shown {
  std::string title, question;
  std::vector<std::string> buttons;  // Bouton(0), Bouton(1), Bouton(2)
  int left = 0, top = 0;
};
void QueueAnswer(int16_t button);
const std::vector<Shown>& ShownBoxes();
void Clear();
}  // namespace DialogueTesting

// Shows Dialogue modal with the title and the question; the pressed button's
// index (0 cancel, 1 save, 2 discard changes). Closing the box is a cancel.
int16_t AfficheDialogue(const std::string& title, const std::string& question);

class AfficheMessageForm : public tarvo::tk::Form {
 public:
  AfficheMessageForm();
  tarvo::tk::TextBox Eti{this, "Eti"};
  tarvo::tk::Timer Chrono{this, "Chrono"};

 protected:
  void Design() override;
};
AfficheMessageForm& AfficheMessage();

// Shows the banner with the caption and the text of the status: "a" cancelled,
// "x" running, "s" stopped by the user, "o" OK, any other status as it is.
// Returns at once.
void AfficheBandeau(const std::string& caption, const std::string& status);
