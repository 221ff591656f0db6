#include "app/platform/toolkit/errors.h"

#include <cstdio>
#include <exception>

#include "app/platform/runtime/runtime_error.h"

namespace tarvo::tk {

namespace {

UntrappedErrorReport& InstalledReport() {
  static UntrappedErrorReport report = nullptr;
  return report;
}

}  // namespace

void RaiseError(int number) { vb::Raise(number); }

void SetUntrappedErrorReport(UntrappedErrorReport report) { InstalledReport() = report; }

void ReportUntrappedError(const QObject* receiver) {
  if (UntrappedErrorReport report = InstalledReport()) {
    report(receiver);
    return;
  }
  try {
    throw;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Untrapped error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "Untrapped error of no standard type\n");
  }
}

}  // namespace tarvo::tk
