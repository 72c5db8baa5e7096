# Death on 10-03-2005 from a common illness, leaving a widow and two orphans: a contribution period that
# ends after the death (31-12-2025) is refused by the arrow and by the save, naming the row and both
# dates, with the focus in that end. Ended on the day of the death it counts, and the 14 months are
# short of the minimum.
open MuerteFrm
type MuerteNombre Luis Martín Ortega
set MuerteFechaMuerte 10-03-2005
click MuerteDejaViuda
type MuerteEdadViuda 45
type MuerteHijos 2
type MuerteUltimaBase 24000
type MuertePerDesde(0) 01-01-2004
focus MuertePerHasta(0)
type MuertePerHasta(0) 31-12-2025
focus MuerteNombre
click MuerteSig0
expect MuerteSubtitulo Datos del solicitante
focused MuertePerHasta(0)
focus MuerteNombre
click BotonGraba
set Nombre Fin en 2025
click BotonGrabar
focused MuertePerHasta(0)
type MuertePerHasta(0) 10-03-2005
expect MuertePerHasta(0) 10-03-2005
click MuerteSig0
expect MuerteSubtitulo CONCLUSIONES SOBRE LA PENSIÓN
print MuerteConclusion
click BotonExit
