// The state of the analysis stage, one static set in three lifetimes: per run
// (set by ZepIni), per problem (reset by ZepDef, the arrays remade by the
// preparation) and per comparison. Arrays are 1-based as the routines count:
// element 0 is unused. An empty vector is an array that is not allocated.
#pragma once

#include <array>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/language/object_table.h"

namespace tarvo {

// Per run.
struct RunState {
  std::int32_t gpond, opond;      // group and occasion weighting: 1 equal, 2 sizes / given weights
  std::int32_t bayunt, baycnt;    // Bayes-results unit (-999 none) and its distribution records
  std::int32_t aovsw;             // the switch the analysis-of-variance tables read
  std::string frmchr;             // 9 special characters of the formulas
  std::array<std::int32_t, 13> frmcod;
  std::string gpdtxt, opdtxt;     // 16 characters each
  std::string bayfil;             // kFileNameLength characters
  std::array<std::string, 100> frmtab;  // 255 characters each; "#" first: no formula
};
extern RunState runst;
extern std::array<std::int32_t, 128> letfac;

// Per problem: options of the comparisons paragraph.
struct ProblemOptions {
  std::int32_t cmpcnt, prunit, prodfl, bayfl, bayrew, prstat, psave, prewnd, specfl, limfl, freqfl,
      anovfl, univfl, multfl, discfl, partfl, tablfl, protfl;
  std::string cmptit;  // 72 characters
  std::string prfile;  // kFileNameLength characters
  std::string prform;  // 640 characters
};
extern ProblemOptions popts;

// The design model.
struct DesignCounts {
  std::int32_t ngrmax, ndepen, ncovar, nvaria, ngfact, ngfac1, nofact, noccas, nmesur, nobjut;
};
extern DesignCounts dsgn;

extern std::vector<std::int32_t> usev;  // 1 .. nobjut
extern std::vector<ObjectName> nomv;    // 1 .. nvaria
extern std::vector<ObjectName> nomt;    // 1 .. nofact
extern std::vector<ObjectName> labt;    // 1 .. noccas
extern std::vector<double> at;          // 1 .. noccas
extern std::vector<std::int32_t> tstr;  // (t, k) at t + (k - 1) * noccas

// The director's own state handed to the design reader and the preparation.
struct DirectorState {
  std::int32_t covuni = 0, glabok = 0, olabok = 0;
  std::array<char, 27> gsymb{};  // 1 .. 26
  std::array<char, 27> osymb{};
  std::vector<ObjectName> glabin;  // 1 .. ngrmax at the stage's start
  std::vector<std::int32_t> usv;   // 1 .. 100 * objects
  std::int32_t kdrunt = 99;
  std::string kdrfil;              // kFileNameLength characters
  std::int32_t eqsize = 0, eqwgt = 0, newdes = 0;
  // Set by the comparisons paragraph.
  std::vector<double> rabsc;                // 1 .. 10000, regression abscissae of the group cells
  std::int32_t nrabs = 0;
  double garlev = 0.9;                      // guarantee level
  std::array<ObjectName, 10> desccd{};      // 1 .. 9, output codes
  std::int32_t ndesc = 1;
  std::int32_t cmpdl = 0;                   // degrees of freedom of a comparison given by vectors
  std::int32_t frmmod = 0;                  // the comparisons are given by formulas
};
inline constexpr std::int32_t kMostAbscissae = 10000;
inline constexpr std::int32_t kMostDescriptions = 9;
extern DirectorState dirst;

// Per comparison: occasion contrasts, groups used, derived values per subject.
struct ComparisonCounts {
  std::int32_t ncocc, ngused, ndim;
  std::int32_t ncgrp, nwcols;  // group-side contrasts, columns of w
  std::int32_t ndimpk;         // one packed matrix of order ndim
  std::int32_t discon;         // the discriminant analysis is in force
  std::int32_t nsubus;         // subjects of the used groups
  std::int32_t nkroot;         // roots kept by the multivariate tests
};
extern ComparisonCounts cmpst;
// Coefficients of the comparison, by columns: v (ngroup x ncgrp) on the
// groups, w (noccas x nwcols) on the occasions.
extern std::vector<double> v, w;

// Per-problem arrays of the preparation. The group statistics are in the
// order of first appearance; xbar (nxbar x ngroup), ctab (nmesur x ngroup)
// and gcod (ngfac1 x ngroup) by columns; gmax the groups' cells, in 64 bits.
extern std::int32_t ngroup, nxbar;
extern std::vector<double> xbar;
extern std::vector<std::int32_t> ctab, gcod;
extern std::vector<std::int64_t> gmax;
extern std::vector<double> hyp0, xlim;          // 1 .. nvaria
extern std::vector<std::int32_t> gmod, tmod;     // 1 .. ngfac1, 1 .. nofact
extern std::vector<double> ag;                   // 1 .. ngroup, sorted order
extern std::vector<ObjectName> labg;
extern std::vector<std::int32_t> gnum, gapp, gsup;
extern std::vector<std::int32_t> gstr;           // (k, f) at k + (f - 1) * ngroup
extern std::vector<std::int32_t> lgtx, lres;     // (t, k) at t + (k - 1) * noccas
extern std::vector<double> vec1;       // max(ngroup, noccas), all 1
extern std::vector<std::int32_t> part; // noccas x ngroup

// UNITCK of unit against the units the run holds for its other files
// (scratch, listing, command files, data, save, log) and also: its message
// and true on a clash.
bool UnitHeldByRun(std::int32_t unit, std::int32_t also);

// Releases every analysis array and closes the units the stage opened on
// the way (the Bayes-results and derived-protocol units).
void ReleaseAnalysisState();

// Sizes v to 1 + n elements of fill. When memory is exhausted: the tagged
// message in the log, the end of both stages and the stop of the run.
template <typename T>
void AllocateArray(std::vector<T>& v, std::int64_t n, const T& fill, std::string_view tag);
[[noreturn]] void StopForMemory(std::string_view tag);

// Tests: the next n allocations of AllocateArray fail.
extern std::int32_t failingAllocations;

template <typename T>
void AllocateArray(std::vector<T>& v, std::int64_t n, const T& fill, std::string_view tag) {
  if (failingAllocations > 0) {
    --failingAllocations;
    StopForMemory(tag);
  }
  try {
    // Past 2 GB the request is taken as exhausted memory: the system would
    // grant it lazily and the run would end in swapping, not in a message.
    if (n < 0 || n > (std::int64_t{1} << 31) / std::int64_t(sizeof(T))) throw std::bad_alloc();
    std::vector<T> fresh(static_cast<std::size_t>(n) + 1, fill);
    v.swap(fresh);
  } catch (const std::bad_alloc&) {
    StopForMemory(tag);
  } catch (const std::length_error&) {
    StopForMemory(tag);
  }
}

}  // namespace tarvo
