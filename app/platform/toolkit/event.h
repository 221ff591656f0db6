// An event of a form or control: one handler, assigned by the window that owns
// the control, called at once (and nested) when the event happens.
#pragma once

#include <functional>
#include <utility>

#include "app/platform/toolkit/errors.h"

namespace tarvo::tk {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event& operator=(Handler handler) {
    handler_ = std::move(handler);
    return *this;
  }
  void operator()(Args... args) const {
    if (!handler_) return;
    try {
      handler_(std::forward<Args>(args)...);
    } catch (...) {
      // Whatever the handler did not trap ends its event here, reported.
      ReportUntrappedError();
    }
  }
  explicit operator bool() const { return bool(handler_); }

 private:
  Handler handler_;
};

}  // namespace tarvo::tk
