# A payroll withholding rate with decimals is stored in 4 bytes: saved and loaded it shows as it was
# given ("15.37", never "15.3699998855591"), and the pay slip takes that rate: on 1.050 € at 15,37 %
# the withholding falls on the half cent, 161,39 €, typed or loaded.
open NominaFrm
type NomiNombre Tipo con decimales
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1050
set NomiIRPFExtra 15,37
focus NomiNombre
click NomiSig0
expect PagaIRPF 161,39
click NomiBotonGraba
click BotonGrabar
click NomiBotonNuevo
expect NomiIRPFExtra 0
click NomiBotonCarga
choose ListaSupuestos Tipo con decimales
click BotonCargar
print NomiIRPFExtra
click NomiSig0
expect PagaIRPF 161,39
click NomiBotonNuevo
type NomiNombre Tercio
set NomiIRPFExtra 33,333
click NomiBotonGraba
click BotonGrabar
click NomiBotonNuevo
click NomiBotonCarga
choose ListaSupuestos Tercio
click BotonCargar
print NomiIRPFExtra
click NomiBotonExit
