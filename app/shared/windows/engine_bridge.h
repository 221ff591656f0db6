// The engine run bridge: a program framed for the engine, run through the
// engine library of the interface language, and its listing, log and Bayes
// results moved beside each other and opened in an output window.
#pragma once

#include <functional>
#include <string>

#include "app/platform/runtime/progress.h"

namespace tarvo::tk {
class Form;
}

// The header paragraph and the Bayes paragraph of the working folder put
// around the program; ColonnesImpression is set back to "80" when unusable.
std::string PrepareCommandesMoteur(const std::string& commands);

// The engine reads its commands, and so the names of its files, in
// Windows-1252: a letter the page lacks would reach it as "?" and name
// another file. True, after a message that names the letter and where it
// stands, when the commands or the working folder hold one; the caller then
// writes nothing and does not run.
bool RefuseHorsPageMoteur(const std::string& commands);

// callerTag "FCOMZEP" or "FEXPRESS"; commandFile the program file the caller
// wrote; outputFile the listing's path; titleFile the path that titles it;
// appelant the window that asked for the run, which the run's progress
// window belongs to. A run that the user stops keeps the listing written
// before the stop, which the output window opens, and the banner says so.
void ExecuteMoteur(const std::string& callerTag, const std::string& commandFile, const std::string& outputFile,
                   const std::string& titleFile, tarvo::tk::Form* appelant = nullptr);

// Runs run in the program's progress window captioned caption, over
// appelant, handing run the window's follower. Set by the command windows'
// installation; empty until then, when a run is not followed.
extern std::function<void(const std::string& caption, tarvo::tk::Form* appelant,
                          const std::function<void(const Avancement&)>& run)>
    SuitExecutionMoteur;

// The folder the engine libraries are loaded from; empty for the program's.
// A library already loaded stays loaded: only later runs see the new folder.
void FixeDossierMoteur(const std::string& folder);

// Unloads the five command-argument dialogs before a run (set by InstalleDialoguesArguments;
// empty until then).
extern std::function<void()> DechargeDialoguesArguments;
