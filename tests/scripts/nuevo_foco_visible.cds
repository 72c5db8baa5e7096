# "Nuevo" from any screen and any field: the data screen in front, the focus in its first field (also
# where the window itself leaves the focus alone), and no check of the field left behind.
open PensionFrm
type JubiNombre Ana
click JubiSig0
focused JubiBasesDesglosadas
click BotonNuevo
expect JubiSubtitulo Datos del solicitante
focused JubiNombre
type JubiNombre Ana
set JubiFechaNac 10-01-1940
click JubiSig0
click JubiBasesDesglosadas
type JubiSumaBases 210000
click JubiSig1
expect JubiSubtitulo CONCLUSIONES SOBRE LA PENSIÓN DE JUBILACIÓN
click BotonNuevo
expect JubiSubtitulo Datos del solicitante
focused JubiNombre
click BotonExit
open RetIrpfFrm
type Nombre Luis Martín
type AñoNacimiento 1970
click Siguiente0
type NacimientoHijo 1899
click BotonNuevo
expect Subtitulo Datos del solicitante
focused Nombre
expect NacimientoHijo 0
type AñoNacimiento 1970
click Siguiente0
click Siguiente1
expect Subtitulo CONCLUSIONES SOBRE RETENCION A CUENTA DEL IRPF
click BotonNuevo
expect Subtitulo Datos del solicitante
focused Nombre
click BotonExit
open NominaFrm
type NomiNombre Ana Prueba
choose NomiMes  3. Marzo
type NomiFechaBaja 31-03-2005
click NomiSig0
expect NomiSubtitulo Datos adicionales para el finiquito
type NomiFVac1 01-03-2005
focus NomiFVac2
click NomiBotonNuevo
expect NomiSubtitulo Datos del contrato
focused NomiNombre
focus NomiEdad
focused NomiEdad
click NomiSig0
expect NomiSubtitulo Recibo de nóminas del trabajador
click NomiSig3
click NomiSig4
expect NomiSubtitulo Datos para el impreso TC/1
click NomiBotonNuevo
expect NomiSubtitulo Datos del contrato
focused NomiNombre
click NomiBotonExit
open InvaFrm
type InvaNombre Eva
type InvaUltimaBase 30
click InvaSig0
click BotonNuevo
expect InvaSubtitulo Datos del solicitante
focused InvaNombre
click BotonExit
open MuerteFrm
click MuerteSig0
click BotonNuevo
expect MuerteSubtitulo Datos del solicitante
focused MuerteNombre
click BotonExit
open NoConFrm
click JubiSig0
click JubiBotonNuevo
expect NoConSubtitulo Datos del solicitante
focused Nombre
click JubiBotonExit
open CapitFrm
type Capital 20000
set Edad 14-05-1962
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE CAPITALIZACION DE PENSIONES
click BotonNuevo
expect Subtitulo Datos del solicitante
focused Nombre
click BotonExit
open ILTFrm
type Bact 1500
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE INDEMNIZACION POR INCAPACIDAD TEMPORAL
click BotonNuevo
expect Subtitulo Datos del solicitante
focused Nombre
click BotonExit
open MaterFrm
type Bccant 1500
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE INDEMNIZACION POR MATERNIDAD
click BotonNuevo
expect Subtitulo Datos del solicitante
focused Nombre
click BotonExit
open RiesgoEmbarazo
type Bact 1500
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE PRESTACIÓN POR RIESGO DURANTE EMBARAZO
click BotonNuevo
expect Subtitulo Datos del solicitante
focused Nombre
click BotonExit
open DesempFrm
type Edad 41
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE PRESTACION DE DESEMPLEO
click BotonNuevo
expect Subtitulo Datos del solicitante
focused Nombre
click BotonExit
open FamiliarFrm
type Hijos 2
click Siguiente
click BotonNuevo
expect FamiSubtitulo Datos del solicitante
focused Nombre
click BotonExit
