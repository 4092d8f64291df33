/*
 * Appends JSON values to a file, one to a line, moving the file aside before a line would take it
 * past kMaxBytes, and reads back the lines that parse.
 */
#include "platform/desktop/report_file.h"

#include <fstream>

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace strivix::platform {

namespace fs = std::filesystem;

void ReportFile::Append(const engine::Json& line) const {
    const std::string text = line.Dump() + "\n";
    if (text.size() > kMaxBytes) return;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file_, error);
    if (error) {
        // A size that cannot be read is taken to mean a missing file. Success here clears the
        // error, which lets the write below go ahead.
        fs::create_directories(file_.parent_path(), error);
    } else if (size + text.size() > kMaxBytes) {
        // With 1048000 bytes in the file, a line of 600 would make 1048600, over the limit of
        // 1048576, so it starts a new file. If the renaming fails, the line is dropped.
        fs::rename(file_, fs::path(file_) += ".old", error);
    }
    if (!error) std::ofstream(file_, std::ios::app | std::ios::binary) << text;
}

std::vector<engine::Json> ReportFile::Read() const {
    std::vector<engine::Json> lines;
    for (const std::string& text : engine::Split(engine::ReadFile(file_).value_or(""), '\n')) {
        if (auto line = engine::Json::Parse(text)) lines.push_back(std::move(*line));
    }
    return lines;
}

}  // namespace strivix::platform
