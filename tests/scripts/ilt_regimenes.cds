# The causes follow the regime; a self-employed worker's accident and a part-time worker's illness.
open ILTFrm
focus fAlta
set fAlta 01-01-2005
focus Nombre
choose TBaja Accidente Laboral
choose Situacion R.E. Autónomos
expect TBaja Accidente
type Bccant 1500
focus f2
set f2 24-06-2005
focus Nombre
click Siguiente
print Conclusion
click Anterior
choose Situacion R. general (contrato tiempo parcial)
expect TBaja Accidente No Laboral
choose TBaja Enfermedad Común
type B12 2700
type D12 90
type HorasAno 913
focus DSem
set DSem LMXJV
click Siguiente
print Conclusion
printer informe_parcial.pdf
click BotonPrint
click BotonExit
