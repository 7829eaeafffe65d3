#include "platform/printer.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <algorithm>
#include <utility>

#include "platform/typesetting/qt_text_shaper.h"

namespace pk {
namespace {

constexpr double kMmPerInch = 25.4;
// The resolution the document is drawn at, a high-resolution printer's.
constexpr int kDotsPerInch = 1200;

QPageSize PageOf(const PrinterPaper& paper) {
  return QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter, paper.name,
                   QPageSize::ExactMatch);
}

// The driver's own paper for a page: the one of the same key, else of the same size.
const PrinterPaper* DriverPaper(const QList<PrinterPaper>& papers, const QPageSize& page,
                                const QByteArray& key) {
  auto same = std::find_if(papers.begin(), papers.end(),
                           [&](const PrinterPaper& p) { return !key.isEmpty() && p.key == key; });
  if (same == papers.end())
    same = std::find_if(papers.begin(), papers.end(), [&](const PrinterPaper& p) {
      return PageOf(p).sizePoints() == page.sizePoints();
    });
  return same == papers.end() ? nullptr : &*same;
}

}  // namespace

Printer::Printer(QtTextShaper& shaper, const QString& name, QList<PrinterPaper> papers,
                 const DriverSettings& settings)
    : shaper_(shaper), papers_(std::move(papers)), queue_(name), settings_(settings) {
  // Without this check the job would go wherever the print system sends it.
  if (QueueInstalled(name))
    queuePapers_ = DescribePapers(name);
  else
    failure_ = QStringLiteral("the printer %1 is not installed").arg(name);
  ApplyPaper();
}

Printer::Printer(QtTextShaper& shaper, const QString& pdfFile)
    : shaper_(shaper), pdfFile_(pdfFile) {
  ApplyPaper();
}

Printer::~Printer() {
  if (painter_.isActive()) painter_.end();
  writer_.reset();
  if (!scratch_.isEmpty()) QFile::remove(scratch_);
}

Printer::Paper Printer::ChosenPaper() const {
  if (paperSize_ == kPaperAsThePrinterHasIt) {
    if (queuePapers_.ownPaper) return {PageOf(*queuePapers_.ownPaper), queuePapers_.ownPaper->key};
    return {QPageSize(QPageSize::A4), {}};
  }
  if (paperSize_ == kPaperA4) return {QPageSize(QPageSize::A4), {}};
  if (paperSize_ == kPaperUser)
    return {QPageSize(userSizeMm_, QPageSize::Millimeter, QStringLiteral("User"),
                      QPageSize::ExactMatch),
            {}};
  for (const PrinterPaper& paper : papers_)
    if (paper.code == paperSize_) return {PageOf(paper), paper.key};
  return {QPageSize(QPageSize::id(paperSize_)), {}};
}

void Printer::ApplyPaper() {
  const Paper paper = ChosenPaper();
  // A queue prints the page on its driver's paper of that key or size, within that paper's
  // printable margins, as a Windows printer page starts at its least margins; a size the driver
  // does not list goes as a custom size. A PDF file has no margins.
  QMarginsF margins;
  media_ = paper.page.key().toUtf8();
  if (!queue_.isEmpty()) {
    const PrinterPaper* own = DriverPaper(queuePapers_.papers, paper.page, paper.key);
    margins = own != nullptr ? own->margins : queuePapers_.customMargins;
    if (own != nullptr) media_ = own->key;
  }
  const auto orientation =
      orientation_ == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  layout_ = QPageLayout(paper.page, orientation, margins, QPageLayout::Millimeter, margins);
  // A page already begun keeps its paper; the next one gets this.
  if (writer_) writer_->setPageLayout(layout_);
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
  return layout_.paintRect(QPageLayout::Millimeter).width();
}

double Printer::ScaleHeight() {
  return layout_.paintRect(QPageLayout::Millimeter).height();
}

QSizeF Printer::PageSizeMm() const {
  return layout_.fullRect(QPageLayout::Millimeter).size();
}

bool Printer::Page() {
  if (!painter_.isActive() && !Begin()) return false;
  if (pageFeedPending_) {
    writer_->newPage();
    ++pages_;
    pageFeedPending_ = false;
    InMillimetres();
  }
  return true;
}

bool Printer::Begin() {
  if (!failure_.isEmpty() || !OpenScratch()) return false;
  writer_ = queue_.isEmpty() ? std::make_unique<QPdfWriter>(pdfOutput_.get())
                             : std::make_unique<QPdfWriter>(scratch_);
  writer_->setResolution(kDotsPerInch);
  writer_->setCreator(QString());
  writer_->setPageLayout(layout_);
  if (!painter_.begin(writer_.get())) {
    failure_ = queue_.isEmpty() ? QStringLiteral("cannot write %1").arg(pdfFile_)
                                : QStringLiteral("the printer %1 cannot be opened").arg(queue_);
    writer_.reset();
    pdfOutput_.reset();
    if (!scratch_.isEmpty()) QFile::remove(std::exchange(scratch_, QString()));
    return false;
  }
  pages_ = 1;
  InMillimetres();
  return true;
}

void Printer::InMillimetres() {
  painter_.resetTransform();
  const double dots = writer_->resolution() / kMmPerInch;
  painter_.scale(dots, dots);
}

bool Printer::OpenScratch() {
  if (queue_.isEmpty()) {
    pdfOutput_ = std::make_unique<SafeFileDevice>(pdfFile_);
    if (pdfOutput_->isOpen()) return true;
    failure_ = QStringLiteral("cannot write %1: %2").arg(pdfFile_, pdfOutput_->Error());
    pdfOutput_.reset();
    return false;
  }
  QTemporaryFile scratch(QDir::tempPath() + QStringLiteral("/pktovari-job.XXXXXX"));
  scratch.setAutoRemove(false);
  if (!scratch.open()) {
    failure_ =
        QStringLiteral("the printer %1 cannot be opened: %2").arg(queue_, scratch.errorString());
    return false;
  }
  scratch_ = scratch.fileName();
  return true;
}

// A full disk or a file-size limit fails a write on the way: such a PDF is not named.
bool Printer::FinishPdf(bool ended) {
  const std::unique_ptr<SafeFileDevice> output = std::move(pdfOutput_);
  if (ended && output->Commit()) return true;
  failure_ = !ended || output->WriteFailed()
                 ? QStringLiteral("cannot write %1 whole: is the disk full?").arg(pdfFile_)
                 : QStringLiteral("cannot write %1: %2").arg(pdfFile_, output->Error());
  return false;
}

// The queue gets the paper and orientation of the last page with the job, as a driver expects
// them for the whole job, and the settings the properties sheet chose.
bool Printer::SubmitJob(bool ended) {
  const QString scratch = std::exchange(scratch_, QString());
  if (ended)
    failure_ = SubmitPdf(queue_, scratch,
                         {media_, layout_.orientation() == QPageLayout::Landscape, settings_});
  QFile::remove(scratch);
  return ended && failure_.isEmpty();
}

void Printer::NewPage() {
  // A feed before anything is drawn puts out one empty page; a second feed in a row puts out
  // the pending one.
  if (!painter_.isActive() || pageFeedPending_) Page();
  pageFeedPending_ = true;
}

bool Printer::EndDoc() {
  pageFeedPending_ = false;
  if (!painter_.isActive()) {
    if (failure_.isEmpty()) failure_ = QStringLiteral("nothing was printed");
    return false;
  }
  const bool ended = painter_.end();
  writer_.reset();
  if (!ended && failure_.isEmpty()) failure_ = QStringLiteral("the document could not be ended");
  return queue_.isEmpty() ? FinishPdf(ended) : SubmitJob(ended);
}

double Printer::TextHeight(TextView) {
  return shaper_.LineHeight(FontName, FontSize);
}

void Printer::DrawText(TextView text) {
  if (!Page()) return;
  QPainter& page = painter_;
  const TextLayerMode textLayer =
      queue_.isEmpty() ? TextLayerMode::ColumnsAsLines : TextLayerMode::GlyphByGlyph;
  page.save();
  page.setPen(Qt::black);
  if (IsVerticalFace(FontName)) {
    // On the landscape page a column runs along the page's width: the page's x axis goes down
    // the paper and its y axis leftwards from the paper's right edge.
    page.translate(CurrentX, CurrentY);
    page.rotate(-90);
    shaper_.Draw(page, FontName, FontSize, 0, 0, text, textLayer);
  } else {
    shaper_.Draw(page, FontName, FontSize, CurrentX, CurrentY, text, textLayer);
  }
  page.restore();
}

void Printer::FillRectangle(double x, double y, double width, double height) {
  if (Page()) painter_.fillRect(QRectF(x, y, width, height), Qt::black);
}

void Printer::PaintPicture(const StampImage& picture, double x, double y, double widthMm,
                           double heightMm) {
  if (Page()) picture.Paint(painter_, QRectF(x, y, widthMm, heightMm));
}

}  // namespace pk
