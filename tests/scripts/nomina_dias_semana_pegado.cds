# A weekly pattern pasted into its box is checked on leaving the box as typed letters are: lower case becomes
# capitals, and a letter outside L, M, W, J, V, S, D or a day's letter twice is refused with the box's message,
# the text put back as it was before the paste and the focus in the box, on leaving it by a click elsewhere or
# by the arrow. The blanks around a paste are dropped on leaving the box before its letters are counted, and
# past the week's seven letters the rest is cut.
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
# More letters than the week's seven: on leaving the box the first seven stay, here the rest of the week
# before "LMW".
set NomiDiasSemana 
set NomiDiasSemana LMW
paste NomiDiasSemana jvsdlmw
expect NomiDiasSemana jvsdlmwLMW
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
# The whole week pasted after a blank, as a spreadsheet's cell brings it, keeps its Sunday. On the 30 days of
# April, 5 of them sick, the month pays 600 / 30 x 25 = 500,00, and the sick Thursday 14 and Friday 15, days 4
# and 5 of the leave, 2 x 53,57 x 60 % = 64,28. The bases are 500 + 83,33 of extras (100 x 25 / 30) and 5 x
# 53,57 = 267,85, 851,18 in all; the worker pays 4,70 % of each part, 27,42 + 12,59, 1,55 % 13,19 and 0,10 %
# 0,85: 54,05, and the net is 564,28 - 54,05 = 510,23. Cut to "LMWJVS" before its blank was dropped, the
# month paid 484,62 and its net was 495,99.
click NomiAnt3
expect NomiSubtitulo Datos adicionales para diversas contingencias
set NomiDiasSemana 
paste NomiDiasSemana  lmwjvsd
expect NomiDiasSemana  lmwjvsd
focus NomiDiasAnt
expect NomiDiasSemana LMWJVSD
click NomiSig1
expect NomiSubtitulo Recibo de nóminas del trabajador
expect PagaSal(0) 500
expect PagaLiquido 510,23
click NomiBotonExit
