// A shop that sells a cap every few seconds: the price and the cap land in the same commit.
#include <fmt/format.h>

#include "host/demo/Demo.h"

namespace host {
namespace {

using namespace engine;

constexpr std::string_view kGold = "DEMO_GOLD";
constexpr std::string_view kCaps = "DEMO_CAPS";
constexpr int32_t kStartingGold = 500;
constexpr int32_t kCapPrice = 30;
constexpr float kSecondsBetweenSales = 2.0f;

class Shop : public Component {
 public:
  Shop(SaveStore& store, DemoLog& log) : store_(store), log_(log) {}

 protected:
  void OnStart() override {
    if (!store_.Has(kGold)) {
      store_.Set(kGold, kStartingGold);
      log_.Say(fmt::format("first start: {} gold", kStartingGold));
    }
    StartRoutine(Sell());
  }

 private:
  Routine Sell() {
    for (;;) {
      co_await Seconds(kSecondsBetweenSales);
      const int32_t gold = store_.Get<int32_t>(kGold);
      if (gold < kCapPrice) {
        log_.Say("the shop is closed: not enough gold");
        co_return;
      }
      std::vector<int32_t> caps = store_.Get<std::vector<int32_t>>(kCaps);
      caps.push_back(static_cast<int32_t>(caps.size()) + 1000);
      store_.Set(kGold, gold - kCapPrice);
      store_.Set(kCaps, caps);
      log_.Say(fmt::format("bought cap {} for {} gold, {} left", caps.back(), kCapPrice, gold - kCapPrice));
    }
  }

  SaveStore& store_;
  DemoLog& log_;
};

}  // namespace

void StageSaves(DemoContext& demo) {
  demo.scene.CreateObject("Shop").Add<Shop>(demo.store, demo.log);
  demo.log.AtEnd([&demo = demo] {
    // A second store reads the folder afresh: what it finds is what reached the disk.
    SaveStore onDisk(demo.store.DataDir());
    onDisk.Open();
    demo.log.Say(fmt::format("saves: {} commits; on disk {} gold and {} caps", demo.store.CommitCount(), onDisk.Get<int32_t>(kGold),
                             onDisk.Get<std::vector<int32_t>>(kCaps).size()));
  });
}

}  // namespace host
