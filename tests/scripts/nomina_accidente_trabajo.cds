# A month of work accident: contract 100, group 5, March, "01" 1.000 a month, accident from the 20th to
# the 31st, previous bases 1.800 (60,00 a day). The 20th is paid as salary: 20 days worked (666,67) and
# 11 days of benefit at 45,00 (60,00 x 75 %), 495,00; the incidence base counts 30 - 20 days, 600,00.
# TC1: AT/EP 0,63 % and 0,36 % of 666,67 with 0,27 % and 0,54 % of 600,00, 11,46, less the 495,00 of box
# 410: box 499 -483,54. Box 700 adds 299 (4,7 % and 23,6 % of each part: 59,53 + 298,93 = 358,46) and
# 699 (8,65 % of 1.266,67 in five shares: 109,57), -15,51.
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
type NomiBaseCCAnt 1800
focus NomiBaseATEPAnt
type NomiBaseATEPAnt 1800
focus NomiDiasAnt
type NomiDiasAnt 28
focus NomiBaseCCAnt
click NomiSig1
click NomiSig3
expect NomiSubtitulo Datos para el impreso TC/2
expect Tc2(2) 01
expect Tc2(3) 1.266,67
expect Tc2(10) 20
expect Tc2(11) 02
expect Tc2(12) 666,67
expect Tc2(18) 126
expect Tc2(19) 10
expect Tc2(20) 02
expect Tc2(21) 600,00
expect Tc2(22) 03
expect Tc2(24) 11
expect Tc2(25) 495,00
expect Tc2(26) F.Ini.ATEP
expect Tc2(27) 
expect Tc2Tot(1) 1.266,67
expect Tc2Tot(5) 495,00
click NomiSig4
expect NomiSubtitulo Datos para el impreso TC/1
expect tc301(0) 1.266,67
expect tc311(0) 5,82
expect tc312(0) 5,64
expect tc340(0) 11,46
expect tc410(0) 495,00
expect tc499(0) -483,54
expect tc299(0) 358,46
expect tc699(0) 109,57
expect tc700(0) -15,51
# Sick leave from the 1st to the 17th as well: 17 + 11 days of incidence leave 3 worked (100,00), and the
# incidence base counts 27 days, 1.620,00. Its lines share it by the days each counts, and each declares
# them: the sick leave's 17, 1.620,00 x 17 / 27 = 1.020,00, the accident's 30 - 20, what is left, 600,00.
# The sick leave's days 16 and 17 are compensated at 60 % (2 x 36,00) beside its line.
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
expect Tc2(3) 1.720,00
expect Tc2(10) 3
expect Tc2(12) 100,00
expect Tc2(18) 126
expect Tc2(19) 17
expect Tc2(20) 02
expect Tc2(21) 1.020,00
expect Tc2(22) 01
expect Tc2(24) 2
expect Tc2(25) 72,00
expect Tc2(27) 126
expect Tc2(28) 10
expect Tc2(29) 02
expect Tc2(30) 600,00
expect Tc2(31) 03
expect Tc2(33) 11
expect Tc2(34) 495,00
expect Tc2Tot(1) 1.720,00
expect Tc2Tot(4) 72,00
expect Tc2Tot(5) 495,00
click NomiBotonExit
