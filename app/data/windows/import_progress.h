// The progress of a long step of a spreadsheet import (reading the workbook,
// converting a table) in the program's progress window, whose Stop and Cancel
// both end the step.
#pragma once

#include <chrono>
#include <string>

#include "app/data/workbook/workbook.h"

class SuiviImport {
 public:
  explicit SuiviImport(std::string caption);
  ~SuiviImport();
  SuiviImport(const SuiviImport&) = delete;
  SuiviImport& operator=(const SuiviImport&) = delete;
  // For the readers and the conversion: false once the user stopped.
  tarvo::data::WorkbookProgress Fonction();

 private:
  bool Avance(double share);
  std::string caption_;
  std::chrono::steady_clock::time_point start_, last_;
  bool shown_ = false;
};
