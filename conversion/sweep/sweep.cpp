// Checks the speed and mass conversions of whole numbers against independent methods.
//
// Each number n is written as decimal entry text and converted by the library. The speed
// sentence is compared with numbers from two other routes: an 80-bit long double quotient
// printed by the C library correctly rounded to 18 digits, and a digit-by-digit long division
// of the decimal text; both then cut to 15 digits on the digit string. The mass sentence is
// compared with the exact product n * 1000 (13 digits at most, so shown as it is). The hex
// text "$XXXXXXXX" of the same 32 bits must read back as n.
//
// The long double route is exact enough here: its quotient is within 2^-64 of the true one,
// below 0.055 units of the 18th digit, while the true digits past the 18th are 0, 5 or one
// digit 1 to 8 repeated, at least 0.0555 units away from a rounding point.
//
// Usage: conversion_sweep [--full | --sample] [--threads N] [--stride K] [--ends E]
//                         [--random COUNT] [--seed S] [--reference longdouble|division|both]
//                         [--stop] [--progress]
//   --full       every one of the 2^32 numbers
//   --sample     (default) both ends of the range (E numbers each), every K-th number from
//                the smallest, and COUNT numbers from a fixed-seed random sequence
//   --reference  which speed routes to check against (default both)
//   --stop       stop at the first mismatch
//   --progress   report progress and the time to go on stderr every 30 s
// Prints every mismatch (the first 20) and a summary line. Exit code 0 when every number
// matched, 1 on a mismatch, 2 on bad options.

#include "conversion/conversion.hpp"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

static_assert(LDBL_MANT_DIG >= 64, "the reference needs a 64-bit long double significand");

namespace {

constexpr std::string_view speedMiddle = " км/ч – это ";
constexpr std::string_view speedUnit = " м/с";
constexpr std::string_view massMiddle = " т – это ";
constexpr std::string_view massUnit = " кг";
constexpr std::int64_t firstNumber = std::numeric_limits<std::int32_t>::min();

struct Options {
    bool full = false;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::uint64_t stride = 419;
    std::uint64_t ends = 65536;
    std::uint64_t random = 1000000;
    std::uint64_t seed = 20240229;
    bool stopAtFirst = false;
    bool longDouble = true;
    bool division = true;
    bool progress = false;
};

std::uint64_t splitmix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

// The numbers to check, as a function of a running index, so that threads can share the
// work through one counter and the sample needs no storage.
class NumberSet {
public:
    explicit NumberSet(const Options& options) : options_(options)
    {
        strideCount_ = options.full ? 0 : ((std::uint64_t{1} << 32) - 1) / options.stride + 1;
    }

    std::uint64_t size() const
    {
        if (options_.full)
            return std::uint64_t{1} << 32;
        return 2 * options_.ends + strideCount_ + options_.random;
    }

    std::int32_t at(std::uint64_t i) const
    {
        if (options_.full)
            return toInt32(i);
        if (i < options_.ends)
            return toInt32(i);
        i -= options_.ends;
        if (i < options_.ends)
            return toInt32((std::uint64_t{1} << 32) - 1 - i);
        i -= options_.ends;
        if (i < strideCount_)
            return toInt32(i * options_.stride);
        i -= strideCount_;
        return toInt32(splitmix64(options_.seed + i) & 0xFFFFFFFFu);
    }

private:
    // Offset 0 is the smallest whole number, 2^32 - 1 the largest.
    static std::int32_t toInt32(std::uint64_t offset)
    {
        return static_cast<std::int32_t>(firstNumber + static_cast<std::int64_t>(offset));
    }

    const Options& options_;
    std::uint64_t strideCount_;
};

// Significant decimal digits (values 0 to 9) of a number 0.d1d2... x 10^exponent.
struct Digits {
    int digit[19];
    int count;
    int exponent;
    bool negative;
};

// Keeps the first `keep` digits, rounding up when the next one is 5 or more.
void roundTo(Digits& value, int keep)
{
    const bool up = value.digit[keep] >= 5;
    value.count = keep;
    if (!up)
        return;
    int i = keep - 1;
    while (i >= 0 && value.digit[i] == 9)
        value.digit[i--] = 0;
    if (i >= 0) {
        ++value.digit[i];
    } else {
        value.digit[0] = 1;
        ++value.exponent;
    }
}

std::string fixedText(Digits value)
{
    roundTo(value, 15);
    int kept = value.count;
    while (kept > 1 && value.digit[kept - 1] == 0)
        --kept;
    const auto put = [&](std::string& text, int from, int to) {
        for (int i = from; i < to; ++i)
            text += static_cast<char>('0' + value.digit[i]);
    };
    std::string text = value.negative ? "-" : "";
    if (value.exponent > 0) {
        put(text, 0, std::min(kept, value.exponent));
        if (kept < value.exponent)
            text.append(static_cast<std::size_t>(value.exponent - kept), '0');
        if (kept > value.exponent) {
            text += '.';
            put(text, value.exponent, kept);
        }
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-value.exponent), '0');
        put(text, 0, kept);
    }
    return text;
}

// First route: an 80-bit long double quotient, printed by the C library correctly rounded
// to 18 digits, then cut to 15.
std::string longDoubleSpeed(std::int32_t n)
{
    const long double q = static_cast<long double>(n) * 1000.0L / 3600.0L;
    if (q == 0)
        return "0";
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.17Le", q);
    // printed: [-]d.ddddddddddddddddde[+-]xx
    Digits value{};
    const char* p = printed;
    value.negative = *p == '-';
    if (value.negative)
        ++p;
    value.digit[0] = p[0] - '0';
    for (int i = 1; i < 18; ++i)
        value.digit[i] = p[i + 1] - '0';
    value.count = 18;
    value.exponent = std::atoi(p + 20) + 1;
    return fixedText(value);
}

// Second route: schoolbook long division of the decimal text of |n| * 1000 by 3600, one
// digit at a time, to 19 significant digits, rounded to 18 and then cut to 15.
std::string divisionSpeed(std::int32_t n)
{
    if (n == 0)
        return "0";
    char dividend[24];
    char* end = std::to_chars(dividend, dividend + sizeof dividend, n).ptr;
    const char* p = dividend;
    Digits value{};
    value.negative = *p == '-';
    if (value.negative)
        ++p;
    end = std::copy_n("000", 3, end);

    int remainder = 0;
    int integerDigits = 0;
    for (; p < end; ++p) {
        remainder = remainder * 10 + (*p - '0');
        const int digit = remainder / 3600;
        remainder %= 3600;
        if (value.count > 0 || digit != 0)
            value.digit[value.count++] = digit;
    }
    integerDigits = value.count;
    int zerosAfterPoint = 0;
    while (value.count < 19) {
        remainder *= 10;
        const int digit = remainder / 3600;
        remainder %= 3600;
        if (value.count == 0 && digit == 0) {
            ++zerosAfterPoint;
        } else {
            value.digit[value.count++] = digit;
        }
    }
    value.exponent = integerDigits > 0 ? integerDigits : -zerosAfterPoint;
    roundTo(value, 18);
    return fixedText(value);
}

bool sentenceIs(std::string_view sentence, std::string_view entry, std::string_view middle, std::string_view number,
                std::string_view unit)
{
    if (sentence.size() != entry.size() + middle.size() + number.size() + unit.size())
        return false;
    for (const std::string_view part : {entry, middle, number, unit}) {
        if (sentence.substr(0, part.size()) != part)
            return false;
        sentence.remove_prefix(part.size());
    }
    return true;
}

class Sweep {
public:
    explicit Sweep(const Options& options) : options_(options), numbers_(options) {}

    int run()
    {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < options_.threads; ++t) {
            workers.emplace_back([this] {
                work();
                ++finished_;
            });
        }
        if (options_.progress)
            showProgress(start);
        for (std::thread& worker : workers)
            worker.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        const std::uint64_t checked = checked_.load();
        std::printf("%s: %llu numbers checked on %u threads in %.1f s (%.2f million numbers/s), "
                    "%llu mismatches\n",
                    options_.full ? "full range" : "sample", static_cast<unsigned long long>(checked), options_.threads,
                    seconds, static_cast<double>(checked) / seconds / 1e6,
                    static_cast<unsigned long long>(mismatches_.load()));
        return mismatches_.load() == 0 && checked == numbers_.size() ? 0 : 1;
    }

private:
    static constexpr std::uint64_t chunk = 1 << 16;

    void showProgress(std::chrono::steady_clock::time_point start)
    {
        auto next = start + std::chrono::seconds(30);
        while (finished_.load() < options_.threads) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto now = std::chrono::steady_clock::now();
            if (now < next)
                continue;
            next = now + std::chrono::seconds(30);
            const double seconds = std::chrono::duration<double>(now - start).count();
            const auto checked = static_cast<double>(checked_.load());
            const double rate = checked / std::max(seconds, 1e-3);
            std::fprintf(stderr, "%.1f%% after %.0f s, %.2f million numbers/s, about %.0f s to go\n",
                         100.0 * checked / static_cast<double>(numbers_.size()), seconds, rate / 1e6,
                         (static_cast<double>(numbers_.size()) - checked) / std::max(rate, 1.0));
        }
    }

    void work()
    {
        const std::uint64_t total = numbers_.size();
        for (;;) {
            if (options_.stopAtFirst && mismatches_.load(std::memory_order_relaxed) != 0)
                return;
            const std::uint64_t begin = next_.fetch_add(chunk);
            if (begin >= total)
                return;
            const std::uint64_t end = std::min(total, begin + chunk);
            for (std::uint64_t i = begin; i < end; ++i) {
                const std::int32_t n = numbers_.at(i);
                try {
                    check(n);
                } catch (const std::exception& error) {
                    report(n, "exception", error.what(), "a sentence");
                }
            }
            checked_.fetch_add(end - begin);
        }
    }

    void check(std::int32_t n)
    {
        char entry[16];
        const std::string_view text(
            entry, static_cast<std::size_t>(std::to_chars(entry, entry + sizeof entry, n).ptr - entry));

        const std::string speedSentence = conversion::convert(conversion::speedVariant, text, ".");
        if (options_.longDouble) {
            const std::string expected = longDoubleSpeed(n);
            if (!sentenceIs(speedSentence, text, speedMiddle, expected, speedUnit))
                report(n, "speed (long double)", speedSentence, expected);
        }
        if (options_.division) {
            const std::string expected = divisionSpeed(n);
            if (!sentenceIs(speedSentence, text, speedMiddle, expected, speedUnit))
                report(n, "speed (division)", speedSentence, expected);
        }

        char mass[24];
        const std::string_view massNumber(
            mass, static_cast<std::size_t>(std::to_chars(mass, mass + sizeof mass, std::int64_t{n} * 1000).ptr - mass));
        const std::string massSentence = conversion::convert(conversion::massVariant, text, ",");
        if (!sentenceIs(massSentence, text, massMiddle, massNumber, massUnit))
            report(n, "mass", massSentence, massNumber);

        char hex[10] = "$";
        const auto bits = static_cast<std::uint32_t>(n);
        for (int i = 0; i < 8; ++i)
            hex[8 - i] = "0123456789ABCDEF"[(bits >> (4 * i)) & 0xFu];
        const std::string_view hexText(hex, 9);
        if (conversion::tryStrToInt(hexText) != n)
            report(n, "hex reading", hexText, text);
    }

    void report(std::int32_t n, const char* what, std::string_view got, std::string_view expected)
    {
        const std::lock_guard lock(reportMutex_);
        if (mismatches_.fetch_add(1) < 20) {
            std::printf("MISMATCH n=%d %s: got \"%.*s\", expected \"%.*s\"\n", n, what, static_cast<int>(got.size()),
                        got.data(), static_cast<int>(expected.size()), expected.data());
            std::fflush(stdout);
        }
    }

    const Options& options_;
    NumberSet numbers_;
    std::atomic<std::uint64_t> next_{0};
    std::atomic<std::uint64_t> checked_{0};
    std::atomic<std::uint64_t> mismatches_{0};
    std::atomic<unsigned> finished_{0};
    std::mutex reportMutex_;
};

bool parseNumber(const char* text, std::uint64_t& value)
{
    const char* end = text + std::strlen(text);
    const auto result = std::from_chars(text, end, value);
    return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::uint64_t value = 0;
        const bool hasValue = i + 1 < argc && parseNumber(argv[i + 1], value);
        if (arg == "--full") {
            options.full = true;
        } else if (arg == "--sample") {
            options.full = false;
        } else if (arg == "--reference" && i + 1 < argc &&
                   (std::string_view(argv[i + 1]) == "longdouble" || std::string_view(argv[i + 1]) == "division" ||
                    std::string_view(argv[i + 1]) == "both")) {
            const std::string_view which = argv[++i];
            options.longDouble = which != "division";
            options.division = which != "longdouble";
        } else if (arg == "--progress") {
            options.progress = true;
        } else if (arg == "--stop") {
            options.stopAtFirst = true;
        } else if (arg == "--threads" && hasValue && value >= 1 && value <= 256) {
            options.threads = static_cast<unsigned>(value);
            ++i;
        } else if (arg == "--stride" && hasValue && value >= 1) {
            options.stride = value;
            ++i;
        } else if (arg == "--ends" && hasValue && value <= (std::uint64_t{1} << 31)) {
            options.ends = value;
            ++i;
        } else if (arg == "--random" && hasValue) {
            options.random = value;
            ++i;
        } else if (arg == "--seed" && hasValue) {
            options.seed = value;
            ++i;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--full | --sample] [--threads N] [--stride K] [--ends E] "
                         "[--random COUNT] [--seed S] [--reference longdouble|division|both] [--stop] [--progress]\n",
                         argv[0]);
            return 2;
        }
    }
    try {
        return Sweep(options).run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sweep failed: %s\n", error.what());
        return 1;
    }
}
