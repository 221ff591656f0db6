// The progress of a long computation that a window starts (a coverage table,
// a band, a workbook read), in the program's progress window: nothing for the
// first 300 ms, then the window with the share done, updated every 100 ms
// with the pending events let through, where its Stop and Cancel (and Escape)
// stop the computation. While it shows, the main window and the calling
// window are disabled, so that no second computation starts inside the first.
#pragma once

#include <chrono>
#include <string>

#include "app/platform/runtime/progress.h"

namespace tarvo::tk {
class Form;
}

class SuiviCalcul {
 public:
  // caption: the title of the progress window once it shows; appelant: the
  // window that started the computation, or none.
  explicit SuiviCalcul(std::string caption, tarvo::tk::Form* appelant = nullptr);
  // Unloads the window when it showed and enables the windows again.
  ~SuiviCalcul();
  SuiviCalcul(const SuiviCalcul&) = delete;
  SuiviCalcul& operator=(const SuiviCalcul&) = delete;
  // For the computation: false once the user stopped it.
  Avancement Fonction();
  // True once the user stopped the computation: its caller then keeps what
  // it showed before.
  bool Arrete() const { return arrete_; }

  // For the tests: the time before the window shows (300 ms) and between its
  // updates (100 ms); returns the previous pair.
  struct Delais {
    std::chrono::milliseconds premier, suivants;
  };
  static Delais DefinitDelais(Delais delais);

 private:
  bool Avance(double share);
  void ActiveFenetres(bool on);
  std::string caption_;
  tarvo::tk::Form* appelant_;
  std::chrono::steady_clock::time_point start_, last_;
  bool shown_ = false, arrete_ = false;
};
