#include "layout/text_preparation.h"

#include <algorithm>

#include "core/card/honorific.h"
#include "core/text/full_width.h"
#include "core/text/numerals.h"

namespace pk {
namespace {

constexpr std::array<double, 6> kAddresseeFactors{0.6, 0.6, 0.6, 0.6, 1, 1};
constexpr std::array<double, 6> kSenderFactors{0.35, 0.35, 0.35, 0.45, 0.45, 0.25};

// Base size W / 100 x 28 x FontScale, then the field's factor applied to the size as held.
void SetBaseSize(const LayoutInput& input, TextMeasurer& measurer, double factor) {
  measurer.FontSize = input.W / 100 * 28 * input.FontScale;
  measurer.FontSize = measurer.FontSize * factor;
}

Text VerticalFace(const LayoutInput& input) {
  return U"@" + input.face;
}

// The characters after a name on its line: the joining space and the honorific; none without one.
size_t HonorificPart(TextView name, TextView honorific) {
  return NameWithHonorific(name, honorific) ? 1 + ToFullWidth(honorific).size() : 0;
}

// Ideographic spaces that fill a line's honorific part out to the longest.
Text Filler(size_t longest, size_t part) {
  return Text(longest - part, U'\u3000');
}

}  // namespace

int NumeralStart(const LayoutInput& input) {
  return input.autoKanjiCancel ? kDashRowsStart : 1;
}

void PrepareAddresseeTexts(const LayoutInput& input, Measurers& measurers) {
  auto& labels = measurers.LabelP1;
  const auto& fields = input.entry;
  for (size_t i = 0; i < labels.size(); ++i) {
    labels[i].FontName = VerticalFace(input);
    Text caption = ToFullWidth(fields.Text1[i]);
    if (i == 0 || i >= 4)
      std::replace(caption.begin(), caption.end(), U'?', U'-');
    else
      caption = ApplyNumeralTable(caption, AddressNumeralTable, NumeralStart(input));
    labels[i].Caption = caption;
    SetBaseSize(input, labels[i], kAddresseeFactors[i]);
  }
  for (size_t k = 0; k < fields.ComboKeisyou.size(); ++k)
    if (auto joined = NameWithHonorific(fields.Text1[4 + k], fields.ComboKeisyou[k]))
      labels[4 + k].Caption = std::move(*joined);

  const Text marker = ToFullWidth(U"\\n");
  labels[3].Caption = ReplaceAll(labels[3].Caption, marker, U"\r\n");
  labels[5].Caption =
      ReplaceAll(labels[5].Caption, marker, U"\u3000" + fields.ComboKeisyou[1] + U"\r\n");
  AddJointNames(labels[4], labels[5], fields, true);
}

void AddJointNames(TextMeasurer& name1, TextMeasurer& name2, const AddressEntry& entry,
                   bool vertical) {
  const std::vector<JointName>& joints = entry.jointNames;
  if (joints.empty()) return;
  const size_t part1 = HonorificPart(entry.Text1[4], entry.ComboKeisyou[0]);
  const size_t part2 = HonorificPart(entry.Text1[5], entry.ComboKeisyou[1]);
  size_t longest = std::max(part1, part2);
  for (const JointName& joint : joints)
    longest = std::max(longest, HonorificPart(joint.name, joint.honorific));

  if (!name1.Caption.empty()) name1.Caption += Filler(longest, part1);
  if (!name2.Caption.empty())
    name2.Caption = ReplaceAll(name2.Caption, U"\r\n", Filler(longest, part2) + U"\r\n") +
                    Filler(longest, part2);
  for (const JointName& joint : joints) {
    Text line;
    if (auto joined = NameWithHonorific(joint.name, joint.honorific)) {
      line = std::move(*joined);
    } else {
      line = vertical ? ToFullWidth(joint.name) : joint.name;
      std::replace(line.begin(), line.end(), U'?', U'-');
    }
    line += Filler(longest, HonorificPart(joint.name, joint.honorific));
    if (!name2.Caption.empty()) name2.Caption += U"\r\n";
    name2.Caption += line;
  }
}

void PrepareSenderTexts(const LayoutInput& input, Measurers& measurers) {
  auto& labels = measurers.LabelP2;
  for (size_t i = 0; i < labels.size(); ++i) {
    labels[i].FontName = VerticalFace(input);
    Text caption = ToFullWidth(input.entry.Text2[i]);
    if (i != 3 && i != 4)
      caption = ApplyNumeralTable(caption, KanjiNumeralTable, NumeralStart(input));
    labels[i].Caption = caption;
    SetBaseSize(input, labels[i], kSenderFactors[i]);
  }
}

}  // namespace pk
