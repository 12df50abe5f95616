#pragma once

#include "Dialogs.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

// Answers the boxes and windows in place of a person and keeps what they said.
class ScriptedDialogs : public Dialogs {
public:
    struct Box {
        QString title;
        QString text;
        Icon icon;
    };
    // Fills a modal window as a person would and returns how it closes.
    using ModalScript = std::function<int(QDialog&)>;

    void message(const QString& title, const QString& text, Icon icon) override {
        boxes << Box{title, text, icon};
    }
    bool confirm(const QString& title, const QString& text, Icon icon) override {
        boxes << Box{title, text, icon};
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    // With no answer left nobody answered.
    bool choose(const QString& title, const QString& text, const QString&, const QString&,
                bool unanswered) override {
        boxes << Box{title, text, Icon::Question};
        return answers.isEmpty() ? unanswered : answers.takeFirst();
    }
    // With no answer left the user cancelled.
    std::optional<bool> chooseOrCancel(const QString& title, const QString& text, const QString&,
                                       const QString&) override {
        boxes << Box{title, text, Icon::Question};
        return answers.isEmpty() ? std::nullopt : std::optional<bool>(answers.takeFirst());
    }
    bool input(const QString& caption, const QString& prompt, QString& text) override {
        boxes << Box{caption, prompt, Icon::None};
        inputShown << text;
        const std::optional<QString> answer = inputs.isEmpty() ? std::nullopt : inputs.takeFirst();
        if (answer)
            text = *answer;
        return answer.has_value();
    }
    // With no script left the window is closed by its title bar.
    int showModal(QDialog& dialog) override {
        modalTitles << dialog.windowTitle();
        if (modals.isEmpty()) {
            dialog.reject();
            return dialog.result();
        }
        const int result = modals.takeFirst()(dialog);
        dialog.setResult(result);
        return result;
    }
    QString chooseFolder(QWidget*, const QString&, const QString&) override {
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }

    QString chooseFile(QWidget*, const QString& caption, const QString& filter,
                       bool save) override {
        fileChoosers << (save ? QStringLiteral("save: ") : QStringLiteral("open: ")) + caption +
                            QStringLiteral(" | ") + filter;
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    void report(const QString& title, const QString& text, const QString& details,
                Icon icon) override {
        boxes << Box{title, text, icon};
        reportDetails << details;
    }

    QStringList texts() const {
        QStringList result;
        for (const Box& box : boxes)
            result << box.text;
        return result;
    }

    QList<Box> boxes;
    QList<bool> answers;                  // for confirm() and choose(), first to last
    QList<std::optional<QString>> inputs; // for input(); nullopt or none left is Cancel
    QStringList inputShown;               // the text each input box opened with
    QList<ModalScript> modals;            // for showModal(), first to last
    QStringList modalTitles;              // the title of each window shown
    QStringList folders;                  // for chooseFolder(); Cancel when empty
    QStringList files;                    // for chooseFile(); Cancel when empty
    QStringList fileChoosers;             // "open: caption | filter" of each file chooser
    QStringList reportDetails;            // the details of each report()
};
