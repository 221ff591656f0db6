// The per-problem preparation.
#include "engine/analyses/preparation.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/basic_statistics.h"
#include "engine/analyses/descriptive_statistics.h"
#include "engine/analyses/design_interpretation.h"
#include "engine/analyses/design_labels.h"
#include "engine/analyses/support_computations.h"
#include "engine/language/object_table.h"
#include "engine/language/settings.h"
#include "engine/numlib/algebra/design_coding.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }

// Renumbers n codes from first on (1 .. last in increasing order); returns last.
int32_t renumber(int32_t* first, int32_t n) {
  int32_t count = 0, last = 0;
  RENUMC(first, n, 0, 2147483647, count, last);
  return last;
}

}  // namespace

// The groups come out of ZepStX in storage order; the rest ranks them and carries sizes, codes and
// presence flags over to rank order. gnum gives the rank of a stored group and gapp the stored
// group of a rank, so mixing the two indices would attach data to the wrong group. An error
// returns early with complete still 0.
void ZepX(int32_t& complete, int32_t& err) {
  err = 0;
  complete = 0;
  const int32_t hasG = dsgn.ngfact > 0 ? 1 : 0;
  const DesignCounts& d = dsgn;
  AllocateArray(hyp0, d.nvaria, 0.0, "ZepX");
  AllocateArray(xlim, d.nvaria, 0.0, "ZepX");
  AllocateArray(gmod, d.ngfac1, 0, "ZepX");
  AllocateArray(tmod, d.nofact, 0, "ZepX");

  std::vector<double> lo(ix(d.ngfac1), 1.0), hi(ix(d.ngfac1), 1.0);
  int64_t room = 1;
  if (hasG != 0) {
    for (int32_t f = 1; f <= d.ngfac1; ++f) {
      lo[ix(f - 1)] = ymin[ix(usev[ix(f)])];
      hi[ix(f - 1)] = ymax[ix(usev[ix(f)])];
    }
    // The room never exceeds ngrmax, however wide the ranges of the codes; without group factors
    // it stays 1.
    room = std::min<int64_t>(d.ngrmax, CELIDX(d.ngfac1, hi.data(), lo.data(), hi.data()));
  }
  // Four values per measure and a last one for the group's size: six measures give blocks of 25.
  nxbar = 4 * d.nmesur + 1;
  int32_t partial = 0, missing = 0;
  ZepStX(room, lo.data(), hi.data(), d.nobjut - d.ngfact, hasG, dirst.covuni, partial, missing, err);
  if (err != 0) return;

  for (auto* v : {&ag}) AllocateArray(*v, ngroup, 0.0, "ZepX");
  for (auto* v : {&gnum, &gapp, &gsup}) AllocateArray(*v, ngroup, 0, "ZepX");
  AllocateArray(gstr, int64_t{ngroup} * d.ngfac1, 0, "ZepX");
  AllocateArray(lgtx, int64_t{d.noccas} * ngroup, 0, "ZepX");
  AllocateArray(lres, int64_t{d.noccas} * ngroup, 0, "ZepX");
  AllocateArray(labg, ngroup, MakeName(""), "ZepX");
  popts.limfl = 0;

  // Ranks of the cells, in 64 bits: the order RENUMC gives distinct codes.
  if (hasG != 0) {
    std::vector<int32_t> order(ix(ngroup));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [](int32_t a, int32_t b) { return gmax[ix(a)] < gmax[ix(b)]; });
    // For gmax 7, 3, 5 the order is 2, 3, 1, so gnum becomes 3, 1, 2 and its inverse gapp 2, 3, 1.
    for (int32_t k = 1; k <= ngroup; ++k) gnum[ix(order[ix(k - 1)])] = k;
    for (int32_t i = 1; i <= ngroup; ++i) gapp[ix(gnum[ix(i)])] = i;
  } else {
    gnum[1] = gapp[1] = 1;
  }
  for (int32_t i = 1; i <= ngroup; ++i) ag[ix(gnum[ix(i)])] = xbar[ix(int64_t{i} * nxbar)];

  // The check is handed gapp and ag, so ranks and sizes must be set before it.
  if (missing != 0) {
    MisChk(partial, &ctab[0], gapp.data(), ag.data(), err);
    if (err != 0) return;
  }

  complete = 1;
  for (int32_t i = 1; i <= ngroup; ++i) {
    const int32_t k = gnum[ix(i)];
    for (int32_t t = 1; t <= d.noccas; ++t) {
      // Only the first noccas counts of each group are looked at; a single one that is not
      // positive makes the design incomplete.
      const int32_t seen = ctab[ix(t + int64_t{i - 1} * d.nmesur)] > 0 ? 1 : 0;
      lgtx[ix(t + int64_t{k - 1} * d.noccas)] = seen;
      if (seen == 0) complete = 0;
    }
    for (int32_t f = 1; f <= d.ngfac1; ++f)
      gstr[ix(k + int64_t{f - 1} * ngroup)] = gcod[ix(f + int64_t{i - 1} * d.ngfac1)];
  }
  // Codes 2, 5, 5, 9 become 1, 2, 2, 3 in place and gmod receives 3, the number of levels.
  for (int32_t f = 1; f <= d.ngfac1; ++f) gmod[ix(f)] = renumber(&gstr[ix(1 + int64_t{f - 1} * ngroup)], ngroup);
  for (int32_t k = 1; k <= d.nofact; ++k) tmod[ix(k)] = renumber(&tstr[ix(1 + int64_t{k - 1} * d.noccas)], d.noccas);

  if (dirst.glabok != 0) {
    // Given labels are read from index 1; groups past the end of the list get a blank label.
    for (int32_t k = 1; k <= ngroup; ++k)
      labg[ix(k)] = ix(k) < dirst.glabin.size() ? dirst.glabin[ix(k)] : MakeName("");
  } else if (hasG != 0) {
    GrpLab(labg, dirst.gsymb.data(), gmod.data(), gstr.data(), d.ngfac1, ngroup, 'g');
  }
  // A single occasion gets a blank label even when olabok is set.
  if (dirst.olabok == 0 && d.noccas > 1)
    GrpLab(labt, dirst.osymb.data(), tmod.data(), tstr.data(), d.nofact, d.noccas, 'o');
  else if (d.noccas == 1)
    labt[1] = MakeName("");

  ZepInt(lstunt, 1, dirst.gsymb.data(), dirst.osymb.data(), dirst.covuni, complete);
  if (popts.prstat != 0) ZepBst(lstunt, 1, hasG);
}

}  // namespace tarvo
