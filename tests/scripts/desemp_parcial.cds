# The unemployment calculator: a part-time worker with two children who asks late; saved, reloaded and printed.
open DesempFrm
expect Subtitulo Datos del solicitante
expect Fecha 15-06-2005
type Nombre Pedro Sánchez
type Edad 0
focus Suma
expect Edad 0
type Edad 4x1
expect Edad 41
set fIni 06-06-2005
set Fecha 01-07-2005
type Suma 9000.5
expect Suma 9000,5
type Dias 2160
type Hijos 2
click Parcial
type Horas 30
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE PRESTACION DE DESEMPLEO
print Conclusion
click BotonGraba
set Nombre Parcial con dos hijos
click BotonGrabar
click BotonNuevo
expect Subtitulo Datos del solicitante
expect Nombre 
expect Parcial 0
expect Suma 0
click BotonCarga
choose ListaSupuestos Parcial con dos hijos
click BotonCargar
expect Nombre Pedro Sánchez
expect Fecha 01-07-2005
expect fIni 06-06-2005
expect Suma 9000,50
expect Parcial 1
expect Horas 30
click Siguiente
print Conclusion
printer informe_desempleo.pdf
click BotonPrint
click BotonExit
