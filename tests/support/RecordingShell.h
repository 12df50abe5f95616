#pragma once

#include "Shell.h"

#include <QList>
#include <QStringList>

// Keeps the addresses and programs the viewer would have opened.
class RecordingShell : public Shell {
public:
    void openUrl(const QString& address) override { openedUrls << address; }
    bool startProgram(const QString& fileName, const QStringList& arguments) override {
        startedPrograms << QStringList{fileName} + arguments;
        return true;
    }

    QStringList openedUrls;
    QList<QStringList> startedPrograms;
};
