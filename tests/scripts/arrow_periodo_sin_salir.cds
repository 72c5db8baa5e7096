# A period row still holding the focus when the arrow is clicked is checked as leaving it would check
# it, before anything is calculated: an end before its start is refused with its own message, the end
# takes the start and the focus stays in it; the arrow, clicked again, counts the corrected row.
open MuerteFrm
type MuerteNombre Ana Ruiz
type MuerteUltimaBase 28000
type MuertePerDesde(0) 01-01-1990
focus MuertePerHasta(0)
type MuertePerHasta(0) 31-12-2004
type MuertePerDesde(1) 01-01-2005
focus MuertePerHasta(1)
type MuertePerHasta(1) 01-01-2001
click MuerteSig0
expect MuerteSubtitulo Datos del solicitante
expect MuertePerHasta(1) 01-01-2005
print MuerteConclusion
click MuerteSig0
expect MuerteSubtitulo CONCLUSIONES SOBRE LA PENSIÓN
print MuerteConclusion
click BotonExit
# Disability, partial from a common illness: the row refused, then 1828 days counted.
open InvaFrm
type InvaNombre Pedro Gómez
set InvaFechaNac 01-01-1960
set InvaFechaInv 01-06-2005
choose InvaCausa Enfermedad Común
type InvaUltimaBase 1800
type InvaPerDesde(0) 01-01-2000
focus InvaPerHasta(0)
type InvaPerHasta(0) 31-12-2004
type InvaPerDesde(1) 01-01-2005
focus InvaPerHasta(1)
type InvaPerHasta(1) 01-01-2004
click InvaSig0
expect InvaSubtitulo Datos del solicitante
expect InvaPerHasta(1) 01-01-2005
click InvaSig0
print InvaConclusion
click BotonExit
# Retirement: the row's message comes over the data screen, which stays, with the focus in the end.
open PensionFrm
type JubiNombre Luis Mora
set JubiFechaNac 10-01-1940
type JubiPerDesde(0) 01-01-1965
focus JubiPerHasta(0)
type JubiPerHasta(0) 31-12-1964
click JubiSig0
expect JubiSubtitulo Datos del solicitante
expect JubiPerHasta(0) 01-01-1965
# A start typed and never left fills its empty end, as leaving it does, and the case goes on.
type JubiPerDesde(1) 1-1-66
click JubiSig0
expect JubiSubtitulo Bases de cotización de los últimos 180  meses (1)
expect JubiPerDesde(1) 01-01-1966
expect JubiPerHasta(1) 01-01-1966
click BotonExit
# A start that is no date is refused once, with its own message, and the screen stays.
open MuerteFrm
type MuerteNombre Eva Sanz
type MuertePerDesde(2) 31-02-2004
click MuerteSig0
expect MuerteSubtitulo Datos del solicitante
click BotonExit
