# The holidays' salary of a settlement is asked for by the day in the daily groups, 8 to 11: over 300 it is
# refused as a monthly figure, group 8's 301 and group 11's 1.200 alike, while group 8 takes 300 and
# group 7, a monthly group, takes 1.200. A refusal keeps the settlement's screen.
open NominaFrm
type NomiNombre Luis
choose NomiMes  3. Marzo
choose NomiCategoria 8. Oficiales de 1ª y 2ª
type NomiFechaBaja 15-03-2005
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 40
focus NomiNombre
click NomiSig0
expect NomiSubtitulo Datos adicionales para el finiquito
focus NomiFVac1
type NomiFVac1 01-01-2005
focus NomiFVac2
type NomiFVac2 31-12-2005
focus NomiFImpVac
set NomiFImpVac 301
focus NomiFDiasVac
type NomiFDiasVac 5
focus NomiFVac1
click NomiSig2
expect NomiSubtitulo Datos adicionales para el finiquito
set NomiFImpVac 300
click NomiSig2
expect NomiSubtitulo Recibo de nóminas del trabajador
click NomiAnt3
click NomiAnt2
choose NomiCategoria 7. Auxiliares administrativos
click NomiSig0
set NomiFImpVac 1200
click NomiSig2
expect NomiSubtitulo Recibo de nóminas del trabajador
click NomiAnt3
click NomiAnt2
choose NomiCategoria 11. Trabajadores menores de 18 años
click NomiSig0
click NomiSig2
expect NomiSubtitulo Datos adicionales para el finiquito
click NomiBotonExit
