# Capital cost of a death, a widow with two descendants under 21 (born 10-10-1989 and 22-11-1991),
# base 1.635, pension granted 04-04-2005: at 70 years and 1 month the widow's term stays in the
# tables, as at 70 years, and the capital is the same (13.181,13), above the widow alone (9.065,30).
# At 105 the widow's age lies outside every table: one message, back to the data screen, no capital,
# nothing to print.
open CapitFrm
type Nombre Pilar Soto
type Capital 1635
choose Situacion Muerte
choose Papel Viudo/a y 2 descendientes menores de 21 años
set fConce 04-04-2005
set Edad 04-04-1935
set Edad1 10-10-1989
set Edad2 22-11-1991
focus Nombre
click Siguiente
print Conclusion
click Anterior
set Edad 04-03-1935
click Siguiente
print Conclusion
click Anterior
choose Papel Viudo/a
click Siguiente
print Conclusion
click Anterior
choose Papel Viudo/a y 2 descendientes menores de 21 años
set Edad 04-01-1900
click Siguiente
expect Subtitulo Datos del solicitante
expect Conclusion 
click BotonPrint
click BotonExit
