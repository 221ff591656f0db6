// The data pass: one subject at a time from the data file to scratch unit 1.
#include "engine/language/data_pass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/language/listing.h"
#include "engine/language/run_follower.h"
#include "engine/language/object_table.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/save_paragraph.h"
#include "engine/language/settings.h"
#include "engine/language/transformation_program.h"
#include "engine/numlib/algebra/text_utilities.h"
#include "engine/runtime/format.h"
#include "engine/runtime/list_directed.h"
#include "engine/runtime/run_stop.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

namespace {

// Reads the subjects one by one, transforms, saves and lists them, and hands those kept for
// analysis to a scratch unit. GmpDat builds a DataPass and calls run, which calls prepare once and
// then loops over readSubject, GmpTrx, saveSubject and listSubject before checking limits and
// categories. The current subject lives in valsuj_, numbered from 1, with working slots after the
// last object for status, rank, missing code, label and frequency. Texts travel in the same array
// as numbers, as 8 raw characters, so objtxt_ must be consulted before a slot is printed or saved.
// The counts kept and read go back through pbrec.
constexpr int32_t kFreeWithTexts = 0;  // free format, some objects hold texts
constexpr std::size_t kFieldLength = 32;
constexpr std::size_t kFormatShown = 72;

// A save format whose descriptors do not suit the objects saved (A for a
// number, F for a text) or that cannot be read: said in words, and the save
// stops there, as the derived protocol's does; the data stage goes on.
void refuseSaveFormat(std::string_view format) {
  const std::string shown = " " + std::string(format.substr(0, kFormatShown));
  const std::vector<std::string> lines{
      std::string(kMessageStart),
      std::string(Tr({" *** ERREUR. Le FORMAT ne peut pas \xe9" "crire les objets sauvegard\xe9s:",
                      " *** ERROR. The FORMAT cannot write the objects saved:"})),
      shown,
      std::string(Tr({" Un objet texte (ALPHA, LABEL) s'\xe9" "crit avec A, un nombre avec F, E, D ou G.",
                      " A text object (ALPHA, LABEL) is written with A, a number with F, E, D or G."})),
      std::string(Tr({" ==> La sauvegarde est arr\xea" "t\xe9" "e.", " ==> The save is stopped."}))};
  NEWPAG(static_cast<int32_t>(lines.size()), 0);
  for (const std::string& line : lines) WriteRecord(lstunt, line);
  lstctl.linesUsed += static_cast<int32_t>(lines.size());
  LogError(lines);
}
// Category headers below minus this value belong to texts: -100003 stands for three text
// categories.
constexpr double kTextHeader = 100000.0;
constexpr int32_t kHandOverUnit = unit_numbers::kScratch[0];
constexpr int32_t kListingLineRoom = 24000;

std::size_t at(int32_t i) { return static_cast<std::size_t>(i); }

// A text in an 8-byte slot: its first 8 characters, blank-filled.
double TextSlot(std::string_view text) {
  // The bytes need not form a meaningful number, so the slot may be copied or compared by bytes
  // but not computed with.
  char bytes[8];
  std::fill(std::begin(bytes), std::end(bytes), ' ');
  std::memcpy(bytes, text.data(), std::min<std::size_t>(text.size(), 8));
  double slot;
  std::memcpy(&slot, bytes, 8);
  return slot;
}
// The view points into the double itself, which must outlive it; a temporary must not be passed.
std::string_view SlotText(const double& slot) { return {reinterpret_cast<const char*>(&slot), 8}; }
// A rank from 1 as a label: 8 digits with leading zeros, stars beyond them.
double RankLabel(int32_t rank) {
  // Rank 42 becomes 00000042. The digits are filled from the right, and ranks above 99999999 no
  // longer fit in the 8 places.
  char digits[8];
  if (rank > 99999999) {
    std::fill(std::begin(digits), std::end(digits), '*');
  } else {
    for (int i = 7; i >= 0; --i, rank /= 10) digits[i] = static_cast<char>('0' + rank % 10);
  }
  return TextSlot(std::string_view(digits, 8));
}
// Compares bit patterns, because characters read as a double can form a NaN, which is not equal
// even to itself.
bool SameBytes(const double& a, const double& b) { return std::memcmp(&a, &b, 8) == 0; }

// The records of the data file for the formatted modes, telling whether the
// subject being read has begun, so that an end of file inside a subject is
// not taken for the end of the data.
class DataRecords : public fio::RecordSource {
 public:
  explicit DataRecords(fio::Unit& unit) : unit_(unit) {}
  bool next(std::string& record) override {
    if (!unit_.readRecord(record)) return false;
    ++fetched_;
    // Blank lines count as fetched but do not begin a subject in free format, so blank lines at
    // the end of the file are not taken for a truncated subject.
    if (record.find_first_not_of(" \t\r") != std::string::npos) nonBlank_ = true;
    return true;
  }
  int32_t fetched() const { return fetched_; }
  bool nonBlank() const { return nonBlank_; }

 private:
  fio::Unit& unit_;
  int32_t fetched_ = 0;
  bool nonBlank_ = false;
};

enum class Reading { Read, End, Unreadable };

// A text field of a free-format save, between apostrophes when it would not
// read back as it stands.
std::string SavedText(std::string_view slot) {
  // Trailing blanks are only the filling of the slot and are dropped. A wholly blank slot becomes
  // an empty quoted text, so that the field still takes its place in the line.
  std::string_view text = slot.substr(0, slot.find_last_not_of(' ') + 1);
  if (slot.find_last_not_of(' ') == std::string_view::npos) text = {};
  if (!text.empty() && text.find_first_of(" ,/'\"*\t") == std::string_view::npos) return std::string(text);
  std::string quoted = "'";
  for (char c : text) {
    quoted += c;
    // An apostrophe inside is doubled: O'HARA is written 'O''HARA'.
    if (c == '\'') quoted += c;
  }
  return quoted + "'";
}

std::string Fitted(std::string text, std::size_t length) {
  // Pads a short text with blanks but also cuts a long one; a caller that must not lose characters
  // passes a sufficient length.
  text.resize(length, ' ');
  return text;
}

// The format of the data listing with the count of columns put in place of
// the two characters after "t20,".
std::string WithColumns(std::string format, int32_t columns) {
  // Relies on the format containing "20," followed by two characters to overwrite. Eight columns
  // turn " 4" into " 8".
  const std::size_t p = format.find("20,") + 3;
  format.replace(p, 2, fio::FormatText("(I2)", {columns}));
  return format;
}

class DataPass {
 public:
  DataPass(int32_t savmod) : savmod_(savmod) {}
  void run(int32_t& nonaut, int32_t& nmanq, int32_t& nsauv);

 private:
  void prepare();
  void prepareListing();
  Reading readSubject(long long& record);
  // false when the subject could not be saved (reported)
  bool saveSubject(int32_t rank);
  void listSubject(int32_t rank);
  bool isMissing(int32_t k, double x) const;
  void warnUnreadable(int32_t rank, long long record);

  int32_t savmod_;
  int32_t mode_ = 0, saveMode_ = 0;
  int32_t nobjin_ = 0, nobj_ = 0, nused_ = 0, nobsav_ = 0;
  // Positions in valsuj_: the object that plays the part when there is one, otherwise a working
  // slot past the objects.
  int32_t labelIndex_ = 0, frequencyIndex_ = 0;
  double miss_ = 0;
  std::vector<double> valsuj_, valuti_, saved_;
  // objtxt_ marks the objects that hold text; fmttxt_ marks only those that the edit format reads
  // through a text field.
  std::vector<int32_t> objtxt_, fmttxt_;
  std::vector<float> valsim_, savedSingle_;
  std::vector<std::array<char, kFieldLength>> chptxt_;
  // Built once and pointing into valsuj_ or chptxt_, which therefore must not be resized after
  // prepare.
  std::vector<fio::Target> targets_;
  // Parsed once and reused for each subject; the data and save formats are built at their first
  // use.
  std::optional<fio::Format> dataFormat_, saveFormat_, lineFormat_;
  std::vector<fio::Value> values_;
  std::string savedLine_;
  int32_t listingLines_ = 0;
};

void DataPass::prepare() {
  nobjin_ = datcnt.nobjin;
  nobj_ = datcnt.nobj;
  nused_ = datcnt.nused;
  nobsav_ = pbrec.nobsav;
  miss_ = runValues.missingCode;
  // The highest index used is nobj_ + 25, the frequency slot, and index 0 is left unused, hence 26
  // more than the objects.
  valsuj_.assign(at(nobj_) + 26, 0.0);
  valuti_.assign(at(std::max(nused_, 1)), 0.0);
  objtxt_.assign(at(nobj_) + 1, 0);
  fmttxt_.assign(at(nobj_) + 1, 0);
  valsim_.assign(at(std::max(nobjin_, 1)), 0.0f);
  chptxt_.assign(at(nobj_) + 1, {});
  labelIndex_ = datcnt.labobj > 0 ? datcnt.labobj : nobj_ + 24;
  frequencyIndex_ = datcnt.frqobj > 0 ? datcnt.frqobj : nobj_ + 25;
  valsuj_[at(nobj_ + 3)] = miss_;
  // Without a frequency object each subject weighs 1, unless a transformation changes the slot.
  valsuj_[at(frequencyIndex_)] = 1.0;

  for (int32_t k = 1; k <= nobj_; ++k)
    if (lval[at(k)] > 0 && std::round(vals[at(lval[at(k)] - 1)]) < -kTextHeader) objtxt_[at(k)] = 1;
  for (int32_t i = 1; i <= datcnt.nalpha; ++i) {
    const int32_t k = valpha[at(i)];
    if (k >= 1 && k <= nobj_) objtxt_[at(k)] = 1;
  }
  mode_ = pbrec.modlec;
  if (mode_ == kEditFormat && nobjin_ > 0) {
    std::vector<int32_t> kinds(at(nobjin_), kFieldNone);
    // Text fields found in the user's format make their objects texts even if nothing else
    // declared them so.
    FMTSCN(datfmt.data(), nobjin_, kinds.data(), static_cast<int32_t>(datfmt.size()));
    for (int32_t i = 1; i <= nobjin_; ++i)
      if (kinds[at(i - 1)] == kFieldText) fmttxt_[at(i)] = objtxt_[at(i)] = 1;
  }
  if (datcnt.labobj > 0) objtxt_[at(datcnt.labobj)] = 1;
  if (mode_ < kFreeWithTexts || mode_ > kBinarySingle) throw RunStop(1);
  const auto anyText = [&](int32_t last) {
    return std::any_of(objtxt_.begin() + 1, objtxt_.begin() + 1 + last, [](int32_t t) { return t != 0; });
  };
  // Numbers alone can be read straight into doubles. One text among the objects read is enough to
  // send the whole subject through character fields.
  if (mode_ == kFreeFormat && anyText(nobjin_)) mode_ = kFreeWithTexts;
  saveMode_ = savmod_;
  if (saveMode_ < kNoSave || saveMode_ > kBinarySingle) throw RunStop(1);
  // Looks at all objects, not just those read, since objects made by transformations can be saved
  // too.
  if (saveMode_ == kFreeFormat && anyText(nobj_)) saveMode_ = kFreeWithTexts;
  if (savmod_ > kNoSave) {
    saved_.assign(at(std::max(nobsav_, 1)), 0.0);
    savedSingle_.assign(saved_.size(), 0.0f);
    values_.reserve(at(std::max(nobsav_, nused_)) + 3);
  }

  // The read targets, the same for every subject.
  if (mode_ == kFreeWithTexts) {
    for (int32_t i = 1; i <= nobjin_; ++i) targets_.emplace_back(std::span<char>(chptxt_[at(i)]));
  } else if (mode_ == kEditFormat) {
    for (int32_t i = 1; i <= nobjin_; ++i) {
      double& slot = valsuj_[at(i)];
      if (fmttxt_[at(i)] != 0)
        targets_.emplace_back(std::span<char>(reinterpret_cast<char*>(&slot), 8));
      else
        targets_.emplace_back(slot);
    }
  }
}

void DataPass::prepareListing() {
  // The rank and label part takes 19 characters and each column 14: a width of 132 gives (132 -
  // 19) / 14 = 8 columns, and narrow listings still get one.
  const int32_t columns = std::max((lstctl.width - 19) / 14, 1);
  // The frequency takes a column as well, which the + 1 covers: 15 objects and the frequency fill
  // 2 lines of 8, and 15 / 8 + 1 = 2.
  listingLines_ = nused_ / columns + 1;
  NEWPAG(15, 0);
  auto& listing = fio::units()[lstunt];
  WriteRecord(lstunt, kMessageStart);
  WriteRecord(lstunt, Tr({" * * *  D O N N E E S :", " * * *  D A T A :"}));
  WriteRecord(lstunt, kMessageStart);
  std::vector<fio::Value> heading{std::string_view("Freq.")};
  for (int32_t i = 1; i <= nused_; ++i) heading.emplace_back(NameText(unom[at(i)]));
  const std::string headingFormat = WithColumns(
      std::string(Tr({"('    Rang Label ',(T20, 4(3X,A8,3X)))", "('    Rank Label ',(T20, 4(3X,A8,3X)))"})),
      columns);
  listing.write(fio::Format(headingFormat), heading);
  WriteRecord(lstunt, kMessageStart);
  lstctl.linesUsed += 5;

  bool texts = false;
  // The label object is left out because the label has its own column in both layouts.
  for (int32_t k = 1; k <= nobj_; ++k) texts |= objtxt_[at(k)] != 0 && k != datcnt.labobj;
  // Without texts, or when the format or line would grow too long, one repeated numeric descriptor
  // serves for all columns.
  if (!texts || 4 * listingLines_ + 22 + 6 * nused_ > kListingLineRoom) {
    lineFormat_.emplace(WithColumns("(1x,i7,1x,a8,(t20, 4g14.7))", columns));
    return;
  }
  // Otherwise the format names one descriptor per object. The fixed part before the first column
  // is 1 + 7 + 1 + 8 + 2 = 19 characters, the indent that continuation lines repeat.
  std::string format = "(1x,i7,1x,a8,2x,g14.7";
  int32_t onLine = 1;  // the frequency takes the first column
  for (int32_t i = 1; i <= nused_; ++i) {
    format += onLine == columns ? "/19x," : ",";
    if (onLine == columns) onLine = 0;
    const int32_t k = vuse[at(i)];
    // Both descriptors fill 14 characters, a9 plus 5 blanks or g14.7, so texts and numbers stay in
    // line.
    format += k <= nobj_ && objtxt_[at(k)] != 0 ? "a9,5x" : "g14.7";
    ++onLine;
  }
  lineFormat_.emplace(format + ")");
}

Reading DataPass::readSubject(long long& record) {
  auto& data = fio::units()[datunt];
  const long long before = data.recordsRead();
  // The record to name in a warning, unless the formatted modes find a later one.
  record = before + 1;
  try {
    switch (mode_) {
      case kFreeWithTexts:
      case kFreeFormat:
      case kEditFormat: {
        DataRecords source(data);
        try {
          if (mode_ == kFreeWithTexts) {
            for (int32_t i = 1; i <= nobjin_; ++i) {
              const fio::Value preset(xmis[at(i)]);
              // Each field first receives the object's missing code as text, so one that the
              // record leaves unset reads as missing and not as the previous subject's value.
              const std::string text = fio::ListRecord(std::span<const fio::Value>(&preset, 1));
              std::memcpy(chptxt_[at(i)].data(), Fitted(text, kFieldLength).data(), kFieldLength);
            }
            fio::ReadListDirected(source, targets_);
            for (int32_t i = 1; i <= nobjin_; ++i) {
              const std::string_view text(chptxt_[at(i)].data(), kFieldLength);
              if (objtxt_[at(i)] != 0)
                valsuj_[at(i)] = TextSlot(text);
              else
                fio::ReadListText(text, {valsuj_[at(i)]});
            }
          } else if (mode_ == kFreeFormat) {
            // Same presetting as for the character fields: values left out of the record stay at
            // the missing code.
            for (int32_t i = 1; i <= nobjin_; ++i) valsuj_[at(i)] = xmis[at(i)];
            const fio::Target all(std::span<double>(valsuj_.data() + 1, at(nobjin_)));
            fio::ReadListDirected(source, std::span<const fio::Target>(&all, 1));
          } else {
            // Built inside the try block, so an IoError other than a system one raised here ends
            // in the same warning as an unreadable record.
            if (!dataFormat_) dataFormat_.emplace(datfmt.substr(0, datfmt.find_last_not_of(' ') + 1));
            fio::ReadFormatted(*dataFormat_, source, targets_);
          }
        } catch (const fio::IoError& e) {
          // A subject may span several records; the one reached when reading failed is the one to
          // report.
          record = data.recordsRead();
          if (e.kind() == fio::IoErrorKind::System) throw;
          // With an edit format any record fetched begins a subject, even a blank one, because
          // blank fields can be data there. In free format a record with something in it is
          // needed.
          const bool begun = mode_ == kEditFormat ? source.fetched() > 0 : source.nonBlank();
          if (e.endOfFile() && !begun) return Reading::End;
          // Nothing was consumed when the failure came, so the record that follows the previous
          // subject is named.
          if (record <= before) record = before + 1;
          return Reading::Unreadable;
        }
        return Reading::Read;
      }
      case kOwnDataFile: {
        int32_t code = 0;
        data.readUnformatted({code, std::span<double>(valsuj_.data() + 1, at(nobjin_))});
        // Each record starts with a rank. The closing record that run writes carries -1, so zero
        // or less means the end and its values are not used.
        return code <= 0 ? Reading::End : Reading::Read;
      }
      case kBinaryDouble:
        data.readUnformatted({std::span<double>(valsuj_.data() + 1, at(nobjin_))});
        return Reading::Read;
      default:
        data.readUnformatted({std::span<float>(valsim_.data(), at(nobjin_))});
        // Single precision is read into a buffer of floats and widened afterwards; valsim_ counts
        // from 0 and valsuj_ from 1.
        for (int32_t i = 1; i <= nobjin_; ++i) valsuj_[at(i)] = valsim_[at(i - 1)];
        return Reading::Read;
    }
  } catch (const fio::IoError& e) {
    // System failures are left to GmpDat, which ends the run; other failures only end the data.
    if (e.kind() == fio::IoErrorKind::System) throw;
    return e.endOfFile() ? Reading::End : Reading::Unreadable;
  }
}

bool DataPass::saveSubject(int32_t rank) {
  auto& save = fio::units()[svdunt];
  // vsav gives the slots to save. Some may lie past the objects, which is why isText checks the
  // range before looking in objtxt_.
  for (int32_t j = 1; j <= nobsav_; ++j) saved_[at(j - 1)] = valsuj_[at(vsav[at(j)])];
  const std::span<const double> values(saved_.data(), at(nobsav_));
  const auto isText = [&](int32_t j) {
    const int32_t k = vsav[at(j)];
    return k >= 1 && k <= nobj_ && objtxt_[at(k)] != 0;
  };
  switch (saveMode_) {
    case kFreeWithTexts: {
      savedLine_.clear();
      for (int32_t j = 1; j <= nobsav_; ++j) {
        const double& x = saved_[at(j - 1)];
        const fio::Value v(x);
        const std::string field =
            isText(j) ? " " + SavedText(SlotText(x)) : fio::ListRecord(std::span<const fio::Value>(&v, 1));
        // Fields are padded to 32 characters, the length used when reading them back, and longer
        // ones are kept whole.
        savedLine_ += Fitted(field, std::max(kFieldLength, field.size()));
      }
      save.write("(A)", {std::string_view(savedLine_)});
      break;
    }
    case kFreeFormat:
      save.writeList({values});
      break;
    case kEditFormat:
      if (!saveFormat_) saveFormat_.emplace(svdfmt.substr(0, svdfmt.find_last_not_of(' ') + 1));
      values_.clear();
      for (int32_t j = 1; j <= nobsav_; ++j) {
        const double& x = saved_[at(j - 1)];
        if (isText(j))
          values_.emplace_back(SlotText(x));
        else
          values_.emplace_back(x);
      }
      try {
        save.write(*saveFormat_, values_);
      } catch (const fio::IoError& e) {
        if (e.kind() != fio::IoErrorKind::Format) throw;
        refuseSaveFormat(saveFormat_->text());
        // False makes run stop saving for the following subjects, while reading and analysis
        // continue.
        return false;
      }
      break;
    case kOwnDataFile:
      // The rank comes before the values, as readSubject expects of this kind of file.
      save.writeUnformatted({rank, values});
      break;
    case kBinaryDouble:
      save.writeUnformatted({values});
      break;
    default:
      for (int32_t j = 0; j < nobsav_; ++j) savedSingle_[at(j)] = static_cast<float>(saved_[at(j)]);
      save.writeUnformatted({std::span<const float>(savedSingle_.data(), at(nobsav_))});
      break;
  }
  return true;
}

// The values must follow the order of both line formats: rank, label, frequency, then the objects
// used.
void DataPass::listSubject(int32_t rank) {
  NEWPAG(listingLines_, 0);
  values_.clear();
  values_.emplace_back(rank);
  values_.emplace_back(SlotText(valsuj_[at(labelIndex_)]));
  values_.emplace_back(valsuj_[at(frequencyIndex_)]);
  // Tells which layout prepareListing chose: a9 occurs only in the one with a descriptor per
  // object. In the other each object goes out as a number.
  const bool textLayout = lineFormat_->text().find("a9") != std::string::npos;
  for (int32_t i = 1; i <= nused_; ++i) {
    const int32_t k = vuse[at(i)];
    const double& x = valsuj_[at(k)];
    if (textLayout && k <= nobj_ && objtxt_[at(k)] != 0)
      values_.emplace_back(SlotText(x));
    else
      values_.emplace_back(x);
  }
  fio::units()[lstunt].write(*lineFormat_, values_);
  lstctl.linesUsed += listingLines_;
}

bool DataPass::isMissing(int32_t k, double x) const {
  // NaN (binary data) would pass every test below.
  const bool text = k <= nobj_ && objtxt_[at(k)] != 0;
  // The limits themselves are accepted: with limits -1000 and 1000, the value 1000 is valid and
  // 1000.5 is missing.
  return x == xmis[at(k)] || x < xmin[at(k)] || x > xmax[at(k)] || std::fabs(x) >= miss_ ||
         (!text && std::isnan(x));
}

void DataPass::warnUnreadable(int32_t rank, long long record) {
  const std::string first =
      std::string(Tr(kWarningLine)) +
      fio::FormatText("(A,I10)", {Tr({"Lecture des donn\xe9" "es arr\xeat\xe9" "e au sujet", "Data reading stopped at subject"}),
                                  rank});
  const std::string second = fio::FormatText(
      "(A,I10,A)", {Tr({" ==> enregistrement", " ==> record"}), record,
                    Tr({" illisible ou incomplet; les sujets pr\xe9" "c\xe9" "dents sont gard\xe9s.",
                        " unreadable or incomplete; the preceding subjects are kept."})});
  ListingMessage({kMessageStart, first, second});
  LogWarning({kMessageStart, first, second});
}

// The number of subjects announced is only an upper limit; pbrec.nsujet is replaced at the end by
// the number actually read.
void DataPass::run(int32_t& nonaut, int32_t& nmanq, int32_t& nsauv) {
  prepare();
  if (lisdon != 0) prepareListing();
  nonaut = nmanq = nsauv = 0;
  auto& handOver = fio::units()[kHandOverUnit];
  // The unit is written from its beginning, over what an earlier problem may have left there.
  handOver.rewind();
  pbrec.ngarde = 0;
  int32_t errors = 0;
  bool saving = savmod_ > kNoSave;
  int32_t lastRead = 0;
  const int32_t subjects = pbrec.nsujet;

  for (int32_t rank = 1; rank <= subjects; ++rank) {
    // A save file half written must not be left: its stop waits for the pass's end.
    if (rank % 4096 == 0) TellRunFollower(savmod_ == kNoSave);
    long long record = 0;
    const Reading reading = readSubject(record);
    if (reading == Reading::Unreadable) warnUnreadable(rank, record);
    if (reading != Reading::Read) break;
    lastRead = rank;
    // Reset for each subject, because transformations may change it. A positive status saves and
    // analyses the subject, zero only saves it, and a negative one does neither.
    valsuj_[at(nobj_ + 1)] = 1.0;
    valsuj_[at(nobj_ + 2)] = rank;
    // Renewed for each subject and before the transformations, so that they see the label of the
    // current rank.
    if (datcnt.labobj == 0) valsuj_[at(labelIndex_)] = RankLabel(rank);
    if (trflag != 0) GmpTrx(valsuj_, lastob, rank, errors);
    const double status = valsuj_[at(nobj_ + 1)];
    if (saving && status >= 0) {
      saving = saveSubject(rank);
      if (saving) ++nsauv;
    }
    // Written as a negation so that a NaN status also leaves the subject out.
    if (!(status > 0)) continue;
    if (lisdon != 0) listSubject(rank);

    bool eliminated = false, hasMissing = false;
    // Turns each used object into the value the analysis receives. The loop stops at the first
    // reason to eliminate the subject.
    for (int32_t i = 1; i <= nused_ && !eliminated; ++i) {
      const int32_t k = vuse[at(i)];
      const double x = valsuj_[at(k)];
      double& out = valuti_[at(i - 1)];
      out = x;
      bool missing = false;
      if (lval[at(k)] > 0) {
        const int32_t p = lval[at(k)];
        const double h = std::round(vals[at(p - 1)]);
        // A header of -100003 gives m = 100003, recognised as texts and reduced to 3; -3 gives 3
        // codes directly.
        int32_t m = static_cast<int32_t>(std::fabs(h));
        const bool texts = m > kTextHeader;
        if (texts) m -= static_cast<int32_t>(kTextHeader);
        // Numeric limits mean nothing for characters, so text categories go straight to the
        // comparison with the list.
        if (!texts) missing = isMissing(k, x);
        if (!missing) {
          int32_t category = 0;
          if (h < 0) {
            for (int32_t j = 0; j < m && category == 0; ++j) {
              const double& code = vals[at(p + j)];
              if (texts ? SameBytes(x, code) : x == code) category = j + 1;
            }
            // A value outside the list of codes eliminates the whole subject, counted in nonaut;
            // the remaining objects are not looked at.
            if (category == 0) {
              ++nonaut;
              eliminated = true;
              break;
            }
          } else {
            // A positive header is a number of classes. With header 3 and bounds 10 and 20, the
            // value 10 falls in class 1, 15 in class 2 and 50 in class 3. The closing entry is not
            // compared.
            const int32_t classes = std::max(static_cast<int32_t>(h), 1);
            category = classes;
            for (int32_t j = 1; j < classes; ++j)
              if (x <= vals[at(p + j - 1)]) {
                category = j;
                break;
              }
          }
          // From here on the analysis sees the category number, not the code, and ymin and ymax
          // are in those numbers too.
          out = category;
        }
      } else {
        missing = isMissing(k, x);
      }
      if (missing) {
        out = miss_;
        // When complt is set, one missing value removes the subject, which is then not counted in
        // nmanq.
        if (complt != 0) {
          eliminated = true;
          break;
        }
        hasMissing = true;
        // Skips the extremes, which the missing code would otherwise falsify.
        continue;
      }
      // ymin and ymax are numbered by the object's place among those used, whereas xmin and xmax
      // go by object.
      if (out < ymin[at(i)]) ymin[at(i)] = out;
      if (out > ymax[at(i)]) ymax[at(i)] = out;
    }
    if (eliminated) continue;
    ++pbrec.ngarde;
    if (hasMissing) ++nmanq;
    // Whoever reads the unit must expect this order: rank, 8-character label, frequency, then
    // nused_ doubles.
    handOver.writeUnformatted({rank, SlotText(valsuj_[at(labelIndex_)]), valsuj_[at(frequencyIndex_)],
                               std::span<const double>(valuti_.data(), at(nused_))});
  }

  pbrec.nsujet = lastRead;
  if (savmod_ == kOwnDataFile) {
    std::fill(saved_.begin(), saved_.end(), miss_);
    // Closes the file with a rank of -1, which readSubject takes for the end. The record has the
    // same length as the others, filled with the missing code.
    fio::units()[svdunt].writeUnformatted(
        {int32_t{-1}, std::span<const double>(saved_.data(), at(nobsav_))});
  }
  if (errors > 0) {
    const std::string message = fio::FormatText(
        "(A,I6,A)", {Tr({" --- Au moins", " --- At least"}), errors,
                     Tr({" ERREURS lors des transformations.", " ERRORS in transformations."})});
    WriteRecord(lstunt, kMessageStart);
    WriteRecord(lstunt, message);
    lstctl.linesUsed += 2;
    NEWPAG(0, 1);
    LogError({kMessageStart, message});
  }
}

}  // namespace

void GmpDat(int32_t& nonaut, int32_t& nmanq, int32_t& nsauv, int32_t savmod) {
  // A new object for each call, so formats, targets and buffers do not carry over from one problem
  // to the next.
  DataPass pass(savmod);
  try {
    pass.run(nonaut, nmanq, nsauv);
  } catch (const fio::IoError& e) {
    if (e.kind() != fio::IoErrorKind::System) throw;
    // The system's failure to read the data file (EIO ...) ends the run in
    // words: passed up, it would be taken for a failed write to the listing.
    const std::string what = std::string(Tr({" Lecture impossible du fichier de donn\xe9" "es:",
                                             " The data file cannot be read:"}));
    const std::string detail = " " + std::string(e.what());
    ListingMessage({kMessageStart, Tr(kErrorLine), what, detail, Tr(kRunStoppedLine)});
    LogError({kMessageStart, Tr(kErrorLine), what, detail, Tr(kRunStoppedLine)});
    throw RunStop(1);
  }
}

}  // namespace tarvo
