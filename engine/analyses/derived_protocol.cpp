// The records of a derived protocol.
#include "engine/analyses/derived_protocol.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/runtime/io_error.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

bool SaveDerivedRecord(const DerivedRecord& r) {
  std::string_view format = popts.prform;
  // For an entirely blank format find_last_not_of gives npos, and npos + 1 wraps to 0, which
  // leaves an empty view.
  format = format.substr(0, format.find_last_not_of(' ') + 1);
  try {
    // Building the format and writing with it share the try, so a Format error from either step
    // ends in the message below.
    const fio::Format edit(format);
    // The group number is converted to a real, so the items after the label are all reals for the
    // edit format.
    std::vector<fio::Value> items{r.label, r.weight, r.groupWeight, static_cast<double>(r.group)};
    for (double x : r.factors) items.emplace_back(x);
    for (double x : r.values) items.emplace_back(x);
    fio::units()[popts.prunit].write(edit, items);
    return true;
  } catch (const fio::IoError& e) {
    // Other kinds of input or output error do not concern the user's format and go on to the
    // caller.
    if (e.kind() != fio::IoErrorKind::Format) throw;
    const std::string shown = " " + std::string(format);
    LogError({kMessageStart,
              Tr({" *** ERREUR. Le PFORMAT ne peut pas \xe9" "crire le protocole d\xe9riv\xe9:",
                  " *** ERROR. The PFORMAT cannot write the derived protocol:"}),
              shown,
              Tr({" ==> La sauvegarde de cette comparaison est arr\xea" "t\xe9" "e.",
                  " ==> The save of this comparison is stopped."})});
    return false;
  }
}

// Reads the layout that ZepPro writes on its derived unit: label, two weights, group, factors,
// then values with the wR dependent ones before the wC covariates.
void ZepRed(int32_t derivedUnit, int32_t reducedUnit, const double* B, const double* cbar, int32_t subjects,
            int32_t wR, int32_t wC, int32_t listCopy) {
  auto& derived = fio::units()[derivedUnit];
  derived.rewind();
  const bool save = popts.psave != 0;
  if (!save || listCopy != 0) fio::units()[reducedUnit].rewind();
  std::vector<double> factors(static_cast<std::size_t>(dsgn.ngfac1)), values(static_cast<std::size_t>(wR + wC));
  char label[8];
  double weight = 0, groupWeight = 0;
  int32_t group = 0;
  // Turns false at the first record the format cannot write. No further save is tried, so the
  // message appears once, but copies for the listing go on.
  bool saving = save;
  for (int32_t s = 0; s < subjects && !derived.atEnd(); ++s) {
    derived.readUnformatted({std::span<char>(label, 8), weight, groupWeight, group, std::span<double>(factors),
                             std::span<double>(values)});
    // The covariate values are left unchanged, so each dependent value is corrected from the same
    // originals. With y = 10, c = 5, cbar = 3 and B = 2 the result is 10 - (5 - 3) * 2 = 6.
    for (int32_t y = 0; y < wR; ++y)
      for (int32_t k = 0; k < wC; ++k)
        values[static_cast<std::size_t>(y)] -=
            (values[static_cast<std::size_t>(wR + k)] - cbar[k]) * B[k + int64_t{y} * wC];
    const std::span<const double> reduced(values.data(), static_cast<std::size_t>(wR));
    if (save && saving) saving = SaveDerivedRecord({std::string_view(label, 8), weight, groupWeight, group, factors, reduced});
    if (!save || listCopy != 0)
      fio::units()[reducedUnit].writeUnformatted({std::string_view(label, 8), weight, groupWeight, group,
                                                  std::span<const double>(factors), reduced});
  }
}

}  // namespace tarvo

namespace tarvo {

namespace {

constexpr double kEps = 2.220446049250313e-16;
std::size_t ix(std::int64_t i) { return static_cast<std::size_t>(i); }

// The occasion contrast c of variable i over the measures x (from 1): an
// exact 0 when the terms cancel within rounding.
double Derived(const double* x, std::int32_t i, std::int32_t c) {
  const std::int32_t T = dsgn.noccas;
  double sum = 0, size = 0;
  for (std::int32_t o = 1; o <= T; ++o) {
    const double term = x[ix(std::int64_t{i - 1} * T + o)] * w[ix(o + std::int64_t{c - 1} * T)];
    sum += term;
    size += std::fabs(term);
  }
  // The bound grows with the size of the terms, not of the sum. Values 0.1, 0.2 and 0.3 with
  // weights 1, 1 and -1 sum to about 5.6e-17, below 2 * 0.6 * kEps, about 2.7e-16, so the result
  // is 0.
  return std::fabs(sum) <= 2 * size * kEps ? 0.0 : sum;
}

}  // namespace

// Forms means and effects from xbar, then obtains the cross-products from the store or by reading
// the subjects, and ends with the scaling and the one-df moments. cmpst.ngused, gsup, supg and
// udpw must describe the same numbering of used groups.
void ZepPro(const ProtocolPass& pass, DerivedStatistics& st) {
  const std::int32_t ncocc = cmpst.ncocc, G = cmpst.ngused, ndim = cmpst.ndim;
  // Size of a packed triangle with its diagonal: order 3 takes 6 elements.
  const std::int64_t pk = std::int64_t{ndim} * (ndim + 1) / 2;
  const bool product = popts.prodfl != 0;
  // Derived records are formed for a save or a protocol listing, and with several dimensions just
  // when discon is 0.
  const bool records = (popts.psave != 0 || popts.protfl != 0) && (ndim == 1 || cmpst.discon == 0);
  const std::int32_t nd = pass.nv * ncocc;
  const std::int32_t n = pass.keepCovariates != 0 ? ndim : dsgn.ndepen * ncocc;
  st.ybar.assign(ix(std::int64_t{ndim} * G), 0.0);
  st.eff.assign(ix(std::int64_t{cmpst.ncgrp} * ndim), 0.0);
  if (pass.df == 1) {
    st.ene.assign(ix(pass.nv), 0.0);
    st.qne.assign(ix(pass.nv), 0.0);
  }
  // In product form contrast k is shared by the groups. Otherwise the weights are in the group's
  // own column, whatever k is.
  const auto column = [&](std::int32_t k, std::int32_t g) { return product ? k : g; };
  for (std::int32_t i = 1; i <= pass.nv; ++i)
    for (std::int32_t k = 1; k <= ncocc; ++k) {
      // The contrasts of a variable are adjacent: with ncocc 3, variable 2 and contrast 1 give m =
      // 4.
      const std::int32_t m = (i - 1) * ncocc + k;
      for (std::int32_t j = 1; j <= G; ++j) {
        const std::int32_t g = pass.supg[j];
        // Points one element before the column's first mean, since Derived reads from x[1]. It
        // relies on ZepStX putting the means first in a column of xbar, and gapp gives the column
        // for group g.
        const double* x = &xbar[ix(std::int64_t{gapp[ix(g)] - 1} * nxbar)];
        st.ybar[ix(m - 1 + std::int64_t{j - 1} * ndim)] = Derived(x, i, column(k, g));
      }
      for (std::int32_t l = 1; l <= cmpst.ncgrp; ++l) {
        double e = 0;
        for (std::int32_t j = 1; j <= G; ++j)
          e += st.ybar[ix(m - 1 + std::int64_t{j - 1} * ndim)] * v[ix(pass.supg[j] + std::int64_t{l - 1} * ngroup)];
        st.eff[ix(l - 1 + std::int64_t{m - 1} * cmpst.ncgrp)] = e;
      }
    }
  const auto ybar = [&](std::int32_t m, std::int32_t j) { return st.ybar[ix(m - 1 + std::int64_t{j - 1} * ndim)]; };
  bool pass2 = true;
  // The two skipped records are the ones ZepDrv compares. The cross-products follow in the order
  // ys2, yqg, and the subjects are then read again only if records are wanted.
  if (pass.same != 0) {
    auto& store = fio::units()[pass.storeUnit];
    store.rewind();
    store.readUnformattedRecord();
    store.readUnformattedRecord();
    st.ys2.assign(ix(pk), 0.0);
    st.yqg.assign(ix(pk * G), 0.0);
    store.readUnformatted({std::span<double>(st.ys2)});
    store.readUnformatted({std::span<double>(st.yqg)});
    pass2 = records;
  } else {
    st.ys2.assign(ix(pk), 0.0);
    st.yqg.assign(ix(pk * G), 0.0);
  }
  if (pass2) {
    if (pass.onscratch != 0 || pass.listCopy != 0) fio::units()[pass.derivedUnit].rewind();
    st.records = 0;
    auto& subjects = fio::units()[pass.subjectUnit];
    subjects.rewind();
    std::vector<double> factors(ix(dsgn.ngfac1)), x(ix(dsgn.nmesur) + 1), d(ix(std::max(nd, n)));
    char label[8];
    bool saving = true;
    for (std::int32_t s = 0; s < pass.subjects; ++s) {
      int number = 0, index = 0;
      double f = 0;
      // This is the record layout ZepStX writes, so a change to one needs the same change to the
      // other. The group number on it goes through gnum before it can index gsup.
      subjects.readUnformatted({number, std::span<char>(label, 8), f, index, std::span<double>(factors),
                                std::span<double>(x.data() + 1, x.size() - 1)});
      const std::int32_t g = gnum[ix(index)], j = pass.gsup[g];
      // Subjects of a group without a rank enter neither the cross-products nor the derived
      // records.
      if (j == 0) continue;
      // Inverts the numbering used for the means: with ncocc 3, m = 4 gives variable 2 and
      // contrast 1.
      for (std::int32_t m = 1; m <= static_cast<std::int32_t>(d.size()); ++m)
        d[ix(m - 1)] = Derived(x.data(), (m - 1) / ncocc + 1, column((m - 1) % ncocc + 1, g));
      if (pass.same == 0 && f > 0)
        for (std::int32_t m = 1; m <= nd; ++m) {
          double delta = d[ix(m - 1)] - ybar(m, j);
          // A deviation that rounding alone can explain becomes 0, so a group with constant values
          // keeps a zero sum of squares instead of noise.
          if (std::fabs(delta) <= (3 * std::fabs(ybar(m, j)) + 2 * std::fabs(d[ix(m - 1)])) * kEps) delta = 0;
          for (std::int32_t p = 1; p <= m; ++p) {
            const double add = (d[ix(p - 1)] - ybar(p, j)) * delta * f;
            // Packed position of row p, column m with p <= m: p = 2, m = 3 gives 3 + 1 = 4. The
            // same position serves the pooled triangle and the block of group j.
            const std::int64_t at = std::int64_t{m} * (m - 1) / 2 + p - 1;
            st.ys2[ix(at)] += add;
            st.yqg[ix(at + std::int64_t{j - 1} * pk)] += add;
          }
        }
      if (!records) continue;
      ++st.records;
      // pw is common to the groups in product form, while udpw is indexed by the rank j and not by
      // g.
      const double groupWeight = product ? pass.pw : pass.udpw[j];
      const std::span<const double> values(d.data(), ix(n));
      // Records meant for a later reduction go unformatted to the derived unit. The user's save
      // file is written here only when neither flag asks for that.
      if (pass.onscratch != 0 || pass.keepCovariates != 0)
        fio::units()[pass.derivedUnit].writeUnformatted({std::string_view(label, 8), f, groupWeight, g,
                                                         std::span<const double>(factors), values});
      else {
        if (popts.psave != 0 && saving)
          saving = SaveDerivedRecord({std::string_view(label, 8), f, groupWeight, g, factors, values});
        if (pass.listCopy != 0)
          fio::units()[pass.derivedUnit].writeUnformatted({std::string_view(label, 8), f, groupWeight, g,
                                                           std::span<const double>(factors), values});
      }
    }
  }
  // Turns the pooled sums into variances and covariances. yqg stays as sums, which the moments
  // below expect, and a ys2 read from the store is used as it was read.
  if (pass.same == 0 && pass.q > 0)
    for (double& e : st.ys2) e /= pass.q;
  if (pass.df != 1) return;
  for (std::int32_t i = 1; i <= pass.nv; ++i) st.eff[ix(std::int64_t{i - 1} * cmpst.ncgrp)] -= hyp0[ix(i)];
  if (pass.welch == 0) return;
  for (std::int32_t j = 1; j <= G; ++j) {
    const std::int32_t g = pass.supg[j];
    // Both divisors need groups of more than 5: they are 0 at sizes 3 and 5 and negative below
    // these.
    const double ng = ag[ix(g)], c = v[ix(g)] * v[ix(g)] / ((ng - 3) * ng), h = 1 / (ng - 5);
    for (std::int32_t i = 1; i <= pass.nv; ++i) {
      // The packed position is that of the diagonal element of variable i, its sum of squares
      // within group j.
      const double a = c * st.yqg[ix(std::int64_t{i} * (i + 1) / 2 - 1 + std::int64_t{j - 1} * pk)];
      st.ene[ix(i - 1)] += a;
      st.qne[ix(i - 1)] += a * a * h;
    }
  }
  for (std::int32_t i = 0; i < pass.nv; ++i) {
    if (st.qne[ix(i)] > 2.2250738585072014e-308) {
      // One group of 10 with coefficient 1 and sum of squares 90 gives a = 90 / 70 and nu = 5 + 4
      // = 9, the usual n - 1. The scale is sqrt(7 / 9 * 90 / 70) = 1, the usual standard error. nu
      // is kept in a local because ene is overwritten before qne.
      const double nu = st.ene[ix(i)] * st.ene[ix(i)] / st.qne[ix(i)] + 4;
      st.ene[ix(i)] = std::sqrt((nu - 2) * st.ene[ix(i)] / nu);
      st.qne[ix(i)] = nu;
    } else {
      // Without spread in the groups qne is zero and the ratio has no value, so both results are
      // set to 0.
      st.ene[ix(i)] = st.qne[ix(i)] = 0;
    }
  }
}

}  // namespace tarvo
