# Dates typed into a date box key by key: after Tab the day is picked and the digits fill day, month
# and year in turn, with or without separators ("-", "/"); a day typed alone counts when Tab leaves.
# A click picks the part under the pointer, the first click into the box as any later one (the
# driver clicks the middle of the box, over its year), and a click itself changes nothing.
open DesempFrm
type Edad 41
key Edad 9
focused Fecha
type Fecha 01072005
expect Fecha 01-07-2005
key Fecha 9
focused fIni
type fIni 6/6/2005
expect fIni 06-06-2005
key fIni 9
focused Suma
click Fecha
focused Fecha
expect Fecha 01-07-2005
typehere 2004
expect Fecha 01-07-2004
click fIni
typehere 06
tab
focused Suma
expect fIni 06-06-2006
backtab
focused fIni
typehere 3
tab
expect fIni 03-06-2006
click BotonExit
