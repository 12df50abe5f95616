#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class ChannelDatabase;
class ChannelImport;
class Clock;
class Dialogs;
class TRecurseDir;
enum class DirectoryLayout;

// The developer commands that fill the channel database from prepared
// files: the text lists and the saved pages. What one of them stores marks
// the database changed; the text lists and the directory pages are stored
// whole or not at all.
class DeveloperImports : public QObject {
    Q_OBJECT
public:
    DeveloperImports(ChannelDatabase& database, Dialogs& dialogs, const Clock& clock,
                     const QString& programFolder, QObject* parent = nullptr);
    ~DeveloperImports() override;

    void Parse1txt1Click();
    void Parse1txt2Click();
    void Parse2htmlClick();
    void Parse2html2Click();
    void Parse3html1Click();
    void Parseadditional1Click();
    void RecurseDirFileFound(const QString& fileName);

    // The files the folder search found; kept only while a command runs.
    const QStringList* foundFiles() const { return FoundFiles.get(); }

signals:
    // The status line's new text.
    void statusChanged(const QString& text);

private:
    // The text list `fileName` of the import folder.
    void importChannelList(const QString& fileName);
    // A saved channel-directory page, at `path` from the working folder.
    void importDirectoryPage(const QString& path, DirectoryLayout layout);
    // Starts the folder search, FoundFiles made first where needed.
    void searchPages(const QString& folder, const QString& mask);
    void markImported(const ChannelImport& import);

    ChannelDatabase& m_database;
    Dialogs& m_dialogs;
    const Clock& m_clock;
    QString m_programFolder;
    std::unique_ptr<TRecurseDir> RecurseDir;
    std::unique_ptr<QStringList> FoundFiles;
};
