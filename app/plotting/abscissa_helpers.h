// Helpers for the abscissa ranges of the analysis windows that draw their own
// curve pictures.
#pragma once

// Moves a bound to 0 when 0 lies close outside the range: the lower one when
// 0 < Minimum < 0.2·Maximum, then the upper one when Maximum < 0 and
// Maximum > 0.2·Minimum (with Minimum as the first step left it).
void AjusteBornesZero(double& Minimum, double& Maximum);
