#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/natal_record.h"

/// Birth records made up for the sort tests and benchmarks: names mixing kanji, kana (full and
/// half width) and ASCII, with many duplicates, empty and blank-padded names; dates, remarks and
/// sexes drawn from small sets so that every key has long runs of equal values. The same seed
/// gives the same records. With beyondBmp, some names hold a character outside the BMP (it cannot
/// be written to a file in the system code page, so file tests leave it out).
inline std::vector<TEV64vmqxcommA1::NatalDataRecord> MakeNatalRecords(size_t count, uint32_t seed,
                                                                      bool beyondBmp = false)
{
    static const char* const family[] = {"山田", "田中", "佐藤", "鈴木", "やまだ", "たなか", "ヤマダ",
                                         "ﾔﾏﾀﾞ", "Yamada", "yamada", "Smith", "ab", "abc", "A", ""};
    static const char* const given[] = {"", " ", "太郎", "花子", "はなこ", "ハナコ", "Ann", "ann", "1", "10", "2"};
    static const char* const remarks[] = {"", "", "備考", "びこう", "note", "Note", "x", " x"};
    static const double days[] = {19700101, 19700101, 19851231, 20000229, 101, -5000315, 19700102, 20240101};
    static const double times[] = {0, 0, 120000, 235959, 90000};
    std::mt19937 rng(seed);
    auto pick = [&](const auto& pool) { return pool[rng() % std::size(pool)]; };
    std::vector<TEV64vmqxcommA1::NatalDataRecord> out(count);
    for (TEV64vmqxcommA1::NatalDataRecord& r : out) {
        r.Dnam = std::string(pick(family)) + pick(given);
        if (rng() % 8 == 0)
            r.Dnam += std::to_string(rng() % 50);
        if (beyondBmp && rng() % 10 == 0)
            r.Dnam += rng() % 2 ? "\xF0\x9F\x98\x80" : "\xEF\xBC\xA1";  // U+1F600 (surrogate pair), U+FF21
        r.Dymd = pick(days);
        r.Dhms = pick(times);
        r.Dlon = 139.767;
        r.Dlat = 35.681;
        r.Dnat = "東京";
        r.Dnay = pick(remarks);
        r.Dsex = static_cast<int32_t>(rng() % 3);
    }
    return out;
}
