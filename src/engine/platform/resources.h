#pragma once

#include "engine/platform/files.h"

// The read-only files packaged with the program: the folder "assets" beside it, and the fonts and flags that the build
// puts there. Names use "/" and include the extension: "Sounds/PunchHit1.ogg", "fonts/display.otf", "flags/de.png".
namespace kb::Resources {

// Nothing when there is no such file or the name would leave the package.
std::optional<FilePath> Find(std::string_view name);
std::optional<Bytes> Read(std::string_view name);
std::optional<std::string> ReadText(std::string_view name);
// The names of the files directly in a folder, sorted, each ready for Read.
std::vector<std::string> List(std::string_view folder);
// Lets tests lay a folder of their own over the package; an empty path removes it.
void Overlay(const FilePath& folder);

}  // namespace kb::Resources
