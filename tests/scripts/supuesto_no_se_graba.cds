# A value the load would refuse, typed and saved without leaving its box, is refused by its box as
# leaving it would; set from code past the box's check, the save refuses it with the field's message and
# nothing is written; corrected, the case is saved and loads.
open RetIrpfFrm
type Nombre Año largo
type AñoNacimiento 19700
click BotonGraba
set AñoNacimiento 1970
focus Nombre
set AñoNacimiento 19700
click BotonGraba
click BotonGrabar
set AñoNacimiento 
type AñoNacimiento 1970
click BotonGraba
click BotonGrabar
click BotonNuevo
click BotonCarga
choose ListaSupuestos Año largo
click BotonCargar
print AñoNacimiento
click BotonExit
# A count past what its stored byte holds, over a saved case: refused by its box, and set past it, by
# the save with the box's caption before the overwrite question, the focus going into it, and the saved
# case loads as it was.
open MuerteFrm
type MuerteNombre Hijos
type MuerteHijos 2
click BotonGraba
click BotonGrabar
set MuerteHijos 
type MuerteHijos 256
click BotonGraba
set MuerteHijos 2
focus MuerteNombre
set MuerteHijos 256
click BotonGraba
choose ListaSupuestos Hijos
click BotonGrabar
focused MuerteHijos
click BotonNuevo
click BotonCarga
choose ListaSupuestos Hijos
click BotonCargar
print MuerteHijos
click BotonExit
