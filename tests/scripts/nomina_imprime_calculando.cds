# The payroll's print calculates again and prints: a payroll typed and printed at once prints, and so
# does one loaded and printed, with no calculation asked for first.
open NominaFrm
type NomiNombre Ana Prueba
choose NomiMes  3. Marzo
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1200
focus NomiNombre
printer nomina.pdf
click NomiBotonPrint
click ImpresionImprime
expect NomiSubtitulo Datos del contrato
click NomiBotonGraba
set Nombre Ana Prueba
click BotonGrabar
click NomiBotonExit
open NominaFrm
click NomiBotonCarga
choose ListaSupuestos Ana Prueba
click BotonCargar
expect NomiNombre Ana Prueba
click NomiBotonPrint
click ImpresionImprime
expect PagaLiquido 1.123,80
click NomiBotonExit
