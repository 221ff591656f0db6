// Matrices printed on the listing in blocks of columns that fit the print
// width, with page control through NEWPAG when paging is nonzero. Labels are
// arrays of fixed-length texts (8 characters in every caller) whose element
// length comes last.
#pragma once

#include <cstdint>

namespace tarvo {

// nrow x ncol matrix a (leading dimension ld): printed row i is a(i, .).
void PrtMat(std::int32_t unit, std::int32_t paging, const double* a, std::int32_t ld,
            std::int32_t nrow, std::int32_t ncol, const char* rowlabels, const char* collabels,
            std::int32_t rowLabelLength, std::int32_t colLabelLength);
// The same matrix transposed: printed row t is column t of a.
void PrtMRC(std::int32_t unit, std::int32_t paging, const double* a, std::int32_t ld,
            std::int32_t nrow, std::int32_t ncol, const char* rowlabels, const char* collabels,
            std::int32_t rowLabelLength, std::int32_t colLabelLength);
// Lower triangle of the packed matrix s under a title; corr nonzero prints
// correlations (9.9999 where a variance is zero).
void PrtSym(std::int32_t unit, std::int32_t paging, const double* s, std::int32_t n,
            const char* labels, std::int32_t corr, const char* title, std::int32_t tlen,
            std::int32_t labelLength, std::int32_t titleLength);

// x / y when |y| > 0, else v (also when y is not a number).
double DivDef(double x, double y, double v);

}  // namespace tarvo
