#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "platform/headless/HeadlessBackend.h"

// A fresh current folder for one test, with the headless backend recording message boxes.
class CarpetaPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = &plat::headless::install();
        backend_->reset();
        anterior_ = std::filesystem::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("nominas_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(carpeta_);
        std::filesystem::create_directories(carpeta_);
        plat::Files::setCurrentFolder(carpeta_);
    }
    void TearDown() override {
        plat::Files::setCurrentFolder(anterior_);
        std::filesystem::remove_all(carpeta_);
    }

    // Copies a fixture of tests/fixtures/payroll into the folder under the given name.
    void copiaFixture(const std::string& fixture, const std::string& nombre) {
        std::filesystem::copy_file(std::filesystem::path(CALC_FIXTURES_DIR) / "payroll" / fixture, carpeta_ / nombre);
    }
    void copiaDatos(const std::string& nombre) {
        std::filesystem::copy_file(std::filesystem::path(CALC_DATA_DIR) / nombre, carpeta_ / nombre);
    }
    const std::vector<plat::headless::RecordedBox>& mensajes() const { return backend_->boxes; }

    std::filesystem::path carpeta_;

private:
    std::filesystem::path anterior_;
    plat::headless::HeadlessBackend* backend_ = nullptr;
};
