#include "app/support/window_hooks.h"

SupportWindowHooks FenetresSupport;

void RetablitPointeurSouris() {
  if (FenetresSupport.resetMousePointer) FenetresSupport.resetMousePointer();
}

void AffichePointeurOccupe() {
  if (FenetresSupport.showBusyPointer) FenetresSupport.showBusyPointer();
}

void AfficheMessageSupport(const std::string& text) {
  if (FenetresSupport.showPlainMessage) FenetresSupport.showPlainMessage(text);
}

void AfficheMessageNumeroSupport(int16_t message, int16_t title, const std::string& text1,
                                 const std::string& text2) {
  RetablitPointeurSouris();
  if (FenetresSupport.showNumberedMessage) FenetresSupport.showNumberedMessage(message, title, text1, text2);
}

int16_t DemandeConfirmationSupport(int16_t question, int16_t title, const std::string& text1,
                                   const std::string& text2, int16_t buttons) {
  if (!FenetresSupport.askConfirmation) return 7;
  return FenetresSupport.askConfirmation(question, title, text1, text2, buttons);
}
