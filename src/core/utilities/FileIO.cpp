/*
 * Wraps the standard filesystem library and the engine's file calls, turning slashes into the
 * platform's separator before a path reaches either. The write functions meet in WriteFile and the
 * read functions in ReadFile.
 */
#include "core/utilities/FileIO.h"

#include "platform/Files.h"

#include <algorithm>
#include <filesystem>

namespace Orvane::Utilities::FileIO {

namespace fs = std::filesystem;

std::string SlashesToPlatformSeparator(std::string_view path)
{
    std::string converted(path);
    std::replace(converted.begin(), converted.end(), '/', char(fs::path::preferred_separator));
    return converted;
}

// The error code overload keeps this from throwing: a path that cannot be examined counts as not
// there. FileExists does the same.
bool FolderExists(std::string_view path)
{
    std::error_code error;
    return fs::is_directory(SlashesToPlatformSeparator(path), error);
}

void CreateFolder(std::string_view path)
{
    fs::create_directories(SlashesToPlatformSeparator(path));
}

// Creating a folder can still throw, for example when a file already has that name.
void EnsureFolderExists(std::string_view path)
{
    if (!FolderExists(path))
        CreateFolder(path);
}

bool FileExists(std::string_view path)
{
    std::error_code error;
    return fs::is_regular_file(SlashesToPlatformSeparator(path), error);
}

void WriteFile(std::string_view path, std::string_view body)
{
    Engine::Files::WriteAtomically(SlashesToPlatformSeparator(path), body);
}

void WriteAllLines(std::string_view path, const std::vector<std::string>& lines)
{
    std::string body;
    for (const std::string& line : lines)
        body += line + '\n';
    WriteFile(path, body);
}

std::optional<std::string> ReadFile(std::string_view path)
{
    if (!FileExists(path))
        return std::nullopt;
    return Engine::Files::Read(SlashesToPlatformSeparator(path));
}

// Blank lines are kept, so "a\n\nb" gives "a", "" and "b". Lines written by WriteAllLines come
// back the same if they hold no line breaks themselves.
std::vector<std::string> ReadAllLines(std::string_view path)
{
    const std::optional<std::string> text = ReadFile(path);
    std::vector<std::string> lines;
    if (!text)
        return lines;
    std::string line;
    for (std::size_t i = 0; i < text->size(); ++i) {
        const char c = (*text)[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(std::move(line));
            line.clear();
            // Takes "\r\n" as one break; otherwise it would add an empty line.
            if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    // Keeps a last line that has no break after it, while a closing break adds no empty line.
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

void Deletefile(std::string_view path)
{
    if (FileExists(path))
        fs::remove(SlashesToPlatformSeparator(path));
}

} // namespace Orvane::Utilities::FileIO
