/*
 * Checks CentraPanel, which moves a 9600 x 6600 panel to the middle of its form's client area
 * without changing its size, even when the panel is larger than that area and is cut on both
 * sides. Each Caso pairs an outer form size with the left and top expected for it, and PrintTo
 * names each instance by that size. A second test checks that a minimized form leaves the panel
 * where it was, and that the next call after restoring centres it. Each test resets the headless
 * backend first, so no form state carries over.
 */
#include <gtest/gtest.h>

#include "frame/Recentrado.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

struct Caso {
    int ancho, alto;  // outer size of the window
    int left, top;    // where the 9600 x 6600 panel lands
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.ancho << "-por-" << c.alto; }

class RecentradoTest : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override { plat::headless::install().reset(); }
};

TEST_P(RecentradoTest, CentraElPanelAunqueQuedeCortado) {
    const Caso c = GetParam();
    plat::Form ventana("Ventana");
    plat::PictureBox panel(ventana, "Panel");
    panel.move(0, 0, 9600, 6600);
    ventana.move(0, 0, c.ancho, c.alto);
    // With the frame taken off, 9723 x 7038 leaves a 9603 x 6603 client area, so each offset is
    // (9603 - 9600) / 2 = 1.5, which rounds to 2.
    CentraPanel(ventana, panel);
    EXPECT_EQ(panel.left(), c.left);
    EXPECT_EQ(panel.top(), c.top);
    EXPECT_EQ(panel.width(), 9600);
    EXPECT_EQ(panel.height(), 6600);
}

// Client area = outer size less 120 x 435 of frame.
INSTANTIATE_TEST_SUITE_P(Tamanos, RecentradoTest,
                         ::testing::Values(Caso{12120, 9435, 1200, 1200},   // larger: centred
                                           Caso{9720, 7035, 0, 0},          // exactly the panel
                                           Caso{8120, 5435, -800, -800},    // smaller: cut on both sides
                                           Caso{9721, 7036, 0, 0},          // half twip rounds to even
                                           Caso{9723, 7038, 2, 2}));        // 1.5 rounds to 2

TEST(Recentrado, NadaSeMueveMinimizadaYAlRestaurarSeCentra) {
    plat::headless::install().reset();
    plat::Form ventana("Ventana");
    plat::PictureBox panel(ventana, "Panel");
    panel.move(100, 100, 9600, 6600);
    ventana.move(0, 0, 12120, 9435);
    ventana.setWindowState(plat::vbMinimized);
    CentraPanel(ventana, panel);
    EXPECT_EQ(panel.left(), 100);
    EXPECT_EQ(panel.top(), 100);
    ventana.setWindowState(plat::vbNormal);
    CentraPanel(ventana, panel);
    EXPECT_EQ(panel.left(), 1200);
    EXPECT_EQ(panel.top(), 1200);
}

}  // namespace
