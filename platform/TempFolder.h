#pragma once

#include <QString>

// The user's private temporary folder, with a trailing separator: a folder of
// mode 0700 owned by the user and not a symbolic link, under
// $XDG_RUNTIME_DIR when there is one, else $TMPDIR (or /tmp) as
// "orvanta-<uid>". A shared path could be pre-created by another user, so a
// folder that fails the checks is refused: throws std::runtime_error.
QString PrivateTempFolder();
