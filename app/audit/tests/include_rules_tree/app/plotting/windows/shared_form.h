// A form that the windows of several subsystems derive from, open to every window.
#pragma once
