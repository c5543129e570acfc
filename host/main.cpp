/*
 * Runs the command that the arguments name, and turns a std::exception into a message and exit
 * status 1.
 */
#include "host/commands.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace plov;
    try {
        const CommandLine line = parseCommandLine({argv + 1, argv + argc});
        switch (line.command) {
        case CommandLine::Command::Desktop: runDesktop(line); break;
        case CommandLine::Command::Init: initDatabase(line); break;
        case CommandLine::Command::Play: playScript(line, connectorFor(line)); break;
        case CommandLine::Command::Help: std::cout << helpText(); break;
        }
        return 0;
    } catch (const std::exception& failure) {
        // Line breaks become blanks, so a failure takes a single line on standard error.
        std::cerr << "plov: " << trim(replaceAll(failure.what(), "\n", " ")) << '\n';
        return 1;
    }
}
