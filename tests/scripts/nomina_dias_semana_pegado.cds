# A weekly pattern pasted into its box is checked on leaving the box as typed letters are: lower case becomes
# capitals, and a letter outside L, M, W, J, V, S, D or a day's letter twice is refused with the box's message,
# the text put back as it was before the paste and the focus in the box, on leaving it by a click elsewhere or
# by the arrow. A paste longer than the box's seven letters is cut where the box ends.
# The case of nomina_dias_semana: contract 200, group 5, April, 600 a month, two extras of 600, sick leave from
# the 11th to the 15th, a previous base of 1.500 over 28 days. On the pattern "LMW" (12 days of April, 3 of them
# sick) the month pays 600 / 12 x 9 = 450, its common base is 450 + 75 of extras (the 100 of a month over 9
# of its 12 pattern days) + 160,71 of the 3 sick days (1.500 / 28 = 53,57 x 3) = 685,71, and the TC2 declares the
# 160,71 on its incapacity line "126". Taken as pasted, "lmw" matched no day: 500, 583,33 and no such line.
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
# Lower case pasted into the emptied box: capitals on leaving it.
set NomiDiasSemana 
paste NomiDiasSemana lmw
expect NomiDiasSemana lmw
focus NomiDiasAnt
expect NomiDiasSemana LMW
# A letter of no day, a day twice, the whole pattern twice: each refused, the box empty again as before the paste.
focus NomiDiasSemana
set NomiDiasSemana 
paste NomiDiasSemana abc
focus NomiDiasAnt
expect NomiDiasSemana 
focused NomiDiasSemana
paste NomiDiasSemana LMWX
focus NomiDiasAnt
expect NomiDiasSemana 
focused NomiDiasSemana
paste NomiDiasSemana LMWLMWJ
expect NomiDiasSemana LMWLMWJ
focus NomiDiasAnt
expect NomiDiasSemana 
focused NomiDiasSemana
# Pasted before "LMW", a day again: "LMW" back. The arrow finishes the box first: refused, the window stays.
set NomiDiasSemana LMW
paste NomiDiasSemana w
expect NomiDiasSemana wLMW
click NomiSig1
expect NomiSubtitulo Datos adicionales para diversas contingencias
expect NomiDiasSemana LMW
focused NomiDiasSemana
# More letters than the box holds: the paste stops at the seventh, and the rest of the week is taken.
set NomiDiasSemana 
set NomiDiasSemana LMW
paste NomiDiasSemana jvsdlmw
expect NomiDiasSemana jvsdLMW
focus NomiDiasAnt
expect NomiDiasSemana JVSDLMW
# Back to "LMW" from code, for the figures below.
set NomiDiasSemana LMW
# Nothing else of the case has moved.
expect NomiBaseCCAnt 1500,00
expect NomiBaseATEPAnt 1500,00
expect NomiDiasAnt 28
expect NomiNombre Ana Prueba
expect NomiImporte(0) 600,00
click NomiSig1
expect NomiSubtitulo Recibo de nóminas del trabajador
expect PagaSal(0) 450
expect Tc2(18) 126
expect Tc2(21) 160,71
print PagaPorCC
click NomiBotonExit
