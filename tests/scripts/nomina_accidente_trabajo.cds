# A month of work accident: contract 100, group 5, March, "01" 1.000 a month, accident from the 20th to
# the 31st, previous bases 1.000 (33,33 a day). The 20th is paid as salary: 20 days worked (666,67) and
# 11 days of benefit at 25,00 (33,33 x 75 %), 275,00; the incidence base counts 30 - 20 days, 333,30.
# TC1: AT/EP 0,63 % and 0,36 % of 666,67 with 0,27 % and 0,54 % of 333,30, 9,30, less the 275,00 of box
# 410: box 499 -265,70. Box 700 adds 299 (4,7 % and 23,6 % of each part: 47,00 + 235,99 = 282,99) and
# 699 (8,65 % of 999,97 in five shares: 86,50), 103,79.
# TC2: the accident days' line of epigraph 126 carries the whole incidence base under key 02, with the
# benefit's 11 days and amount under key 03 beside it.
open NominaFrm
type NomiNombre Juan
choose NomiMes  3. Marzo
choose NomiCategoria #4
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1000
focus NomiIncidencia(1)
type NomiIncidencia(1) 2
focus NomiFechaInci1(1)
type NomiFechaInci1(1) 20
focus NomiFechaInci2(1)
type NomiFechaInci2(1) 31
focus NomiNombre
click NomiSig0
focus NomiBaseCCAnt
type NomiBaseCCAnt 1000
focus NomiBaseATEPAnt
type NomiBaseATEPAnt 1000
focus NomiDiasAnt
type NomiDiasAnt 28
focus NomiBaseCCAnt
click NomiSig1
click NomiSig3
expect NomiSubtitulo Datos para el impreso TC/2
expect Tc2(2) 01
expect Tc2(3) 999,97
expect Tc2(10) 20
expect Tc2(11) 02
expect Tc2(12) 666,67
expect Tc2(18) 126
expect Tc2(19) 10
expect Tc2(20) 02
expect Tc2(21) 333,30
expect Tc2(22) 03
expect Tc2(24) 11
expect Tc2(25) 275,00
expect Tc2(26) F.Ini.ATEP
expect Tc2(27) 
expect Tc2Tot(1) 999,97
expect Tc2Tot(5) 275,00
click NomiSig4
expect NomiSubtitulo Datos para el impreso TC/1
expect tc301(0) 999,97
expect tc311(0) 5,10
expect tc312(0) 4,20
expect tc340(0) 9,30
expect tc410(0) 275,00
expect tc499(0) -265,70
expect tc299(0) 282,99
expect tc699(0) 86,50
expect tc700(0) 103,79
# Sick leave from the 1st to the 17th as well: 17 + 11 days of incidence leave 3 worked (100,00), and the
# incidence base counts 27 days, 899,91. Its lines share it by the days that weigh: the sick leave's days
# 4 to 15 (12; days 1 to 3 and 16 to 20 weigh nothing) against the accident's 11, 469,52 and 430,39. The
# sick leave's days 16 and 17 are compensated at 60 % (2 x 20,00) beside its line.
click NomiAnt5
click NomiAnt4
click NomiAnt3
click NomiAnt1
focus NomiIncidencia(0)
type NomiIncidencia(0) 1
focus NomiFechaInci1(0)
type NomiFechaInci1(0) 1
focus NomiFechaInci2(0)
type NomiFechaInci2(0) 17
focus NomiNombre
click NomiSig0
click NomiSig1
click NomiSig3
expect Tc2(3) 999,91
expect Tc2(10) 3
expect Tc2(12) 100,00
expect Tc2(18) 126
expect Tc2(19) 27
expect Tc2(20) 02
expect Tc2(21) 469,52
expect Tc2(22) 01
expect Tc2(24) 2
expect Tc2(25) 40,00
expect Tc2(27) 126
expect Tc2(29) 02
expect Tc2(30) 430,39
expect Tc2(31) 03
expect Tc2(33) 11
expect Tc2(34) 275,00
expect Tc2Tot(1) 999,91
expect Tc2Tot(4) 40,00
expect Tc2Tot(5) 275,00
click NomiBotonExit
