#pragma once

// Builds path resources and path-info chunks for synthetic game data, byte by byte.

#include "TestSupport/ByteBuilder.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

struct CellPlan {
    std::string name; // 8 characters, or empty for a cell without camera
    std::vector<std::vector<std::uint8_t>> records;
};

struct PathPlan {
    int xSize = 0;
    int ySize = 0;
    std::vector<CellPlan> cells; // row by row, xSize * ySize of them
    std::vector<std::vector<std::uint8_t>> lines; // 20 bytes each
};

struct BuiltPath {
    std::vector<std::uint8_t> resource;
    int collisionOffset = 0;
    int objectOffset = 0;
    int indexTableOffset = 0;
    int lineCount = 0;
};

// The path resource laid out contiguously: names, lines, each cell's records (the last one of a
// cell marked with bit 0x04), index table.
inline BuiltPath BuildPathResource(const PathPlan& plan)
{
    BuiltPath built;
    ByteBuilder b;
    for (const CellPlan& cell : plan.cells) {
        b.Text(cell.name, 8);
    }
    built.collisionOffset = static_cast<int>(b.Size());
    for (const auto& line : plan.lines) {
        b.Bytes(line);
    }
    built.lineCount = static_cast<int>(plan.lines.size());
    built.objectOffset = static_cast<int>(b.Size());
    std::vector<std::int32_t> index;
    for (const CellPlan& cell : plan.cells) {
        if (cell.records.empty()) {
            index.push_back(-1);
            continue;
        }
        index.push_back(static_cast<std::int32_t>(b.Size()) - built.objectOffset);
        for (std::size_t i = 0; i < cell.records.size(); ++i) {
            std::vector<std::uint8_t> record = cell.records[i];
            if (i + 1 == cell.records.size()) {
                record[0] = static_cast<std::uint8_t>(record[0] | 0x04);
            }
            b.Bytes(record);
        }
    }
    built.indexTableOffset = static_cast<int>(b.Size());
    for (const std::int32_t entry : index) {
        b.S32(entry);
    }
    built.resource = b.Data();
    return built;
}

struct PathInfoPlan {
    std::string blyName;
    int pathId = 0;
    int xSize = 0;
    int ySize = 0;
    int lineCount = 0;
    int objectOffset = 0;
    int indexTableOffset = 0;
    int collisionOffset = 0;
    int gridWidth = 0;
    int gridHeight = 0;
    int ixoStartX = 0;
    int ixoStartY = 0;
    int vrnsInPath = 0;
    int totalVrns = 0;
    int badEndingVrns = 0;
    int goodEndingVrns = 0;
    std::vector<std::string> lcdScreenMessages;
    std::vector<std::string> hintFlyMessages;
};

inline void StringTable(ByteBuilder& b, const std::vector<std::string>& strings)
{
    b.U32(static_cast<std::uint32_t>(strings.size())).U32(0);
    for (const auto& text : strings) {
        b.U32(static_cast<std::uint32_t>(text.size() + 1)).U32(0);
    }
    for (const auto& text : strings) {
        b.Text(text, text.size() + 1);
    }
}

// A path-info ("dtxP") chunk's data: 116 fixed bytes, then the two message tables.
inline std::vector<std::uint8_t> BuildPathInfoData(const PathInfoPlan& plan)
{
    ByteBuilder b;
    b.S32(116).Text(plan.blyName, 52).S32(plan.pathId).S32(plan.xSize).S32(plan.ySize).S32(plan.lineCount);
    b.S32(plan.objectOffset).S32(plan.indexTableOffset).S32(plan.collisionOffset);
    b.S32(plan.gridWidth).S32(plan.gridHeight).S32(plan.ixoStartX).S32(plan.ixoStartY);
    b.S32(plan.vrnsInPath).S32(plan.totalVrns).S32(plan.badEndingVrns).S32(plan.goodEndingVrns);
    StringTable(b, plan.lcdScreenMessages);
    StringTable(b, plan.hintFlyMessages);
    return b.Data();
}

} // namespace TestSupport
