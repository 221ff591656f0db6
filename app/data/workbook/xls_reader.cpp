// The older ".xls" reader over FreeXL, run in a child process that sends the
// cells back, and the refusals that both readers share.
#include "app/data/workbook/workbook.h"

#include <freexl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

namespace tarvo::data {

// Picks a reader by the file name's ending and reads the older format in two processes joined by a
// pipe. The child walks the sheets with FreeXL and writes tagged records through Channel. The
// parent feeds the bytes to ChildRecords, which rebuilds the Workbook, while it reports progress
// and can cancel. Both sides run the same program image, so the writes in Channel and the reads in
// ChildRecords must match field for field and change together. A refusal crosses as two texts and
// is thrown again in the parent; a child that ends without its end record counts as a damaged
// file.
WorkbookError RefusBudget(const std::string& french, const std::string& english, const std::string& path) {
  return WorkbookError("Classeur refusé : " + french + " : " + path, "Workbook refused: " + english + ": " + path);
}

WorkbookError Damaged(const std::string& path) {
  return WorkbookError("Classeur endommagé ou illisible : " + path, "Damaged or unreadable workbook: " + path);
}

WorkbookError Unreadable(const std::string& path) {
  return WorkbookError("Le fichier ne peut pas être lu : " + path, "The file cannot be read: " + path);
}

// Weighs the rectangle a sheet spans, filled or not: 65536 rows by 256 columns count as 16777216
// cells even if one holds a value. A span equal to the budget passes.
void CheckRange(const std::string& sheet, int64_t records, int64_t fields, const WorkbookBudget& budget,
                const std::string& path) {
  if (records * fields <= budget.range) return;
  const std::string r = std::to_string(records), f = std::to_string(fields), n = std::to_string(budget.range);
  throw RefusBudget("la feuille " + sheet + " s'étend sur " + r + " lignes et " + f + " colonnes (plus de " + n +
                        " cases)",
                    "the sheet " + sheet + " spans " + r + " rows and " + f + " columns (more than " + n + " cells)",
                    path);
}

// A folder opens as a file on this system and reads as nothing.
void CheckRegularFile(const std::string& path) {
  // stat follows links, so a link to a regular file passes, while a folder, pipe or device is
  // refused before anything opens it.
  struct stat st;
  if (stat(path.c_str(), &st) != 0) throw WorkbookError("Fichier introuvable : " + path, "File not found: " + path);
  if (!S_ISREG(st.st_mode))
    throw WorkbookError("Ce n'est pas un fichier : " + path, "Not a regular file: " + path);
}

// A workbook holds one sheet at least: a file read to no sheet is damaged,
// never an empty workbook.
void CheckSheets(const Workbook& book, const std::string& path) {
  if (book.sheets.empty()) throw Damaged(path);
}

Workbook ReadWorkbook(const std::string& path, const WorkbookProgress& progress, const WorkbookBudget& budget) {
  std::string lower = path;
  // The lambda takes unsigned char because tolower is undefined for negative values, which the
  // bytes of accented letters would give where char is signed.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // The size test keeps size() - 5 from wrapping on short names. "Report.XLSX" goes to ReadXlsx; a
  // name with any other ending, or none, goes to ReadXls.
  if (lower.size() >= 5 && lower.compare(lower.size() - 5, 5, ".xlsx") == 0) return ReadXlsx(path, progress, budget);
  return ReadXls(path, progress, budget);
}

namespace {

// The refusal for a FreeXL failure, with the path where there is one.
WorkbookError FreeXlError(int code, const std::string& path = {}) {
  const std::string end = path.empty() ? std::string() : " : " + path;
  const std::string endEn = path.empty() ? std::string() : ": " + path;
  switch (code) {
    case FREEXL_FILE_NOT_FOUND: return WorkbookError("Fichier introuvable" + end, "File not found" + endEn);
    case FREEXL_INSUFFICIENT_MEMORY: return WorkbookError("Mémoire insuffisante" + end, "Insufficient memory" + endEn);
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE:
      return WorkbookError("Le fichier n'est pas un classeur Excel" + end, "The file is not an Excel workbook" + endEn);
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
      return WorkbookError("Le fichier ne peut pas être lu" + end, "The file cannot be read" + endEn);
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
      return WorkbookError("Le fichier ne contient pas de classeur" + end, "The file holds no workbook" + endEn);
    // Codes without a wording of their own keep their number in the message, so that two such
    // failures can be told apart.
    default: {
      const std::string n = " (" + std::to_string(code) + ")";
      return WorkbookError("Classeur endommagé ou illisible" + n + end, "Damaged or unreadable workbook" + n + endEn);
    }
  }
}

class XlsHandle {
 public:
  explicit XlsHandle(const std::string& path) {
    int rc = freexl_open(path.c_str(), &h_);
    if (rc != FREEXL_OK) {
      // A constructor that throws runs no destructor, so a handle left by a failed open has to be
      // closed here.
      if (h_) freexl_close(h_);
      h_ = nullptr;
      throw FreeXlError(rc, path);
    }
  }
  ~XlsHandle() {
    if (h_) freexl_close(h_);
  }
  XlsHandle(const XlsHandle&) = delete;
  XlsHandle& operator=(const XlsHandle&) = delete;
  const void* get() const { return h_; }
  // The handle does not keep the path, so failures after the open are told without it.
  void check(int rc) const {
    if (rc != FREEXL_OK) throw FreeXlError(rc);
  }

 private:
  const void* h_ = nullptr;
};

// FreeXL reads past its buffers on some damaged files, which no check of
// ours before it can rule out: the file is read in a child process, which
// sends the sheets back through a pipe, so that a fault there ends only the
// child. Records: 'P' share done, 'S' sheet name, 'C' cell, 'E' refusal, 'D' end.
class Channel {
 public:
  explicit Channel(int fd) : fd_(fd) {}
  ~Channel() { Flush(); }
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  void Byte(char c) { Put(&c, 1); }
  // Numbers go as raw memory: the reader is the process that forked this one, so sizes and byte
  // order agree.
  void Int(int32_t n) { Put(&n, sizeof n); }
  void Real(double x) { Put(&x, sizeof x); }
  // The length comes first, so a text may hold any byte: "abc" travels as 4 bytes of length and 3
  // of text.
  void Text(const std::string& t) {
    Int(int32_t(t.size()));
    Put(t.data(), t.size());
  }
  void Flush() {
    // A pipe may take only part of the buffer in one write, so the loop goes on from what was
    // taken.
    for (size_t done = 0; done < buffer_.size();) {
      const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) _exit(3);  // the reader has gone
      done += size_t(n);
    }
    buffer_.clear();
  }

 private:
  void Put(const void* data, size_t n) {
    buffer_.append(static_cast<const char*>(data), n);
    if (buffer_.size() >= 65536) Flush();
  }
  int fd_;
  std::string buffer_;
};

void ReadXlsInChild(const std::string& path, const WorkbookBudget& budget, Channel& out) {
  XlsHandle xls(path);
  unsigned int count = 0;
  xls.check(freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &count));
  if (int64_t(count) > budget.sheets)
    throw RefusBudget("plus de " + std::to_string(budget.sheets) + " feuilles",
                      "more than " + std::to_string(budget.sheets) + " sheets", path);
  // Both totals run over the whole workbook and are not reset for each sheet.
  int64_t cells = 0, textBytes = 0;
  for (unsigned int i = 0; i < count; ++i) {
    const char* name = nullptr;
    xls.check(freexl_get_worksheet_name(xls.get(), (unsigned short)i, &name));
    const std::string sheet = name ? name : "";
    // The name has to precede the sheet's cells, because the parent adds each cell to the last
    // sheet it was told of.
    out.Byte('S');
    out.Text(sheet);
    xls.check(freexl_select_active_worksheet(xls.get(), (unsigned short)i));
    unsigned int rows = 0;
    unsigned short cols = 0;
    xls.check(freexl_worksheet_dimensions(xls.get(), &rows, &cols));
    // Checked before the loops, since they visit every position of the span, empty ones included.
    CheckRange(sheet, rows, cols, budget, path);
    for (unsigned int r = 0; r < rows; ++r) {
      if (r % 4096 == 0) {
        out.Byte('P');
        // Sheets weigh the same whatever their size: row 4096 of 8192 in the second of two sheets
        // gives (1 + 0.5) / 2 = 0.75.
        out.Real((i + double(r) / rows) / count);
      }
      for (unsigned short c = 0; c < cols; ++c) {
        FreeXL_CellValue cell;
        xls.check(freexl_get_cell_value(xls.get(), r, c, &cell));
        WorkbookValue v;
        switch (cell.type) {
          case FREEXL_CELL_INT: v.kind = WorkbookValue::Real; v.number = cell.value.int_value; break;
          case FREEXL_CELL_DOUBLE: v.kind = WorkbookValue::Real; v.number = cell.value.double_value; break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT:
            v.kind = WorkbookValue::Text;
            v.text = cell.value.text_value ? cell.value.text_value : "";
            break;
          // This continue moves on to the next column, so an empty cell is neither counted nor
          // sent.
          case FREEXL_CELL_NULL: continue;
          default: v.kind = WorkbookValue::Other; break;
        }
        // Both budgets are checked before the cell is sent, so the parent never receives one
        // beyond them.
        if (++cells > budget.cells)
          throw RefusBudget("plus de " + std::to_string(budget.cells) + " cellules",
                            "more than " + std::to_string(budget.cells) + " cells", path);
        if ((textBytes += int64_t(v.text.size())) > budget.textBytes)
          throw RefusBudget("plus de " + std::to_string(budget.textBytes >> 20) + " Mo de textes dans les cellules",
                            "more than " + std::to_string(budget.textBytes >> 20) + " MB of text in the cells", path);
        out.Byte('C');
        out.Int(int32_t(r));
        out.Int(c);
        out.Byte(char(v.kind));
        out.Real(v.number);
        out.Text(v.text);
      }
    }
  }
}

// Takes the records of the child as they come; false until the end record.
class ChildRecords {
 public:
  ChildRecords(Workbook& book, const std::string& path) : book_(book), path_(path) {}
  // Chunks end anywhere, so whole records are used up and the tail of a cut one waits for the next
  // chunk.
  void Take(const char* data, size_t n) {
    pending_.append(data, n);
    size_t at = 0;
    while (Record(at)) {
    }
    pending_.erase(0, at);
  }
  bool ended = false;
  double share = 0;
  std::string refusal, refusalEnglish;

 private:
  // Reads with its own position p and moves `at` only once the record is complete. A cell with a
  // 3-letter text takes 25 bytes; if 10 have come, it returns false and the next call starts again
  // from the tag.
  bool Record(size_t& at) {
    size_t p = at;
    if (p >= pending_.size()) return false;
    const char tag = pending_[p++];
    int32_t r = 0, c = 0;
    double x = 0;
    std::string text;
    char kind = 0;
    switch (tag) {
      case 'P':
        if (!Get(p, x)) return false;
        share = x;
        break;
      case 'S':
        if (!GetText(p, text)) return false;
        book_.sheets.emplace_back().name = std::move(text);
        break;
      case 'C':
        if (!Get(p, r) || !Get(p, c) || !Get(p, kind) || !Get(p, x) || !GetText(p, text)) return false;
        if (book_.sheets.empty()) throw Damaged(path_);
        // Tested before the cast to Kind; it relies on Null and Other being the first and last
        // kinds.
        if (kind < WorkbookValue::Null || kind > WorkbookValue::Other) throw Damaged(path_);
        book_.sheets.back().Set(r, c, WorkbookValue{WorkbookValue::Kind(kind), x, std::move(text)});
        break;
      case 'E': {
        std::string english;
        if (!GetText(p, text) || !GetText(p, english)) return false;
        refusal = std::move(text);
        refusalEnglish = std::move(english);
        break;
      }
      case 'D': ended = true; break;
      default: throw Damaged(path_);
    }
    at = p;
    return true;
  }
  template <typename T>
  bool Get(size_t& p, T& value) {
    if (pending_.size() - p < sizeof value) return false;
    // Fields lie at any offset in the buffer, so they are copied out rather than read through a
    // cast pointer.
    std::memcpy(&value, pending_.data() + p, sizeof value);
    p += sizeof value;
    return true;
  }
  bool GetText(size_t& p, std::string& text) {
    int32_t n = 0;
    if (!Get(p, n)) return false;
    // A negative length would turn into a huge size_t and wait forever for bytes that cannot come.
    if (n < 0) throw Damaged(path_);
    if (pending_.size() - p < size_t(n)) return false;
    text.assign(pending_, p, size_t(n));
    p += size_t(n);
    return true;
  }
  Workbook& book_;
  std::string path_;
  std::string pending_;
};

}  // namespace

Workbook ReadXls(const std::string& path, const WorkbookProgress& progress, const WorkbookBudget& budget) {
  CheckRegularFile(path);
  int fds[2];
  if (::pipe(fds) != 0) throw Unreadable(path);
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    throw Unreadable(path);
  }
  if (child == 0) {
    ::close(fds[0]);
    int code = 0;
    {
      // The inner block ends before _exit, which runs no destructors: leaving it is what flushes
      // the last records.
      Channel out(fds[1]);
      try {
        ReadXlsInChild(path, budget, out);
        out.Byte('D');
      } catch (const WorkbookError& e) {
        // An exception cannot leave the process, so both wordings are sent for the parent to throw
        // again.
        out.Byte('E');
        out.Text(e.what());
        out.Text(e.Text(true));
        code = 1;
      } catch (const std::exception&) {
        code = 1;  // told as a damaged workbook by the reader
      }
    }
    _exit(code);  // nothing of the program's own runs in the child
  }
  ::close(fds[1]);
  // The kill comes before the wait, which could otherwise last as long as the child's reading; the
  // wait keeps the dead child from staying as a zombie.
  const auto stopChild = [&] {
    ::close(fds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  };
  Workbook book;
  ChildRecords records(book, path);
  try {
    char buffer[65536];
    for (;;) {
      pollfd waiting{fds[0], POLLIN, 0};
      // The wait ends after 100 ms at the latest, so progress is called, and can cancel, even
      // while the child sends nothing.
      const int ready = ::poll(&waiting, 1, 100);
      if (ready < 0 && errno != EINTR) throw Unreadable(path);
      if (ready > 0) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw Unreadable(path);
        // End of file comes once no process holds the write end, which is why the parent closes
        // its own copy after the fork.
        if (n == 0) break;
        records.Take(buffer, size_t(n));
      }
      if (progress && !progress(records.share)) throw WorkbookCancelled();
    }
  } catch (...) {
    stopChild();
    throw;
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Comes before the status test, because a child that refuses also exits with 1 and would be told
  // as damaged.
  if (!records.refusal.empty()) throw WorkbookError(records.refusal, records.refusalEnglish);
  // A fault in the child shows as an end by signal, and a failure other than a refusal as code 1
  // without an end record; sheets already received are then dropped.
  if (!records.ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Damaged(path);
  CheckSheets(book, path);
  return book;
}

}  // namespace tarvo::data
