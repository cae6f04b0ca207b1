// Devices on one in-process room service: each its own scene, templates and session, all stepped
// together on one fake clock, a frame at a time, as the game steps them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/resource/Templates.h"
#include "rooms/client/InProcessService.h"
#include "rooms/replica/RoomSession.h"

namespace rooms::testing {

inline constexpr int64_t kFrameMs = 16;

// Carried by every test template, so listings by type have something to find.
struct Body : engine::Component {};
struct Bot : engine::Component {};

struct Device {
  explicit Device(replica::SessionOptions options)
      : session({.scene = &scene, .templates = &templates, .options = std::move(options)}) {
    templates.Register("Player", [] {
      auto tree = engine::Object::MakeDetached("Player");
      tree->Add<Body>();
      return tree;
    });
    templates.Register("Bot", [] {
      auto tree = engine::Object::MakeDetached("Bot");
      tree->Add<Body>();
      tree->Add<Bot>();
      return tree;
    });
  }

  // What the events said, in order, as short words.
  std::vector<std::string> heard;
  replica::Disconnection lastDisconnection;
  replica::JoinFailure lastFailure;

  void Listen() {
    session.SetEvents({
        .connected = [this] { heard.push_back("connected"); },
        .joined = [this] { heard.push_back("joined"); },
        .joinFailed = [this](const replica::JoinFailure& f) {
          lastFailure = f;
          heard.push_back("failed");
        },
        .playerEntered = [this](const replica::Actor& a) { heard.push_back("entered " + a.nickname); },
        .playerLeft = [this](const replica::Actor& a) { heard.push_back("left " + a.nickname); },
        .masterSwitched = [this](int32_t actor) { heard.push_back("master " + std::to_string(actor)); },
        .leftRoom = [this](bool kicked) { heard.push_back(kicked ? "kicked" : "out"); },
        .disconnected = [this](const replica::Disconnection& d) {
          lastDisconnection = d;
          heard.push_back("disconnected");
        },
    });
  }

  std::vector<replica::NetView*> Views() {
    std::vector<replica::NetView*> out;
    session.Objects().List(out);
    return out;
  }
  std::vector<int32_t> ViewIds() {
    std::vector<int32_t> ids;
    for (replica::NetView* view : Views()) ids.push_back(view->Id());
    return ids;
  }

  engine::Scene scene{7};
  engine::Templates templates{scene};
  replica::RoomSession session;
};

class DevicesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::ResetFaultCount(); }
  void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0) << "faults reported during the test"; }

  // A device connected and welcomed.
  Device& Add(std::string nickname, replica::SessionOptions options = {}) {
    options.nickname = std::move(nickname);
    devices.push_back(std::make_unique<Device>(std::move(options)));
    Device& device = *devices.back();
    device.Listen();
    device.session.Connect(service.Connect(now));
    Step();
    return device;
  }

  // One frame everywhere: the network step, then the scene's frame.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      now += kFrameMs;
      for (auto& device : devices) {
        device->session.Dispatch(now);
        device->scene.RunFrame();
      }
    }
  }

  // Three devices in room "r": One created it (actor 1, master), Two and Three joined by name.
  void RoomOfThree() {
    Device& one = Add("One");
    Add("Two");
    Add("Three");
    one.session.CreateRoom({.name = "r"});
    Step();
    for (size_t i = 1; i < devices.size(); ++i) {
      devices[i]->session.JoinRoom("r");
      Step();
    }
    for (auto& device : devices) device->heard.clear();
  }
  Device& D(size_t i) { return *devices.at(i); }

  client::InProcessService service;
  std::vector<std::unique_ptr<Device>> devices;
  int64_t now = 0;
};

}  // namespace rooms::testing
