// The caption of one distribution component drawn on a picture surface.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/surface.h"

// Draws the notation of NotationEnrichie with DessineTexteEnrichi (maximum
// width 20000, 9.75 and 6.75 points) and returns its plain text; "" after a
// run-time error. Changes mode and transfo as NotationEnrichie does.
std::string NotationDistribution(int16_t& mode, int16_t drawMode, int16_t indent, tarvo::tk::PictureBox& picture,
                                 const std::string& variable, const std::string& underlying,
                                 const std::string& Tdis, std::string& Transfo, double ValTransPuissance,
                                 int16_t CTronc, double a1, double a2, double a3, double a4, double a5, double c,
                                 double d, double cTrans, double dTrans, int16_t decimals);
std::string NotationDistribution(int16_t& mode, int16_t drawMode, int16_t indent, tarvo::tk::Surface& picture,
                                 const std::string& variable, const std::string& underlying,
                                 const std::string& Tdis, std::string& Transfo, double ValTransPuissance,
                                 int16_t CTronc, double a1, double a2, double a3, double a4, double a5, double c,
                                 double d, double cTrans, double dTrans, int16_t decimals);
