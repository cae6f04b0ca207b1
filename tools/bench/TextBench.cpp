/*
 * Times the layout of a changing counter and of a changing paragraph, then the making of glyphs
 * the atlas has not yet been asked for. All three share one text service, so glyphs made for one
 * block are there for later layouts.
 */
#include <cstdio>

#include "Bench.h"
#include "engine/host/FolderFiles.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextService.h"

using namespace engine;

namespace {

std::unique_ptr<TextService> LoadText() {
  FolderFiles files(ARROWFALL_ASSET_DIR, ".");
  std::string problems;
  auto service = TextService::Load(files, &problems);
  // Problems go to stderr, apart from the figures on stdout.
  if (!problems.empty()) std::fprintf(stderr, "text bench: %s\n", problems.c_str());
  return service;
}

}  // namespace

BENCH_CASE(text) {
  auto service = LoadText();

  TextStyle counter;
  counter.size = 48;
  counter.box = {160, 60};
  counter.minSize = 12;
  TextBlock score(*service, counter);
  long long n = 0;
  auto tick = [&] {
    // Steps of 37 change more than the last digit: 37, 74, 111.
    score.SetNumber(++n * 37);
    score.Update();
  };
  // Takes the counter to 37000 before timing, so that its digits have been laid out already.
  for (int i = 0; i < 1000; ++i) tick();
  bench::Report("counter relayout (shrinking badge)", bench::TimePerOp(tick) * 1e6, "us");
  bench::Report("counter relayout allocations", static_cast<double>(bench::CountAllocations([&] {
                  for (int i = 0; i < 600; ++i) tick();
                })) / 600.0,
                "per relayout");

  TextStyle paragraph;
  paragraph.size = 28;
  paragraph.box = {600, 0};
  TextBlock story(*service, paragraph);
  const char* texts[] = {"矢を放って、落ちてくる矢は盾で防ごう！「ゲーム」のルールはかんたん。ちょっとだけ練習しよう。",
                         "Shoot over the stream, then raise your shield when the arrows fall. The king is watching."};
  int which = 0;
  bench::Report("paragraph relayout (two lines, cached glyphs)", bench::TimePerOp([&] {
                  // The index flips 1, 0, 1, so no call sets the text that is already there.
                  story.SetText(texts[which ^= 1]);
                  story.Update();
                }) * 1e6,
                "us");

  // Glyphs seen for the first time: what a screen full of new kanji costs once.
  const char32_t first = U'一';
  char32_t next = first;
  // The code point moves on with every call, the warm-up included, so no glyph is asked for twice.
  const double perGlyph = bench::TimePerOp([&] { service->Atlas().Get(service->Fonts(), service->Fonts().Resolve(next++)); }, 0.3);
  bench::Report("new glyph distance field (ideographs)", perGlyph * 1e3, "ms");
  bench::Report("atlas pages after the new glyphs", service->Atlas().PageCount(), "pages");
}
