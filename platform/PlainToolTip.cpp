/*
 * Escapes text into markup; empty input stays empty instead of becoming an empty paragraph.
 */
#include "PlainToolTip.h"

#include <QTextDocument>

QString PlainToolTip(const QString& text) {
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}
