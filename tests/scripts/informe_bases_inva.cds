# The bases a report lists are the bases typed, under their months, and a loaded case prints what it
# printed when typed. Medical report on 15-06-2004, common illness, one period from 01-01-1980 to
# 31-03-2004. As absolute disability 1500 is typed under may/2004 (copied down to ene/2004) and 1400
# under dic/2003 (copied down to ene/2003): its report lists each under its month. Back on the data
# screen, the partial degree, which uses no monthly bases: its report lists none. Each case is saved,
# then loaded in a new window and printed again.
open InvaFrm
type InvaNombre Bases y parcial
set InvaFechaNac 01-01-1950
set InvaFechaInv 15-06-2004
choose InvaInvalidez Incapacidad Permanente absoluta para todo trabajo
choose InvaCausa Enfermedad Común
type InvaPerDesde(0) 01-01-1980
focus InvaPerHasta(0)
set InvaPerHasta(0) 31-03-2004
focus InvaNombre
click InvaSig0
expect InvaLblBase(1) may/2004
expect InvaLblBase(6) dic/2003
type InvaBase(1) 1500
type InvaBase(6) 1400
click InvaSig1
expect InvaBase(5) 1500
expect InvaBase(17) 1400
expect InvaBase(18) 0
click InvaSig2
print InvaConclusion
printer absoluta_tecleada.pdf
click BotonPrint
click BotonGraba
set Nombre Absoluta con bases
click BotonGrabar
click InvaAnt3
click InvaAnt2
click InvaAnt1
choose InvaInvalidez Incapacidad Permanente parcial para la profesión habitual
type InvaUltimaBase 50
click InvaSig0
print InvaConclusion
printer parcial_tecleada.pdf
click BotonPrint
click BotonGraba
set Nombre Parcial tras bases
click BotonGrabar
click BotonExit
open InvaFrm
click BotonCarga
choose ListaSupuestos Parcial tras bases
click BotonCargar
click InvaSig0
print InvaConclusion
printer parcial_cargada.pdf
click BotonPrint
click BotonExit
open InvaFrm
click BotonCarga
choose ListaSupuestos Absoluta con bases
click BotonCargar
click InvaSig0
click InvaSig1
click InvaSig2
print InvaConclusion
printer absoluta_cargada.pdf
click BotonPrint
click BotonExit
