#pragma once

#include <QString>

#include "core/card/page_setup.h"
#include "layout/drawing_surface.h"
#include "platform/stamp_image.h"

namespace pk {

// What a card run prints on: the page set-up's view of the paper, the surface the layouts draw
// on in millimetres from the page's top-left corner, and the document's pages. A printer of the
// print system or a PDF file; the document begins with the first drawing or page feed.
class PrintDocument : public PrinterPage, public DrawingSurface {
 public:
  // Draws a picture with its top-left corner at (x, y), `widthMm` x `heightMm`.
  virtual void PaintPicture(const StampImage& picture, double x, double y, double widthMm,
                            double heightMm) = 0;
  // The next drawing goes on a new page.
  virtual void NewPage() = 0;
  // Makes sure the current page exists, even when nothing is drawn on it.
  virtual void StartPage() = 0;
  // Ends the document; true only when a document was begun and handed over whole.
  virtual bool EndDoc() = 0;
  virtual int PageCount() const = 0;
  // What went wrong with the document, in a line; empty while nothing has.
  virtual QString Failure() const = 0;
};

}  // namespace pk
