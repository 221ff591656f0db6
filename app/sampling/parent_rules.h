// The checks and repairs of a parent's two parameter texts before the parent
// is used, and the descriptor made from them.
#pragma once

#include <cstdint>
#include <string>

#include "app/sampling/sampling_theory.h"

struct LectureParente {
  bool acceptee = false;
  // The message to show (10001 to 10003) and the box to focus (1 Param1,
  // 2 Param2); 0 for none.
  int16_t message = 0, boite = 0;
  // The texts as repaired, to write back into the boxes.
  std::string texte1, texte2;
  DescripteurLoi descripteur;
};

// The parent of code with the texts of Param1 and Param2. Without messages
// the family checks are not made and a uniform keeps its bounds as typed.
LectureParente LitParente(const std::string& code, const std::string& Param1, const std::string& Param2,
                          bool avecMessages);
