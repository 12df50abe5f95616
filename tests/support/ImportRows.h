#pragma once

#include <QString>
#include <QStringList>

// A small database the import tests start from: two genres, two countries
// and two stations, so what an import adds has ids above 2.
inline const QStringList kImportStartRows{
    "insert into real_categories (rc_id, rc_name) values (1, 'Jazz'), (2, 'News')",
    "insert into categories (c_id, c_name) values (1, 'France'), (2, 'Germany')",
    "insert into stations (s_id, s_name, s_url, c_id, rc_id) values "
    "(1, 'Jazz One', 'http://127.0.0.1:9/jazz', 0, 1), "
    "(2, 'Paris Info', 'http://127.0.0.1:9/paris', 1, 0)",
};

// The stations an import added to that database.
inline const QString kNewStations =
    QStringLiteral("select s_name, c_id, rc_id, s_url from stations where s_id > 2 order by s_id");
