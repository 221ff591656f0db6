// A design of one group factor A (groups 1 .. 3 carry modalities 1 .. 3) and
// one occasion factor B (occasions 1, 2), set directly, and the reading of
// formulas over it with what they leave on the listing and the log.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/formula_grammar.h"
#include "engine/language/tests/listing_fixture.h"

namespace tarvo::testing {

class FormulaDesign : public ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    Design({1.0, 1.0, 1.0}, {1.0, 1.0});
  }
  static std::size_t ix(std::int64_t i) { return static_cast<std::size_t>(i); }

  // Groups of the given sizes, each its own modality of A (any number of
  // groups), occasions of the given weights, each its own modality of B.
  // levels: the modality of A of each group when not each its own.
  void Design(const std::vector<double>& sizes, const std::vector<double>& weights,
              const std::vector<std::int32_t>& levels = {}) {
    const auto K = static_cast<std::int32_t>(sizes.size()), T = static_cast<std::int32_t>(weights.size());
    dsgn = DesignCounts{500, 1, 0, 1, 1, 1, T > 1 ? 1 : 0, T, T, 0};
    ngroup = K;
    gstr.assign(ix(K) + 1, 0);
    ag.assign(ix(K) + 1, 0.0);
    for (std::int32_t k = 1; k <= K; ++k) {
      gstr[ix(k)] = levels.empty() ? k : levels[ix(k - 1)];
      ag[ix(k)] = sizes[ix(k - 1)];
    }
    tstr.assign(ix(T) + 1, 0);
    at.assign(ix(T) + 1, 0.0);
    for (std::int32_t t = 1; t <= T; ++t) {
      tstr[ix(t)] = t;
      at[ix(t)] = weights[ix(t - 1)];
    }
    gmod = {0, levels.empty() ? K : *std::max_element(levels.begin(), levels.end())};
    tmod = {0, T};
    letfac.fill(0);
    letfac['A'] = 1;
    if (T > 1) letfac['B'] = -1;
    vec1.assign(ix(std::max(K, T)) + 1, 1.0);
    lgtx.assign(ix(K * T) + 1, 1);
    runst.gpond = 1;
    runst.opond = 2;
    popts.partfl = 0;
    cmpst = ComparisonCounts{};
  }

  struct Reading {
    std::int32_t err = 0;
    FormulaRecord record;
    std::int32_t ncgrp = 0, ncocc = 0;
    std::vector<std::int32_t> map, gidx, oidx;
    std::vector<double> v, w;  // the first ncgrp and ncocc columns
    std::string log, listing;
  };

  // Reads a formula over base (all cells when empty), with these abscissae.
  // capG: the group columns free (0: as the plain comparison has).
  Reading Read(const std::string& formula, std::vector<std::int32_t> base = {},
               const std::vector<double>& abscissae = {1, 2, 3}, std::int32_t eqsize = 0, std::int32_t eqwgt = 1,
               std::int32_t capG = 0) {
    const std::int32_t K = ngroup, T = dsgn.noccas;
    if (base.empty()) base.assign(ix(K * T), 1);
    std::int32_t complete = 1;
    for (std::int32_t c : base) complete &= c != 0 ? 1 : 0;
    if (capG == 0) capG = std::max(K, 2);
    const std::int32_t capO = std::max({T, 2, K});
    Reading r;
    r.map.assign(ix(K * T), 0);
    r.gidx.assign(ix(2 * K), 0);
    r.oidx.assign(ix(2 * T), 0);
    std::vector<double> g(ix(K * capG), 0.0), o(ix(T * capO), 0.0);
    std::string text = formula;
    text.resize(1024, ' ');
    DirectorState director;
    director.eqsize = eqsize;
    director.eqwgt = eqwgt;
    director.rabsc.assign(1, 0.0);
    director.rabsc.insert(director.rabsc.end(), abscissae.begin(), abscissae.end());
    director.nrabs = static_cast<std::int32_t>(abscissae.size());
    RDFORM(text, static_cast<std::int32_t>(formula.size()), complete, base.data(), director,
           {capG, capO, r.gidx.data(), r.oidx.data(), r.map.data(), g.data(), o.data()}, r.record, r.err);
    r.ncgrp = cmpst.ncgrp;
    r.ncocc = cmpst.ncocc;
    r.v.assign(g.begin(), g.begin() + std::min<std::int64_t>(std::int64_t{K} * r.ncgrp, std::ssize(g)));
    r.w.assign(o.begin(), o.begin() + std::min<std::int64_t>(std::int64_t{T} * std::max(r.ncocc, r.record.type == 4 ? K : 0), std::ssize(o)));
    Reopen(r);
    return r;
  }
  // A partition read alone from position 1: its map and part count.
  Reading Partition(const std::string& formula, std::vector<std::int32_t> base = {}) {
    const std::int32_t K = ngroup, T = dsgn.noccas;
    if (base.empty()) base.assign(ix(K * T), 1);
    std::int32_t complete = 1;
    for (std::int32_t c : base) complete &= c != 0 ? 1 : 0;
    Reading r;
    r.map.assign(ix(K * T), 0);
    std::int32_t position = 1, next = 0;
    RDPRTN(formula, static_cast<std::int32_t>(formula.size()), position, next, base.data(), r.map.data(),
           r.record.partProduct, complete, r.err);
    Reopen(r);
    return r;
  }
  // The texts written so far; both files start again.
  void Reopen(Reading& r) {
    r.listing = listing();
    r.log = text("log.log");
    fio::units().open(unit_numbers::kListing, folder_ / "listing.out", fio::OpenStatus::Replace, fio::Carriage::Fortran);
    fio::units().open(unit_numbers::kLog, folder_ / "log.log", fio::OpenStatus::Replace, fio::Carriage::Fortran);
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

}  // namespace tarvo::testing
