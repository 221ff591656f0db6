// The descriptive statistics of a derived protocol.
#include "engine/analyses/protocol_description.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/basic_statistics.h"
#include "engine/analyses/description_codes.h"
#include "engine/analyses/listing_pages.h"
#include "engine/analyses/matrix_printing.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/numlib/algebra/packed_products.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }

PagedListing Out() { return PagedListing(lstunt, 0); }

void Heading(std::string_view text) {
  Out().record(" ");
  Out().write("(1X,A)", {text});
}

// The French literal is split because the hex escape \xe9 would otherwise take in the e that
// follows.
constexpr Bilingual kGeneralType{" Comparaison de type quelconque => sortie supprim\xe9" "e.",
                                 " Comparison is general type => output cancelled."};

}  // namespace

// Prints, as the options ask, means, effects and standard deviations, then sums of squares and
// products, then correlations and covariances. st holds its matrices as packed lower triangles,
// one per used group in yqg and a single pooled one in ys2. What needs the pooled matrix is
// replaced by a message when prodfl is off.
void ZepDes(const DescriptionInputs& in, const DerivedStatistics& st) {
  const int32_t ncocc = cmpst.ncocc, G = cmpst.ngused, ndim = cmpst.ndim, nd = in.nv * ncocc;
  // Length of one group's packed triangle in yqg: ndim = 3 gives 6, so the second group starts at
  // offset 6.
  const int64_t pk = int64_t{ndim} * (ndim + 1) / 2;
  const bool fr = engineLanguage == EngineLanguage::French, several = G > 1, product = popts.prodfl != 0;
  const auto title = [&](std::string_view full, std::string_view one) { return several ? full : one; };
  // The used groups' labels, and a table whose rows are the derived variables.
  std::string columns;
  // Labels are eight characters wide without separators, and supg holds group numbers from 1:
  // group 3 is read from offset 16.
  for (int32_t j = 1; j <= G; ++j) columns.append(in.groupLabels + int64_t{in.supg[j] - 1} * 8, 8);
  std::vector<int32_t> rows(ix(nd));
  for (int32_t m = 1; m <= nd; ++m) rows[ix(m - 1)] = m;
  std::vector<double> table(ix(int64_t{G} * nd));
  // Fills the table with the used groups running fastest, one run of G values per derived
  // variable, the layout that matches the leading dimension G given to ZepTab.
  const auto byGroup = [&](const auto& value) {
    for (int32_t m = 1; m <= nd; ++m)
      for (int32_t j = 1; j <= G; ++j) table[ix(j - 1 + int64_t{m - 1} * G)] = value(m, j);
    ZepTab(lstunt, 1, columns.data(), table.data(), G, nd, G, in.derivedLabels, rows.data(), 8, 8);
  };
  if (description.stat != 0) {
    if (description.gstat != 0 && in.same == 0) {
      PageCheck(10, PageTitle::Always);
      const std::string stars = std::string(15, ' ') + std::string(51, '*');
      Out().record(" ");
      Out().record(stars);
      Out().record(std::string(15, ' ') + std::string(Tr({"***  DESCRIPTION DU PROTOCOLE DERIVE PERTINENT  ***",
                                                         "***  DESCRIPTION OF RELEVANT DERIVED PROTOCOL  ***"})));
      Out().record(stars);
      Heading(fr ? title("Moyennes par groupe", "Moyennes") : title("Means by group", "Means"));
      byGroup([&](int32_t m, int32_t j) { return st.ybar[ix(m - 1 + int64_t{j - 1} * ndim)]; });
    }
    PageCheck(6, PageTitle::NotInteractive);
    Heading(Tr({"Effet", "Effect"}));
    PrtMat(lstunt, 1, st.eff.data(), cmpst.ncgrp, cmpst.ncgrp, nd, in.contrastLabels, in.derivedLabels, 8, 8);
    if (in.same == 0) {
      // With a single group there is no pooled line further down, so its standard deviations are
      // printed even when gstat is off.
      if (description.gstat != 0 || G == 1) {
        PageCheck(7, PageTitle::NotInteractive);
        Heading(fr ? title("Ecarts-types par groupe", "Ecarts-types") : title("Std dev. by group", "Std dev."));
        byGroup([&](int32_t m, int32_t j) {
          // The diagonal of yqg holds sums of squares, divided here by the group's size less one:
          // size 5 and a sum of 20 give the root of 20 / 4, about 2.24. For a group of one, r
          // stays 0, so the result is 0 and no division takes place.
          double r = ag[ix(in.supg[j])] - 1;
          if (r > 0) r = 1 / r;
          return std::sqrt(r * st.yqg[ix(int64_t{m} * (m + 1) / 2 - 1 + int64_t{j - 1} * pk)]);
        });
      }
      if (several) {
        PageCheck(6, PageTitle::NotInteractive);
        Heading(Tr({"Ecart-type moyen (intra)", "Std dev. (within average)"}));
        if (product) {
          std::vector<double> pooled(ix(nd));
          for (int32_t m = 1; m <= nd; ++m) {
            // Unlike yqg, ys2 is already divided and needs only the root; a diagonal element that
            // is not positive gives 0.
            const double d = st.ys2[ix(int64_t{m} * (m + 1) / 2 - 1)];
            pooled[ix(m - 1)] = d > 0 ? std::sqrt(d) : 0;
          }
          PrtMat(lstunt, 1, pooled.data(), 1, 1, nd, "        ", in.derivedLabels, 8, 8);
        } else {
          Out().record(Tr(kGeneralType));
        }
      }
    }
  }
  // Placed before the return below, so that this table also appears for a single derived variable.
  if (description.scp != 0 && in.scpAllowed != 0)
    ZepScp(in.nv, cmpst.ncgrp, st.eff.data(), in.s, 0, nullptr, in.derivedLabels, in.names);
  // A single derived variable has no pairs, so neither correlations nor covariances are left to
  // print.
  if (in.same != 0 || nd <= 1) return;
  // Correlations and covariances both start from ys2; mode tells PrtSym which to print, 1 for
  // correlations and 0 for the values as they stand. The heading goes with its length because a
  // view need not end in a null character.
  const auto matrix = [&](std::string_view heading, std::string_view short_, int32_t mode) {
    if (product) {
      const std::string_view t = title(heading, short_);
      PrtSym(lstunt, 1, st.ys2.data(), nd, in.derivedLabels, mode, t.data(), static_cast<int32_t>(t.size()), 8,
             static_cast<int32_t>(t.size()));
    } else {
      PageCheck(4, PageTitle::NotInteractive);
      Heading(short_);
      Out().record(Tr(kGeneralType));
    }
  };
  if (description.correl != 0)
    matrix(fr ? "Corr\xe9lations moyennes (intra)" : "Correlations (within average)",
           fr ? "Corr\xe9lations" : "Correlations", 1);
  // The sums of squares and products go in undivided, since a correlation does not depend on a
  // common divisor. With one group the pooled table already says the same.
  if (description.gcorrel != 0 && several)
    for (int32_t j = 1; j <= G; ++j) {
      const std::string t = std::string(Tr({"Corr\xe9lations Groupe: ", "Correlations for group "})) +
                            std::string(in.groupLabels + int64_t{in.supg[j] - 1} * 8, 8);
      PrtSym(lstunt, 1, st.yqg.data() + int64_t{j - 1} * pk, nd, in.derivedLabels, 1, t.data(),
             static_cast<int32_t>(t.size()), 8, static_cast<int32_t>(t.size()));
    }
  if (description.covar != 0)
    matrix(fr ? "Covariances moyennes (intra)" : "Covariances (within average)", "Covariances", 0);
}

// Forms A'A in mode 0 and A'WA otherwise, then multiplies it by c. W is read only in the second
// case, which is why ZepDes can pass a null pointer with mode 0.
void ZepScp(int32_t nv, int32_t k, const double* A, double c, int32_t mode, const double* W, const char* derivedLabels,
            const char* names) {
  const int32_t ncocc = cmpst.ncocc, nd = nv * ncocc;
  std::vector<double> S(ix(int64_t{nd} * (nd + 1) / 2));
  if (mode == 0)
    ProdAtA(A, S.data(), k, nd);
  else
    ProdAtSA(A, W, S.data(), k, nd);
  for (double& e : S) e *= c;
  const std::string_view t1 = Tr({"Sommes-des-carr\xe9s-et-produits", "Sums of squares and products"});
  PrtSym(lstunt, 1, S.data(), nd, derivedLabels, 0, t1.data(), static_cast<int32_t>(t1.size()), 8,
         static_cast<int32_t>(t1.size()));
  // With one contrast per variable the reduced matrix would repeat the one just printed, so it is
  // left out.
  if (ncocc <= 1 || popts.prodfl == 0) return;
  std::vector<double> T(ix(int64_t{nv} * (nv + 1) / 2));
  // Indices count from 1 and the larger one selects the row, so (3, 1) and (1, 3) both read S[3].
  const auto element = [&](int64_t r, int64_t q) { return r >= q ? S[ix(r * (r - 1) / 2 + q - 1)] : S[ix(q * (q - 1) / 2 + r - 1)]; };
  for (int32_t i = 1; i <= nv; ++i)
    for (int32_t i2 = 1; i2 <= i; ++i2) {
      double sum = 0;
      // Adds the diagonal of the block of variables i and i2, pairing equal contrasts only. With
      // two contrasts, variables 2 and 1 give element (3, 1) plus element (4, 2).
      for (int32_t c2 = 1; c2 <= ncocc; ++c2) sum += element(int64_t{i - 1} * ncocc + c2, int64_t{i2 - 1} * ncocc + c2);
      T[ix(int64_t{i} * (i - 1) / 2 + i2 - 1)] = sum;
    }
  const std::string_view t2 = Tr({"Sommes-des-carr\xe9s-et-produits (circularit\xe9)", "Sums of squares and products (circularity)"});
  PrtSym(lstunt, 1, T.data(), nv, names, 0, t2.data(), static_cast<int32_t>(t2.size()), 8,
         static_cast<int32_t>(t2.size()));
}

}  // namespace tarvo
