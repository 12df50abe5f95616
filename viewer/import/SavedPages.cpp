/*
 * Cuts fields out of saved HTML by searching for fixed pieces of markup, without parsing it. A
 * caller picks directory lines with ListsChannel and cuts each with CutDirectoryLine under the
 * same layout. For a folder index, IndexLineOf gives the position from which CountryHeading
 * searches upwards, and IndexedName reads the name from that line's text.
 */
#include "SavedPages.h"

#include "LineCutter.h"

namespace {

const QString kTableLine = QStringLiteral("<tr><td bgcolor=\"white\" class=\"li\"><dt>");
const QString kLinksLine = QStringLiteral("<a class=\"bit\" href=\"");

} // namespace

bool ListsChannel(DirectoryLayout layout, const QString& line) {
    return line.contains(layout == DirectoryLayout::Table ? kTableLine : kLinksLine);
}

// The cuts work through the line from left to right, so their order must follow the order of the
// markup. A bitrate text of "128" becomes "128 Kbits". The links layout leaves the comment empty.
DirectoryEntry CutDirectoryLine(DirectoryLayout layout, const QString& line) {
    DirectoryEntry entry;
    LineCutter cut(line);
    cut.dropThrough(layout == DirectoryLayout::Table ? QStringLiteral("class=\"bit\" href=\"")
                                                     : kLinksLine);
    entry.address = cut.takeUpTo(u"\"");
    cut.dropThroughAndOneMore(u"\"");
    entry.bitrate = cut.takeUpTo(u"<") + QStringLiteral(" Kbits");
    cut.dropThrough(u"target=\"_blank\" href=\"");
    entry.website = cut.takeUpTo(u"\"");
    cut.dropThroughAndOneMore(u"\"");
    entry.name = cut.takeUpTo(u"<");
    cut.dropThrough(u"</a>, ");
    if (layout == DirectoryLayout::Table) {
        entry.country = cut.takeUpTo(u",");
        cut.dropBefore(u"class=\"lir\"");
        cut.dropThrough(u">");
        entry.type = cut.takeUpTo(u"<");
        cut.dropThrough(u"<span class=\"smalli\">");
        entry.comment = cut.takeUpTo(u"<");
    } else {
        entry.country = cut.takeUpTo(u"<").trimmed();
        cut.dropThrough(u"\">");
        entry.type = cut.takeUpTo(u"<");
    }
    return entry;
}

std::optional<qsizetype> IndexLineOf(const QStringList& index, const QString& fileName) {
    const QString link =
        QStringLiteral("<a href=/tv/") + fileName + QStringLiteral(" target=_parent>");
    for (qsizetype i = 0; i < index.size(); ++i)
        if (index[i].contains(link))
            return i;
    return std::nullopt;
}

QString IndexedName(const QString& line) {
    LineCutter cut(line);
    cut.dropThrough(u"target=_parent>");
    return cut.takeUpTo(u"</a>");
}

std::optional<QString> CountryHeading(const QStringList& index, qsizetype line) {
    for (qsizetype i = line - 1; i >= 0; --i) {
        if (!index[i].contains(u"<h3>"))
            continue;
        LineCutter cut(index[i]);
        cut.dropThrough(u"<h3>");
        return cut.takeUpTo(u"<");
    }
    return std::nullopt;
}

QString EmbeddedPageAddress(const QStringList& lines) {
    const QString text = lines.join(QStringLiteral("\r\n")).toLower();
    QString marker = QStringLiteral("<script");
    for (const QString& candidate : {QStringLiteral("<iframe"), QStringLiteral("<object")}) {
        if (text.contains(candidate)) {
            marker = candidate;
            break;
        }
    }
    qsizetype first = 0;
    while (first < lines.size() && !lines[first].toLower().contains(marker))
        ++first;
    // Each line is followed by the line break that joined it, now a blank.
    QString page = QStringLiteral("<html>");
    for (qsizetype i = first; i < lines.size(); ++i)
        page += lines[i] + QLatin1Char(' ');
    return page + QStringLiteral("</html>");
}
