# A box with a check of its own is checked on the arrow with that check and its own text: the overtime
# contribution of the incapacity window.
open ILTFrm
type Nombre Marta Ruiz
choose TBaja #2
focus fAlta
set fAlta 01-01-2000
focus Nombre
type Batant 1500
type He 123456789
click Siguiente
expect Subtitulo Datos del solicitante
focused He
set He 1234
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE INDEMNIZACION POR INCAPACIDAD TEMPORAL
click Anterior
expect He 1.234,00
click BotonExit
