# The temporary-incapacity calculator: an employee's illness after earlier leave, saved, reloaded and printed.
open ILTFrm
expect Subtitulo Datos del solicitante
type Nombre Ana Pérez
choose DM Mensual
focus fAlta
set fAlta 01-01-2005
focus f1
set f1 10-06-2005
focus f2
set f2 09-07-2005
type Bccant 1200
type Prev 10
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE INDEMNIZACION POR INCAPACIDAD TEMPORAL
print Conclusion
click BotonGraba
set Nombre Enfermedad con baja previa
click BotonGrabar
click BotonNuevo
expect Nombre 
expect Prev 0
click BotonCarga
choose ListaSupuestos Enfermedad con baja previa
click BotonCargar
expect Nombre Ana Pérez
expect Bccant 1200
expect Prev 10
expect DM Mensual
expect f2 09-07-2005
click Siguiente
print Conclusion
printer informe_ilt.pdf
click BotonPrint
click BotonExit
