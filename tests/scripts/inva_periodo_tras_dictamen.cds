# Absolute disability from a common illness, medical report on 01-06-2005: a contribution period that
# ends after it (a slip, "2025" for "2005") is refused by the arrow and by the save, naming the row and
# both dates, with the focus in that end. Ended the day before, the period counts its 7.456 days; ended
# on the day of the report, one more.
open InvaFrm
type InvaNombre Pedro Gómez
set InvaFechaNac 01-01-1960
set InvaFechaInv 01-06-2005
choose InvaInvalidez Incapacidad Permanente absoluta para todo trabajo
choose InvaCausa Enfermedad Común
type InvaPerDesde(0) 01-01-1985
focus InvaPerHasta(0)
type InvaPerHasta(0) 31-05-2025
focus InvaNombre
click InvaSig0
expect InvaSubtitulo Datos del solicitante
focused InvaPerHasta(0)
focus InvaNombre
click BotonGraba
set Nombre Fin en 2025
click BotonGrabar
focused InvaPerHasta(0)
type InvaPerHasta(0) 31-05-2005
expect InvaPerHasta(0) 31-05-2005
click InvaSig0
expect InvaSubtitulo Bases de cotización de los últimos 77 meses (1)
click InvaSig1
click InvaSig2
print InvaConclusion
click InvaAnt3
click InvaAnt2
click InvaAnt1
type InvaPerHasta(0) 01-06-2005
expect InvaPerHasta(0) 01-06-2005
click InvaSig0
click InvaSig1
click InvaSig2
print InvaConclusion
click BotonExit
