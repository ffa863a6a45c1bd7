/*
 * Lets one archive test body run against either backing store. A test asks MakeStorage for a kind,
 * seeds input files with Put, hands Io() and PathOf(name) to the code under test, then checks the
 * results with Exists and Get. MemoryStorage forwards every call to a single MemoryFileIO and uses
 * bare names as paths. DiskStorage pairs a FileIO with a private temporary directory that lives
 * exactly as long as the object, so files written through Io() land where Get reads them.
 */
#pragma once

// Test-only: where archive tests keep their files. The same test runs on real temporary files
// (through FileIO) and on in-memory files (through MemoryFileIO, which can also be made to fail).

#include "TestSupport/MemoryFileIO.hpp"
#include "vexlo_api/Archive/FileIO.hpp"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace ArchiveTests {

enum class StorageKind { Memory, Disk };

// Any kind other than Memory is labelled "Disk".
inline const char* StorageName(StorageKind kind)
{
    return kind == StorageKind::Memory ? "Memory" : "Disk";
}

// Tests reach files only through Io() and PathOf, so PathOf must give the path that Io() resolves
// to the same file that Put writes and Get reads.
class Storage {
public:
    virtual ~Storage() = default;
    virtual VexloAPI::IFileIO& Io() = 0;
    // The path a test uses for the file called name.
    virtual std::string PathOf(const std::string& name) const = 0;
    virtual void Put(const std::string& name, const std::vector<std::uint8_t>& bytes) = 0;
    virtual bool Exists(const std::string& name) const = 0;
    virtual std::vector<std::uint8_t> Get(const std::string& name) const = 0;
};

class MemoryStorage final : public Storage {
public:
    VexloAPI::IFileIO& Io() override { return mIo; }
    std::string PathOf(const std::string& name) const override { return name; }
    void Put(const std::string& name, const std::vector<std::uint8_t>& bytes) override { mIo.Put(name, bytes); }
    bool Exists(const std::string& name) const override { return mIo.Exists(name); }
    std::vector<std::uint8_t> Get(const std::string& name) const override { return mIo.Get(name); }
    // Gives access to the concrete in-memory store, for tests that set it up beyond what Storage
    // offers.
    TestSupport::MemoryFileIO& Memory() { return mIo; }

private:
    TestSupport::MemoryFileIO mIo;
};

// A fresh directory under the system's temporary directory, removed with everything in it.
class DiskStorage final : public Storage {
public:
    DiskStorage()
    {
        // The process id keeps concurrent test processes apart, and the shared counter keeps
        // storages within one process apart. For example, the third DiskStorage made in a process
        // gets a name ending in "_2".
        static std::atomic<int> counter{0};
        mDir = std::filesystem::temp_directory_path() /
               ("vexlo_archive_tests_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(mDir);
    }
    ~DiskStorage() override
    {
        // The error_code overload stops a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(mDir, ignored);
    }
    VexloAPI::IFileIO& Io() override { return mIo; }
    std::string PathOf(const std::string& name) const override { return (mDir / name).string(); }
    void Put(const std::string& name, const std::vector<std::uint8_t>& bytes) override
    {
        // The trunc flag makes a second Put of the same name replace the earlier contents rather
        // than extend them.
        std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    bool Exists(const std::string& name) const override { return std::filesystem::exists(PathOf(name)); }
    std::vector<std::uint8_t> Get(const std::string& name) const override
    {
        std::ifstream in(PathOf(name), std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::filesystem::path& Dir() const { return mDir; }

private:
    VexloAPI::FileIO mIo;
    std::filesystem::path mDir;
};

inline std::unique_ptr<Storage> MakeStorage(StorageKind kind)
{
    if (kind == StorageKind::Memory) {
        return std::make_unique<MemoryStorage>();
    }
    return std::make_unique<DiskStorage>();
}

} // namespace ArchiveTests
