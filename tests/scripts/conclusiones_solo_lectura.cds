# The conclusions box holds what the calculation wrote: the user can read and copy it, not change it.
# Survivors: the calculation leaves the focus in the box, and what is typed there goes nowhere.
open MuerteFrm
type MuerteNombre Luis Martín Ortega
set MuerteFechaMuerte 10-05-2005
choose MuerteCausa Accidente de trabajo
click MuerteDejaViuda
type MuerteEdadViuda 45
type MuerteHijos 2
type MuerteUltimaBase 24000
focus MuerteFamiliares
click MuerteSig0
focused MuerteConclusion
typehere 557,857
key MuerteConclusion 8
print MuerteConclusion
click BotonExit
# Temporary incapacity: the box clicked and typed over.
open ILTFrm
type Nombre Ana Pérez
choose DM Mensual
focus fAlta
set fAlta 01-01-2005
focus f1
set f1 10-06-2005
focus f2
set f2 09-07-2005
type Bccant 1200
click Siguiente
type Conclusion CONCLUSIONES A MI GUSTO
key Conclusion 13
print Conclusion
click BotonExit
