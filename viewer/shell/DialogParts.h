#pragma once

#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <QWidget>

// Parts of the program's own windows. Every control has its name, for the
// code and the tests, and an accessible name, for screen readers.

template <typename Control>
Control* NamedControl(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setAccessibleName(accessibleName);
    return control;
}

// A label, button, radio button or check box showing its caption.
template <typename Control>
Control* CaptionedControl(QWidget* parent, const char* name, const QString& caption) {
    auto* control = NamedControl<Control>(parent, name, caption);
    control->setText(caption);
    return control;
}

// The buttons that close a window, at the right of their row.
inline QHBoxLayout* ButtonRow(QPushButton* ok, QPushButton* cancel) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
