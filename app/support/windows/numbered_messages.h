// Numbered messages and questions in the interface language, shown in the
// standard message box. text1 and text2 are optional texts that the routines
// put in front of the message and of the title.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/runtime/runtime_error.h"
#include "app/support/computation_notices.h"

// Warning box of the analysis windows.
void AfficheMessageNumero(int16_t message, int16_t title, const std::string& text1 = {},
                          const std::string& text2 = {});
// What a computation asked to tell, box after box in its order; avis is
// emptied, so that a list refilled by the next call shows only that call's.
void MontreAvis(AvisCalcul& avis);
// Warning box of the file, data and command windows (the numbered strings).
void AfficheMessageFichier(int16_t message, int16_t title, const std::string& text1 = {},
                           const std::string& text2 = {});
// Question box of the file, data and Zadovud windows; the box's answer
// (1 OK, 2 Cancel, 6 Yes, 7 No ...). buttons is the message-box style word.
int16_t PoseQuestionFichier(int16_t question, int16_t title, const std::string& text1,
                            const std::string& text2, int16_t buttons);
// Confirmation question of the analysis windows; the box's answer.
int16_t DemandeConfirmation(int16_t question, int16_t title, const std::string& text1,
                            const std::string& text2, int16_t buttons);
// True when the user answers Yes to quitting (kind "A") or to closing the window.
bool ConfirmeFermeture(const std::string& kind, const std::string& title);
// Reports a trapped run-time error by its number, with the cause of a file
// error on a line of its own; 0 shows nothing.
void AfficheErreurExecution(int errorNumber, vb::FileCause cause = vb::FileCause::Unknown);

// Refuses a typed value that is no number (NombreLisible false), naming the
// field by its caption and what it accepts, in the interface language.
void RefuseNombreIllisible(const std::string& champ, const std::string& texte);
// Refuses a scale of 0 typed in the field champ, in the interface language.
void RefuseEchelleNulle(const std::string& champ, const std::string& texte);

// The cause of the failure being handled; called inside a catch block.
vb::FileCause CauseCapturee();

// The cause of a failed file step in the interface language ("disk full" ...);
// "" when it is not known.
std::string TexteCauseFichier(vb::FileCause cause);

// AfficheMessageFichier(message, 0, "", path) followed by the cause on a line
// of its own, for a file step that failed.
void AfficheEchecFichier(int16_t message, const std::string& path, vb::FileCause cause);

// The texts themselves, for the windows that put them elsewhere than in a box.
std::string TexteMessageNumero(int16_t message);
std::string TitreMessageNumero(int16_t title);
