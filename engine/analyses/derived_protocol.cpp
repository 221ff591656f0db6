// The records of a derived protocol.
#include "engine/analyses/derived_protocol.h"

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
  format = format.substr(0, format.find_last_not_of(' ') + 1);
  try {
    const fio::Format edit(format);
    std::vector<fio::Value> items{r.label, r.weight, r.groupWeight, static_cast<double>(r.group)};
    for (double x : r.factors) items.emplace_back(x);
    for (double x : r.values) items.emplace_back(x);
    fio::units()[popts.prunit].write(edit, items);
    return true;
  } catch (const fio::IoError& e) {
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

void ZepRed(int32_t derivedUnit, int32_t reducedUnit, const double* B, const double* cbar, int32_t subjects,
            int32_t wR, int32_t wC) {
  auto& derived = fio::units()[derivedUnit];
  derived.rewind();
  const bool save = popts.psave != 0;
  if (!save) fio::units()[reducedUnit].rewind();
  std::vector<double> factors(static_cast<std::size_t>(dsgn.ngfac1)), values(static_cast<std::size_t>(wR + wC));
  char label[8];
  double weight = 0, groupWeight = 0;
  int32_t group = 0;
  bool saving = save;
  for (int32_t s = 0; s < subjects && !derived.atEnd(); ++s) {
    derived.readUnformatted({std::span<char>(label, 8), weight, groupWeight, group, std::span<double>(factors),
                             std::span<double>(values)});
    for (int32_t y = 0; y < wR; ++y)
      for (int32_t k = 0; k < wC; ++k)
        values[static_cast<std::size_t>(y)] -=
            (values[static_cast<std::size_t>(wR + k)] - cbar[k]) * B[k + int64_t{y} * wC];
    const std::span<const double> reduced(values.data(), static_cast<std::size_t>(wR));
    if (!save) {
      fio::units()[reducedUnit].writeUnformatted({std::string_view(label, 8), weight, groupWeight, group,
                                                  std::span<const double>(factors), reduced});
    } else if (saving) {
      saving = SaveDerivedRecord({std::string_view(label, 8), weight, groupWeight, group, factors, reduced});
    }
  }
}

}  // namespace tarvo
