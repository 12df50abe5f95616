#pragma once

#include <QString>
#include <QStringList>

class DeveloperImports;

// The developer commands that no visible menu item reaches, by the name of
// their handler, so a maintainer can run one from the command line
// (`orvanta --run Parse1txt1Click`) while the menus stay as users see them.
using WindowCommand = void (DeveloperImports::*)();

// Null for a name that is no developer command.
WindowCommand DeveloperCommand(const QString& name);
QStringList DeveloperCommandNames();
