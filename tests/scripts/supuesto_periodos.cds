# Period starts typed and saved at once: the save finishes the row as leaving it would, a start
# typed without its end fills it and a text that is no date is refused in its box (the date the refusal
# writes is not typed: it fills no end). Set from code past that
# check, a text that is no date is saved and loads as an empty box. A year with a digit missing is no date: leaving its box
# refuses it. A start before the birth (01-01-1075, before any birth a date box shows) is not saved.
open PensionFrm
type JubiNombre Periodos sin fin
type JubiPerDesde(0) 1-1-197
focus JubiPerDesde(1)
type JubiPerDesde(1) 01-01-1970
click BotonGraba
click BotonGrabar
click BotonNuevo
click BotonCarga
choose ListaSupuestos Periodos sin fin
click BotonCargar
print JubiPerDesde(0)
print JubiPerHasta(0)
print JubiPerDesde(1)
print JubiPerHasta(1)
click BotonExit
open MuerteFrm
type MuerteNombre Periodo sin fecha
type MuertePerDesde(0) 32-13-2005
click BotonGraba
set MuertePerDesde(0) 
focus MuerteNombre
set MuertePerDesde(0) 32-13-2005
click BotonGraba
click BotonGrabar
click BotonNuevo
click BotonCarga
choose ListaSupuestos Periodo sin fecha
click BotonCargar
print MuertePerDesde(0)
click BotonExit
open InvaFrm
type InvaNombre Periodo antiguo
choose InvaCausa #2
type InvaPerDesde(0) 01-01-1075
click BotonGraba
click BotonGrabar
print InvaPerDesde(0)
click BotonExit
