/*
 * A font description whose defaulted equality compares every member: name, size and the three
 * styles.
 */
#pragma once
#include <string>

namespace plat {

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

}  // namespace plat
