# The age limits read the birthday, base 1.000, pension granted or accident on 04-04-2005. Beside a
# widow of 70, a descendant who turns 21 the next day is valued as one a month younger (5.744,53: his
# annuity to 21 reads the line of 20) and refused on his birthday; a lone descendant of 22 years and
# 7 months is valued at 650,00, not 0,00. A worker who turns 16 the next day is refused, stating the
# months he has completed; on his birthday he is valued (19.601,81, declared two years later). Each
# refusal leaves the focus on the birth date it names.
open CapitFrm
type Nombre Luis Vera
type Capital 1000
choose Situacion Muerte
choose Papel Viudo/a y descendiente menor de 21 años
set fConce 04-04-2005
set Edad 04-04-1935
set Edad1 05-04-1984
click Siguiente
print Conclusion
click Anterior
set Edad1 05-05-1984
click Siguiente
print Conclusion
click Anterior
set Edad1 04-04-1984
click Siguiente
expect Subtitulo Datos del solicitante
focused Edad1
choose Papel Descendiente útil menor de 23 años
set Edad1 04-09-1982
click Siguiente
print Conclusion
click Anterior
choose Situacion Incapacidad Permanente Absoluta
set fCapi 04-04-2007
set Edad 05-04-1989
click Siguiente
expect Subtitulo Datos del solicitante
focused Edad
set Edad 04-04-1989
click Siguiente
print Conclusion
click BotonExit
