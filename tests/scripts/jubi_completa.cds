# The retirement calculator: a full pension from the sum of the bases, saved, reloaded and printed.
open PensionFrm
expect JubiSubtitulo Datos del solicitante
expect JubiRegimen R. General
type JubiNombre Ana Pérez
set JubiFechaNac 10-01-1940
set JubiFechaJub 15-06-2005
type JubiPerDesde(0) 01-01-1970
focus JubiPerHasta(0)
expect JubiPerHasta(0) 01-01-1970
set JubiPerHasta(0) 31-05-2005
type JubiPerEmpresa(0) ACME
click JubiSig0
expect JubiSubtitulo Bases de cotización de los últimos 180  meses (1)
expect JubiLblBase(1) 01. may-05
click JubiBasesDesglosadas
type JubiSumaBases 210000
focus JubiBasesDesglosadas
expect JubiSumaBases 210.000,00
click JubiSig1
expect JubiSubtitulo CONCLUSIONES SOBRE LA PENSIÓN DE JUBILACIÓN
print JubiConclusion
click JubiAnt6
click JubiAnt1
click BotonGraba
set Nombre Jubilación completa
click BotonGrabar
click BotonNuevo
expect JubiNombre 
expect JubiPerDesde(0) 
click BotonCarga
choose ListaSupuestos Jubilación completa
click BotonCargar
expect JubiNombre Ana Pérez
expect JubiFechaNac 10-01-1940
expect JubiPerHasta(0) 31-05-2005
expect JubiBasesDesglosadas 0
click JubiSig0
click JubiSig1
print JubiConclusion
printer informe_jubi.pdf
click BotonPrint
click BotonExit
