#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace quillory {

class Button;
class Label;
class Slider;
class UICanvas;

/// Haggling with the guard over the table's price: up to twice its value, at a cash cost above the usual offer.
class NegotiateCanvas : public Component {
 public:
  Link<UICanvas> uiCanvas;
  int minSellValue = 0;
  int maxSellValue = 0;
  int defaultSellValue = 0;
  int sellValue = 0;
  int costBaseline = 0;  ///< Tissues; up to it a price costs nothing.
  int currentCost = 0;   ///< Cash for `sellValue`.
  int totalCost = 0;
  int cost = 0;
  float progress = 0;
  std::string haveLowThanCostStr = "Not Enough Cash!";
  Link<Label> minValueTxt;
  Link<Label> maxValueTxt;
  Link<Label> currentValueTxt;
  Link<Label> currentCostTxt;
  Color redColor;
  Color greenColor;
  Link<Slider> negotiateSlider;
  Link<Button> sellButton;
  float sfxPlayThreshold = 0.5f;  ///< Tissues that the slider moves between two of its sounds.
  float lastSliderValue = 0;
  bool isOnceSlider = false;  ///< Set up once, so that the slider's changes are the player's.
  int itemsValDebug = 0;

  /// Opens the haggling at `value`, the sum of the table's items. Call it before the panel shows: while it shows,
  /// play stands still.
  void Init(int value);
  void InitNegotiate() { Init(itemsValDebug); }
  bool IsOpen() const;
  /// Cash for the price `price`, with the usual offer `baseline` and the highest price `maximum`.
  static int CalculateNegotiationCost(int price, int baseline, int maximum);
  /// The usual offer for items worth `value`.
  static int Baseline(int value);

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void ResumePlay();

  void OnSliderValueChanged(float value);
  void OnSellClicked();
  void ShowCost();

  bool isPausing = false;
};

}  // namespace quillory
