#include <QApplication>

#include "app/RegistraVentanas.h"
#include "frame/Arranque.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/qt/QtBackend.h"

int main(int argc, char** argv) {
    plat::Files::refuseWritesPastSizeLimit();
    QApplication app(argc, argv);
    plat::qt::QtBackend backend;
    plat::setBackend(&backend);
    RegistraVentanas();
    // The program folder is the executable's: data files are read and reports written there.
    Arranque::Ejecuta(QCoreApplication::applicationDirPath().toStdString());
    plat::setBackend(nullptr);
    return 0;
}
