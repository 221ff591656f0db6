// The analysis of one comparison: its heading, the derivation weights and
// coefficients, the derived protocol and its description, the circularity
// of its covariance, the analyses of its variables, the reuse store for the
// next comparison and the save report.
#include "engine/analyses/analysis_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/basic_statistics.h"
#include "engine/analyses/circularity.h"
#include "engine/analyses/description_codes.h"
#include "engine/analyses/listing_pages.h"
#include "engine/analyses/matrix_printing.h"
#include "engine/analyses/per_comparison_analysis.h"
#include "engine/analyses/protocol_description.h"
#include "engine/language/file_opening.h"
#include "engine/language/listing.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/settings.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

constexpr int32_t kSubjectUnit = 2, kStoreUnit = 3, kVarianceUnit = 4;
constexpr int32_t kFirstWorkUnit = 91;

std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }

PagedListing Out() { return PagedListing(lstunt, 0); }

std::string_view TrimmedRight(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::string TitleLine() {
  const std::string_view title = TrimmedRight(popts.cmptit);
  const int32_t length = std::max(0, std::min(static_cast<int32_t>(title.size()), lstctl.width - 1));
  return " " + std::string(title.substr(0, ix(length)));
}

// "*v001", "...w002": a prefix and k on three digits, in 8 characters.
std::string Numbered(std::string_view prefix, int32_t k) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", k);
  std::string label = std::string(prefix) + digits;
  label.resize(8, ' ');
  return label;
}

// A message on the listing, then in the log between its markers.
void Message(const std::vector<std::string>& lines, bool error) {
  for (const std::string& line : lines) WriteRecord(lstunt, line);
  lstctl.linesUsed += static_cast<int32_t>(lines.size());
  if (error)
    LogError(lines);
  else
    LogWarning(lines);
}

constexpr std::string_view kSameProtocolFr[] = {
    "* * * * * * * * * *  ATTENTION  * * * * * * * * * *", "* Le protocole d\xe9riv\xe9 pertinent et les tests sur  *",
    "* les coefficients des \xe9ventuelles covariables    *", "* etant identiques \xe0 ceux de la comparaison       *",
    "* pr\xe9" "c\xe9" "dente ils ne sont donc pas report\xe9s ici.   *"};
constexpr std::string_view kSameProtocolEn[] = {
    "* * * * * * * * * *   WARNING   * * * * * * * * * *", "* Given that the derived protocol and the tests   *",
    "* on the coefficients of the (possible) covariates*", "* are identical to those of the previous          *",
    "* comparison, they are not reported here.         *"};
constexpr std::string_view kListedFr[] = {"* Le protocole d\xe9riv\xe9 pertinent \xe9tant identique   *",
                                          "* \xe0 celui de la comparaison pr\xe9" "c\xe9" "dente il n'est   *",
                                          "* donc pas report\xe9 ici.                           *"};
constexpr std::string_view kListedEn[] = {"* Given that the derived protocol is identical to *",
                                          "* that used in the previous comparison, it is not *",
                                          "* reported here.                                  *"};

class Driver {
 public:
  Driver(int32_t df, int32_t byformula, const FormulaWork& work, const double* wgrp, const double* wocc,
         int32_t& same, int32_t& listed, int32_t& err)
      : byformula_(byformula), work_(work), wgrp_(wgrp), wocc_(wocc), same_(same), listed_(listed), err_(err),
        fr_(engineLanguage == EngineLanguage::French) {
    a_.df = df;
  }
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver() {
    for (int32_t unit : {a_.discriminantUnit, a_.derivedUnit, a_.reducedUnit})
      if (unit > 0 && fio::units().isOpen(unit)) fio::units().close(unit);
  }

  void run() {
    const int32_t C = dsgn.ncovar;
    const bool product = popts.prodfl != 0;
    err_ = 0;
    cmpst.ndim = dsgn.nvaria * cmpst.ncocc;
    cmpst.ndimpk = cmpst.ndim * (cmpst.ndim + 1) / 2;
    cmpst.nkroot = 1;
    heading();

    cmpst.discon = product && popts.discfl != 0 && C == 0 && cmpst.ncgrp * cmpst.ndim > 1 ? 1 : 0;
    if ((cmpst.discon != 0 || (product && C > 0)) && !open(kFirstWorkUnit, a_.discriminantUnit)) return;

    if (popts.partfl != 0 && work_.partitionCells > 0 && analysisSeams.ZepPPM != nullptr)
      analysisSeams.ZepPPM(work_, wgrp_, wocc_);

    AllocateArray(a_.udpw, product ? 1 : ngroup, 0.0, "ZepY");
    ZepDrv(gsup.data(), ag.data(), tarvo::at.data(), v.data(), w.data(), a_.udpw.data(),
           C > 0 && byformula_ == 0 ? 1 : 0, same_, kStoreUnit, a_.weights);
    a_.same = same_;
    if (a_.weights.err != 0) {
      err_ = 1;
      return;
    }
    const DerivationWeights& dw = a_.weights;
    cmpst.nsubus = cmpst.ngused + static_cast<int32_t>(std::lround(dw.q));
    a_.scheffe = dw.gs == 0 && cmpst.ncgrp < ngroup && popts.specfl == 0 && product && popts.anovfl != 0 ? 1 : 0;

    if (C > 0 && !product) {
      err_ = 1;
      PageCheck(4, PageTitle::None);
      Message({std::string(kMessageStart),
               std::string(Tr({" *** Des COVARIABLES sont utilis\xe9" "es", " *** COVARIATES are present"})),
               std::string(Tr({" mais la comparaison n'est pas de TYPE PRODUIT.",
                               " but the comparison is not the PRODUCT TYPE."})),
               std::string(Tr({" ==> La comparaison n'est pas trait\xe9" "e.", " ==> The comparison was not processed."}))},
              false);
      return;
    }

    const bool adjsave = (dw.os != 0 || dirst.covuni == 0) && C > 0 && (popts.psave != 0 || popts.protfl != 0);
    a_.onscratch = (popts.protfl != 0 && popts.psave == 0) || adjsave ? 1 : 0;
    // The listing reads a copy of the saved records, never the user's file.
    const bool listCopy = a_.onscratch == 0 && popts.protfl != 0 && popts.psave != 0;
    if ((a_.onscratch != 0 || listCopy) && !open(a_.discriminantUnit > 0 ? 92 : 91, a_.derivedUnit)) return;

    usedGroups();
    labels();
    a_.welch = cmpst.ncocc + 4 < a_.nmin && cmpst.ngused > 1 ? 1 : 0;
    if (description.coeff != 0) coefficients();
    norms();

    if (same_ != 0) {
      PageCheck(7, PageTitle::Always);
      Out().record(" ");
      const std::string indent(15, ' ');
      for (std::string_view line : fr_ ? kSameProtocolFr : kSameProtocolEn)
        Out().record(indent + std::string(line));
      Out().record(indent + Stars());
    }
    if (C > 0) {
      PageCheck(18, PageTitle::Always);
      Out().record(" ");
      const std::string twelve(12, '*');
      Out().record(std::string(4, ' ') + std::string(65, '*'));
      Out().record(std::string(3, ' ') + twelve +
                   std::string(Tr({"          ANALYSE  PRELIMINAIRE          ", "          PRELIMINARY ANALYSIS           "})) +
                   twelve);
      Out().record(std::string(2, ' ') + twelve +
                   std::string(Tr({"  Ensemble des VARIABLES et COVARIABLES  ", "      All VARIABLES and COVARIATES       "})) +
                   twelve);
      Out().record(" " + std::string(65, '*'));
    }

    a_.nv = dsgn.nvaria;
    ProtocolPass pass;
    pass.subjectUnit = kSubjectUnit;
    pass.derivedUnit = a_.derivedUnit;
    pass.storeUnit = kStoreUnit;
    pass.gsup = gsup.data();
    pass.supg = a_.supg.data();
    pass.udpw = a_.udpw.data();
    pass.q = dw.q;
    pass.pw = dw.pw;
    pass.nv = a_.nv;
    pass.subjects = pbrec.ngarde;
    pass.onscratch = a_.onscratch;
    pass.keepCovariates = adjsave ? 1 : 0;
    pass.listCopy = listCopy ? 1 : 0;
    pass.same = same_;
    pass.df = a_.df == 1 ? 1 : 0;
    pass.welch = a_.welch;
    ZepPro(pass, a_.st);

    if (description.stat != 0 && C == 0) PageCheck(13, PageTitle::Always);
    DescriptionInputs described;
    described.same = same_;
    described.G = description.gstat != 0 ? cmpst.ngused : 0;
    described.nv = a_.nv;
    // A group side whose first column is all zero has no norm to scale the
    // effects' sums of squares by: they are not printed.
    described.scpAllowed = product && dw.gn <= 0 ? 0 : 1;
    described.s = product ? (dw.gn > 0 ? dw.pw / dw.gn : 0) : dw.pw;
    described.groupLabels = labg[1].data();
    described.contrastLabels = a_.contrastLabels.data();
    described.derivedLabels = a_.derivedLabels.data();
    described.names = nomv[1].data();
    described.supg = a_.supg.data();
    ZepDes(described, a_.st);

    if (dw.q > 0) {
      if (!analyseVariables()) return;
    } else {
      err_ = 1;
      PageCheck(3, PageTitle::None);
      Message({std::string(kMessageStart),
               std::string(Tr({" *** Effectifs des groupes insuffisants (1 sujet).",
                               " *** Insufficient group counts (1 subject)."})),
               std::string(Tr({" ==> Pas d'autres r\xe9sultats.", " ==> No more results."}))},
              true);
      if (a_.onscratch != 0) return;
      cmpst.discon = 0;
    }

    bool vetoed = a_.veto != 0;
    if (cmpst.discon != 0 && !vetoed) {
      // Without the discriminant analysis there is no reduced protocol to report or list.
      vetoed = true;
      if (analysisSeams.ZepDis != nullptr) {
        a_.zbar.assign(ix(int64_t{cmpst.nkroot} * cmpst.ngused), 0.0);
        a_.eign.assign(ix(int64_t{cmpst.nkroot} * 8), ' ');
        vetoed = analysisSeams.ZepDis(a_) != 0;
      }
    }
    if (popts.psave != 0 && (cmpst.discon == 0 || !vetoed)) saveReport();
    listing(vetoed);
  }

 private:
  static std::string Stars() {
    std::string stars;
    for (int32_t k = 0; k < 26; ++k) stars += "* ";
    return stars;
  }

  // An unformatted scratch file on unit; false, with err set, when it cannot be opened.
  bool open(int32_t unit, int32_t& held) {
    int32_t failed = 0;
    OPENCK(unit, " ", "SCRATCH", "UNFORMATTED", 0, failed);
    if (failed != 0) {
      err_ = 1;
      return false;
    }
    held = unit;
    return true;
  }

  void heading() {
    if (!PageCheck(10, PageTitle::Always)) Out().record(" ");
    if (fr_)
      Out().write("(A,I3,A,I3,1X,A)", {" PROBLEME No.", probno, "  COMPARAISON No.", popts.cmpcnt, std::string(42, '<')});
    else
      Out().write("(A,I3,A,I3,1X,A)", {" PROBLEM No.", probno, "  COMPARISON No.", popts.cmpcnt, std::string(44, '<')});
    Out().record(TitleLine());
    Out().record(" " + std::string(78, '<'));
  }

  void usedGroups() {
    AllocateArray(a_.supg, cmpst.ngused, 0, "ZepY");
    double smallest = 0;
    bool any = false;
    for (int32_t g = 1; g <= ngroup; ++g) {
      const int32_t j = gsup[ix(g)];
      if (j <= 0) continue;
      a_.supg[ix(j)] = g;
      if (!any || ag[ix(g)] < smallest) smallest = ag[ix(g)];
      any = true;
    }
    a_.nmin = any ? static_cast<int32_t>(std::lround(smallest)) : 0;
  }

  void labels() {
    const int32_t ncocc = cmpst.ncocc, ncgrp = cmpst.ncgrp;
    a_.derivedLabels.clear();
    for (int32_t i = 1; i <= dsgn.nvaria; ++i)
      for (int32_t k = 1; k <= ncocc; ++k)
        a_.derivedLabels += ncocc < 2 || k == 1 ? std::string(nomv[ix(i)].data(), 8) : Numbered("...w", k);
    const bool numbered = (description.coeff != 0 || description.stat != 0) && ncgrp > 1;
    a_.contrastLabels.clear();
    for (int32_t k = 1; k <= ncgrp; ++k) a_.contrastLabels += numbered ? Numbered("*v", k) : std::string(8, ' ');
  }

  // A heading and its underline: "Coefficients de derivation sur " and the side.
  void coefficientHeading(std::string_view side) const {
    const std::string text =
        std::string(Tr({"Coefficients de d\xe9rivation sur ", "Coefficients of derivation for "})) +
        std::string(TrimmedRight(side));
    Out().record(" ");
    Out().record(" " + text);
    Out().record(" " + std::string(text.size(), '='));
  }

  void coefficients() {
    const int32_t T = dsgn.noccas, ncocc = cmpst.ncocc;
    if (popts.prodfl != 0) {
      if (T > 1) {
        std::string occasionLabels;
        for (int32_t k = 1; k <= ncocc; ++k) occasionLabels += ncocc > 1 ? Numbered("*w", k) : std::string(8, ' ');
        PageCheck(ncocc + 5, PageTitle::Always);
        coefficientHeading(Tr({"les Occasions", "Occasions"}));
        PrtMRC(lstunt, 1, w.data() + 1, T, T, ncocc, labt[1].data(), occasionLabels.data(), 8, 8);
      }
      if (ngroup > 1) {
        PageCheck(cmpst.ncgrp + 5, PageTitle::Always);
        coefficientHeading(Tr({"les Groupes  ", "Groups   "}));
        PrtMRC(lstunt, 1, v.data() + 1, ngroup, ngroup, cmpst.ncgrp, labg[1].data(), a_.contrastLabels.data(), 8, 8);
      }
    } else if (a_.df == 1) {
      coefficientHeading(Tr({"G * O        ", "G * O    "}));
      PrtMRC(lstunt, 1, w.data() + 1, T, T, ngroup, labt[1].data(), labg[1].data(), 8, 8);
    }
  }

  void norms() const {
    const DerivationWeights& dw = a_.weights;
    const std::string_view norm = Tr({"Composante de norme", "Component of norm"});
    const std::string_view derivation = Tr({" - D\xe9rivation sur ", " - Derivation for "});
    const std::string_view weighting =
        Tr({"Pond\xe9ration du protocole d\xe9riv\xe9 pertinent         :", "Weighting of derived protocol               :"});
    const double occasionNorm = 1 / std::sqrt(dw.pw);
    PageCheck(5, PageTitle::Always);
    Out().record(" ");
    if (popts.prodfl != 0) {
      Out().write("(A,I6,A,I6,A,I4,A,I4,A,F10.0)", {" v =", cmpst.ncgrp, "   w =", cmpst.ncocc, "   R =", dsgn.ndepen,
                                                    "   C =", dsgn.ncovar, "   q =", dw.q});
      Out().write("(5A,G21.13)", {" ", norm, derivation, Tr({"les Occasions", "Occasions"}), ":", occasionNorm});
      Out().write("(5A,G21.13)", {" ", norm, derivation, Tr({"les Groupes  ", "Groups   "}), ":", std::sqrt(dw.gn)});
      Out().write("(2A,G21.13)", {" ", weighting, dw.pw});
      return;
    }
    PageCheck(6, PageTitle::None);
    Out().write("(A,I6,A,I4,A,I4,A,F10.0)",
                {" u =", a_.df, "   R =", dsgn.ndepen, "   C =", dsgn.ncovar, "   q =", dw.q});
    Out().write("(5A,G21.13)", {" ", Tr({"Norme", "Norm"}), derivation, Tr({"G * O        ", "G * O    "}), ":", occasionNorm});
    Out().record(" " + std::string(weighting));
    std::string columns;
    std::vector<double> weights(ix(cmpst.ngused));
    for (int32_t j = 1; j <= cmpst.ngused; ++j) {
      columns.append(labg[ix(a_.supg[ix(j)])].data(), 8);
      weights[ix(j - 1)] = a_.udpw[ix(j)];
    }
    const std::string row = fr_ ? "Poids   " : "Weight  ";
    const int32_t first = 1;
    ZepTab(lstunt, 1, columns.data(), weights.data(), cmpst.ngused, 1, cmpst.ngused, row.data(), &first, 8, 8);
  }

  // Steps with residual degrees of freedom: false when the comparison ends here.
  bool analyseVariables() {
    const int32_t R = dsgn.ndepen, C = dsgn.ncovar, ncocc = cmpst.ncocc, ncgrp = cmpst.ncgrp;
    const DerivationWeights& dw = a_.weights;
    const bool measuredOnce = dirst.covuni != 0 && dw.os == 0;
    if (C > 0 && measuredOnce) {
      PageCheck(4, PageTitle::NotInteractive);
      Message({std::string(kMessageStart),
               std::string(Tr({" * * * ATTENTION. La comparaison portant sur les Occasions",
                               " * * * WARNING. Given that the comparison concerns Occasions"})),
               std::string(Tr({"       et les covariables n'\xe9tant \"mesur\xe9" "es\" qu'une fois",
                               "       and covariates are \"measured\" only once, these"})),
               std::string(Tr({"       celles-ci sont \xe9limin\xe9" "es car non pertinentes.",
                               "       covariates will be skipped (they are irrelevant)."}))},
              false);
      a_.nv = R;
    }
    AllocateArray(a_.wrk0, int64_t{ncocc} * ncgrp * a_.nv, 0.0, "ZepY");
    AllocateArray(a_.wrk1, a_.nv, 0.0, "ZepY");
    AllocateArray(a_.wrk2, 1, 0.0, "ZepY");
    if (ncocc > 1) ZepCir(a_.st.ys2.data(), ncocc, a_.nv, nomv.data(), a_.eps, a_.wrk1.data() + 1);

    AovInputs in;
    EffectInputs& e = in.effect;
    e.kind = 0;
    e.welch = a_.welch != 0 ? -1 : 1;
    e.nv = a_.nv;
    e.ncgrp = ncgrp;
    e.q = a_.df;
    e.oneDf = a_.df == 1 ? 1 : 0;
    e.r = dw.q;
    e.k2 = dw.gn;
    e.pw = dw.pw;
    e.unit = kVarianceUnit;
    e.G = dirst.garlev;
    e.names = nomv.data();
    e.hyp0 = hyp0.data();
    e.xlim = xlim.data();
    e.divisor = a_.wrk2.data() + 1;
    e.eff = a_.st.eff.data();
    e.ys2 = a_.st.ys2.data();
    e.yqg = a_.st.yqg.data();
    e.v = v.data() + 1;
    e.ag = ag.data() + 1;
    e.supg = a_.supg.data() + 1;
    e.ene = a_.st.ene.data();
    e.qne = a_.st.qne.data();
    in.discriminantUnit = cmpst.discon != 0 ? a_.discriminantUnit : -1;
    in.scheffe = a_.scheffe;
    in.sizeFlag = cmpst.ndim + 4 < a_.nmin && cmpst.ngused > 1 ? 1 : 0;
    in.eps = a_.eps;
    in.heading = Tr({"--- VARIABLES et COVARIABLES ensemble:", "--- VARIABLES and COVARIATES together:"});
    in.headingFlag = C > 0 ? 1 : 0;
    in.eff = a_.st.eff.data();
    in.calibrated = a_.wrk0.data() + 1;
    in.gg = a_.wrk1.data() + 1;
    in.S = a_.wrk2.data() + 1;
    a_.veto = ZepAov(in);

    if (C == 0 || measuredOnce) {
      if (popts.prodfl != 0) WriteReuseStore(a_);
      return true;
    }
    const int32_t outcome = analysisSeams.CovariateAdjustment != nullptr ? analysisSeams.CovariateAdjustment(a_) : 0;
    if (outcome != 0) err_ = 1;
    return outcome < 2;
  }

  void saveReport() const {
    PageCheck(4, PageTitle::Always);
    Out().write("(A,I4)", {Tr({" ... Le PROTOCOLE DERIVE a \xe9t\xe9 sauvegard\xe9 sur l'unit\xe9",
                               " ... DERIVED PROTOCOL was saved on unit"}),
                           popts.prunit});
    Out().write("(A,I9)", {Tr({" ... Nombre de sujets sauvegard\xe9s :", " ... Number of subjects saved:"}), a_.st.records});
    if (cmpst.discon != 0)
      Out().record(Tr({" ... (Il s'agit du protocole \"r\xe9" "duit\")", " ... (This is the \"reduced\" protocol)"}));
  }

  void listing(bool vetoed) {
    if (same_ == 0) listed_ = 0;
    if (popts.protfl == 0 || analysisSeams.ZepLis == nullptr) return;
    if (cmpst.discon == 0) {
      if (same_ != 0 && listed_ != 0) {
        PageCheck(6, PageTitle::None);
        Out().record(" ");
        const std::string indent(15, ' ');
        Out().record(indent + Stars());
        for (std::string_view line : fr_ ? kListedFr : kListedEn)
          Out().record(indent + std::string(line));
        Out().record(indent + Stars());
        return;
      }
      listed_ = 1;
      analysisSeams.ZepLis(a_, 0);
    } else if (!vetoed) {
      listed_ = 0;
      analysisSeams.ZepLis(a_, 1);
    }
  }

  int32_t byformula_;
  const FormulaWork& work_;
  const double* wgrp_;
  const double* wocc_;
  int32_t& same_;
  int32_t& listed_;
  int32_t& err_;
  bool fr_;
  ComparisonAnalysis a_;
};

}  // namespace

void WriteReuseStore(const ComparisonAnalysis& a) {
  auto& store = fio::units()[kStoreUnit];
  store.rewind();
  store.writeUnformatted({std::span<const int>(gsup.data() + 1, ix(ngroup))});
  store.writeUnformatted({std::span<const double>(w.data() + 1, ix(int64_t{dsgn.noccas} * cmpst.ncocc))});
  store.writeUnformatted({std::span<const double>(a.st.ys2)});
  store.writeUnformatted({std::span<const double>(a.st.yqg)});
}

void ZepY(int32_t df, int32_t byformula, const FormulaWork& work, const double* wgrp, const double* wocc, int32_t& same,
          int32_t& listed, int32_t& err) {
  try {
    Driver(df, byformula, work, wgrp, wocc, same, listed, err).run();
  } catch (const std::bad_alloc&) {
    StopForMemory("ZepY");
  }
}

}  // namespace tarvo
