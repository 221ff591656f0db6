// A window that reaches another subsystem's window header; the shared helpers,
// the shared panel and the shared form are allowed.
#pragma once

#include "app/means/windows/means_form.h"
#include "app/plotting/windows/shared_form.h"
#include "app/shared/windows/shared_panel.h"
#include "app/support/windows/shared_helpers.h"
