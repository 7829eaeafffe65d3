#include "platform/printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/qt_text_shaper.h"

namespace pk {
namespace {

constexpr double kMmPerInch = 25.4;

}  // namespace

Printer::Printer(QtTextShaper& shaper, const QString& name, QList<PrinterPaper> papers)
    : shaper_(shaper),
      papers_(std::move(papers)),
      printer_(QPrinterInfo::printerInfo(name), QPrinter::HighResolution) {
  printer_.setFullPage(false);
  ApplyPaper();
}

Printer::Printer(QtTextShaper& shaper, const QString& pdfFile)
    : shaper_(shaper), printer_(QPrinter::HighResolution) {
  printer_.setOutputFormat(QPrinter::PdfFormat);
  printer_.setOutputFileName(pdfFile);
  printer_.setFullPage(false);
  ApplyPaper();
}

Printer::~Printer() {
  if (painter_.isActive()) painter_.end();
}

void Printer::ApplyPaper() {
  QPageSize size;
  if (paperSize_ == kPaperA4) {
    size = QPageSize(QPageSize::A4);
  } else if (paperSize_ == kPaperUser) {
    size = QPageSize(userSizeMm_, QPageSize::Millimeter, QStringLiteral("User"),
                     QPageSize::ExactMatch);
  } else {
    for (const PrinterPaper& paper : papers_) {
      if (paper.code == paperSize_)
        size = QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter, paper.name);
    }
    if (!size.isValid()) size = QPageSize(QPageSize::id(paperSize_));
  }
  const auto orientation =
      orientation_ == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  // The drawable area starts at the printer's least margins, as a Windows printer page does.
  QPageLayout layout(size, orientation, QMarginsF(), QPageLayout::Millimeter);
  layout.setMode(QPageLayout::StandardMode);
  const QMarginsF least = printer_.pageLayout().minimumMargins();
  layout.setMinimumMargins(least);
  layout.setMargins(least);
  printer_.setPageLayout(layout);
}

bool Printer::SetOrientation(int orientation) {
  if (orientation != kPortrait && orientation != kLandscape) return false;
  orientation_ = orientation;
  ApplyPaper();
  return true;
}

bool Printer::SetPaperSize(int code) {
  const bool known = code == kPaperA4 || code == kPaperUser ||
                     std::any_of(papers_.begin(), papers_.end(),
                                 [code](const PrinterPaper& p) { return p.code == code; }) ||
                     QPageSize::id(code) != QPageSize::Custom;
  if (!known) return false;
  paperSize_ = code;
  ApplyPaper();
  return true;
}

bool Printer::SetWidth(long twips) {
  return SetUserSide(twips, &QSizeF::setWidth);
}

bool Printer::SetHeight(long twips) {
  return SetUserSide(twips, &QSizeF::setHeight);
}

// Setting a side of the paper makes its size user-defined.
bool Printer::SetUserSide(long twips, void (QSizeF::*side)(qreal)) {
  if (twips <= 0) return false;
  (userSizeMm_.*side)(twips / kTwipsPerMm);
  paperSize_ = kPaperUser;
  ApplyPaper();
  return true;
}

double Printer::ScaleWidth() {
  return printer_.pageLayout().paintRect(QPageLayout::Millimeter).width();
}

double Printer::ScaleHeight() {
  return printer_.pageLayout().paintRect(QPageLayout::Millimeter).height();
}

QSizeF Printer::PageSizeMm() const {
  return printer_.pageLayout().fullRect(QPageLayout::Millimeter).size();
}

QPainter& Printer::Page() {
  const auto in_millimetres = [this] {
    painter_.resetTransform();
    const double dots = printer_.resolution() / kMmPerInch;
    painter_.scale(dots, dots);
  };
  if (!painter_.isActive()) {
    painter_.begin(&printer_);
    pages_ = 1;
    in_millimetres();
  }
  if (pageFeedPending_) {
    printer_.newPage();
    ++pages_;
    pageFeedPending_ = false;
    in_millimetres();
  }
  return painter_;
}

void Printer::NewPage() {
  if (!painter_.isActive()) {
    // A feed before anything is drawn puts out one empty page.
    Page();
  } else if (pageFeedPending_) {
    Page();
  }
  pageFeedPending_ = true;
}

bool Printer::EndDoc() {
  if (!painter_.isActive()) return true;
  pageFeedPending_ = false;
  return painter_.end();
}

double Printer::TextHeight(TextView) {
  return shaper_.LineHeight(FontName, FontSize);
}

void Printer::DrawText(TextView text) {
  QPainter& page = Page();
  page.save();
  page.setPen(Qt::black);
  if (IsVerticalFace(FontName)) {
    // On the landscape page a column runs along the page's width: the page's x axis goes down
    // the paper and its y axis leftwards from the paper's right edge.
    page.translate(CurrentX, CurrentY);
    page.rotate(-90);
    shaper_.Draw(page, FontName, FontSize, 0, 0, text);
  } else {
    shaper_.Draw(page, FontName, FontSize, CurrentX, CurrentY, text);
  }
  page.restore();
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double widthMm,
                           double heightMm) {
  Page().drawImage(QRectF(x, y, widthMm, heightMm), picture);
}

}  // namespace pk
