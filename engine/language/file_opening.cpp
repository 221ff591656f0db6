// Unit checks and file opening of the engine's readers.
#include "engine/language/file_opening.h"

#include <algorithm>
#include <string>

#include "app/platform/runtime/text_encoding.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/runtime/format.h"
#include "engine/runtime/list_directed.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

namespace {

std::string_view trimmed(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  // Text made up of blanks alone gives an empty view.
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string upper(std::string_view text) {
  std::string u(text);
  // Only a to z change; accented Windows-1252 bytes pass through as they are.
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// Opens the file; false when the status is unknown or the file cannot be opened.
bool openUnit(int32_t unit, std::string_view name, const std::string& status, std::string_view form,
              bool readonly) {
  auto& table = fio::units();
  const bool unnamed = name.empty() || name.front() == ' ';
  // Every form other than UNFORMATTED, whatever its case, is taken as formatted.
  const fio::Form unitForm =
      upper(trimmed(form)) == "UNFORMATTED" ? fio::Form::Unformatted : fio::Form::Formatted;
  try {
    // Tested before the name, so a scratch request ignores any name given. The status arrives here
    // already trimmed and in capitals from OPENCK.
    if (status.rfind("SCRATCH", 0) == 0) {
      table.openScratch(unit, unitForm);
      return true;
    }
    // Without a name, a unit already connected keeps its file and position;
    // one that is not gets a nameless file of its own for as long as it is
    // connected, unless the file had to exist.
    if (unnamed) {
      // The unit is left untouched, so the requested form, status and read-only flag have no
      // effect on a connection that already exists.
      if (table.isOpen(unit)) return true;
      if (status == "OLD" || readonly) return false;
      table.openScratch(unit, unitForm);
      return true;
    }
    fio::OpenStatus mode;
    if (status == "OLD") mode = fio::OpenStatus::Old;
    else if (status == "NEW") mode = fio::OpenStatus::New;
    else if (status == "UNKNOWN") mode = fio::OpenStatus::Unknown;
    else return false;
    auto& opened = table.open(unit, CommandFilePath(name), mode, fio::Carriage::None, readonly, unitForm);
    // Only text is decoded; the bytes of an unformatted file must reach the reader unchanged.
    if (unitForm == fio::Form::Formatted) opened.decodeUtf8Input();
    return true;
  } catch (const fio::IoError&) {
    // An I/O error becomes a plain false, so that OPENCK can set err and write its report instead
    // of letting the exception leave the command.
    return false;
  }
}

}  // namespace

void UNITCK(int32_t& err, int32_t lunit, int32_t unit, std::initializer_list<int32_t> inUse) {
  err = 0;
  bool clash = false;
  for (int32_t used : inUse) clash |= used == unit;
  // Without a clash the call leaves err at 0 and writes nothing to the listing or the log.
  if (!clash) return;
  err = 1;
  const std::string line = fio::FormatText(
      "(A,A,I3,A)", {Tr(kErrorLine), Tr({"Le numero d'unit\xe9", "Unit number"}), unit,
                     Tr({" est d\xe9j\xe0 allou\xe9.", " is already allocated."})});
  // Room for both lines is asked for before either is written, so the message is not split over
  // two pages; the count is then raised by the same two.
  NEWPAG(2, 0);
  WriteRecord(lunit, kMessageStart);
  WriteRecord(lunit, line);
  lstctl.linesUsed += 2;
  LogError({kMessageStart, line});
}

void OPENCK(int32_t unit, std::string_view name, std::string_view status, std::string_view form,
            int32_t readonly, int32_t& err) {
  // The capitalised copy serves the comparisons only; the report further down shows the status as
  // the caller spelled it.
  const std::string statusWord = upper(trimmed(status));
  err = 0;
  if (openUnit(unit, name, statusWord, form, readonly != 0)) return;
  err = 1;
  const std::string header = fio::FormatText(
      "(A,A,A,I3)", {Tr({" *** ERREUR en ", " *** ERROR when "}), Tr({"OUVERTURE", "OPENING"}),
                     Tr({" de fichier sur l'unit\xe9", " file on unit"}), unit});
  const std::string nameLine = fio::ListRecord(
      std::initializer_list<fio::Value>{Tr({"Nom=", "File name="}), trimmed(name)});
  std::string characteristics = " Format: ";
  characteristics += trimmed(form);
  characteristics += Tr({"   Acc\xe8s: ", "   Access: "});
  characteristics += "SEQUENTIAL";
  characteristics += Tr({"   Statut: ", "   Status: "});
  characteristics += trimmed(status);
  // A scratch file takes no name, so the hint about a wrong file name would mislead there and is
  // left out.
  const bool likelyName = statusWord.rfind("SCRATCH", 0) != 0;
  const std::string_view assumed =
      Tr({" --- Caract\xe9ristiques suppos\xe9" "es du fichier:", " --- File characteristics assumed:"});
  if (likelyName)
    LogError({kMessageStart, header, nameLine, assumed, characteristics,
              Tr({" Probable: nom de fichier incorrect.", " Probably wrong file name."})});
  else
    LogError({kMessageStart, header, nameLine, assumed, characteristics});
  // The report counts against the listing page as well.
  lstctl.linesUsed += likelyName ? 6 : 5;
}

// The same conversion serves both opening and the lookup in RefuseRunFile. If the two differed, a
// file with accented letters in its name could be open and still not be recognised.
std::string CommandFilePath(std::string_view name) { return vb::FromWindows1252(trimmed(name)); }

bool RefuseRunFile(std::string_view name, std::initializer_list<int32_t> units) {
  const auto connected = fio::units().unitOf(CommandFilePath(name));
  // A file that is not connected, or is connected to a unit outside the list, is not refused.
  // Callers must therefore list each unit they want protected.
  if (!connected || std::find(units.begin(), units.end(), *connected) == units.end()) return false;
  const std::string nameLine = " " + std::string(trimmed(name));
  // The name is logged as the command gave it, trimmed but still in Windows-1252 like the other
  // message texts, not as the converted path.
  LogError({kMessageStart, Tr({" *** ERREUR. Le fichier:", " *** ERROR. File:"}), nameLine,
            Tr({" est un fichier de ce programme (commandes, donn\xe9" "es, listage ou journal); il ne peut pas "
                "\xeatre ouvert ici.",
                " is one of this run's own files (commands, data, listing or log); it cannot be opened here."})});
  return true;
}

}  // namespace tarvo
