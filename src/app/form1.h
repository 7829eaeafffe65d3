#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/card/window_state.h"
#include "layout/card_layout.h"
#include "layout/layout_input.h"
#include "model/batch_run.h"
#include "model/card_session.h"
#include "platform/paper_page.h"
#include "platform/services.h"
#include "platform/stamp_image.h"

class QListWidget;
class QScrollArea;

namespace pk {

class AddressBookSending;
class BatchPrint;
class BatchRecords;
class CalibrationPrint;
class CompanionPrograms;
class CustomerBarcodes;
class HandOverReceiver;
class DrawingSurface;
class Printer;
class PrintJob;
struct PrintChoice;
class FormPrt;
class KeyMessages;
class PostalCode;
class SavedSenders;
class StampPictureTool;
struct CompanionCalls;

// The main window: it holds the whole working state of a run, the address document in its
// fields, and the variables the preview, the layouts and printing share.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  Form1(Services& services, const QStringList& arguments, QWidget* parent = nullptr);
  ~Form1() override;
  // Shown the first time, the window fits the screen it opens on.
  void setVisible(bool visible) override;

  static const QString kCaption;
  // The object name of the window's red notes.
  static const QString kWarning;
  // The writing directions of Combo1.
  static constexpr int Combo1Vertical = 0;
  static constexpr int Combo1Horizontal = 1;

  // --- The address document and the window's choices (their own names) ---
  std::array<QLineEdit*, 6> Text1{};
  std::array<QComboBox*, 2> ComboKeisyou{};
  std::array<QLineEdit*, 6> Text2{};
  std::array<QCheckBox*, 3> CheckS{};
  QComboBox* Combo1 = nullptr;
  QComboBox* ComboP = nullptr;
  QComboBox* ComboFont = nullptr;
  std::array<QRadioButton*, 3> Option1{};
  QCheckBox* CheckAutoKanjiCancel = nullptr;
  QCheckBox* CheckYuunoPos = nullptr;
  // "カスタマバーコードを印刷": the customer barcode under the addressee, on the preview and in
  // print.
  QCheckBox* CheckBarcode = nullptr;
  std::array<QLabel*, 2> LabelSize{};
  std::array<QLineEdit*, 4> TextIchi{};
  std::array<QLineEdit*, 15> TextPt{};
  std::array<QLineEdit*, 15> TextPy{};
  std::array<QLineEdit*, 15> TextPs{};
  std::array<QLabel*, 15> LabelPName{};
  QLabel* LabelAdjust = nullptr;
  QComboBox* ComboStm = nullptr;
  QLabel* LabelStmCo = nullptr;

  // --- Window furniture ---
  // The window's inner area, 264 x 178 mm, on which every control stands. On a screen too small
  // for it the window takes what the screen has and the area scrolls.
  QWidget* Client = nullptr;
  std::array<QLabel*, 5> LabelVVer{};
  std::map<int, QToolButton*> CommandOption;
  std::array<QToolButton*, 2> CommandS{};
  QToolButton* CommandAdjust = nullptr;
  QToolButton* CommandCalibrate = nullptr;  // "位置調節用の試し印刷" in the adjustment panel
  QToolButton* CommandMSG = nullptr;
  QWidget* Picture1 = nullptr;
  QLabel* Picture2 = nullptr;
  QLabel* ImageNenga = nullptr;
  QLabel* ShapeKitte = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* LabelYoko = nullptr;
  QWidget* PictureOption = nullptr;
  QWidget* PictureAdjust = nullptr;
  QWidget* PictureS = nullptr;
  QWidget* PictureCom = nullptr;
  QWidget* PictureMSG = nullptr;
  QLabel* LabelSEND = nullptr;
  std::map<int, QWidget*> ShapeCMask;

  // --- Shared variables ---
  bool PreviewReady = false;
  std::int16_t HoverIndex = 0;
  QString ProgramFolder;

  // The card the window shows and prints: its controls write into it, and its changes redraw.
  CardSession& session() { return session_; }
  const CardSession& session() const { return session_; }
  PaperPage Picture5;

  // --- Start-up and shutdown ---
  void ResolveDataFolder();
  void CopyOlderSettings();
  void FirstActivation();
  void Shutdown();
  // What the shutdown saves, without ending.
  void SaveWorkingState();

  // --- Paper ---
  void SelectPaper();
  void ChooseSizeStep(int k);

  // --- Preview ---
  void RefreshPreview();
  void TakeCurrentAdjustment();
  void PreviewVertical();
  void PreviewHorizontal();
  // The layouts' inputs as the window holds them now: the printer's paper as the last page
  // set-up chose it.
  LayoutInput CurrentLayoutInput(Target target) const;
  // The preview page's pixels per paper millimetre; by default as many as the frame shows.
  void SetPageResolution(double dotsPerMm) { pageDotsPerMm_ = dotsPerMm; }
  // Lets the renderer watch what the layouts draw on the preview page.
  void SetPreviewRecorder(DrawingSurface* recorder) { previewRecorder_ = recorder; }
  // The same for what the print job draws; the recorder passes each drawing on to the printer.
  void SetPrintRecorder(DrawingSurface* recorder);

  // --- Printing ---
  // One address as the print command prints it: fitted, optional feed, set-up, copies, end.
  bool PrintAddress(Printer& printer, const PrintChoice& choice);

  // --- Toolbar ---
  // The picture buttons act when a mouse button is released over them.
  void CommandOptionMouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift);
  void PrintCommand();
  // The print dialog, made once and then only shown and hidden.
  FormPrt& PrintDialog();
  // The adjustment panel's test print and the corrections read off it.
  CalibrationPrint& calibration() { return *calibration_; }

  // --- Writing direction and sender profiles ---
  void SwitchWritingDirection();

  // --- Stamp values, kept and stored ---
  // The stamp colour, a Windows colour value (0 black, 255 red), and the stamp switch, checked
  // for any value but 0: both keep whatever number the settings gave them.
  double StampColour() const;
  void SetStampColour(double value);
  double StampSwitch() const;
  void SetStampSwitch(double value);

  // --- Settings ---
  void LoadSettings();
  void SaveSettings();

  // --- Per-paper position adjustment ---
  void OpenAdjustmentPanel();

  // --- Window behaviour ---
  // The hover highlight of a picture button, of a small button, and hiding the last one shown.
  void ShowHoverMask(int k);
  void ShowSmallButtonMask(int k);
  void HideHoverMask();

  // --- Companion messages and the address book's hand-over ---
  void StartSubclassing();
  void StopSubclassing();
  void ReceiveHandOver();

  // --- Companion programs ---
  void ChangeToProgramFolder();
  void OpenHomePage();
  CompanionPrograms& companionPrograms() { return *companions_; }

  // --- Companion tools ---
  // Key messages: a received text goes through the relay LabelSEND to the key handler.
  void ReceiveKeyMessage(const QString& text);
  // The window's key handler for key codes and shift states as the companions send them;
  // returns whether the key did something.
  bool KeyDown(int keyCode, int shift);
  void TakePostalResult();
  void PostalCodeCommand(Qt::MouseButton button, Qt::KeyboardModifiers shift);
  // The stamp picture: its place and size in preview millimetres, and the drag.
  void MakeStampPicture();
  void LoadStampPicture();
  void PlaceStampPicture(const StampImage& picture);
  // The colour swatch toggles the stamp colour between black and red.
  void LabelStmCoClick();
  // Saved senders.
  QString SenderFolder() const;
  void OpenSenderPanel(int index);
  void SaveSenderFile();
  void OpenSenderFile();
  void DeleteSenderFile();
  QLabel* LabelS = nullptr;
  QListWidget* FileS = nullptr;
  QLineEdit* TextS = nullptr;
  std::array<QToolButton*, 2> CommandSC{};
  // Sending the addressee to the address book.
  void SendToAddressBook();
  bool WriteSendData();

  // --- Address-book link and batch printing ---
  // The record caption at the top of the batch panel; the group list `FileG` and the name list
  // `ListNarabi` are the session's.
  QLabel* LabelF15 = nullptr;
  // The joint names after name 2 that a record brought, set under name 2 on the card; the button
  // beside name 2 counts them and names them in its tooltip.
  QToolButton* CommandRenmei = nullptr;
  void SetJointNames(const std::vector<JointName>& joints);
  // Ends the program at once, saving nothing, when the hand-over is refused; when it is not
  // set, the process itself ends.
  std::function<void()> EndAtOnce;
  void EnterBatchMode();
  void LeaveBatchMode();
  // A hand-over the address book leaves while the window runs: the window takes it as the
  // "pkapp5" start does and comes to the front.
  void TakeLaterHandOver();
  // The batch's records, as BatchRecords (link/batch_records.h) steps through them.
  void PreviousRecord();
  void NextRecord();
  bool SelectBatchEntry(int i);
  void PrintBatch();
  using BatchOutcome = pk::BatchOutcome;
  // Records first to last (counted from 1) of the driving list on one document of `printer`.
  BatchOutcome PrintBatchRun(Printer& printer, const PrintChoice& choice, double first,
                             double last);

  int PaperIndex() const { return ComboP->currentIndex(); }
  Services& services() { return services_; }

  // Millimetres of the window to device-independent pixels.
  int Mm(double millimetres) const;
  double PixelsPerMm() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildTopBand();
  void FitTopBand();
  // The light green where the desktop's palette is light, the desktop's own colours elsewhere.
  void PaintWindowColours();
  // The inner area in its scroll area, the window as large as the inner area.
  void BuildClient();
  // As large as the inner area, or as the screen the window stands on leaves room for.
  void FitToScreen();
  // Moves the window's frame onto its screen where it is not whole on it.
  void PlaceOnScreen();
  // Fits and places the window again once the desktop has framed it otherwise than allowed for.
  void FitToFrame();
  void BuildAddresseeFields();
  void BuildSenderFields();
  void BuildPanels();
  // Each control writes its value into the session as it changes; the session's changes redraw.
  void BindSession();
  // Sets the controls the session's card changed; what they would do on a change the session has
  // done already.
  void ShowSession();
  void WireReactions();
  void WireAdjustmentReactions();
  // A change of the adjustment table's cell in column c (0 TextPt, 1 TextPy, 2 TextPs), row i.
  void AdjustmentCellChanged(int c, int i);
  void StartUp(const QStringList& arguments);
  void FollowSession();
  void ShowPreviewImage();
  void RunPreviewLayout(DrawingSurface& surface);
  void WireToolbar();
  void BuildWindowBehaviour();
  QWidget* NextByEnter(QObject* from) const;
  void BuildSenderPanel();
  // --- Address-book link and batch printing ---
  void BuildBatchPanel();
  // The settings panel's height in millimetres when it stands alone; batch mode shortens it.
  static constexpr double kSettingsPanelHeight = 59.5;
  void WireLink();
  // --- The joint names after name 2 ---
  void BuildJointNamesButton();
  void ShowJointNames();
  void EditJointNames();
  void SaveJointNames();
  void WirePrint();

  Services& services_;
  CardSession session_;
  QScrollArea* scroller_ = nullptr;
  // The frame the last fit allowed for; once the desktop frames the window the fit is redone.
  QMargins fittedFrame_;
  DrawingSurface* previewRecorder_ = nullptr;
  double pageDotsPerMm_ = 0;
  // Set while a change of several fields is under way, which is redrawn once at its end.
  bool previewHeld_ = false;
  // Set while the controls show the session's card, whose changes are made already.
  bool showingSession_ = false;
  // A hand-over that came during a print run or a question waits, looked at again this often.
  bool handOverWaiting_ = false;
  static constexpr int kHandOverRetryMs = 300;
  // Set while a batch prints.
  bool batchPrinting_ = false;
  std::unique_ptr<FormPrt> formPrt_;
  bool shutDown_ = false;
  double stampColour_ = 0;
  double stampSwitch_ = 0;
  // The companion programs as the tools reach them: from the program's folder.
  CompanionCalls Companions();
  KeyMessages* keyMessages_ = nullptr;
  std::unique_ptr<PostalCode> postalCode_;
  std::unique_ptr<SavedSenders> savedSenders_;
  std::unique_ptr<StampPictureTool> stampPicture_;
  std::unique_ptr<CompanionPrograms> companions_;
  std::unique_ptr<BatchRecords> batchRecords_;
  std::unique_ptr<HandOverReceiver> handOver_;
  std::unique_ptr<AddressBookSending> addressBookSending_;
  std::unique_ptr<PrintJob> printJob_;
  std::unique_ptr<BatchPrint> batchPrint_;
  std::unique_ptr<CalibrationPrint> calibration_;
};

}  // namespace pk
