# Capital cost of an incapacity: the beneficiary is the worker, born before the accident, and the
# invalidity is declared after it. The arrow refuses either pair with both dates named, and nothing is
# calculated or printed; stored cases with them (fechas_capital.d: saved cases a test rewrote) are
# refused on load. A death has neither pair, whatever the hidden declaration date holds; a descendant
# born after the recognition (posthumous) loads, but the arrow refuses him, as it does when he is typed:
# the tables value no one not yet born. Born the month before, he is valued at 0 years.
open CapitFrm
type Nombre Ana Ruiz
type Capital 20000
set fConce 01-01-2005
set fCapi 01-06-2005
set Edad 01-01-2006
click Siguiente
expect Subtitulo Datos del solicitante
click BotonPrint
set Edad 01-01-1960
set fCapi 01-01-2000
click Siguiente
expect Subtitulo Datos del solicitante
set fCapi 01-01-2005
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE CAPITALIZACION DE PENSIONES
print Conclusion
click Anterior
set fCapi 01-01-2000
choose Situacion Muerte
choose Papel Viudo/a y descendiente menor de 21 años
set fConce 10-01-2005
set Edad 01-01-1970
set Edad1 01-03-2005
click Siguiente
expect Subtitulo Datos del solicitante
focused Edad1
set Edad1 01-12-2004
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE CAPITALIZACION DE PENSIONES
print Conclusion
click BotonCarga
choose ListaSupuestos Nacida después
click BotonCargar
expect Situacion Muerte
expect Edad 01-01-1970
click BotonCarga
choose ListaSupuestos Declarada antes
click BotonCargar
expect Situacion Muerte
click BotonCarga
choose ListaSupuestos Hijo póstumo
click BotonCargar
expect Edad1 01-03-2005
expect fCapi 01-01-2000
click Siguiente
expect Subtitulo Datos del solicitante
focused Edad1
click BotonExit
