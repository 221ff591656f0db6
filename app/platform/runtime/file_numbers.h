// The file statements by file number that the routines write and read their files with: Open, Close,
// FreeFile, EOF, Print #, Write #, Input #, Line Input #. Text is UTF-8 in memory
// and Windows-1252 with CR LF on disk; files read may be Windows-1252 or UTF-8,
// with CR LF or LF line ends. Failures raise RuntimeError with the numbers that
// the trapping routines and the messages know (52 bad number, 53 not found, 54 bad mode, 55 already open,
// 62 input past end, 63 bad record number, 70 permission denied, 76 path not found ...).
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace vb {

enum class OpenMode { Input, Output, Append };

// The bytes of a file, as Open for input reads them, up to limit bytes from
// its start: error 53 when missing, 75 for what is not a regular file (a
// folder, a device, a pipe, or a link to one) or cannot be read, 57 on a
// device error. A long read calls goOn now and then with the share read (0
// to 1); when it answers false the read stops there, with what it has read.
std::string ReadFileBytes(const std::string& path, size_t limit = SIZE_MAX,
                          const std::function<bool(double)>& goOn = {});

// Writes the bytes whole to an open descriptor of the file at path; a failure
// raises the error of its system error (61 for a full disk ...).
void WriteAll(int fd, std::string_view bytes, const std::string& path);

namespace testing {
// Every later write of the runtime (Print #, Write #, WriteAll) fails with
// this system error (ENOSPC, EROFS ...), until it is set back to 0.
void FailWrites(int systemError);
}  // namespace testing

// A file opened for writing from its start (emptied) or at its end (append),
// created when missing; a link in its place is refused (error 75), never
// followed. Failures raise as Open does.
std::FILE* OpenForWriting(const std::string& path, bool append);
// The bytes written as the whole file, by OpenForWriting and WriteAll; a
// failure raises the error of its system error (61 for a full disk ...).
void WriteFileBytes(const std::string& path, std::string_view bytes);

// File numbers run from 1 to 511.
void Open(std::string_view path, OpenMode mode, int fileNumber);
// Closing a number that is not open does nothing.
void Close(int fileNumber);
void CloseAll();

// A file opened for input on a free number, closed however the reading ends.
// Closing an input file writes nothing, so it cannot fail.
class FichierLu {
 public:
  explicit FichierLu(std::string_view path);
  ~FichierLu() { Close(numero_); }
  FichierLu(const FichierLu&) = delete;
  FichierLu& operator=(const FichierLu&) = delete;
  int Numero() const { return numero_; }

 private:
  int numero_;
};
// The lowest free file number; error 67 when none is free.
int FreeFile();
// True when a file open for input has nothing left to read (always true for a
// file open for output).
bool Eof(int fileNumber);

// Seek(n): the byte position in the file, from 1, where the next read or write
// takes place; Seek(n, p) moves there (error 63 for p below 1; past the end,
// reading raises error 62). Loc(n): the position of the last byte read or
// written, 0 at the start. Positions count the file's bytes, not the characters
// decoded from them.
int64_t Seek(int fileNumber);
void Seek(int fileNumber, int64_t position);
int64_t Loc(int fileNumber);

enum class PrintSeparator { Semicolon, Comma };
inline constexpr PrintSeparator Semicolon = PrintSeparator::Semicolon;  // ";": no space
inline constexpr PrintSeparator Comma = PrintSeparator::Comma;          // ",": next 14-column zone

template <class T>
concept PlainNumber = std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

// One item of a Print # or Write # list: a text, a number or (Print # only) a separator.
class OutputItem {
 public:
  OutputItem(const char* text) : value_(std::string(text)) {}
  OutputItem(std::string_view text) : value_(std::string(text)) {}
  OutputItem(const std::string& text) : value_(text) {}
  template <PlainNumber T>
  OutputItem(T number) : value_(static_cast<double>(number)) {}
  OutputItem(PrintSeparator separator) : value_(separator) {}

  const std::variant<std::string, double, PrintSeparator>& value() const { return value_; }

 private:
  std::variant<std::string, double, PrintSeparator> value_;
};

// Print #n, items: texts as they are, numbers as Str$ followed by a blank; items
// with no separator between them are joined; the line ends with CR LF unless
// the list ends with a separator.
void Print(int fileNumber, std::initializer_list<OutputItem> items = {});

// Write #n, items: texts in double quotes (inner quotes doubled), numbers in
// their plain form, separated by commas; the line ends with CR LF.
void Write(int fileNumber, std::initializer_list<OutputItem> items = {});
// The line that Write # writes for the items, without its line end, for
// writers that build a file's new content before replacing it.
std::string WriteText(std::initializer_list<OutputItem> items);

// Line Input #n: the next line without its line end; error 62 at the end.
void LineInput(int fileNumber, std::string& line);

// Input #n, targets: fields separated by commas or line ends (numbers also by
// blanks), quoted texts with doubled inner quotes; a list may span lines.
void InputField(int fileNumber, std::string& target);
void InputField(int fileNumber, double& target);
void InputField(int fileNumber, float& target);
void InputField(int fileNumber, int16_t& target);
void InputField(int fileNumber, int32_t& target);

// The next field of Input # as a number would take it (it also ends at a
// blank), its text unread, for readers that refuse what is not a number.
std::string InputNumberText(int fileNumber);

template <class... T>
void Input(int fileNumber, T&... targets) {
  (InputField(fileNumber, targets), ...);
}

}  // namespace vb
