/*
 * Runs the engine library on a command file and hands its listing to the output window. The caller
 * can first have the characters checked and the program framed; the run then clears old results,
 * calls the routine for the current language, and files the listing, Bayes results and log under
 * the output's name. The libraries are shared by all runs through one static object, and run-time
 * errors end in a message by number.
 */
#include "app/shared/windows/engine_bridge.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>

#include "app/commands/program_framing.h"
#include "app/mainwindow/file_openers.h"
#include "app/mainwindow/options.h"
#include "app/platform/runtime/library_follower.h"
#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/file_kinds.h"
#include "app/support/file_operations.h"
#include "app/support/remembered_files.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/caught_errors.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/question_dialog.h"
#include "app/texts/interface_words.h"
#include "engine/language/run_follower.h"

namespace tk = tarvo::tk;

// Either hook may be empty: ExecuteMoteur then skips the unloading, or calls the engine directly
// with an empty Avancement.
std::function<void()> DechargeDialoguesArguments;
std::function<void(const std::string&, tk::Form*, const std::function<void(const Avancement&)>&)>
    SuitExecutionMoteur;

namespace {

using EngineRoutine = int(const char*, const char*, const char*, int32_t*, int32_t, int32_t, int32_t);

// Each language's library file is opened for two routines, the run itself and its follower, so
// both members of a pair must come from the same folder.
struct Moteurs {
  std::unique_ptr<tarvo::Library> francais, anglais, suiviFrancais, suiviAnglais;
  explicit Moteurs(const std::string& folder)
      : francais(std::make_unique<tarvo::Library>("libZEPFR.so", "ZEPfr", folder)),
        anglais(std::make_unique<tarvo::Library>("libZEPEN.so", "ZEPus", folder)),
        suiviFrancais(std::make_unique<tarvo::Library>("libZEPFR.so", "ZEPfr_follower", folder)),
        suiviAnglais(std::make_unique<tarvo::Library>("libZEPEN.so", "ZEPus_follower", folder)) {}
};

Moteurs& Bibliotheques() {
  static Moteurs moteurs{std::string()};
  return moteurs;
}

// The run-time error number of a library that cannot be had: the file missing,
// a file that does not load, a routine missing.
int NumeroErreurBibliotheque(const tarvo::Library& library) {
  if (EstFichierAbsent(library.path())) return vb::err::FileNotFound;
  return library.loaded() ? 453 : 48;
}

// The text in the engine's code page; false when the page cannot write it.
bool EnCodePage(const std::string& text, std::string& out) {
  // A character the page lacks does not survive the round trip, so the comparison fails. out is
  // filled even then and must not be used.
  out = vb::ToWindows1252(text);
  return vb::FromWindows1252(out) == text;
}

}  // namespace

// True means the refusal has been shown and the run should not start; false means nothing was
// shown.
bool RefuseHorsPageMoteur(const std::string& commands) {
  const bool fr = Langue == 0;
  std::string ou;
  std::string lettre;
  if (const vb::CharacterAt hors = vb::FirstOutsideWindows1252(commands); hors.at != std::string::npos) {
    const auto ligne = std::count(commands.begin(), commands.begin() + std::ptrdiff_t(hors.at), '\n') + 1;
    lettre = hors.character;
    ou = (fr ? "ligne " : "line ") + std::to_string(ligne) + (fr ? " des commandes" : " of the commands");
  } else {
    const std::string dossier = vb::WorkingFolder();
    const vb::CharacterAt d = vb::FirstOutsideWindows1252(dossier);
    // The folder is checked as well because PrepareCommandesMoteur passes it into the framed
    // program. It is looked at only when the commands themselves pass.
    if (d.at == std::string::npos) return false;
    lettre = d.character;
    ou = (fr ? "dossier de travail " : "working folder ") + dossier;
  }
  tk::SetMousePointer(tk::vbDefault);
  tk::MsgBox(fr ? "Le moteur lit ses commandes et les noms de ses fichiers en Windows-1252, qui n'a pas « " + lettre +
                      " » (" + ou + ")."
               : "The engine reads its commands and the names of its files in Windows-1252, which lacks \"" + lettre +
                      "\" (" + ou + ").",
             tk::vbExclamation, TitreMessageNumero(22));
  return true;
}

// The assignment destroys the four previous Library objects, so no reference to them may be in
// use, as one is during a run.
void FixeDossierMoteur(const std::string& folder) { Bibliotheques() = Moteurs(folder); }

std::string PrepareCommandesMoteur(const std::string& commands) {
  return CadreProgramme(commands, ColonnesImpression, vb::WorkingFolder());
}

void ExecuteMoteur(const std::string& callerTag, const std::string& commandFile, const std::string& outputFile,
                   const std::string& titleFile, tk::Form* appelant) {
  tk::SetMousePointer(tk::vbHourglass);
  int failure = 0;
  try {
    if (EstFichierAbsent(commandFile)) {
      AfficheMessage6(commandFile);
      return;
    }
    std::string title = EnleveExtension(titleFile) + UpperCase(ExtensionGenre[2]);
    const std::string outputBase = EnleveExtension(outputFile);
    const std::string bayesTarget = outputBase + ExtensionGenre[5];
    const std::string logTarget = outputBase + ".log";
    const std::string bayes = vb::WorkingFile(kFichierBayesEchange);
    const std::string log = vb::WorkingFile("!SORTIES.LOG");

    std::string engineCommands, engineListing, engineLog;
    for (const auto& [path, out] : {std::pair{&commandFile, &engineCommands}, std::pair{&outputFile, &engineListing},
                                    std::pair{&log, &engineLog}}) {
      // These checks come before any result is deleted, so a path the engine cannot be given
      // leaves the earlier listing in place. The command file is removed all the same.
      if (!EnCodePage(*path, *out)) {
        SupprimeFichier(commandFile);
        AfficheMessage6(*path);
        return;
      }
    }

    // With the earlier listing, Bayes results and log gone, whatever is found under these names
    // after the call comes from this run.
    SupprimeFichier(outputFile);
    SupprimeFichier(bayes);
    SupprimeFichier(log);

    if (DechargeDialoguesArguments) {
      try {
        DechargeDialoguesArguments();
      } catch (...) {
        // The run does not need the dialogs; their failure is told and the run goes on.
        SignaleErreurCapturee();
      }
    }

    const bool fr = Langue == 0;
    tarvo::Library& library = fr ? *Bibliotheques().francais : *Bibliotheques().anglais;
    EngineRoutine* routine = nullptr;
    try {
      routine = library.routine<EngineRoutine>();
    } catch (const tarvo::LibraryError&) {
      // Turns the loader's exception into a numbered run-time error, which the handler at the end
      // of the function catches and shows.
      vb::Raise(NumeroErreurBibliotheque(library), library.path());
    }
    int32_t status = 0;
    // Captures locals by reference, and status is read right after the hook returns, so
    // SuitExecutionMoteur must have finished calling this before it returns. The follower object
    // lives just as long as the engine call, and each path goes as a pointer with its length.
    const auto lance = [&](const Avancement& avancement) {
      const tarvo::LibraryFollower suivi(fr ? *Bibliotheques().suiviFrancais : *Bibliotheques().suiviAnglais,
                                         avancement);
      routine(engineCommands.data(), engineListing.data(), engineLog.data(), &status,
              static_cast<int32_t>(engineCommands.size()), static_cast<int32_t>(engineListing.size()),
              static_cast<int32_t>(engineLog.size()));
      // Called once the routine has returned, so an exception raised here does not unwind through
      // the engine's own frames.
      suivi.RaiseCaught();
    };
    if (SuitExecutionMoteur) {
      const std::string nom = std::filesystem::path(titleFile).filename().string();
      SuitExecutionMoteur(nom.empty() ? (fr ? "Exécution du programme" : "Running the program")
                                      : (fr ? "Exécution : " : "Running: ") + nom,
                          appelant, lance);
    } else {
      lance({});
    }

    SupprimeFichier(vb::WorkingFile("ZEP.BIS"));
    SupprimeFichier(vb::WorkingFile("ZEP.FIG"));
    SupprimeFichier(commandFile);

    // A run without Bayes results must leave no earlier run's file behind.
    SupprimeFichier(bayesTarget);
    // The earlier log goes before the status is tested, since both outcomes below move a new one
    // to this name.
    SupprimeFichier(logTarget);
    // A negative status carries the system's error number with its sign changed: -28 is passed on
    // as 28, which on Linux means no space left. The log is still kept beside the output in this
    // case.
    if (status < 0) {
      // The system refused a write of the run (a full disk ...): the listing
      // and the Bayes results stop short, and are not shown as a run's whole.
      SupprimeFichier(bayes);
      SupprimeFichier(outputFile);
      DeplaceFichier(log, logTarget);
      tk::SetMousePointer(tk::vbDefault);
      AfficheEchecFichier(5, outputFile, vb::CauseOfSystemError(-status));
      return;
    }
    DeplaceFichier(bayes, bayesTarget);
    DeplaceFichier(log, logTarget);

    // The old listing was deleted before the run, so a missing file means the engine wrote none.
    // The remembered output file and folder then stay as they were.
    if (!EstFichierAbsent(outputFile)) {
      std::string listing = outputFile;
      OuvreFichierSortie(callerTag, listing, title, -1, 0);
      FichierGenre[2] = outputFile;
      DossierGenre[2] = ExtraitDossier(outputFile);
    } else {
      AfficheMessage6(outputFile);
    }
    tk::SetMousePointer(tk::vbDefault);
    // The listing ends with the engine's own line on the stop.
    if (status == tarvo::kRunStoppedByFollower) AfficheBandeau(appelant ? appelant->Caption() : std::string(), "s");
    return;
  } catch (const vb::RuntimeError& e) {
    failure = e.number();
  } catch (const std::bad_alloc&) {
    failure = vb::err::OutOfMemory;
  }
  // Reached only from the two handlers above, as the other paths return inside the try block. The
  // command file is deleted here too, so a failed run does not leave it behind.
  tk::SetMousePointer(tk::vbDefault);
  AfficheErreurExecution(failure);
  SupprimeFichier(commandFile);
}
