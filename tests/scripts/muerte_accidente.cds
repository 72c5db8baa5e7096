# The death-and-survivors calculator: a death at work leaving a widow and two orphans, saved, reloaded and printed.
open MuerteFrm
expect MuerteSubtitulo Datos del solicitante
expect MuerteLblSalario Suma de cotizaciones de 24 meses elegidos dentro de 15 años anteriores:
type MuerteNombre Luis Martín Ortega
set MuerteFechaMuerte 10-05-2005
choose MuerteCausa Accidente de trabajo
expect MuerteLblSalario Salario real del año anterior
click MuerteDejaViuda
type MuerteEdadViuda 45
type MuerteHijos 2
type MuerteUltimaBase 24000
focus MuerteFamiliares
click MuerteSig0
expect MuerteSubtitulo CONCLUSIONES SOBRE LA PENSIÓN
print MuerteConclusion
click MuerteAnt1
click BotonGraba
set Nombre Accidente de trabajo con viuda
click BotonGrabar
click BotonNuevo
expect MuerteNombre 
expect MuerteCausa Enfermedad Común
click BotonCarga
choose ListaSupuestos Accidente de trabajo con viuda
click BotonCargar
expect MuerteNombre Luis Martín Ortega
expect MuerteEdadViuda 45
expect MuerteUltimaBase 24000
expect MuerteFechaMuerte 10-05-2005
click MuerteSig0
print MuerteConclusion
printer informe_muerte.pdf
click BotonPrint
click BotonExit
