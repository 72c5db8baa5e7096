# Retirement and disability: a contribution period that starts before the person's birth (a slip,
# "1905" for "1995") is refused on the arrow naming both dates, with the focus on that start; mended,
# the arrow goes on. A stored case holding such a period (periodo_antes_nacimiento.d: saved cases whose
# period start a test rewrote to 1905) is refused on load, and the screen keeps what it shows.
open PensionFrm
type JubiNombre Ana Pérez
set JubiFechaNac 10-01-1940
type JubiPerDesde(0) 01-01-1960
focus JubiPerHasta(0)
type JubiPerHasta(0) 31-12-1994
focus JubiPerDesde(1)
type JubiPerDesde(1) 01-01-1905
focus JubiPerHasta(1)
type JubiPerHasta(1) 31-12-2004
focus JubiNombre
click JubiSig0
expect JubiSubtitulo Datos del solicitante
focused JubiPerDesde(1)
click BotonCarga
choose ListaSupuestos Periodo de 1905
click BotonCargar
expect JubiNombre Ana Pérez
expect JubiPerDesde(1) 01-01-1905
type JubiPerDesde(1) 01-01-1995
focus JubiPerHasta(1)
click JubiSig0
expect JubiSubtitulo Bases de cotización de los últimos 180  meses (1)
click BotonExit
open InvaFrm
type InvaNombre Luis Gil
set InvaFechaNac 01-03-1960
set InvaFechaInv 01-06-2005
choose InvaInvalidez Incapacidad Permanente total para la profesión habitual
choose InvaCausa Enfermedad Común
type InvaPerDesde(0) 01-03-1905
focus InvaPerHasta(0)
type InvaPerHasta(0) 31-05-2005
focus InvaNombre
click InvaSig0
expect InvaSubtitulo Datos del solicitante
focused InvaPerDesde(0)
click BotonCarga
choose ListaSupuestos Periodo de 1905
click BotonCargar
expect InvaNombre Luis Gil
type InvaPerDesde(0) 01-03-1995
focus InvaPerHasta(0)
click InvaSig0
expect InvaSubtitulo Bases de cotización de los últimos 76 meses (1)
click BotonExit
