// The entry of an engine run, the problem loop and the end of both stages.
#include "engine/language/engine_run.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <new>
#include <string>

#include "engine/language/data_stage_director.h"
#include "engine/language/listing.h"
#include "engine/language/object_table.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/run_follower.h"
#include "engine/language/save_paragraph.h"
#include "engine/language/start_values.h"
#include "engine/language/transformation_program.h"
#include "engine/runtime/run_stop.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

ClockSource engineClock = SystemClock;

namespace {

constexpr int32_t kLineBuffer = 256;

AnalysisStage* currentStage = nullptr;
double clockReference = 0.0;

void stageBanner(int32_t unit, int32_t& count) {
  count = 0;
  if (currentStage) currentStage->ZepBan(unit, count);
}

// Opens the command file, the listing and the log; false, with nothing left
// open or created, when one of them cannot be opened or two name one file.
bool openRunFiles(const std::filesystem::path& commands, const std::filesystem::path& listing,
                  const std::filesystem::path& log) {
  namespace un = unit_numbers;
  if (fio::SameFile(commands, listing) || fio::SameFile(commands, log) || fio::SameFile(listing, log))
    return false;
  auto& units = fio::units();
  const bool listingExisted = fio::FileExists(listing);
  const bool logExisted = fio::FileExists(log);
  try {
    units.open(un::kCommandFile, commands, fio::OpenStatus::Old, fio::Carriage::None, true).decodeUtf8Input();
    units.open(un::kListing, listing, fio::OpenStatus::Unknown, fio::Carriage::Fortran);
    units.open(un::kLog, log, fio::OpenStatus::Unknown, fio::Carriage::Fortran);
    return true;
  } catch (const fio::IoError&) {
    for (int32_t unit : {un::kCommandFile, un::kListing, un::kLog}) {
      try {
        units.close(unit);
      } catch (const fio::IoError&) {
      }
    }
    std::error_code ignored;
    if (!listingExisted) std::filesystem::remove(fio::FileSystemName(listing), ignored);
    if (!logExisted) std::filesystem::remove(fio::FileSystemName(log), ignored);
    return false;
  }
}

}  // namespace

ClockReading SystemClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A steady clock: the time of day goes back at midnight and with clock changes.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, seconds};
}

void DATTIT() {
  const ClockReading now = engineClock();
  char date[16];
  std::snprintf(date, sizeof date, "%02d/%02d/%02d", now.day % 100, now.month % 100, now.year % 100);
  pagtit.resize(15, ' ');
  pagtit.replace(7, 8, date, 8);
}

namespace {

// Problem clock: with write set, one record on unit with text and the
// seconds since the last reading; every call makes a new reference.
void CHRONO(int32_t unit, int32_t write, std::string_view text) {
  const double now = engineClock().seconds;
  if (write != 0) fio::units()[unit].write("(1X,A,F10.3,' sec.')", {text, now - clockReference});
  clockReference = now;
}

}  // namespace

void GmpFin() {
  FreeObjectTable();
  FreeTransformationProgram();
  auto& units = fio::units();
  for (int32_t unit : unit_numbers::kScratch) units.close(unit);
  if (datunt > 0) units.close(datunt);
  if (svdunt > 0) units.close(svdunt);
  // A command file named by COMM on a unit below 90 stays for the caller.
  if (cmdunt.unit >= 90) units.close(cmdunt.unit);
  units.close(lstunt);
  units.close(lstctl.logUnit);
}

void ZepFin(std::initializer_list<int32_t> closing) {
  if (currentStage) currentStage->Release();
  auto& units = fio::units();
  for (int32_t unit : unit_numbers::kAnalysisScratch) units.close(unit);
  for (int32_t unit : closing) units.close(unit);
}

namespace {

// The problem loop.
void ZepRun(AnalysisStage* stage) {
  CHRONO(0, 0, "");
  CHRONO(0, 0, "");
  DATTIT();
  if (lstctl.logUnit != lstunt) {
    // Behind a control blank, so that the title's "Z" is not taken for one.
    WriteRecord(lstctl.logUnit, " " + pagtit);
    WriteRecord(lstctl.logUnit, kMessageStart);
  }
  int32_t err = 0;
  GmpIni(stageBanner, kLineBuffer, err);
  if (err != 0) return;
  if (stage) {
    stage->ZepIni(err);
    if (err != 0) return;
  }

  int32_t grpread = 0, lineread = 0, echoreq = 1, ignreq = 1;
  char line[kLineBuffer];
  std::fill(std::begin(line), std::end(line), ' ');
  for (;;) {
    CHRONO(0, 0, "");
    GmpPrb();
    NEWPAG(0, 1);
    int32_t result = 0;
    GmpDir(line, grpread, lineread, echoreq, ignreq, result, kLineBuffer);
    if (result != 0) return;
    grpread = lineread = 0;
    if (dataStageSeams.runDataStage) {
      int32_t status = 0;
      dataStageSeams.runDataStage(status);
      if (status != 0) return;
    }
    if (pbrec.ngarde <= 0) {
      const Bilingual first{" *** Aucun sujet pour l'analyse...", " *** No subject available for analysis..."};
      const Bilingual second{" ==> Passage au probl\xe8me suivant.", " ==> Going on to next problem."};
      ListingMessage({Tr(first), Tr(second)});
      LogError({Tr(first), Tr(second)});
      continue;
    }
    int32_t analysis = 0;
    if (stage) {
      stage->ZepDef();
      PrepareDerivedSave();
      stage->ZepDir(line, grpread, lineread, echoreq, ignreq, analysis, kLineBuffer);
    }
    ListingMessage({Tr({" Fin du probl\xe8me.", " End of problem."})});
    CHRONO(lstctl.logUnit, 1, Tr({"Dur\xe9" "e du probl\xe8me pr\xe9" "c\xe9" "dent:", "CPU time for preceding problem:"}));
    if (analysis != 0) return;
  }
}

// The last lines of a run its follower stopped.
void TellStopByFollower() {
  const Bilingual stopped{" *** ARRET demand\xe9 par l'utilisateur : la suite du programme n'a pas \xe9t\xe9 lue.",
                          " *** STOPPED by the user: the rest of the program was not read."};
  ListingMessage({kMessageStart, Tr(stopped)});
  LogError({kMessageStart, Tr(stopped)});
}

}  // namespace

void RunEngine(EngineLanguage language, std::string_view commandFile, std::string_view listingFile,
               std::string_view logFile, int32_t& status, AnalysisStage* stage) {
  status = 1;
  engineLanguage = language;
  SetStartValues();
  if (!openRunFiles(std::string(commandFile), std::string(listingFile), std::string(logFile))) return;

  currentStage = stage;
  FollowRun(unit_numbers::kCommandFile);
  bool stopped = false, followerStopped = false;
  // The first write the system refused (a full disk ...): the listing or the
  // log stops short, and the caller must not take it for a whole run.
  int32_t refusedWrite = 0;
  auto failed = [&](const fio::IoError& e) {
    stopped = true;
    if (refusedWrite == 0 && e.kind() == fio::IoErrorKind::System) refusedWrite = e.systemError();
  };
  try {
    ZepRun(stage);
  } catch (const RunStoppedByFollower&) {
    followerStopped = true;
  } catch (const RunStop&) {
    stopped = true;
  } catch (const fio::IoError& e) {  // a failed write to the listing or the log
    failed(e);
  } catch (const std::bad_alloc&) {
    stopped = true;
  }
  if (followerStopped) {
    try {
      TellStopByFollower();
    } catch (const fio::IoError& e) {
      failed(e);
    }
  }
  try {
    GmpFin();
    ZepFin({unit_numbers::kClosedAtEnd});
  } catch (const fio::IoError& e) {
    failed(e);
  }
  // Nothing of this run stays open for the next call, whatever its stages kept.
  try {
    fio::units().closeAll();
  } catch (const fio::IoError& e) {
    failed(e);
  }
  currentStage = nullptr;
  if (refusedWrite != 0) status = -refusedWrite;
  else if (followerStopped) status = kRunStoppedByFollower;
  else if (!stopped) status = 0;
}

}  // namespace tarvo
