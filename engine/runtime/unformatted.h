// The bytes of one unformatted record: the items of a list one after the
// other, little-endian, without padding.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/io_items.h"

namespace tarvo::fio {

// Appends the record's bytes to bytes: integers as 32 bits (a value beyond
// them is IoError Format), reals as 8 bytes and floats as 4, logicals as 4
// bytes (1 or 0), texts as their bytes.
void AppendUnformatted(std::string& bytes, std::span<const Value> values);

// Stores the items from the start of record; a record too short for them is
// IoError Data, a std::string target IoError Format.
void DecodeUnformatted(std::string_view record, std::span<const Target> targets);

}  // namespace tarvo::fio
