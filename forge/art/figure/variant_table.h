#pragma once
// A family of parts (head-wear, props, costumes...) is painted through a table
// with one row per variant of its enum, in enum order, each row naming the
// variant it paints. paintersCoverEveryVariant() is meant for a static_assert
// next to each table: a variant added to the enum without a row, or rows out
// of order, then fails the build instead of painting the wrong part.

#include <array>
#include <cstddef>

namespace vm::forge::figart {

// Every enum of a part family ends with `Count`, the number of variants.
template <typename Enum>
inline constexpr std::size_t kVariantCount = static_cast<std::size_t>(Enum::Count);

template <typename Row, std::size_t N>
consteval bool paintersCoverEveryVariant(const std::array<Row, N>& rows)
{
    using Enum = decltype(Row::variant);
    if (N != kVariantCount<Enum>)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].variant) != i)
            return false;
    return true;
}

// The row of `variant`; the static_assert above makes the index safe.
template <typename Row, std::size_t N, typename Enum>
constexpr const Row& rowOf(const std::array<Row, N>& rows, Enum variant)
{
    return rows[static_cast<std::size_t>(variant)];
}

}  // namespace vm::forge::figart
