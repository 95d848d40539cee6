/*
 * Reads a sprite's measures by scanning the text of the opening `svg` tag, without an XML parser.
 * `Parse` cuts out the tag, looks up attributes in it and turns their values into numbers. `Load`
 * asks the resource registry first, and otherwise reads the file, parses it and registers the
 * result under the same name.
 */
#include "platform/ui/Sprite.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/assets/Resources.h"

#include <charconv>
#include <cmath>

namespace Engine::Ui::Sprites {

namespace {

/// The value of one attribute of the tag that begins at `tag`, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name)
{
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // Without this check, a search for "width" would stop at "stroke-width".
        const bool startsWord =
            at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        std::size_t next = at + name.size();
        while (next < tag.size() && tag[next] == ' ')
            ++next;
        if (!startsWord || next >= tag.size() || tag[next] != '=') {
            at += name.size();
            continue;
        }
        ++next;
        while (next < tag.size() && tag[next] == ' ')
            ++next;
        if (next >= tag.size() || (tag[next] != '"' && tag[next] != '\''))
            return std::nullopt;
        // The value ends at the same kind of quote that opened it, so the other kind may occur
        // inside.
        const std::size_t end = tag.find(tag[next], next + 1);
        if (end == std::string_view::npos)
            return std::nullopt;
        return tag.substr(next + 1, end - next - 1);
    }
    return std::nullopt;
}

/// The numbers of a list separated by blanks or commas; a unit after a number ("px") is skipped.
std::vector<float> Numbers(std::string_view text)
{
    std::vector<float> numbers;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        while (at < end && (*at == ' ' || *at == ',' || *at == '\t' || *at == '\n'))
            ++at;
        if (at == end)
            break;
        float value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        // The first entry that is no finite number ends the list, and the numbers before it are
        // kept: "4 x 8" gives just 4. `from_chars` also accepts "inf" and "nan", hence the second
        // test.
        if (error != std::errc() || !std::isfinite(value))
            return numbers;
        numbers.push_back(value);
        at = next;
        while (at < end && *at != ' ' && *at != ',')
            ++at;
    }
    return numbers;
}

/// A length in pixels; a percentage or an empty text is no length.
std::optional<float> Length(std::optional<std::string_view> text)
{
    if (!text || text->find('%') != std::string_view::npos)
        return std::nullopt;
    const std::vector<float> numbers = Numbers(*text);
    // "64px" gives 64, while "0" or "10 20" gives nothing, which lets `Parse` fall back on the
    // `viewBox`.
    if (numbers.size() != 1 || numbers[0] <= 0)
        return std::nullopt;
    return numbers[0];
}

// Returns what stands between "<svg" and the next ">", or an empty view. The view points into
// `svg` and must not outlive it.
std::string_view SvgTag(std::string_view svg)
{
    std::size_t at = 0;
    while ((at = svg.find("<svg", at)) != std::string_view::npos) {
        // Skips a comment that the match lies in.
        const std::size_t comment = svg.rfind("<!--", at);
        if (comment != std::string_view::npos) {
            const std::size_t closing = svg.find("-->", comment);
            if (closing == std::string_view::npos)
                return {};
            // The nearest comment opened before the match closes after it, so the match is
            // commented out and the search goes on behind the comment.
            if (closing > at) {
                at = closing + 3;
                continue;
            }
        }
        const std::size_t after = at + 4;
        // Passes over longer element names that merely begin with "svg".
        if (after < svg.size() && (svg[after] == ' ' || svg[after] == '>' || svg[after] == '\n' || svg[after] == '\t' ||
                                   svg[after] == '\r')) {
            const std::size_t end = svg.find('>', after);
            return svg.substr(after, end == std::string_view::npos ? std::string_view::npos : end - after);
        }
        at = after;
    }
    return {};
}

} // namespace

std::optional<Sprite> Parse(std::string_view name, std::string_view svg)
{
    const std::string_view tag = SvgTag(svg);
    if (tag.empty())
        return std::nullopt;
    // Leading blank, so that the first attribute also starts a word.
    const std::string padded = " " + std::string(tag);

    Sprite sprite;
    sprite.name = std::string(name);
    const std::optional<float> width = Length(Attribute(padded, "width"));
    const std::optional<float> height = Length(Attribute(padded, "height"));
    std::vector<float> box;
    if (const auto viewBox = Attribute(padded, "viewBox"))
        box = Numbers(*viewBox);
    const bool hasBox = box.size() == 4 && box[2] > 0 && box[3] > 0;
    // Explicit lengths win, and a single one is completed from the box's proportions: a width of
    // 50 with a `viewBox` of "0 0 200 100" gives 50 by 25. `hasBox` demands positive sides because
    // they are divisors here.
    if (width && height)
        sprite.size = {*width, *height};
    else if (hasBox && width)
        sprite.size = {*width, *width * box[3] / box[2]};
    else if (hasBox && height)
        sprite.size = {*height * box[2] / box[3], *height};
    else if (hasBox)
        sprite.size = {box[2], box[3]};
    else
        return std::nullopt;

    // One number serves all four sides. Negative widths become 0, so "4 -2 4 8" is read as 4, 0,
    // 4, 8. Any other count of numbers leaves the border at zero.
    if (const auto border = Attribute(padded, "data-border")) {
        const std::vector<float> values = Numbers(*border);
        if (values.size() == 1)
            sprite.border = Vector4(std::max(values[0], 0.f));
        else if (values.size() == 4)
            sprite.border = glm::max(Vector4(values[0], values[1], values[2], values[3]), Vector4(0));
    }
    if (const auto pivot = Attribute(padded, "data-pivot")) {
        const std::vector<float> values = Numbers(*pivot);
        if (values.size() == 2)
            sprite.pivot = {values[0], values[1]};
    }
    return sprite;
}

void Register(Sprite sprite)
{
    // Copied first, because the sprite is moved away on the next line.
    const std::string name = sprite.name;
    auto shared = std::make_shared<Sprite>(std::move(sprite));
    // The function captures the pointer, so every call to it hands out the same sprite.
    Resources::Register<Sprite>(name, [shared] { return shared; });
}

std::shared_ptr<const Sprite> Load(std::string_view name)
{
    // Asking the registry first lets a sprite made by code take precedence over a file of that
    // name.
    if (auto found = Resources::Load<Sprite>(name))
        return found;
    std::shared_ptr<Sprite> loaded;
    try {
        const std::string path = Files::Shipped("data/sprites/" + std::string(name) + ".svg");
        if (auto parsed = Parse(name, Files::Read(path)))
            loaded = std::make_shared<Sprite>(std::move(*parsed));
        else
            Log::Error("Sprite '{}' has no size", name);
    } catch (const std::exception& error) {
        Log::Error("Sprite '{}' cannot be read: {}", name, error.what());
    }
    // Failures are not registered, so a later call tries the file again.
    if (loaded)
        Resources::Register<Sprite>(name, [loaded] { return loaded; });
    return loaded;
}

} // namespace Engine::Ui::Sprites
