/*
 * Builds the twelve Burr codes from their type numbers, so slot 4 holds "Bu4".
 */
#include "app/distributions/codes/distribution_codes.h"

std::array<std::string, 13> CodesBurr;

void InitialiseCodesDistributions() {
  for (int i = 1; i <= 12; ++i) CodesBurr[i] = CodeBurrUsuel(i);
}

std::string CodeBurrUsuel(int type) { return "Bu" + std::to_string(type); }
