#include "core/text/stored_text.h"

namespace pk {

Text EncodeTextLine(TextView value) {
  return ReplaceAll(value, U",", CommaEscape);
}

Text DecodeTextLine(TextView line) {
  return ReplaceAll(line, CommaEscape, U",");
}

Text EncodeAddresseeLine(TextView value) {
  return Text(LineMarker) + EncodeTextLine(value);
}

Text DecodeAddresseeLine(TextView line) {
  return DecodeTextLine(ReplaceAll(line, LineMarker, U""));
}

}  // namespace pk
