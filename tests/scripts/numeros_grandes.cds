# Numbers too large for their boxes: each box gives its own range message, when it is left and again on
# the arrow, which keeps the window on its data screen (never the overflow box).
open InvaFrm
choose InvaCausa Enfermedad Común
choose InvaInvalidez Incapacidad Permanente total para la profesión habitual
type HorasTP10 12345678901234567890
focus InvaNombre
click InvaSig0
print InvaSubtitulo
set HorasTP10 1000
click InvaSig0
print InvaSubtitulo
click BotonNuevo
type InvaUltimaBase 2147483648
focus InvaNombre
click InvaSig0
print InvaSubtitulo
set InvaUltimaBase 2000
click InvaSig0
print InvaSubtitulo
click BotonExit
open NoConFrm
type RenBene 418071232
focus Renta
click JubiSig0
print NoConSubtitulo
set RenBene 0
click JubiSig0
print NoConSubtitulo
click JubiBotonExit
