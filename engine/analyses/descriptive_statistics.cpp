// The descriptive statistics of the groups.
#include "engine/analyses/descriptive_statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/support_computations.h"
#include "engine/language/listing.h"
#include "engine/language/object_table.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/settings.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

// Values from here up are treated as missing. The same number starts the search for extremes, and
// its negative marks a standard deviation that cannot be given.
constexpr double kMissing = 1e306;

// One group while the subjects are read.
struct GroupWork {
  // squares holds sums of squared deviations during the pass and standard deviations after it.
  // size adds up the weight of the subjects whether or not a measure is missing, while count does
  // so per measure, so comparing the two reveals missing values.
  std::vector<double> mean, squares, smallest, largest;
  std::vector<int32_t> count, codes;
  double size = 0;
  int64_t cell = 1;
};

std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }

}  // namespace

// Subjects are read once from the first scratch unit, given a group, copied with it to the second,
// and added to running statistics. The shared arrays are allocated after the pass, so an error
// return leaves ngroup, xbar, ctab, gcod and gmax as they were.
void ZepStX(int64_t room, const double* lo, const double* hi, int32_t nval, int32_t hasG, int32_t covuni,
            int32_t& partial, int32_t& missing, int32_t& error) {
  error = 0;
  const int32_t nmesur = dsgn.nmesur, ngfac1 = dsgn.ngfac1;
  std::vector<GroupWork> groups;
  const auto newGroup = [&] {
    GroupWork g;
    g.mean.assign(ix(nmesur), 0.0);
    g.squares.assign(ix(nmesur), 0.0);
    g.smallest.assign(ix(nmesur), kMissing);
    g.largest.assign(ix(nmesur), -kMissing);
    g.count.assign(ix(nmesur), 0);
    g.codes.assign(ix(ngfac1), 1);
    groups.push_back(std::move(g));
  };

  auto& units = fio::units();
  auto& subjects = units[unit_numbers::kScratch[0]];
  auto& out = units[unit_numbers::kScratch[1]];
  subjects.rewind();
  out.rewind();
  std::vector<double> values(ix(std::max(datcnt.nused, 0)));
  std::vector<double> factors(ix(ngfac1), 1.0), measures(ix(nmesur));
  const int32_t dependent = dsgn.ndepen * dsgn.noccas;
  for (int32_t s = 0; s < pbrec.ngarde; ++s) {
    int32_t number = 0;
    std::array<char, 8> label{};
    double weight = 0;
    subjects.readUnformatted({number, std::span<char>(label), weight, std::span<double>(values)});
    // Entries count from 1 in the object list: G factors, dependent measures, then covariates.
    // usev gives the position of an entry's value in the record, also from 1.
    const auto value = [&](int32_t entry) { return values[ix(usev[ix(entry)] - 1)]; };
    if (hasG != 0)
      for (int32_t f = 1; f <= dsgn.ngfact; ++f) factors[ix(f - 1)] = value(f);
    for (int32_t m = 1; m <= std::min(nval, nmesur); ++m) measures[ix(m - 1)] = value(dsgn.ngfact + m);
    // A covariate given once is repeated over the occasions, so the later code finds noccas
    // measures for each variable. With ndepen 2 and noccas 3, the first covariate fills
    // measures[6] to measures[8].
    if (covuni != 0 && dsgn.ncovar > 0)
      for (int32_t c = dsgn.ncovar; c >= 1; --c) {
        const double x = value(dsgn.ngfact + dependent + c);
        for (int32_t t = 1; t <= dsgn.noccas; ++t) measures[ix(dependent + (c - 1) * dsgn.noccas + t - 1)] = x;
      }

    int64_t group = 0;
    if (hasG == 0) {
      if (groups.empty()) newGroup();
    } else {
      // Groups are numbered in the order their cells first appear among the subjects, not in cell
      // order, so empty cells take no room.
      const int64_t cell = CELIDX(dsgn.ngfact, factors.data(), lo, hi);
      while (group < static_cast<int64_t>(groups.size()) && groups[ix(group)].cell != cell) ++group;
      if (group == static_cast<int64_t>(groups.size())) {
        if (group + 1 > room) {
          char text[24];
          std::snprintf(text, sizeof text, "%4lld", static_cast<long long>(room));
          LogError({kMessageStart,
                    Tr({" *** ERREUR lors du calcul des stat. descrip.:", " *** ERROR while calculating descrip. stat.:"}),
                    std::string(Tr({" il n'y a de place que pour", " room for no more than"})) + text +
                        std::string(Tr({" groupes au plus.", " groups."})),
                    Tr({" ==> Augmentez la m\xe9moire.", " ==> Increase size of memory."})});
          error = 1;
          return;
        }
        newGroup();
        groups.back().cell = cell;
        for (int32_t f = 0; f < dsgn.ngfact; ++f) groups.back().codes[ix(f)] = static_cast<int32_t>(std::lround(factors[ix(f)]));
      }
    }
    GroupWork& g = groups[ix(group)];
    // Written before the weight test, so a subject of weight zero is still on the scratch unit
    // with its group. The group number goes out from 1 and the weight unrounded.
    out.writeUnformatted({number, std::string_view(label.data(), label.size()), weight,
                          static_cast<int32_t>(group + 1), std::span<const double>(factors),
                          std::span<const double>(measures)});

    // Statistics use whole weights: negative ones become 0, and in the default rounding mode 0.4
    // gives 0 and 2.5 gives 2.
    const double w = std::nearbyint(std::max(weight, 0.0));
    if (w <= 0) continue;
    g.size += w;
    for (int32_t m = 0; m < nmesur; ++m) {
      const double x = measures[ix(m)];
      if (x >= kMissing) continue;
      g.count[ix(m)] += static_cast<int32_t>(w);
      // The deviation from the old mean is taken first, and the sum of squares then needs the
      // updated mean. Values 2 and 6 of weight 1 give d = 4, mean 4 and squares (6 - 4) * 4 = 8, a
      // variance of 8 / 1. Dividing by size is right for a measure without missing values; the
      // others are discarded below.
      const double d = (x - g.mean[ix(m)]) * w;
      g.mean[ix(m)] += d / g.size;
      g.squares[ix(m)] += (x - g.mean[ix(m)]) * d;
      g.smallest[ix(m)] = std::min(g.smallest[ix(m)], x);
      g.largest[ix(m)] = std::max(g.largest[ix(m)], x);
    }
  }
  // With no subject at all, one empty group still gives the arrays a column.
  if (groups.empty()) newGroup();
  ngroup = static_cast<int32_t>(groups.size());
  partial = missing = 0;
  std::vector<double> deviation(ix(nmesur));
  for (GroupWork& g : groups) {
    const double n = std::nearbyint(g.size);
    for (int32_t m = 0; m < nmesur; ++m) {
      // One observation gives no standard deviation, so the mark is stored instead of a division
      // by zero.
      if (n < 2) {
        g.squares[ix(m)] = -kMissing;
      } else if (g.count[ix(m)] == n) {
        const double v = g.squares[ix(m)] / (n - 1);
        g.squares[ix(m)] = v <= 0 ? 0 : std::sqrt(v);
      } else {
        // A single missing value withdraws the mean and deviation of that measure for the group.
        // partial tells that some values were present, missing that at least one was not.
        missing = 1;
        if (g.count[ix(m)] > 0) partial = 1;
        g.mean[ix(m)] = 0;
        g.squares[ix(m)] = -kMissing;
      }
    }
  }

  // A column holds the means, deviations, minima and maxima, then the group size. With 3 measures
  // that makes 13 elements, the size at offset 12.
  nxbar = 4 * nmesur + 1;
  AllocateArray(xbar, int64_t{nxbar} * ngroup, 0.0, "ZepStX");
  AllocateArray(ctab, int64_t{nmesur} * ngroup, 0, "ZepStX");
  AllocateArray(gcod, int64_t{ngfac1} * ngroup, 0, "ZepStX");
  AllocateArray(gmax, ngroup, int64_t{0}, "ZepStX");
  for (int32_t i = 1; i <= ngroup; ++i) {
    const GroupWork& g = groups[ix(i - 1)];
    double* column = &xbar[ix(int64_t{i - 1} * nxbar + 1)];
    for (int32_t m = 0; m < nmesur; ++m) {
      column[m] = g.mean[ix(m)];
      column[nmesur + m] = g.squares[ix(m)];
      column[2 * nmesur + m] = g.smallest[ix(m)];
      column[3 * nmesur + m] = g.largest[ix(m)];
      ctab[ix(int64_t{i - 1} * nmesur + m + 1)] = g.count[ix(m)];
    }
    column[nxbar - 1] = g.size;
    for (int32_t f = 0; f < ngfac1; ++f) gcod[ix(int64_t{i - 1} * ngfac1 + f + 1)] = g.codes[ix(f)];
    gmax[ix(i)] = g.cell;
  }
}

}  // namespace tarvo
