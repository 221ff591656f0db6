// What the occasions page of the Zadovud window works out from text alone:
// the structures the templates write, the count of the ranks, the default
// names of the variables and the tool tips that quote the current counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The structure that template 1 ("1,2,3..."), 2 ("1,2,1,2"), 3 ("1 • 2") or
// 4 ("1,2 • 1,2") writes for n occasions; impair when a pairing template
// meets an odd count (nothing written then), no structure for another template.
struct StructureGabarit {
  bool impair = false;
  std::optional<std::string> structure;
};
StructureGabarit StructureDuGabarit(int gabarit, int32_t n);

// The number of ranks of a comma list of ranks; an empty list counts 1.
int32_t CompteRangs(std::string_view rangs);

// The names proposed for a count of variables ("variable", "var1,var2" ...)
// or of covariables ("covar", "covar1,covar2" ...); empty below 1.
std::string NomsVariablesDefaut(int32_t a);
std::string NomsCovariablesDefaut(int32_t b);

// The French tool tips rebuilt on mouse move, from the texts of the count
// boxes. The structure box reads the counts with LitNombre, the rank box with
// the plain value.
std::string InfoBulleLabelsOccasions(std::string_view occasions);
std::string InfoBulleNomsVariables(int i, std::string_view variables);
std::string InfoBulleStructure(std::string_view occasions, std::string_view variables, std::string_view covariables);
std::string InfoBulleRangsOccasions(std::string_view occasions, std::string_view variables,
                                    std::string_view covariables);
