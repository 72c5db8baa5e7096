# Absolute disability, medical report on 15-06-2004: abr/2001 to ene/2001 (boxes 38 to 41) typed 1000,
# 2000, 3000 and 4000, newest first. abr/2001 typed again as the same amount written another way copies
# nothing: the older months keep their own bases. Another amount is copied, as a change is.
open InvaFrm
type InvaNombre Misma base
set InvaFechaNac 01-01-1950
set InvaFechaInv 15-06-2004
choose InvaInvalidez Incapacidad Permanente absoluta para todo trabajo
choose InvaCausa Enfermedad Común
type InvaPerDesde(0) 01-01-1980
focus InvaPerHasta(0)
set InvaPerHasta(0) 31-03-2004
focus InvaNombre
click InvaSig0
expect InvaLblBase(38) abr/2001
expect InvaLblBase(41) ene/2001
type InvaBase(38) 1000
type InvaBase(39) 2000
type InvaBase(40) 3000
type InvaBase(41) 4000
type InvaBase(38) 1000,00
focus InvaBase(37)
expect InvaBase(39) 2000
expect InvaBase(40) 3000
expect InvaBase(41) 4000
type InvaBase(38) 1000,0
focus InvaBase(37)
expect InvaBase(41) 4000
type InvaBase(38) 1500
focus InvaBase(37)
expect InvaBase(39) 1500
expect InvaBase(40) 1500
expect InvaBase(41) 1500
click BotonExit
