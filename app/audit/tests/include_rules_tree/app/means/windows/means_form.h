// A subsystem's own window header.
#pragma once
