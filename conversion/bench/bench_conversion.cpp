// Entry text -> result sentence: the library beside a naive strtol + printf("%.15Lg") route.
// Both run over the same fixed set of entry texts; the set-up checks that they agree.
#include "conversion/conversion.hpp"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Times two routes from an entry text to a result sentence over one shared list of 1024 texts, for
// the speed and the mass variant. The list is built on the first call and then reused, so both
// routes see the same input. The library benchmark first compares the two routes on the whole
// list, outside its timed loop, and only then measures.
const std::vector<std::string>& entries()
{
    static const std::vector<std::string> texts = [] {
        std::mt19937 random(12345);
        std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
        std::uniform_int_distribution<std::int32_t> small(-100000, 100000);
        std::vector<std::string> result;
        // Odd indexes draw from the full 32-bit range and even ones from -100000 to 100000, so
        // long and short numbers alternate, 512 of each.
        for (int i = 0; i < 1024; ++i)
            result.push_back(std::to_string(i % 2 ? any(random) : small(random)));
        return result;
    }();
    return texts;
}

// What a first version would write: the C library reads the number and prints the quotient.
std::string naiveSentence(const conversion::ConversionVariant& variant, const std::string& entry)
{
    char* end = nullptr;
    // strtol leaves errno alone on success, so an old ERANGE would otherwise reject a good entry.
    errno = 0;
    const long n = std::strtol(entry.c_str(), &end, 10);
    // For an empty text strtol stops at the terminating NUL and returns 0, so only the empty()
    // test catches it. The INT_MIN and INT_MAX tests matter where long is wider than 32 bits.
    if (entry.empty() || *end != '\0' || errno == ERANGE || n < INT_MIN || n > INT_MAX)
        throw conversion::ConversionError(entry);
    const long double q = static_cast<long double>(n) * static_cast<long double>(variant.multiplier) /
                          static_cast<long double>(variant.divisor);
    char number[64];
    std::snprintf(number, sizeof number, "%.15Lg", q);

    std::string sentence = entry;
    sentence += variant.middleText;
    sentence += number;
    sentence += variant.unitText;
    return sentence;
}

bool bothAgree(const conversion::ConversionVariant& variant)
{
    for (const std::string& entry : entries())
        if (conversion::convert(variant, entry, ".") != naiveSentence(variant, entry))
            return false;
    return true;
}

void BM_Library(benchmark::State& state, const conversion::ConversionVariant& variant)
{
    // After SkipWithError the timed loop runs no iterations, so no timing comes from differing
    // results.
    if (!bothAgree(variant))
        state.SkipWithError("the two routes disagree");
    for (auto _ : state) {
        for (const std::string& entry : entries())
            benchmark::DoNotOptimize(conversion::convert(variant, entry, "."));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries().size()));
}

void BM_NaiveStrtolPrintf(benchmark::State& state, const conversion::ConversionVariant& variant)
{
    for (auto _ : state) {
        for (const std::string& entry : entries())
            benchmark::DoNotOptimize(naiveSentence(variant, entry));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries().size()));
}

BENCHMARK_CAPTURE(BM_Library, speed, conversion::speedVariant);
BENCHMARK_CAPTURE(BM_NaiveStrtolPrintf, speed, conversion::speedVariant);
BENCHMARK_CAPTURE(BM_Library, mass, conversion::massVariant);
BENCHMARK_CAPTURE(BM_NaiveStrtolPrintf, mass, conversion::massVariant);

}  // namespace

BENCHMARK_MAIN();
