# The withholding calculator and the net-pay converter: a descendant may be older than the taxpayer (a
# brother in his guardianship, with a disability of 65 % or more) and counts whatever his age, with his
# disability; but no one is adopted before being born: "Añadir" refuses it naming both years, leaves
# the years typed with the focus on the adoption year, and adds nothing.
open RetIrpfFrm
type AñoNacimiento 1970
type Retribuciones 20000
click Siguiente0
type NacimientoHijo 2000
type AdopcionHijo 1998
click Hijos(0)
focused AdopcionHijo
expect NacimientoHijo 2000
expect AdopcionHijo 1998
expect Descendientes 
type AdopcionHijo 0
type NacimientoHijo 1965
click ComputoHijo
click DiscapacidadHijo(3)
click Hijos(0)
choose Descendientes 1965-Discapacidad >=65%
click Siguiente1
print Conclusion
click BotonExit
open LiquidosFrm
type LiquidosLiquido 1500
type AñoNacimiento 1970
click Siguiente
type NacimientoHijo 1965
click ComputoHijo
click DiscapacidadHijo(3)
click Hijos(0)
choose Descendientes 1965-Discapacidad >=65%
click Siguiente1
print LiquidosBruto
print IRetAnual
# Without him, the same net pay needs a higher gross pay.
click Anterior2
click Hijos(1)
click Siguiente1
print LiquidosBruto
print IRetAnual
click LiquidosBotonExit
