# A value the arrow has just refused does not print: the print finishes its box first and refuses it
# there; printing needs a good calculation of the case as it stands, and is refused with the base's
# message until then. A date the window rewrites as the focus
# leaves it (the survivors' conclusions take the focus) is still the case calculated.
open DesempFrm
type Nombre Pedro Sánchez
type Edad 41
type Suma 9000
type Dias 2160
click BotonPrint
click Siguiente
printer desempleo.pdf
click BotonPrint
click Anterior
type Suma 99999999,99
click Siguiente
click BotonPrint
set Suma 9001
click BotonPrint
click Siguiente
click BotonPrint
click BotonExit
open CapitFrm
type Capital 123456789
click Siguiente
click BotonPrint
click BotonExit
open MuerteFrm
type MuerteUltimaBase 9999999999
click MuerteSig0
click BotonPrint
click BotonExit
open MuerteFrm
type MuerteNombre Ana
type MuerteUltimaBase 20000
type MuertePerDesde(0) 1-1-1970
type MuertePerHasta(0) 1-6-2004
click MuerteSig0
expect MuertePerHasta(0) 01-06-2004
click BotonPrint
click BotonExit
