// The state of the analysis stage and its release.
#include "engine/analyses/analysis_state.h"

#include "engine/language/engine_run.h"
#include "engine/language/file_opening.h"
#include "engine/language/listing.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/save_paragraph.h"
#include "engine/language/settings.h"
#include "engine/runtime/run_stop.h"
#include "engine/runtime/units.h"

namespace tarvo {

// Holds the one static set of variables the analysis stage works on, and gives its memory and
// units back. AllocateArray in the header turns a failed request into a call of StopForMemory,
// which ends the run. ReleaseAnalysisState empties the arrays and closes the units, and
// UnitHeldByRun tells whether a unit number clashes with those the run already uses.
RunState runst;
std::array<std::int32_t, 128> letfac{};
ProblemOptions popts;
DesignCounts dsgn;
std::vector<std::int32_t> usev;
std::vector<ObjectName> nomv, nomt, labt;
std::vector<double> at;
std::vector<std::int32_t> tstr;
DirectorState dirst;
ComparisonCounts cmpst;
std::vector<double> v, w;
std::int32_t ngroup = 0, nxbar = 0;
std::vector<double> xbar;
std::vector<std::int32_t> ctab, gcod;
std::vector<std::int64_t> gmax;
std::vector<double> hyp0, xlim;
std::vector<std::int32_t> gmod, tmod;
std::vector<double> ag;
std::vector<ObjectName> labg;
std::vector<std::int32_t> gnum, gapp, gsup, gstr, lgtx, lres;
std::vector<double> vec1;
std::vector<std::int32_t> part;
std::int32_t failingAllocations = 0;

namespace {

template <typename T>
void release(std::vector<T>& v) {
  // Swapping with an empty temporary gives the storage back, where clear() would keep the
  // capacity. The empty vector then counts as not allocated.
  std::vector<T>().swap(v);
}

}  // namespace

void ReleaseAnalysisState() {
  release(usev);
  release(nomv);
  release(nomt);
  release(labt);
  release(at);
  release(tstr);
  release(dirst.glabin);
  release(dirst.usv);
  release(xbar);
  release(ctab);
  release(gcod);
  release(gmax);
  for (auto* a : {&hyp0, &xlim, &ag, &v, &w}) release(*a);
  for (auto* v : {&gmod, &tmod, &gnum, &gapp, &gsup, &gstr, &lgtx, &lres}) release(*v);
  release(labg);
  release(vec1);
  release(part);
  auto& units = fio::units();
  for (std::int32_t unit : {2, 3, 4}) units.close(unit);
  // A bayunt of -999 means no unit, so only a positive number is closed.
  if (runst.bayunt > 0) units.close(runst.bayunt);
  if (popts.prunit > 0) units.close(popts.prunit);
}

bool UnitHeldByRun(std::int32_t unit, std::int32_t also) {
  std::int32_t err = 0;
  // While no save unit is set (svdunt negative), the default save unit is checked in its place.
  UNITCK(err, lstunt, unit,
         {unit_numbers::kScratch[0], unit_numbers::kScratch[1], unit_numbers::kScratch[2], unit_numbers::kScratch[3],
          lstunt, cmdunt.unit, unit_numbers::kCommandFile, unit_numbers::kDefaultFile, datunt,
          svdunt >= 0 ? svdunt : unit_numbers::kDefaultSave, lstctl.logUnit, also});
  return err != 0;
}

void StopForMemory(std::string_view tag) {
  ReportAllocationFailure(tag);
  GmpFin();
  ZepFin({unit_numbers::kClosedAtEnd});
  // The throw keeps the [[noreturn]] promise: AllocateArray has no path that goes on after a
  // failed request.
  throw RunStop(1);
}

}  // namespace tarvo
