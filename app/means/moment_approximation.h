// A law known by its first two moments replaced by k times an F law with
// f·b and Dl degrees of freedom that has the same mean and variance.
#pragma once

// Needs a − b > 3. Returns f·b·(r/s)²/k with the outputs Dl and k; −1 with
// k = −1 when the match cannot be made (Dl is then left as it was).
double ApproximeParMoments(const double& f, const double& a, const double& b, const double& r, const double& s,
                           double& Dl, double& k);
