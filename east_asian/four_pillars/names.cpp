#include "east_asian/four_pillars/names.h"

#include <string>

namespace TEV64sichu1 {
namespace {

// The thirty nayin (納音) of the sexagenary cycle, one per pair of numbers.
constexpr std::array<std::string_view, 30> Nayin = {
    "海中金", "炉中火", "大林木", "路傍土", "剣峰金", "山頭火", "澗下水", "城頭土", "白臘金", "楊柳木",
    "泉中水", "屋上土", "霹靂火", "松柏木", "長流水", "沙中金", "山下火", "平地木", "壁上土", "金箔金",
    "覆燈火", "天河水", "大駅土", "釵釧金", "桑柘木", "大渓水", "沙中土", "天上火", "柘榴木", "大海水"};
// Self-seat marks (自座): the stage of each pillar's branch against its own stem.
constexpr std::array<std::string_view, 60> SelfSeat = {
    "死 ", "臨", "生", "敗", "衰", "病 ", "墓", "胎", "旺", "絶",
    "臨 ", "衰", "絶", "養", "病", "死 ", "胎", "生", "死", "墓",
    "生 ", "敗", "冠", "旺", "墓", "胎 ", "臨", "旺", "臨", "衰",
    "敗 ", "冠", "病", "死", "養", "生 ", "絶", "養", "衰", "墓",
    "冠 ", "旺", "墓", "胎", "生", "敗 ", "養", "病", "敗", "冠",
    "病 ", "死", "臨", "衰", "絶", "養 ", "絶", "胎", "冠", "旺"};

constexpr std::array<std::string_view, 58> Stars = {
    "",         "注受",     "天徳貴人", "月徳貴人", "天徳合",   "月徳合",   "華蓋",     "月空",
    "白衣",     "金鎖",     "断橋",     "血災",     "血刀",     "天耗",     "地耗",     "暴敗",
    "下情",     "隔角",     "浴盆",     "深水",     "将軍",     "太極人",   "天乙貴人", "天官貴人",
    "福生貴人", "暗禄",     "干禄",     "天厨貴人", "天財",     "文星貴人", "節度貴人", "金與禄",
    "羊刃",     "飛刃",     "紅艶",     "天福貴人", "流霞",     "恒城",     "学士",     "淫欲殺",
    "魁ｺｳ",     "禄馬同郷", "妨害殺",   "日貴",     "日徳",     "正桃華",   "桃花",     "駅馬",
    "天喜",     "紅鸞",     "亡神",     "囚獄",     "血刃",     "孤辰",     "寡宿",     "喪門",
    "黄磐",     "日刃"};

}  // namespace

std::string_view NayinName(int n) noexcept
{
    if (n < 0 || n > 59) return {};
    // Pairs share a name; the first number of every group of five carries the trailing blank.
    static const auto table = [] {
        std::array<std::string, 60> t{};
        for (int i = 0; i < 60; ++i) t[i] = std::string(Nayin[i / 2]) + (i % 5 == 0 ? " " : "");
        return t;
    }();
    return table[n];
}

std::string_view SelfSeatMark(int n) noexcept { return (n < 0 || n > 59) ? std::string_view{} : SelfSeat[n]; }

std::string_view StarName(int n) noexcept { return (n < 1 || n > 57) ? std::string_view{} : Stars[n]; }

}  // namespace TEV64sichu1
