#pragma once

#include "StreamHeaders.h"

#include <QString>
#include <QStringList>
#include <optional>

// What one probe is asked: the address to open, the value of the per-user
// store its verdict goes to, and the headers its requests carry.
struct ProbeRequest {
    QString address;
    QString verdictName = QStringLiteral("Valid");
    StreamHeaders headers;
};

// Reads the probe's command line (the arguments after the program's name):
//   ADDRESS [OPTIONS]        the address first, as the probe is described
//   [OPTIONS] -- ADDRESS     after "--" the address is never an option,
//                            whatever it begins with
// where the options are "--verdict NAME", "--referrer VALUE",
// "--user-agent VALUE", "--origin VALUE" and, any number of times,
// "--header 'NAME: VALUE'". Nothing, so the probe writes
// nothing, when the verdict name is refused.
std::optional<ProbeRequest> ReadProbeCommandLine(const QStringList& arguments);

// A verdict name is one value of the per-user store's file: "=" or a line
// break in it would write another value or another key than the one named.
bool IsVerdictName(const QString& name);
