// A panel that the windows of several subsystems carry, open to every window.
#pragma once
