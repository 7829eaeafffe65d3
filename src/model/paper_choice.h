#pragma once

namespace pk {

class MessageBox;

// The paper a choice of `index` comes to in the writing direction: vertical writing refuses a
// wide paper, says so, and takes its upright twin (or the official postcard when it has none).
int PaperForDirection(int index, int direction, MessageBox& messages);

}  // namespace pk
