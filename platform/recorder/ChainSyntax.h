#pragma once

#include <QList>
#include <QString>

#include <optional>

// The text of a libvlc stream output chain, "#module{option=value,...}:module{...}", taken
// apart and put back together without changing a character of what it does not touch.
// Values stay as written (quotes and backslashes included): a value that is itself a chain
// is parsed the same way, as libvlc does one level at a time.
namespace chainsyntax {

struct Option {
    QString name;
    // As written after "=", or the whole "{...}" block for "name{...}"; empty for a bare name.
    QString value;
    bool hasEquals = false;
    bool operator==(const Option&) const = default;
};

struct Module {
    QString name;
    QList<Option> options;
    bool hasBraces = false;
    bool operator==(const Module&) const = default;
};

struct Chain {
    bool hash = false; // the leading "#" that command lines put before a chain
    QList<Module> modules;
    bool operator==(const Chain&) const = default;
};

// Braces and commas inside a quoted value never end it, at any depth (libvlc itself counts
// braces in quotes inside a nested chain). Empty when the text is no chain.
std::optional<Chain> Parse(const QString& text);
QString Write(const Chain& chain);

// libvlc resolves one backslash escape (before ' " or \) per level of a chain.
QString Escape(const QString& text);
QString Unescape(const QString& text);

// The value as the module gets it: surrounding quotes removed, one level of escapes resolved.
QString Resolve(const QString& value);

} // namespace chainsyntax
