// Checks of unit numbers chosen in commands, and the opening of files with
// its report in the log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvo {

// The width of a file name read from a command: the longest path the system
// can open, so that no name is cut.
inline constexpr std::size_t kFileNameLength = 4096;

// err = 1, with a message on the listing unit lunit and in the log, when unit
// is one of the units in use.
void UNITCK(std::int32_t& err, std::int32_t lunit, std::int32_t unit,
            std::initializer_list<std::int32_t> inUse);

// Opens a sequential file on unit: status "OLD", "NEW", "UNKNOWN" or
// "SCRATCH" (which ignores the name), form "FORMATTED" or "UNFORMATTED"; a
// name beginning with a blank opens without a file name (a unit not yet
// connected then gets a nameless temporary file, unless it must be "OLD").
// Names keep their case. A read-only file is never created or written;
// formatted input in UTF-8 is read as Windows-1252.
// err = 1, with its report in the log, when the file cannot be opened.
void OPENCK(std::int32_t unit, std::string_view name, std::string_view status,
            std::string_view form, std::int32_t readonly, std::int32_t& err);

// The path of a file named in a command: trimmed, its Windows-1252 text as UTF-8.
std::string CommandFilePath(std::string_view name);

// True, with an error in the log, when the named file is the one connected
// to one of units (the run's own listing, log or command files).
bool RefuseRunFile(std::string_view name, std::initializer_list<std::int32_t> units);

}  // namespace tarvo
