// Random formula lines over the 3 x 2 design: each one ends in a comparison
// or in a diagnostic, never in a crash or a hang (run once under
// AddressSanitizer as well).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/analyses/comparison_processing.h"
#include "engine/analyses/tests/formula_design.h"

namespace {

class FormulaFuzz : public tarvo::testing::FormulaDesign {};

TEST_F(FormulaFuzz, EveryLineEndsInACoefficientSetOrADiagnostic) {
  const std::int32_t cells = 6;
  tarvo::part.assign(cells + 1, 0);
  tarvo::lres.assign(cells + 1, 0);
  tarvo::dirst.rabsc.assign(10001, 0.0);
  for (int k = 1; k <= 10000; ++k) tarvo::dirst.rabsc[static_cast<std::size_t>(k)] = k;
  tarvo::dirst.nrabs = 10000;
  tarvo::runst.frmchr = "/.*,&_+(#";
  tarvo::ResetFormulaReuse();
  const std::string alphabet = "AABBAABBCab0123456789999__&&,,**((..--//::)HELORDPROMOYLINQUACUBDEGREGE:N:P:X";
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> length(0, 40), pick(0, static_cast<int>(alphabet.size()) - 1);
  int treated = 0;
  for (int n = 0; n < 20000; ++n) {
    std::string line;
    for (int i = length(random); i > 0; --i) line += alphabet[static_cast<std::size_t>(pick(random))];
    tarvo::runst.gpond = 1;
    tarvo::runst.opond = 2;
    tarvo::popts.partfl = n % 2;
    tarvo::runst.frmtab[0] = line;
    tarvo::runst.frmtab[0].resize(255, ' ');
    // Every 40th line is read back alone: reading the files is what takes the time.
    const bool checked = n % 40 == 0;
    Reading before;
    if (checked) Reopen(before);
    tarvo::FormulaWork work;
    std::int32_t err = -1;
    tarvo::ZepFor(1, static_cast<std::int32_t>(line.size()), work, err);
    ASSERT_TRUE(err == 0 || err == 1) << line;
    if (err == 0) {
      ++treated;
      ASSERT_GE(work.df, 1) << line;
      ASSERT_EQ(tarvo::v.size(), static_cast<std::size_t>(3 * tarvo::cmpst.ncgrp) + 1) << line;
      for (double x : tarvo::v) ASSERT_TRUE(std::isfinite(x)) << line;
      for (double x : tarvo::w) ASSERT_TRUE(std::isfinite(x)) << line;
    }
    // A failure says why: on the log, or by a type line of no degree of freedom.
    if (checked && err == 1) {
      Reading r;
      Reopen(r);
      ASSERT_TRUE(!r.log.empty() || Has(r.listing, "et a   0 degr")) << line;
    }
  }
  EXPECT_GT(treated, 50);
}

}  // namespace
