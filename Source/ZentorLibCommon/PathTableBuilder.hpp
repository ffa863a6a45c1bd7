#pragma once

#include "vexlo_api/Core/Types.hpp"

#include <array>
#include <cstddef>

// Compile-time construction of a game's path tables from its per-path geometry rows, shared by
// both games. A geometry row names its level (mLevel), path id (mPathId), BLY name (mBlyName),
// cameras across and down (mAcross, mDown), collision line count (mLines) and the bytes of its
// object records (mRecordBytes); every offset of the path is derived from these.
namespace PathTableBuilder {

inline constexpr int kPathsPerLevel = 99;
inline constexpr u32 kCameraNameSize = 8;
inline constexpr u32 kCollisionLineSize = 20;

// A "Path" chunk starts with the grid of camera names, followed by the collision lines, then the
// object records, then the index table.
template <typename Geometry>
constexpr u32 CollisionOffset(const Geometry& row)
{
    return kCameraNameSize * static_cast<u32>(row.mAcross) * static_cast<u32>(row.mDown);
}

template <typename Geometry>
constexpr u32 ObjectOffset(const Geometry& row)
{
    return CollisionOffset(row) + kCollisionLineSize * row.mLines;
}

template <typename Geometry>
constexpr u32 IndexTableOffset(const Geometry& row)
{
    return ObjectOffset(row) + row.mRecordBytes;
}

// The extent of a path of count cells of size grid, which must fit the engine's s16 bounds.
constexpr s16 Extent(int count, s16 grid)
{
    const int extent = count * grid;
    return extent > 0 && extent <= 32767 ? static_cast<s16>(extent) : throw "path extent out of range";
}

// The index of the first geometry row of level, or N when the level has none.
template <typename Level, typename Geometry, std::size_t N>
constexpr std::size_t FirstRowOf(const Geometry (&rows)[N], Level level)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].mLevel == level) {
            return i;
        }
    }
    return N;
}

// The largest path id with a record in level; 0 for a level without paths.
template <typename Level, typename Geometry, std::size_t N>
constexpr s16 HighestPathId(const Geometry (&rows)[N], Level level)
{
    s16 highest = 0;
    for (const Geometry& row : rows) {
        if (row.mLevel == level && row.mPathId > highest) {
            highest = row.mPathId;
        }
    }
    return highest;
}

// The 99 path records of level, pointing into the game's PathData and CollisionInfo arrays (which
// hold one element per geometry row, in row order). Ids without a row stay empty.
template <typename BlyRec, typename Level, typename Geometry, std::size_t N, typename Data, typename Collision>
constexpr std::array<BlyRec, kPathsPerLevel> BlyRecords(const Geometry (&rows)[N], const std::array<Data, N>& pathData,
                                                         const std::array<Collision, N>& collisions, Level level)
{
    std::array<BlyRec, kPathsPerLevel> records{};
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].mLevel != level) {
            continue;
        }
        if (rows[i].mPathId <= 0 || rows[i].mPathId >= kPathsPerLevel || records[rows[i].mPathId].mPathData) {
            throw "bad or repeated path id";
        }
        records[rows[i].mPathId] = BlyRec{rows[i].mBlyName, &pathData[i], &collisions[i], 0, 0};
    }
    return records;
}

} // namespace PathTableBuilder
