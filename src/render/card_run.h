#pragma once

#include "render/render_options.h"

namespace pk {

class RenderSession;

// Writes the card the preview shows as a document of its own (--page card): one page the
// paper's size, with the stamp picture where the preview has it; returns the exit code.
int WriteCard(RenderSession& session, const RenderOptions& options);

}  // namespace pk
