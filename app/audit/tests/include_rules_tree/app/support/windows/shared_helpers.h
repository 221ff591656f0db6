// The shared window helpers, open to every window.
#pragma once
