# The payroll's print calculates again and prints only what it calculated: with EPIG.NOM cut short
# (nomina_imprimir_tras_fallo.d) a month with an illness leave cannot be calculated, and the print,
# asked for at once, fails with the calculation's own message, the screens back with screen 0 in front
# and nothing printed.
open NominaFrm
type NomiNombre Luis
choose NomiMes  3. Marzo
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1200
focus NomiIncidencia(0)
type NomiIncidencia(0) 1
focus NomiFechaInci1(0)
type NomiFechaInci1(0) 10
focus NomiFechaInci2(0)
type NomiFechaInci2(0) 20
focus NomiNombre
set NomiBaseCCAnt 1200
set NomiBaseATEPAnt 1200
set NomiDiasAnt 28
printer nomina.pdf
click NomiBotonPrint
click ImpresionImprime
expect NomiSubtitulo Datos del contrato
click NomiBotonExit
