# A month that needs five TC2 lines: a bonused contract (150V) on partial unemployment (coefficient 0,5,
# six-month average 1.200) with overtime and a sick leave from the 20th. Base 01; base 02 with the bonus
# 07 beside it; the partial-unemployment benefit 09; overtime 11; the sick days' base 02 under epigraph
# 126. The grid grows by a line to show them all, the totals add them all, and the month prints its pay
# slip and its TC2. Without the overtime the month needs four lines again, the sick days' on the fourth.
open NominaFrm
type NomiNombre Eva
choose NomiMes  3. Marzo
choose TipoContrato 150 Indefinido a tiempo completo bonificado (fomento de empleo)
choose NomiContrato 150V Renta activa de inserción, hasta 45 años
set NomiFechaAlta 01-02-2005
type NomiDesempleo 0,5
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1000
focus NomiConcepto(1)
type NomiConcepto(1) HN
focus NomiImporte(1)
set NomiImporte(1) 100
focus NomiIncidencia(0)
type NomiIncidencia(0) 1
focus NomiFechaInci1(0)
type NomiFechaInci1(0) 20
focus NomiFechaInci2(0)
type NomiFechaInci2(0) 31
focus NomiNombre
click NomiSig0
focus NomiPromedio6Meses
type NomiPromedio6Meses 1200
focus NomiBaseCCAnt
type NomiBaseCCAnt 1000
focus NomiBaseATEPAnt
type NomiBaseATEPAnt 1000
focus NomiDiasAnt
type NomiDiasAnt 30
focus NomiPromedio6Meses
click NomiSig1
expect NomiSubtitulo Recibo de nóminas del trabajador
expect PagaTotalDevengado 1.016,65
expect PagaSS 62,05
expect PagaLiquido 954,60
click NomiSig3
expect NomiSubtitulo Datos para el impreso TC/2
expect Tc2(0) 
expect Tc2(1) 30
expect Tc2(2) 01
expect Tc2(3) 500,00
expect Tc2(36) 5
expect Tc2(5) 150
expect Tc2(9) 113
expect Tc2(10) 19
expect Tc2(11) 02
expect Tc2(12) 733,33
expect Tc2(13) 07
expect Tc2(16) 76,70
expect Tc2(17) F.Bonif.
expect Tc2(18) 113
expect Tc2(22) 09
expect Tc2(25) 420,00
expect Tc2(27) 
expect Tc2(29) 11
expect Tc2(30) 100,00
# The fifth line: members 40 to 49.
expect Tc2(40) 126
expect Tc2(41) 11
expect Tc2(42) 02
expect Tc2(43) 366,63
expect Tc2(49) 
expect Tc2(45) 
expect Tc2Tot(0) 500,00
expect Tc2Tot(1) 1.099,96
expect Tc2Tot(3) 100,00
expect Tc2Tot(4) 
expect Tc2Tot(7) 76,70
expect Tc2Tot(8) 420,00
printer nomina.pdf
click NomiBotonPrint
click ImpresionImprime
click NomiBotonPrint
click ImpresionOpciones(1)
click ImpresionImprime
click NomiAnt4
click NomiAnt3
click NomiAnt1
set NomiImporte(1) 0
click NomiSig0
click NomiSig1
click NomiSig3
expect Tc2(22) 09
expect Tc2(27) 126
expect Tc2(29) 02
expect Tc2(30) 366,63
expect Tc2Tot(1) 999,96
expect Tc2Tot(3) 
click NomiBotonExit
