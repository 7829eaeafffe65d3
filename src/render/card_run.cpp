#include "render/card_run.h"

#include <cstdio>

#include "model/card_print.h"
#include "platform/card_document.h"
#include "render/render_session.h"

namespace pk {

int WriteCard(RenderSession& session, const RenderOptions& options) {
  const WindowState& state = session.state;
  CardDocument card(session.services.shaper, options.out,
                    options.format == RenderOptions::Format::Svg ? CardDocument::Format::Svg
                                                                 : CardDocument::Format::Pdf,
                    state.W, state.H);
  if (session.StampShown()) {
    // On the upright card with no origins, the stamp's place on the printed page is its place on
    // the paper.
    const PrintedStamp stamp{session.StampPicture, session.StampPicture,
                             session.StampPlaceOnPreview(), session.FrameWidthMm()};
    WindowState upright = state;
    upright.direction = kHorizontal;
    const MmRect place = StampOnPrintedPage(stamp, upright, {});
    card.PaintPicture(session.StampPicture, QRectF(place.x, place.y, place.width, place.height));
  }
  DrawPreviewCard(card, state, session.measurers, session.barcodes);
  if (!card.End()) {
    std::fprintf(stderr, "pktovari-render: %s\n", card.Failure().toUtf8().constData());
    return 1;
  }
  return 0;
}

}  // namespace pk
