#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/core/Assets.h"
#include "platform/core/Resources.h"

// Points the resource root at a fresh folder for the test's lifetime.
class TempResources {
public:
    TempResources() : previous_(platform::Resources::root()) {
        dir_ = std::filesystem::temp_directory_path() /
               ("shardline-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(dir_);
        platform::Resources::setRoot(dir_);
        platform::Assets::clear();
    }
    ~TempResources() {
        platform::Assets::clear();
        platform::Resources::setRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void write(const std::string& relative, const std::string& text) const {
        auto p = dir_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    static int& counter() {
        static int c = 0;
        return c;
    }
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};
