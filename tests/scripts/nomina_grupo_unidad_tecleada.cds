# Another contribution group changes the unit of the empty lines only: a monthly group's "M", a daily
# group's "D". A line whose amount is typed keeps its unit whichever group comes after it, so "01" 1.200
# "M" is paid 1.200 in the daily group 9 (not 1.200 a day) and "02" 10 "D", typed in group 9, is paid by
# the day in the monthly group 3. A line with a code and no amount is an empty line.
open NominaFrm
type NomiNombre Eva
choose NomiMes  3. Marzo
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1200
focus NomiConcepto(1)
type NomiConcepto(1) 02
focus NomiNombre
expect NomiPeriod(0) M
expect NomiPeriod(1) M
choose NomiCategoria 9. Oficiales de 3ª y especialistas
expect NomiPeriod(0) M
expect NomiImporte(0) 1.200,00
expect NomiPeriod(1) D
expect NomiPeriod(2) D
click NomiSig0
expect NomiSubtitulo Recibo de nóminas del trabajador
print PagaSal(0)
click NomiAnt3
focus NomiImporte(1)
set NomiImporte(1) 10
focus NomiNombre
choose NomiCategoria 3. Jefes administrativos y de taller
expect NomiPeriod(0) M
expect NomiPeriod(1) D
expect NomiPeriod(2) M
click NomiSig0
expect NomiSubtitulo Recibo de nóminas del trabajador
print PagaSal(0)
print PagaSal(1)
click NomiBotonExit
