#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kNoDescriptor = -1;
constexpr std::size_t kReadChunkBytes = 65536;

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number_ != kNoDescriptor; }
    int Number() const { return number_; }
    int Release() { return std::exchange(number_, kNoDescriptor); }

private:
    int number_;
};

Descriptor OpenForReading(const Path& path) {
    return Descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool Sync(const Descriptor& file, Durability durability) {
    return durability == Durability::Cached || fsync(file.Number()) == 0;
}

[[noreturn]] void ThrowSystemError(const Path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

}  // namespace

std::optional<std::string> ReadFile(const Path& file) {
    const Descriptor source = OpenForReading(file);
    if (!source.IsOpen()) return std::nullopt;
    std::string bytes;
    std::array<char, kReadChunkBytes> chunk;
    while (const ssize_t count = read(source.Number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

bool WriteFile(const Path& file, std::string_view bytes, Durability durability) {
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ignored;
    fs::create_directories(folder, ignored);

    std::string draftName = file.string() + ".draft-XXXXXX";
    const Descriptor draft(mkostemp(draftName.data(), O_CLOEXEC));
    if (!draft.IsOpen()) return false;
    if (!WriteAll(draft, bytes) || !Sync(draft, durability) || rename(draftName.c_str(), file.c_str()) != 0) {
        fs::remove(draftName, ignored);
        return false;
    }
    return Sync(OpenForReading(folder), durability);  // The new name is part of the folder, not of the file.
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const bool wanted = extension.empty() || entry->path().extension() == extension;
        if (wanted && entry->is_regular_file(error)) files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

Path UserDataFolder(std::string_view application) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && Path(data).is_absolute()) {
        return Path(data) / application;
    }
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share" / application;
}

std::optional<FolderLock> FolderLock::TryAcquire(const Path& folder) {
    fs::create_directories(folder);
    Descriptor handle = OpenForReading(folder);
    if (!handle.IsOpen()) ThrowSystemError(folder);
    if (flock(handle.Number(), LOCK_EX | LOCK_NB) == 0) return FolderLock(handle.Release());
    if (errno != EWOULDBLOCK) ThrowSystemError(folder);
    return std::nullopt;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, kNoDescriptor)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

FolderLock::~FolderLock() {
    if (descriptor_ != kNoDescriptor) close(descriptor_);
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "strivix-XXXXXX";
    if (!mkdtemp(name.data())) ThrowSystemError(name);
    location_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(location_, ignored);
}

}  // namespace engine
