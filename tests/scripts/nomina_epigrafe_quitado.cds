# A case saved with epigraph 200, whose line is no longer in EPIG.NOM (the case in
# nomina_epigrafe_quitado.d): loading it names the missing epigraph and leaves the window as it was. A
# case saved without an epigraph (blank code) loads with none chosen, its calculation says so, and it
# saves and loads again as it is.
open NominaFrm
type NomiNombre Luis
click NomiBotonCarga
choose ListaSupuestos Epígrafe quitado
click BotonCargar
expect NomiNombre Luis
expect NomiEpigrafe 113-Empleados de oficina en general
click NomiBotonCarga
choose ListaSupuestos Sin epígrafe
click BotonCargar
expect NomiNombre Sin epígrafe
expect NomiEpigrafe 
click NomiSig0
print NomiSubtitulo
set NomiNombre Sin epígrafe otra vez
click NomiBotonGraba
set Nombre Sin epígrafe otra vez
click BotonGrabar
click NomiBotonCarga
choose ListaSupuestos Sin epígrafe otra vez
click BotonCargar
expect NomiNombre Sin epígrafe otra vez
expect NomiEpigrafe 
click NomiBotonExit
