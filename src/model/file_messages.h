#pragma once

#include <QString>

namespace pk {

class MessageBox;

// Tells the user that a file could not be written, so that nothing is lost in silence.
void ReportWriteFailure(MessageBox& messages, const QString& path);

// Tells the user that the printer did not complete a document.
void ReportPrintFailure(MessageBox& messages);

}  // namespace pk
