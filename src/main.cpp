#include <QApplication>

#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/qt/QtBackend.h"

namespace {

// The first window, shown modally until it closes. A notice stands in until the main menu lands.
void abrePrograma() {
    plat::Form aviso("Aviso");
    aviso.setCaption(plat::appTitle());
    plat::Label texto(aviso, "Texto");
    texto.setCaption("El programa está en construcción.");
    texto.alignment = 2;
    texto.move(240, 360, 5400, 300);
    plat::CommandButton salir(aviso, "Salir");
    salir.setCaption("&Salir");
    salir.move(2332, 1080, 1215, 375);
    salir.on.click = [&] { aviso.unload(); };
    const int width = 6000, height = 2400;
    aviso.move((plat::backend().screenWidth() - width) / 2, (plat::backend().screenHeight() - height) / 2, width, height);
    aviso.showModal();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    plat::qt::QtBackend backend;
    plat::setBackend(&backend);
    // The program folder is the executable's: data files are read and reports written there.
    plat::Files::setCurrentFolder(QCoreApplication::applicationDirPath().toStdString());
    abrePrograma();
    plat::setBackend(nullptr);
    return 0;
}
