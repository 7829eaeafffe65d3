
#include <QScopedValueRollback>
#include <optional>

#include "app/form1.h"
#include "app/pictures.h"
#include "core/card/paper_catalogue.h"
#include "model/paper_choice.h"
#include "model/qt_text.h"
#include "platform/message_box.h"

namespace pk {
void Form1::ChooseSizeStep(int k) {
  session_.ChooseSizeStep(k);
}

void Form1::SelectPaper() {
  Image1->hide();
  session_.TakeOffStampPicture();
  if (PaperIndex() < 0 || PaperIndex() >= kPaperCount) return;
  LabelAdjust->move(Mm(1), LabelPName[PaperIndex()]->y());

  // A refused paper runs this selection again for its twin before going on with it here.
  if (const int allowed =
          PaperForDirection(PaperIndex(), Combo1->currentIndex(), services_.messages);
      allowed != PaperIndex())
    ComboP->setCurrentIndex(allowed);
  const int index = PaperIndex();
  const TextView row = PaperCatalogue[index];
  // The card changes size, flap and scale at once: it is redrawn once, at the end.
  std::optional<QScopedValueRollback<bool>> hold(std::in_place, previewHeld_, true);
  session_.TakePaper(index);

  if (index == kNewYearPostcard) {
    if (PreviewReady) {
      const MessageAnswer answer =
          services_.messages.Show({QStringLiteral("差出人を表に印刷しますか？"), kCaption,
                                   MessageIcon::Question, MessageButtons::YesNo});
      CheckS[1]->setChecked(answer == MessageAnswer::Yes);
    }
    ImageNenga->show();
    ShapeKitte->hide();
  } else {
    ImageNenga->hide();
    ShapeKitte->show();
  }

  const float PreviewScale = session_.State().PreviewScale;
  LabelSize[0]->setText(ToQString(PlainNumber(PaperWidth(row))));
  LabelSize[1]->setText(ToQString(PlainNumber(PaperHeight(row))));
  TextIchi[3]->setText(ToQString(PlainNumber(FlapLength(row))));

  // The preview frame, centred below the top bands and left of the postal-code button.
  const double frame_width = PreviewScale * PaperWidth(row);
  const double frame_height = PreviewScale * PaperHeight(row);
  const double inner_height = Client->height() / PixelsPerMm();
  const double left_of_button = CommandOption[5]->x() / PixelsPerMm();
  // The frame's border stands outside the paper, so its inner area is the paper at its scale.
  const int border = Picture2->frameWidth();
  Picture2->setGeometry(Mm((left_of_button - frame_width) / 2) - border,
                        Mm((inner_height - 33 - frame_height) / 2 + 33) - border,
                        Mm(frame_width) + 2 * border, Mm(frame_height) + 2 * border);

  if (index == kNewYearPostcard) {
    if (ImageNenga->pixmap().isNull()) ImageNenga->setPixmap(NewYearPicture());
    ImageNenga->setGeometry(Picture2->contentsRect());
  }

  const double box_width = PreviewScale * 20;
  double box_left = 7.6 * PreviewScale;
  if (Landscape(row)) box_left = frame_width - box_width - 7.6 * PreviewScale;
  ShapeKitte->setGeometry(border + Mm(box_left), border + Mm(7.6 * PreviewScale), Mm(box_width),
                          Mm(PreviewScale * 24.7));

  Option1[1]->setChecked(true);

  if (!Landscape(row)) {
    LabelYoko->hide();
  } else {
    LabelYoko->move(Picture2->x(), Picture2->y() + Picture2->height() + Mm(3));
    LabelYoko->show();
  }

  hold.reset();
  RefreshPreview();
}

}  // namespace pk
