#pragma once
#include <filesystem>

#include "QtEnvironment.h"
#include "comun/CarpetaTemporal.h"
#include "platform/Clock.h"
#include "platform/Date.h"

// A program folder with the shipped data, on the Qt widgets, on 15-06-2005.
class QtCarpeta : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        plat::setBackend(&qtBackend());
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
        for (const auto& e : std::filesystem::directory_iterator(CALC_DATA_DIR))
            if (e.is_regular_file()) std::filesystem::copy_file(e.path(), carpeta_ / e.path().filename());
    }
};
