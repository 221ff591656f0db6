// The process's C locale set, for a test's span, to one of the decimal-comma
// locales that the build compiles into its own folder (LOCPATH), as a French
// or German desktop sets it; the locale and LOCPATH before come back at the end.
#pragma once

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

class ProcessLocale {
 public:
  // The locales of the desktops whose decimal point is a comma.
  static constexpr const char* kDecimalComma[] = {"fr_FR.UTF-8", "de_DE.UTF-8"};

  explicit ProcessLocale(const char* name) : before_(std::setlocale(LC_ALL, nullptr)) {
    if (const char* path = std::getenv("LOCPATH")) locpath_ = path;
    setenv("LOCPATH", TARVO_LOCALE_DIR, 1);
    taken_ = std::setlocale(LC_ALL, name) != nullptr && std::string(std::localeconv()->decimal_point) == ",";
  }
  ~ProcessLocale() {
    if (locpath_) setenv("LOCPATH", locpath_->c_str(), 1);
    else unsetenv("LOCPATH");
    std::setlocale(LC_ALL, before_.c_str());
  }
  ProcessLocale(const ProcessLocale&) = delete;
  ProcessLocale& operator=(const ProcessLocale&) = delete;

  // True when the locale was set and writes a decimal comma.
  bool Taken() const { return taken_; }

 private:
  std::string before_;
  std::optional<std::string> locpath_;
  bool taken_ = false;
};
