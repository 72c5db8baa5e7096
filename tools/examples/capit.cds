# The eight examples shipped as records 1 to 8 of Capit.nom: one case of each kind of pension,
# filled and saved as a user would.
open CapitFrm
type Nombre José Ruiz Martín
type Capital 9600
choose Situacion Incapacidad Permanente Total
set fConce 15-03-2005
set Edad 14-05-1962
click Siguiente
click BotonGraba
set Nombre Ejemplo 1: incapacidad permanente total por accidente de trabajo
click BotonGrabar
click BotonNuevo
type Nombre Carmen Díaz Soto
type Capital 14500
choose Situacion Incapacidad Permanente Absoluta
set fConce 15-03-2005
set Edad 03-11-1958
click Siguiente
click BotonGraba
set Nombre Ejemplo 2: incapacidad permanente absoluta
click BotonGrabar
click BotonNuevo
type Nombre Andrés Molina Pardo
type Capital 21000
choose Situacion Gran Invalidez
set fConce 15-03-2005
set Edad 22-01-1971
click Siguiente
click BotonGraba
set Nombre Ejemplo 3: gran invalidez
click BotonGrabar
click BotonNuevo
type Nombre Lucía Navarro Gil
type Capital 7800
choose Situacion Muerte
choose Papel Viudo/a
set fConce 15-03-2005
set Edad 09-09-1952
click Siguiente
click BotonGraba
set Nombre Ejemplo 4: muerte, pensión de viudedad
click BotonGrabar
click BotonNuevo
type Nombre Elena Sanz Roldán
type Capital 8400
choose Situacion Muerte
choose Papel Dos Viudos/as
set fConce 15-03-2005
set Edad 15-07-1960
set EdadB 02-02-1955
set Dias1 4000
set Dias2 2500
click Siguiente
click BotonGraba
set Nombre Ejemplo 5: muerte, dos viudos que se reparten la pensión
click BotonGrabar
click BotonNuevo
type Nombre Marta Romero Vidal
type Capital 11200
choose Situacion Muerte
choose Papel Viudo/a y descendiente menor de 21 años
set fConce 15-03-2005
set Edad 30-06-1968
set Edad1 12-04-1995
click Siguiente
click BotonGraba
set Nombre Ejemplo 6: muerte, viudo y un hijo menor de 21 años
click BotonGrabar
click BotonNuevo
type Nombre Pablo Herrero Cano
type Capital 3600
choose Situacion Muerte
choose Papel Descendiente útil menor de 23 años
set fConce 15-03-2005
set Edad1 21-10-1990
click Siguiente
click BotonGraba
set Nombre Ejemplo 7: muerte, orfandad de un hijo menor de 23 años
click BotonGrabar
click BotonNuevo
type Nombre Familia Ortega Luna
type Capital 4800
choose Situacion Muerte
choose Papel Dos ascendientes
set fConce 15-03-2005
set Edad1 05-03-1935
set Edad2 18-08-1938
click Siguiente
click BotonGraba
set Nombre Ejemplo 8: muerte, pensión en favor de dos ascendientes
click BotonGrabar
click BotonNuevo
click BotonExit
