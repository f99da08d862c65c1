#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Everything the game loads by path lives under one root folder (Resources/), the same for the
// whole program: SHARDLINE_RESOURCES when set, else the build's folder. The tables read from it
// with no engine running. Paths carry no extension: "Data/UnitData" finds Resources/Data/UnitData.json.
class Resources {
public:
    // Moving the root drops every asset the running engine loaded from the old one.
    static void setRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    // The file behind a resource path, trying the known extensions; nothing when absent.
    static std::optional<std::filesystem::path> find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions);
    // A text resource (.json or .txt); nothing when it does not exist.
    static std::optional<std::string> text(std::string_view path);
    // Resource paths (without extension) of the files with one of the extensions directly under a folder.
    static std::vector<std::string> list(std::string_view folder, std::initializer_list<std::string_view> extensions);
    // The same for the whole tree under a folder, its subfolders' files included, sorted by path.
    static std::vector<std::string> listTree(std::string_view folder,
                                             std::initializer_list<std::string_view> extensions);
};

} // namespace platform
