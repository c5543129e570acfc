/*
 * Makes up Spanish names by picking from fixed lists with the dice that the caller passes in.
 * Every pick moves those dice on, so a person keeps the same name only while the calls come in the
 * same order and the lists keep their order and length. Adding one entry can rename people
 * throughout the sample.
 */
#include "sample/names.h"

#include <array>

namespace plov::sample {

// Any `sex` other than "F" picks from the men's list. Either way one roll is used, so what the
// caller rolls next does not depend on the sex.
Text givenName(Dice& dice, TextView sex) {
    static constexpr std::array women{"María José", "Ana Lucía",  "Sofía",        "Ángela",   "Mónica",
                                      "Verónica",   "Luz Marina", "Inés",         "Carolina", "Natalia",
                                      "Begoña",     "Rocío",      "Paula Andrea", "Diana",    "Claudia",
                                      "Marcela",    "Beatriz",    "Catalina",     "Érika",    "Gloria"};
    static constexpr std::array men{"José Luis", "Andrés",   "Juan Pablo", "Óscar",        "Sebastián",
                                    "Nicolás",   "Héctor",   "Iván",       "Carlos Mario", "Germán",
                                    "Íñigo",     "Julián",   "Álvaro",     "Jorge",        "Ramón",
                                    "Felipe",    "Mauricio", "Rubén",      "Camilo",       "Hernán"};
    return sex == "F" ? dice.pick(women) : dice.pick(men);
}

Text surname(Dice& dice) {
    static constexpr std::array all{
        "Acuña",   "Agudelo", "Álvarez",  "Arango",     "Argüello", "Bermúdez", "Bolaños",   "Botero",    "Cárdenas",
        "Castaño", "Castro",  "D'Angelo", "de la Peña", "Díaz",     "Duque",    "Echeverri", "Fernández", "García",
        "Giraldo", "Gómez",   "González", "Gutiérrez",  "Henao",    "Ibáñez",   "Jaramillo", "Jiménez",   "Londoño",
        "López",   "Marín",   "Martínez", "Mejía",      "Montoya",  "Muñoz",    "Núñez",     "Ñáñez",     "Ordóñez",
        "Ospina",  "Patiño",  "Pérez",    "Quiñones",   "Ramírez",  "Restrepo", "Ríos",      "Rodríguez", "Salazar",
        "Sánchez", "Suárez",  "Torres",   "Uribe",      "Vásquez",  "Vélez",    "Zúñiga"};
    return dice.pick(all);
}

Text surnames(Dice& dice) {
    // The first surname is rolled in a statement of its own, because the operands of + may be
    // evaluated in either order. The two can turn out equal.
    const Text first = surname(dice);
    return first + ' ' + surname(dice);
}

} // namespace plov::sample
