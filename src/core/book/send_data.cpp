#include "core/book/send_data.h"

#include "core/card/honorific.h"
#include "core/text/stored_text.h"

namespace pk {

std::vector<Text> SendDataLines(const std::array<Text, 6>& fields,
                                const std::array<Text, 2>& honorifics,
                                const std::vector<JointName>& joints) {
  std::vector<Text> lines{U"[SendData]"};
  for (const Text& field : fields) lines.push_back(EncodeTextLine(field));
  const size_t filler = lines.size();
  // At most four joint names of two lines each: they always fit the sixteen lines.
  for (const Text& joint : JointNameLines(joints)) lines.push_back(joint);
  lines.resize(filler + 16);
  lines.push_back(U"[TextEnd]");
  for (const Text& honorific : honorifics) lines.push_back(HonorificLine(honorific));
  return lines;
}

std::optional<BookRecord> ParseSendData(const std::vector<Text>& lines) {
  if (lines.empty() || lines.front() != U"[SendData]") return std::nullopt;
  return ParseBookRecord(lines, 1);
}

}  // namespace pk
