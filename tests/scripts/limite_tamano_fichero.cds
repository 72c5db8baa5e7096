# A file-size limit on the machine (ulimit -f, 512-byte blocks): the save that would take ILT.nom past
# it is refused as a full disk, and the program goes on with the file as it was.
# ulimit -f 1
open ILTFrm
set Nombre Ana Uno
click BotonGraba
click BotonGrabar
set Nombre Ana Dos
click BotonGraba
click BotonGrabar
click BotonNuevo
click BotonCarga
choose ListaSupuestos Ana Uno
click BotonCargar
print Nombre
click BotonExit
