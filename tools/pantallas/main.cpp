// pantallas DATOS SALIDA [GUIONES]
// Writes a PNG of every window and screen of the program into SALIDA, running offscreen on a copy of
// the program folder DATOS; with GUIONES, the driver scripts there first save their cases, so that the
// windows show figures. tools/pantallas.sh builds and runs it.
#include <QApplication>
#include <QWidget>
#include <unistd.h>
#include <filesystem>
#include <iostream>
#include <string>

#include "Recorrido.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "uso: pantallas DATOS SALIDA [GUIONES]\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::filesystem::path salida = std::filesystem::absolute(argv[2]);
    const std::filesystem::path guiones = argc == 4 ? std::filesystem::absolute(argv[3]) : std::filesystem::path();
    const std::filesystem::path carpeta = std::filesystem::temp_directory_path() / ("pantallas_" + std::to_string(::getpid()));
    std::filesystem::remove_all(carpeta);
    std::filesystem::copy(argv[1], carpeta, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(salida);

    QApplication app(argc, argv);
    int escritas = 0;
    {
        Recorrido::Backend qt;
        plat::setBackend(&qt);
        plat::Files::setCurrentFolder(carpeta);
        if (!guiones.empty()) {
            // The scripts' dates are those of a day in mid 2005.
            plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
            Recorrido::GrabaSupuestos(guiones);
        }
        Recorrido::Recorre(qt, [&](const Recorrido::Vista& vista) {
            QWidget* ventana = qt.windowOf(vista.form);
            if (!ventana) return;
            // The first scenario's pictures are named by window and screen, the others' by their number too.
            std::string nombre = vista.ventana + (vista.supuesto > 0 ? "-" + std::to_string(vista.supuesto + 1) : "") +
                                 (vista.pantalla.empty() ? "" : "_" + vista.pantalla);
            for (char& c : nombre)
                if (c == '/') c = '_';
            const auto fichero = salida / (nombre + ".png");
            if (ventana->grab().save(QString::fromStdString(fichero.string()))) ++escritas;
            else std::cerr << "no se pudo escribir " << fichero << "\n";
        });
        plat::setBackend(nullptr);
    }
    std::filesystem::remove_all(carpeta);
    std::cout << escritas << " imágenes en " << salida.string() << "\n";
    return escritas > 0 ? 0 : 1;
}
