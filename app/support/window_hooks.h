// The few window steps that the support routines take, set by the window layer
// when it starts. Computing code and tests run without windows: a step whose
// hook is not set is left out.
#pragma once

#include <cstdint>
#include <string>

struct SupportWindowHooks {
  // Back to the default mouse pointer after a busy step.
  void (*resetMousePointer)() = nullptr;
  // A message box with the OK button only, no icon and the application's title.
  void (*showPlainMessage)(const std::string& text) = nullptr;
  // Makes item 2 of the main window's menu array MenuFichiers visible with this caption.
  void (*showCurveFileMenuItem)(const std::string& caption) = nullptr;
  // The hourglass while a long computation runs.
  void (*showBusyPointer)() = nullptr;
  // The numbered warning box of the analysis windows.
  void (*showNumberedMessage)(int16_t message, int16_t title, const std::string& text1,
                              const std::string& text2) = nullptr;
  // The confirmation question of the analysis windows; the button pressed (6 Yes, 7 No).
  int16_t (*askConfirmation)(int16_t question, int16_t title, const std::string& text1, const std::string& text2,
                             int16_t buttons) = nullptr;
};

extern SupportWindowHooks FenetresSupport;

void RetablitPointeurSouris();
void AffichePointeurOccupe();
void AfficheMessageSupport(const std::string& text);
// AfficheMessageNumero restores the default pointer first, with or without windows.
void AfficheMessageNumeroSupport(int16_t message, int16_t title, const std::string& text1 = {},
                                 const std::string& text2 = {});
// Without windows the answer is No (7), the default button of every such question.
int16_t DemandeConfirmationSupport(int16_t question, int16_t title, const std::string& text1,
                                   const std::string& text2, int16_t buttons);
