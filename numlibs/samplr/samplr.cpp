// The sampling-distribution simulator: entry routine and the order of a run.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <system_error>

#include "engine/runtime/units.h"
#include "numlibs/samplr/histogram.h"
#include "numlibs/samplr/replicate_statistics.h"
#include "numlibs/samplr/simulation_run.h"
#include "numlibs/samplr/student_quantile.h"

namespace tarvo::samplr {
namespace {

constexpr std::int32_t kClassSetting = 60;
constexpr std::int32_t kLargestSample = 10000;
constexpr std::int32_t kDefaultDraws = 100000;
enum : int { kParameterUnit = 1, kListingUnit = 2, kCoordinatesUnit = 3 };

const char* const kDistributionNames[] = {"Uniforme      ", "Exponentielle ", "Normale       ",
                                          "Gamma         ", "Khi-deux      "};
const std::int32_t kParameterCounts[] = {2, 1, 2, 2, 2};
const char* const kStatisticNames[] = {"Moyenne (ou difference des)   ", "l'Ecart-type                  ",
                                       "t de Student                  ", "Int. de confiance (limite inf)",
                                       "Int. de confiance (limite sup)"};

// The run ends early with this ierr.
struct RunEnd {
  std::int32_t ierr;
};

// One free-form read of the parameter file; a failed read ends the run.
void Read(fio::Unit& in, std::initializer_list<fio::Target> targets) {
  try {
    in.readList(targets);
  } catch (const fio::IoError&) {
    throw RunEnd{kUnreadableParameters};
  }
}

void RemoveFile(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

// Working storage that may be refused: the run reports it instead of failing.
std::unique_ptr<float[]> Obtain(std::int64_t count) {
  return std::unique_ptr<float[]>(new (std::nothrow) float[static_cast<std::size_t>(std::max<std::int64_t>(count, 1))]);
}

class Run {
 public:
  Run(SimulatorState& s, fio::Units& units) : s_(s), units_(units) {}

  void execute(const std::string& parameterFile, const std::string& listingFile,
               const std::string& coordinatesFile) {
    // Results of an earlier run must not survive a run that fails.
    RemoveFile(coordinatesFile);
    fio::Unit* parameters = nullptr;
    try {
      parameters = &units_.open(kParameterUnit, parameterFile, fio::OpenStatus::Old);
    } catch (const fio::IoError&) {
      RemoveFile(listingFile);
      throw RunEnd{kUnreadableParameters};
    }
    in_ = parameters;
    lst_ = &units_.open(kListingUnit, listingFile, fio::OpenStatus::Replace, fio::Carriage::Fortran);
    lst_->write("(A/)", {" Simulation: Distribution d'echantillonnage"});

    s_.seed = -317843;
    Read(*in_, {s_.seed});
    if (s_.seed > 0) s_.seed = -s_.seed;
    lst_->writeList({"Depart hasard =", s_.seed});

    coo_ = &units_.open(kCoordinatesUnit, coordinatesFile, fio::OpenStatus::Replace);

    if (!readPopulations() || !readStatistic() || !readSizes()) return;
    writeDescription();
    simulate();
  }

 private:
  bool readPopulations() {
    s_.populations = 1;
    Read(*in_, {s_.populations});
    s_.populations = std::min(s_.populations, 2);
    if (s_.populations < 1) return false;
    for (std::int32_t i = 0; i < s_.populations; ++i) {
      Parent& p = s_.parents[i];
      Read(*in_, {p.code});
      // Codes above 5 would leave the samples undrawn; they end the run as codes below 1 do.
      if (p.code <= 0 || p.code > 5) return false;
      const bool two = kParameterCounts[p.code - 1] == 2;
      if (two) Read(*in_, {p.p1, p.p2});
      else Read(*in_, {p.p1});
      // A parameter beyond single precision would keep the gamma deviate from
      // ever accepting a draw.
      if (!std::isfinite(p.p1) || (two && !std::isfinite(p.p2))) throw RunEnd{kUnreadableParameters};
    }
    return true;
  }

  bool readStatistic() {
    s_.statistic = 1;
    Read(*in_, {s_.statistic});
    if (s_.statistic < 1 || s_.statistic > 5) return false;
    s_.givenNull = false;
    if (s_.statistic == kStudentT) {
      Read(*in_, {s_.givenNull, s_.realParameter});
      s_.reference = static_cast<float>(s_.realParameter);
    } else if (s_.statistic >= kLowerLimit) {
      Read(*in_, {s_.realParameter});
      s_.reference = static_cast<float>(s_.realParameter);
      if (!(s_.reference > 0.0f && s_.reference < 1.0f)) return false;
    }
    return true;
  }

  bool readSizes() {
    if (s_.populations == 1) Read(*in_, {s_.sizes[0], s_.draws});
    else Read(*in_, {s_.sizes[0], s_.sizes[1], s_.draws});
    const bool two = s_.populations == 2;
    if (s_.sizes[0] <= 0) return false;
    if (s_.statistic >= kStandardDeviation && (s_.sizes[0] <= 1 || (two && s_.sizes[1] <= 1))) return false;
    // A second sample of no value would make every difference of means 0/0.
    if (two && s_.sizes[1] <= 0) return false;
    if (s_.draws <= 0) s_.draws = kDefaultDraws;
    for (std::int32_t& n : s_.sizes) n = std::min(n, kLargestSample);
    return true;
  }

  void writeDescription() {
    for (std::int32_t i = 0; i < s_.populations; ++i) {
      const Parent& p = s_.parents[i];
      const std::string label = "Distr. " + std::to_string(i + 1) + ": ";
      lst_->writeList({label, kDistributionNames[p.code - 1]});
      if (kParameterCounts[p.code - 1] == 1) lst_->writeList({"parm.   :", p.p1});
      else lst_->writeList({"parm.   :", p.p1, p.p2});
    }
    const std::span<const std::int32_t> sizes(s_.sizes, static_cast<std::size_t>(s_.populations));
    lst_->write("(/A,2I5)", {"====> Tailles des echantillons =", sizes});
    lst_->write("(A,I10)", {"      Nombre de tirages =", s_.draws});
  }

  void simulate() {
    const bool two = s_.populations == 2;
    const std::int64_t sampleSize = s_.sizes[0] + (two ? s_.sizes[1] : 0);
    const std::unique_ptr<float[]> sample = Obtain(sampleSize);
    const std::unique_ptr<float[]> values = sample ? Obtain(s_.draws) : nullptr;
    if (!values) {
      lst_->write("(A)", {" ERREUR lors de l'allocation dynamique de memoire."});
      throw RunEnd{kNoStorage};
    }

    // Statistics 1 and 2 take the parents' mean as their reference too, so that
    // what they print and store belongs to this run, never to an earlier one.
    if ((s_.statistic == kStudentT && !s_.givenNull) || s_.statistic <= kStandardDeviation) {
      float m1 = 0, m2 = 0;
      getm(s_.parents[0], m1);
      if (two) getm(s_.parents[1], m2);
      s_.reference = two ? m1 - m2 : m1;
    }
    if (s_.statistic >= kLowerLimit) {
      const double df = two ? s_.sizes[0] + s_.sizes[1] - 2.0 : s_.sizes[0] - 1.0;
      const double p = 0.5 + 0.5 * s_.realParameter;
      std::int32_t ierr = 0;
      const double q = dtrinv([df](double x, std::int32_t& flag) { return stud(x, df, flag); }, p, 0, 0, -1e75,
                              1e75, 0.0, 1.0, 1e-8, 2000, ierr);
      s_.reference = static_cast<float>(q);
      if (ierr != 0) {
        lst_->writeList({"Erreur dans t de Student"});
        throw RunEnd{ierr};
      }
    }
    if (s_.statistic == kMean || s_.statistic == kStudentT) lst_->writeList({"hyp. nulle =", s_.reference});

    StopRequest stop;
    if (const Follower f = s_.follower; f.routine)
      stop = [f](double share) { return f.routine(share, f.context) != 0; };
    const ReplicateSummary r =
        two ? get2(s_.generators, s_.seed, s_.statistic, s_.parents, s_.sizes, sample.get(), s_.draws, values.get(),
                   s_.reference, stop)
            : get1(s_.generators, s_.seed, s_.statistic, s_.parents[0], s_.sizes[0], sample.get(), s_.draws,
                   values.get(), s_.reference, stop);
    if (r.stopped) {
      lst_->write("(/A)", {" Simulation arretee avant la fin des tirages."});
      throw RunEnd{kStopped};
    }
    const Moments mo = getmo(s_.draws, values.get(), r.mean);

    ReplicateDescription d;
    d.mean = r.mean;
    d.standardDeviation = mo.standardDeviation;
    d.minimum = r.minimum;
    d.maximum = r.maximum;
    d.skewness = mo.skewness;
    d.kurtosis = mo.kurtosis;
    d.reference = s_.reference;
    if (s_.draws >= 2) {
      std::string title = std::string("Distribution d'echantillonnage de ") + kStatisticNames[s_.statistic - 1];
      title.resize(79, ' ');
      hist0(title, values.get(), s_.draws, kClassSetting, d, coo_, *lst_);
    } else {
      coo_->writeList({1, 1});
      coo_->writeList({d.mean, d.standardDeviation});
      coo_->writeList({d.skewness, d.kurtosis});
      coo_->writeList({d.minimum, d.maximum});
      coo_->writeList({d.reference, 0.0f});
      coo_->writeList({d.mean, 1.0f});
    }
  }

  SimulatorState& s_;
  fio::Units& units_;
  fio::Unit* in_ = nullptr;
  fio::Unit* lst_ = nullptr;
  fio::Unit* coo_ = nullptr;
};

std::string PathArgument(const char* text, std::int32_t length) {
  if (!text || length <= 0) return {};
  std::string_view s(text, static_cast<std::size_t>(length));
  const std::size_t end = s.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1));
}

SimulatorState& LibraryState() {
  // The generators, the last run's values and the follower live as long as the library.
  static SimulatorState state;
  return state;
}

}  // namespace

std::int32_t RunSimulation(SimulatorState& state, const std::string& parameterFile, const std::string& listingFile,
                           const std::string& coordinatesFile) {
  const SimulatorState before = state;
  fio::Units units;
  std::int32_t ierr = 0;
  try {
    Run(state, units).execute(parameterFile, listingFile, coordinatesFile);
  } catch (const RunEnd& end) {
    ierr = end.ierr;
  } catch (const fio::IoError&) {
    ierr = kUnwritableResults;
  } catch (const std::exception&) {
    ierr = kUnwritableResults;
  }
  try {
    units.closeAll();
  } catch (const fio::IoError&) {
    if (ierr == 0) ierr = kUnwritableResults;
  }
  if (ierr == kStopped) {
    // The reference and the rest of what this run read must not outlive a run
    // that gave nothing; the generators' draws are spent all the same.
    const DeviateState generators = state.generators;
    const std::int32_t seed = state.seed;
    state = before;
    state.generators = generators;
    state.seed = seed;
  }
  return ierr;
}

}  // namespace tarvo::samplr

extern "C" __attribute__((visibility("default"))) void samplr(const char* parameterFile, const char* listingFile,
                                                              const char* coordinatesFile, std::int32_t* ierr,
                                                              std::int32_t parameterLength,
                                                              std::int32_t listingLength,
                                                              std::int32_t coordinatesLength) {
  const std::int32_t status = tarvo::samplr::RunSimulation(
      tarvo::samplr::LibraryState(), tarvo::samplr::PathArgument(parameterFile, parameterLength),
      tarvo::samplr::PathArgument(listingFile, listingLength),
      tarvo::samplr::PathArgument(coordinatesFile, coordinatesLength));
  if (ierr) *ierr = status;
}

// The follower of the runs to come, until another is given; a null routine
// runs them unfollowed.
extern "C" __attribute__((visibility("default"))) void samplr_follower(tarvo::samplr::FollowerRoutine* follower,
                                                                       void* context) {
  tarvo::samplr::LibraryState().follower = {follower, context};
}
