#pragma once

#include "Shell.h"

#include <QList>
#include <QStringList>

// Keeps the addresses and programs the viewer would have opened.
class RecordingShell : public Shell {
public:
    void openUrl(const QString& address, OpenFailed failed) override {
        openedUrls << address;
        if (!browserMissing.isEmpty() && failed)
            failed(browserMissing);
    }
    bool startProgram(const QString& fileName, const QStringList& arguments) override {
        startedPrograms << QStringList{fileName} + arguments;
        return true;
    }

    QStringList openedUrls;
    // The reason every opening fails with, as on a computer without a
    // browser; empty: they open.
    QString browserMissing;
    QList<QStringList> startedPrograms;
};
