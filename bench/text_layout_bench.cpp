// The cost of wrapping one label by ICU's line breaks: a popup's English text and a Thai one (dictionary
// lookups), measured per code point as the label fitter does. The first wrap on a thread makes its line
// iterator; these numbers are the wraps after it.
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace {

float Measure(std::string_view s)
{
    float width = 0;
    for (size_t pos = 0; pos < s.size(); width += 10) engine::Utf8::Decode(s, pos);
    return width;
}

void Wrap(benchmark::State& state, std::string_view text)
{
    for (auto _ : state) benchmark::DoNotOptimize(engine::TextLayout::Wrap(text, 300.0f, Measure));
}

void BM_TextLayoutWrapEnglishLabel(benchmark::State& state)
{
    Wrap(state, "If you like Brickmere World, please rate it in the store. Your review helps us a lot!");
}
BENCHMARK(BM_TextLayoutWrapEnglishLabel)->Unit(benchmark::kMicrosecond);

void BM_TextLayoutWrapThaiLabel(benchmark::State& state) { Wrap(state, "ขณะนี้ไม่มีวิดีโอให้รับชม โปรดลองอีกครั้งในภายหลัง"); }
BENCHMARK(BM_TextLayoutWrapThaiLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
