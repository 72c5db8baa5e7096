# The permanent-disability calculator: total disability from an accident at work, saved, reloaded and printed.
open InvaFrm
expect InvaSubtitulo Datos del solicitante
type InvaNombre Pedro Gómez
set InvaFechaNac 01-01-1960
set InvaFechaInv 01-06-2005
choose InvaInvalidez Incapacidad Permanente total para la profesión habitual
expect InvaLblUltimaBase Último Salario Anual:
click InvaConyuge
type InvaUltimaBase 18000
click InvaSig0
expect InvaSubtitulo CONCLUSIONES SOBRE LA PENSIÓN DE INCAPACIDAD PERMANENTE
print InvaConclusion
click InvaAnt3
expect InvaSubtitulo Datos del solicitante
click BotonGraba
set Nombre Accidente de trabajo
click BotonGrabar
click BotonNuevo
expect InvaNombre 
expect InvaInvalidez Incapacidad Permanente parcial para la profesión habitual
click BotonCarga
choose ListaSupuestos Accidente de trabajo
click BotonCargar
expect InvaNombre Pedro Gómez
expect InvaUltimaBase 18000
expect InvaFechaNac 01-01-1960
click InvaSig0
print InvaConclusion
printer informe_inva.pdf
click BotonPrint
click BotonExit
