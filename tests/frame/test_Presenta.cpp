/*
 * Tests the information window: how it opens, which picture each option button puts in its panel,
 * and what a missing picture file does. Each test opens a fresh window through abre over a copy of
 * the shipped program folder, and esperaCentrada checks the panel against the frame that holds it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "frame/PresentaFrm.h"
#include "platform/Backend.h"
#include "test_ProgramaCarpeta.h"

namespace {

class PresentaTest : public CarpetaPrograma {
protected:
    // Inicia runs before show; the window is held in ventana so it outlives the reference handed
    // back.
    PresentaFrm& abre() {
        ventana = std::make_unique<PresentaFrm>();
        ventana->Inicia();
        ventana->show();
        return *ventana;
    }
    // For example, a frame 9001 wide with a panel 4000 wide gives 2500.5, which lrint rounds to
    // 2500.
    void esperaCentrada(const std::string& fichero) {
        const PresentaFrm& v = *ventana;
        EXPECT_EQ(v.PresenPan.picture(), plat::Files::resolve((carpeta_ / fichero).string()).string());
        EXPECT_TRUE(v.PresenPan.visible());
        EXPECT_EQ(v.PresenPan.width(), v.PresenPan.pictureWidth());
        // Half a twip rounds to even.
        EXPECT_EQ(v.PresenPan.left(), std::lrint((v.PresenFrm.width() - v.PresenPan.width()) / 2.0));
        EXPECT_EQ(v.PresenPan.top(), std::lrint((v.PresenFrm.height() - v.PresenPan.height()) / 2.0));
    }
    std::unique_ptr<PresentaFrm> ventana;
};

TEST_F(PresentaTest, OpensOnTheFirstPictureCentredInItsFrame) {
    PresentaFrm& v = abre();
    EXPECT_EQ(v.caption(), "Información del programa");
    EXPECT_EQ(v.left(), 0);
    EXPECT_EQ(v.width(), plat::backend().screenWidth());
    EXPECT_EQ(v.height(), plat::backend().screenHeight() - 400);
    EXPECT_EQ(v.Presenta.width(), 9600);
    EXPECT_EQ(v.Presenta.height(), 6600);
    EXPECT_EQ(v.Presenta.left(), (v.scaleWidth() - 9600) / 2);
    EXPECT_GT(v.LogoVelbor.pictureWidth(), 0);
    EXPECT_GT(v.EstudioQOR.pictureWidth(), 0);
    EXPECT_NE(v.EstudioQOR.picture(), v.LogoVelbor.picture());
    esperaCentrada("presen1.bmp");
}

TEST_F(PresentaTest, EachButtonShowsItsPictureCentredForItsOwnSize) {
    PresentaFrm& v = abre();
    // Going 2, 3 and back to 1 checks that each picture's own size sets the panel, not the size
    // shown before.
    v.PresenOpciones[2].userClick();
    esperaCentrada("presen2.bmp");
    v.PresenOpciones[3].userClick();
    esperaCentrada("presen3.bmp");
    v.PresenOpciones[1].userClick();
    esperaCentrada("presen1.bmp");
    v.PresentaBotonExit.userClick();
    EXPECT_FALSE(v.isVisible());
}

TEST_F(PresentaTest, AMissingPictureLeavesTheFrameEmpty) {
    // No message box may appear for either missing file.
    std::filesystem::remove(carpeta_ / "presen2.bmp");
    std::filesystem::remove(carpeta_ / "logo.bmp");
    PresentaFrm& v = abre();
    v.PresenOpciones[2].userClick();
    EXPECT_EQ(v.PresenPan.picture(), "");
    EXPECT_EQ(v.PresenPan.pictureWidth(), 0);
    EXPECT_EQ(v.LogoVelbor.pictureWidth(), 0);
    EXPECT_TRUE(ui->boxes.empty());
}

}  // namespace
