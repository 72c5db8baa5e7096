#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>

// The comparisons one check of a generated-case test made, and how many of them found figures equal within
// `tolerancia`: a check that mostly compares equal figures cannot see a wrong rule.
struct Comparaciones {
    std::string que;
    double tolerancia = 0.005;
    int hechas = 0, iguales = 0;
    // True when the two figures are equal within the tolerance.
    bool Anota(double una, double otra) {
        ++hechas;
        const bool igual = std::fabs(una - otra) < tolerancia;
        iguales += igual;
        return igual;
    }
    // Prints and records the share of equal figures; the check compared something, and at most `maximo` of it
    // equal.
    void Acota(double maximo = 0.5) const {
        const std::string parte = std::to_string(iguales) + " iguales de " + std::to_string(hechas);
        std::printf("[ iguales  ] %s: %s\n", que.c_str(), parte.c_str());
        ::testing::Test::RecordProperty(que, parte);
        EXPECT_GT(hechas, 0) << que;
        EXPECT_LE(iguales, maximo * hechas) << que << ": " << parte;
    }
};

// Each check found different figures in most of its comparisons.
inline void EsperaDistintas(std::initializer_list<std::reference_wrapper<const Comparaciones>> todas) {
    for (const Comparaciones& c : todas) c.Acota(0.5);
}
