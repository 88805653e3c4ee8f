// The screen description (DescribeScreen) of one canvas holding N buttons and N texts, laid out
// side by side over the screen as a long list or a grid of tiles is: time per description and per
// item. Targets: the time per item grows no more than 2x from N = 10 to 1,000; 1,000 buttons and
// 1,000 texts in <= 2 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "DescribeBench.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"

namespace {

namespace Widgets = platform::Widgets;
using platform::Vector2;

void BuildLayer(platform::Engine& engine, int n) {
  engine.RegisterScene("Layer", [n](platform::Engine& e) {
    platform::GameObject* canvas = Widgets::AddCanvas(e, "Canvas");
    Widgets::FullScreenImage(*canvas, "Background", platform::Color{0.1f, 0.1f, 0.1f});
    // Every button and text in a cell of its own; a button's label sits inside it.
    const int cells = 2 * n;
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cells))));
    const int rows = (cells + columns - 1) / columns;
    const Vector2 cell{platform::kScreenRect.width / static_cast<float>(columns),
                       platform::kScreenRect.height / static_cast<float>(rows)};
    auto centre = [&](int i) {
      return Vector2{(static_cast<float>(i % columns) + 0.5f) * cell.x - platform::kScreenRect.width / 2,
                     (static_cast<float>(i / columns) + 0.5f) * cell.y - platform::kScreenRect.height / 2};
    };
    const Vector2 size{cell.x * 0.9f, cell.y * 0.9f};
    for (int i = 0; i < n; ++i) {
      Widgets::AddButton(*canvas, "Button" + std::to_string(i), "PLAY " + std::to_string(i), centre(2 * i), size);
      Widgets::AddText(*canvas, "Text" + std::to_string(i), std::to_string(i * 7) + " COINS", centre(2 * i + 1), size);
    }
  });
  engine.LoadSceneNow("Layer");
  engine.RunFrames(2);
}

void BM_DescribeScreen(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  platform::Engine engine;
  BuildLayer(engine, n);
  bench::TimeDescriptions(state, engine);
}

}  // namespace

BENCHMARK(BM_DescribeScreen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
