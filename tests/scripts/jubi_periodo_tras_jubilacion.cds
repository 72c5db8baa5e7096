# today 15-12-2026
# Retirement on 15-06-2005: a contribution period that ends after it (a slip, "2025" for "2005") is
# refused by the arrow and by the save, naming the row and both dates, with the focus in that end. Ended
# before the retirement, or on its very day, the period counts. An end that is no date takes today's date
# as its box refuses it, and the next arrow refuses that end too: nothing after the retirement counts.
open PensionFrm
type JubiNombre Ana Pérez
set JubiFechaNac 10-01-1940
set JubiFechaJub 15-06-2005
type JubiPerDesde(0) 01-01-1990
focus JubiPerHasta(0)
type JubiPerHasta(0) 31-05-2025
focus JubiNombre
click JubiSig0
expect JubiSubtitulo Datos del solicitante
focused JubiPerHasta(0)
focus JubiNombre
click BotonGraba
set Nombre Fin en 2025
click BotonGrabar
focused JubiPerHasta(0)
type JubiPerHasta(0) 31-05-2005
expect JubiPerHasta(0) 31-05-2005
click JubiSig0
expect JubiSubtitulo Bases de cotización de los últimos 180  meses (1)
click JubiBasesDesglosadas
type JubiSumaBases 210000
click JubiSig1
print JubiConclusion
click JubiAnt6
click JubiAnt1
type JubiPerHasta(0) 15-06-2005
expect JubiPerHasta(0) 15-06-2005
click JubiSig0
expect JubiSubtitulo Bases de cotización de los últimos 180  meses (1)
click JubiSig1
print JubiConclusion
click JubiAnt6
click JubiAnt1
type JubiPerHasta(0) 31-02-2004
click JubiSig0
expect JubiPerHasta(0) 15-12-2026
expect JubiSubtitulo Datos del solicitante
click JubiSig0
expect JubiSubtitulo Datos del solicitante
focused JubiPerHasta(0)
click BotonExit
