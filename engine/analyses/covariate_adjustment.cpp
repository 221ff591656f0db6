// The analysis of covariance of a PRODUIT comparison on its derived protocol:
// the dependents and the covariates tested alone, the within-group regression
// of the dependent derived variables on the covariate ones, the adjusted
// effects, covariances, means and reduced protocol, the regression
// coefficients and the analyses of the coefficients and of the adjusted
// variables.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analyses/analysis_driver.h"
#include "engine/analyses/analysis_state.h"
#include "engine/analyses/circularity.h"
#include "engine/analyses/derived_protocol.h"
#include "engine/analyses/description_codes.h"
#include "engine/analyses/listing_pages.h"
#include "engine/analyses/matrix_printing.h"
#include "engine/analyses/per_comparison_analysis.h"
#include "engine/analyses/protocol_description.h"
#include "engine/analyses/support_computations.h"
#include "engine/language/file_opening.h"
#include "engine/language/listing.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/settings.h"
#include "engine/numlib/algebra/packed_products.h"
#include "engine/numlib/algebra/symmetric_matrix.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

// Unit 3 keeps the statistics and coefficients for a later reuse. Unit 4 first carries the
// per-group coefficients and is then handed to ZepAov, so these must be read back before that
// call.
constexpr int32_t kStoreUnit = 3, kVarianceUnit = 4;
// Results of run() other than 0: kEnds when the adjustment cannot be carried out, kNotTreated when
// the final analysis is vetoed or its precision matrix cannot be inverted.
constexpr int32_t kEnds = 2, kNotTreated = 1;

std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }
// Elements in one triangle of a symmetric matrix of order n, diagonal included: 6 for n = 3.
int64_t Packed(int64_t n) { return n * (n + 1) / 2; }
PagedListing Out() { return PagedListing(lstunt, 0); }

// Room for n lines, then an empty line.
void Check(int32_t n, PageTitle title) {
  PageCheck(n, title);
  Out().record(" ");
}

// The four lines asked of PageCheck are the message start, the two texts and the closing line;
// change both together.
void Warning(const Bilingual& first, const Bilingual& second) {
  PageCheck(4, PageTitle::None);
  const std::vector<std::string> lines{std::string(kMessageStart), std::string(Tr(first)), std::string(Tr(second)),
                                       std::string(Tr({" ==> L'ajustement par les covariables est impossible.",
                                                       " ==> Adjustment for covariates is not possible."}))};
  for (const std::string& line : lines) WriteRecord(lstunt, line);
  lstctl.linesUsed += static_cast<int32_t>(lines.size());
  LogWarning(lines);
}

void Procedures(const Bilingual& what) {
  Check(20, PageTitle::NotInteractive);
  Out().record(" " + std::string(70, '>'));
  Out().record(std::string(Tr({" >>>>>>>>>>>>> PROCEDURES SUR LES ", " >>>>>>>>>>>>> PROCEDURES FOR "})) + std::string(Tr(what)));
}

// Holds the sizes and the coefficients B_ of one adjustment; everything else is changed in place
// in the ComparisonAnalysis. Derived variables come with the wR_ dependent ones first, then the
// wC_ covariate ones. With 2 dependents, 1 covariate and 3 occasion contrasts, wR_ = 6, wC_ = 3,
// pR_ = 21 and pC_ = 6. In a packed matrix the first pR_ elements are therefore the dependents'
// own block, and the covariate columns start at offset pR_.
class Adjustment {
 public:
  explicit Adjustment(ComparisonAnalysis& a)
      : a_(a), R_(dsgn.ndepen), C_(dsgn.ncovar), ncocc_(cmpst.ncocc), ncgrp_(cmpst.ncgrp), wR_(R_ * ncocc_),
        wC_(C_ * ncocc_), pR_(Packed(wR_)), pC_(Packed(wC_)) {}

  // Tests the two sets of variables alone, then replaces the effects and covariances by their
  // adjusted values, and last analyses the coefficients and the adjusted variables. The
  // discriminant unit passes matrices between these stages, so their order cannot be changed
  // freely.
  int32_t run() {
    cmpst.discon = 0;
    const DerivationWeights& dw = a_.weights;
    const double q = dw.q, gn = dw.gn;
    // Sized for the larger of the two sets because the calls for the dependents and for the
    // covariates share them.
    std::vector<double> work(ix(std::max(pR_, pC_))), calibrated(ix(int64_t{std::max(wR_, wC_)} * ncgrp_));
    EffectInputs arrays = statistics();

    if (popts.multfl != 0 && R_ > 1) {
      Check(17, PageTitle::NotInteractive);
      Out().record(Tr({" --- VARIABLES seules:", " --- VARIABLES alone:"}));
      MultivariateCall call = block(arrays, work, calibrated);
      call.blocks = R_;
      // With wR_ = 6, nmin must be at least 11 for this to be 1, and more than one group must be
      // in use.
      call.size = wR_ + 4 < a_.nmin && cmpst.ngused > 1 ? 1 : 0;
      call.rootLimit = R_;
      call.tag = "&depend.";
      call.B = a_.st.eff.data();
      ZepMvt(call);
    }
    bool failed = false;
    // A single covariate derived variable needs no matrix inverse, only a variance above zero. It
    // is the last packed element, since the covariate comes last.
    if (wC_ < 2) {
      failed = a_.st.ys2[ix(cmpst.ndimpk - 1)] <= 0;
    } else {
      if (C_ > 1) {
        PageCheck(17, PageTitle::NotInteractive);
        if (popts.multfl != 0) {
          Out().record(" ");
          Out().record(Tr({" --- COVARIABLES seules:", " --- COVARIATES alone:"}));
        }
      }
      // This call is made even without the multivariate option, because it leaves on the
      // discriminant unit the inverse square root that coveriatesInverse reads.
      MultivariateCall call = block(arrays, work, calibrated);
      call.blocks = C_;
      call.start = wR_ + 1;
      call.level = popts.multfl != 0 ? 2 : 1;
      call.size = wC_ + 4 < a_.nmin && cmpst.ngused > 1 ? 1 : 0;
      call.discriminantUnit = a_.discriminantUnit;
      call.rootLimit = C_;
      call.tag = "&covar. ";
      // The effects hold ncgrp_ values per derived variable, so those of the covariates start
      // after wR_ x ncgrp_ values.
      call.B = a_.st.eff.data() + int64_t{wR_} * ncgrp_;
      // A copy, so that the names can start past the R_ dependents without disturbing the set used
      // later. The call keeps only a pointer to it, so it must live until ZepMvt returns.
      EffectInputs covariates = arrays;
      covariates.names = nomv.data() + R_;
      call.arrays = &covariates;
      failed = ZepMvt(call) != 0;
    }
    if (failed) {
      Warning({" *** L'inverse de la racine carr\xe9" "e de la matrice", " *** Inverse of square root of the covariance"},
              {" de variances-covariances des COVARIABLES n'a pu \xea" "tre calcul\xe9" "e",
               " matrix for COVARIATES could not be calculated."});
      return kEnds;
    }

    Check(22, PageTitle::Always);
    // The stars fill the heading to the width of its frame: 9 + 47 + 9 in French and 14 + 37 + 14
    // in English both make 65.
    const std::string nine(ix(engineLanguage == EngineLanguage::French ? 9 : 14), '*');
    Out().record(std::string(4, ' ') + std::string(65, '*'));
    Out().record(std::string(3, ' ') + nine +
                 std::string(Tr({"  VARIABLES conditionn\xe9" "es par les COVARIABLES  ", "  VARIABLES adjusted for COVARIATES  "})) +
                 nine);
    Out().record(std::string(2, ' ') + std::string(65, '*'));

    // Each covariate derived variable costs one error degree of freedom: q = 20 with wC_ = 3
    // leaves qa = 17. At zero or below the adjusted variances could not be formed.
    const double f = 1 / (gn * q), qa = q - wC_;
    if (qa <= 0) {
      Warning({" *** Le nombre de sujets est insuffisant par rapport", " *** Number of subjects is too small for"},
              {" au nombre de covariables et au dl des Occasions.", " the number of covariates and df's on Occasions."});
      return kEnds;
    }
    a_.nv = R_;
    const int32_t groupError = groupCoefficients();
    // Must come before adjust, which rewinds the same unit and writes another matrix over the
    // inverse square root.
    std::vector<double> inverse = coveriatesInverse();
    if (!adjust(inverse, q, qa)) return kEnds;
    if (!describe()) return kEnds;

    const std::string_view coefficientsText = Tr({"Coefficients de r\xe9gression", "Coefficients of regression"});
    std::vector<double> gg(ix(R_) + 1, 0.0);
    // Works on the covariances already adjusted. With one occasion contrast the call is skipped
    // and the values stay at zero.
    if (ncocc_ > 1) ZepCir(a_.st.ys2.data(), ncocc_, R_, nomv.data(), a_.eps, gg.data() + 1);
    int32_t veto = 0;
    if (a_.same == 0) {
      if (description.correl != 0) {
        Check(6, PageTitle::NotInteractive);
        Out().record(" " + std::string(coefficientsText));
        printCoefficients(B_.data());
        if (cmpst.ngused > 1) {
          // The groups' coefficients are read back in the order they were written, one record per
          // used group. After a failed inversion the file is incomplete, so it is not read and a
          // note is printed.
          if (groupError == 0) {
            auto& unit = fio::units()[kVarianceUnit];
            unit.rewind();
            std::vector<double> Bg(B_.size());
            for (int32_t j = 1; j <= cmpst.ngused; ++j) {
              unit.readUnformatted({std::span<double>(Bg)});
              Check(6, PageTitle::NotInteractive);
              Out().record(" " + std::string(coefficientsText) + std::string(Tr({" Groupe: ", " Group:  "})) +
                           std::string(labg[ix(a_.supg[ix(j)])].data(), 8));
              printCoefficients(Bg.data());
            }
          } else {
            PageCheck(2, PageTitle::NotInteractive);
            Out().record(Tr({" (coefficients de r\xe9gression par groupe impossibles)",
                             " (coefficients of regression per group not possible)"}));
          }
        }
      }
      Procedures({"COEFFICIENTS DE REGRESSION", "COEFFICIENTS OF REGRESSION"});
      // The covariates' block of the pooled covariances, multiplied back by q.
      std::vector<double> S(ix(pC_));
      for (int32_t j = 1; j <= wC_; ++j)
        for (int32_t i = 1; i <= j; ++i) S[at(i, j)] = q * a_.st.ys2[at(wR_ + i, wR_ + j)];
      if (description.scp != 0)
        ZepScp(R_, wC_, B_.data(), dw.pw, 1, S.data(), a_.derivedLabels.data(), nomv[1].data());
      AovInputs in = aov(arrays, qa, gg, calibrated);
      // The same analysis serves for the coefficients: B_ takes the place of the effects, with wC_
      // rows where the group contrasts would be.
      in.effect.ncgrp = wC_;
      in.effect.q = double{1} * wC_ * ncocc_;
      in.effect.oneDf = wC_ * ncocc_ == 1 ? 1 : 0;
      in.effect.k2 = 1.0;
      in.effect.kind = -1;
      in.eff = B_.data();
      in.S = S.data();
      veto = ZepAov(in);
    }

    // The precision matrix of the adjusted effects.
    auto& unit = fio::units()[a_.discriminantUnit];
    // Reads the product Ec S_cc^-1 Ec' that adjust left there, not the inverse square root the
    // unit held earlier.
    unit.rewind();
    std::vector<double> P(ix(Packed(ncgrp_)));
    unit.readUnformatted({std::span<double>(P)});
    if (ncgrp_ < 2) {
      // The one-contrast case of the inverse below: with f = 0.05 and a product of 2, the
      // precision is 1 / 1.1, about 0.909.
      P[0] = 1 / (1 + f * P[0]);
    } else {
      for (double& x : P) x *= f;
      // Adding 1 to the diagonal gives I + f Ec S_cc^-1 Ec', which is then inverted in place.
      for (int32_t i = 1; i <= ncgrp_; ++i) P[at(i, i)] += 1;
      int32_t info = 0;
      InvSym(P.data(), ncgrp_, info);
      if (info != 0) return kNotTreated;
    }

    if (a_.same == 0) Procedures({"VARIABLES", "VARIABLES"});
    if (description.scp != 0)
      ZepScp(R_, ncgrp_, a_.st.eff.data(), dw.pw / gn, 1, P.data(), a_.derivedLabels.data(), nomv[1].data());
    // The pointers in arrays were taken before the adjustment but refer to the same storage, so
    // this analysis sees the adjusted values.
    AovInputs in = aov(arrays, qa, gg, calibrated);
    in.effect.ncgrp = ncgrp_;
    in.effect.q = a_.df;
    in.effect.oneDf = a_.df == 1 ? 1 : 0;
    in.effect.k2 = gn;
    in.effect.kind = 1;
    in.eff = a_.st.eff.data();
    in.S = P.data();
    veto = ZepAov(in) != 0 ? 1 : 0;
    return veto != 0 ? kNotTreated : 0;
  }

 private:
  // Element (i, j) of a packed matrix, from 1.
  static std::size_t at(int64_t i, int64_t j) {
    // The upper triangle is stored column by column, and i and j may come in either order: (2, 3)
    // and (3, 2) both give 2 + 3 - 1 = 4, counted from 0.
    const int64_t lo = std::min(i, j), hi = std::max(i, j);
    return ix(lo + hi * (hi - 1) / 2 - 1);
  }

  // Only pointers are handed over, so the vectors of a_.st must not be resized while the result is
  // in use. The arrays counted from 1 are passed from their first used element.
  EffectInputs statistics() const {
    EffectInputs e;
    e.names = nomv.data();
    e.hyp0 = hyp0.data();
    e.xlim = xlim.data();
    e.eff = a_.st.eff.data();
    e.ys2 = a_.st.ys2.data();
    e.yqg = a_.st.yqg.data();
    e.v = v.data() + 1;
    e.ag = ag.data() + 1;
    e.supg = a_.supg.data() + 1;
    e.ene = a_.st.ene.data();
    e.qne = a_.st.qne.data();
    return e;
  }
  // Fills what the two multivariate calls share; the caller still sets the blocks, size, root
  // limit, tag and effects, and the start for the covariates. The result points into the caller's
  // buffers.
  MultivariateCall block(const EffectInputs& arrays, std::vector<double>& work, std::vector<double>& calibrated) const {
    MultivariateCall call;
    call.components = ncocc_;
    call.s = ncgrp_;
    call.G = dirst.garlev;
    call.printCoefficients = 1;
    call.m = a_.weights.q;
    call.g = a_.weights.gn;
    call.work = work.data();
    call.calibrated = calibrated.data();
    call.arrays = &arrays;
    return call;
  }
  // Common part of the two analyses, with qa as the error degrees of freedom. The caller adds the
  // effects, their precision matrix and the numerator's dimensions.
  AovInputs aov(const EffectInputs& arrays, double qa, std::vector<double>& gg, std::vector<double>& calibrated) const {
    AovInputs in;
    in.effect = arrays;
    in.effect.welch = 0;
    in.effect.nv = R_;
    in.effect.r = qa;
    in.effect.pw = a_.weights.pw;
    in.effect.unit = kVarianceUnit;
    in.effect.G = dirst.garlev;
    in.scheffe = a_.scheffe;
    in.eps = a_.eps;
    in.calibrated = calibrated.data();
    in.gg = gg.data() + 1;
    return in;
  }

  // Each used group's own regression on scratch unit 4: 0, or the code of
  // the first group whose covariates cannot be inverted.
  int32_t groupCoefficients() const {
    // Zero here means there was nothing to compute; the printing in run() is under the same
    // conditions, so no missing record is read.
    if (description.correl == 0 || cmpst.ngused < 2) return 0;
    auto& unit = fio::units()[kVarianceUnit];
    unit.rewind();
    std::vector<double> S(ix(pC_)), Bg(ix(int64_t{wR_} * wC_));
    for (int32_t j = 1; j <= cmpst.ngused; ++j) {
      // The groups' packed matrices follow one another, ndimpk elements apart.
      const double* group = a_.st.yqg.data() + int64_t{j - 1} * cmpst.ndimpk;
      for (int32_t c = 1; c <= wC_; ++c)
        for (int32_t i = 1; i <= c; ++i) S[at(i, c)] = group[at(wR_ + i, wR_ + c)];
      int32_t info = 0;
      InvSym(S.data(), wC_, info);
      if (info != 0) return info;
      // Gives S_cc^-1 S_cy for this group, the cross-products being read from the first covariate
      // column on.
      ProdSB12(S.data(), group + pR_, Bg.data(), wC_, wR_);
      unit.writeUnformatted({std::span<const double>(Bg)});
    }
    return 0;
  }

  // S_cc^-1, from the inverse square root the covariates' test left on the
  // discriminant unit.
  std::vector<double> coveriatesInverse() const {
    std::vector<double> inverse(ix(pC_));
    // Division is possible because run() has already stopped on a variance of zero or less.
    if (wC_ < 2) {
      inverse[0] = 1 / a_.st.ys2[ix(cmpst.ndimpk - 1)];
      return inverse;
    }
    auto& unit = fio::units()[a_.discriminantUnit];
    unit.rewind();
    std::vector<double> root(ix(pC_));
    unit.readUnformatted({std::span<double>(root)});
    // Multiplying the symmetric inverse square root by itself gives the inverse.
    ProdSS(root.data(), inverse.data(), wC_);
    return inverse;
  }

  // The effects, the pooled and per-group covariances of the dependents
  // adjusted; false when the call ends.
  bool adjust(const std::vector<double>& inverse, double q, double qa) {
    std::vector<double>& eff = a_.st.eff;
    std::vector<double>& ys2 = a_.st.ys2;
    // The covariates' effects, which stay unadjusted: the updates below touch only the dependents'
    // part in front of them.
    const double* Ec = eff.data() + int64_t{wR_} * ncgrp_;
    const bool groups = description.gstat != 0 || description.gcorrel != 0;
    auto& discriminant = fio::units()[a_.discriminantUnit];
    B_.assign(ix(int64_t{wR_} * wC_), 0.0);
    std::vector<double> EcE(ix(Packed(ncgrp_)));
    // Below 2 the three sizes are all 1, and the packed matrix is just the dependent's variance,
    // the cross-product and the covariate's variance.
    if (int64_t{wR_} * wC_ * ncgrp_ < 2) {
      // Called before any statistic is changed, so the unadjusted values are what a later reuse
      // finds.
      WriteReuseStore(a_);
      EcE[0] = Ec[0] * Ec[0] * inverse[0];
      discriminant.rewind();
      discriminant.writeUnformatted({EcE[0]});
      const double Scy = ys2[1], b = Scy * inverse[0];
      B_[0] = b;
      eff[0] -= b * Ec[0];
      // With variances 4 and 2 and a cross-product of 2, b = 1 and the residual is 4 - 2 x 1 = 2.
      // For q = 20 and qa = 19 it becomes 2 x 20 / 19, about 2.105.
      ys2[0] = (ys2[0] - Scy * b) * q / qa;
      if (groups)
        for (int32_t j = 0; j < cmpst.ngused; ++j) {
          double* g = a_.st.yqg.data() + int64_t{j} * cmpst.ndimpk;
          // The slope is the pooled one, not the group's own, so the residual variance needs all
          // three terms of the square and does not reduce to the shorter form used above.
          g[0] = b * b * g[2] + g[0] - 2 * b * g[1];
        }
    } else {
      ProdASAt(Ec, inverse.data(), EcE.data(), ncgrp_, wC_);
      // The inverse square root has already been read, so its place can be taken by the matrix
      // that run() needs for the precision.
      discriminant.rewind();
      discriminant.writeUnformatted({std::span<const double>(EcE)});
      if (a_.same == 0) {
        ProdSB12(inverse.data(), ys2.data() + pR_, B_.data(), wC_, wR_);
      } else {
        auto& store = fio::units()[kStoreUnit];
        store.rewind();
        // The coefficients are the fifth record of the store, after four that are passed over.
        // They have to be read before WriteReuseStore is called on the analysis.
        for (int k = 0; k < 4; ++k) store.readUnformattedRecord();
        store.readUnformatted({std::span<double>(B_)});
      }
      WriteReuseStore(a_);
      std::vector<double> EcB(ix(int64_t{ncgrp_} * wR_)), SycB(ix(pR_));
      ProdAB(Ec, B_.data(), EcB.data(), ncgrp_, wC_, wR_);
      // EcB has ncgrp_ x wR_ elements, exactly the dependents' share at the front of eff.
      for (std::size_t k = 0; k < EcB.size(); ++k) eff[k] -= EcB[k];
      ProdB12A(ys2.data() + pR_, B_.data(), SycB.data(), wC_, wR_);
      // Pooled residual covariances, rescaled from q to qa degrees of freedom.
      for (int64_t k = 0; k < pR_; ++k) ys2[ix(k)] = (ys2[ix(k)] - SycB[ix(k)]) * q / qa;
      if (groups) {
        std::vector<double> S(ix(pC_)), BSB(ix(pR_));
        for (int32_t j = 0; j < cmpst.ngused; ++j) {
          double* g = a_.st.yqg.data() + int64_t{j} * cmpst.ndimpk;
          for (int32_t c = 1; c <= wC_; ++c)
            for (int32_t i = 1; i <= c; ++i) S[at(i, c)] = g[at(wR_ + i, wR_ + c)];
          ProdAtSA(B_.data(), S.data(), BSB.data(), wC_, wR_);
          ProdB12A(g + pR_, B_.data(), SycB.data(), wC_, wR_);
          // Matrix form of the same expansion: B'S_ccB minus twice the cross term is added to the
          // group's own block. No change of degrees of freedom is applied here.
          for (int64_t k = 0; k < pR_; ++k) g[k] += BSB[ix(k)] - 2 * SycB[ix(k)];
        }
      }
    }
    // Written last, right after the records of WriteReuseStore, so that the reading above finds it
    // in its place.
    fio::units()[kStoreUnit].writeUnformatted({std::span<const double>(B_)});
    return true;
  }

  // The adjusted means, the reduced protocol and the adjusted description;
  // false when the reduced protocol's unit cannot be opened.
  bool describe() {
    const bool records = popts.psave != 0 || popts.protfl != 0;
    std::vector<double> cbar(ix(wC_));
    // Runs whenever records are needed, since ZepRed takes cbar as well; for the printed
    // description alone it is skipped on a reuse.
    if (records || ((description.stat != 0 || description.correl != 0) && a_.same == 0))
      COVADJ(a_.st.ybar.data(), cbar.data(), B_.data(), ag.data() + 1, a_.supg.data() + 1, a_.weights.os, wR_, wC_);
    if (records) {
      // The two units alternate, so the reduced records never overwrite the derived ones they are
      // computed from.
      const int32_t unit = a_.derivedUnit == 92 ? 93 : 92;
      int32_t failed = 0;
      OPENCK(unit, " ", "SCRATCH", "UNFORMATTED", 0, failed);
      if (failed != 0) return false;
      a_.reducedUnit = unit;
      ZepRed(a_.derivedUnit, unit, B_.data(), cbar.data(), pbrec.ngarde, wR_, wC_,
             popts.psave != 0 && popts.protfl != 0 ? 1 : 0);
      // The listing reads the reduced records from here on.
      std::swap(a_.derivedUnit, a_.reducedUnit);
    }
    DescriptionInputs described;
    described.same = a_.same;
    // Per-group description only when it was asked for; 0 leaves the groups out.
    described.G = description.gstat != 0 ? cmpst.ngused : 0;
    described.nv = R_;
    described.scpAllowed = 0;
    described.s = 0;
    described.groupLabels = labg[1].data();
    described.contrastLabels = a_.contrastLabels.data();
    described.derivedLabels = a_.derivedLabels.data();
    described.names = nomv[1].data();
    described.supg = a_.supg.data();
    ZepDes(described, a_.st);
    return true;
  }

  // B (wC x wR): rows the covariate derived variables, columns the dependent ones.
  void printCoefficients(const double* B) const {
    // Row labels are 8 characters each and start after the dependents' labels: with wR_ = 6, at
    // character 48.
    PrtMat(lstunt, 1, B, wC_, wC_, wR_, a_.derivedLabels.data() + int64_t{wR_} * 8, a_.derivedLabels.data(), 8, 8);
  }

  ComparisonAnalysis& a_;
  // Members are initialised in the order declared here: R_, C_ and ncocc_ must stay before wR_ and
  // wC_, and these before pR_ and pC_, which are computed from them.
  int32_t R_, C_, ncocc_, ncgrp_, wR_, wC_;
  int64_t pR_, pC_;
  // Filled by adjust, and empty until then; the description and both final analyses depend on
  // that.
  std::vector<double> B_;
};

}  // namespace

// The object lasts for one comparison; its results remain in the analysis and on the units.
int32_t CovariateAdjustment(ComparisonAnalysis& a) { return Adjustment(a).run(); }

}  // namespace tarvo
