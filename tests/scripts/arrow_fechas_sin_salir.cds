# A date changed and not left lays the fields out before the arrow checks them: the overtime box of an
# earlier month is no longer the case's once the leave falls in the month of joining, nor is the
# joining-month panel once it does not.
open ILTFrm
type Nombre Marta Ruiz
type Bact 1500
choose TBaja #2
focus fAlta
set fAlta 01-01-2000
focus Nombre
set He 123456789
focus fAlta
set fAlta 15-06-2005
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE INDEMNIZACION POR INCAPACIDAD TEMPORAL
click BotonExit
open RiesgoEmbarazo
type Nombre Lucía Gómez
type Bccant 1500
set Extra 99
focus f1
set f1 15-09-2005
set f2 15-10-2005
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE PRESTACIÓN POR RIESGO DURANTE EMBARAZO
click BotonExit
