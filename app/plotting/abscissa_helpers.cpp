#include "app/plotting/abscissa_helpers.h"

void AjusteBornesZero(double& Minimum, double& Maximum) {
  if (Minimum > 0 && Minimum < 0.2 * Maximum) Minimum = 0;
  if (Maximum < 0 && Maximum > 0.2 * Minimum) Maximum = 0;
}
