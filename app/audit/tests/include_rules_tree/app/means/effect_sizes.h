// A computing file that includes the toolkit, a window header and the frame.
#pragma once

#include "app/platform/toolkit/form.h"
#include "app/means/windows/means_form.h"
#include "app/mainwindow/main_window.h"
