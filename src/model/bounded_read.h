#pragma once

#include <QString>

#include "core/text/line_file.h"

namespace pk {

class MessageBox;

// Reads a file that another program or the user's hand may have written. A file past its bounds
// is not read: it is set aside under a ".damaged" name, so nothing in it is lost, the user is
// told, and the caller goes on as without the file.
LineFile ReadWithinBounds(MessageBox& messages, const QString& path, const LineBounds& bounds);

}  // namespace pk
