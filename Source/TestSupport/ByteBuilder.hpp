#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

// Builds little-endian test fixtures byte by byte. Deliberately independent of the library's own
// readers and writers, so that a misreading shared by both cannot hide.
class ByteBuilder {
public:
    ByteBuilder& U8(std::uint32_t value) { return Put(value, 1); }
    ByteBuilder& U16(std::uint32_t value) { return Put(value, 2); }
    ByteBuilder& S16(std::int32_t value) { return Put(static_cast<std::uint32_t>(value), 2); }
    ByteBuilder& U32(std::uint32_t value) { return Put(value, 4); }
    ByteBuilder& S32(std::int32_t value) { return Put(static_cast<std::uint32_t>(value), 4); }
    // A four-character tag such as "Path", in file order.
    ByteBuilder& Tag(const char (&tag)[5]) { return Text(tag, 4); }
    // text cut or NUL-padded to exactly width bytes.
    ByteBuilder& Text(const std::string& text, std::size_t width)
    {
        for (std::size_t i = 0; i < width; ++i) {
            mBytes.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
        }
        return *this;
    }
    ByteBuilder& Fill(std::size_t count, std::uint8_t value = 0)
    {
        mBytes.insert(mBytes.end(), count, value);
        return *this;
    }
    ByteBuilder& Bytes(const std::vector<std::uint8_t>& bytes)
    {
        mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // Overwrites width bytes at offset with value, little-endian.
    ByteBuilder& PatchAt(std::size_t offset, std::uint32_t value, std::size_t width)
    {
        for (std::size_t i = 0; i < width; ++i) {
            mBytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
        }
        return *this;
    }

    std::size_t Size() const { return mBytes.size(); }
    const std::vector<std::uint8_t>& Data() const { return mBytes; }

private:
    ByteBuilder& Put(std::uint32_t value, std::size_t width)
    {
        for (std::size_t i = 0; i < width; ++i) {
            mBytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
        return *this;
    }

    std::vector<std::uint8_t> mBytes;
};

// Reads width bytes at offset of data as a little-endian unsigned number.
inline std::uint32_t ReadLE(const std::vector<std::uint8_t>& data, std::size_t offset, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value |= static_cast<std::uint32_t>(data.at(offset + i)) << (8 * i);
    }
    return value;
}

} // namespace TestSupport
