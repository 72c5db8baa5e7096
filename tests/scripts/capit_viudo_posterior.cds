# Capital cost of a death: a widow(er) born after the pension was granted cannot be. The arrow refuses
# it naming both dates, for the first widow(er) and for the second, with the focus on the birth date,
# and then a descendant born after it (a posthumous child), whom the tables cannot value either. A
# stored case holding such a widow (capit_viudo_posterior.d: record 9 a saved case whose widow's birth a
# test rewrote to 15-07-2005) is refused on load.
open CapitFrm
type Nombre Rosa Gil
type Capital 25000
choose Situacion Muerte
choose Papel Dos Viudos/as y descendiente menor de 21 años
set fConce 10-01-2005
set Edad 15-07-2005
set EdadB 02-02-1955
set Edad1 01-03-2005
type Dias1 3000
type Dias2 1000
focus Nombre
click Siguiente
expect Subtitulo Datos del solicitante
focused Edad
set Edad 15-07-1960
set EdadB 02-02-2006
click Siguiente
expect Subtitulo Datos del solicitante
focused EdadB
set EdadB 02-02-1955
click Siguiente
expect Subtitulo Datos del solicitante
focused Edad1
set Edad1 01-03-2004
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE CAPITALIZACION DE PENSIONES
click Anterior
click BotonCarga
choose ListaSupuestos Viuda posterior
click BotonCargar
expect Edad 15-07-1960
expect Papel Dos Viudos/as y descendiente menor de 21 años
click BotonExit
