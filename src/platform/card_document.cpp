/*
 * Draws a card into a PDF or SVG file through QPainter, in millimetres from the paper's top-left
 * corner. The constructor opens the device on a SafeFileDevice and scales the painter. Any failure
 * there is kept in failure_ and leaves the painter inactive, so each drawing call does nothing and
 * End returns false. End finishes the painter and only then commits the file.
 */
#include "platform/card_document.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "platform/stamp_image.h"
#include "platform/typesetting/qt_text_shaper.h"

namespace pk {
namespace {

constexpr double kMmPerInch = 25.4;
// Dots per millimetre of the SVG's user units: a tenth of a millimetre keeps the coordinates
// short and exact.
constexpr double kSvgDotsPerMm = 10;

}  // namespace

CardDocument::CardDocument(QtTextShaper& shaper, const QString& file, Format format, double widthMm,
                           double heightMm)
    : shaper_(shaper), format_(format), name_(file), file_(file) {
  // With the file not open no device is made, so the painter is never begun.
  if (!file_.isOpen()) {
    failure_ = QStringLiteral("cannot write %1: %2").arg(file, file_.Error());
    return;
  }
  const QSizeF paper(widthMm, heightMm);
  if (format == Format::Pdf) {
    auto pdf = std::make_unique<QPdfWriter>(&file_);
    pdf->setPageLayout(
        QPageLayout(QPageSize(paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    pdf->setCreator(QStringLiteral("pktovari"));
    device_ = std::move(pdf);
  } else {
    auto svg = std::make_unique<QSvgGenerator>();
    svg->setOutputDevice(&file_);
    svg->setResolution(static_cast<int>(kSvgDotsPerMm * kMmPerInch));
    // A 100 by 148 mm card gives an SVG of 1000 by 1480 dots with a view box the same, so one user
    // unit is one dot.
    svg->setSize((paper * kSvgDotsPerMm).toSize());
    svg->setViewBox(QRectF(QPointF(0, 0), paper * kSvgDotsPerMm));
    device_ = std::move(svg);
  }
  if (!painter_.begin(device_.get())) {
    failure_ = QStringLiteral("cannot write %1").arg(file);
    return;
  }
  // After this scale one painter unit is one millimetre on either device.
  const double dots = format == Format::Pdf ? device_->logicalDpiX() / kMmPerInch : kSvgDotsPerMm;
  painter_.scale(dots, dots);
  painter_.setPen(Qt::black);
}

CardDocument::~CardDocument() {
  if (painter_.isActive()) painter_.end();
}

void CardDocument::PaintPicture(const StampImage& picture, const QRectF& place) {
  if (painter_.isActive()) picture.Paint(painter_, place);
}

void CardDocument::NewPage() {
  // The cast holds because only the PDF format makes a QPdfWriter.
  if (format_ == Format::Pdf && painter_.isActive())
    static_cast<QPdfWriter*>(device_.get())->newPage();
}

bool CardDocument::End() {
  if (!failure_.isEmpty()) return false;
  // Ending the painter flushes the device; the file is committed only once that succeeds.
  if (!painter_.end()) {
    failure_ = QStringLiteral("cannot write %1").arg(name_);
    return false;
  }
  if (!file_.Commit()) {
    failure_ = QStringLiteral("cannot write %1 whole: %2").arg(name_, file_.Error());
    return false;
  }
  return true;
}

double CardDocument::TextHeight(TextView) {
  return shaper_.LineHeight(FontName, FontSize);
}

void CardDocument::FillRectangle(double x, double y, double width, double height) {
  if (painter_.isActive()) painter_.fillRect(QRectF(x, y, width, height), Qt::black);
}

void CardDocument::DrawText(TextView text) {
  if (!painter_.isActive()) return;
  // A PDF file carries its columns' text whole; an SVG keeps the outlines alone.
  shaper_.Draw(painter_, FontName, FontSize, CurrentX, CurrentY, text,
               format_ == Format::Pdf ? TextLayerMode::ColumnsAsLines : TextLayerMode::Picture);
}

}  // namespace pk
