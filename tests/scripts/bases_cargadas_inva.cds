# A loaded case keeps its bases: April 2001 (box 49) at 1.000 and January to March 2001 (boxes 50 to 52)
# at 2.000, typed in that order so the copy of April into its older months is typed over. Saved, a new
# case, loaded, then walked: each bases screen puts the focus in its first box and the arrow finishes it,
# a Tab passes through boxes 49 to 52, and the screens are walked back and forward again. Nothing typed,
# nothing copied: the boxes and the regulatory base stay as saved.
open InvaFrm
type InvaNombre Bases de 2001
set InvaFechaNac 01-01-1950
set InvaFechaInv 01-05-2005
choose InvaInvalidez Incapacidad Permanente absoluta para todo trabajo
choose InvaCausa Enfermedad Común
type InvaPerDesde(0) 01-01-1975
focus InvaPerHasta(0)
set InvaPerHasta(0) 01-05-2005
focus InvaNombre
click InvaSig0
expect InvaSubtitulo Bases de cotización de los últimos 96 meses (1)
click InvaSig1
expect InvaLblBase(49) abr/2001
expect InvaLblBase(52) ene/2001
type InvaBase(49) 1000
expect InvaBase(50) 0
type InvaBase(50) 2000
expect InvaBase(51) 1000
click InvaSig2
expect InvaBase(52) 2000
print InvaConclusion
click BotonGraba
click BotonGrabar
click BotonNuevo
click BotonCarga
choose ListaSupuestos Bases de 2001
click BotonCargar
click InvaSig0
click InvaSig1
focused InvaBase(49)
tab
tab
tab
tab
focused InvaBase(53)
click InvaSig2
print InvaConclusion
click InvaAnt3
click InvaAnt2
click InvaAnt1
click InvaSig0
click InvaSig1
click InvaSig2
expect InvaBase(49) 1000
expect InvaBase(50) 2000
expect InvaBase(51) 2000
expect InvaBase(52) 2000
print InvaConclusion
click BotonExit
