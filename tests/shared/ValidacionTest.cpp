#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/headless/HeadlessBackend.h"
#include "shared/FocoCampos.h"
#include "shared/General.h"
#include "shared/VARIOS.h"

namespace {

const std::string TituloError = "Comunicación de error";

// A calculator window in miniature: a range-checked amount, a date, a name and a combo, a control
// array, wired as the windows wire them.
struct Ventana : plat::Form {
    Ventana() : Form("Ventana") {
        Importe.setTabIndex(0);
        Fecha.setTabIndex(1);
        Nombre.setTabIndex(2);
        Causa.setTabIndex(3);
        Importe.on.lostFocus = [this] { VARIOS::ValidaNumero(Importe, inferior, superior, hayError); };
        Fecha.on.lostFocus = [this] { VARIOS::ValidaFecha(Fecha, hayError); };
        Base.add(0);
        Base.add(1);
        General::FocoCampos(hayError).seleccionaYLimpia({Importe, Fecha}).selecciona({Nombre}).limpia({Causa});
        General::FocoCampos(hayError).seleccionaYLimpia(Base);
    }
    plat::TextBox Importe{*this, "Importe"};
    plat::MaskEdBox Fecha{*this, "Fecha"};
    plat::TextBox Nombre{*this, "Nombre"};
    plat::ComboBox Causa{*this, "Causa"};
    plat::ControlArray<plat::TextBox> Base{*this, "Base"};
    double inferior = 0;
    double superior = 999999;
    bool hayError = false;
};

class Validacion : public ::testing::Test {
protected:
    void SetUp() override {
        backend.reset();
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
        ventana.show();
    }
    bool seleccionadoEntero(const plat::TextBox& caja) {
        return caja.selStart() == 0 && caja.selLength() == static_cast<int>(caja.text().size());
    }
    plat::headless::HeadlessBackend& backend = plat::headless::install();
    Ventana ventana;
};

TEST_F(Validacion, NumberInRangePassesReadAsTheRulesReadIt) {
    ventana.Importe.setText("12,5");
    ventana.Nombre.setFocus();
    EXPECT_TRUE(backend.boxes.empty());
    EXPECT_TRUE(ventana.Nombre.hasFocus());
    EXPECT_FALSE(ventana.hayError);
    EXPECT_EQ(ventana.Importe.text(), "12,5");
}

TEST_F(Validacion, NumberOutOfRangeShowsOneMessageAndTakesTheFocusBack) {
    ventana.Importe.setText("1000000");
    ventana.Nombre.setFocus();
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].text, "El número no es correcto. Debe introducir un número entre 0 y 999999");
    EXPECT_EQ(backend.boxes[0].title, TituloError);
    EXPECT_EQ(backend.boxes[0].style, plat::vbOKOnly | plat::vbExclamation);
    EXPECT_TRUE(ventana.Importe.hasFocus());
    EXPECT_EQ(ventana.Importe.text(), "1000000");
    // Back in the field, the field's own focus handler clears the latch and selects the text.
    EXPECT_FALSE(ventana.hayError);
    EXPECT_TRUE(seleccionadoEntero(ventana.Importe));
}

TEST_F(Validacion, WhileTheLatchIsSetTheChecksStaySilent) {
    ventana.Importe.setText("-1");
    VARIOS::ValidaNumero(ventana.Importe, 0, 999999, ventana.hayError);
    EXPECT_TRUE(ventana.hayError);
    VARIOS::ValidaNumero(ventana.Importe, 0, 999999, ventana.hayError);
    ventana.Fecha.setText("no es fecha");
    VARIOS::ValidaFecha(ventana.Fecha, ventana.hayError);
    EXPECT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(ventana.Fecha.text(), "no es fecha");
}

TEST_F(Validacion, UpperBoundIsTheFigureTheMessageStates) {
    ventana.Importe.setText("99999999");
    VARIOS::ValidaNumero(ventana.Importe, 0, 99999999, ventana.hayError);
    EXPECT_TRUE(backend.boxes.empty());
    ventana.Importe.setText("100000000");
    VARIOS::ValidaNumero(ventana.Importe, 0, 99999999, ventana.hayError);
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].text, "El número no es correcto. Debe introducir un número entre 0 y 99999999");
}

TEST_F(Validacion, NumberIsReadAsTheRulesReadItAgainstTheBoundsAsStated) {
    struct Caso {
        const char* texto;
        double inferior, superior;
        bool pasa;
    };
    const Caso casos[] = {
        {"12,5", 0, 12, false},  // the comma is the decimal point: 12,5
        {"12,5", 0, 12.5, true},
        {"9.999", 0, 1826, false},  // "." groups thousands: 9999
        {"1.826", 0, 1826, true},
        {" 12 ", 12, 12, true},   // blanks around are dropped
        {" 1 2 ", 12, 12, false},  // blanks inside make no number
        {"", 0, 10, true},        // empty text reads as 0
        {"", 1, 10, false},
        {"abc", 1, 10, false},
        {"-", 0, 10, false},
        {"100000000", 0, 99999999, false},
        {"99999999,5", 0, 99999999, false},
        {"99999999", 0, 99999999, true},
        {"-0,01", 0, 999999, false},
        {"1000000", 0, 999999, false},
        {"-1", 0, 999999, false},
    };
    for (const auto& c : casos) {
        backend.reset();
        ventana.hayError = false;
        ventana.Importe.setText(c.texto);
        VARIOS::ValidaNumero(ventana.Importe, c.inferior, c.superior, ventana.hayError);
        EXPECT_EQ(backend.boxes.empty(), c.pasa) << c.texto;
        EXPECT_EQ(ventana.hayError, !c.pasa) << c.texto;
        EXPECT_EQ(ventana.Importe.text(), c.texto);
    }
}

// A bound taken from another field's text: compared by its value (empty is 0), shown as the field holds it.
TEST_F(Validacion, ATextBoundIsComparedByItsValueAndShownAsWritten) {
    struct Caso {
        const char* inferior;
        const char* texto;
        const char* mensaje;  // nullptr: passes
    };
    const Caso casos[] = {
        {"03", "2", "El número no es correcto. Debe introducir un número entre 03 y 20"},
        {"03", "3", nullptr},
        {"", "0", nullptr},
        {"", "25", "El número no es correcto. Debe introducir un número entre  y 20"},
        {"1,5", "1", "El número no es correcto. Debe introducir un número entre 1,5 y 20"},
    };
    for (const auto& c : casos) {
        backend.reset();
        ventana.hayError = false;
        ventana.Importe.setText(c.texto);
        VARIOS::ValidaNumero(ventana.Importe, std::string(c.inferior), 20, ventana.hayError);
        if (c.mensaje) {
            ASSERT_EQ(backend.boxes.size(), 1u) << c.inferior << " " << c.texto;
            EXPECT_EQ(backend.boxes[0].text, c.mensaje);
        } else {
            EXPECT_TRUE(backend.boxes.empty()) << c.inferior << " " << c.texto;
        }
    }
}

TEST_F(Validacion, DateIsRewrittenDayMonthYear) {
    ventana.Fecha.setFocus();
    ventana.Fecha.setText("5-3-2005");
    ventana.Nombre.setFocus();
    EXPECT_EQ(ventana.Fecha.text(), "05-03-2005");
    EXPECT_TRUE(backend.boxes.empty());
    EXPECT_TRUE(ventana.Nombre.hasFocus());
}

TEST_F(Validacion, EmptyOrWrongDateGetsTodayAndTheFocusBack) {
    for (const char* texto : {"", "32-1-2005"}) {
        backend.reset();
        ventana.Fecha.setFocus();
        ventana.Fecha.setText(texto);
        ventana.Nombre.setFocus();
        ASSERT_EQ(backend.boxes.size(), 1u) << texto;
        EXPECT_EQ(backend.boxes[0].text, "La fecha no es correcta. Debe ser de tipo dd-mm-aaaa");
        EXPECT_EQ(backend.boxes[0].title, TituloError);
        EXPECT_EQ(ventana.Fecha.text(), "15-06-2005");
        EXPECT_TRUE(ventana.Fecha.hasFocus());
        EXPECT_FALSE(ventana.hayError);
    }
}

TEST_F(Validacion, FocusTableSelectsAndClearsAsDeclared) {
    ventana.Nombre.setText("Ana");
    ventana.Base[1].setText("1234");
    ventana.Causa.setFocus();

    ventana.hayError = true;
    ventana.Nombre.setFocus();
    EXPECT_TRUE(seleccionadoEntero(ventana.Nombre));
    EXPECT_TRUE(ventana.hayError);

    ventana.Causa.setFocus();
    EXPECT_FALSE(ventana.hayError);

    // The selection counts characters, not bytes; a masked box selects alike.
    ventana.Nombre.setText("Muñoz");
    ventana.Causa.setFocus();
    ventana.Nombre.setFocus();
    EXPECT_EQ(ventana.Nombre.selLength(), 5);
    ventana.Fecha.setText("05-03-2005");
    ventana.Fecha.setFocus();
    EXPECT_TRUE(seleccionadoEntero(ventana.Fecha));

    ventana.hayError = true;
    ventana.Base[1].setFocus();
    EXPECT_TRUE(seleccionadoEntero(ventana.Base[1]));
    EXPECT_FALSE(ventana.hayError);
}

TEST(MessageBoxes, TitlesIconsAndAnswers) {
    auto& backend = plat::headless::install();
    backend.reset();
    EXPECT_TRUE(General::Confirma("¿Seguro?"));
    backend.queueAnswer(plat::vbNo);
    EXPECT_FALSE(General::Confirma("¿Seguro?"));
    General::Informa("Hecho");
    General::MuestraError("Mal");
    ASSERT_EQ(backend.boxes.size(), 4u);
    EXPECT_EQ(backend.boxes[0].title, "Confirmación");
    EXPECT_EQ(backend.boxes[0].style, plat::vbYesNo | plat::vbQuestion);
    EXPECT_EQ(backend.boxes[2].title, "Mensaje informativo");
    EXPECT_EQ(backend.boxes[2].style, plat::vbOKOnly | plat::vbInformation);
    EXPECT_EQ(backend.boxes[3].title, TituloError);
    EXPECT_EQ(backend.boxes[3].style, plat::vbOKOnly | plat::vbExclamation);
}

}  // namespace
