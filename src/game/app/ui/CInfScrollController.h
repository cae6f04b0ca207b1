#pragma once
// The ranking list's rows for the kit's recycling ScrollList on the same object: place (a medal
// for the top three, else the number), rank letter, name and rating, with rows of two heights
// taking turns, and a "pull to refresh" hint shown while the list is pulled down past its top far
// enough.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/render/ui/Label.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/ScrollList.h"

namespace game {

class CInfScrollController : public engine::Component {
 public:
  static constexpr int kNoMedal = -1;
  static constexpr int kMedals = 3;

  struct Data {
    int rankNum = 0;      // the place counted from 0; shown as rankNum + 1
    std::string rankStr;  // the rank letter of the rating
    int rateNum = 0;
    std::string playerName;
    int medalType = kNoMedal;  // 0 gold, 1 silver, 2 bronze; kNoMedal shows the place's number
  };

  // The two heights the rows take in turn, even rows first (canvas units), and the medal mark's
  // colour by medal type: set by the layout that builds the list, before its rows are shown.
  std::array<float, 2> rowHeights{};
  std::array<glm::vec4, kMedals> medalColours{};
  float RowHeight(int index) const { return rowHeights[static_cast<size_t>(index % 2)]; }

  float pullDownThreshold = 80.0f;  // canvas units
  engine::Ref<engine::Object> m_pullHint;  // shown past the threshold; may be missing

  // Replaces the rows and shows them from the list's start.
  void UpdateList(std::vector<Data> rows);
  const std::vector<Data>& Rows() const { return rows_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Make(engine::Object& cell);
  void Bind(engine::Object& cell, int index);

  engine::Ref<engine::ScrollList> list_;
  std::vector<Data> rows_;
};

}  // namespace game
