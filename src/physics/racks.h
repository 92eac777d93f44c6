#pragma once

#include "physics/layout.h"

namespace physics {

// clang-format off

/// The tight triangle of a level that brings no layout of its own.
inline constexpr Layout kDefaultRack = toLayout({{
    {-216, 0},
    {216, 0},
    {238.52, 13}, {238.53, -13},
    {261.06, 26}, {261.05, 0}, {261.06, -26},
    {283.6, 39}, {283.59, 13}, {283.59, -13}, {283.58, -39},
    {306.12, 52}, {306.13, 26}, {306.12, 0}, {306.13, -26}, {306.12, -52},
}});

/// The looser, uneven triangle of the club match. Balls 8 and 12 overlap slightly.
inline constexpr Layout kClubRack = toLayout({{
    {-216, 0},
    {216, 0},
    {240, 13}, {241, -14},
    {263, 27}, {263, 1}, {264, -26},
    {288, 39}, {289, 13}, {288, -14}, {288, -40},
    {311, 52}, {311, 26}, {313, -1}, {312, -27}, {311, -54},
}});

// clang-format on

}  // namespace physics
