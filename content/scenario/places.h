// The places of Valdren that have a story of their own.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "scenario_builder/model/records.h"

namespace content {

enum class Setting { Inland, Harbour };

struct Place {
    Point near;  // it stands on the nearest ground that suits it
    std::string_view name;
    std::array<std::string_view, 3> story;
    Setting setting = Setting::Inland;
};

// In the order of the sides.
std::span<const Place> capitals();

std::span<const Place> famousCities();
std::span<const Place> famousRuins();
std::span<const Place> temples();

struct Notice {
    Point near;  // it stands by the nearest road
    std::string_view line1;
    std::string_view line2;
};
std::span<const Notice> notices();

}  // namespace content
