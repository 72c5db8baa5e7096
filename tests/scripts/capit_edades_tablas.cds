# Capital cost at the edges of the actuarial tables, base 1.635 then 1.000, pension granted or accident
# on 04-04-2005. A widow of 70 with two descendants of 20 years and 1 month: valued as at 20 years
# (9.719,30); of 20 years and 6 months, the deferral of her annuity rounds to none and she keeps her
# whole-life annuity, while the descendants' annuities to 21 still read the line of 20 (9.719,30 again);
# a descendant of 21 is refused. Two ascendants of 101 and 86 give the same capital in either order
# (4.863,74). A worker of 70 years and 7 months at the accident, declared 18 months later, reads the
# whole-life annuity at 73 (9.842,18); one of 15 years and 4 months is refused. Each refusal names the
# person and his age in years and months.
open CapitFrm
type Nombre Pilar Soto
type Capital 1635
choose Situacion Muerte
choose Papel Viudo/a y 2 descendientes menores de 21 años
set fConce 04-04-2005
set Edad 04-04-1935
set Edad1 04-03-1985
set Edad2 04-03-1985
focus Nombre
click Siguiente
print Conclusion
click Anterior
set Edad1 04-10-1984
set Edad2 04-10-1984
click Siguiente
print Conclusion
click Anterior
set Edad2 04-04-1984
click Siguiente
expect Subtitulo Datos del solicitante
set Capital 1000
choose Papel Dos ascendientes
set Edad1 04-04-1904
set Edad2 04-04-1919
click Siguiente
print Conclusion
click Anterior
set Edad1 04-04-1919
set Edad2 04-04-1904
click Siguiente
print Conclusion
click Anterior
choose Situacion Incapacidad Permanente Absoluta
set fCapi 04-10-2006
set Edad 04-09-1934
click Siguiente
print Conclusion
click Anterior
set Edad 04-12-1989
click Siguiente
expect Subtitulo Datos del solicitante
click BotonExit
