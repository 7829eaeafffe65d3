#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "app/form1.h"
#include "app/pictures.h"
#include "core/card/data_folder.h"
#include "core/card/file_bounds.h"
#include "core/card/paper_catalogue.h"
#include "core/text/line_file.h"
#include "core/text/version.h"
#include "model/bounded_read.h"
#include "model/handed_over.h"
#include "model/qt_text.h"
#include "platform/folders.h"
#include "platform/typesetting/face_catalogue.h"

namespace pk {
namespace {

QString VersionLabel() {
  return QStringLiteral("Ver. %1.%2     ")
      .arg(MajorVersion)
      .arg(MinorVersion, 2, 10, QLatin1Char('0'));
}

}  // namespace

void Form1::ResolveDataFolder() {
  session_.ResolveDataFolder();
}

void Form1::CopyOlderSettings() {
  pk::CopyOlderSettings(session_.DataFolder.toStdString());
}

void Form1::StartUp(const QStringList& arguments) {
  ProgramFolder = services_.folders.ProgramFolder();
  StartSubclassing();
  ResolveDataFolder();
  CopyOlderSettings();
  QCoreApplication::setApplicationName(kCaption);

  PictureCom->setGeometry(Client->rect());
  LabelVVer[2]->resize(PictureCom->width(), LabelVVer[2]->height());
  PictureMSG->move(Mm(14), Mm(10));
  PictureOption->move(Mm(179.917), Mm(33.867));

  if (QFileInfo::exists(ProgramFolder + QStringLiteral("/CheckYuunoPos.txt")))
    CheckYuunoPos->show();
  ComboStm->addItems({QStringLiteral("請求書在中"), QStringLiteral("納品書在中"),
                      QStringLiteral("見積書在中"), QStringLiteral("計算書在中"),
                      QStringLiteral("カタログ在中"), QStringLiteral("パンフレット在中")});
  for (TextView row : PaperCatalogue) ComboP->addItem(ToQString(row));
  for (int i = 0; i < kPaperCount; ++i)
    LabelPName[i]->setText(ToQString(PaperName(PaperCatalogue[i])));
  for (auto* group : {&session_.measurers.LabelP1, &session_.measurers.LabelP2})
    for (TextMeasurer& measurer : *group) measurer.Caption.clear();

  {
    // The direction list starts vertical and is set horizontal, which names the sender's
    // direction and enables the stamp; the session reads that direction's sender itself.
    const QScopedValueRollback showing(showingSession_, true);
    Combo1->setCurrentIndex(Combo1Horizontal);
  }
  // The card's first values, the direction's sender, the first paper and the faces, which the
  // controls then show.
  session_.StartCard();
  {
    // The list's first entry is not the card's choice: the session's is shown with the rest.
    const QSignalBlocker quiet(ComboFont);
    ComboFont->addItems(session_.Faces());
  }

  LabelVVer[0]->setText(VersionLabel());
  LabelVVer[0]->resize(Client->width(), LabelVVer[0]->height());
  Picture1->resize(Client->width(), Picture1->height());
  FitTopBand();

  LoadSettings();

  session_.FindAddressBook();

  if (arguments.size() == 2 && arguments.at(1) == QStringLiteral("pkapp5")) ReceiveHandOver();
}

void Form1::FirstActivation() {
  if (PreviewReady) return;
  if (PaperIndex() == kNewYearPostcard) SelectPaper();
  PreviewReady = true;
  RefreshPreview();
}

void Form1::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  StopSubclassing();
  SaveWorkingState();
}

void Form1::SaveWorkingState() {
  SaveSettings();
  // The sender profile of the current writing direction.
  session_.WriteSenderProfile(session_.State().direction);
}

// The desktop session asks every program to save its work before it may end, and the user may
// still cancel the logout: save, and go on. The end itself comes as a quit or a signal.
void Form1::FollowSession() {
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Form1::SaveWorkingState);
}

}  // namespace pk
