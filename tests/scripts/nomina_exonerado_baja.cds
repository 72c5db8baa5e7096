# A worker over 65 with 40 years of service (exonerated), 1.500 a month, on sick leave from the 10th of
# March: the exemption covers the whole base, sick days included. The slip charges 0,28 % of the 1.500 it
# shows (4,20), not 4,7 % of the sick days; the TC1 keeps 28,3 % of 1.500 (424,50) and takes 26,6 % of it
# off in box 209 (399,00): the 25,50 left is the company's 1,42 % and the worker's 4,20. No
# unemployment, FOGASA or FP.
open NominaFrm
type NomiNombre Pedro
choose NomiMes  3. Marzo
set NomiFechaAlta 01-01-1965
type NomiEdad 66
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1500
focus NomiIncidencia(0)
type NomiIncidencia(0) 1
focus NomiFechaInci1(0)
type NomiFechaInci1(0) 10
focus NomiFechaInci2(0)
type NomiFechaInci2(0) 31
focus NomiNombre
click NomiSig0
focus NomiBaseCCAnt
type NomiBaseCCAnt 1500
focus NomiBaseATEPAnt
type NomiBaseATEPAnt 1500
focus NomiDiasAnt
type NomiDiasAnt 30
focus NomiBaseCCAnt
click NomiSig1
expect PagaPorCC (0,28%) Base:1.500,00 
expect PagaCC 4,20
expect PagaDes 
expect PagaSS 4,20
expect PagaTotalADeducir 4,20
expect PagaLiquido 1.030,80
click NomiSig3
click NomiSig4
expect tc101(0) 1.500,00
expect tc111(0) 424,50
expect tc209(0) 399,00
expect tc511(0) 
click NomiBotonExit
