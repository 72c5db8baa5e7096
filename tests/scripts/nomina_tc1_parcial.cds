# Partial unemployment (coefficient 0,4, six-month average 2.125): every row of the two TC1 screens is
# its base times its rate. Screen 6: 850 x 26,655 % = 226,57; AT/EP 0,27 % and 0,54 % of 850.
# Screen 5: 1.200 x 28,3 % = 339,60; AT/EP of 1.200 at a new case's epigraph 113 (0,63 % and 0,36 %);
# 1.200 x 8,65 % = 103,80.
open NominaFrm
type NomiNombre Luis
choose NomiMes  3. Marzo
type NomiDesempleo 0,4
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 2000
focus NomiNombre
click NomiSig0
focus NomiPromedio6Meses
type NomiPromedio6Meses 2125
click NomiSig1
expect PagaCC 56,40+25,97
click NomiSig3
click NomiSig4
expect NomiSubtitulo Datos para el impreso TC/1
expect tc101(0) 1.200,00
expect tc101p(0) 28,3
expect tc111(0) 339,60
expect tc301(0) 1.200,00
expect tc311(0) 7,56
expect tc312(0) 4,32
expect tc501(0) 1.200,00
expect tc501p(0) 8,65
expect tc511(0) 103,80
click NomiSig5
expect NomiSubtitulo Datos para el impreso TC/1 (Situación de Desempleo Parcial)
expect tc101(1) 850,00
expect tc101p(1) 26,655
expect tc111(1) 226,57
expect tc299(1) 226,57
expect tc301(1) 850,00
expect tc311(1) 2,30
expect tc312(1) 4,59
expect tc501(1) 850,00
expect tc501p(1) 8,07
expect tc511(1) 68,61
expect tc700(1) 302,07
click NomiBotonExit
