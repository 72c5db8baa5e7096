# A period letter typed on a concept row stays what the user typed: X (per day contributed) on row 3, A
# (whatever the days worked) on row 4, in a month of group 7 begun on the 16th, where either letter
# changes the pay. Calculated, then after entering and leaving other code boxes, after a save, a new
# case and the load, after saving it again, and after the same code typed again, the letters and the net
# pay are the same. A row whose code the user changes takes the group's letter again; a concept with a
# unit of its own takes its unit. The goods of row 3, 10 a day over the 16 days contributed, are paid and
# deducted at 160, those of row 4 at 100.
open NominaFrm
type NomiNombre Eva Periodos
choose NomiMes  3. Marzo
choose NomiCategoria #6
set NomiFechaAlta 16-03-2005
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 600
focus NomiConcepto(3)
type NomiConcepto(3) SP
focus NomiImporte(3)
set NomiImporte(3) 10
focus NomiPeriod(3)
type NomiPeriod(3) X
focus NomiConcepto(4)
type NomiConcepto(4) SP
focus NomiImporte(4)
set NomiImporte(4) 100
focus NomiPeriod(4)
type NomiPeriod(4) A
focus NomiNombre
click NomiSig0
expect PagaLiquido 283,17
click NomiAnt3
focus NomiConcepto(0)
focus NomiConcepto(1)
focus NomiIncidencia(0)
focus NomiNombre
expect NomiPeriod(3) X
expect NomiPeriod(4) A
click NomiSig0
expect PagaLiquido 283,17
click NomiBotonGraba
set Nombre Eva Periodos
click BotonGrabar
click NomiBotonNuevo
click NomiBotonCarga
choose ListaSupuestos Eva Periodos
click BotonCargar
expect NomiPeriod(3) X
expect NomiPeriod(4) A
click NomiSig0
expect PagaLiquido 283,17
click NomiBotonGraba
set Nombre Eva Periodos
answer yes
click BotonGrabar
click NomiBotonNuevo
click NomiBotonCarga
choose ListaSupuestos Eva Periodos
click BotonCargar
expect NomiPeriod(3) X
expect NomiPeriod(4) A
click NomiSig0
expect PagaLiquido 283,17
click NomiAnt3
# The same code typed again over row 4, or edited and brought back to it before leaving, is no new code:
# the row keeps its A and the pay.
type NomiConcepto(4) SP
focus NomiNombre
expect NomiPeriod(4) A
type NomiConcepto(4) S
key NomiConcepto(4) 8
type NomiConcepto(4) SP
focus NomiNombre
expect NomiPeriod(4) A
click NomiSig0
expect PagaLiquido 283,17
click NomiAnt3
# Another code on row 4: the group's letter; row 3 keeps its X.
type NomiConcepto(4) 02
focus NomiNombre
expect NomiPeriod(3) X
expect NomiPeriod(4) M
# The extra payment has its own unit, taken as the letter; a code after it takes the group's again.
type NomiConcepto(3) PE
focus NomiNombre
expect NomiPeriod(3) E
type NomiConcepto(3) SP
focus NomiNombre
expect NomiPeriod(3) M
click NomiBotonExit
