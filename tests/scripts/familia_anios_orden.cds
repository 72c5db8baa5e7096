# The withholding calculator and the net-pay converter: a descendant born before the taxpayer, or
# adopted before being born, cannot be. "Añadir" refuses it naming both years, leaves the years typed
# with the focus on the one to mend, and adds nothing; born in the taxpayer's year, or adopted in the
# year of birth, the descendant is added.
open RetIrpfFrm
type AñoNacimiento 1970
type Retribuciones 20000
click Siguiente0
type NacimientoHijo 1965
click Hijos(0)
focused NacimientoHijo
expect NacimientoHijo 1965
expect Descendientes 
type NacimientoHijo 2000
type AdopcionHijo 1998
click Hijos(0)
focused AdopcionHijo
expect NacimientoHijo 2000
expect AdopcionHijo 1998
type AdopcionHijo 2000
click Hijos(0)
choose Descendientes 2000-Sin discapacidad
type NacimientoHijo 1970
click Hijos(0)
choose Descendientes 1970-Sin discapacidad
click BotonExit
open LiquidosFrm
type LiquidosLiquido 1500
type AñoNacimiento 1970
click Siguiente
type NacimientoHijo 1969
click Hijos(0)
focused NacimientoHijo
click LiquidosBotonExit
