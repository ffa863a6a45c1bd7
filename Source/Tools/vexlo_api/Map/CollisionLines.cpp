/*
 * Turns raw collision-line records into JSON for both games. TZLine and WNLine each copy one
 * 20-byte record into their own field, or keep it zeroed when given null. They bind each record
 * field under a label, so the PropertyCollection base can write those fields as named properties.
 * LinesToJson walks a byte span in record-sized steps and builds one line object per record. Each
 * object becomes one element of the returned array.
 */
#include "vexlo_api/Map/CollisionLines.hpp"

#include <cstring>

namespace VexloAPI {

TZLine::TZLine(TypesCollectionBase& types, const PathLine* line)
{
    // With null, mLineData keeps its value-initialised all-zero state from the class definition.
    if (line) {
        std::memcpy(&mLineData, line, sizeof(PathLine));
    }
    // The labels do not follow the record order: "Next" is bound before "Previous".
    BindProperty(types, "x1", mLineData.mX1);
    BindProperty(types, "y1", mLineData.mY1);
    BindProperty(types, "x2", mLineData.mX2);
    BindProperty(types, "y2", mLineData.mY2);
    BindProperty(types, "Type", mLineData.mLineType);
    BindProperty(types, "Next", mLineData.mNext);
    BindProperty(types, "Previous", mLineData.mPrevious);
    BindProperty(types, "Next 2", mLineData.mNext2);
    BindProperty(types, "Previous 2", mLineData.mPrevious2);
    BindProperty(types, "Length", mLineData.mLineLength);
}

WNLine::WNLine(TypesCollectionBase& types, const WN::PathLine* line)
{
    if (line) {
        std::memcpy(&mLineData, line, sizeof(WN::PathLine));
    }
    // The first-game record has no second link pair and no length, so only seven fields are bound;
    // the pad bytes are never exposed.
    BindProperty(types, "x1", mLineData.mX1);
    BindProperty(types, "y1", mLineData.mY1);
    BindProperty(types, "x2", mLineData.mX2);
    BindProperty(types, "y2", mLineData.mY2);
    BindProperty(types, "Type", mLineData.mLineType);
    BindProperty(types, "Next", mLineData.mNext);
    BindProperty(types, "Previous", mLineData.mPrevious);
}

namespace {
template <typename Line, typename Record>
Json::Value LinesToJson(TypesCollectionBase& types, std::span<const u8> lines, Context& context)
{
    Json::Value items = Json::Array();
    // Only whole records are read. A 45-byte span gives records at 0 and 20, and its last 5 bytes
    // are ignored. Writing the test as at + size <= size means at never steps past the end.
    for (std::size_t at = 0; at + sizeof(Record) <= lines.size(); at += sizeof(Record)) {
        Record record;
        // Copying into a local record means the s16/s32 fields are never read through a possibly
        // misaligned pointer into the byte span.
        std::memcpy(&record, lines.data() + at, sizeof(Record));
        Line line(types, &record);
        Json::Value item = Json::Object();
        line.PropertiesToJson(types, item, context);
        items.push_back(std::move(item));
    }
    return items;
}
} // namespace

Json::Value TZLinesToJson(TypesCollectionBase& types, std::span<const u8> lines, Context& context)
{
    // The template pairs each property class with its own record layout; both layouts are 20
    // bytes, but the field offsets differ.
    return LinesToJson<TZLine, PathLine>(types, lines, context);
}

Json::Value WNLinesToJson(TypesCollectionBase& types, std::span<const u8> lines, Context& context)
{
    return LinesToJson<WNLine, WN::PathLine>(types, lines, context);
}

} // namespace VexloAPI
