#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "core/book/address_book.h"
#include "core/card/window_state.h"
#include "layout/layout_input.h"
#include "model/customer_barcodes.h"
#include "platform/services.h"
#include "platform/stamp_image.h"

namespace pk {

// The window's state as a start of the program builds it from the same files, with no window:
// the data folder's settings and sender profiles, the address book's hand-over and its lists.
class RenderSession {
 public:
  explicit RenderSession(Services& services);

  // Changes of the direction and paper lists, with what the window does on each.
  void SetDirection(int direction);
  void SelectPaper(int index);
  void ChooseSizeStep(int k);

  // The "pkapp5" start: false when the hand-over is refused.
  bool ReceiveHandOver(const QString& addressBookFolder);
  // The list a batch runs through: the group's files for batch source 1, else the name list.
  const QStringList& DrivingList() const;
  // Entry i of the driving list, or nothing past its end.
  std::optional<QString> DrivingEntry(int i) const;
  int GroupCount() const { return static_cast<int>(FileG.size()); }
  // Loads entry i of the driving list into the addressee; false when it reads no record.
  bool SelectBatchEntry(int i);

  // A stamp picture placed as one received from the text-image tool.
  void PlaceStampPicture(const StampImage& picture);
  bool StampShown() const { return !StampPicture.IsNull(); }
  // Its place on the preview and the frame's inner width, in mm, rounded to the screen's
  // pixels as the window shows them.
  MmRect StampPlaceOnPreview() const;
  double FrameWidthMm() const;

  // The screen's pixels per mm and per device pixel, as the window's preview uses them.
  double PixelsPerMm() const;
  double DevicePixelRatio() const;

  Services& services;
  WindowState state;
  QString DataFolder;
  QString AddressBookFolder;
  QString FileGPath;
  std::uint8_t BatchSource = 0;
  QStringList FileG;
  QStringList ListNarabi;
  StampImage StampPicture;
  Measurers measurers;
  CustomerBarcodes barcodes;

 private:
  void StartUp();
  void LoadSettings();
  void ReadSenderProfile();
  void LoadBatchRecord(const AddressRecord& record);

  QStringList faces_;
  MmRect stampPlace_;
};

}  // namespace pk
