// The curves of the pairs (φ2, φ1) of two independent groups' proportions for
// which a comparison parameter equals a limit, and the solution of one
// proportion from the other. Parameters: 1 difference, 2 ratio, 3 odds ratio,
// 4 correlation with equal group weights, 5 with the weights w1, w2, 6 Yule's Q.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The open range of the limit of each parameter.
std::pair<double, double> BornesLimiteParametre(int16_t type);

// φ1 at φ2 = i/n for i = 0 .. n, as elements 1 .. n + 1 (element 0 unused); -1
// where there is no point in [0, 1].
std::vector<double> CalculeCourbeLimite(int16_t type, double L, int32_t n, double w1, double w2);

// The proportion sought from the known one (indexConnu 2: φ2 known, φ1
// sought; 1: φ1 known, φ2 sought); -1 when none lies in [0, 1].
double ResoutPhi(int16_t type, int16_t indexConnu, double v, double L, double w1, double w2);

// The next colour of the cycle 1 .. 10, 12, 13, 14 (15 when erasing).
int16_t CouleurSuivante(int16_t index, bool effacement);
