/*
 * Maps the names of the developer commands to member functions of DeveloperImports through one
 * table, which both the look-up and the list of names read, so a new entry shows up in both.
 */
#include "DeveloperCommands.h"

#include "DeveloperImports.h"

#include <utility>

namespace {

const std::pair<const char*, WindowCommand> kCommands[] = {
    {"Parse1txt1Click", &DeveloperImports::Parse1txt1Click},
    {"Parse1txt2Click", &DeveloperImports::Parse1txt2Click},
    {"Parse2htmlClick", &DeveloperImports::Parse2htmlClick},
    {"Parse2html2Click", &DeveloperImports::Parse2html2Click},
    {"Parse3html1Click", &DeveloperImports::Parse3html1Click},
    {"Parseadditional1Click", &DeveloperImports::Parseadditional1Click},
};

} // namespace

WindowCommand DeveloperCommand(const QString& name) {
    // The name must match exactly, letter case included.
    for (const auto& [commandName, command] : kCommands)
        if (name == QLatin1String(commandName))
            return command;
    return nullptr;
}

QStringList DeveloperCommandNames() {
    QStringList names;
    for (const auto& command : kCommands)
        names << QLatin1String(command.first);
    return names;
}
