#pragma once

#include "XmltvReader.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// One programme of the guide in full: its title, its channel, day and
// times, its category when the guide gives one, and its whole description, all as plain text; Play
// plays its channel. Not modal: the guide stays usable beside it.
class GuideDetails : public QDialog {
    Q_OBJECT
public:
    explicit GuideDetails(QWidget* parent);

    void showProgramme(int stationId, const QString& station, const GuideProgramme& programme);

    QPushButton* play() const { return m_play; }
    QLabel* title() const { return m_title; }
    QLabel* when() const { return m_when; }
    QLabel* category() const { return m_category; }
    QPlainTextEdit* description() const { return m_description; }

signals:
    void playRequested(int stationId);

private:
    int m_stationId = 0;
    QLabel* m_title;
    QLabel* m_when;
    QLabel* m_category;
    QPlainTextEdit* m_description;
    QPushButton* m_play;
};
