#include "DeveloperCommands.h"

#include "uMain.h"

#include <utility>

namespace {

const std::pair<const char*, WindowCommand> kCommands[] = {
    {"Parse1txt1Click", &TfrmMain::Parse1txt1Click},
    {"Parse1txt2Click", &TfrmMain::Parse1txt2Click},
    {"Parse2htmlClick", &TfrmMain::Parse2htmlClick},
    {"Parse2html2Click", &TfrmMain::Parse2html2Click},
    {"Parse3html1Click", &TfrmMain::Parse3html1Click},
    {"Parseadditional1Click", &TfrmMain::Parseadditional1Click},
};

} // namespace

WindowCommand DeveloperCommand(const QString& name) {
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
