/*
 * Runs start-up under the Qt backend, offscreen, and checks the menu reaches the screen with its
 * title and its option 13 widget. The backend is installed only for the inner scope, and the
 * headless backend is put back at the end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>

#include "frame/Programa.h"
#include "platform/Backend.h"
#include "platform/qt/QtBackend.h"
#include "test_ProgramaCarpeta.h"

namespace {

using ProgramaQtTest = CarpetaPrograma;

// The real front end, offscreen: the splash's timer runs in real time, then the menu is on screen.
TEST_F(ProgramaQtTest, StartsUnderTheQtBackendAndShowsTheMainMenu) {
    // An offscreen platform already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char nombre[] = "test_frame";
    char* argv[] = {nombre, nullptr};
    // A QApplication made elsewhere in the process is reused, not made twice.
    const auto app = QApplication::instance() ? nullptr : std::make_unique<QApplication>(argc, argv);
    {
        plat::qt::QtBackend qt;
        plat::setBackend(&qt);
        {
            Programa menu;
            menu.Inicia();
            menu.show();
            QWidget* ventana = qt.windowOf(menu);
            ASSERT_NE(ventana, nullptr);
            EXPECT_TRUE(ventana->isVisible());
            EXPECT_EQ(ventana->windowTitle().toStdString(), "Cálculo de Prestaciones de la Seguridad Social 2005");
            EXPECT_NE(qt.widgetOf(menu.Opcion[13]), nullptr);
            // Unloaded while the Qt backend is still installed.
            menu.unload();
        }
        // Cleared before qt goes out of scope, so no destroyed backend stays installed.
        plat::setBackend(nullptr);
    }
    plat::headless::install();
}

}  // namespace
