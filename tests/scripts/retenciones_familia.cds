# The withholding calculator from the main menu: a married employee with two children, saved, reloaded and printed.
menu 11
expect Subtitulo Datos del solicitante
type Nombre Luis Martín
type NIF 12345678z
expect NIF 12345678Z
type AñoNacimiento 1970
click SituacionFamiliar(2)
type NIFConyuge x1234567y
choose SituacionLaboral Activo
type Retribuciones 30000
type Gastos 1905
expect NIFConyuge X1234567Y
click Siguiente0
expect Subtitulo 
type NacimientoHijo 2003
click ComputoHijo
click Hijos(0)
expect Descendientes 
type NacimientoHijo 1999
click Hijos(0)
type NacimientoHijo 1899
focus AdopcionHijo
expect NacimientoHijo 0
click Siguiente1
expect Subtitulo CONCLUSIONES SOBRE RETENCION A CUENTA DEL IRPF
print Conclusion
click BotonGraba
set Nombre Familia con dos hijos
click BotonGrabar
click BotonNuevo
expect Nombre 
expect Subtitulo Datos del solicitante
click BotonCarga
choose ListaSupuestos Familia con dos hijos
click BotonCargar
expect Nombre Luis Martín
expect NIFConyuge X1234567Y
expect Retribuciones 30000
click Siguiente0
set Descendientes #0
expect Descendientes 1999 - Sin discapacidad
set Descendientes #1
expect Descendientes 2003 - Sin discapacidad
click Siguiente1
print Conclusion
printer informe_familia.pdf
click BotonPrint
click BotonExit
