#include "Clock.h"

#include <chrono>
#include <optional>

namespace plat::Clock {

namespace {
std::optional<Date>& pinned() {
    static std::optional<Date> d;
    return d;
}
}  // namespace

Date today() {
    if (pinned()) return *pinned();
    const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day ymd{now};
    return Date::fromYmd(int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
}

void setToday(const Date& date) { pinned() = date; }

}  // namespace plat::Clock
