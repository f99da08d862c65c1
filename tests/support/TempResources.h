#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Resources.h"

// A resource root of one test's own, filled on demand; the previous root is back when it ends
// (each move of the root empties the running engine's asset cache).
class TempResources {
public:
    TempResources() : previous_(platform::Resources::root()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "shardline-res-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root_ = pattern;
        platform::Resources::setRoot(root_);
    }
    ~TempResources() {
        platform::Resources::setRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    // A file under the root; the path carries its extension.
    void write(std::string_view path, std::string_view content) const {
        auto file = root_ / std::string(path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    // A sprite at a resource path: the start of a PNG of that size, all that the engine reads.
    void sprite(std::string_view path, uint32_t width = 8, uint32_t height = 8) const {
        std::string head("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (uint32_t v : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8) head.push_back(static_cast<char>((v >> shift) & 0xff));
        write(std::string(path) + ".png", head);
    }

    const std::filesystem::path& dir() const { return root_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};
