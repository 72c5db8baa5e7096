# The capital-cost calculator: a death with two widow(er)s sharing the pension by their days married,
# saved, a new case, the scenario reloaded and printed.
open CapitFrm
expect Subtitulo Datos del solicitante
expect Situacion Incapacidad Permanente Total
expect Etiq(2) Fecha del accidente:
type Nombre Rosa Gil
type Capital 25000.5
expect Capital 25000,5
choose Situacion Muerte
expect Etiq(2) Fecha de reconocimiento de la pensión
expect Etiq(1) Fecha de nacimiento del viudo/a:
choose Papel Dos Viudos/as
set fConce 10-01-2005
set Edad 15-07-1960
set EdadB 02-02-1955
type Dias1 3a000
expect Dias1 3000
type Dias2 1000
focus Nombre
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE CAPITALIZACION DE PENSIONES
print Conclusion
click BotonGraba
set Nombre Dos viudas
click BotonGrabar
click BotonNuevo
expect Nombre 
expect Capital 0
expect Situacion Incapacidad Permanente Total
expect Papel Dos Viudos/as
click BotonCarga
choose ListaSupuestos Dos viudas
click BotonCargar
expect Nombre Rosa Gil
expect Situacion Muerte
expect Capital 25000,5
expect Dias1 3000
expect Dias2 1000
expect Edad 15-07-1960
expect EdadB 02-02-1955
expect fConce 10-01-2005
click Siguiente
print Conclusion
printer capit_viudas.pdf
click BotonPrint
click BotonExit
