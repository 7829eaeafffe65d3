#pragma once

#include <QString>

#include "render/render_options.h"

namespace pk {

class CardSession;

// Writes the card the preview shows as a document of its own (--page card): one page the
// paper's size, with the stamp picture where the preview has it; returns the exit code.
int WriteCard(CardSession& session, const RenderOptions& options);

// Writes each card of a range of the handed-over group so (--page card --batch): a PDF of one page
// a card, or an SVG picture a card; returns the exit code.
int WriteCardBatch(CardSession& session, const RenderOptions& options);

// The file of card `number` of a group of `count` when each card is a file of its own: the
// number put into the pattern's "%d" or "%0Nd", or, when `out` holds none, a file of its own in
// the folder `out`, numbered so the files sort in the group's order.
QString CardFileName(const QString& out, int number, int count);

}  // namespace pk
