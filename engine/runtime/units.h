// Numbered units: files opened by number, read and written record by record.
//
//   auto& out = fio::units().open(96, path, fio::OpenStatus::Unknown, fio::Carriage::Fortran);
//   out.write("(1X,A,I5)", {"Page", page});
//   out.writeList({"Depart hasard =", seed});
//   in.readList({n, x, flag});
//
// Records are written with CR LF line ends; reading accepts CR LF and LF alone.
// Texts pass through as 8-bit bytes. Every failure is an IoError.
//
// An unformatted unit holds records of bytes instead (see writeUnformatted):
//   data.writeUnformatted({n, x, y, std::string_view(name, 8)});
//   data.readUnformatted({n, x, y, std::span<char>(name, 8)});
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/format.h"
#include "engine/runtime/io_error.h"
#include "engine/runtime/io_items.h"

namespace tarvo::fio {

enum class OpenStatus {
  Old,      // the file must exist
  New,      // the file must not exist; it is created
  Unknown,  // opened when it exists, created otherwise
  Replace,  // created, or emptied when it exists
  Scratch,  // a nameless temporary file, removed at close
};

// Carriage control of a print file (ASA): the first character of each record
// is taken off and rendered, " " as nothing, "0" as an empty line before the
// record, "1" as a form feed at the start of the line; any other control
// character is dropped like a blank.
enum class Carriage { None, Fortran };

// How a unit's records are held: text lines, or records of bytes.
enum class Form { Formatted, Unformatted };

// The name the file system knows a file by: programs name files in
// Windows-1252, the file system in UTF-8, so a name that is not valid UTF-8 is
// read as Windows-1252. Every unit operation goes through it.
std::filesystem::path FileSystemName(const std::filesystem::path& file);

// Whether a file exists, as INQUIRE(FILE=..., EXIST=...).
bool FileExists(const std::filesystem::path& file);
// Whether two paths name one file: by identity when both exist (another
// spelling or a link is the same file), else when they are equal once made
// absolute and normal.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// A sequential file. A unit opened on an existing file stands at its start; a
// write cuts the file after the record written, so an old file is overwritten
// from where the unit stands. Formatted statements on an unformatted unit, and
// the other way round, are IoError Format.
class Unit {
 public:
  Unit(int number, std::filesystem::path file, std::FILE* stream, Carriage carriage,
       Form form = Form::Formatted);
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;
  ~Unit();

  int number() const { return number_; }
  const std::filesystem::path& file() const { return file_; }
  Form form() const { return form_; }

  void write(std::string_view format, std::initializer_list<Value> values = {});
  void write(const Format& format, std::span<const Value> values);
  void writeList(std::initializer_list<Value> values);
  void writeList(std::span<const Value> values);

  void read(std::string_view format, std::initializer_list<Target> targets);
  void read(const Format& format, std::span<const Target> targets);
  void readList(std::initializer_list<Target> targets);
  void readList(std::span<const Target> targets);
  // The next record whole, as read("(A)", {record}) takes it; false at the
  // end of the file.
  bool readRecord(std::string& record);

  // Unformatted records, one a write or a read, framed as Fortran compilers
  // on Linux frame them: the record's length in bytes (32-bit little-endian)
  // before and after it. Fields follow each other without padding, all
  // little-endian: integers 32-bit, reals 8 bytes (float 4), logicals 4
  // bytes (1 true), texts their bytes as they stand. A read takes its items
  // from the record's start and skips the rest of the record. A record
  // shorter than the items read, or a damaged length, is IoError Data; a
  // read past the last record is EndOfFile. A std::string cannot be read
  // (a text is read into a span of char of its length).
  void writeUnformatted(std::initializer_list<Value> values);
  void writeUnformatted(std::span<const Value> values);
  void readUnformatted(std::initializer_list<Target> targets);
  void readUnformatted(std::span<const Target> targets);
  // The next unformatted record whole.
  std::string readUnformattedRecord();

  // True when no record is left to read.
  bool atEnd();
  void rewind();
  // Records read since the unit was opened or last rewound.
  long long recordsRead() const { return recordsRead_; }
  // Bytes from where the unit stands to the end of its file.
  std::uint64_t bytesLeft();
  // From here on, records of a file that is valid UTF-8 with non-ASCII
  // characters are read as Windows-1252 (a character it lacks becomes "?").
  void decodeUtf8Input();

 private:
  friend class UnitReader;
  friend class Units;
  void close();
  bool nextRecord(std::string& record);
  void putRecord(std::string_view record);
  void prepareWrite();
  void requireForm(Form form) const;
  // Reads the next unformatted record into bytes_.
  void fetchUnformatted();
  std::string where() const;
  // Gives back the room of a large record once it is used.
  void releaseLargeRecord();

  int number_;
  std::filesystem::path file_;
  std::FILE* stream_;
  Carriage carriage_;
  Form form_;
  long long recordsRead_ = 0;
  bool writing_ = false;
  bool utf8Input_ = false;
  unsigned long long device_ = 0, inode_ = 0;  // identity of the file, 0 for scratch
  std::string bytes_;  // the unformatted record being read or written, kept for its room
  std::unique_ptr<char[]> buffer_;  // the stream's buffer, larger than the C library's
};

// The units of one library. Opening a number that is open closes its file first.
class Units {
 public:
  Units() = default;
  Units(const Units&) = delete;
  Units& operator=(const Units&) = delete;

  // A read-only unit never creates, changes or cuts its file.
  Unit& open(int number, const std::filesystem::path& file, OpenStatus status = OpenStatus::Unknown,
             Carriage carriage = Carriage::None, bool readOnly = false, Form form = Form::Formatted);
  Unit& openScratch(int number, Form form = Form::Formatted);
  // Closing a number that is not open does nothing.
  void close(int number);
  void closeAll();
  bool isOpen(int number) const;
  // The unit connected to the file, by file identity, as INQUIRE(FILE=..., NUMBER=...).
  std::optional<int> unitOf(const std::filesystem::path& file) const;
  // The unit open under number; throws IoError (NotOpen) otherwise.
  Unit& operator[](int number);

 private:
  std::map<int, std::unique_ptr<Unit>> units_;
};

// The unit table shared by the code of one library (each shared library that
// links this runtime has its own, as each Fortran program has its own units).
Units& units();

}  // namespace tarvo::fio
