# A refusal names the box it refuses, with that box's own limits or reason, once, and the focus goes
# into it.
# Incapacity: an emptied base is refused on the arrow as one left at 0, with the least it takes, the focus in it.
open ILTFrm
type Nombre Marta Ruiz
focus fAlta
set fAlta 01-01-2000
focus Nombre
set Bccant 
click Siguiente
expect Subtitulo Datos del solicitante
focused Bccant
click BotonExit
# The save names an emptied box by its caption, and tells no limits it does not have.
open InvaFrm
type InvaNombre Pedro Gómez
set InvaBase(1) 
click BotonGraba
set Nombre Base vacía
click BotonGrabar
click BotonExit
open RetIrpfFrm
type Nombre Ana Gil
set RetribucionAcumulada 
click BotonGraba
set Nombre Ingresos vacíos
click BotonGrabar
click BotonExit
open MaterFrm
type Nombre Eva Sanz
set ptp 
click BotonGraba
set Nombre Jornada vacía
click BotonGrabar
click BotonExit
# The save's refusal puts the focus in the box it names.
open InvaFrm
type InvaNombre Pedro Gómez
set InvaBase(1) 
click BotonGraba
set Nombre Base vacía
click BotonGrabar
focused InvaBase(1)
click BotonExit
# Payroll: an emptied settlement amount, the arrow that calculates clicked, is named by its row's concept
# on the settlement screen, with the focus in it, which shows it for editing; an emptied holiday salary,
# saved, is named by its caption.
open NominaFrm
type NomiNombre Luis
choose NomiMes  3. Marzo
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1200
focus NomiFechaBaja
type NomiFechaBaja 15-03-2005
focus NomiNombre
click NomiSig0
set NomiFImporte(1) 
click NomiSig2
expect NomiSubtitulo Datos adicionales para el finiquito
focused NomiFImporte(1)
print NomiFImporte(1)
focus NomiFDiasVac
set NomiFImpVac 
click NomiBotonGraba
set Nombre Vacaciones vacías
click BotonGrabar
expect NomiSubtitulo Datos adicionales para el finiquito
focused NomiFImpVac
click NomiBotonExit
# Survivors: part-time hours past a full-time year's are refused by their box, with its range, before
# the save shows its dialog.
open MuerteFrm
type MuerteNombre Rosa Vidal
choose MuerteSituacion Alta en R.G. Contrato a Tiempo Parcial
type HorasTP 99999999999
click BotonGraba
focused HorasTP
click BotonExit
