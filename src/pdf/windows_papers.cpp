#include "pdf/windows_papers.h"

#include <algorithm>
#include <iterator>

namespace pk {
namespace {

enum class Unit { Millimetre, Inch };

// The papers are defined in the unit their standard gives, so that each size is exact.
struct Paper {
  int number;
  double width, height;
  Unit unit;
};

// By number; the numbers left out (14, 48, 49 and above 118) name no paper.
constexpr Paper kPapers[] = {
    {1, 8.5, 11, Unit::Inch},              // Letter
    {2, 8.5, 11, Unit::Inch},              // LetterSmall
    {3, 11, 17, Unit::Inch},               // Tabloid
    {4, 17, 11, Unit::Inch},               // Ledger
    {5, 8.5, 14, Unit::Inch},              // Legal
    {6, 5.5, 8.5, Unit::Inch},             // Statement
    {7, 7.25, 10.5, Unit::Inch},           // Executive
    {8, 297, 420, Unit::Millimetre},       // A3
    {9, 210, 297, Unit::Millimetre},       // A4
    {10, 210, 297, Unit::Millimetre},      // A4Small
    {11, 148, 210, Unit::Millimetre},      // A5
    {12, 257, 364, Unit::Millimetre},      // B4
    {13, 182, 257, Unit::Millimetre},      // B5
    {15, 8.5, 10.83, Unit::Inch},          // Quarto
    {16, 10, 14, Unit::Inch},              // 10x14
    {17, 11, 17, Unit::Inch},              // Tabloid
    {18, 8.5, 11, Unit::Inch},             // Note
    {19, 3.875, 8.875, Unit::Inch},        // Env9
    {20, 4.12, 9.5, Unit::Inch},           // Env10
    {21, 4.5, 10.375, Unit::Inch},         // Env11
    {22, 4.75, 11, Unit::Inch},            // Env12
    {23, 5, 11.5, Unit::Inch},             // Env14
    {24, 18, 24, Unit::Inch},              // ARCHC
    {25, 24, 36, Unit::Inch},              // ARCHD
    {26, 36, 48, Unit::Inch},              // ARCHE
    {27, 110, 220, Unit::Millimetre},      // EnvDL
    {28, 162, 229, Unit::Millimetre},      // EnvC5
    {29, 324, 458, Unit::Millimetre},      // EnvC3
    {30, 229, 324, Unit::Millimetre},      // EnvC4
    {31, 114, 162, Unit::Millimetre},      // EnvC6
    {32, 114, 229, Unit::Millimetre},      // EnvC65
    {33, 250, 353, Unit::Millimetre},      // EnvISOB4
    {34, 176, 250, Unit::Millimetre},      // EnvISOB5
    {35, 176, 125, Unit::Millimetre},      // EnvISOB6
    {36, 110, 230, Unit::Millimetre},      // EnvItalian
    {37, 3.875, 7.5, Unit::Inch},          // EnvMonarch
    {38, 3.625, 6.5, Unit::Inch},          // EnvPersonal
    {39, 14.875, 11, Unit::Inch},          // FanFoldUS
    {40, 8.5, 12, Unit::Inch},             // FanFoldGerman
    {41, 8.5, 13, Unit::Inch},             // FanFoldGermanLegal
    {42, 250, 353, Unit::Millimetre},      // ISOB4
    {43, 100, 148, Unit::Millimetre},      // Postcard
    {44, 9, 11, Unit::Inch},               // 9x11
    {45, 10, 11, Unit::Inch},              // 10x11
    {46, 15, 11, Unit::Inch},              // 15x11
    {47, 220, 220, Unit::Millimetre},      // EnvInvite
    {50, 9.5, 12, Unit::Inch},             // LetterExtra
    {51, 9.5, 15, Unit::Inch},             // LegalExtra
    {52, 12, 18, Unit::Inch},              // TabloidExtra
    {53, 235.5, 322.3, Unit::Millimetre},  // A4Extra
    {54, 8.5, 11, Unit::Inch},             // Letter
    {55, 210, 297, Unit::Millimetre},      // A4
    {56, 9.5, 12, Unit::Inch},             // LetterExtra
    {57, 227, 356, Unit::Millimetre},      // SuperA
    {58, 305, 487, Unit::Millimetre},      // SuperB
    {59, 8.5, 12.69, Unit::Inch},          // LetterPlus
    {60, 210, 330, Unit::Millimetre},      // A4Plus
    {61, 148, 210, Unit::Millimetre},      // A5
    {62, 182, 257, Unit::Millimetre},      // B5
    {63, 322, 445, Unit::Millimetre},      // A3Extra
    {64, 174, 235, Unit::Millimetre},      // A5Extra
    {65, 201, 276, Unit::Millimetre},      // ISOB5Extra
    {66, 420, 594, Unit::Millimetre},      // A2
    {67, 297, 420, Unit::Millimetre},      // A3
    {68, 322, 445, Unit::Millimetre},      // A3Extra
    {69, 200, 148, Unit::Millimetre},      // DoublePostcard
    {70, 105, 148, Unit::Millimetre},      // A6
    {71, 240, 332, Unit::Millimetre},      // EnvKaku2
    {72, 216, 277, Unit::Millimetre},      // EnvKaku3
    {73, 120, 235, Unit::Millimetre},      // EnvChou3
    {74, 90, 205, Unit::Millimetre},       // EnvChou4
    {75, 8.5, 11, Unit::Inch},             // Letter
    {76, 297, 420, Unit::Millimetre},      // A3
    {77, 210, 297, Unit::Millimetre},      // A4
    {78, 148, 210, Unit::Millimetre},      // A5
    {79, 257, 364, Unit::Millimetre},      // B4
    {80, 182, 257, Unit::Millimetre},      // B5
    {81, 100, 148, Unit::Millimetre},      // Postcard
    {82, 200, 148, Unit::Millimetre},      // DoublePostcard
    {83, 105, 148, Unit::Millimetre},      // A6
    {84, 240, 332, Unit::Millimetre},      // EnvKaku2
    {85, 216, 277, Unit::Millimetre},      // EnvKaku3
    {86, 120, 235, Unit::Millimetre},      // EnvChou3
    {87, 90, 205, Unit::Millimetre},       // EnvChou4
    {88, 128, 182, Unit::Millimetre},      // B6
    {89, 128, 182, Unit::Millimetre},      // B6
    {90, 12, 11, Unit::Inch},              // 12x11
    {91, 105, 235, Unit::Millimetre},      // EnvYou4
    {92, 105, 235, Unit::Millimetre},      // EnvYou4
    {93, 146, 215, Unit::Millimetre},      // PRC16K
    {94, 97, 151, Unit::Millimetre},       // PRC32K
    {95, 97, 151, Unit::Millimetre},       // PRC32KBig
    {96, 102, 165, Unit::Millimetre},      // EnvPRC1
    {97, 102, 176, Unit::Millimetre},      // EnvPRC2
    {98, 125, 176, Unit::Millimetre},      // EnvPRC3
    {99, 110, 208, Unit::Millimetre},      // EnvPRC4
    {100, 110, 220, Unit::Millimetre},     // EnvPRC5
    {101, 120, 230, Unit::Millimetre},     // EnvPRC6
    {102, 160, 230, Unit::Millimetre},     // EnvPRC7
    {103, 120, 309, Unit::Millimetre},     // EnvPRC8
    {104, 229, 324, Unit::Millimetre},     // EnvPRC9
    {105, 324, 458, Unit::Millimetre},     // EnvPRC10
    {106, 146, 215, Unit::Millimetre},     // PRC16K
    {107, 97, 151, Unit::Millimetre},      // PRC32K
    {108, 97, 151, Unit::Millimetre},      // PRC32KBig
    {109, 102, 165, Unit::Millimetre},     // EnvPRC1
    {110, 102, 176, Unit::Millimetre},     // EnvPRC2
    {111, 125, 176, Unit::Millimetre},     // EnvPRC3
    {112, 110, 208, Unit::Millimetre},     // EnvPRC4
    {113, 110, 220, Unit::Millimetre},     // EnvPRC5
    {114, 120, 230, Unit::Millimetre},     // EnvPRC6
    {115, 160, 230, Unit::Millimetre},     // EnvPRC7
    {116, 120, 309, Unit::Millimetre},     // EnvPRC8
    {117, 229, 324, Unit::Millimetre},     // EnvPRC9
    {118, 324, 458, Unit::Millimetre},     // EnvPRC10
};

}  // namespace

std::optional<PaperSize> WindowsPaper(int number) {
  const auto found = std::lower_bound(std::begin(kPapers), std::end(kPapers), number,
                                      [](const Paper& paper, int n) { return paper.number < n; });
  if (found == std::end(kPapers) || found->number != number) return std::nullopt;
  const double mm = found->unit == Unit::Inch ? 25.4 : 1;
  return PaperSize{found->width * mm, found->height * mm};
}

}  // namespace pk
