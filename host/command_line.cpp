/*
 * Turns the arguments into one checked CommandLine. parseCommandLine first sorts them into plain
 * words and name-value options without judging them. The words then settle the command, and only
 * after that are the options applied, because the command decides which of them are allowed.
 * Options may therefore stand before or after the words. A fault leaves as a Failure with a text
 * for the user.
 */
#include "host/command_line.h"

#include <charconv>
#include <map>
#include <set>

namespace plov {
namespace {

using Command = CommandLine::Command;

Failure misuse(const Text& fault) {
    return Failure{fault + " (vea plov --help)"};
}

int employeeCount(const Text& value) {
    int count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    // from_chars stops at the first character that does not fit, so `12x` is caught by `end`, a
    // number too large for int by `error`, and 0 or -5 by the last test.
    if (error != std::errc{} || end != value.data() + value.size() || count < 1)
        throw misuse("--sample necesita un número de empleados mayor que 0, no " + value);
    return count;
}

Date day(const Text& value) {
    const auto date = Date::fromIso(value);
    // Writing the date back must give the same text, which refuses any other spelling that fromIso
    // may accept.
    if (!date || date->iso() != value) throw misuse("--today necesita una fecha AAAA-MM-DD, no " + value);
    return *date;
}

void applyOption(CommandLine& line, const Text& name, const Text& value) {
    static const std::map<Command, std::set<Text>> optionsOf{{Command::Desktop, {"--db", "--user"}},
                                                             {Command::Init, {"--db", "--sample"}},
                                                             {Command::Play, {"--db", "--user", "--out", "--today"}}};
    // `at` finds an entry for every command that gets here: Help has none, but parseCommandLine
    // returns before it applies options.
    if (!optionsOf.at(line.command).contains(name)) throw misuse("opción no válida: " + name);
    // Covers both `--db` with nothing after it and `--db=`.
    if (isBlank(value)) throw misuse("falta el valor de " + name);
    if (name == "--db") line.database = value;
    if (name == "--user") line.user = value;
    if (name == "--sample") line.sample = employeeCount(value);
    if (name == "--out") line.out = value;
    if (name == "--today") line.today = day(value);
}

void applyWords(CommandLine& line, const std::vector<Text>& words) {
    if (words.empty()) return;
    if (words[0] != "init" && words[0] != "play") throw misuse("orden desconocida: " + words[0]);
    line.command = words[0] == "init" ? Command::Init : Command::Play;
    // The command word counts too: `play a b` has 3 words against 2 expected, so `words[2]`, the
    // `b`, is reported.
    const std::size_t expected = line.command == Command::Play ? 2 : 1;
    if (words.size() < expected) throw misuse("falta el guion");
    if (words.size() > expected) throw misuse("sobra el argumento " + words[expected]);
    if (line.command == Command::Play) line.script = words[1];
}

} // namespace

CommandLine parseCommandLine(const std::vector<Text>& arguments) {
    std::vector<Text> words;
    std::vector<std::pair<Text, Text>> options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const Text& argument = arguments[index];
        if (argument == "--help" || argument == "-h") return {Command::Help};
        // A single dash may begin a value, so `--sample -5` reaches employeeCount as -5 and is
        // refused there. An argument that begins with two dashes is taken as the next option.
        const bool valueFollows = index + 1 < arguments.size() && !arguments[index + 1].starts_with("--");
        if (!argument.starts_with('-'))
            words.push_back(argument);
        else if (const auto equals = argument.find('='); equals != Text::npos)
            options.emplace_back(argument.substr(0, equals), argument.substr(equals + 1));
        else
            options.emplace_back(argument, valueFollows ? arguments[++index] : "");
    }

    CommandLine line;
    applyWords(line, words);
    // Applied in the order written, so the last value of a repeated option stays.
    for (const auto& [name, value] : options) applyOption(line, name, value);
    if (line.command != Command::Desktop && line.database.empty()) throw misuse("falta --db");
    if (line.onPostgres() && !line.user.empty())
        throw Failure{"--user no se admite con PostgreSQL: el usuario es el rol con el que se conecta"};
    return line;
}

// A raw literal, printed with its line breaks and indentation as they stand. It restates the rules
// of `optionsOf` and applyWords, so a change there needs one here.
TextView helpText() {
    return R"(PLOV, informes de nómina.

Uso:
  plov [--db BASE] [--user NOMBRE]
      Abre el programa. Sin --db usa una empresa de muestra, que crea la primera vez.
  plov init --db BASE [--sample N]
      Crea las tablas y da todos los derechos a quien lo ejecuta. Nunca sobrescribe tablas.
  plov play GUION --db BASE [--user NOMBRE] [--out CARPETA] [--today AAAA-MM-DD]
      Ejecuta un guion, sin pantalla, y escribe una línea por cada suceso.

Opciones:
  --db BASE           un archivo SQLite o una dirección postgresql://
  --user NOMBRE       el usuario, solo con SQLite; por omisión, el del sistema
  --sample N          añade una empresa de muestra de N empleados
  --out CARPETA       donde se escriben las rutas relativas; por omisión, la carpeta actual
  --today AAAA-MM-DD  la fecha de hoy para los informes
  --help              muestra esta ayuda

Un guion tiene un paso en cada línea, y "#" inicia un comentario:
  open PROCEDIMIENTO, set CONTROL VALOR, press CONTROL, pick TEXTO, key TECLA, close
)";
}

} // namespace plov
