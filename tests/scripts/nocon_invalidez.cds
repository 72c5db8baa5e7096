# The non-contributory pension: a disabled applicant whose household income reduces the pension,
# saved, cleared, reloaded and printed; then an income out of range is refused and corrected.
open NoConFrm
expect NoConSubtitulo Datos del solicitante
expect FechaNac 15-06-1940
expect Estancia 10
type Nombre Pedro Gómez
set FechaNac 15-06-1965
type Estancia 123
expect Estancia 12
focus NumMiembros
type Estancia 6
expect Estancia 6
type NumMiembros 2
type NumBenef 1
click Minusvalia
click Convive
type Renta 1200.5
expect Renta 1200,5
type RenBene 1200,5
type RGlobal 15000
click JubiSig0
expect NoConSubtitulo CONCLUSIONES SOBRE LA PENSIÓN NO CONTRIBUTIVA
print Conclusion
click JubiBotonGraba
set Nombre Invalidez con ingresos
click BotonGrabar
click JubiBotonNuevo
expect Nombre 
expect Minusvalia 0
expect Convive 0
expect RGlobal 0
click JubiBotonCarga
choose ListaSupuestos Invalidez con ingresos
click BotonCargar
expect Nombre Pedro Gómez
expect FechaNac 15-06-1965
expect Minusvalia 1
expect Convive 1
expect Renta 1200,5
expect RGlobal 15000
click JubiSig0
print Conclusion
printer informe_nocon.pdf
click JubiBotonPrint
click NconAnt4
type RGlobal 1234567890
focus Renta
expect RGlobal 1234567890
set RGlobal 9000
focus Renta
click JubiSig0
print Conclusion
click JubiBotonExit
