# An incidence of one day, its last day typed as its first, is taken on leaving the end box with no
# message, and the month counts that day: sick on Monday 11 April, 1.500 "M" of group 5, is 29 days
# worked, 1.450, and one day of IT under epigraph 126 on the TC2. Only an end before the start brings the
# message, and the end is set to the start.
open NominaFrm
type NomiNombre Eva
choose NomiMes  4. Abril
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1500
focus NomiIncidencia(0)
type NomiIncidencia(0) 1
focus NomiFechaInci1(0)
type NomiFechaInci1(0) 11
focus NomiFechaInci2(0)
type NomiFechaInci2(0) 11
focus NomiNombre
expect NomiFechaInci2(0) 11
click NomiSig0
expect NomiSubtitulo Datos adicionales para diversas contingencias
focus NomiBaseCCAnt
type NomiBaseCCAnt 1500
focus NomiBaseATEPAnt
type NomiBaseATEPAnt 1500
focus NomiDiasAnt
type NomiDiasAnt 30
focus NomiBaseCCAnt
click NomiSig1
expect NomiSubtitulo Recibo de nóminas del trabajador
print PagaSal(0)
click NomiSig3
expect NomiSubtitulo Datos para el impreso TC/2
print Tc2(1)
print Tc2(18)
print Tc2(19)
click NomiAnt4
click NomiAnt3
click NomiAnt1
# The end before the start: the message, and the end becomes the start.
focus NomiFechaInci2(0)
type NomiFechaInci2(0) 10
focus NomiNombre
print NomiFechaInci2(0)
click NomiBotonExit
