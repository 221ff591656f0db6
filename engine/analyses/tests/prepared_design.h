// The state a prepared design leaves for its listings: objects, variables,
// occasions and groups in sorted order, set directly.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/object_table.h"
#include "engine/language/tests/listing_fixture.h"

namespace tarvo::testing {

class PreparedDesign : public ListingFixture {
 protected:
  static std::size_t ix(std::int64_t i) { return static_cast<std::size_t>(i); }
  template <typename T>
  static void Fill(std::vector<T>& v, std::int64_t n, const T& value) {
    v.assign(ix(n) + 1, value);
  }

  // g G factors of 2 levels each crossed in groups (group k has level
  // ((k - 1) >> (f - 1)) % 2 + 1 of factor f, and that code), dep dependent
  // variables and cov covariates over occ occasions (once: covariates
  // measured once), one O factor when occ > 1. Group k is of size 10 + k and
  // appears k-th; every measure is observed.
  void Design(int g, int groups, int dep, int cov, int occ, bool once = false) {
    dsgn = {500, dep, cov, dep + cov, g, std::max(g, 1), occ > 1 ? 1 : 0, occ, (dep + cov) * occ, 0};
    dsgn.nobjut = g + dep * occ + cov * (once ? 1 : occ);
    dirst = DirectorState{};
    dirst.covuni = once ? 1 : 0;
    Fill(usev, dsgn.nobjut, 0);
    Fill(unom, dsgn.nobjut, MakeName(""));
    Fill(vuse, dsgn.nobjut, 0);
    Fill(lnom, dsgn.nobjut, 0);
    for (int i = 1; i <= dsgn.nobjut; ++i) {
      usev[ix(i)] = vuse[ix(i)] = i;
      unom[ix(i)] = MakeName((i <= g ? "FACT" : "OBJ") + std::to_string(i));
    }
    // Each factor's categories "f<f>c1", "f<f>c2" in the name table.
    ncat = 2 * g;
    Fill(noms, std::max(ncat, 1), MakeName(""));
    for (int f = 1; f <= g; ++f) {
      lnom[ix(f)] = 2 * f - 1;
      for (int c = 1; c <= 2; ++c) noms[ix(2 * f - 2 + c)] = MakeName("f" + std::to_string(f) + "c" + std::to_string(c));
      dirst.gsymb[ix(f)] = static_cast<char>('A' + f - 1);
    }
    dirst.osymb[1] = 'T';
    Fill(nomv, dsgn.nvaria, MakeName(""));
    for (int v = 1; v <= dsgn.nvaria; ++v) nomv[ix(v)] = MakeName((v <= dep ? "DEP" : "COV") + std::to_string(v));
    Fill(nomt, dsgn.nofact, MakeName("TEMPS"));
    Fill(labt, occ, MakeName(""));
    Fill(at, occ, 1.0);
    Fill(tstr, occ, 0);
    for (int t = 1; t <= occ; ++t) {
      labt[ix(t)] = MakeName("t" + std::to_string(t));
      tstr[ix(t)] = t;
    }
    ngroup = groups;
    nxbar = 4 * dsgn.nmesur + 1;
    Fill(ag, groups, 0.0);
    Fill(labg, groups, MakeName(""));
    Fill(gapp, groups, 0);
    Fill(gstr, std::int64_t{groups} * dsgn.ngfac1, 1);
    Fill(gcod, std::int64_t{groups} * dsgn.ngfac1, 1);
    Fill(ctab, std::int64_t{groups} * dsgn.nmesur, 0);
    Fill(xbar, std::int64_t{groups} * nxbar, 0.0);
    for (int k = 1; k <= groups; ++k) {
      ag[ix(k)] = 10 + k;
      labg[ix(k)] = MakeName("grp" + std::to_string(k));
      gapp[ix(k)] = k;
      for (int f = 1; f <= g; ++f) {
        const int level = ((k - 1) >> (f - 1)) % 2 + 1;
        gstr[ix(k + std::int64_t{f - 1} * groups)] = level;
        gcod[ix(f + std::int64_t{k - 1} * dsgn.ngfac1)] = level;
      }
      for (int m = 1; m <= dsgn.nmesur; ++m) {
        ctab[ix(m + std::int64_t{k - 1} * dsgn.nmesur)] = 10 + k;
        Xbar(0, m, k) = m + 0.5;
        Xbar(1, m, k) = 2.25;
        Xbar(2, m, k) = -1;
        Xbar(3, m, k) = 100 * k;
      }
      xbar[ix(std::int64_t{k} * nxbar)] = 10 + k;
    }
  }
  // Statistic s (0 means, 1 deviations, 2 minima, 3 maxima) of measure m in
  // the group appearing i-th.
  static double& Xbar(int s, int m, int i) {
    return xbar[ix(std::int64_t{i - 1} * nxbar + s * dsgn.nmesur + m)];
  }

  // The listing's lines.
  std::vector<std::string> ListingLines() {
    const std::string all = listing();
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < all.size();) {
      const std::size_t end = all.find("\r\n", at);
      lines.push_back(all.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
};

}  // namespace tarvo::testing
