#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Path = std::filesystem::path;

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const Path& file);

enum class Durability {
    /// Survives a power cut. The call waits for the disk, so it does not belong in a frame.
    Synced,
    /// Survives the process being killed, and does not wait for the disk.
    Cached,
};

/// Replaces the file in one step, creating its folders: a reader finds the old bytes or the new, never a mixture.
[[nodiscard]] bool WriteFile(const Path& file, std::string_view bytes, Durability durability = Durability::Synced);

/// The files in a folder and all folders below it, sorted; with an `extension` such as ".json", only those.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

/// Where an application keeps the user's data: under $XDG_DATA_HOME, or else ~/.local/share. Not created.
Path UserDataFolder(std::string_view application);

/// A process's exclusive claim on a folder. It ends with the object or with the process, however that dies, and does
/// not pass to a program that the process executes.
class FolderLock {
public:
    /// Creates the folder if need be. Nothing when it is claimed already; throws `std::system_error` when the folder
    /// cannot be used at all.
    static std::optional<FolderLock> TryAcquire(const Path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

/// A fresh, private folder that is removed, with all that it holds, at the end of the object's life.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Location() const { return location_; }
    Path operator/(const Path& relative) const { return location_ / relative; }

private:
    Path location_;
};

}  // namespace engine
