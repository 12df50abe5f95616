#pragma once

#include "DirectoryRecords.h"

#include <QAbstractTableModel>
#include <QPixmap>
#include <vector>

// The stations a search found, as the results table shows them: logo,
// name, country, tags, sound, votes. Every text is shown as plain text.
// The logo column shows the placeholder picture until a picture source
// sets a station's own.
class DirectoryResults : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Logo, Name, Country, Tags, Sound, Votes, ColumnCount };

    explicit DirectoryResults(QObject* parent = nullptr);

    void replace(std::vector<DirectoryStation> stations);
    void append(std::vector<DirectoryStation> stations);
    const std::vector<DirectoryStation>& stations() const { return m_stations; }

    // The picture of the station's row; a null one shows the placeholder.
    void setLogo(int row, const QPixmap& logo);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<DirectoryStation> m_stations;
    std::vector<QPixmap> m_logos;
    QPixmap m_placeholder;
};
