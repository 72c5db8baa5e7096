# The examples shipped as records 1 and 2 of muerte.nom.
# 1: a retired man dies of a common illness; his widow is 72 and his pension was granted in 1998.
# 2: a worker in the general scheme dies of a common illness, leaving a widow of 41 with family burdens
#    and two children under 18; 24 months of bases chosen within the last 15 years add up to 36.400 €.
open MuerteFrm
type MuerteNombre Antonio Ruiz Cabello
set MuerteFechaMuerte 14-02-2005
choose MuerteSituacion Pensionista por jubilación
set MuerteFechaPension 01-07-1998
click MuerteDejaViuda
type MuerteEdadViuda 72
type MuerteUltimaBase 1150
focus MuerteNombre
click MuerteSig0
print MuerteConclusion
click MuerteAnt1
click BotonGraba
set Nombre Ejemplo: viudedad de un pensionista de jubilación
click BotonGrabar
click BotonNuevo
type MuerteNombre Carmen Navarro Gil
set MuerteFechaMuerte 20-04-2005
click MuerteDejaViuda
type MuerteEdadViuda 41
click MuerteHayCargas
type MuerteHijos 2
type MuerteUltimaBase 36400
type MuertePerDesde(0) 01-09-1990
type MuertePerHasta(0) 31-03-2005
type MuertePerEmpresa(0) Construcciones del Ebro, S.A.
focus MuerteNombre
click MuerteSig0
print MuerteConclusion
click MuerteAnt1
click BotonGraba
set Nombre Ejemplo: viudedad y orfandad de un trabajador en alta
click BotonGrabar
click BotonExit
