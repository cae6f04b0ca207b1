#pragma once
// Base fixture for engine-level tests: a fresh scene, and a failure on any fault the test did not
// say it expects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/scene/Scene.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::ResetFaultCount(); }
  void TearDown() override {
    EXPECT_EQ(engine::FaultCount(), expectedFaults_) << "faults reported on stderr during the test";
  }
  void ExpectFaults(int count) { expectedFaults_ = count; }

  // Declared before the scene, which outlives nothing that its components write to.
  std::vector<std::string> log;
  engine::Scene scene{42};

 private:
  int expectedFaults_ = 0;
};

// A component that records its lifecycle calls in a shared log.
class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnCreate() override { log_.push_back(name_ + ".create"); }
  void OnEnable() override { log_.push_back(name_ + ".enable"); }
  void OnStart() override { log_.push_back(name_ + ".start"); }
  void OnFixedStep() override { ++fixedSteps; }
  void OnUpdate() override { ++updates; }
  void OnDisable() override { log_.push_back(name_ + ".disable"); }
  void OnDestroy() override { log_.push_back(name_ + ".destroy"); }
  int fixedSteps = 0;
  int updates = 0;

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

}  // namespace testsupport
