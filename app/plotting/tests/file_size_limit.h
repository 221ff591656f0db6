// A full disk for the tests: while it lives, no file of the process may grow
// past the given size, and a write beyond it fails as a full disk's would.
#pragma once

#include <sys/resource.h>

#include <csignal>

class LimiteTailleFichiers {
 public:
  explicit LimiteTailleFichiers(rlim_t octets) {
    getrlimit(RLIMIT_FSIZE, &avant_);
    signalAvant_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = avant_;
    r.rlim_cur = octets;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~LimiteTailleFichiers() {
    setrlimit(RLIMIT_FSIZE, &avant_);
    std::signal(SIGXFSZ, signalAvant_);
  }
  LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
  LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;

 private:
  rlimit avant_{};
  void (*signalAvant_)(int) = SIG_DFL;
};
