# The payroll's arrows check the boxes of the screens they leave with each box's own check and message,
# also a value typed and not left: a termination date outside the payroll month, an incidence day past
# the month's end, an age under 16, a negative concept amount, holidays taken out of range. A box the
# case does not read is not checked: the settlement's boxes without a termination date, the holiday
# period without a holiday salary.
open NominaFrm
type NomiNombre Luis
choose NomiMes  3. Marzo
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1200
focus NomiFechaBaja
type NomiFechaBaja 15-04-2005
click NomiSig0
expect NomiSubtitulo Datos del contrato
focused NomiFechaBaja
expect NomiFechaBaja 
focus NomiIncidencia(0)
type NomiIncidencia(0) 4
focus NomiFechaInci1(0)
type NomiFechaInci1(0) 45
click NomiSig0
expect NomiSubtitulo Datos del contrato
focused NomiFechaInci1(0)
print NomiFechaInci1(0)
set NomiFechaInci1(0) 10
focus NomiFechaInci2(0)
type NomiFechaInci2(0) 20
focus NomiEdad
set NomiEdad 15
click NomiSig0
expect NomiSubtitulo Datos del contrato
focused NomiEdad
set NomiEdad 40
focus NomiImporte(0)
set NomiImporte(0) -5
click NomiSig0
expect NomiSubtitulo Datos del contrato
focused NomiImporte(0)
set NomiImporte(0) 1200
focus NomiFechaBaja
type NomiFechaBaja 15-03-2005
focus NomiNombre
click NomiSig0
expect NomiSubtitulo Datos adicionales para el finiquito
focused NomiFVac1
expect NomiFVac2 
focus NomiFDiasVac
type NomiFDiasVac 150
click NomiSig2
expect NomiSubtitulo Datos adicionales para el finiquito
focused NomiFDiasVac
set NomiFDiasVac 5
click NomiSig2
expect NomiSubtitulo Recibo de nóminas del trabajador
print PagaLiquido
click NomiAnt3
set NomiFDiasVac 150
click NomiAnt2
expect NomiSubtitulo Datos del contrato
focus NomiFechaBaja
set NomiFechaBaja 
focus NomiNombre
click NomiSig0
expect NomiSubtitulo Recibo de nóminas del trabajador
print PagaLiquido
click NomiBotonExit
