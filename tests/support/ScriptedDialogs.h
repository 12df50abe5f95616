#pragma once

#include "Dialogs.h"

#include <QList>
#include <QStringList>

// Answers the message boxes in place of a person and keeps what they said.
class ScriptedDialogs : public Dialogs {
public:
    struct Box {
        QString title;
        QString text;
        Icon icon;
    };

    void message(const QString& title, const QString& text, Icon icon) override {
        boxes << Box{title, text, icon};
    }
    bool confirm(const QString& title, const QString& text, Icon icon) override {
        boxes << Box{title, text, icon};
        return answers.isEmpty() ? false : answers.takeFirst();
    }

    QStringList texts() const {
        QStringList result;
        for (const Box& box : boxes)
            result << box.text;
        return result;
    }

    QList<Box> boxes;
    QList<bool> answers; // for confirm(), first to last; No when empty
};
