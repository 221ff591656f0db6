// A computing file that includes the toolkit and a window header.
#pragma once

#include "app/platform/toolkit/form.h"
#include "app/means/windows/means_form.h"
