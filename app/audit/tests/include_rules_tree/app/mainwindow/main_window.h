// The frame, which windows reach and computing files never do.
#pragma once
