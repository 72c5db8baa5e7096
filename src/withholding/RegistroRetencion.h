#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/RecordFile.h"

// One descendant slot: 9 bytes on disk.
struct Descendiente {
    std::uint8_t Presente = 0;
    std::int16_t Anio = 0;
    std::uint8_t Computo = 0;  // 1 counted whole, 0 by halves
    std::int32_t AnioAdopcion = 0;
    std::uint8_t Grado = 0;  // 0 none, 1 >=33%, 2 >=33% with help, 3 >=65%

    template <class A>
    void campos(A& a) {
        a(Presente);
        a(Anio);
        a(Computo);
        a(AnioAdopcion);
        a(Grado);
    }
};

// One ascendant slot: 6 bytes on disk.
struct Ascendiente {
    std::uint8_t Presente = 0;
    std::int16_t Anio = 0;
    std::uint8_t Reservado = 0;  // never written by the program
    std::uint8_t Convivientes = 0;
    std::uint8_t Grado = 0;

    template <class A>
    void campos(A& a) {
        a(Presente);
        a(Anio);
        a(Reservado);
        a(Convivientes);
        a(Grado);
    }
};

// The withholding input record; one record of RIRPF.nom.
struct RegistroRetencion {
    static constexpr std::size_t Longitud = 482;
    static constexpr std::size_t MaxDescendientes = 10;
    static constexpr std::size_t MaxAscendientes = 5;

    // Scenario header, shared by every scenario file.
    plat::FixedText<1> Estado;
    plat::FixedText<80> NombreSupuesto;
    plat::FixedText<80> Nombre;

    plat::FixedText<9> NIF;
    std::int32_t AñoNacimiento = 0;
    std::uint8_t TipoContrato = 0;
    std::uint8_t Discapacidad = 0;
    std::uint8_t GradoDiscapacidad = 0;
    std::uint8_t SituacionLaboral = 0;
    std::uint8_t SituacionFamiliar = 0;
    plat::FixedText<9> NIFConyuge;
    std::uint8_t CeutaMelilla = 0;
    double Retribuciones = 0;
    double Reducciones = 0;
    double Gastos = 0;
    double Pension = 0;
    double Anualidades = 0;
    std::uint8_t Regularizacion = 0;
    double RetribucionAcumulada = 0;
    double RetencionAcumulada = 0;
    double RetribucionInicial = 0;
    double RetencionInicial = 0;
    std::array<Descendiente, MaxDescendientes> Descendientes{};
    std::array<Ascendiente, MaxAscendientes> Ascendientes{};
    std::uint8_t Movil = 0;
    std::uint8_t Prolon = 0;
    std::uint8_t Rencemea = 0;
    std::uint8_t TipoA = 0;
    double BaseA = 0;
    std::uint8_t Causa = 0;
    plat::FixedText<87> Reserva;

    template <class A>
    void campos(A& a) {
        a(Estado);
        a(NombreSupuesto);
        a(Nombre);
        a(NIF);
        a(AñoNacimiento);
        a(TipoContrato);
        a(Discapacidad);
        a(GradoDiscapacidad);
        a(SituacionLaboral);
        a(SituacionFamiliar);
        a(NIFConyuge);
        a(CeutaMelilla);
        a(Retribuciones);
        a(Reducciones);
        a(Gastos);
        a(Pension);
        a(Anualidades);
        a(Regularizacion);
        a(RetribucionAcumulada);
        a(RetencionAcumulada);
        a(RetribucionInicial);
        a(RetencionInicial);
        a(Descendientes);
        a(Ascendientes);
        a(Movil);
        a(Prolon);
        a(Rencemea);
        a(TipoA);
        a(BaseA);
        a(Causa);
        a(Reserva);
    }
};

// An entry of the family lists of the windows: its text and its item number.
struct EntradaFamilia {
    std::string Texto;
    std::int32_t Dato = 0;
};

// Item numbers of the list entries: grade, Computo and the four-digit adoption year for a
// descendant; grade and Convivientes for an ascendant.
std::int32_t DatoDescendiente(const Descendiente& d);
std::int32_t DatoAscendiente(const Ascendiente& a);

// Fills the slots from the lists: Presente 0 everywhere, then the first entries in list order.
// Entries past the 10th descendant or the 5th ascendant are left out; the other fields of the
// free slots keep what they held.
void LlenaFamilia(RegistroRetencion& reg, const std::vector<EntradaFamilia>& descendientes,
                  const std::vector<EntradaFamilia>& ascendientes);
