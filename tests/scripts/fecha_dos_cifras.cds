# Dates typed into a date box read as the text date boxes read them: a two-digit year is of this
# century up to 29 and of the last from 30, with or without separators. A date that does not exist
# is never swapped for another: leaving the box, Enter or a click refuses it, the box keeps its date
# and says so, quoting it as typed, and the focus stays on it; the click that refused it does not happen.
open DesempFrm
type Edad 41
type Fecha 01012010
expect Fecha 01-01-2010
type Fecha 01-07-05
focus fIni
expect Fecha 01-07-2005
type Fecha 01012010
type Fecha 010705
focus fIni
expect Fecha 01-07-2005
type Fecha 01012010
type Fecha 1/7/05
focus fIni
expect Fecha 01-07-2005
type Fecha 010130
focus fIni
expect Fecha 01-01-1930
type Fecha 31072005
expect Fecha 31-07-2005
type Fecha 31062005
expect Fecha 31-07-2005
focus fIni
focused Fecha
type Fecha 29022005
key Fecha 13
expect Fecha 31-07-2005
type Fecha 30-6
focus fIni
expect Fecha 30-06-2005
type Fecha 31-06
focus fIni
focused Fecha
expect Fecha 30-06-2005
type Fecha 2902
key Fecha 13
expect Fecha 30-06-2005
type Fecha 29-2-04
focus fIni
expect Fecha 29-02-2004
type Suma 9000
type Dias 2160
type Fecha 31062005
click BotonGraba
focused Fecha
type Fecha 31062005
click Parcial
focused Fecha
expect Parcial 0
type Fecha 31062005
click Siguiente
expect Subtitulo Datos del solicitante
focused Fecha
expect Fecha 29-02-2004
click Siguiente
expect Subtitulo CONCLUSIONES SOBRE PRESTACION DE DESEMPLEO
click BotonNuevo
# A new case and the exit discard the case: a date being typed is dropped unchecked and they act at once.
type Fecha 3106
click BotonNuevo
expect Subtitulo Datos del solicitante
expect Fecha 15-06-2005
type Fecha 31-06
click BotonExit
