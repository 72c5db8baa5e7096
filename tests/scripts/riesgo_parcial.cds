# The pregnancy-risk calculator: a part-time worker, saved, cleared, reloaded and printed.
open RiesgoEmbarazo
expect Subtitulo Datos del solicitante
expect DM Mensual
expect Sup1 Datos adicionales: Si la baja es en el mes de alta en la empresa
type Nombre Lucía Gómez
choose Situacion R. general (contrato tiempo parcial)
focus fAlta
set fAlta 27-03-2004
focus f1
set f1 01-05-2005
focus f2
set f2 30-05-2005
type B12 2.7
expect B12 2,7
type D12 9x13
expect D12 913
type B12 2700
focus Nombre
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE PRESTACIÓN POR RIESGO DURANTE EMBARAZO
print Conclusion
click BotonGraba
set Nombre Parcial 913 horas
click BotonGrabar
click BotonNuevo
expect Nombre 
expect Situacion R. general (contrato ordinario)
expect B12 0
click BotonCarga
choose ListaSupuestos Parcial 913 horas
click BotonCargar
expect Subtitulo Datos del solicitante
expect Nombre Lucía Gómez
expect Situacion R. general (contrato tiempo parcial)
expect fAlta 27-03-2004
expect B12 2700
expect D12 913
click Siguiente
print Conclusion
printer informe_riesgo.pdf
click BotonPrint
click BotonExit
