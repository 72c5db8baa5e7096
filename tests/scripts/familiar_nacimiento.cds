# The family-benefit calculator: a household with two children asks for the child allowance, then for
# the birth of twins as third and fourth children; saved, cleared, reloaded and printed.
open FamiliarFrm
expect FamiSubtitulo Datos del solicitante
expect Ayuda 1. Prestación por hijo a cargo
expect Hijos 0
type Nombre Marta Gómez Ruiz
type Hijos 2x
expect Hijos 2
type Ingresos 5000.5
expect Ingresos 5000,5
focus Nombre
click Siguiente
expect FamiSubtitulo CONCLUSIONES SOBRE PRESTACION POR HIJO A CARGO
print Conclusion
click Anterior
expect FamiSubtitulo Datos del solicitante
choose Ayuda 2. Prestación por nacimiento de hijo(s)
type HijosParto 0
# Refused: between 1 and 10; the focus comes back to the field.
focus TotalHijos
type HijosParto 2
type TotalHijos 1
# Refused: between 2 and 20.
focus Ingresos2
type TotalHijos 4
type Ingresos2 16000
focus Nombre
click Siguiente
expect FamiSubtitulo CONCLUSIONES SOBRE PRESTACION POR NACIMIENTO DE HIJO(S)
print Conclusion
click BotonGraba
expect Nombre Marta Gómez Ruiz
click BotonGrabar
click BotonNuevo
expect Nombre 
expect Ayuda 1. Prestación por hijo a cargo
expect HijosParto 0
expect Ingresos 0
click BotonCarga
choose ListaSupuestos Marta Gómez Ruiz
click BotonCargar
expect Nombre Marta Gómez Ruiz
expect Ayuda 2. Prestación por nacimiento de hijo(s)
expect Hijos 2
expect Ingresos 5000,5
expect HijosParto 2
expect TotalHijos 4
expect Ingresos2 16000
click Siguiente
print Conclusion
printer informe_familiar.pdf
click BotonPrint
click BotonExit
