// The payroll case: the lists, a new case, loading from and collecting into RegistroNomina.
#include <algorithm>
#include <cmath>

#include "frame/Supuestos.h"
#include "payroll/engine/NominasConceptos.h"
#include "payroll/engine/NominasEpigrafes.h"
#include "payroll/engine/NominasTiposDeContrato.h"
#include "payroll/workbench/NominaFrm.h"
#include "platform/Regional.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"

namespace {

// Items of the pay-type list that CargaListas fills. The case stores the chosen position, so an
// item's place here is its stored value: TipoPaga 1, the second item, is what ImprimeRecibo prints
// as an extraordinary payment.
const char* const kTiposPaga[] = {"1. Paga normal", "2. Paga extraordinaria"};
// Items of NomiCategoria. Categoria keeps the chosen index, so ImprimeTC2's test Categoria > 7
// holds from the ninth item, index 8, onward.
const char* const kGrupos[] = {"1. Ingenieros y licenciados",
                               "2. Ing. técnicos, peritos y ayud. titul.",
                               "3. Jefes administrativos y de taller    ",
                               "4. Ayudantes no titulados               ",
                               "5. Oficiales administrativos            ",
                               "6. Subalternos                          ",
                               "7. Auxiliares administrativos           ",
                               "8. Oficiales de 1ª y 2ª                 ",
                               "9. Oficiales de 3ª y especialistas      ",
                               "10. Peones                               ",
                               "11. Trabajadores menores de 18 años      "};
// Items of NomiMes; Mes keeps the index, 0 for the first month. The leading space on the one-digit
// numbers lines them up with the two-digit ones.
const char* const kMeses[] = {" 1. Enero", " 2. Febrero", " 3. Marzo",     " 4. Abril",  " 5. Mayo",       " 6. Junio",
                              " 7. Julio", " 8. Agosto",  " 9. Septiembre", "10. Octubre", "11. Noviembre", "12. Diciembre"};
// Items of NomiFTipoDes; TipoDespido keeps the chosen index.
const char* const kTiposDespido[] = {"1. Despido Improcedente",
                                     "2. Despido Colectivo por causas económicas",
                                     "3. Extinción de Contrato causas objetivas",
                                     "4. Extinción voluntaria en situación de traslado autorizado",
                                     "5. Cese voluntario por incumplimiento del empresario",
                                     "6. Extinción por Muerte, Jubilación o Incapacidad del empresario",
                                     "7. Terminación de contrato temporal de fomento de empleo",
                                     "8. Extinción del contrato por dimisión del trabajador"};
// Default captions of the four settlement lines, set by LimpiaDatos. NombreCaja names each
// settlement amount box after whatever caption stands in the box beside it.
const char* const kExtrasFiniquito[] = {"P.P. Verano", "P.P. Navidad", "P.P. Beneficios", "P.P. Otros conceptos"};

std::string Trim(const std::string& s) { return General::SinBlancos(s); }
std::string Numero(double v) { return plat::Regional::numberText(v); }
// The stored text as a date "dd-mm-yyyy" when it reads as one, else unchanged.
std::string TextoFecha(const std::string& s) {
    const auto d = plat::parseDate(s);
    return d ? plat::formatDate(*d, "dd-mm-yyyy") : s;
}
// Leading number (point decimal), rounded half to even.
double Redondo(const std::string& s) { return std::nearbyint(plat::Regional::val(s)); }
// The conversions of the collection, each of a box's text to its field.
std::uint8_t ByteRedondo(const std::string& s) { return plat::Regional::toByte(Redondo(s)); }
// Reads the leading number and rounds it as Redondo does, then narrows it to a 32-bit integer.
// LongDecimal below reads the text through General::ValorDecimal instead, without Redondo.
std::int32_t LongRedondo(const std::string& s) { return plat::Regional::toLong(Redondo(s)); }
std::int32_t LongDecimal(const std::string& s) { return plat::Regional::toLong(General::ValorDecimal(s)); }
float SingleDecimal(const std::string& s) { return plat::Regional::toSingle(General::ValorDecimal(s)); }
std::uint8_t ByteONada(const std::string& s) { return plat::Regional::toByte(General::NumeroOCero(s)); }
std::int16_t IntegerEstricto(const std::string& s) { return plat::Regional::toInteger(plat::Regional::toDouble(s)); }

}  // namespace

// Clears each of the four lists before filling it, so a second call leaves each item in its list
// once, not twice.
void NominaFrm::CargaListas() {
    for (auto* lista : {&NomiTipoPaga, &NomiCategoria, &NomiMes, &NomiFTipoDes}) lista->clear();
    for (const char* t : kTiposPaga) NomiTipoPaga.addItem(t);
    for (const char* t : kGrupos) NomiCategoria.addItem(t);
    for (const char* t : kMeses) NomiMes.addItem(t);
    for (const char* t : kTiposDespido) NomiFTipoDes.addItem(t);
}

// Puts every box back to the values of a new case. ActualizaLineas is called last, once all boxes
// hold those values.
void NominaFrm::LimpiaDatos() {
    // The case name is kept 80 characters wide, padded with spaces, the same width
    // LeeRegistroSupuesto gives a loaded name.
    NombreSupuesto = std::string(80, ' ');
    NomiCategoria.setListIndex(0);
    // A table whose file could not be read leaves its list empty: nothing is chosen then.
    const auto primera = [](plat::ListControl& l) {
        if (l.listCount() > 0) l.setListIndex(0);
    };
    primera(TipoContrato);
    primera(NomiContrato);
    // Runs once both contract lists have had their first item chosen, when they hold any.
    TipoContrato_Click();
    primera(NomiEpigrafe);
    NomiTipoPaga.setListIndex(0);
    primera(NomiEpigrafe);
    // Chooses the first epigraph whose text starts with 113; when none does, the first entry
    // chosen above stays.
    for (int i = 0; i < NomiEpigrafe.listCount(); ++i)
        if (NomiEpigrafe.list(i).substr(0, 3) == "113") {
            NomiEpigrafe.setListIndex(i);
            break;
        }
    NomiNombre.setText("");
    // Every default date falls in 2005, the only year in which ImprimeRecibo reads start and end
    // dates for the period it prints.
    NomiFechaAlta.setValue(General::AFecha(std::string("01-01-2005")));
    NomiFechaBaja.setText("");
    for (int i = 0; i < 6; ++i) {
        NomiConcepto[i].setText("");
        NomiTextoConcepto[i].setText("");
        NomiImporte[i].setText("0");
        NomiPeriod[i].setText("");
    }
    for (int j = 0; j < 2; ++j)
        for (plat::TextBox* c : {&NomiIncidencia[j], &NomiTextoIncidencia[j], &NomiFechaInci1[j], &NomiFechaInci2[j]})
            c->setText("");
    NomiMes.setListIndex(0);
    NomiIRPFExtra.setText("0");
    NomiEdad.setText("25");
    // By default two extra payments, both of amount 0.
    NomiNumPagas[0].setText("2");
    NomiNumPagas[1].setText("0");
    NomiPagaExtra[0].setText("0");
    NomiPagaExtra[1].setText("0");
    NomiDesempleo.setText("");
    NomiPluriempleo.setText("");
    NomiFechaExtra1.setText("01-01-2005");
    NomiFechaExtra2.setText("30-06-2005");
    for (plat::TextBox* c : {&NomiParcialDias, &NomiParcialHoras, &NomiPromedio6Meses, &NomiBaseCCAnt,
                             &NomiBaseATEPAnt, &NomiHEAnt, &NomiHEAñoAnt, &NomiDiasAnt})
        c->setText("0");
    NomiFVac1.setText("");
    NomiFVac2.setText("");
    NomiFImpVac.setText("0");
    NomiFDiasVac.setText("0");
    // By default each of the four settlement lines covers the whole of 2005.
    for (int k = 0; k < 4; ++k) {
        NomiFFec1[k].setText("01-01-2005");
        NomiFFec2[k].setText("31-12-2005");
        NomiFImporte[k].setText("0");
    }
    for (int k = 0; k < 4; ++k) NomiFConcepto[k].setText(kExtrasFiniquito[k]);
    NomiFExtincion.setValue(0);
    NomiFPreaviso.setValue(0);
    NomiFTipoDes.setListIndex(0);
    for (plat::TextBox* c : {&NomiFDiasCom, &NomiFDiasInd, &NomiFMaxInd}) c->setText("0");
    for (plat::TextBox* c : {&NomiNIF, &NomiNumMatricula, &NomiCuentaSS, &NomiGrupoProfesional}) c->setText("");
    NomiDiasSemana.setText("LMWJVSD");
    NomiHorasDiarias.setText("6");
    NomiDias12.setText("0");
    NomiBase12.setText("0");
    ActualizaLineas();
}

// Fills the form from stored case n. When LeeSupuesto reports failure the method returns at once,
// and every box keeps what it showed before.
void NominaFrm::LeeRegistroSupuesto(std::int16_t n) {
    RegistroNomina r;
    if (!LeeSupuesto(n, r)) return;
    // Trimmed, then padded back to 80 characters, the width LimpiaDatos also uses.
    NombreSupuesto = Trim(r.NombreSupuesto.str());
    NombreSupuesto.resize(80, ' ');
    NomiNombre.setText(Trim(r.NombreSupuesto.str()));
    NomiMes.setListIndex(r.Mes);
    NomiFechaAlta.setValue(General::AFecha(r.FechaAlta.str()));
    NomiFechaBaja.setText(r.FechaBaja.str());
    NomiTipoPaga.setListIndex(r.TipoPaga);
    const std::string contrato = r.CodigoContrato.str();
    // A negative lookup result, a code the list does not hold, is raised to 0 by max, so the first
    // group or contract is chosen instead.
    TipoContrato.setListIndex(std::max(NominasTiposDeContrato::BuscaGrupoContratoLista(TipoContrato, contrato), 0));
    NomiContrato.setListIndex(std::max(NominasTiposDeContrato::BuscaContratoLista(NomiContrato, contrato), 0));
    NomiEpigrafe.setListIndex(NominasEpigrafes::BuscaEpigrafeLista(NomiEpigrafe, r.Epigrafe.str()));
    NomiCategoria.setListIndex(r.Categoria);
    NomiNumPagas[0].setText(Numero(r.NumPagas[0]));
    NomiNumPagas[1].setText(Numero(r.NumPagas[1]));
    // A stored age of 0 shows as 25, the age LimpiaDatos gives a new case.
    NomiEdad.setText(r.Edad == 0 ? "25" : Numero(r.Edad));
    NomiPagaExtra[0].setText(plat::Regional::format(r.PagaExtra[0], "##,###,##0.00"));
    NomiPagaExtra[1].setText(plat::Regional::format(r.PagaExtra[1], "##,###,##0.00"));
    NomiIRPFExtra.setText(General::ComaAPunto(r.PorcentajeIRPF));
    NomiDesempleo.setText(Trim(r.Desempleo.str()));
    NomiPluriempleo.setText(Trim(r.Pluriempleo.str()));
    for (int i = 0; i < 6; ++i) {
        NomiConcepto[i].setText(Trim(r.Concepto[i].str()));
        // The description comes from the concept code just set, looked up in NomiConceptos.
        NomiTextoConcepto[i].setText(NominasConceptos::TextoConceptoLista(NomiConcepto[i].text(), NomiConceptos));
        NomiImporte[i].setText(Numero(r.Importe[i]));
        NomiPeriod[i].setText(r.Periodo[i].str());
        // Concepts HE and HN always get period A and have their period box hidden. Every other
        // concept shows its box with the stored period.
        const bool horas = NomiConcepto[i].text() == "HE" || NomiConcepto[i].text() == "HN";
        if (horas) NomiPeriod[i].setText("A");
        NomiPeriod[i].setVisible(!horas);
    }
    for (int j = 0; j < 2; ++j) {
        NomiIncidencia[j].setText(r.Incidencia[j].str());
        NomiTextoIncidencia[j].setText(
            NominasConceptos::TextoIncidenciaLista(NomiIncidencia[j].text(), NomiIncidencias));
        NomiFechaInci1[j].setText(Numero(r.DiaInicioIncidencia[j]));
        NomiFechaInci2[j].setText(Numero(r.DiaFinIncidencia[j]));
    }
    // These two dates are trimmed before being read as dates; the holiday and settlement dates
    // below go in untrimmed.
    NomiFechaExtra1.setText(TextoFecha(Trim(r.FechaExtra1.str())));
    NomiFechaExtra2.setText(TextoFecha(Trim(r.FechaExtra2.str())));
    NomiParcialDias.setText(Numero(r.ParcialDias));
    NomiParcialHoras.setText(Numero(r.ParcialHoras));
    NomiPromedio6Meses.setText(Numero(r.Promedio6Meses));
    NomiBaseCCAnt.setText(Numero(r.BaseCCAnt));
    NomiBaseATEPAnt.setText(Numero(r.BaseATEPAnt));
    NomiHEAnt.setText(Numero(r.HEAnt));
    NomiHEAñoAnt.setText(Numero(r.HEAñoAnt));
    NomiDiasAnt.setText(Numero(r.DiasAnt));
    // Daily hours show with one decimal.
    NomiHorasDiarias.setText(plat::Regional::format(r.HorasDiarias, "#0.0"));
    NomiDias12.setText(Numero(r.Dias12));
    NomiBase12.setText(Numero(r.Base12));
    NomiDiasSemana.setText(Trim(r.DiasSemana.str()));
    NomiFVac1.setText(TextoFecha(r.FechaInicioVacaciones.str()));
    NomiFVac2.setText(TextoFecha(r.FechaFinVacaciones.str()));
    NomiFImpVac.setText(Numero(r.ImporteVacaciones));
    NomiFDiasVac.setText(Numero(r.DiasVacaciones));
    for (int k = 0; k < 4; ++k) {
        NomiFConcepto[k].setText(Trim(r.ConceptoFiniquito[k].str()));
        NomiFFec1[k].setText(TextoFecha(r.FechaInicioFiniquito[k].str()));
        NomiFFec2[k].setText(TextoFecha(r.FechaFinFiniquito[k].str()));
        NomiFImporte[k].setText(Numero(r.ImporteFiniquito[k]));
    }
    // The stored flags become checkbox values 1 or 0, the values RecogeDatosSupuesto tests when
    // reading them back.
    NomiFExtincion.setValue(r.Extincion ? 1 : 0);
    NomiFPreaviso.setValue(r.Preaviso ? 1 : 0);
    NomiFTipoDes.setListIndex(r.TipoDespido);
    NomiFDiasInd.setText(Numero(r.DiasIndemnizacion));
    NomiFDiasCom.setText(Numero(r.DiasCompensacion));
    NomiFMaxInd.setText(Numero(r.MaximoMeses));
    NomiNIF.setText(Trim(r.NIF.str()));
    NomiNumMatricula.setText(Trim(r.NumMatricula.str()));
    NomiCuentaSS.setText(Trim(r.CuentaSS.str()));
    NomiGrupoProfesional.setText(Trim(r.GrupoProfesional.str()));
    // These calls run after every box is filled, so they act on the loaded case rather than on the
    // one shown before.
    ActualizaLineas();
    NomiFExtincion_Click();
    MuestraPantalla(0);
}

// Returns the caption naming a box; any box not matched here gets VentanaCalculo::NombreCaja's
// name. A settlement amount box is matched by address and named from its concept box. For example,
// the second one with concept P.P. Navidad gives Importe de P.P. Navidad.
std::string NominaFrm::NombreCaja(const plat::TextBox& caja) const {
    for (int k = 0; k < 4; ++k)
        if (&caja == &NomiFImporte[k]) return "Importe de " + Trim(NomiFConcepto[k].text());
    // The two extra-payment lines share the row's caption.
    if (caja.name() == NomiNumPagas.name() || caja.name() == NomiPagaExtra.name()) return "Pagas extra";
    return VentanaCalculo::NombreCaja(caja);
}

// Copies the form into Supuesto field by field, in the order below. Returns true once all are
// read. A plat::RuntimeError shows a message and returns false, and the fields already written
// stay in Supuesto. A CajaIlegible goes on to the caller.
bool NominaFrm::RecogeDatosSupuesto() {
    using plat::Regional::toByte;
    RegistroNomina& s = Supuesto;
    const auto posicion = [](const plat::ListControl& l) { return toByte(l.listIndex()); };
    try {
        s.Nombre = NomiNombre.text();
        // The worker's name fills both the name and the case name.
        s.NombreSupuesto = NomiNombre.text();
        s.Mes = posicion(NomiMes);
        // The start date box holds a date value, stored as dd-mm-yyyy text; the end date is stored
        // as typed.
        s.FechaAlta = plat::formatDate(NomiFechaAlta.value(), "dd-mm-yyyy");
        s.FechaBaja = NomiFechaBaja.text();
        s.TipoPaga = posicion(NomiTipoPaga);
        // With no contract chosen the index is negative. An out-of-range error is raised here,
        // before itemData would be asked for that index.
        if (NomiContrato.listIndex() < 0) plat::raiseSubscriptOutOfRange(NomiContrato.name(), -1);
        s.CodigoContrato = NominasTiposDeContrato::CodigoContrato(NomiContrato.itemData(NomiContrato.listIndex()));
        // Only the first three characters of the chosen epigraph are kept, the same prefix
        // LimpiaDatos matches against 113.
        s.Epigrafe = NomiEpigrafe.valueText().substr(0, 3);
        s.Categoria = posicion(NomiCategoria);
        Lee(s.Edad, NomiEdad, ByteRedondo);
        for (int k = 0; k < 2; ++k) Lee(s.NumPagas[k], NomiNumPagas[k], ByteRedondo);
        for (int k = 0; k < 2; ++k) Lee(s.PagaExtra[k], NomiPagaExtra[k], General::ADoble);
        Lee(s.PorcentajeIRPF, NomiIRPFExtra, SingleDecimal);
        s.Desempleo = NomiDesempleo.text();
        s.Pluriempleo = NomiPluriempleo.text();
        // Six concept lines, each with its code, amount and period.
        for (int i = 0; i < 6; ++i) {
            s.Concepto[i] = NomiConcepto[i].text();
            Lee(s.Importe[i], NomiImporte[i], General::ADoble);
            s.Periodo[i] = NomiPeriod[i].text();
        }
        for (int j = 0; j < 2; ++j) {
            s.Incidencia[j] = NomiIncidencia[j].text();
            Lee(s.DiaInicioIncidencia[j], NomiFechaInci1[j], ByteRedondo);
            Lee(s.DiaFinIncidencia[j], NomiFechaInci2[j], ByteRedondo);
        }
        s.FechaExtra1 = NomiFechaExtra1.text();
        s.FechaExtra2 = NomiFechaExtra2.text();
        Lee(s.ParcialDias, NomiParcialDias, ByteRedondo);
        Lee(s.ParcialHoras, NomiParcialHoras, LongRedondo);
        Lee(s.Promedio6Meses, NomiPromedio6Meses, General::ValorDecimal);
        Lee(s.BaseCCAnt, NomiBaseCCAnt, General::ValorDecimal);
        Lee(s.BaseATEPAnt, NomiBaseATEPAnt, General::ValorDecimal);
        Lee(s.HEAnt, NomiHEAnt, LongDecimal);
        Lee(s.HEAñoAnt, NomiHEAñoAnt, LongDecimal);
        Lee(s.DiasAnt, NomiDiasAnt, ByteONada);
        s.FechaInicioVacaciones = NomiFVac1.text();
        s.FechaFinVacaciones = NomiFVac2.text();
        Lee(s.ImporteVacaciones, NomiFImpVac, EnteroEstricto);
        Lee(s.DiasVacaciones, NomiFDiasVac, ByteEstricto);
        for (int k = 0; k < 4; ++k) {
            s.ConceptoFiniquito[k] = NomiFConcepto[k].text();
            s.FechaInicioFiniquito[k] = NomiFFec1[k].text();
            s.FechaFinFiniquito[k] = NomiFFec2[k].text();
            Lee(s.ImporteFiniquito[k], NomiFImporte[k], plat::Regional::toDouble);
        }
        s.Extincion = NomiFExtincion.value() == 1;
        s.Preaviso = NomiFPreaviso.value() == 1;
        Lee(s.DiasIndemnizacion, NomiFDiasInd, EnteroEstricto);
        Lee(s.DiasCompensacion, NomiFDiasCom, IntegerEstricto);
        s.TipoDespido = posicion(NomiFTipoDes);
        Lee(s.MaximoMeses, NomiFMaxInd, EnteroEstricto);
        s.NIF = NomiNIF.text();
        s.NumMatricula = NomiNumMatricula.text();
        s.CuentaSS = NomiCuentaSS.text();
        s.GrupoProfesional = NomiGrupoProfesional.text();
        s.DiasSemana = NomiDiasSemana.text();
        Lee(s.HorasDiarias, NomiHorasDiarias, General::ValorDecimal);
        Lee(s.Dias12, NomiDias12, General::ValorDecimal);
        Lee(s.Base12, NomiBase12, General::ValorDecimal);
    } catch (const CajaIlegible&) {
        throw;  // the base names the box
    } catch (const plat::RuntimeError&) {
        General::MuestraError("Algún dato no es correcto. Revise el supuesto");
        return false;
    }
    return true;
}
