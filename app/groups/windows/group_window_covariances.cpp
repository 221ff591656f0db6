// The covariance panel of the occasions: the lower triangle of the matrix,
// its correlation view, and the confirmation that writes the changed
// variances back as standard deviations.
#include <cmath>

#include "app/groups/windows/group_window.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

// Fills the diagonal from the standard deviations of the main panel and shows just the rows and
// columns for the k occasions. The off-diagonal boxes keep their texts; only their visibility
// changes here.
void kgroupes::OuvreCovariances() {
  const int k = Donnees.NombreOccasions;
  EtapeSansErreur([this] { GrandCadre.SetVisible(false); });
  for (int i = 1; i <= k; ++i)
    EtapeSansErreur([this, i] {
      tk::TextBox& diagonale = zg(CaseVariance(i));
      const double s = LitNombre(sg(i));
      diagonale.SetText(FormateNombreLibre(s * s));
      // The tag keeps the text as opened, so that BoutonOK_Click can tell an edited variance from
      // an untouched one. A standard deviation of 3 gives 9 in both text and tag.
      diagonale.SetTag(diagonale.Text());
    });
  // Columns 5 and up sit in the second frame, which is therefore needed only from five occasions.
  EtapeSansErreur([this, k] { CadreCovar(2).SetVisible(k >= 5); });
  for (int i = 1; i <= kLignesGroupes; ++i) {
    if (i <= k)
      EtapeSansErreur([this, i, k] {
        Cadre(i).SetHeight(zg(k).Top() + zg(k).Height() + 75);
        for (int j = i; j <= kLignesGroupes; ++j) zg(CaseCovariance(i, j)).SetVisible(j <= k);
      });
    EtapeSansErreur([this, i, k] {
      Cadre(i).SetVisible(i <= k);
      EtiOc(i).SetVisible(i <= k);
      EtiOc(i + 10).SetVisible(i <= k);
    });
  }
  EtapeSansErreur([this] { GrandCadreCovariances.SetVisible(true); });
}

// Index 1 puts back the covariances kept in MatriceCovariances; the other choice first reads the
// boxes into that matrix, then shows correlations.
void kgroupes::CovCor_Click(int Index) {
  const int k = Donnees.NombreOccasions;
  if (Index == 1) {
    for (int i = 1; i <= k; ++i)
      for (int j = i + 1; j <= k; ++j)
        EtapeSansErreur([this, i, j] {
          tk::TextBox& boite = zg(CaseCovariance(i, j));
          // at() throws when the matrix has no such cell, which ends this box's step before its
          // text or colour changes.
          boite.SetText(FormateNombreLibre(MatriceCovariances.at(size_t(j)).at(size_t(i))));
          boite.SetBackColor(tk::kWindowBackground);
        });
    for (int b = 1; b <= 2; ++b) EtapeSansErreur([this, b] { CadreCovar(b).SetEnabled(true); });
    return;
  }
  // One extra row and column let the cells be addressed by occasion numbers starting at 1.
  MatriceCovariances.assign(size_t(k) + 1, std::vector<double>(size_t(k) + 1, 0.0));
  for (int i = 1; i <= k; ++i)
    for (int j = i; j <= k; ++j)
      EtapeSansErreur([this, i, j] {
        tk::TextBox& boite = zg(CaseCovariance(i, j));
        MatriceCovariances[size_t(j)][size_t(i)] = LitNombre(boite);
        if (j > i) boite.SetBackColor(tk::kButtonFace);
      });
  // A second pass, because a correlation needs both variances read beforehand: covariance 6 with
  // variances 9 and 16 is 6 / (3 x 4) = 0.5.
  for (int i = 1; i <= k; ++i)
    for (int j = i + 1; j <= k; ++j)
      EtapeSansErreur([this, i, j] {
        const auto& M = MatriceCovariances;
        zg(CaseCovariance(i, j)).SetText(TexteCorrelation(M[size_t(j)][size_t(i)], M[size_t(j)][size_t(j)],
                                                          M[size_t(i)][size_t(i)]));
      });
  // Correlations are for viewing, so both frames are disabled until the covariance view returns.
  for (int b = 1; b <= 2; ++b) EtapeSansErreur([this, b] { CadreCovar(b).SetEnabled(false); });
}

void kgroupes::BoutonOK_Click() {
  const int k = Donnees.NombreOccasions;
  // Comes before any box is read, since in the other view the off-diagonal boxes hold
  // correlations.
  EtapeSansErreur([this] { CovCor(1).SetValue(true); });
  // A changed variance below 0 has no standard deviation: the panel stays open on it.
  for (int i = 1; i <= k; ++i) {
    tk::TextBox& diagonale = zg(CaseVariance(i));
    if (diagonale.Text() != diagonale.Tag() && LitNombre(diagonale) < 0) {
      AfficheMessageNumero(3, 22);
      DonneFocus(diagonale);
      return;
    }
  }
  EtapeSansErreur([this] { TCov.SetText(Trim(zg(1).Text()) + "..."); });
  for (int i = 1; i <= k; ++i)
    EtapeSansErreur([this, i] {
      tk::TextBox& diagonale = zg(CaseVariance(i));
      // Only an edited variance is written back, 16 becoming 4; an untouched standard deviation
      // keeps its typed text instead of a rounded square root.
      if (diagonale.Text() != diagonale.Tag()) sg(i).SetText(FormateNombreLibre(std::sqrt(LitNombre(diagonale))));
    });
  Donnees.TextesCovariances.assign(kCasesCovariances + 1, "");
  Donnees.CovariancesSaisies = true;
  for (int n : zg.Indices()) Donnees.TextesCovariances[size_t(n)] = zg(n).Text();
  EtapeSansErreur([this] {
    GrandCadreCovariances.SetVisible(false);
    GrandCadre.SetVisible(true);
  });
}

void kgroupes::zg_Change(int Index) {
  tk::TextBox& boite = zg(Index);
  const std::string court = RaccourcitCovariance(boite.Text());
  // Writing only a text that differs avoids needless further Change events.
  if (court != boite.Text()) boite.SetText(court);
}
