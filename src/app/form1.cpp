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
    : QWidget(parent), Picture5(services.shaper), services_(services), session_(services) {
  BuildControls();
  BindSession();
  WireLink();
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

LayoutInput Form1::CurrentLayoutInput(Target target) const {
  if (target == Target::Printer) return printJob_->PrintedLayoutInput();
  const WindowState& state = session_.State();
  return LayoutInputOf(state, target, session_.Origins(), {state.W, state.H});
}

}  // namespace pk
