# A payroll text typed and saved without leaving its box is refused by its box as leaving it would.
# Set from code past the boxes' checks, the texts save and load as stored: a termination date that is
# no date, an incidence day past the month, a holiday start the date pickers cannot show.
open NominaFrm
type NomiNombre Cese imposible
type NomiFechaBaja 31-02-2005
click NomiBotonGraba
set NomiFechaBaja 
focus NomiNombre
set NomiFechaBaja 31-02-2005
click NomiBotonGraba
click BotonGrabar
click NomiBotonNuevo
type NomiNombre Incidencia larga
set NomiIncidencia(0) 3
set NomiFechaInci1(0) 45
click NomiBotonGraba
click BotonGrabar
click NomiBotonNuevo
type NomiNombre Vacaciones antiguas
choose NomiMes  6. Junio
type NomiFechaBaja 30-06-2005
click NomiSig0
expect NomiSubtitulo Datos adicionales para el finiquito
focus NomiFConcepto(0)
set NomiFVac1 01-01-1075
click NomiBotonGraba
click BotonGrabar
click NomiBotonNuevo
click NomiBotonCarga
choose ListaSupuestos Cese imposible
click BotonCargar
print NomiFechaBaja
click NomiBotonCarga
choose ListaSupuestos Incidencia larga
click BotonCargar
print NomiFechaInci1(0)
click NomiBotonCarga
choose ListaSupuestos Vacaciones antiguas
click BotonCargar
print NomiFVac1
click NomiBotonExit
