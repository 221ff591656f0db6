/*
 * Keeps the table of numbered units and does their file work. Units::open picks how to open the
 * file and hands the stream to a Unit, which owns it until it is closed. Formatted records pass
 * through nextRecord and putRecord as lines, unformatted ones through fetchUnformatted and
 * writeUnformatted as bytes between two length words. Both kinds share one flag, writing_: the
 * first write cuts the file at the current position and sets it, and from then on reads see the
 * end of the file until rewind clears it. Failures are raised as IoError naming the unit.
 */
#include "engine/runtime/units.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>

#include "app/platform/runtime/text_encoding.h"
#include "engine/runtime/list_directed.h"
#include "engine/runtime/unformatted.h"

namespace tarvo::fio {
namespace {

// A unit that may write never follows a link in its file's place: one planted
// beside the run's files would have its target overwritten.
std::FILE* OpenWritable(const std::filesystem::path& file, int flags) {
  const int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | flags, 0666);
  if (fd < 0) return nullptr;
  // "r+b" neither creates nor empties the file; that is decided by the flags given to open. From
  // here the stream owns the descriptor.
  std::FILE* stream = ::fdopen(fd, "r+b");
  if (!stream) {
    // Closing the descriptor may change errno, and the caller reports the error of fdopen.
    const int error = errno;
    ::close(fd);
    errno = error;
  }
  return stream;
}

// Gives "unit 20 (out.txt)", or just "unit 20" when there is no file name, as for a scratch unit.
std::string Describe(int number, const std::filesystem::path& file) {
  return "unit " + std::to_string(number) + (file.empty() ? "" : " (" + file.string() + ")");
}

// The failure of a system call just made, with its error number for the caller to name.
[[noreturn]] void Fail(IoErrorKind kind, const std::string& where) {
  // Copied first, because building the message may itself change errno.
  const int error = errno;
  throw IoError(kind, where + ": " + std::strerror(error), error);
}

}  // namespace

// The unit's records as a source for one read.
class UnitReader : public RecordSource {
 public:
  explicit UnitReader(Unit& unit) : unit_(unit) {}
  bool next(std::string& record) override { return unit_.nextRecord(record); }

 private:
  Unit& unit_;
};

// Programs may give names in Windows-1252 while the file system holds UTF-8. A name that is valid
// UTF-8, plain ASCII included, is kept, so applying this twice changes nothing more; otherwise the
// byte 0xE9 becomes 0xC3 0xA9.
std::filesystem::path FileSystemName(const std::filesystem::path& file) {
  const std::string& name = file.native();
  if (vb::IsValidUtf8(name)) return file;
  return std::filesystem::path(vb::FromWindows1252(name));
}

// True only for a regular file, reached through a link or directly. A folder, a missing name or a
// failed lookup gives false, without an exception.
bool FileExists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(FileSystemName(file), ec);
}

// Two existing files are compared by device and inode, so links to one file count as that file.
// When either is missing, the absolute paths are compared as text with "." and ".." resolved,
// without following links.
bool SameFile(const std::filesystem::path& givenA, const std::filesystem::path& givenB) {
  const std::filesystem::path a = FileSystemName(givenA), b = FileSystemName(givenB);
  struct stat sa, sb;
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  std::error_code ea, eb;
  const auto na = std::filesystem::absolute(a, ea).lexically_normal();
  const auto nb = std::filesystem::absolute(b, eb).lexically_normal();
  return !ea && !eb && na == nb;
}

Unit::Unit(int number, std::filesystem::path file, std::FILE* stream, Carriage carriage, Form form)
    : number_(number), file_(std::move(file)), stream_(stream), carriage_(carriage), form_(form) {
  // Records go through the stream a few bytes at a time: a buffer of 64 KB
  // spares a system call every 4 KB. The stream is the unit's alone, used
  // by the one thread that runs the library, so records are read and
  // written without the stream's lock.
  constexpr std::size_t kBuffer = 1u << 16;
  buffer_ = std::make_unique<char[]>(kBuffer);
  // setvbuf has to come before any other use of the stream. The buffer must outlive the stream,
  // which holds since the destructor's body closes the stream before the members go; if setvbuf
  // refuses, the memory is given back.
  if (std::setvbuf(stream_, buffer_.get(), _IOFBF, kBuffer) != 0) buffer_.reset();
  struct stat s;
  // Identity is taken from the open descriptor, so it stays that of the file opened even if its
  // name later leads elsewhere. unitOf compares it.
  if (!file_.empty() && ::fstat(fileno(stream_), &s) == 0) {
    device_ = s.st_dev;
    inode_ = s.st_ino;
  }
}

Unit::~Unit() {
  if (stream_) std::fclose(stream_);
}

// Call it once only: the stream is gone after fclose, even a failing one, so stream_ is cleared
// first to keep the destructor from closing it again. Buffered bytes reach the disk here, so a
// full disk may show only now; a unit that only read has nothing to lose and reports nothing.
void Unit::close() {
  std::FILE* s = stream_;
  stream_ = nullptr;
  if (std::fclose(s) != 0 && writing_)
    Fail(IoErrorKind::System, Describe(number_, file_));
}

void Unit::write(std::string_view format, std::initializer_list<Value> values) {
  write(Format(format), std::span<const Value>(values.begin(), values.size()));
}

void Unit::write(const Format& format, std::span<const Value> values) {
  requireForm(Form::Formatted);
  for (const std::string& record : FormatRecords(format, values)) putRecord(record);
}

void Unit::writeList(std::initializer_list<Value> values) {
  writeList(std::span<const Value>(values.begin(), values.size()));
}

void Unit::writeList(std::span<const Value> values) {
  requireForm(Form::Formatted);
  putRecord(ListRecord(values));
}

void Unit::read(std::string_view format, std::initializer_list<Target> targets) {
  read(Format(format), std::span<const Target>(targets.begin(), targets.size()));
}

void Unit::read(const Format& format, std::span<const Target> targets) {
  requireForm(Form::Formatted);
  UnitReader reader(*this);
  try {
    // The error is thrown again with the unit's name in front. Its kind is kept, so a caller can
    // still tell the end of the file from bad data.
    ReadFormatted(format, reader, targets);
  } catch (const IoError& e) {
    throw IoError(e.kind(), Describe(number_, file_) + ": " + e.what());
  }
}

void Unit::readList(std::initializer_list<Target> targets) {
  readList(std::span<const Target>(targets.begin(), targets.size()));
}

void Unit::readList(std::span<const Target> targets) {
  requireForm(Form::Formatted);
  UnitReader reader(*this);
  try {
    ReadListDirected(reader, targets);
  } catch (const IoError& e) {
    throw IoError(e.kind(), Describe(number_, file_) + ": " + e.what());
  }
}

// Looks one character ahead and puts it back, so the position does not move. A read error also
// counts as the end. While writing, the stream must not be read at all without repositioning,
// hence the early return.
bool Unit::atEnd() {
  if (writing_) return true;
  const int c = std::getc(stream_);
  if (c == EOF) return true;
  std::ungetc(c, stream_);
  return false;
}

// Decides whether the lines read later are converted to Windows-1252. That is so only when the
// whole file is valid UTF-8 and has at least one byte above 0x7F; plain ASCII needs no conversion.
// The reading position is put back afterwards.
void Unit::decodeUtf8Input() {
  // The file is looked at a block at a time; a character cut by the end of a
  // block is carried into the next one.
  const long at = std::ftell(stream_);
  std::rewind(stream_);
  constexpr std::size_t kBlock = 65536;
  std::string block;
  std::size_t carried = 0;
  bool nonAscii = false, valid = true;
  for (;;) {
    block.resize(carried + kBlock);
    const std::size_t n = std::fread(block.data() + carried, 1, kBlock, stream_);
    block.resize(carried + n);
    // A short block means the end of the file. When the size is an exact multiple of the block,
    // one more read returns nothing and only the carried bytes are judged.
    const bool last = n < kBlock;
    std::size_t whole = block.size();
    // In the last block nothing can complete a cut character, so it is left in and fails the
    // validity test.
    if (!last) {
      // The last character begun in the block: whole when its lead byte
      // announces no more bytes than the block holds.
      for (std::size_t back = 1; back <= 3 && back <= block.size(); ++back) {
        const auto b = static_cast<unsigned char>(block[block.size() - back]);
        if ((b & 0xC0) == 0x80) continue;
        // If the block ends in 0xE2 0x82, the lead byte is found at back = 2 and announces 3
        // bytes, so those two are held over. Three continuation bytes in a row need no further
        // search, since a valid lead byte would be the fourth and the character whole.
        const std::size_t length = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        if (length > back) whole = block.size() - back;
        break;
      }
    }
    const std::string_view part(block.data(), whole);
    if (!nonAscii)
      nonAscii = std::any_of(part.begin(), part.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    // Parts before the first non-ASCII byte skip this test; from that byte on, each part is
    // checked.
    if (nonAscii && !vb::IsValidUtf8(part)) {
      valid = false;
      break;
    }
    if (last) break;
    block.erase(0, whole);
    carried = block.size();
  }
  // Reading to the end set the end-of-file flag, which must not last into the reads that follow.
  std::clearerr(stream_);
  std::fseek(stream_, at < 0 ? 0 : at, SEEK_SET);
  utf8Input_ = nonAscii && valid;
}

void Unit::writeUnformatted(std::initializer_list<Value> values) {
  writeUnformatted(std::span<const Value>(values.begin(), values.size()));
}

void Unit::writeUnformatted(std::span<const Value> values) {
  requireForm(Form::Unformatted);
  // The record is built between room for its two length words and written
  // in one call.
  bytes_.assign(4, '\0');
  try {
    // Built before prepareWrite cuts the file, so an item that is refused leaves the file as it
    // was.
    AppendUnformatted(bytes_, values);
  } catch (const IoError& e) {
    throw IoError(e.kind(), Describe(number_, file_) + ": " + e.what());
  }
  const std::size_t size = bytes_.size() - 4;
  // With this limit the record and its two length words together stay within a signed 32-bit
  // count.
  if (size > static_cast<std::size_t>(INT32_MAX - 8))
    throw IoError(IoErrorKind::Format, Describe(number_, file_) + ": a record beyond 2 GB");
  prepareWrite();
  const auto length = static_cast<std::uint32_t>(size);
  // Shifts give the low byte first on any machine: a length of 28 becomes 1C 00 00 00.
  const char frame[4] = {static_cast<char>(length), static_cast<char>(length >> 8), static_cast<char>(length >> 16),
                         static_cast<char>(length >> 24)};
  std::memcpy(bytes_.data(), frame, 4);
  bytes_.append(frame, 4);
  const bool written = fwrite_unlocked(bytes_.data(), 1, bytes_.size(), stream_) == bytes_.size();
  releaseLargeRecord();
  if (!written) Fail(IoErrorKind::System, Describe(number_, file_));
}

void Unit::readUnformatted(std::initializer_list<Target> targets) {
  readUnformatted(std::span<const Target>(targets.begin(), targets.size()));
}

void Unit::readUnformatted(std::span<const Target> targets) {
  fetchUnformatted();
  try {
    DecodeUnformatted(bytes_, targets);
  } catch (const IoError& e) {
    releaseLargeRecord();
    // fetchUnformatted has already counted this record, so the number is used as it stands,
    // whereas where() adds one for a record not yet read.
    throw IoError(e.kind(), Describe(number_, file_) + ", record " + std::to_string(recordsRead_) + ": " + e.what());
  }
  releaseLargeRecord();
}

std::string Unit::readUnformattedRecord() {
  fetchUnformatted();
  // Copied rather than moved, so that bytes_ can keep its room for the next record.
  std::string record = bytes_;
  releaseLargeRecord();
  return record;
}

std::string Unit::where() const {
  return Describe(number_, file_) + ", record " + std::to_string(recordsRead_ + 1);
}

// Reads one whole record into bytes_, without its length words, and counts it. The callers decode
// it and then call releaseLargeRecord.
void Unit::fetchUnformatted() {
  requireForm(Form::Unformatted);
  if (writing_) throw IoError(IoErrorKind::EndOfFile, where() + ": past the last record");
  unsigned char raw[4];
  const std::size_t got = fread_unlocked(raw, 1, 4, stream_);
  if (got != 4 && std::ferror(stream_)) Fail(IoErrorKind::System, where());
  // No bytes at all is the proper end of the file; one to three bytes are a cut length word and
  // count as damage below.
  if (got == 0) throw IoError(IoErrorKind::EndOfFile, where() + ": past the last record");
  const std::uint32_t length = std::uint32_t{raw[0]} | std::uint32_t{raw[1]} << 8 | std::uint32_t{raw[2]} << 16 |
                               std::uint32_t{raw[3]} << 24;
  // A length the file cannot hold (or the sign of a continued record, which
  // no record here needs) is damage, found before anything is allocated.
  // Small records are not checked against the file's size (a system call a
  // record): a short read finds their damage.
  constexpr std::uint32_t kCheckedLength = 1u << 20;
  // The 4 added is the closing length word, which must also fit in what remains of the file.
  if (got != 4 || length > static_cast<std::uint32_t>(INT32_MAX) ||
      (length > kCheckedLength && length + std::uint64_t{4} > bytesLeft()))
    throw IoError(IoErrorKind::Data, where() + ": the record's length is damaged");
  // The record and its closing length word in one read.
  bytes_.resize(std::size_t{length} + 4);
  const std::size_t body = fread_unlocked(bytes_.data(), 1, bytes_.size(), stream_);
  if (body >= length && body < bytes_.size() && std::ferror(stream_))
    Fail(IoErrorKind::System, where());
  const auto* tail = reinterpret_cast<const unsigned char*>(bytes_.data() + length);
  // The count is tested first, so the closing word is compared only when all of it was read.
  if (body != bytes_.size() || (std::uint32_t{tail[0]} | std::uint32_t{tail[1]} << 8 | std::uint32_t{tail[2]} << 16 |
                                std::uint32_t{tail[3]} << 24) != length)
    throw IoError(IoErrorKind::Data, where() + ": the record's length is damaged");
  bytes_.resize(length);
  // Counted only once both lengths agree, so that a damaged record is named by its own number in
  // where().
  ++recordsRead_;
}

void Unit::releaseLargeRecord() {
  constexpr std::size_t kKeptRoom = 1u << 16;
  // clear() would keep the memory; swapping with an empty string gives it back. A record of 20000
  // doubles is released, while one within 64 KB leaves its room for the next.
  if (bytes_.capacity() > kKeptRoom) std::string().swap(bytes_);
}

// Counts from the reading position, with the stream's buffer allowed for. It gives 0 while writing
// and also when the position or size cannot be had.
std::uint64_t Unit::bytesLeft() {
  if (writing_) return 0;
  struct stat s;
  const long at = std::ftell(stream_);
  if (at < 0 || ::fstat(fileno(stream_), &s) != 0 || s.st_size < at) return 0;
  return static_cast<std::uint64_t>(s.st_size - at);
}

void Unit::requireForm(Form form) const {
  if (form_ != form)
    throw IoError(IoErrorKind::Format, Describe(number_, file_) +
                                           (form_ == Form::Unformatted ? " is unformatted" : " is formatted"));
}

// Written records can be read only after this, since writing_ hides them until it is cleared. A
// write straight after a rewind cuts the file to nothing.
void Unit::rewind() {
  std::fflush(stream_);
  std::rewind(stream_);
  writing_ = false;
  recordsRead_ = 0;
}

bool Unit::readRecord(std::string& record) {
  requireForm(Form::Formatted);
  try {
    return nextRecord(record);
  } catch (const IoError& e) {
    throw IoError(e.kind(), Describe(number_, file_) + ": " + e.what());
  }
}

bool Unit::nextRecord(std::string& record) {
  if (writing_) return false;  // a written record is the last one
  record.clear();
  // The first character is read apart from the rest to tell an empty line, which is a record, from
  // the end of the file, which is not. Text ending in a line end thus yields no extra empty
  // record, and a last line without one is still returned.
  int c = getc_unlocked(stream_);
  if (c == EOF) {
    if (std::ferror(stream_))
      Fail(IoErrorKind::System, Describe(number_, file_));
    return false;
  }
  for (; c != EOF && c != '\n'; c = getc_unlocked(stream_)) record += static_cast<char>(c);
  // Only one carriage return is removed, so lines ending in CR LF and in LF alone read the same.
  if (!record.empty() && record.back() == '\r') record.pop_back();
  ++recordsRead_;
  if (utf8Input_) record = vb::ToWindows1252(record);
  return true;
}

void Unit::prepareWrite() {
  if (writing_) return;
  // A sequential write ends the file at the record written.
  const long at = std::ftell(stream_);
  // The seek to the same place looks idle, but C requires one between reading and writing a
  // stream, and it drops what was read ahead. After reading "first" and its line end, at is 7 and
  // the file is cut to 7 bytes. A read-only stream fails at the cut, before anything is written.
  if (at < 0 || std::fseek(stream_, at, SEEK_SET) != 0 || std::fflush(stream_) != 0 ||
      ::ftruncate(fileno(stream_), at) != 0)
    Fail(IoErrorKind::System, Describe(number_, file_) + ": cannot write");
  writing_ = true;
}

void Unit::putRecord(std::string_view record) {
  prepareWrite();
  std::string line;
  // With Fortran control the first character is not printed: "1Page" becomes a form feed and
  // "Page", "0text" gets an empty line before it, and any other character is just dropped. An
  // empty record has no control character and goes out as a bare line end.
  if (carriage_ == Carriage::Fortran && !record.empty()) {
    const char control = record.front();
    if (control == '1') line = "\f";
    else if (control == '0') line = "\r\n";
    line.append(record.substr(1));
  } else {
    line.assign(record);
  }
  line += "\r\n";
  if (std::fwrite(line.data(), 1, line.size(), stream_) != line.size())
    Fail(IoErrorKind::System, Describe(number_, file_));
}

Unit& Units::open(int number, const std::filesystem::path& given, OpenStatus status, Carriage carriage,
                  bool readOnly, Form form) {
  if (status == OpenStatus::Scratch) return openScratch(number, form);
  // Done first, so what the old unit wrote is on disk before the file is examined. The number is
  // left closed if the open then fails.
  close(number);
  const std::filesystem::path file = FileSystemName(given);
  const bool exists = FileExists(file);
  if ((status == OpenStatus::Old || readOnly) && !exists)
    throw IoError(IoErrorKind::Open, Describe(number, file) + ": the file does not exist");
  if (status == OpenStatus::New && exists)
    throw IoError(IoErrorKind::Open, Describe(number, file) + ": the file exists already");
  std::FILE* stream = nullptr;
  if (readOnly) {
    // Reading only may go through a link, unlike the openings below.
    stream = std::fopen(file.c_str(), "rb");
  } else if (status == OpenStatus::Replace) {
    stream = OpenWritable(file, O_CREAT | O_TRUNC);
  } else if (exists) {
    stream = OpenWritable(file, 0);
    // The file can then be read, but a write to this unit fails in prepareWrite. A link in the
    // file's place fails with another error and does not come here.
    if (!stream && errno == EACCES) stream = std::fopen(file.c_str(), "rb");  // read-only is enough to read
  } else {
    // O_EXCL refuses a name that came into being after the test above, and also a link whose
    // target is missing.
    stream = OpenWritable(file, O_CREAT | O_EXCL);
  }
  if (!stream) Fail(IoErrorKind::Open, Describe(number, file));
  auto unit = std::make_unique<Unit>(number, file, stream, carriage, form);
  Unit& u = *unit;
  units_[number] = std::move(unit);
  // The unit lives on the heap, so the reference stays good while others are opened, and ends when
  // this number is closed or opened again.
  return u;
}

Unit& Units::openScratch(int number, Form form) {
  close(number);
  // tmpfile removes its file when it is closed. With no path, the unit gets no identity and
  // messages show only its number.
  std::FILE* stream = std::tmpfile();
  if (!stream) Fail(IoErrorKind::Open, Describe(number, {}) + ": no scratch file");
  auto unit = std::make_unique<Unit>(number, std::filesystem::path(), stream, Carriage::None, form);
  Unit& u = *unit;
  units_[number] = std::move(unit);
  return u;
}

// The unit leaves the table before it is closed, so the number is free even when closing throws.
// closeAll depends on this: otherwise a failing unit would stay first in the table and its loop
// would not end. A number that is not open is ignored.
void Units::close(int number) {
  const auto it = units_.find(number);
  if (it == units_.end()) return;
  std::unique_ptr<Unit> unit = std::move(it->second);
  units_.erase(it);
  unit->close();
}

void Units::closeAll() {
  // Every file is closed even when one of them fails; the first failure is reported.
  std::exception_ptr failure;
  while (!units_.empty()) {
    try {
      close(units_.begin()->first);
    } catch (const IoError&) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

bool Units::isOpen(int number) const { return units_.count(number) != 0; }

// stat follows links, so a link finds the unit of its target. A missing file gives nullopt, and
// units without an identity, such as scratch ones, are passed over.
std::optional<int> Units::unitOf(const std::filesystem::path& file) const {
  struct stat s;
  if (::stat(FileSystemName(file).c_str(), &s) != 0) return std::nullopt;
  for (const auto& [number, unit] : units_)
    if (unit->inode_ != 0 && unit->device_ == s.st_dev && unit->inode_ == s.st_ino) return number;
  return std::nullopt;
}

Unit& Units::operator[](int number) {
  const auto it = units_.find(number);
  if (it == units_.end()) throw IoError(IoErrorKind::NotOpen, Describe(number, {}) + " is not open");
  return *it->second;
}

// The table shared by the whole program, made at the first call.
Units& units() {
  static Units table;
  return table;
}

}  // namespace tarvo::fio
