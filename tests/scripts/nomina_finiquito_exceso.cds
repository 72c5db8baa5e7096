# A settlement with holidays taken in excess: row 3 shows the exact excess that the totals take, the
# settlement extras enter as a line with their withholding, and every total adds up. To the 15th of March,
# two months and 15 days are 75 of the year's 360 thirtieths: extras 1.200 x 75 / 360 = 250, holidays
# 250,00 accrued against 20 days taken (800,00), 550,00 in excess;
# 600,00 + 250,00 = 850,00; 38,10 + 85,00 + 550,00 = 673,10; 850,00 - 673,10 = 176,90.
open NominaFrm
type NomiNombre Luis
choose NomiMes  3. Marzo
type NomiFechaBaja 15-03-2005
type NomiIRPFExtra 10
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1200
focus NomiNombre
click NomiSig0
expect NomiSubtitulo Datos adicionales para el finiquito
focus NomiFVac1
type NomiFVac1 01-01-2005
focus NomiFVac2
type NomiFVac2 31-12-2005
focus NomiFImpVac
type NomiFImpVac 1200
focus NomiFDiasVac
type NomiFDiasVac 20
focus NomiFImporte(0)
type NomiFImporte(0) 1200
focus NomiFVac1
click NomiSig2
expect NomiSubtitulo Recibo de nóminas del trabajador
expect PagaSal(0) 600
expect PagaNoSalarial(0) P.P. Pagas Extras
expect PagaNoSal(0) 250
expect PagaTotalDevengado 850,00
expect PagaSS 38,10
expect PagaIRPF 85,00
expect PagaLblAnticipo 3. Vacaciones disfrutadas
expect PagaAnticipos 550,00
expect PagaTotalADeducir 673,10
expect PagaLiquido 176,90
click NomiBotonExit
