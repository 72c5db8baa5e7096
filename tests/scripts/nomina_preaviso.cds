# Notice pay is paid when its own box is ticked, whatever the termination box says. 1.200 a month,
# leaving on 15-03-2005: 15 days paid, 600,00, less 6,35 % of it (28,20 + 9,30 + 0,60 = 38,10): 561,90;
# with the notice, a month's salary, 1.200, which bears no contribution: 1.761,90. Saved with the two
# boxes different, each case comes back with its boxes and its pay.
open NominaFrm
type NomiNombre Cese sin preaviso
choose NomiMes  3. Marzo
type NomiFechaBaja 15-03-2005
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1200
focus NomiNombre
click NomiSig0
expect NomiSubtitulo Datos adicionales para el finiquito
click NomiFExtincion
click NomiSig2
expect NomiSubtitulo Recibo de nóminas del trabajador
expect PagaNoSal(0) 
expect PagaTotalDevengado 600,00
expect PagaLiquido 561,90
click NomiBotonGraba
click BotonGrabar
click NomiAnt3
click NomiAnt2
type NomiNombre Preaviso sin cese
click NomiSig0
expect NomiSubtitulo Datos adicionales para el finiquito
click NomiFExtincion
click NomiFPreaviso
click NomiSig2
expect PagaNoSalarial(0) Ind. por Omisión de Preaviso            
expect PagaNoSal(0) 1200
expect PagaTotalDevengado 1.800,00
expect PagaLiquido 1.761,90
click NomiBotonGraba
click BotonGrabar
click NomiBotonNuevo
click NomiBotonCarga
choose ListaSupuestos Cese sin preaviso
click BotonCargar
expect NomiFExtincion 1
expect NomiFPreaviso 0
click NomiSig0
click NomiSig2
expect PagaLiquido 561,90
click NomiBotonCarga
choose ListaSupuestos Preaviso sin cese
click BotonCargar
expect NomiFExtincion 0
expect NomiFPreaviso 1
click NomiSig0
click NomiSig2
expect PagaNoSalarial(0) Ind. por Omisión de Preaviso            
expect PagaLiquido 1.761,90
click NomiBotonExit
