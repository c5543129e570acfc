// People whose names byte order puts in the wrong place, and their order in Spanish alphabetical order, worked out by
// hand: first without accents or case, with ñ after n and a blank before any letter ("de la Peña" before "Delapeña");
// then accents ("Jose" before "José"); then case ("de" before "De"); then bytes, which tell apart only the same name
// written with combining accents ("a" and U+0301 come before "á"); then the code.
#pragma once

#include "runtime/text.h"

#include <vector>

namespace plov {

struct Person {
    Text code, surname, name;

    Text fullName() const { return surname + ' ' + name; }
};

/// Not in the order of their codes, so that a tie that the code settles shows.
inline const std::vector<Person> peopleOutOfByteOrder{
    {"01", "Castro Acuña", "Carolina"},
    {"02", "Cárdenas Fernández", "Carolina"},
    {"03", "Álvarez", "Luis"},
    {"04", "Ñáñez", "Ana"},
    {"05", "Nuñez", "Ana"},
    {"06", "Nuño", "Ana"},
    {"07", "De la Peña", "Eva"},
    {"08", "Delapeña", "Eva"},
    {"09", "de la Peña", "Eva"},
    {"10", "Zúñiga", "Pedro"},
    {"12", "Gómez", "Ana"},
    {"11", "Gómez", "Ana"},
    {"14", "Peña", "José"},
    {"15", "Peña", "Jose"},
    {"16", "Ibáñez", "Rosa"},
    {"17", "Iba\u0301n\u0303ez", "Rosa"},
};

/// Their codes in Spanish alphabetical order, by surname and then by name.
inline const std::vector<Text> codesInNameOrder{"03", "02", "01", "09", "07", "08", "11", "12",
                                                "17", "16", "05", "06", "04", "15", "14", "10"};

/// The people as the rows of "INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE) VALUES ...".
inline Text rowsOf(const std::vector<Person>& people) {
    Text rows;
    for (const Person& person : people)
        appendTo(rows, ", ", "('" + person.code + "', '" + person.surname + "', '" + person.name + "')");
    return rows;
}

} // namespace plov
