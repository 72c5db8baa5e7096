# The save dialog opens in its name box with the offered name selected: a name typed at once
# replaces it, and the case is saved under that name.
open ILTFrm
type Nombre Luisa Ortega
click BotonGraba
focused Nombre
expect Nombre Luisa Ortega
typehere Baja de Luisa
expect Nombre Baja de Luisa
click BotonGrabar
click BotonNuevo
click BotonCarga
choose ListaSupuestos Baja de Luisa
click BotonCargar
expect Nombre Luisa Ortega
click BotonExit
