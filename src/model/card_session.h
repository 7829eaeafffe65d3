#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/book/address_book.h"
#include "core/card/settings_file.h"
#include "core/card/stamp_placement.h"
#include "core/card/window_state.h"
#include "layout/card_layout.h"
#include "layout/layout_input.h"
#include "model/customer_barcodes.h"
#include "platform/services.h"
#include "platform/stamp_image.h"

namespace pk {

class DrawingSurface;
struct HandedOver;

// One card being addressed: everything the window shows and prints, and what the renderer draws
// from the same files without any window. Each command changes the card and announces it with
// Changed(); the window's controls write into it and its preview follows it.
class CardSession : public QObject {
  Q_OBJECT

 public:
  explicit CardSession(Services& services);
  // A card whose texts are measured by `shaper`, which must be the one that draws them.
  CardSession(Services& services, TextShaper& shaper);

  // A start as the window makes it, in its order: the data folder, the card's first values, the
  // settings file and the address book's folder.
  void StartUp();
  // The data folder named after the program's folder, made where missing.
  void ResolveDataFolder();
  // The card as a start has it before the settings: the direction list set horizontal (its
  // sender profile read), the first paper, zero corrections, the faces and their first choice.
  void StartCard();
  // The settings file and the joint names beside it; a value the file does not hold leaves the
  // card's as it was. The file as read stays for the window's own values.
  void LoadSettings();
  const std::optional<SettingsFile>& LoadedSettings() const { return loaded_; }
  // The settings file's values the card holds, for the window to add its own to and write.
  SettingsFile SettingsToSave() const;
  // The address book's folder, named by a marker file at the drive root.
  void FindAddressBook();
  // The vertical faces the font list offers, in its order.
  const QStringList& Faces() const { return faces_; }

  const WindowState& State() const { return state_; }

  // --- The address and the switches ---
  void SetAddressee(size_t k, const QString& text);
  void SetSender(size_t k, const QString& text);
  void SetHonorific(size_t k, const QString& text);
  void SetJointNames(const std::vector<JointName>& joints);
  void SetFace(const QString& face);
  enum class Switch { Addressee, Sender, AutoKanjiCancel, PostalCodeAbove, Barcode };
  void SetSwitch(Switch which, bool on);
  // One cell of the adjustment table: column 0 whole-print vertical, 1 horizontal, 2 sender.
  void SetAdjustment(int paper, int column, const QString& text);

  // --- Paper, direction and size step ---
  // The direction changed by its list: the sender profile of the direction being left is written
  // first when `writeLeaving` (once the window is ready), then the new direction's is read.
  void SwitchDirection(int direction, bool writeLeaving = false);
  // The sender as the profile of `direction` keeps it ("tovariS0.ini" vertical, "tovariS1.ini"
  // horizontal).
  void WriteSenderProfile(int direction);
  // The paper at `index` taken: its size, flap and preview scale; a stamp picture comes off.
  void TakePaper(int index);
  // A choice of the paper list without the window: a wide paper refused for vertical writing
  // takes its upright twin, and the size step goes back to the middle one.
  void SelectPaper(int index);
  void ChooseSizeStep(int k);

  // --- The address book's hand-over and the batch ---
  // The "pkapp5" start: false when the hand-over is refused.
  bool ReceiveHandOver(const QString& addressBookFolder);
  // The lists and group folder a hand-over names, without loading its record.
  void TakeBatch(const HandedOver& handed);
  // The list a batch runs through: the group's files for batch source 1, else the name list.
  const QStringList& DrivingList() const;
  // Entry i of the driving list, or nothing past its end.
  std::optional<QString> DrivingEntry(int i) const;
  int GroupCount() const { return static_cast<int>(FileG.size()); }
  // Selects entry i of the driving list and loads it; false when it reads no record.
  bool SelectBatchEntry(int i);
  // The selected entry of the driving list, or -1 before any.
  int CurrentRecord() const { return currentRecord_; }
  // Reads the group folder's record file `name` into the addressee; false when it reads no
  // record (the addressee is then empty, never the previous person).
  bool LoadBatchRecord(const QString& name);
  void LoadAddressRecord(const AddressRecord& record);

  // --- The stamp picture ---
  // It stands over the preview as a picture of its own, so its changes redraw nothing.
  // A picture placed as one received from the text-image tool: at its natural size on paper,
  // scaled as the paper is, in the corner the direction and paper give it.
  void PlaceStampPicture(const StampImage& picture);
  // Its place on the preview, in mm from the frame's inner corner, which a drag moves.
  void MoveStampPicture(const MmRect& place);
  void TakeOffStampPicture();
  bool StampShown() const { return stampShown_; }
  const StampImage& StampPicture() const { return stampPicture_; }
  const MmRect& StampPlace() const { return stampPlace_; }
  // Its place rounded to the screen's pixels as the window shows it, and the frame's inner
  // width, in mm.
  MmRect StampPlaceOnPreview() const;
  double FrameWidthMm() const;

  // --- The screen the preview is shown on ---
  // The screen's pixels per mm and per device pixel; by default the primary screen's.
  double PixelsPerMm() const;
  double DevicePixelRatio() const;
  void SetScreenPixelsPerMm(double pixelsPerMm) { screenPixelsPerMm_ = pixelsPerMm; }

  // --- The preview's layout ---
  // Draws the card as the preview shows it; the measurers keep the texts it fitted and the
  // origins it ran with, which the printed card then uses.
  void DrawPreview(DrawingSurface& surface);
  const LayoutOrigins& Origins() const { return origins_; }

  Services& services;
  TextShaper& shaper;
  QString DataFolder;
  QString AddressBookFolder;
  QString FileGPath;
  std::uint8_t BatchSource = 0;
  QStringList FileG;
  QStringList ListNarabi;
  Measurers measurers;
  CustomerBarcodes barcodes;

 signals:
  // The card changed: what it shows or prints.
  void Changed();

 private:
  void ReadSenderProfile();
  // Changes the state and announces it when anything changed.
  template <typename T>
  void Change(T& field, const T& value);

  WindowState state_;
  std::optional<SettingsFile> loaded_;
  LayoutOrigins origins_;
  QStringList faces_;
  StampImage stampPicture_;
  MmRect stampPlace_;
  bool stampShown_ = false;
  double screenPixelsPerMm_ = 0;
  int currentRecord_ = -1;
};

}  // namespace pk
