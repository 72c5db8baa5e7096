#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

// The comparisons one direction of a generated-case test made, and how many of them found figures equal
// within `tolerancia`: a direction that mostly compares equal figures cannot see a wrong rule.
struct Comparaciones {
    const char* que;
    double tolerancia;
    int hechas = 0, iguales = 0;
    void Anota(double antes, double despues) {
        ++hechas;
        if (std::fabs(antes - despues) < tolerancia) ++iguales;
    }
};

// Each direction found different figures in most of its comparisons.
inline void EsperaDistintas(std::initializer_list<Comparaciones> todas) {
    for (const Comparaciones& c : todas)
        EXPECT_LT(2 * c.iguales, c.hechas) << c.que << ": " << c.iguales << " iguales de " << c.hechas;
}
