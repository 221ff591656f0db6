#include "app/support/windows/caught_errors.h"

#include <exception>
#include <string>

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/support/windows/numbered_messages.h"

namespace tk = tarvo::tk;

void SignaleErreurCapturee() {
  tk::SetMousePointer(tk::vbDefault);
  try {
    throw;
  } catch (const vb::RuntimeError& e) {
    AfficheErreurExecution(e.number(), e.cause());
  } catch (const std::exception& e) {
    AfficheMessageNumero(0, 22, e.what(), "");
  } catch (...) {
    AfficheErreurExecution(51);  // the runtime's "internal error"
  }
}
