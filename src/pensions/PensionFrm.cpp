#include "pensions/PensionFrm.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

#include "frame/Arranque.h"
#include "frame/Disposicion.h"
#include "pensions/Jubilacion.h"
#include "pensions/Pensiones.h"
#include "pensions/PeriodosCotizacion.h"
#include "platform/Clock.h"
#include "platform/Regional.h"
#include "shared/FocoCampos.h"
#include "shared/General.h"
#include "shared/RutinasImpresion.h"
#include "shared/VARIOS.h"

namespace {

using namespace Disposicion;

constexpr int NumPantallas = 7;
constexpr int AnchoPantalla = 9600 - 1300 - 200;
constexpr int AltoPantalla = 6600 - 800 - 200;
constexpr int BasesPorPantalla = 48;
constexpr int BasesColocadas = 192;
constexpr int MarcosBases = 5;
// The design's first base box and label.
// A month's caption ("109. may-96") runs up to a few pixels short of its box.
constexpr int AnchoBase = 820, LeftRotuloBase = 90, AnchoRotuloBase = 990, AltoBase = 285, TopRotuloBase = 270;
constexpr int AnchoColumnaBases = 1860;
// The design's first period row inside JubiFrmPer.
constexpr int TopFila = 480, AnchoFecha = 1100, AnchoEmpresa = 1550, DesplazamientoColumna = 3900;
constexpr int FilasPorColumna = 5;

constexpr double MaximoBase = RegistroJubilacion::MaximoBase;
constexpr double MaximoSumaBases = RegistroJubilacion::MaximoSumaBases;
constexpr int UltimoAnioSinFuturas = 2005;
constexpr double DiasSesentaYCincoAnios = 23741.25;
constexpr double ValorFijo = 1999;

const char* const kRegimenes[] = {"R. General",
                                  "R.E. Autónomos",
                                  "R.E. Agrario",
                                  "R.E. Empleados de hogar",
                                  "Sustitución a los 64 años",
                                  "Jubilación Parcial"};
// A stored position is checked by the record against the size of its list: the two must agree.
static_assert(std::size(kRegimenes) == RegistroJubilacion::Regimenes);
constexpr int RegimenParcial = 5;
const char* const TituloInforme = "PENSIÓN DE JUBILACIÓN";

EsqueletoCalculo Esqueleto() {
    EsqueletoCalculo p;
    p.pantallaInicial = PantallaInicial::Muestra;
    p.contenedor = "Jubi";
    p.pantallas = "Jubila";
    p.numPantallas = NumPantallas;
    p.subtitulo = "JubiSubtitulo";
    p.conclusion = "JubiConclusion";
    p.pantallaLeft = 1300;
    p.pantallaTop = 800;
    p.flechas = {Flecha::Adelante("JubiSig0", 0),
                 Flecha::Atras("JubiAnt1", 1, 0),
                 Flecha::Adelante("JubiSig1", 1),
                 Flecha::Atras("JubiAnt2", 2, 1),
                 Flecha::Adelante("JubiSig2", 2, 3),
                 Flecha::Atras("JubiAnt3", 3, 2),
                 Flecha::Adelante("JubiSig3", 3),
                 Flecha::Atras("JubiAnt4", 4, 3),
                 Flecha::Adelante("JubiSig4", 4),
                 Flecha::Atras("JubiAnt5", 5, 4),
                 Flecha::Adelante("JubiSig5", 5, 6),
                 Flecha::Atras("JubiAnt6", 6)};
    p.campoNombre = "JubiNombre";
    p.fichero = {"jubila.nom", RegistroJubilacion::Longitud, 1};
    return p;
}

std::uint8_t Marca(const plat::CheckBox& c) { return static_cast<std::uint8_t>(c.value()); }

// The calendar day of a date: a time of day is dropped.
plat::Date Dia(const plat::Date& d) { return plat::Date::fromYmd(d.year(), d.month(), d.day()); }

// The amount of a box, as the rules read it, checked against 0..maximo; inside it is rewritten.
void ValidaImporte(plat::MaskEdBox& caja, double maximo, const char* textoMaximo, const char* patron,
                   bool& hayError) {
    if (hayError) return;
    const std::optional<double> importe = VARIOS::Cifra(caja);
    if (!importe || !General::EstaEntre(*importe, 0, maximo)) {
        General::MuestraError(std::string("El número no es correcto. Debe introducir un número entre 0 y ") +
                              textoMaximo);
        caja.setFocus();
        hayError = true;
        return;
    }
    caja.setText(plat::Regional::format(General::ADoble(caja.text()), patron));
}

}  // namespace

PensionFrm::PensionFrm() : VentanaCalculo("PensionFrm", Esqueleto(), Supuesto) {
    setCaption("Cálculo de pensiones de jubilación");
    Construye();
    Conecta();
}

void PensionFrm::Construye() {
    plat::PictureBox& contenedor = Contenedor();
    for (int i = 0; i < NumPantallas; ++i) Pantallas()[i].move(0, 0, AnchoPantalla, AltoPantalla);
    Disposicion::Titulo(JubiTitulo, contenedor, 1300, 60, 8100, "PENSIONES DE JUBILACIÓN");
    Logo(LogoVelbor, contenedor);
    ConstruyeDatos(Pantallas()[0]);
    ConstruyeBases();

    // Captions beside the navigation images, in the order of the images.
    const char* const flechas[] = {"JubiSig0", "JubiAnt1", "JubiSig1", "JubiAnt2", "JubiSig2", "JubiAnt3",
                                   "JubiSig3", "JubiAnt4", "JubiSig4", "JubiAnt5", "JubiSig5", "JubiAnt6"};
    for (int i = 0; i < 12; ++i) {
        const bool adelante = i % 2 == 0;
        const int pantalla = (i + 1) / 2;
        plat::Label& l = JubiCont.add(i);
        Coloca(l, Pantallas()[pantalla], adelante ? AnchoPantalla - 2200 : 660, AltoPantalla - 450, 1550, 240);
        l.setCaption(adelante ? "(Continuación...)" : "(Pantalla Anterior...)");
        l.alignment = adelante ? 1 : 0;
        l.setToolTipText(Navegacion(flechas[i]).toolTipText());
    }
}

void PensionFrm::ConstruyeDatos(plat::PictureBox& p0) {
    const auto etiqueta = [](plat::Label& l, plat::Control& dentro, const char* texto, int left, int top, int width,
                             int height = 240) {
        Coloca(l, dentro, left, top, width, height);
        l.setCaption(texto);
    };
    const auto casilla = [](plat::CheckBox& c, plat::Control& dentro, const char* texto, int left, int top,
                            int width) {
        Coloca(c, dentro, left, top, width, 270);
        c.setCaption(texto);
    };

    etiqueta(JubiLblNombre, p0, "Nombre completo:", 120, 90, 1700);
    Coloca(JubiNombre, p0, 1900, 60, 6000);
    JubiNombre.setMaxLength(50);
    etiqueta(JubiLblFechaNac, p0, "Fecha de nacimiento:", 120, 450, 1700);
    Coloca(JubiFechaNac, p0, 1900, 420, 1300);
    etiqueta(JubiLblFechaJub, p0, "Fecha efectiva de la jubilación:", 3700, 450, 2700);
    Coloca(JubiFechaJub, p0, 6600, 420, 1300);
    casilla(JubiVoluntario, p0, "Marque si el cese es voluntario", 120, 810, 3700);
    casilla(JubiNoImputable, p0, "Marque si no le es imputable ", 4000, 810, 3900);
    etiqueta(JubiBaseActualLbl, p0, "Base Mensual Actual de cotización (para estimar bases futuras):", 120, 1170,
             5500);
    JubiBaseActualLbl.setAutoSize(true);
    Campo(JubiBaseActual, p0, JubiBaseActualLbl.left() + JubiBaseActualLbl.width() + 120, 1140, 1400, "#,##0.00", 0);
    etiqueta(JubiLblRegimen, p0, "Régimen de la Seguridad Social:", 120, 1530, 2700);
    Coloca(JubiRegimen, p0, 2900, 1500, 3200);
    casilla(JubiConyuge, p0, "Tiene cónyuge que mantener", 120, 1890, 3500);
    etiqueta(LblRedJor, p0, "% Reducción de Jornada:", 4000, 1920, 2200);
    Campo(JubiRedJor, p0, 6300, 1890, 1050, "##0", 0);

    // The periods panel: the design's row 0 under two sets of column headings.
    Coloca(JubiFrmPer, p0, 60, 2220, 7950, 2160);
    JubiFrmPer.setTabStop(false);
    etiqueta(JubiLblPeriodos, JubiFrmPer, "Periodos cotizados", 30, 0, 3000);
    JubiLblPeriodos.setFontBold(true);
    for (int j = 0; j < 2; ++j) {
        const int x = j * DesplazamientoColumna;
        etiqueta(JubiLblPerDesde.add(j), JubiFrmPer, "Desde", 30 + x, 250, AnchoFecha, 210);
        etiqueta(JubiLblPerHasta.add(j), JubiFrmPer, "Hasta", 1160 + x, 250, AnchoFecha, 210);
        etiqueta(JubiLblPerEmpresa.add(j), JubiFrmPer, "Empresa", 2290 + x, 250, AnchoEmpresa, 210);
    }
    Campo(JubiPerDesde.add(0), JubiFrmPer, 30, TopFila, AnchoFecha, "dd-mm-yyyy", 0);
    Campo(JubiPerHasta.add(0), JubiFrmPer, 1160, TopFila, AnchoFecha, "dd-mm-yyyy", 0);
    Coloca(JubiPerEmpresa.add(0), JubiFrmPer, 2290, TopFila, AnchoEmpresa);
    JubiPerEmpresa[0].setMaxLength(20);

    etiqueta(lHorasTP, p0, "Horas totales cotizadas en contratos a tiempo parcial:", 120, 4470, 5200);
    Campo(HorasTP, p0, 5400, 4440, 1200, "##,###,##0", 0);
    etiqueta(lHorasTP15, p0, "Horas cotizadas en contratos a tiempo parcial los últimos 15 años:", 120, 4830, 5200);
    Campo(HorasTP15, p0, 5400, 4800, 1200, "##,###,##0", 0);
}

void PensionFrm::ConstruyeBases() {
    plat::PictureBox& p1 = Pantallas()[1];
    Coloca(JubiBasesDesglosadas, p1, 120, 60, 5000, 270);
    JubiBasesDesglosadas.setCaption("Introducir las bases de cotización una a una");
    Coloca(JubiLblSumaBases, p1, 120, 480, 4100, 240);
    JubiLblSumaBases.setCaption("Suma ponderada de las bases de cotización:");
    Campo(JubiSumaBases, p1, 4300, 450, 1600, "###,###,##0.00", 0);
    for (int k = 0; k < MarcosBases; ++k) {
        plat::Frame& marco = JubiFrmBases.add(k);
        Coloca(marco, Pantallas()[k + 1], 60, 420, 7600, 4200);
        marco.setCaption(k == 0 ? std::string("Últimas bases de cotización")
                                : "Últimas bases de cotización (" + std::to_string(k + 1) + ")");
        for (int j = 0; j < 3; ++j) {
            plat::Label& regla = JubiBaseLinea.add(3 * k + j);
            Coloca(regla, marco, 1920 + j * AnchoColumnaBases, 240, 15, 4100 - 240);
            regla.setBackColor(0);
        }
    }
    Coloca(JubiLblBase.add(1), JubiFrmBases[0], LeftRotuloBase, TopRotuloBase, AnchoRotuloBase, 225);
    Campo(JubiBase.add(1), JubiFrmBases[0], LeftRotuloBase + AnchoRotuloBase, TopRotuloBase, AnchoBase, "###,##0.00", 0);
    JubiBase[1].setHeight(AltoBase);
}

void PensionFrm::Conecta() {
    General::FocoCampos(hayError)
        .seleccionaYLimpia({JubiSumaBases, JubiBaseActual})
        .seleccionaYLimpia(JubiPerDesde)
        .seleccionaYLimpia(JubiPerHasta)
        .seleccionaYLimpia(JubiPerEmpresa)
        .seleccionaYLimpia(JubiBase)
        .selecciona({JubiNombre});

    JubiRegimen.on.click = [this] { JubiRegimen_Click(); };
    JubiBasesDesglosadas.on.click = [this] { JubiBasesDesglosadas_Click(); };
    JubiFechaNac.on.lostFocus = [this] {
        if (hayError) return;
        VARIOS::ValidaFecha(JubiFechaNac, hayError);
        JubiFechaNac.setValue(Dia(JubiFechaNac.value()));
    };
    JubiFechaJub.on.lostFocus = [this] { JubiFechaJub_LostFocus(); };
    JubiPerDesde.on.lostFocus = [this](int i) { JubiPerDesde_LostFocus(i); };
    JubiPerHasta.on.lostFocus = [this](int i) { JubiPerHasta_LostFocus(i); };

    EnOrden(JubiFechaNac, "fecha de nacimiento", JubiFechaJub, "fecha efectiva de la jubilación");
    JubiBaseActual.on.keyPress = [this](int& k) { General::FiltraTeclaDecimal(k, JubiBaseActual.text()); };
    Rango(JubiBaseActual,
          [this](bool& fuera) { ValidaImporte(JubiBaseActual, MaximoBase, "999,999", "###,##0.00", fuera); });
    JubiSumaBases.on.keyPress = [this](int& k) { General::FiltraTeclaDecimal(k, JubiSumaBases.text()); };
    Rango(JubiSumaBases, [this](bool& fuera) {
        ValidaImporte(JubiSumaBases, MaximoSumaBases, "99,999,999", "##,###,##0.00", fuera);
    });
    JubiBase.on.keyPress = [this](int i, int& k) { General::FiltraTeclaDecimal(k, JubiBase[i].text()); };
    JubiBase.on.lostFocus = [this](int i) { JubiBase_LostFocus(i); };
    Rango(JubiRedJor, RegistroJubilacion::MinimoRedJor, RegistroJubilacion::MaximoRedJor);
    // A year holds at most a full-time year's hours: the part-time hours are those of the years begun since
    // the 16th birthday at the retirement, in all and in the last 15.
    const auto horas = [this](int anios) {
        return [this, anios] {
            return std::pair<plat::Variant, plat::Variant>{
                0, Pensiones::HorasParcialesMaximas(JubiFechaNac.value(), JubiFechaJub.value(), anios)};
        };
    };
    Rango(HorasTP, horas(std::numeric_limits<int>::max()));
    Rango(HorasTP15, horas(RegistroJubilacion::AniosHorasTP15));

    Navegacion("JubiSig0").on.click = [this] { JubiSig0_Click(); };
    Navegacion("JubiSig1").on.click = [this] { MuestraPantalla(JubiBasesDesglosadas.value() == 1 ? 2 : 6); };
    Navegacion("JubiSig3").on.click = [this] { MuestraPantalla(Jubilacion::PantallasBases >= 4 ? 4 : 6); };
    Navegacion("JubiSig4").on.click = [this] { MuestraPantalla(6); };
    Navegacion("JubiAnt6").on.click = [this] {
        MuestraPantalla(JubiBasesDesglosadas.value() == 1 ? Jubilacion::PantallasBases : 1);
    };
}

// Form_Load: the 196 base boxes and the ten period rows from the design's first ones.
void PensionFrm::AlCargar() {
    for (int i = 2; i <= RegistroJubilacion::TotalBases; ++i) {
        JubiBase.load(i);
        JubiLblBase.load(i);
    }
    // Each base is checked again before every calculation; on leaving, the array's handler runs instead.
    // The rules read only the months of the base period, and only when the bases go one by one.
    for (int i = 1; i <= RegistroJubilacion::TotalBases; ++i)
        Rango(JubiBase[i], 0, MaximoBase).Si([this, i] {
            return JubiBasesDesglosadas.value() == 1 && i <= Jubilacion::MesesBaseReguladora;
        });
    for (int i = 1; i <= BasesColocadas; ++i) {
        const int marco = (i - 1) / BasesPorPantalla;
        const int columna = ((i - 1) % BasesPorPantalla) / 12 + 1;
        const int fila = (i - 1) % 12 + 1;
        plat::Label& rotulo = JubiLblBase[i];
        plat::MaskEdBox& caja = JubiBase[i];
        rotulo.setContainer(&JubiFrmBases[marco]);
        caja.setContainer(&JubiFrmBases[marco]);
        rotulo.move((columna - 1) * AnchoColumnaBases + LeftRotuloBase,
                    JubiLblBase[1].top() + (fila - 1) * (JubiBase[1].height() + 20), JubiLblBase[1].width(), rotulo.height());
        caja.move(rotulo.left() + AnchoRotuloBase, rotulo.top(), JubiBase[1].width(), caja.height());
        rotulo.setVisible(true);
        caja.setVisible(true);
    }

    for (int i = 1; i < RegistroJubilacion::FilasPeriodo; ++i) {
        JubiPerDesde.load(i);
        JubiPerHasta.load(i);
        JubiPerEmpresa.load(i);
        const int top = i == FilasPorColumna ? JubiPerDesde[0].top() : JubiPerDesde[i - 1].top() + JubiPerDesde[0].height() + 20;
        const int x = i >= FilasPorColumna ? DesplazamientoColumna : 0;
        for (plat::TextBox* caja : {static_cast<plat::TextBox*>(&JubiPerDesde[i]),
                                    static_cast<plat::TextBox*>(&JubiPerHasta[i]), &JubiPerEmpresa[i]}) {
            caja->setContainer(&JubiFrmPer);
            caja->setVisible(true);
        }
        JubiPerDesde[i].move(JubiPerDesde[0].left() + x, top);
        JubiPerHasta[i].move(JubiPerHasta[0].left() + x, top);
        JubiPerEmpresa[i].move(JubiPerEmpresa[0].left() + x, top);
    }
    // Going forward checks the rows again, as their boxes are left, each start against the birth and each
    // end against the retirement: what is contributed after it does not count for it.
    for (int i = 0; i < RegistroJubilacion::FilasPeriodo; ++i) {
        const std::string periodo = " del periodo " + std::to_string(i + 1);
        Rango(JubiPerDesde[i], PeriodosCotizacion::CompruebaInicio(JubiPerDesde[i], JubiPerHasta[i], JubiPerEmpresa[i]));
        Rango(JubiPerHasta[i], PeriodosCotizacion::CompruebaFin(JubiPerDesde[i], JubiPerHasta[i]));
        EnOrden(JubiFechaNac, "fecha de nacimiento", JubiPerDesde[i], "fecha de inicio" + periodo);
        EnOrden(JubiPerHasta[i], "fecha de fin" + periodo, JubiFechaJub, "fecha efectiva de la jubilación");
    }
}

void PensionFrm::IniciaTitulos() {
    Jubilacion::MesesBaseReguladora = 120;
    Jubilacion::PantallasBases = 3;
    Jubilacion::DivisorBaseReguladora = 140;
    TitulosPantalla[0] = "Datos del solicitante";
    for (int i = 1; i <= 5; ++i)
        TitulosPantalla[i] = "Bases de cotización de los últimos " + std::to_string(Jubilacion::MesesBaseReguladora) +
                             "  meses (" + std::to_string(i) + ")";
    TitulosPantalla[6] = "CONCLUSIONES SOBRE LA PENSIÓN DE JUBILACIÓN";
}

void PensionFrm::IniciaListas() {
    for (const char* t : kRegimenes) JubiRegimen.addItem(t);
    Pensiones::CargaTablasPensiones();
}

void PensionFrm::LimpiaDatos() {
    JubiRegimen.setListIndex(0);
    JubiNombre.setText("");
    const plat::Date hoy = plat::Clock::today();
    JubiFechaJub.setValue(hoy);
    FechaJubilacionAdmitida(false);
    JubiFechaNac.setValue(plat::Date(hoy.serial() - DiasSesentaYCincoAnios));
    JubiVoluntario.setValue(0);
    JubiNoImputable.setValue(0);
    JubiConyuge.setValue(0);
    JubiBasesDesglosadas.setValue(1);
    JubiSumaBases.setText("0");
    JubiBaseActual.setText("0");
    BaseActualProyectada = General::ADoble(JubiBaseActual.text());
    JubiRedJor.setText("0");
    HorasTP.setText("");
    HorasTP15.setText("");
    for (int i = 0; i < RegistroJubilacion::FilasPeriodo; ++i) {
        JubiPerDesde[i].setText("");
        JubiPerHasta[i].setText("");
        JubiPerEmpresa[i].setText("");
    }
    for (int i = 1; i <= RegistroJubilacion::TotalBases; ++i) JubiBase[i].setText("0");
}

void PensionFrm::PreparaPantalla(int n) {
    switch (n) {
        case 0: PreparaPantallaDatos(); break;
        case 1: PreparaPantallaBases1(); break;
        case 2: PreparaPantallaBases2(); break;
        case 3: PreparaPantallaBasesDesde(2 * BasesPorPantalla + 1); break;
        case 4: PreparaPantallaBasesDesde(3 * BasesPorPantalla + 1); break;
        case 6: PreparaPantallaConclusiones(); break;
        default: break;  // step 5 has no boxes
    }
}

void PensionFrm::PreparaPantallaDatos() {
    int tab = 0;
    for (plat::Control* c : std::initializer_list<plat::Control*>{&JubiNombre, &JubiFechaNac, &JubiFechaJub,
                                                                  &JubiVoluntario, &JubiNoImputable, &JubiBaseActual,
                                                                  &JubiRegimen, &JubiConyuge, &JubiRedJor})
        c->setTabIndex(tab++);
    for (int i = 0; i < RegistroJubilacion::FilasPeriodo; ++i) {
        JubiPerDesde[i].setTabIndex(tab++);
        JubiPerHasta[i].setTabIndex(tab++);
        JubiPerEmpresa[i].setTabIndex(tab++);
    }
    HorasTP.setTabIndex(tab++);
    HorasTP15.setTabIndex(tab);
    MuestraBaseActual();
    if (!Iniciando) JubiNombre.setFocus();
}

void PensionFrm::MuestraBaseActual() {
    const bool futura = JubiFechaJub.value().year() > UltimoAnioSinFuturas;
    JubiBaseActualLbl.setVisible(futura);
    JubiBaseActual.setVisible(futura);
}

void PensionFrm::JubiRegimen_Click() {
    const bool parcial = JubiRegimen.listIndex() == RegimenParcial;
    LblRedJor.setVisible(parcial);
    JubiRedJor.setVisible(parcial);
}

bool PensionFrm::FechaJubilacionAdmitida(bool avisa) {
    if (Arranque::PensionesFuturas || JubiFechaJub.value().year() <= UltimoAnioSinFuturas) return true;
    if (avisa) General::MuestraError("La fecha debe ser del año en curso");
    JubiFechaJub.setValue(plat::Date::fromYmd(UltimoAnioSinFuturas, 12, 31));
    return false;
}

void PensionFrm::JubiFechaJub_LostFocus() {
    if (!FechaJubilacionAdmitida(true)) {
        JubiFechaJub.setFocus();
        return;
    }
    MuestraBaseActual();
}

// The date box is checked when it loses the focus, which an arrow click does not take from it.
bool PensionFrm::ValidaPantalla() {
    if (FechaJubilacionAdmitida(true)) {
        MuestraBaseActual();
        return true;
    }
    JubiFechaJub.setFocus();
    return false;
}

void PensionFrm::JubiPerDesde_LostFocus(int i) {
    PeriodosCotizacion::ValidaInicioPeriodo(JubiPerDesde[i], JubiPerHasta[i], JubiPerEmpresa[i], hayError);
}

void PensionFrm::JubiPerHasta_LostFocus(int i) {
    PeriodosCotizacion::ValidaFinPeriodo(JubiPerDesde[i], JubiPerHasta[i], hayError);
}

void PensionFrm::JubiSig0_Click() {
    // The current base is projected into the future bases only once its box accepts it.
    if (!ValidaPantalla() || !CompruebaRangos(1)) return;
    PreparaBases();
    for (int i = 1; i <= RegistroJubilacion::TotalBases; ++i) RotulaBase(i);
    MuestraPantalla(1);
}

void PensionFrm::PreparaPantallaBases1() {
    JubiBasesDesglosadas.setTabIndex(0);
    JubiSumaBases.setTabIndex(1);
    for (int i = 1; i <= BasesPorPantalla; ++i) JubiBase[i].setTabIndex(i + 1);
    JubiBasesDesglosadas_Click();
    JubiBasesDesglosadas.setFocus();
}

void PensionFrm::PreparaPantallaBases2() {
    for (int i = 1; i <= BasesPorPantalla; ++i) JubiBase[BasesPorPantalla + i].setTabIndex(i - 1);
    JubiBase[BasesPorPantalla + 1].setFocus();
}

void PensionFrm::PreparaPantallaBasesDesde(int primera) {
    int tab = 0;
    for (int i = primera; i < primera + BasesPorPantalla; ++i) {
        const bool enPeriodo = i <= Jubilacion::MesesBaseReguladora;
        if (enPeriodo) JubiBase[i].setTabIndex(tab++);
        JubiBase[i].setVisible(enPeriodo);
        JubiLblBase[i].setVisible(enPeriodo);
    }
    JubiBase[primera].setFocus();
}

void PensionFrm::JubiBasesDesglosadas_Click() {
    if (Iniciando) return;
    const bool desglosadas = JubiBasesDesglosadas.value() == 1;
    JubiSumaBases.setVisible(!desglosadas);
    JubiLblSumaBases.setVisible(!desglosadas);
    JubiFrmBases[0].setVisible(desglosadas);
    JubiFrmBases[1].setVisible(desglosadas);
}

// A base typed for a month is copied into the older months of the same calendar year; a base only
// passed through, shown or loaded copies nothing.
void PensionFrm::JubiBase_LostFocus(int i) {
    if (Iniciando) return;
    VARIOS::ValidaNumero(JubiBase[i], 0, MaximoBase, hayError);
    if (!hayError) PeriodosCotizacion::CopiaBaseAlAnio(JubiBase, i, Jubilacion::MesesBaseReguladora, FechaReferencia);
}

void PensionFrm::DatosLeeRegistro(std::int16_t& n) {
    if (!LeeSupuesto(n, Supuesto)) return;
    const RegistroJubilacion& r = Supuesto;
    NombreSupuesto = General::SinBlancos(r.NombreSupuesto.str());
    JubiNombre.setText(General::SinBlancos(r.Nombre.str()));
    JubiFechaNac.setValue(Dia(r.FechaNac));
    JubiFechaJub.setValue(Dia(r.FechaJub));
    JubiRegimen.setListIndex(r.Regimen);
    JubiConyuge.setValue(r.Conyuge);
    JubiVoluntario.setValue(r.Voluntario);
    JubiNoImputable.setValue(r.NoImputable);
    JubiRedJor.setText(plat::Regional::numberText(r.RedJor));
    HorasTP.setText(plat::Regional::numberText(r.HorasTP));
    HorasTP15.setText(plat::Regional::numberText(r.HorasTP15));
    JubiBasesDesglosadas.setValue(r.BasesDesglosadas);
    JubiSumaBases.setText(plat::Regional::numberText(r.SumaBases));
    JubiBaseActual.setText(plat::Regional::numberText(r.BaseActual));
    BaseActualProyectada = General::ADoble(JubiBaseActual.text());
    for (int i = 0; i < RegistroJubilacion::FilasPeriodo; ++i) {
        JubiPerDesde[i].setText(PeriodosCotizacion::FechaPeriodo(r.PerDesde[i].str()));
        JubiPerHasta[i].setText(PeriodosCotizacion::FechaPeriodo(r.PerHasta[i].str()));
        JubiPerEmpresa[i].setText(General::SinBlancos(r.PerEmpresa[i].str()));
    }
    for (int i = 1; i <= RegistroJubilacion::TotalBases; ++i)
        JubiBase[i].setText(plat::Regional::numberText(r.Bases[i - 1]));
    FechaJubilacionAdmitida(true);
    MuestraPantalla(0);
}

bool PensionFrm::DatosRecogeRegistro() {
    RegistroJubilacion& r = Supuesto;
    r.Nombre = JubiNombre.text();
    r.FechaNac = General::AFecha(JubiFechaNac.value());
    r.FechaJub = General::AFecha(JubiFechaJub.value());
    r.Regimen = plat::Regional::toByte(JubiRegimen.listIndex());
    r.Conyuge = Marca(JubiConyuge);
    r.Voluntario = Marca(JubiVoluntario);
    r.NoImputable = Marca(JubiNoImputable);
    Lee(r.RedJor, JubiRedJor, General::ADoble);
    Lee(r.HorasTP, HorasTP, General::ADoble);
    Lee(r.HorasTP15, HorasTP15, General::ADoble);
    r.ValorFijo = ValorFijo;
    r.Marca = "DP";
    r.BasesDesglosadas = Marca(JubiBasesDesglosadas);
    Lee(r.SumaBases, JubiSumaBases, General::ADoble);
    Lee(r.BaseActual, JubiBaseActual, General::ADoble);
    for (int i = 0; i < RegistroJubilacion::FilasPeriodo; ++i) {
        Lee(r.PerDesde[i], JubiPerDesde[i]);
        Lee(r.PerHasta[i], JubiPerHasta[i]);
        r.PerEmpresa[i] = JubiPerEmpresa[i].text();
    }
    for (int i = 1; i <= RegistroJubilacion::TotalBases; ++i) Lee(r.Bases[i - 1], JubiBase[i], General::ADoble);
    return true;
}

// The report: the case as the data step shows it, the bases, then the conclusions line by line.
void PensionFrm::ImprimeInforme() {
    using namespace RutinasImpresion;
    const auto parrafo = [](const std::string& t, float dy = 0.5f) { ImprimeParrafo(t, 1, dy); };
    CabeceraPagina(1, TituloInforme);
    Fuente("Arial", 12, "");
    PosicionaXY(1, 6);
    parrafo("Nombre:$N" + JubiNombre.text() + "$n");
    parrafo("Fecha de nacimiento del solicitante: " + plat::formatDate(JubiFechaNac.value(), "dd-mm-yyyy"));
    parrafo("Fecha de efectiva de la jubilación: " + plat::formatDate(JubiFechaJub.value(), "dd-mm-yyyy"));
    parrafo("Régimen de la Seguridad Social: " + JubiRegimen.valueText(), 0.8f);
    parrafo("$SPeriodos cotizados:$s");
    for (int i = 0; i < RegistroJubilacion::FilasPeriodo; ++i) {
        const auto desde = plat::parseDate(JubiPerDesde[i].text());
        if (!desde) continue;
        parrafo("Del " + plat::formatDate(*desde, "dd-mm-yyyy") + " al " +
                plat::formatDate(General::AFecha(JubiPerHasta[i].text()), "dd-mm-yyyy") + " en " +
                JubiPerEmpresa[i].text());
    }
    if (JubiBasesDesglosadas.value() != 1) {
        parrafo("Suma de las Bases de Cotización por C.Comunes en los últimos " +
                std::to_string(Jubilacion::MesesBaseReguladora) + " meses: " +
                plat::Regional::format(General::ADoble(JubiSumaBases.text()), "###,###,##0.00"));
    } else {
        ImprimeBases();
    }

    parrafo(" ", 1);
    parrafo("$N$SCONCLUSIONES$n$s", 0.6f);
    const std::string crlf = "\r\n";
    std::string resto = JubiConclusion().text();
    while (!resto.empty()) {
        if (FinDePagina()) CabeceraPagina(std::nullopt, TituloInforme);
        const auto corte = resto.find(crlf);
        parrafo(resto.substr(0, corte));
        resto.erase(0, corte == std::string::npos ? resto.size() : corte + crlf.size());
    }
}

// Three column pairs of label and amount, each a third of the period, the most recent month first.
void PensionFrm::ImprimeBases() {
    using namespace RutinasImpresion;
    const int meses = std::min(Jubilacion::MesesBaseReguladora, RegistroJubilacion::TotalBases);
    ImprimeParrafo("$SBases de cotización de los últimos " + std::to_string(Jubilacion::MesesBaseReguladora) +
                       " meses:$s",
                   1, 0.5f);
    const int t = meses / 3;
    bool saltoPagina = false;
    for (int r = 1; r <= t; ++r) {
        for (int col = 0; col < 3; ++col) {
            const int i = col * t + r;
            const float x = 1 + 6.0f * col;
            ImprimeParrafo(JubiLblBase[i].caption(), x, 0);
            ImprimeParrafo(plat::Regional::format(General::ADoble(JubiBase[i].text()), "###,##0.00"), x + 3,
                           col == 2 ? 0.5f : 0);
        }
        if (FinDePagina()) {
            CabeceraPagina(std::nullopt, TituloInforme);
            saltoPagina = true;
        }
    }
    // The conclusions begin on a page of their own unless the listing already broke onto a new one.
    if (!saltoPagina) CabeceraPagina(std::nullopt, TituloInforme);
}
