#include "app/support/windows/support_window_setup.h"

#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/window_hooks.h"
#include "app/support/windows/numbered_messages.h"

namespace tk = tarvo::tk;

void InstalleFenetresSupport() {
  FenetresSupport.resetMousePointer = [] { tk::SetMousePointer(tk::vbDefault); };
  FenetresSupport.showPlainMessage = [](const std::string& text) { tk::MsgBox(text, tk::vbOKOnly); };
  FenetresSupport.showBusyPointer = [] { tk::SetMousePointer(tk::vbHourglass); };
  FenetresSupport.showNumberedMessage = [](int16_t message, int16_t title, const std::string& text1,
                                           const std::string& text2) {
    AfficheMessageNumero(message, title, text1, text2);
  };
  FenetresSupport.askConfirmation = [](int16_t question, int16_t title, const std::string& text1,
                                       const std::string& text2, int16_t buttons) {
    return DemandeConfirmation(question, title, text1, text2, buttons);
  };
}
