# The example shipped as record 1 of nocont.nom: a retirement pension for a person over 65 living
# alone without income.
open NoConFrm
type Nombre María López García
set FechaNac 12-03-1938
type Estancia 30
type NumMiembros 1
type NumBenef 1
type Renta 0
type RenBene 0
type RGlobal 0
click JubiSig0
click JubiBotonGraba
set Nombre Ejemplo: jubilación no contributiva, persona sola sin ingresos
click BotonGrabar
click JubiBotonExit
