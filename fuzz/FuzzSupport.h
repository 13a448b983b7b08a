#pragma once
// What the fuzz targets share: a league folder of their own for readers that take a path, and a
// prompter that answers every question with its cancelling choice.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "session/Prompter.h"

namespace tolvane::fuzz {

namespace fs = std::filesystem;

// A folder under the temporary folder, one per fuzzing process, made on first use and emptied
// before every input so that nothing one input leaves behind changes how the next one reads.
inline const fs::path& scratchFolder() {
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("tolvane-fuzz-" + std::to_string(getpid()));
        fs::create_directories(p);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(scratchFolder(), ec);
        });
        return p;
    }();
    return folder;
}

inline fs::path freshFolder(std::string_view name) {
    fs::path p = scratchFolder() / std::string(name);
    std::error_code ec;
    fs::remove_all(p, ec);
    fs::create_directories(p);
    return p;
}

// A folder that holds only the one file the target writes: made once, the file overwritten for
// every input (cheaper than a fresh folder, and the reader under test writes nothing else there).
inline const fs::path& folderFor(const std::string& name) {
    static std::map<std::string, fs::path> made;
    auto it = made.find(name);
    if (it == made.end()) it = made.emplace(name, freshFolder(name)).first;
    return it->second;
}

inline void writeBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The parts of one input that holds several files, each but the last written as a string that
// ends at a backslash followed by any other character (a backslash itself doubled).
inline std::string encodePart(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        out += c;
        if (c == '\\') out += c;
    }
    return out + "\\.";
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

class CancellingPrompter : public Prompter {
public:
    void message(std::string_view, std::string_view, Icon) override {}
    Answer askYesNo(std::string_view, std::string_view, Answer, Icon) override {
        return Answer::No;
    }
    Answer askYesNoCancel(std::string_view, std::string_view, Answer, Icon) override {
        return Answer::Cancel;
    }
    Answer askAbortRetryIgnore(std::string_view, std::string_view, AbortRetryButtons, Answer,
                               Icon) override {
        return Answer::Abort;
    }
    Answer askOkCancel(std::string_view, std::string_view, Icon) override { return Answer::Cancel; }
    std::optional<std::string> input(std::string_view, std::string_view,
                                     std::string_view) override {
        return std::nullopt;
    }
    void beep() override {}
};

} // namespace tolvane::fuzz
