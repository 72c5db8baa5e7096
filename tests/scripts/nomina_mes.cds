# The payroll window: a full month of March entered like a user, the pay slip, saved, a new case, reloaded,
# the TC1, and the pay slip and the short TC2 printed to a PDF.
open NominaFrm
expect NomiSubtitulo Datos del contrato
type NomiNombre Ana Prueba
choose NomiMes  3. Marzo
choose NomiCategoria #2
type NomiNumPagas(0) 1
type NomiPagaExtra(0) 1300
type NomiNumPagas(1) 1
type NomiPagaExtra(1) 1300
type NomiIRPFExtra 10
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1200
focus NomiConcepto(1)
type NomiConcepto(1) 02
focus NomiImporte(1)
set NomiImporte(1) 100
focus NomiNombre
click NomiSig0
expect NomiSubtitulo Recibo de nóminas del trabajador
expect PagaTotalDevengado 1.300,00
expect PagaSS 96,31
expect PagaTotalADeducir 226,31
expect PagaLiquido 1.073,69
click NomiSig3
expect NomiSubtitulo Datos para el impreso TC/2
expect Tc2(2) 00
click NomiBotonGraba
set Nombre Ana Prueba
click BotonGrabar
click NomiBotonNuevo
expect NomiNombre 
click NomiBotonCarga
choose ListaSupuestos Ana Prueba
click BotonCargar
expect NomiNombre Ana Prueba
expect NomiPagaExtra(0) 1.300,00
click NomiSig0
expect PagaLiquido 1.073,69
click NomiSig3
click NomiSig4
expect NomiSubtitulo Datos para el impreso TC/1
expect tc700(0) 575,43
printer nomina.pdf
click NomiBotonPrint
type DatosEmpresa Talleres Prueba
click ImpresionImprime
click NomiBotonPrint
click ImpresionOpciones(1)
click ImpresionImprime
click NomiBotonExit
