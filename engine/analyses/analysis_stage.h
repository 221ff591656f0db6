// The analysis stage: its three entry points, the director, and the calls
// into the parts of the stage still to come.
#pragma once

#include <cstdint>

#include "engine/analyses/comparisons_paragraph.h"
#include "engine/language/analysis_stage.h"

namespace tarvo {

// Once per run: the scratch units 2, 3, 4 and the per-run state; err != 0
// when a unit cannot be opened.
void ZepIni(std::int32_t& err);
// Once per problem, after the data pass.
void ZepDef();
// Reads and runs the analysis paragraphs of the problem. pending: the text
// holds the block already (in), the block read is the next problem's (out).
// status 0 next problem, 1 STOP, -1 the run stops.
void ZepDir(char* line, std::int32_t& pending, std::int32_t& first, std::int32_t echo,
            std::int32_t warnign, std::int32_t& status, std::int32_t linelen);
// The banner at the head of the listing; count: its lines.
void ZepBan(std::int32_t unit, std::int32_t& count);

// What a formula's processing leaves for the analysis of its comparison;
// all 0 for a comparison given by vectors.
struct FormulaWork {
  std::int32_t type = 0, regressionKind = 0, regressionDegree = 0, df = 0, partitionCells = 0,
               regressionStatus = 0;
};

// The comparison of a formula line (1 .. 100) of length characters.
void ZepFor(std::int32_t line, std::int32_t length, FormulaWork& work, std::int32_t& err);

struct MultivariateCall;
struct ComparisonAnalysis;

// The listing of the comparison's derived protocol, or with reduced set of
// the discriminant analysis's reduced protocol.
void ZepLis(const ComparisonAnalysis& a, std::int32_t reduced);

// The multivariate tests of a block of derived variables: their result code.
std::int32_t ZepMvt(const MultivariateCall& call);

// The covariate adjustment of a PRODUIT comparison with covariates in force
// (see the seam below for its outcome).
std::int32_t CovariateAdjustment(ComparisonAnalysis& a);

// The partition of a formula's comparison and its polynomial fit.
void ZepPPM(const FormulaWork& work, const double* wgrp, const double* wocc);

// The discriminant analysis of the comparison and its reduced protocol: its
// error word.
std::int32_t ZepDis(ComparisonAnalysis& a);

// The analysis of one comparison once its coefficients are known, with the
// group and occasion weights the director chose (for the partition); same:
// the occasion side is the previous comparison's (in, refined); listed: the
// previous comparison's derived protocol was listed; err 1: not treated.
void ZepY(std::int32_t df, std::int32_t byformula, const FormulaWork& work, const double* wgrp, const double* wocc,
          std::int32_t& same, std::int32_t& listed, std::int32_t& err);

// The routines of the stage, which a test may replace; a null one is not called.
struct AnalysisSeams {
  // The comparisons paragraph in first .. last: its options, and in dirst
  // cmpdl, frmmod, garlev, desccd, ndesc, rabsc and nrabs, with the formulas
  // in runst.frmtab or the coefficients of one comparison. The reader itself
  // unless a test puts a script of the paragraph in its place.
  void (*ZepCom)(std::int32_t first, std::int32_t& last, std::int32_t& err) = &tarvo::ZepCom;
  // Formula line (1 .. 100) of length characters: the comparison's coefficients.
  void (*ZepFor)(std::int32_t line, std::int32_t length, FormulaWork& work, std::int32_t& err) = &tarvo::ZepFor;
  // The analysis of one comparison (the driver itself unless a test puts
  // another in its place).
  void (*ZepY)(std::int32_t df, std::int32_t byformula, const FormulaWork& work, const double* wgrp,
               const double* wocc, std::int32_t& same, std::int32_t& listed, std::int32_t& err) = &tarvo::ZepY;
  // The partition of a formula's comparison and its polynomial fit.
  void (*ZepPPM)(const FormulaWork& work, const double* wgrp, const double* wocc) = &tarvo::ZepPPM;
  // The covariate adjustment of a PRODUIT comparison once all its variables
  // are analysed: 0 treated, 1 not treated (or vetoed) but its save report
  // and listing follow, 2 the comparison ends there.
  std::int32_t (*CovariateAdjustment)(ComparisonAnalysis& a) = &tarvo::CovariateAdjustment;
  // The discriminant analysis: its error word (nonzero: no save report nor
  // listing of its reduced protocol).
  std::int32_t (*ZepDis)(ComparisonAnalysis& a) = &tarvo::ZepDis;
  // The listing of the derived protocol, or with reduced set of the
  // discriminant analysis's reduced protocol.
  void (*ZepLis)(const ComparisonAnalysis& a, std::int32_t reduced) = &tarvo::ZepLis;
  // The multivariate analysis of a block: its result code.
  std::int32_t (*ZepMvt)(const MultivariateCall& call) = &tarvo::ZepMvt;
};
extern AnalysisSeams analysisSeams;

// The stage as the problem loop sees it.
AnalysisStage& ZepStage();

}  // namespace tarvo
