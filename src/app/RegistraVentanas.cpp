#include "RegistraVentanas.h"

#include "frame/Ventana.h"

void RegistraVentanas() {}
