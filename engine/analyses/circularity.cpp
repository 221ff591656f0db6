// The circularity indicators of a derived protocol's pooled covariance.
#include "engine/analyses/circularity.h"

#include <string_view>
#include <vector>

#include "engine/analyses/listing_pages.h"
#include "engine/analyses/matrix_printing.h"
#include "engine/analyses/support_computations.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/numlib/algebra/packed_products.h"
#include "engine/numlib/algebra/symmetric_matrix.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {
std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }
// Element (i, j) from 1 of a packed symmetric matrix.
double Element(const double* s, int64_t i, int64_t j) { return i >= j ? s[i * (i - 1) / 2 + j - 1] : s[j * (j - 1) / 2 + i - 1]; }
}  // namespace

// The table of block indicators is printed and its diagonal handed back before the multivariate
// indicator is tried, so both are there even when eps ends as -1.
void ZepCir(const double* S, int32_t w, int32_t nv, const ObjectName* names, double& eps, double* diagonal) {
  eps = 0;
  std::vector<double> E(ix(int64_t{nv} * (nv + 1) / 2));
  CIRCEP(S, w, nv, E.data());
  const std::string_view title = Tr({"Indicateur de circularit\xe9", "Circularity index"});
  const auto length = static_cast<int32_t>(title.size());
  PrtSym(lstunt, 1, E.data(), nv, names[1].data(), 0, title.data(), length, 8, length);
  // The diagonal element j of the packed triangle is at j(j + 1)/2 - 1 from 0: index 2 for j = 2.
  for (int32_t j = 1; j <= nv; ++j) diagonal[j - 1] = E[ix(int64_t{j} * (j + 1) / 2 - 1)];
  if (nv == 1) return;

  const int32_t n = nv * w;
  std::vector<double> M(E.size());
  double traces = 0;
  for (int32_t j = 1; j <= nv; ++j)
    for (int32_t i = 1; i <= j; ++i) {
      double sum = 0;
      // Sums the diagonal of the w x w block joining variables i and j: with w = 3, j = 2, i = 1
      // it starts at element (4, 1) of S.
      for (int32_t k = 1; k <= w; ++k) sum += Element(S, int64_t{j - 1} * w + k, int64_t{i - 1} * w + k);
      M[ix(int64_t{j} * (j - 1) / 2 + i - 1)] = sum / w;
      if (i == j) traces += sum;
    }
  NEWPAG(2, 0);
  int32_t code = 0;
  // The tolerance grows with the diagonal block traces, so it follows the scale of the data.
  PowSym(M.data(), -0.5, nv, 1e-12 * traces / nv, code);
  if (code != 0) {
    const PagedListing out(lstunt, 0);
    out.record(" ");
    out.write(Tr({"(' Indicateur multivari\xe9 (Boik) impossible (code=',I4,').')",
                  "(' Multivariate index (Boik) impossible (code=',I4,').')"}),
              {code});
    eps = -1;
    return;
  }
  const std::size_t packed = ix(int64_t{n} * (n + 1) / 2);
  std::vector<double> K(packed), F(ix(int64_t{n} * n)), A(packed);
  // K, built at order n from the power -1/2 of M, is applied on both sides of S; CIRCEP then takes
  // the result as one block of order n and leaves a single value in eps.
  KronSI(M.data(), K.data(), nv, w);
  ProdS1S2(K.data(), S, F.data(), n);
  ProdSRu(F.data(), K.data(), A.data(), n);
  CIRCEP(A.data(), n, 1, &eps);
}

}  // namespace tarvo
