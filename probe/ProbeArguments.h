#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What one probe is asked: the address to open and the value of the
// per-user store its verdict goes to.
struct ProbeRequest {
    QString address;
    QString verdictName = QStringLiteral("Valid");
};

// Reads the probe's command line (the arguments after the program's name):
//   ADDRESS [--verdict NAME]   the address first, as the probe is described
//   -- ADDRESS                 after "--" the address is never an option,
//                              whatever it begins with
// Nothing, so the probe writes nothing, when the verdict name is refused.
std::optional<ProbeRequest> ReadProbeCommandLine(const QStringList& arguments);

// A verdict name is one value of the per-user store's file: "=" or a line
// break in it would write another value or another key than the one named.
bool IsVerdictName(const QString& name);
