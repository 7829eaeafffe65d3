#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

#include "core/card/stamp_tool_settings.h"
#include "stamp_mark.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace pk {

class MessageBox;
class StampPreview;
class Typeface;

// How the address printer started the tool: "tovari FIGURE" with "-" after the figure for
// horizontal writing. The figure is 18 % of the paper's short side in mm, the most the mark
// may take across its writing.
struct ToolCall {
  QString caller = QStringLiteral("tovari");
  int figure = 18;
  bool horizontal = false;
};
ToolCall ParseToolCall(const QStringList& arguments);

// The texts offered ready-made.
QStringList StampPresets();

// ♪Sumiko's window: the mark's text, writing direction, typeface, colour, frame and size, a live
// preview at the paper's scale, and OK, which hands the picture to the address printer.
class FormGmoji : public QDialog {
 public:
  FormGmoji(MessageBox& messages, QString dataFolder, const ToolCall& call,
            const QStringList& faces, QWidget* parent = nullptr);
  ~FormGmoji() override;

  QComboBox* ComboText = nullptr;
  QComboBox* ComboDirection = nullptr;
  QComboBox* ComboFace = nullptr;
  QComboBox* ComboColour = nullptr;
  QComboBox* ComboFrame = nullptr;
  QSpinBox* SpinSize = nullptr;
  QCheckBox* CheckBold = nullptr;
  StampPreview* Preview = nullptr;
  QLabel* LabelSize = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  const StampToolSettings& Settings() const { return settings_; }
  bool Vertical() const;
  const StampMark& Mark() const { return mark_; }
  // Writes the picture and the settings and tells the address printer; closes when done.
  void Ok();

 private:
  void BuildControls();
  void ShowSettings();
  void TakeControls();
  void Refresh();

  MessageBox& messages_;
  QString dataFolder_;
  ToolCall call_;
  QStringList faces_;
  StampToolSettings settings_;
  // The face shown in the list, and the one opened for it.
  QString face_;
  QString openedFace_;
  std::unique_ptr<Typeface> typeface_;
  StampMark mark_;
  bool showing_ = false;
};

}  // namespace pk
