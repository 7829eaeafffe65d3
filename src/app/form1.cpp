#include "app/form1.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

#include "core/card/paper_catalogue.h"
#include "layout/drawing_surface.h"
#include "link/batch_records.h"
#include "link/companions.h"
#include "link/hand_over.h"
#include "link/send_to_address_book.h"
#include "model/customer_barcodes.h"
#include "model/qt_text.h"
#include "platform/typesetting/qt_text_shaper.h"
#include "platform/widgets/screen_mm.h"
#include "platform/window_captions.h"
#include "print/batch_print.h"
#include "print/calibration.h"
#include "print/form_prt.h"
#include "print/print_job.h"
#include "tools/key_messages.h"
#include "tools/postal_code.h"
#include "tools/saved_senders.h"
#include "tools/stamp_picture.h"

namespace pk {

const QString Form1::kCaption = WindowCaption();

Form1::Form1(Services& services, const QStringList& arguments, QWidget* parent)
    : QWidget(parent), measurers(&services.shaper), Picture5(services.shaper), services_(services) {
  BuildControls();
  WireLink();
  Barcodes =
      std::make_unique<CustomerBarcodes>(DataFolder, services.shaper, services.messages, kCaption);
  CheckBarcode->setChecked(CustomerBarcodes::StoredSwitch());
  WirePrint();
  WireReactions();
  WireToolbar();
  BuildWindowBehaviour();
  StartUp(arguments);
  FollowSession();
  FitToScreen();
}

Form1::~Form1() = default;

double Form1::PixelsPerMm() const {
  return ScreenPixelsPerMm(*this);
}

int Form1::Mm(double millimetres) const {
  return qRound(millimetres * PixelsPerMm());
}

void Form1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The screen the window is taken to sets its size, as the one it opens on did.
  connect(windowHandle(), &QWindow::screenChanged, this, &Form1::FitToScreen, Qt::UniqueConnection);
  FitToFrame();
  FirstActivation();
}

void Form1::closeEvent(QCloseEvent* event) {
  Shutdown();
  event->accept();
}

WindowState Form1::State() const {
  WindowState state;
  state.paper = PaperIndex();
  state.direction = Combo1->currentIndex();
  state.FontScale = FontScale;
  state.face = ComboFont->currentText().toStdU32String();
  for (size_t i = 0; i < Text1.size(); ++i)
    state.entry.Text1[i] = Text1[i]->text().toStdU32String();
  for (size_t i = 0; i < Text2.size(); ++i)
    state.entry.Text2[i] = Text2[i]->text().toStdU32String();
  for (size_t i = 0; i < ComboKeisyou.size(); ++i)
    state.entry.ComboKeisyou[i] = ComboKeisyou[i]->currentText().toStdU32String();
  state.entry.jointNames = JointNames;
  state.addressee = CheckS[0]->isChecked();
  state.sender = CheckS[1]->isChecked();
  state.autoKanjiCancel = CheckAutoKanjiCancel->isChecked();
  state.postalCodeAbove = CheckYuunoPos->isChecked();
  state.barcode = CheckBarcode->isChecked();
  for (int i = 0; i < kPaperCount; ++i)
    state.adjustments[static_cast<size_t>(i)] = {TextPt[i]->text().toStdU32String(),
                                                 TextPy[i]->text().toStdU32String(),
                                                 TextPs[i]->text().toStdU32String()};
  state.W = LeadingNumberOf(LabelSize[0]->text());
  state.H = LeadingNumberOf(LabelSize[1]->text());
  state.flap = LeadingNumberOf(TextIchi[3]->text());
  state.PreviewScale = PreviewScale;
  state.ProfileDirection = ProfileDirection;
  return state;
}

LayoutInput Form1::CurrentLayoutInput(Target target) const {
  if (target == Target::Printer) return printJob_->PrintedLayoutInput();
  const WindowState state = State();
  return LayoutInputOf(state, target, {OriginX, OriginY, SenderShift, AddresseeSpanAdjust},
                       {state.W, state.H});
}

}  // namespace pk
