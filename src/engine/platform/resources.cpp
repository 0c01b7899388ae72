/*
 * Finds packaged files by trying a short list of root folders in order. Find takes the first root
 * that holds the name, Read and ReadText build on it, and List merges the roots. An overlay goes
 * first, so its files hide packaged ones of the same name.
 */
#include "engine/platform/resources.h"

#include <set>

namespace kb::Resources {
namespace {

FilePath overlay;

std::vector<FilePath> Roots() {
    // Taken from the running program's own link, so the working directory does not matter, and
    // resolved once.
    static const FilePath beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::vector<FilePath> roots{beside / "assets", beside / "borrowed"};
    if (!overlay.empty()) roots.insert(roots.begin(), overlay);
    return roots;
}

}  // namespace

std::optional<FilePath> Find(std::string_view name) {
    if (!Files::StaysInside(name)) return {};
    std::error_code ignored;
    for (const FilePath& root : Roots()) {
        if (std::filesystem::is_regular_file(root / name, ignored)) return root / name;
    }
    return {};
}

std::optional<Bytes> Read(std::string_view name) {
    const auto path = Find(name);
    return path ? Files::Read(*path) : std::nullopt;
}

std::optional<std::string> ReadText(std::string_view name) {
    const auto path = Find(name);
    return path ? Files::ReadText(*path) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    if (!Files::StaysInside(folder)) return {};
    std::set<std::string> names;
    std::error_code ignored;
    for (const FilePath& root : Roots()) {
        // A root without this folder only sets the error code and gives an empty walk. The set
        // sorts the names and drops those found in two roots.
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file(ignored)) names.insert(FilePath(folder) / entry.path().filename());
        }
    }
    return {names.begin(), names.end()};
}

void Overlay(const FilePath& folder) { overlay = folder; }

}  // namespace kb::Resources
