/*
 * Turns resource paths without extension into files under one root shared by the whole process,
 * and reads or lists them. Lookups and listings both pass their path through isSafe() first, and a
 * refused path gives the same empty result as an absent one. The root is settled on first use and
 * can be replaced by setRoot().
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/Engine.h"

#ifndef SHARDLINE_RESOURCES_DIR
#define SHARDLINE_RESOURCES_DIR "Resources"
#endif

namespace platform {
namespace {
std::filesystem::path& rootPath() {
    // Runs once, on the first call, so a later change of the environment variable has no effect.
    static std::filesystem::path p = [] {
        if (const char* env = std::getenv("SHARDLINE_RESOURCES")) return std::filesystem::path(env);
        return std::filesystem::path(SHARDLINE_RESOURCES_DIR);
    }();
    return p;
}

// A resource path never leaves the root: no absolute paths, no "..".
bool isSafe(std::string_view path) {
    std::filesystem::path p{std::string(path)};
    if (p.is_absolute()) return false;
    // Compares whole components: "a/../b" is refused, while "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
} // namespace

void Resources::setRoot(std::filesystem::path root) {
    rootPath() = std::move(root);
    // What the running engine loaded came from the old root.
    if (Engine::exists()) Engine::current().assets().clear();
}
const std::filesystem::path& Resources::root() { return rootPath(); }

std::optional<std::filesystem::path> Resources::find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) {
    if (path.empty() || !isSafe(path)) return std::nullopt;
    for (auto ext : extensions) {
        // The extension is appended, not swapped in, so "a.b" becomes "a.b.json". Extensions are
        // tried in the order given: where both files exist, text() takes the .json.
        std::filesystem::path candidate = rootPath() / (std::string(path) + std::string(ext));
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::text(std::string_view path) {
    auto file = find(path, {".json", ".txt"});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

namespace {
template <class Iterator>
std::vector<std::string> listFiles(std::string_view folder, std::initializer_list<std::string_view> extensions) {
    std::vector<std::string> out;
    if (!isSafe(folder)) return out;
    std::error_code ec;
    std::filesystem::path dir = rootPath() / std::string(folder);
    // Stepped with an error code: a folder that cannot be read ends the listing instead of throwing.
    for (Iterator it(dir, ec); !ec && it != Iterator(); it.increment(ec)) {
        // Kept apart from `ec`, so that a failure on one entry skips that entry and does not end
        // the loop.
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        auto ext = it->path().extension().string();
        // The extension includes its dot and must match exactly: ".JSON" is not ".json".
        if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
        // For the folder "Data", the file Data/Units/A.json gives "Units/A" here and
        // "Data/Units/A" in the list, a path that find() takes.
        auto inside = it->path().lexically_relative(dir).replace_extension();
        out.push_back(std::string(folder) + "/" + inside.generic_string());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

std::vector<std::string> Resources::list(std::string_view folder, std::initializer_list<std::string_view> extensions) {
    return listFiles<std::filesystem::directory_iterator>(folder, extensions);
}

std::vector<std::string> Resources::listTree(std::string_view folder,
                                             std::initializer_list<std::string_view> extensions) {
    return listFiles<std::filesystem::recursive_directory_iterator>(folder, extensions);
}

} // namespace platform
