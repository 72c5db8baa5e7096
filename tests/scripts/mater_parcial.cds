# The maternity calculator: a part-time contract with a reduced working day, saved, reloaded and printed.
open MaterFrm
expect Subtitulo Datos del solicitante
expect Situacion R.General (contrato ordinario)
expect DM Diaria
expect ptp 60
type Nombre Ana Pérez
choose Situacion R.General (contrato tiempo parcial)
set fAlta 10-01-2004
set f1 01-03-2005
set f2 20-06-2005
type B12 10000
type D12 913
click jtpcnd
set ftp 12-04-2005
type ptp 101
focus Nombre
expect ptp 101
type ptp 50
focus Nombre
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE INDEMNIZACION POR MATERNIDAD
print Conclusion
click BotonGraba
set Nombre Parcial con reducción
click BotonGrabar
click BotonNuevo
expect Nombre 
expect Situacion R.General (contrato ordinario)
expect jtpcnd 0
click BotonCarga
choose ListaSupuestos Parcial con reducción
click BotonCargar
expect Nombre Ana Pérez
expect Situacion R.General (contrato tiempo parcial)
expect B12 10000,00
expect jtpcnd 1
expect ftp 12-04-2005
click Siguiente
print Conclusion
printer informe_maternidad.pdf
click BotonPrint
click BotonExit
