# A refusal names the box it refuses, with that box's own limits or reason, once, and the focus goes
# into it.
# Incapacity: an emptied amount is refused on the arrow with its limits, the focus in it.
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
