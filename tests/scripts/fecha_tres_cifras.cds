# A year of one or three digits is a slip, not a year: "1-1-197" typed into a period row or a payroll
# date is refused when the box is left, as "32-13-2005" is. A two-digit year stays a year: "31-3-05"
# is 31-03-2005. Stored ones (fecha_tres_cifras.d: cases whose dates a test rewrote to "1-1-197") load
# as texts that are no date: an empty period box, the payroll's texts as stored.
open PensionFrm
type JubiPerDesde(0) 1-1-197
focus JubiPerHasta(0)
focused JubiPerDesde(0)
expect JubiPerDesde(0) 15-06-2005
type JubiPerDesde(0) 1-1-1970
focus JubiPerHasta(0)
expect JubiPerHasta(0) 01-01-1970
type JubiPerHasta(0) 31-3-5
focus JubiPerEmpresa(0)
focused JubiPerHasta(0)
type JubiPerHasta(0) 31-3-05
focus JubiPerEmpresa(0)
expect JubiPerHasta(0) 31-03-2005
click BotonCarga
choose ListaSupuestos Año de tres cifras
click BotonCargar
print JubiPerDesde(0)
print JubiPerHasta(0)
print JubiPerDesde(1)
click BotonExit
open MuerteFrm
type MuertePerDesde(0) 01-01-1990
focus MuertePerHasta(0)
type MuertePerHasta(0) 1-1-197
focus MuertePerEmpresa(0)
focused MuertePerHasta(0)
click BotonExit
open NominaFrm
type NomiFechaBaja 1-1-197
focus NomiEdad
focused NomiFechaBaja
expect NomiFechaBaja 
focus NomiNombre
click NomiBotonCarga
choose ListaSupuestos Fechas de tres cifras
click BotonCargar
print NomiFechaBaja
print NomiFechaExtra1
click NomiBotonExit
