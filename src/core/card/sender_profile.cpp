/*
 * Reads and writes a sender profile, with each field decoded and encoded in the stored
 * addressee-line form that the settings file also uses for its addressee fields.
 */
#include "core/card/sender_profile.h"

#include "core/text/stored_text.h"

namespace pk {
namespace {

constexpr size_t kProfileLines = 11;

}  // namespace

SenderProfile SenderProfileFromLines(const std::vector<Text>& lines) {
  SenderProfile profile;
  for (size_t k = 0; k < profile.size() && k < lines.size(); ++k)
    profile[k] = DecodeAddresseeLine(lines[k]);
  return profile;
}

std::vector<Text> SenderProfileLines(const SenderProfile& profile) {
  std::vector<Text> lines;
  for (const Text& field : profile) lines.push_back(EncodeAddresseeLine(field));
  lines.resize(kProfileLines);
  return lines;
}

}  // namespace pk
