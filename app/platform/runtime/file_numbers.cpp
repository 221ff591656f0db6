/*
 * Keeps a table of open files by number and carries out reading, printing and positioning on it.
 * Opening for input decodes the whole file into memory, so later reads only move an offset through
 * that text. Files for output hold a stdio stream, and printed text reaches it through Emit, which
 * counts columns and converts to Windows-1252. A number must be opened before use and closed after
 * writing, because a buffered write may fail only in Close. The table is shared and has no lock,
 * so calls must not run at the same time on several threads.
 */
#include "app/platform/runtime/file_numbers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <map>
#include <memory>

#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/path_names.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"

namespace vb {

namespace {

// The highest number a caller may choose; FreeFile itself hands out only 1 to 255.
constexpr int kHighestNumber = 511;
constexpr size_t kZoneWidth = 14;

// The result of fclose is dropped here, so WriteFileBytes and Close release the stream and close
// it themselves to see a late write error.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The mode decides which members count: input uses text and position and leaves out null, while
// output and append use out and column.
struct OpenFile {
  OpenMode mode;
  std::string path;
  std::unique_ptr<std::FILE, FileCloser> out;  // output and append
  std::string text;                            // input: the whole file, as UTF-8
  size_t position = 0;
  size_t column = 0;  // characters since the last line end written
  // Byte positions of input: a BOM skipped; a Windows-1252 file decoded to
  // UTF-8 takes one byte per character, mapped from the last place reached.
  size_t skipped = 0;
  bool singleByte = false;
  // Both anchors name one place, as an offset in the text and as a byte of the file. They must be
  // changed together, or later positions would be wrong.
  size_t anchorText = 0, anchorByte = 0;
};

// Built at the first call. A map keeps references to its entries valid while others come and go,
// so the result of Get holds until that number is closed.
std::map<int, OpenFile>& Files() {
  static std::map<int, OpenFile> files;
  return files;
}

void CheckNumber(int fileNumber) {
  if (fileNumber < 1 || fileNumber > kHighestNumber) {
    Raise(err::BadFileNumber, "#" + std::to_string(fileNumber));
  }
}

OpenFile& Get(int fileNumber) {
  CheckNumber(fileNumber);
  auto it = Files().find(fileNumber);
  if (it == Files().end()) Raise(err::BadFileNumber, "#" + std::to_string(fileNumber) + " is not open");
  return it->second;
}

OpenFile& GetForOutput(int fileNumber) {
  OpenFile& file = Get(fileNumber);
  if (file.mode == OpenMode::Input) Raise(err::BadFileMode, file.path);
  return file;
}

OpenFile& GetForInput(int fileNumber) {
  OpenFile& file = Get(fileNumber);
  if (file.mode != OpenMode::Input) Raise(err::BadFileMode, file.path);
  return file;
}

[[noreturn]] void RaiseOpenFailure(int error, const std::string& path, bool reading) {
  RaiseSystemError(error, path, reading);
}

// The system error that every write of the runtime meets, for tests; 0 for none.
int injectedWriteError = 0;

}  // namespace

std::string ReadFileBytes(const std::string& path, size_t limit, const std::function<bool(double)>& goOn) {
  // Opened without waiting (a pipe would block the open) and checked on the
  // open descriptor: a device, a pipe or a link to one would never end.
  errno = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) RaiseOpenFailure(errno, path, true);
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    Raise(err::PathFileAccess, path + " is not a regular file", FileCause::NotRegularFile);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // Once fdopen succeeds the stream owns the descriptor and the guard closes both; on failure the
  // descriptor must be closed by hand.
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    Raise(err::PathFileAccess, path);
  }
  std::unique_ptr<std::FILE, FileCloser> guard(f);
  std::string bytes;
  // The size is only a hint for the reservation: the loop reads until the end or the limit, even
  // if the file has grown since.
  const size_t expected = std::min<size_t>(limit, size_t(std::max<off_t>(info.st_size, 0)));
  bytes.reserve(expected);
  char buffer[65536];
  size_t n;
  while (bytes.size() < limit && (n = std::fread(buffer, 1, std::min(sizeof buffer, limit - bytes.size()), f)) > 0) {
    bytes.append(buffer, n);
    // True when the last chunk reached or crossed a multiple of 4 MB. With full chunks of 65536,
    // the 64th leaves a remainder of 0, below n; the 65th leaves 65536, which is not.
    const bool past4MB = bytes.size() % (size_t(1) << 22) < n;  // once every 4 MB read
    // Taking the larger of the two sizes keeps the share at 1 or below when the file turns out
    // longer than expected.
    if (goOn && past4MB && !goOn(double(bytes.size()) / double(std::max(expected, bytes.size())))) break;
  }
  // fread gives 0 both at the end and on a failure; only ferror tells them apart.
  if (std::ferror(f)) Raise(errno == EIO ? err::DeviceIO : err::PathFileAccess, path);
  return bytes;
}

// The caller owns the returned stream and must close it.
std::FILE* OpenForWriting(const std::string& path, bool append) {
  // A link in the file's place (one planted in the working folder) is never
  // followed: its target would be overwritten.
  errno = 0;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0666);
  if (fd < 0) RaiseOpenFailure(errno, path, false);
  std::FILE* f = ::fdopen(fd, append ? "ab" : "wb");
  if (!f) {
    ::close(fd);
    Raise(err::PathFileAccess, path);
  }
  return f;
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  std::unique_ptr<std::FILE, FileCloser> f(OpenForWriting(path, false));
  // Writes straight to the descriptor. That keeps the order right only because nothing was put in
  // the stream's own buffer before.
  WriteAll(::fileno(f.get()), bytes, path);
  errno = 0;
  // Released first, so that the stream is closed once and the result of closing is seen.
  if (std::fclose(f.release()) != 0) RaiseSystemError(errno ? errno : EIO, path, false);
}

namespace {

// The column counts characters, not bytes: UTF-8 continuation bytes are passed over, so "é" adds
// 1. Print relies on it to find the next zone.
void Emit(OpenFile& file, std::string_view utf8) {
  for (char c : utf8) {
    if (c == '\n') {
      file.column = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++file.column;
    }
  }
  std::string bytes = ToWindows1252(utf8);
  if (injectedWriteError) RaiseSystemError(injectedWriteError, file.path, false);
  errno = 0;
  // This mostly fills a buffer, so a full disk may show only when Close flushes it.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.out.get()) != bytes.size()) {
    RaiseSystemError(errno ? errno : EIO, file.path, false);
  }
}

void EndLine(OpenFile& file) { Emit(file, "\r\n"); }

bool AtLineEnd(const OpenFile& file) {
  return file.position < file.text.size() && (file.text[file.position] == '\r' || file.text[file.position] == '\n');
}

// Takes CR LF, a lone CR or a lone LF as one line end, and does nothing elsewhere.
void SkipLineEnd(OpenFile& file) {
  if (file.position < file.text.size() && file.text[file.position] == '\r') ++file.position;
  if (file.position < file.text.size() && file.text[file.position] == '\n') ++file.position;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The next field of Input #, raw; quoted tells whether it was in double quotes.
std::string NextField(int fileNumber, bool numeric, bool& quoted) {
  OpenFile& file = GetForInput(fileNumber);
  const std::string& t = file.text;
  // A reference, so each step forward moves the file's own position, also when an error is raised
  // later.
  size_t& p = file.position;
  while (p < t.size() && (IsBlank(t[p]) || t[p] == '\r' || t[p] == '\n')) ++p;
  // Blanks and line ends were skipped first, so a file with only blank lines left raises this
  // error although Eof still answered false.
  if (p >= t.size()) Raise(err::InputPastEnd, file.path);

  std::string field;
  quoted = t[p] == '"';
  if (quoted) {
    // Commas and line ends inside the quotes belong to the field, and a doubled quote gives one:
    // "a""b" is read as a"b. Without a closing quote the field runs to the end of the text.
    for (++p; p < t.size(); ++p) {
      if (t[p] == '"') {
        if (p + 1 < t.size() && t[p + 1] == '"') {
          field += '"';
          ++p;
        } else {
          ++p;
          break;
        }
      } else {
        field += t[p];
      }
    }
  } else {
    // From "12 34" a numeric read takes 12 and leaves 34 for the next call; a text read takes the
    // whole.
    while (p < t.size() && t[p] != ',' && t[p] != '\r' && t[p] != '\n' && !(numeric && IsBlank(t[p]))) {
      field += t[p++];
    }
    while (!field.empty() && IsBlank(field.back())) field.pop_back();
  }
  // The delimiter after the field: a comma or the line end is consumed.
  while (p < t.size() && IsBlank(t[p])) ++p;
  // Only one delimiter is consumed, so "a,,b" gives a, an empty field and b.
  if (p < t.size() && t[p] == ',') {
    ++p;
  } else if (AtLineEnd(file)) {
    SkipLineEnd(file);
  }
  return field;
}

double NumberField(int fileNumber) {
  bool quoted;
  std::string field = NextField(fileNumber, true, quoted);
  // Quoted digits are refused too. The field has already been consumed by then.
  if (quoted) Raise(err::TypeMismatch, "\"" + field + "\"");
  return Val(field);
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte of the file at which the text offset stands.
size_t ByteOfText(OpenFile& file, size_t offset) {
  if (!file.singleByte) return offset + file.skipped;
  // The count only runs forwards from the anchor, so an earlier place means starting again from 0.
  if (offset < file.anchorText) file.anchorText = file.anchorByte = 0;
  // Each character of the text was one byte in the file. For "é;a" and offset 3, the two bytes of
  // "é" count once and ";" once, which gives byte 2.
  for (size_t p = file.anchorText; p < offset; ++p)
    if (!IsContinuation(file.text[p])) ++file.anchorByte;
  file.anchorText = offset;
  return file.anchorByte;
}

// The text offset of a byte of the file, the end of the text past its end.
size_t TextOfByte(OpenFile& file, size_t byte) {
  // A byte inside the skipped BOM maps to the start of the text, and one past the end to its end.
  if (!file.singleByte) return std::min(file.text.size(), byte > file.skipped ? byte - file.skipped : 0);
  if (byte < file.anchorByte) file.anchorText = file.anchorByte = 0;
  size_t p = file.anchorText, b = file.anchorByte;
  // Goes one whole character at a time, so the offset never lands inside a UTF-8 sequence.
  while (p < file.text.size() && b < byte) {
    ++p;
    while (p < file.text.size() && IsContinuation(file.text[p])) ++p;
    ++b;
  }
  file.anchorText = p;
  file.anchorByte = b;
  return p;
}

}  // namespace

void Open(std::string_view path, OpenMode mode, int fileNumber) {
  CheckNumber(fileNumber);
  if (Files().count(fileNumber)) Raise(err::FileAlreadyOpen, "#" + std::to_string(fileNumber));
  std::string name(path);
  if (name.empty()) Raise(err::BadFileNumber, "empty file name");
  // One file may be read under several numbers, but never written while open elsewhere.
  for (const auto& [number, other] : Files()) {
    if ((mode != OpenMode::Input || other.mode != OpenMode::Input) && SamePath(other.path, name)) {
      Raise(err::FileAlreadyOpen, name);
    }
  }
  OpenFile file{mode, name, nullptr, {}, 0, 0};
  if (mode == OpenMode::Input) {
    const std::string bytes = ReadFileBytes(name);
    file.text = DecodeFileText(bytes);
    // Plain ASCII is valid UTF-8 as well and takes the simple path, where text and file offsets
    // differ only by skipped.
    file.singleByte = !IsValidUtf8(bytes);
    if (!file.singleByte) file.skipped = bytes.size() - file.text.size();
  } else {
    file.out.reset(OpenForWriting(name, mode == OpenMode::Append));
  }
  // Entered last, so a failed open or read leaves the number free.
  Files().emplace(fileNumber, std::move(file));
}

void Close(int fileNumber) {
  auto it = Files().find(fileNumber);
  if (it == Files().end()) return;
  // The entry is removed before the stream is flushed, so the number is free again even if closing
  // raises an error. The path is copied because the erase destroys it.
  std::FILE* f = it->second.out.release();
  std::string path = it->second.path;
  Files().erase(it);
  if (f) {
    errno = 0;
    bool failed = std::fflush(f) != 0;
    // Saved before fclose can change errno. The stream is closed even when the flush failed.
    int error = errno;
    failed = std::fclose(f) != 0 || failed;
    if (failed) RaiseSystemError(error ? error : EIO, path, false);
  }
}

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  if (injectedWriteError) RaiseSystemError(injectedWriteError, path, false);
  // write may take only part of the bytes, so the loop goes on from where it stopped.
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal interrupted the call before anything was written; the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseSystemError(errno, path, false);
    // Without this, a write that takes nothing would repeat forever.
    if (n == 0) RaiseSystemError(EIO, path, false);
    done += size_t(n);
  }
}

namespace testing {

void FailWrites(int systemError) { injectedWriteError = systemError; }

}  // namespace testing

// If one Close raises an error, its entry is already gone; the files after it stay open, and
// another call goes on with them.
void CloseAll() {
  while (!Files().empty()) Close(Files().begin()->first);
}

// If Open raises an error the destructor does not run, which is right as no entry was made under
// the number.
FichierLu::FichierLu(std::string_view path) : numero_(FreeFile()) { Open(path, OpenMode::Input, numero_); }

// The number is not reserved: two calls with no Open between them give the same one.
int FreeFile() {
  for (int n = 1; n <= 255; ++n) {
    if (!Files().count(n)) return n;
  }
  Raise(err::TooManyFiles);
}

bool Eof(int fileNumber) {
  OpenFile& file = Get(fileNumber);
  return file.mode != OpenMode::Input || file.position >= file.text.size();
}

int64_t Seek(int fileNumber) {
  OpenFile& file = Get(fileNumber);
  // Positions count from 1: after two bytes read, Seek answers 3 and Loc answers 2.
  if (file.mode == OpenMode::Input) return int64_t(ByteOfText(file, file.position)) + 1;
  return int64_t(std::ftell(file.out.get())) + 1;
}

void Seek(int fileNumber, int64_t position) {
  OpenFile& file = Get(fileNumber);
  if (position < 1) Raise(err::BadRecordNumber, file.path);
  if (file.mode == OpenMode::Input) {
    file.position = TextOfByte(file, size_t(position - 1));
  } else if (std::fseek(file.out.get(), long(position - 1), SEEK_SET) != 0) {
    Raise(err::DeviceIO, file.path);
  }
}

int64_t Loc(int fileNumber) { return Seek(fileNumber) - 1; }

void Print(int fileNumber, std::initializer_list<OutputItem> items) {
  OpenFile& file = GetForOutput(fileNumber);
  bool endsWithSeparator = false;
  for (const OutputItem& item : items) {
    const auto& v = item.value();
    // Overwritten at each item, so only the last one decides whether the line is ended. An empty
    // list writes just a line end.
    endsWithSeparator = std::holds_alternative<PrintSeparator>(v);
    if (const auto* text = std::get_if<std::string>(&v)) {
      Emit(file, *text);
    } else if (const auto* number = std::get_if<double>(&v)) {
      Emit(file, Str(*number) + " ");
    } else if (std::get<PrintSeparator>(v) == PrintSeparator::Comma) {
      // From column 5 this gives 14, so 9 blanks are written; from column 14, already the start of
      // a zone, it gives 28.
      size_t next = (file.column / kZoneWidth + 1) * kZoneWidth;
      Emit(file, std::string(next - file.column, ' '));
    }
  }
  if (!endsWithSeparator) EndLine(file);
}

std::string WriteText(std::initializer_list<OutputItem> items) {
  std::string line;
  bool first = true;
  for (const OutputItem& item : items) {
    const auto& v = item.value();
    if (std::holds_alternative<PrintSeparator>(v)) continue;  // Write # places its own commas
    if (!first) line += ',';
    first = false;
    if (const auto* text = std::get_if<std::string>(&v)) {
      line += '"';
      for (char c : *text) {
        line += c;
        // Doubles the inner quotes, which NextField turns back into single ones when the line is
        // read.
        if (c == '"') line += '"';
      }
      line += '"';
    } else {
      line += CStr(std::get<double>(v));
    }
  }
  return line;
}

void Write(int fileNumber, std::initializer_list<OutputItem> items) {
  OpenFile& file = GetForOutput(fileNumber);
  Emit(file, WriteText(items));
  EndLine(file);
}

void LineInput(int fileNumber, std::string& line) {
  OpenFile& file = GetForInput(fileNumber);
  if (file.position >= file.text.size()) Raise(err::InputPastEnd, file.path);
  size_t end = file.text.find('\n', file.position);
  if (end == std::string::npos) end = file.text.size();
  size_t stop = end;
  // Drops the CR of a CR LF pair, or one that ends the text. The first test keeps the look back
  // inside the current line; a CR elsewhere stays in it.
  if (stop > file.position && file.text[stop - 1] == '\r') --stop;
  line = file.text.substr(file.position, stop - file.position);
  // Steps over the LF. A last line without one leaves the position at the end, where Eof is true.
  file.position = end < file.text.size() ? end + 1 : end;
}

void InputField(int fileNumber, std::string& target) {
  bool quoted;
  target = NextField(fileNumber, false, quoted);
}

void InputField(int fileNumber, double& target) { target = NumberField(fileNumber); }

std::string InputNumberText(int fileNumber) {
  bool quoted;
  std::string field = NextField(fileNumber, true, quoted);
  if (quoted) Raise(err::TypeMismatch, "\"" + field + "\"");
  return field;
}

void InputField(int fileNumber, float& target) {
  double value = NumberField(fileNumber);
  // The largest finite float. The test must come before the cast, since converting a value out of
  // range is undefined.
  if (std::abs(value) > 3.4028234663852886e38) Raise(err::Overflow);
  target = static_cast<float>(value);
}

void InputField(int fileNumber, int16_t& target) { target = CInt(NumberField(fileNumber)); }

void InputField(int fileNumber, int32_t& target) { target = CLng(NumberField(fileNumber)); }

}  // namespace vb
