# Printing: to the printer, no message; the printer dialog chooses a PDF file, which the next print
# takes and the message names; later prints, from any calculator, get numbered files beside it and
# overwrite none; cancelling the dialog keeps that choice. The print panel has its logo.
# Printing follows the calculation of the pay slip.
open NominaFrm
type NomiNombre Ana Prueba
choose NomiMes  3. Marzo
type NomiConcepto(0) 01
focus NomiImporte(0)
set NomiImporte(0) 1200
focus NomiNombre
click NomiSig0
click NomiBotonPrint
print LogoVelbor(1)
print ImpresionPrinters
click ImpresionImprime
expect NomiSubtitulo Recibo de nóminas del trabajador
click NomiBotonPrint
printdialog recibos.pdf
click ImpresionPrinters
click ImpresionImprime
click NomiBotonPrint
printdialog cancel
click ImpresionPrinters
click ImpresionOpciones(1)
click ImpresionImprime
click NomiBotonExit
open ILTFrm
type Nombre Ana
type Bact 1200
click Siguiente
click BotonPrint
click BotonExit
