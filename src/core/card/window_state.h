#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/card/address_entry.h"
#include "core/card/paper_catalogue.h"
#include "core/text/text.h"

namespace pk {

// The writing directions, as the direction list orders them.
inline constexpr int kVertical = 0;
inline constexpr int kHorizontal = 1;

// What the window keeps in its controls, as one value: the window moves it to and from its
// controls, and the renderer builds it from the same files without any window.
struct WindowState {
  int paper = 0;                // ComboP
  int direction = kHorizontal;  // Combo1
  float FontScale = 1.2f;       // the size step
  Text face;                    // ComboFont
  AddressEntry entry;           // Text1, ComboKeisyou, Text2
  bool addressee = true;        // CheckS(0)
  bool sender = true;           // CheckS(1)
  bool autoKanjiCancel = false;
  bool postalCodeAbove = false;
  bool barcode = false;
  // The adjustment table as typed, per paper: whole-print vertical, horizontal, sender.
  std::array<std::array<Text, 3>, kPaperCount> adjustments;
  // The paper's size and flap in mm and its preview scale, as the paper selection set them.
  double W = 100;
  double H = 148;
  double flap = 0;
  float PreviewScale = 0;
  // The sender profile the sender fields hold: the direction they were read for.
  std::uint8_t ProfileDirection = 0;

  bool Vertical() const { return direction == kVertical; }
};

// The three corrections of the current paper as numbers: vertical, horizontal, sender.
std::array<double, 3> CurrentCorrections(const WindowState& state);

// The size factor of size step k (0 small, 1 middle, 2 large) on the paper at `paper`.
float SizeStepScale(int k, int paper);

// The paper at `index` chosen: its size, flap and preview scale.
void TakePaperSize(WindowState& state, int index);

}  // namespace pk
