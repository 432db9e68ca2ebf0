#pragma once
// A stand-in for the birth-data selection dialog in window tests: it accepts a choice and keeps its
// hand-over bytes for the caller, as the dialog does (written: whether its hand-over file took
// them).
#include <functional>
#include <string>
#include <utility>

#include "core/natal_record.h"
#include "dialogs/birthdata/handover.h"

namespace testchoice {

inline std::function<TEV64vmqxcommA1::NatalDataRecord(bool)> AcceptedChoice(std::string bytes, bool written = true)
{
    return [bytes = std::move(bytes), written](bool) {
        TEV64vmqxcommC1::SetChosenHandOver(bytes, written);
        TEV64vmqxcommA1::NatalDataRecord r{};
        r.Dcan = true;
        return r;
    };
}

}  // namespace testchoice
