# Amounts at their boxes' limits, as the boxes and the rules read them (the figure itself, the limit as
# its message states it), typed and saved at once: each case is saved, and loads back as it was typed.
open ILTFrm
type Nombre Base límite
focus fAlta
set fAlta 01-01-2005
focus f1
set f1 10-06-2005
type Bccant 99999999
click BotonGraba
click BotonGrabar
click BotonNuevo
expect Bccant 0
click BotonCarga
choose ListaSupuestos Base límite
click BotonCargar
expect Nombre Base límite
print Bccant
click BotonExit
open MaterFrm
type Nombre Maternidad límite
type Bccant 999999
click BotonGraba
click BotonGrabar
click BotonNuevo
click BotonCarga
choose ListaSupuestos Maternidad límite
click BotonCargar
print Bccant
click BotonExit
open DesempFrm
type Nombre Paro límite
type Suma 999999
click BotonGraba
click BotonGrabar
click BotonNuevo
click BotonCarga
choose ListaSupuestos Paro límite
click BotonCargar
print Suma
click BotonExit
open NoConFrm
type Nombre Renta límite
type Renta 99999999
click JubiBotonGraba
click BotonGrabar
click JubiBotonNuevo
click JubiBotonCarga
choose ListaSupuestos Renta límite
click BotonCargar
print Renta
click JubiBotonExit
open CapitFrm
type Nombre Capital límite
type Capital 99999999
click BotonGraba
click BotonGrabar
click BotonNuevo
click BotonCarga
choose ListaSupuestos Capital límite
click BotonCargar
print Capital
click BotonExit
open MuerteFrm
type MuerteNombre Base límite
type MuerteUltimaBase 999999999
click BotonGraba
click BotonGrabar
click BotonNuevo
click BotonCarga
choose ListaSupuestos Base límite
click BotonCargar
print MuerteUltimaBase
click BotonExit
open InvaFrm
type InvaNombre Suma límite
choose InvaInvalidez Incapacidad Permanente total para la profesión habitual
choose InvaCausa Enfermedad Común
click InvaSig0
expect InvaSubtitulo Bases de cotización de los últimos 96 meses (1)
click InvaBasesDesglosadas
type InvaSumaBases 999999999
click BotonGraba
click BotonGrabar
click BotonNuevo
click BotonCarga
choose ListaSupuestos Suma límite
click BotonCargar
click InvaSig0
print InvaSumaBases
click BotonExit
open RetIrpfFrm
type Nombre Retribución límite
type Retribuciones 99999999
click BotonGraba
click BotonGrabar
click BotonNuevo
click BotonCarga
choose ListaSupuestos Retribución límite
click BotonCargar
print Retribuciones
click BotonExit
open PensionFrm
type JubiNombre Reducción límite
choose JubiRegimen Jubilación Parcial
set JubiRedJor 
type JubiRedJor 85
click BotonGraba
click BotonGrabar
click BotonNuevo
click BotonCarga
choose ListaSupuestos Reducción límite
click BotonCargar
print JubiRedJor
click BotonExit
