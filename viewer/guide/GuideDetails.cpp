/*
 * Shows one guide programme in a window that can be filled again and again. The constructor builds
 * the labels, the description box and the buttons once, and showProgramme replaces their contents
 * and brings the window to the front. The station id given with the programme is remembered, so
 * that Play can report it through playRequested. Playing itself is left to whoever listens to that
 * signal.
 */
#include "GuideDetails.h"

#include "GuideText.h"
#include "PlainToolTip.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Three lines of the heading, about.
constexpr qsizetype kLongestShownTitle = 160;

} // namespace

GuideDetails::GuideDetails(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("guideDetails"));
    setWindowTitle(tr("Programme"));
    resize(460, 340);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lblProgrammeTitle"));
    m_title->setTextFormat(Qt::PlainText); // the guide's text, never markup
    m_title->setWordWrap(true);
    QFont bold = m_title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_title->setFont(bold);
    m_when = new QLabel(this);
    m_when->setObjectName(QStringLiteral("lblProgrammeWhen"));
    m_when->setTextFormat(Qt::PlainText);
    m_when->setWordWrap(true);
    m_category = new QLabel(this);
    m_category->setObjectName(QStringLiteral("lblProgrammeCategory"));
    m_category->setTextFormat(Qt::PlainText);
    m_category->setWordWrap(true);
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(QStringLiteral("txtProgrammeDescription"));
    m_description->setAccessibleName(tr("Description"));
    m_description->setReadOnly(true);
    m_play = new QPushButton(tr("&Play"), this);
    m_play->setObjectName(QStringLiteral("btnProgrammePlay"));
    m_play->setDefault(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The button box takes its place in the row from the role. The click is handled by the
    // button's own connection below.
    buttons->addButton(m_play, QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_when);
    layout->addWidget(m_category);
    layout->addWidget(m_description, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_play, &QPushButton::clicked, this, [this] {
        // The window closes first and the request follows, with the id from the latest
        // showProgramme.
        accept();
        emit playRequested(m_stationId);
    });
}

void GuideDetails::showProgramme(int stationId, const QString& station,
                                 const GuideProgramme& programme) {
    m_stationId = stationId;
    // A title as long as a guide may give would push the rest out of the
    // window: the heading shows its start, the tool tip all of it.
    const bool longTitle = programme.title.size() > kLongestShownTitle;
    // A title of 160 characters is shown whole. One of 200 is cut to its first 160, trimmed at the
    // ends and given an ellipsis.
    m_title->setText(longTitle ? programme.title.left(kLongestShownTitle).trimmed() + u'…'
                               : programme.title);
    // An empty tip is set for a short title, or the tip of the programme shown before would
    // remain.
    m_title->setToolTip(longTitle ? PlainToolTip(programme.title) : QString());
    // Converted to local time before the date is taken, since a start near midnight can fall on
    // another day there.
    const QDate day = programme.start.toLocalTime().date();
    // The three texts go in with a single arg call, so a station name that contains "%2" is not
    // taken for a placeholder.
    m_when->setText(
        QStringLiteral("%1, %2, %3")
            .arg(station, QLocale().toString(day, QLocale::LongFormat), GuideSpan(programme)));
    m_category->setText(tr("Category: %1").arg(programme.category));
    m_category->setVisible(!programme.category.isEmpty());
    m_description->setPlainText(programme.description.isEmpty()
                                    ? tr("The guide gives no description.")
                                    : programme.description);
    show();
    // The window may already be open behind the guide, where show alone would not bring it
    // forward.
    raise();
    activateWindow();
    // A reused window may have its focus in the description, so it is put back on Play.
    m_play->setFocus();
}
