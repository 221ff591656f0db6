#include "app/support/windows/caught_errors.h"

#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/support/windows/numbered_messages.h"

namespace tk = tarvo::tk;

int NumeroErreur(const std::exception& e) {
  if (auto* r = dynamic_cast<const vb::RuntimeError*>(&e)) return r->number();
  if (dynamic_cast<const std::out_of_range*>(&e)) return vb::err::Subscript;
  if (dynamic_cast<const std::bad_alloc*>(&e)) return vb::err::OutOfMemory;
  return vb::err::InvalidArgument;
}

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
