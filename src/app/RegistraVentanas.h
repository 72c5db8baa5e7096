#pragma once

// Makes every window of the program known by name (main menu openers, the driver's open command).
void RegistraVentanas();
