# Tab and Shift+Tab move only among the controls of the screen in front: a screen behind it takes
# neither the focus nor the keys typed.
# Retirement, bases screen in front with the bases not given one by one: Tab from the sum of the
# bases comes round to the tick box, never to the name and birth date of the data screen.
open PensionFrm
type JubiNombre Ana
set JubiFechaNac 10-01-1940
click JubiSig0
click JubiBasesDesglosadas
click JubiSumaBases
key JubiSumaBases 9
focused JubiBasesDesglosadas
typehere Zoe
tab
focused JubiSumaBases
typehere 150000
backtab
focused JubiBasesDesglosadas
backtab
focused JubiSumaBases
expect JubiSumaBases 150.000,00
expect JubiNombre Ana
expect JubiFechaNac 10-01-1940
click BotonExit
# Temporary incapacity: Tab from the last data field comes round to the name, not to the conclusions
# box behind; after the conclusions come forward, the data field that kept the focus takes no keys
# and Tab goes to the conclusions box.
open ILTFrm
type Bact 1500
type Nombre Ana
backtab
focused IExtra
tab
focused Nombre
click Siguiente
typehere Zoe
expect Nombre Ana
tab
focused Conclusion
click Anterior
expect Nombre Ana
click BotonExit
# Disability, conclusions in front: Tab stays on the conclusions box and typing reaches no birth date.
open InvaFrm
type InvaNombre Ana
set InvaFechaNac 01-01-1960
set InvaFechaInv 01-06-2005
choose InvaInvalidez Incapacidad Permanente total para la profesión habitual
type InvaUltimaBase 18000
click InvaSig0
expect InvaSubtitulo CONCLUSIONES SOBRE LA PENSIÓN DE INCAPACIDAD PERMANENTE
tab
focused InvaConclusion
typehere 150000
tab
focused InvaConclusion
expect InvaFechaNac 01-01-1960
expect InvaNombre Ana
click BotonExit
