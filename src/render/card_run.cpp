/*
 * Writes the card the preview shows as a document of its own, either once or for each entry of a
 * batch range. WriteCard draws one card into one CardDocument. WriteCardBatch lends a CardBatch to
 * PrintBatchRecords through callbacks: load records the entry's number and selects it, printCard
 * draws, and the document callbacks start a page, tell whether anything began and end the run.
 * CardBatch opens its document only at a draw, so an SVG file is named by the entry selected at
 * that moment. CardFileName gives those per-card names.
 */
#include "render/card_run.h"

#include <QDir>
#include <QRegularExpression>
#include <cstdio>
#include <memory>

#include "model/batch_run.h"
#include "model/card_print.h"
#include "model/card_session.h"
#include "platform/card_document.h"
#include "platform/window_captions.h"

namespace pk {
namespace {

// Only Svg maps to an SVG document; every other format, json and png included, gives a PDF.
CardDocument::Format FormatOf(const RenderOptions& options) {
  return options.format == RenderOptions::Format::Svg ? CardDocument::Format::Svg
                                                      : CardDocument::Format::Pdf;
}

// The card the preview shows, with the stamp picture where the preview has it.
void DrawCard(CardSession& session, CardDocument& card) {
  const WindowState& state = session.State();
  if (session.StampShown()) {
    // On the upright card with no origins, the stamp's place on the printed page is its place on
    // the paper.
    const PrintedStamp stamp{session.StampPicture(), session.StampPicture(),
                             session.StampPlaceOnPreview(), session.FrameWidthMm()};
    WindowState upright = state;
    upright.direction = kHorizontal;
    // The empty origins place the stamp as the bare paper has it, with no layout shift added.
    const MmRect place = StampOnPrintedPage(stamp, upright, {});
    card.PaintPicture(session.StampPicture(), QRectF(place.x, place.y, place.width, place.height));
  }
  // The preview is drawn after the stamp picture, so its drawing lies over the picture.
  session.DrawPreview(card);
}

// The cards of a batch: the pages of one PDF, or one SVG picture each, opened as the first card
// is drawn on it.
class CardBatch {
 public:
  CardBatch(CardSession& session, const RenderOptions& options)
      : session_(session), options_(options) {}

  // The batch hands 0-based entry indices, while card numbers start at 1: index 0 becomes card 1.
  void Select(int i) { number_ = i + 1; }
  void Draw() {
    // A document is opened at the first draw after construction or after Close; an SVG file takes
    // its name from number_ as it stands then.
    if (!card_) {
      const QString file = options_.format == RenderOptions::Format::Svg
                               ? CardFileName(options_.out, number_, session_.GroupCount())
                               : options_.out;
      const WindowState& state = session_.State();
      // The page size is the state's W and H at opening, so every page of one PDF has the size the
      // first card had.
      card_ = std::make_unique<CardDocument>(session_.services.shaper, file, FormatOf(options_),
                                             state.W, state.H);
    }
    DrawCard(session_, *card_);
    // drawn_ counts every card drawn across all files; it only feeds Begun.
    ++drawn_;
  }
  // With SVG a new page closes the current file, so the next Draw opens a fresh one under the next
  // selected number; with PDF it adds a page to the open document, and does nothing when none is
  // open.
  void NewPage() {
    if (options_.format == RenderOptions::Format::Svg)
      Close();
    else if (card_)
      card_->NewPage();
  }
  // True once a card has been drawn or a close has failed, even if no page is open now.
  bool Begun() const { return drawn_ > 0 || !failure_.isEmpty(); }
  // False if the last close fails or if any earlier close had failed, since failure_ survives each
  // close.
  bool End() { return Close() && failure_.isEmpty(); }
  const QString& Failure() const { return failure_; }

 private:
  // No open document counts as written. Only the first failure is kept, so a later one cannot hide
  // it; the reset makes the next Draw open a new document.
  bool Close() {
    if (!card_) return true;
    const bool written = card_->End();
    if (!written && failure_.isEmpty()) failure_ = card_->Failure();
    card_.reset();
    return written;
  }

  CardSession& session_;
  // Held by reference: the options must outlive the batch.
  const RenderOptions& options_;
  std::unique_ptr<CardDocument> card_;
  int number_ = 0;
  int drawn_ = 0;
  QString failure_;
};

}  // namespace

int WriteCard(CardSession& session, const RenderOptions& options) {
  CardDocument card(session.services.shaper, options.out, FormatOf(options), session.State().W,
                    session.State().H);
  DrawCard(session, card);
  // A failed write goes to standard error and gives exit code 1.
  if (!card.End()) {
    std::fprintf(stderr, "pktovari-render: %s\n", card.Failure().toUtf8().constData());
    return 1;
  }
  return 0;
}

int WriteCardBatch(CardSession& session, const RenderOptions& options) {
  // An SVG output with no %d or %0Nd pattern names a folder, which is made when missing; mkpath
  // runs only then, and an existing folder passes.
  if (options.format == RenderOptions::Format::Svg &&
      !options.out.contains(QRegularExpression(QStringLiteral("%(0\\d+)?d"))) &&
      !QDir().mkpath(options.out)) {
    std::fprintf(stderr, "pktovari-render: cannot make the folder %s\n",
                 options.out.toUtf8().constData());
    return 1;
  }
  CardBatch cards(session, options);
  BatchRun run;
  run.groupCount = session.GroupCount();
  run.entry = [&session](int i) { return session.DrivingEntry(i); };
  run.setUp = [](int) {};
  // Select comes before SelectBatchEntry so the card number is set before the entry loads and is
  // drawn.
  run.load = [&](int i) {
    cards.Select(i);
    return session.SelectBatchEntry(i);
  };
  run.printCard = [&cards] { cards.Draw(); };
  const BatchDocument document{[&cards] { cards.NewPage(); }, [&cards] { return cards.Begun(); },
                               [&cards] { return cards.End(); }};
  // The range is 1-based, by default the whole group from 1 to GroupCount.
  const BatchOutcome outcome = PrintBatchRecords(document, run, 1, options.batchFirst.value_or(1),
                                                 options.batchLast.value_or(session.GroupCount()),
                                                 session.services.messages, WindowCaption());
  // A stopped batch prints nothing here; only a failure has its reason written.
  if (outcome == BatchOutcome::Failed)
    std::fprintf(stderr, "pktovari-render: %s\n", cards.Failure().toUtf8().constData());
  // Only a fully printed batch exits 0; stopped or failed gives 1.
  return outcome == BatchOutcome::Printed ? 0 : 1;
}

QString CardFileName(const QString& out, int number, int count) {
  // Matches "%d", or "%0" with digits then "d"; capture 2 holds the width digits.
  static const QRegularExpression pattern(QStringLiteral("%(0(\\d+))?d"));
  if (const QRegularExpressionMatch match = pattern.match(out); match.hasMatch()) {
    // "cards/%04d.svg" with number 7 gives width 4 and "cards/0007.svg"; "%d" gives width 0 and
    // "cards/7.svg". Only the first match is replaced.
    const int width = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
    return QString(out).replace(match.capturedStart(), match.capturedLength(),
                                QStringLiteral("%1").arg(number, width, 10, QChar(u'0')));
  }
  // At least three digits, more when the count needs them: a count of 1500 gives width 4, so card
  // 42 is "card-0042.svg".
  const int width = std::max(3, static_cast<int>(QString::number(count).size()));
  return QDir(out).filePath(QStringLiteral("card-%1.svg").arg(number, width, 10, QChar(u'0')));
}

}  // namespace pk
