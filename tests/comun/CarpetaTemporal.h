#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/headless/HeadlessBackend.h"

// Each test runs in a fresh current folder with the headless backend reset.
class CarpetaTemporal : public ::testing::Test {
protected:
    void SetUp() override {
        ui = &plat::headless::install();
        ui->reset();
        anterior_ = plat::Files::currentFolder();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have a "/" in their names: one folder each, none left behind.
        std::string nombre = "prueba_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid());
        std::replace(nombre.begin(), nombre.end(), '/', '_');
        carpeta_ = std::filesystem::temp_directory_path() / nombre;
        std::filesystem::remove_all(carpeta_);
        std::filesystem::create_directories(carpeta_);
        plat::Files::setCurrentFolder(carpeta_);
    }
    void TearDown() override {
        plat::Files::setCurrentFolder(anterior_);
        std::filesystem::remove_all(carpeta_);
    }
    // Texts of the message boxes shown so far.
    std::vector<std::string> mensajes() const {
        std::vector<std::string> r;
        for (const auto& b : ui->boxes) r.push_back(b.text);
        return r;
    }
    // The message boxes shown so far, with titles and styles.
    const std::vector<plat::headless::RecordedBox>& cajas() const { return ui->boxes; }

    // Copies a file of tests/fixtures, or of the shipped data/, into the folder.
    void copiaFixture(const std::string& fixture, const std::string& nombre) {
        std::filesystem::copy_file(std::filesystem::path(CALC_FIXTURES_DIR) / fixture, carpeta_ / nombre);
    }
    void copiaDatos(const std::string& nombre) {
        std::filesystem::copy_file(std::filesystem::path(CALC_DATA_DIR) / nombre, carpeta_ / nombre);
    }

    plat::headless::HeadlessBackend* ui = nullptr;
    std::filesystem::path carpeta_;

private:
    std::filesystem::path anterior_;
};
