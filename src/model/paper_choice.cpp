/*
 * Keeps vertical writing off landscape papers: such a choice is warned about and replaced by an
 * upright paper.
 */
#include "model/paper_choice.h"

#include "core/card/paper_catalogue.h"
#include "core/card/window_state.h"
#include "platform/message_box.h"
#include "platform/window_captions.h"

namespace pk {
namespace {

int UprightTwin(int index) {
  if (index == 3) return 2;
  if (index == 5) return 4;
  // Any other landscape index falls back to paper 0.
  return 0;
}

}  // namespace

int PaperForDirection(int index, int direction, MessageBox& messages) {
  if (!Landscape(index) || direction != kVertical) return index;
  messages.Show({QStringLiteral("縦書き書式で横長用紙へのは印刷できません\r\n縦長で使用して下さい"),
                 WindowCaption(), MessageIcon::Exclamation, MessageButtons::Ok});
  return UprightTwin(index);
}

}  // namespace pk
