#pragma once

#include "DirectoryRecords.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <vector>

// The stations a search found, as the results table shows them: logo,
// name, country, tags, sound, votes. Every text is shown as plain text.
// The logo column shows the placeholder picture until a picture source
// sets a station's own; only the logos of rows that were shown are kept.
class DirectoryResults : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Logo, Name, Country, Tags, Sound, Votes, ColumnCount };

    explicit DirectoryResults(QObject* parent = nullptr);

    void replace(std::vector<DirectoryStation> stations);
    void append(std::vector<DirectoryStation> stations);
    const std::vector<DirectoryStation>& stations() const { return m_stations; }

    // A vote the directory counted for the station of `row`.
    void countVote(int row);
    // The logos of rows from `first` to `last` not set yet, by address.
    QStringList logosWanted(int first, int last) const;
    // Pictures by logo address: those of the results' stations are shown.
    void setLogos(const QHash<QString, QImage>& logos);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<DirectoryStation> m_stations;
    QSet<QString> m_favicons;        // of the stations
    QHash<QString, QPixmap> m_logos; // set, by address
    QPixmap m_placeholder;
};
