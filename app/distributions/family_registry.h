// The registry of the laws by code: one record per code, filled from the
// records that each family's file defines.
#pragma once

#include <string_view>

#include "app/distributions/family_record.h"

// The record of a code, or nullptr for a code that names no law here.
const Famille* TrouveFamille(std::string_view code);
