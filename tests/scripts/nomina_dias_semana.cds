# The weekly pattern of a part-time contract as a clerk types it: letters become capitals as they are typed,
# each day's letter goes in once and the box holds the seven days at most; another letter, or one typed
# again, is refused with a message that names the box and its letters, and the case keeps all it holds.
# Contract 200, group 5, April, 600 a month, two extras of 600, sick leave from the 11th to the 15th, a
# previous base of 1.500 over 28 days: on the pattern "LMW" (12 days of April, 3 of them sick) the month
# pays 600 / 12 x 9 = 450, and its common base is 450 + 75 of extras (the 100 of a month over 9 of its 12
# pattern days) + 160,71 of the 3 sick days (1.500 / 28 = 53,57 x 3) = 685,71.
open NominaFrm
type NomiNombre Ana Prueba
choose NomiMes  4. Abril
choose NomiCategoria #4
choose TipoContrato 200 Indefinido ordinario a tiempo parcial
type NomiNumPagas(0) 1
type NomiPagaExtra(0) 600
type NomiNumPagas(1) 1
type NomiPagaExtra(1) 600
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 600
focus NomiIncidencia(0)
type NomiIncidencia(0) 1
focus NomiFechaInci1(0)
type NomiFechaInci1(0) 11
focus NomiFechaInci2(0)
type NomiFechaInci2(0) 15
focus NomiNombre
click NomiSig0
expect NomiSubtitulo Datos adicionales para diversas contingencias
focus NomiBaseCCAnt
type NomiBaseCCAnt 1500
focus NomiBaseATEPAnt
type NomiBaseATEPAnt 1500
focus NomiDiasAnt
type NomiDiasAnt 28
# The whole week, as a new case has it: a letter more repeats a day.
type NomiDiasSemana L
expect NomiDiasSemana LMWJVSD
focused NomiDiasSemana
set NomiDiasSemana 
type NomiDiasSemana lmw
expect NomiDiasSemana LMW
type NomiDiasSemana x
type NomiDiasSemana m
expect NomiDiasSemana LMW
focused NomiDiasSemana
type NomiDiasSemana jvsd
expect NomiDiasSemana LMWJVSD
type NomiDiasSemana s
key NomiDiasSemana 8
key NomiDiasSemana 8
key NomiDiasSemana 8
key NomiDiasSemana 8
expect NomiDiasSemana LMW
# Nothing else of the case has moved.
expect NomiBaseCCAnt 1500,00
expect NomiBaseATEPAnt 1500,00
expect NomiDiasAnt 28
expect NomiNombre Ana Prueba
expect NomiImporte(0) 600,00
click NomiSig1
expect NomiSubtitulo Recibo de nóminas del trabajador
expect PagaSal(0) 450
print PagaPorCC
click NomiBotonExit
