#pragma once

// Test support for map conversion: the JSON that export should write for a record, built from the
// expected layouts, and synthetic paths, bundles and archives.

#include "TestSupport/ArchiveBuilder.hpp"
#include "TestSupport/ByteBuilder.hpp"
#include "TestSupport/Layouts.hpp"
#include "TestSupport/MemoryFileIO.hpp"
#include "TestSupport/PathBuilder.hpp"
#include "TestSupport/RecordBuilder.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace MapTest {

using Bytes = std::vector<std::uint8_t>;
using nlohmann::json;
using namespace TestSupport;

inline const GameLayouts& Layouts(const std::string& game)
{
    static const GameLayouts tz = LoadLayouts("tz_object_layouts.json");
    static const GameLayouts wn = LoadLayouts("wn_object_layouts.json");
    return game == "WN" ? wn : tz;
}

inline long long ReadField(const Bytes& record, int offset, int width, bool isSigned)
{
    const std::uint32_t raw = ReadLE(record, static_cast<std::size_t>(offset), static_cast<std::size_t>(width));
    if (!isSigned) {
        return raw;
    }
    const int bits = 8 * width;
    const long long sign = 1LL << (bits - 1);
    return (static_cast<long long>(raw) ^ sign) - sign;
}

// The name an enumeration gives value, or its first registered name for a value it lacks.
inline std::string EnumName(const EnumLayout& layout, long long value)
{
    for (const auto& [v, name] : layout.mValues) {
        if (v == value) {
            return name;
        }
    }
    return layout.mValues.front().second;
}

// The "properties" export writes for a record in file form.
inline json ExpectedProperties(const GameLayouts& game, const TypeLayout& type, const Bytes& record)
{
    const int base = game.mHeaderSize == 24 ? 16 : 8;
    const long long x1 = ReadField(record, base, 2, true);
    const long long y1 = ReadField(record, base + 2, 2, true);
    json properties = json::object();
    properties["xpos"] = x1;
    properties["ypos"] = y1;
    properties["width"] = static_cast<std::int16_t>(ReadField(record, base + 4, 2, true) - x1);
    properties["height"] = static_cast<std::int16_t>(ReadField(record, base + 6, 2, true) - y1);
    const auto enums = game.EnumsByName();
    for (const FieldLayout& field : type.mFields) {
        const long long value = ReadField(record, field.mOffset, field.mWidth, field.mSigned);
        const auto found = enums.find(field.mType);
        if (found != enums.end()) {
            properties[field.mLabel] = EnumName(*found->second, value);
        } else {
            properties[field.mLabel] = value;
        }
    }
    return properties;
}

inline json ExpectedInstance(const GameLayouts& game, const TypeLayout& type, const Bytes& record, int instance)
{
    return {{"name", type.mName + "_" + std::to_string(instance)},
            {"object_structures_type", type.mName},
            {"properties", ExpectedProperties(game, type, record)}};
}

// The "items" entry export writes for a collision line record.
inline json ExpectedLine(const std::string& game, const Bytes& line)
{
    const GameLayouts& layouts = Layouts(game);
    const EnumLayout& lineTypes = *layouts.EnumsByName().at("Enum_LineTypes");
    json item = {{"x1", ReadField(line, 0, 2, true)},
                 {"y1", ReadField(line, 2, 2, true)},
                 {"x2", ReadField(line, 4, 2, true)},
                 {"y2", ReadField(line, 6, 2, true)},
                 {"Type", EnumName(lineTypes, line.at(8))}};
    if (game == "TZ") {
        item["Previous"] = ReadField(line, 10, 2, true);
        item["Next"] = ReadField(line, 12, 2, true);
        item["Previous 2"] = ReadField(line, 14, 2, true);
        item["Next 2"] = ReadField(line, 16, 2, true);
        item["Length"] = ReadField(line, 18, 2, true);
    } else {
        item["Previous"] = ReadField(line, 12, 4, true);
        item["Next"] = ReadField(line, 16, 4, true);
    }
    return item;
}

// A random line whose type is registered and whose pad bytes are 0.
inline Bytes RandomLine(const std::string& game, std::mt19937& rng)
{
    const auto& values = Layouts(game).EnumsByName().at("Enum_LineTypes")->mValues;
    const int type = static_cast<int>(values[rng() % values.size()].first);
    std::uniform_int_distribution<int> coordinate(-32768, 32767);
    if (game == "TZ") {
        return LineTZ(coordinate(rng), coordinate(rng), coordinate(rng), coordinate(rng), type, coordinate(rng),
                      coordinate(rng), coordinate(rng), coordinate(rng), coordinate(rng));
    }
    return LineWN(coordinate(rng), coordinate(rng), coordinate(rng), coordinate(rng), type,
                  static_cast<int>(rng()), static_cast<int>(rng()));
}

// One random record of a random type, in the form import writes back.
inline Bytes RandomRecord(const GameLayouts& game, const TypeLayout& type, std::mt19937& rng)
{
    return RecordBuilder(game, type).Rect(RandomRect(rng)).RandomFields(rng).Bytes();
}

// Types whose records sum to exactly total bytes (total a multiple of 4 the game's sizes reach).
inline std::vector<const TypeLayout*> TypesFillingBytes(const GameLayouts& game, int total, std::mt19937& rng)
{
    std::map<int, std::vector<const TypeLayout*>> bySize;
    for (const auto& type : game.mTypes) {
        bySize[type.mSize].push_back(&type);
    }
    // reachable[n]: a size that ends a sum of n, or 0.
    std::vector<int> last(static_cast<std::size_t>(total) + 1, 0);
    std::vector<bool> reachable(static_cast<std::size_t>(total) + 1, false);
    reachable[0] = true;
    for (int n = 1; n <= total; ++n) {
        for (const auto& [size, types] : bySize) {
            if (size <= n && reachable[static_cast<std::size_t>(n - size)]) {
                reachable[static_cast<std::size_t>(n)] = true;
                last[static_cast<std::size_t>(n)] = size;
                if (rng() % 2 == 0) {
                    break;
                }
            }
        }
    }
    if (!reachable[static_cast<std::size_t>(total)]) {
        throw std::runtime_error("record bytes cannot be filled");
    }
    std::vector<const TypeLayout*> picked;
    for (int n = total; n > 0; n -= last[static_cast<std::size_t>(n)]) {
        const auto& types = bySize.at(last[static_cast<std::size_t>(n)]);
        picked.push_back(types[rng() % types.size()]);
    }
    return picked;
}

// A bundle (chunk stream) with the given chunks and an "End!".
struct ChunkEntry {
    char type[5];
    std::uint32_t id;
    Bytes data;
};

inline Bytes Bundle(const std::vector<ChunkEntry>& chunks)
{
    ChunkStreamBuilder stream;
    for (const auto& chunk : chunks) {
        stream.Chunk(chunk.type, chunk.id, chunk.data);
    }
    stream.End();
    return stream.Data();
}

} // namespace MapTest
