// The analyses of one block of variables of a comparison.
#include "engine/analyses/per_comparison_analysis.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/analysis_state.h"
#include "engine/analyses/listing_pages.h"
#include "engine/analyses/variance_tables.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

// run() first rescales the effects and k2, then analyses each variable with and without
// circularity, then the whole block. The rescaling has to precede the rest because the later calls
// read the same eff array. Each section reserves its lines before printing, and a veto from any
// multivariate call, or from an insufficient count, becomes the result.
class BlockAnalysis {
 public:
  // One character of the width is kept for the leading blank. A title of blanks is handled too:
  // npos + 1 wraps to 0 and leaves an empty string.
  explicit BlockAnalysis(AovInputs& in) : in_(in) {
    std::string_view full = popts.cmptit;
    full = full.substr(0, full.find_last_not_of(' ') + 1);
    const auto D = static_cast<std::size_t>(
        std::max<int32_t>(0, std::min(static_cast<int32_t>(full.size()), lstctl.width - 1)));
    title_ = " " + std::string(full.substr(0, D));
  }

  int32_t run() {
    EffectInputs& e = in_.effect;
    const int32_t ncocc = cmpst.ncocc, n = e.nv * ncocc;
    welch_ = e.welch < 0;
    // The multivariate calls receive G for effects of kind 0 and zero for the other kinds.
    const double G1 = e.kind == 0 ? e.G : 0;
    double k2 = e.k2;
    // Divides k2 by the mean diagonal element of S and the effects by its square root, so squared
    // effects over k2 keep their value. Diagonal elements 3 and 5 give d = 8 and f = 0.25: k2 is
    // quartered and the effects are halved.
    if (e.kind != 0 && e.ncgrp > 1) {
      double d = 0;
      for (int32_t j = 1; j <= e.ncgrp; ++j) d += in_.S[j * (j + 1) / 2 - 1];
      // Nothing to rescale by when the weighting has no diagonal.
      if (d != 0) {
        const double f = e.ncgrp / d, root = std::sqrt(f);
        k2 = f * k2;
        for (int64_t i = 0; i < int64_t{e.ncgrp} * n; ++i) in_.eff[i] *= root;
      }
    }
    // Sized for the whole block, the largest case, and shared by the multivariate calls, so its
    // contents belong to one call at a time.
    work_.assign(static_cast<std::size_t>(int64_t{n} * (n + 1) / 2), 0.0);
    int32_t veto = 0, V = 0;

    if (popts.univfl != 0) {
      ask(welch_ ? 28 : 20);
      heading(ncocc == 1 ? Bilingual{"  ", "  "} : Bilingual{" AVEC CIRCULARITE  ", " WITH CIRCULARITY  "});
      EffectInputs call = e;
      // The copy pairs the rescaled k2 with the rescaled effects; e.k2 still holds the value
      // before rescaling.
      call.k2 = k2;
      call.divisor = in_.S;
      call.eff = in_.eff;
      ZepEff(call);
      if (popts.prodfl != 0) {
        if (popts.anovfl != 0) {
          int32_t fresh = 0;
          NEWPAG(8, 0, fresh);
          if (fresh != 0) out_.record(title_);
          out_.record(kMessageStart);
          out_.record(ncocc > 1 ? Tr({" ---------  TABLEAU ANOVA (circularit\xe9 + \xe9galit\xe9 des variances)  --------",
                                      " --------  ANOVA TABLE (circularity + homogeneity of variances)  --------"})
                                : Tr({" ----------------  TABLEAU ANOVA (\xe9galit\xe9 des variances)  ---------------",
                                      " ---------------  ANOVA TABLE (homogeneity of variances)  ---------------"}));
          out_.record(kMessageStart);
        }
        ANOTAB(e.nv, ncocc, in_.gg, in_.scheffe, e.unit);
      }
      // With one contrast per variable circularity restricts nothing, so a second analysis would
      // have no purpose.
      if (ncocc > 1) V = withoutCircularity(G1, k2);
    }

    // When discon alone is set the call is still made, but at level 1 and without the heading, for
    // the sake of its veto.
    if (cmpst.discon != 0 || (popts.multfl != 0 && e.nv > 1)) {
      MultivariateCall call = multivariate(G1, k2);
      call.components = ncocc;
      call.blocks = e.nv;
      call.level = 1;
      call.discriminantUnit = in_.discriminantUnit;
      call.rootLimit = e.nv;
      call.tag = "&multiv.";
      call.B = in_.eff;
      call.calibrated = in_.calibrated;
      if (popts.multfl != 0 && e.nv > 1) {
        call.level = 2;
        call.size = in_.sizeFlag;
        call.printCoefficients = 1;
        ask((call.size != 0 ? 23 : 19) + (in_.headingFlag != 0 ? 2 : 0));
        // The star lines match the text between them: 47 characters in French, 44 in English.
        const std::string stars = std::string(15, ' ') + std::string(engineLanguage == EngineLanguage::French ? 47 : 44, '*');
        out_.record(stars);
        out_.record(std::string(15, ' ') + std::string(Tr({"***  ANALYSES SUR L'ENSEMBLE DES VARIABLES  ***",
                                                           "***  ANALYSIS ON WHOLE SET OF VARIABLES  ***"})));
        out_.record(stars);
        out_.record(kMessageStart);
        if (in_.headingFlag != 0) {
          out_.record(" " + std::string(in_.heading));
          out_.record(kMessageStart);
        }
      }
      veto = multivariateCode(call) != 0 ? 1 : 0;
    }
    return veto != 0 || V != 0 ? 1 : 0;
  }

 private:
  // n lines with the title: the title and an empty line on a new page
  // (none in interactive mode), an empty line otherwise.
  void ask(int32_t n) const {
    int32_t fresh = 0;
    NEWPAG(n, 0, fresh);
    if (fresh == 0) {
      out_.record(kMessageStart);
    } else if (interm == 0) {
      out_.record(title_);
      out_.record(kMessageStart);
    }
  }
  void heading(const Bilingual& middle) const {
    const std::string_view text = Tr(middle);
    const bool fr = engineLanguage == EngineLanguage::French;
    // The fixed text takes 37 characters in French and 34 in English, so the two-blank middle
    // gives 36 stars in English.
    const std::string stars =
        std::string(15, ' ') + std::string(static_cast<std::size_t>((fr ? 37 : 34) + static_cast<int32_t>(text.size())), '*');
    out_.record(stars);
    out_.record(std::string(15, ' ') +
                std::string(Tr({"***  ANALYSES POUR CHAQUE VARIABLE", "***  ANALYSIS FOR EACH VARIABLE"})) +
                std::string(text) + "***");
    out_.record(stars);
    out_.record(kMessageStart);
  }
  MultivariateCall multivariate(double G1, double k2) {
    // Holds what both uses share; the callers add the block, its start column and the output
    // options. Its pointers lead into this object and its inputs, so a call must not outlive them.
    MultivariateCall call;
    call.s = in_.effect.ncgrp;
    call.G = G1;
    call.kind = in_.effect.kind;
    call.eps = in_.eps;
    call.m = in_.effect.r;
    call.g = k2;
    call.S = in_.S;
    call.work = work_.data();
    call.arrays = &in_.effect;
    return call;
  }
  static int32_t multivariateCode(const MultivariateCall& call) {
    // With no multivariate analysis installed the answer is 0, which counts as no veto.
    return analysisSeams.ZepMvt != nullptr ? analysisSeams.ZepMvt(call) : 0;
  }
  // Each variable over its occasion contrasts: 1 when the discriminant analysis is vetoed.
  int32_t withoutCircularity(double G1, double k2) {
    const EffectInputs& e = in_.effect;
    const int32_t ncocc = cmpst.ncocc, L = welch_ ? 20 : 16;
    ask(L + 5);
    heading({" SANS CIRCULARITE  ", " WITHOUT CIRCULARITY  "});
    // r is rounded first: 2.4 counts as 2, too few for three contrasts, while 2.5 counts as 3 and
    // passes. A failure vetoes at once, before any variable is tried.
    if (std::lround(e.r) < ncocc) {
      out_.write("(15X,A)", {Tr({"Effectif insuffisant. Pas de test.", "Insufficient count. No test."})});
      out_.record(kMessageStart);
      return 1;
    }
    if (!welch_ && cmpst.ngused > 1) {
      out_.write("(5X,A)", {Tr({"(pas de solution sans \xe9galit\xe9 des variances-covariances intra-groupes)",
                                "(no solution without homogeneity of within-group variances-covariances)"})});
      if (e.welch == 1) out_.write("(5X,A)", {Tr({"(effectif insuffisant)", "(insufficient count)"})});
      out_.record(kMessageStart);
    }
    int32_t V = 0;
    for (int32_t i = 1; i <= e.nv; ++i) {
      // Columns count from 1: with three contrasts the second variable starts at column 4, and
      // with ncgrp 2 its effects begin 3 * 2 = 6 values into eff.
      const int32_t start = 1 + (i - 1) * ncocc;
      int32_t fresh = 0;
      NEWPAG(L, 0, fresh);
      if (fresh != 0 && interm == 0) {
        out_.record(title_);
        out_.record(kMessageStart);
      }
      out_.write("(1X,A8)", {std::string_view(e.names[i].data(), 8)});
      out_.record(" ========");
      MultivariateCall call = multivariate(G1, k2);
      call.blocks = ncocc;
      call.start = start;
      call.size = welch_ ? 1 : 0;
      call.tag = std::string_view(e.names[i].data(), 8);
      call.B = in_.eff + int64_t{start - 1} * e.ncgrp;
      call.calibrated = in_.calibrated + int64_t{start - 1} * e.ncgrp;
      // One vetoed variable decides the result, but the loop goes on so that the remaining
      // variables are still analysed.
      if (multivariateCode(call) != 0) V = 1;
    }
    return V;
  }

  AovInputs& in_;
  std::string title_;
  bool welch_ = false;
  std::vector<double> work_;
  PagedListing out_{lstunt, 0};
};

}  // namespace

// The structure is copied but the arrays it points to are not, so a second call on the same eff
// could scale it twice.
int32_t ZepAov(AovInputs in) { return BlockAnalysis(in).run(); }

}  // namespace tarvo
