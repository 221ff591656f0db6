// The object table of a problem: names, missing codes, limits, categories and
// the used, save and text lists of its objects, with their counts.
//
// Every array is numbered as the readers number it: objects from 1 (slot 0
// of the per-object arrays is unused), vnom from 0, vals and noms from 1.
// An empty vector is an array that is not allocated.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

using ObjectName = std::array<char, 8>;

struct DataCounts {
  std::int32_t nobjin;  // objects read for each subject
  std::int32_t nobjad;  // objects the transformations add
  std::int32_t nobsum;  // nobjin + nobjad
  std::int32_t nobj;    // objects in the table
  std::int32_t nalpha;  // entries of valpha
  std::int32_t nused;   // entries of vuse
  std::int32_t nresv;   // 3 reserved objects
  std::int32_t lastrs;  // nobj + 3
  std::int32_t ntemp;   // 20 temporary objects
  std::int32_t ntot;    // nobj + 3 + 20
  std::int32_t labobj;  // object that labels the subjects, 0 = none
  std::int32_t frqobj;  // object that gives their frequency, 0 = none
};
extern DataCounts datcnt;

// Array lengths, as the engine's own data file carries them.
struct TableSizes {
  std::int32_t xmis, xmin, xmax, vals, ymin, ymax, vuse, lval, lnom, vsav, valpha, vnom, unom, noms;
};
extern TableSizes tabsiz;

extern std::int32_t ncat;    // length of the category storage, 0 without categories
extern std::int32_t lastob;  // last object in use
extern std::int32_t complt;  // subjects with a missing used value are dropped

extern std::vector<ObjectName> vnom;  // 0 .. ntot
extern std::vector<double> xmis, xmin, xmax;
extern std::vector<std::int32_t> vuse, vsav, valpha, lval, lnom;
extern std::vector<ObjectName> unom;
extern std::vector<double> vals;       // category blocks
extern std::vector<ObjectName> noms;   // category-name blocks
extern std::vector<double> ymin, ymax;  // by position in the used list

// Counts beyond this many objects are refused as a failed allocation.
inline constexpr std::int32_t kMostObjects = 10'000'000;

ObjectName MakeName(std::string_view text);  // cut or padded to 8
std::string_view NameText(const ObjectName& name);
// The 4 characters of an I4 field and back (blanks read as 0).
void WriteI4(ObjectName& name, std::int32_t n);
std::int32_t ReadI4(const ObjectName& name);
// k of a category header: |nearest integer| modulo 100000.
std::int32_t CategoryCount(double header);

// The default entries of a fresh table of nobj objects.
void GmpDef(std::vector<ObjectName>& vnom, std::vector<double>& xmis, std::vector<double>& xmin,
            std::vector<double>& xmax, std::vector<std::int32_t>& vuse, std::vector<std::int32_t>& lval,
            std::vector<std::int32_t>& lnom, std::vector<std::int32_t>& vsav,
            std::vector<std::int32_t>& valpha, std::int32_t nobj, std::int32_t ntot, std::int32_t namelen);

// Resizes a table read with oldn objects to datcnt.nobj; err = 1 after a
// failed allocation (reported in the log).
void GmpExt(std::int32_t oldn, std::int32_t& err);

// The director's object-table step (before OBJETS) and its value-array step
// (after the paragraphs); result as the director's. With readOwnTable the
// table is the one it reads from the program's own data file (oldn objects;
// err nonzero when it cannot), else a fresh one.
void SetUpObjectTable(void (*readOwnTable)(std::int32_t& oldn, std::int32_t& err), std::int32_t& result);
void SetUpValueArrays(std::int32_t& result);

// "ERREUR lors de l'allocation dynamique de mémoire (tag)." between error
// braces, the lines after it within them.
void ReportAllocationFailure(std::string_view tag, std::initializer_list<std::string_view> after = {});

// Frees every array of the table.
void FreeObjectTable();

}  // namespace tarvo
