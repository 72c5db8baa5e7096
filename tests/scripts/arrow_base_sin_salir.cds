# A base typed on the last bases screen is copied into the older months of its year when its box is
# left; the arrow that goes on to the conclusions leaves it first, so the copies count.
open PensionFrm
type JubiNombre Ana Pérez
set JubiFechaNac 10-01-1940
type JubiPerDesde(0) 01-01-1965
focus JubiPerHasta(0)
type JubiPerHasta(0) 31-05-2005
focus JubiNombre
click JubiSig0
type JubiBase(1) 1000
click JubiSig1
click JubiSig2
click JubiSig3
expect JubiSubtitulo Bases de cotización de los últimos 180  meses (4)
type JubiBase(145) 1500
click JubiSig4
expect JubiSubtitulo CONCLUSIONES SOBRE LA PENSIÓN DE JUBILACIÓN
expect JubiBase(146) 1500
print JubiConclusion
click BotonExit
open InvaFrm
type InvaNombre Pedro Gómez
set InvaFechaNac 01-01-1960
set InvaFechaInv 01-06-2005
choose InvaInvalidez Incapacidad Permanente absoluta para todo trabajo
choose InvaCausa Enfermedad Común
type InvaPerDesde(0) 01-01-1980
focus InvaPerHasta(0)
type InvaPerHasta(0) 31-05-2005
focus InvaNombre
click InvaSig0
type InvaBase(1) 1000
click InvaSig1
expect InvaSubtitulo Bases de cotización de los últimos 77 meses (2)
type InvaBase(49) 1500
click InvaSig2
expect InvaSubtitulo CONCLUSIONES SOBRE LA PENSIÓN DE INCAPACIDAD PERMANENTE
expect InvaBase(50) 1500
print InvaConclusion
click BotonExit
