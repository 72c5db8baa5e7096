#pragma once
#include <initializer_list>

#include "frame/Disposicion.h"

namespace Disposicion {

// The option groups both withholding windows ask the employee's data with, in their captioned frames,
// each option `ancho` wide and `lineas` lines tall: the three disability grades and the family
// situations 1 to 3.
void GradosDiscapacidad(Opciones& g, plat::Frame& marco, int ancho, std::initializer_list<int> lineas);
void SituacionesFamiliares(Opciones& g, plat::Frame& marco, int ancho, std::initializer_list<int> lineas);

}  // namespace Disposicion
