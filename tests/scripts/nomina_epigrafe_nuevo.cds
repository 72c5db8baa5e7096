# A new case opens on epigraph 113, office employees: a plain month of 1.000 is charged its 0,63 % and
# 0,36 % (6,30 and 3,60), and its TC2 line carries 113. Epigraph 101, shop employees, charges 1,08 % and
# 0,72 % (10,80 and 7,20). A new case opens on 113 again.
open NominaFrm
expect NomiEpigrafe 113-Empleados de oficina en general
type NomiNombre Luis
choose NomiMes  3. Marzo
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1000
focus NomiNombre
click NomiSig0
expect PagaSS 63,50
click NomiSig3
expect Tc2(0) 113
expect Tc2(1) 30
expect Tc2(2) 00
expect Tc2(3) 1.000,00
expect Tc2Tot(1) 1.000,00
click NomiSig4
expect tc301(0) 1.000,00
expect tc311(0) 6,30
expect tc312(0) 3,60
expect tc499(0) 9,90
expect tc700(0) 379,40
click NomiAnt5
click NomiAnt4
click NomiAnt3
choose NomiEpigrafe 101-Empleados de comercio en general
click NomiSig0
click NomiSig3
expect Tc2(0) 101
click NomiSig4
expect tc311(0) 10,80
expect tc312(0) 7,20
expect tc499(0) 18,00
click NomiBotonNuevo
expect NomiEpigrafe 113-Empleados de oficina en general
click NomiBotonExit
