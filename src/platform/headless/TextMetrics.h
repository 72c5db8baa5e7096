#pragma once
#include <string>

#include "platform/Font.h"

// Fixed text metrics for headless layout and reports: the published Helvetica (Arial) character
// widths in thousandths of an em, bold included; a narrow face (Arial Narrow) takes 82 % of them, as
// Helvetica Narrow does; Courier New is fixed at 0.6 em. A line is 1.15 em high.
namespace plat::headless {

double textWidthTwips(const Font& font, const std::string& utf8);
double textHeightTwips(const Font& font);

}  // namespace plat::headless
