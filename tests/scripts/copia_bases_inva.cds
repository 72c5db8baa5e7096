# Absolute disability from a common illness, medical report on 15-06-2004, one period ending on
# 31-03-2004 (76 days before). The newest month of each year that the labels show is typed: May 2004
# (box 1) fills April to January 2004 (boxes 2 to 5) and stops there; December 2003 (box 6) fills
# November to January 2003 (boxes 7 to 17); and so on down to December 1996 (box 90), which fills the
# months to June 1996 (box 96). The regulatory base is that of the same bases typed box by box.
open InvaFrm
type InvaNombre Una base al año
set InvaFechaNac 01-01-1950
set InvaFechaInv 15-06-2004
choose InvaInvalidez Incapacidad Permanente absoluta para todo trabajo
choose InvaCausa Enfermedad Común
type InvaPerDesde(0) 01-01-1980
focus InvaPerHasta(0)
set InvaPerHasta(0) 31-03-2004
focus InvaNombre
click InvaSig0
expect InvaSubtitulo Bases de cotización de los últimos 96 meses (1)
expect InvaLblBase(1) may/2004
expect InvaLblBase(5) ene/2004
expect InvaLblBase(6) dic/2003
expect InvaLblBase(17) ene/2003
type InvaBase(1) 1600,50
type InvaBase(6) 1525,50
expect InvaBase(2) 1600,50
expect InvaBase(5) 1600,50
expect InvaBase(6) 1525,50
type InvaBase(18) 1450,50
expect InvaBase(7) 1525,50
expect InvaBase(17) 1525,50
expect InvaBase(18) 1450,50
type InvaBase(30) 1375,50
type InvaBase(42) 1300,50
click InvaSig1
expect InvaBase(29) 1450,50
expect InvaBase(48) 1300,50
expect InvaLblBase(90) dic/1996
type InvaBase(54) 1225,50
type InvaBase(66) 1150,50
type InvaBase(78) 1075,50
type InvaBase(90) 1000,50
click InvaSig2
expect InvaBase(53) 1300,50
expect InvaBase(89) 1075,50
expect InvaBase(96) 1000,50
print InvaConclusion
click BotonExit
