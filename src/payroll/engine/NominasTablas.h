#pragma once
#include <string>
#include <vector>

// The payroll's text tables (EPIG.NOM, CONTRATO.NOM): read as every data file is, each failure named to
// the user with what is lost without the table.
namespace NominasTablas {

// The table's file and what the user loses without it: "No se podrá elegir el contrato de la nómina."
struct Tabla {
    std::string fichero;
    std::string consecuencia;
};

// The lines of the table (CR LF or LF), blank lines included. DataFileError when the file is missing, a
// folder, unreadable or holds no line: the data file's message followed by the consequence.
std::vector<std::string> Lee(const Tabla& tabla);
// The message of the lines (numbered from 1) that were not loaded because they are not correct.
std::string LineasIncorrectas(const std::string& fichero, const std::vector<std::size_t>& lineas);

}  // namespace NominasTablas
