// Gives the widget-free support routines their window steps (the mouse
// pointer, the plain message box, which also tells of a numerical library that
// cannot be loaded, the numbered messages and questions); the main window calls
// it at start-up.
#pragma once

void InstalleFenetresSupport();
