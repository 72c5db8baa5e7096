# A case not calculated as it stands is not printed, and the message says what to do. What no rule
# reads does not stand in the way: the person's name corrected, a NIF, a period date shown in its
# own form once its box is left; the report prints them as they now stand.
open ILTFrm
type Nombre Ana Perez
choose DM Mensual
focus fAlta
set fAlta 01-01-2005
focus f1
set f1 10-06-2005
focus f2
set f2 09-07-2005
type Bccant 1200
click BotonPrint
click Siguiente
printer ilt.pdf
click BotonPrint
click Anterior
type Nombre Ana Pérez
click BotonPrint
type Bccant 1300
click BotonPrint
click Siguiente
click BotonPrint
click BotonExit
# Withholding: the NIFs are read by no rule.
open RetIrpfFrm
type Nombre Luis Martín
type AñoNacimiento 1970
choose SituacionLaboral Activo
type Retribuciones 30000
click Siguiente0
click Siguiente1
printer retenciones.pdf
click Anterior2
click Anterior1
type NIF 12345678z
click BotonPrint
type Retribuciones 31000
click BotonPrint
click BotonExit
# Retirement: the period's end typed and never left until the conclusions are shown.
open PensionFrm
type JubiNombre Ana Pérez
set JubiFechaNac 10-01-1940
set JubiFechaJub 15-06-2005
type JubiPerDesde(0) 01-01-1970
focus JubiPerHasta(0)
type JubiPerHasta(0) 31-3-05
click JubiSig0
set JubiBasesDesglosadas 0
set JubiSumaBases 210000
click JubiSig1
expect JubiSubtitulo CONCLUSIONES SOBRE LA PENSIÓN DE JUBILACIÓN
focus JubiConclusion
expect JubiPerHasta(0) 31-03-2005
printer jubilacion.pdf
click BotonPrint
click BotonExit
