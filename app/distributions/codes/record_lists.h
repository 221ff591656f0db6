// The record lists of the laws whose files sit in evaluation/, built on the
// evaluations by code: declared at this level so that the registry reaches
// them without including those files, which reach the registry in turn.
#pragma once

#include <span>

#include "app/distributions/codes/family_record.h"

std::span<const Famille> FamillesCombinaisonsBetas();  // beta_combinations.cpp
std::span<const Famille> FamillesBetaComplementaire();  // complementary_beta.cpp
std::span<const Famille> FamillesContinuesFiduciaires();  // continuous_fiducial_distributions.cpp
std::span<const Famille> FamillesCorrelation();  // correlation_distributions.cpp
std::span<const Famille> FamillesCombinaisonsDirichlet();  // dirichlet_combinations.cpp
std::span<const Famille> FamillesEmpiriques();  // empirical_distribution.cpp
std::span<const Famille> FamillesImplication();  // implication_distribution.cpp
std::span<const Famille> FamillesBessel();  // bessel_laws.cpp
std::span<const Famille> FamillesBetaNonCentrees();  // noncentral_beta.cpp
std::span<const Famille> FamillesKhiDeuxNonCentrees();  // noncentral_chi_square.cpp
std::span<const Famille> FamillesStudentNonCentrees();  // noncentral_student.cpp
std::span<const Famille> FamillesRapportNormales();  // normal_ratio.cpp
std::span<const Famille> FamillesPValeurs();  // pvalue_distributions.cpp
// The p-value methods, which only the support sees.
std::span<const Famille> MethodesPValeurs();  // pvalue_distributions.cpp
